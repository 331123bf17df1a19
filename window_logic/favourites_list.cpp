#include "window_logic/favourites_list.h"

#include "core/characters.h"
#include "core/utf8.h"
#include "window_logic/keeping_session.h"
#include "window_logic/name_readings.h"

#include <algorithm>
#include <ctime>

namespace velmora {

namespace {

Text Number(std::size_t n)
{
    const std::string digits = std::to_string(n);
    return Text(digits.begin(), digits.end());
}

// The Latin letters with a tone mark that pinyin uses, each with the
// letter it is without one; ü and its tones fold to u as well.
constexpr std::u16string_view kMarked = u"āáǎàĀÁǍÀēéěèêĒÉĚÈÊīíǐìĪÍǏÌōóǒòŌÓǑÒūúǔùŪÚǓÙǖǘǚǜüǕǗǙǛÜńňǹŃŇǸḿḾ";
constexpr std::u16string_view kPlain = u"aaaaaaaaeeeeeeeeeeiiiiiiiioooooooouuuuuuuuuuuuuuuuuunnnnnnmm";
static_assert(kMarked.size() == kPlain.size());

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000';
}

}  // namespace

std::u16string_view KindLabel(NameKind kind)
{
    switch (kind) {
    case NameKind::Male: return u"男名";
    case NameKind::Female: return u"女名";
    case NameKind::Place: return u"地名";
    }
    return {};
}

std::vector<Favourite> NewestFirst(const std::vector<Favourite> &favourites)
{
    std::vector<Favourite> rows(favourites.rbegin(), favourites.rend());
    std::stable_sort(rows.begin(), rows.end(), [](const Favourite &a, const Favourite &b) { return a.added > b.added; });
    return rows;
}

std::string ShownTime(const Favourite &favourite, bool withSeconds)
{
    if (!favourite.added)
        return {};
    // Whole seconds, rounded down also before 1970.
    std::int64_t seconds = *favourite.added / 1000;
    if (*favourite.added % 1000 < 0)
        --seconds;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &time) != 0)
        return {};
#else
    if (!localtime_r(&time, &local))
        return {};
#endif
    char text[32];
    const std::size_t length =
        std::strftime(text, sizeof text, withSeconds ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d %H:%M", &local);
    return std::string(text, length);
}

Text FoldedForFind(std::u16string_view text)
{
    Text folded;
    folded.reserve(text.size());
    // A name kept in Traditional characters is the same name: 欧阳 finds
    // 歐陽修, 歐陽 finds 欧阳修. Simplified text, the common case, is not copied.
    Text simplified;
    if (!IsOwnFold(text)) {
        simplified = FoldToSimplified(text);
        text = simplified;
    }
    for (const char16_t c : text) {
        // How a reading is spaced or split does not matter: "ouyangxingnan"
        // finds Ōuyáng Xīngnán, "xian" finds Xī'ān.
        if (IsSpace(c) || c == u'\'' || c == u'-' || c == u'\u2019')
            continue;
        if (c >= u'A' && c <= u'Z')
            folded += static_cast<char16_t>(c - u'A' + u'a');
        else if (const std::size_t at = kMarked.find(c); at != std::u16string_view::npos)
            folded += kPlain[at];
        else
            folded += c;
    }
    return folded;
}

Text KeptNameReading(std::u16string_view name, NameKind kind, int partLength)
{
    return NameReading(name, kind, partLength, PinyinStyle::Marks);
}

Text ShownSource(const NameSource &source)
{
    if (source.empty())
        return {};
    std::string shown = source.line + "——";
    if (source.author.empty()) {
        // A book and a part of it, as 诗经 and 周南·关雎, are one title.
        shown += "《" + source.book;
        if (!source.book.empty() && !source.title.empty())
            shown += "·";
        shown += source.title + "》";
    } else {
        shown += source.author + "《" + (source.title.empty() ? source.book : source.title) + "》";
    }
    return NameFromFile(shown);
}

std::u16string_view ColumnHeading(FavouritesColumn column)
{
    switch (column) {
    case FavouritesColumn::Name: return u"名称";
    case FavouritesColumn::Kind: return u"类别";
    case FavouritesColumn::Added: return u"收藏时间";
    case FavouritesColumn::Reading: return u"拼音";
    case FavouritesColumn::Source: return u"出处";
    }
    return {};
}

Text ExportedNote(std::size_t count, bool found, std::u16string_view path)
{
    Text note = u"已导出 " + Number(count);
    note += found ? u" 条找到的名称到 " : u" 条到 ";
    note += path;
    return note;
}

FavouritesList::FavouritesList(Reading reading)
    : m_reading(std::move(reading))
{
}

void FavouritesList::reload(const std::vector<Favourite> &items)
{
    m_rows = NewestFirst(items);
    // A name put back is added to the file again, after the rest: by the
    // order alone it would come first among names of its time, or, without
    // a time, get the time of now and come first of all.
    const auto at = [this](const Favourite &favourite) {
        return std::find_if(m_rows.begin(), m_rows.end(),
                            [&favourite](const Favourite &row) { return row.sameAs(favourite); });
    };
    for (const Place &place : m_places) {
        auto row = at(place.favourite);
        if (row == m_rows.end())
            continue;
        Favourite moved = std::move(*row);
        m_rows.erase(row);
        // Before the name that was below it, or after the one above; at the
        // top when it was the top.
        auto where = place.below ? at(*place.below) : m_rows.end();
        if (where == m_rows.end() && place.above) {
            where = at(*place.above);
            if (where != m_rows.end())
                ++where;
        } else if (where == m_rows.end() && !place.above) {
            where = m_rows.begin();
        }
        m_rows.insert(where, std::move(moved));
    }
    m_names.clear();
    m_names.reserve(m_rows.size());
    for (const Favourite &favourite : m_rows)
        m_names.push_back(NameFromFile(favourite.name));
    m_readings.assign(m_rows.size(), std::nullopt);
    m_findTexts.assign(m_rows.size(), std::nullopt);
}

const Text &FavouritesList::readingOf(std::size_t row) const
{
    std::optional<Text> &reading = m_readings[row];
    if (!reading)
        reading = m_reading ? m_reading(m_names[row], m_rows[row].kind, m_rows[row].partLength) : Text();
    return *reading;
}

Text FavouritesList::cell(std::size_t row, FavouritesColumn column) const
{
    switch (column) {
    case FavouritesColumn::Name: return m_names[row];
    case FavouritesColumn::Kind: return Text(KindLabel(m_rows[row].kind));
    case FavouritesColumn::Added: {
        const std::string time = ShownTime(m_rows[row]);
        return Text(time.begin(), time.end());
    }
    case FavouritesColumn::Reading: return readingOf(row);
    case FavouritesColumn::Source: return ShownSource(m_rows[row].source);
    }
    return {};
}

void FavouritesList::find(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    m_folded = FoldedForFind(text);
}

bool FavouritesList::found(std::size_t row) const
{
    if (m_folded.empty())
        return true;
    std::optional<Text> &text = m_findTexts[row];
    if (!text) {
        // A line break, which no folded find holds, keeps a find from
        // running from the name into the reading.
        text = FoldedForFind(m_names[row]);
        if (m_reading)
            *text += u'\n' + FoldedForFind(readingOf(row));
        // A writer remembers the line a name came from sooner than the name.
        if (!m_rows[row].source.empty())
            *text += u'\n' + FoldedForFind(NameFromFile(m_rows[row].source.line));
    }
    return text->find(m_folded) != Text::npos;
}

void FavouritesList::removed(std::vector<Favourite> favourites)
{
    if (favourites.empty())
        return;
    const auto isRemoved = [&favourites](const Favourite &row) {
        return std::any_of(favourites.begin(), favourites.end(),
                           [&row](const Favourite &gone) { return gone.sameAs(row); });
    };
    std::vector<Place> places;
    for (const Favourite &favourite : favourites) {
        Place place{favourite, std::nullopt, std::nullopt};
        const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                      [&favourite](const Favourite &r) { return r.sameAs(favourite); });
        if (row != m_rows.end()) {
            for (auto up = row; up != m_rows.begin();) {
                --up;
                if (!isRemoved(*up)) {
                    place.above = *up;
                    break;
                }
            }
            for (auto down = row + 1; down != m_rows.end(); ++down) {
                if (!isRemoved(*down)) {
                    place.below = *down;
                    break;
                }
            }
        }
        places.push_back(std::move(place));
    }
    // Gone again: where it stood before no longer holds.
    std::erase_if(m_places, [&isRemoved](const Place &place) { return isRemoved(place.favourite); });
    m_removals.push_back(std::move(places));
}

std::vector<Favourite> FavouritesList::takeRemoved()
{
    if (m_removals.empty())
        return {};
    std::vector<Place> places = std::move(m_removals.back());
    m_removals.pop_back();
    std::vector<Favourite> favourites;
    for (Place &place : places) {
        favourites.push_back(place.favourite);
        m_places.push_back(std::move(place));
    }
    return favourites;
}

std::vector<std::size_t> FavouritesList::foundRows() const
{
    std::vector<std::size_t> rows;
    rows.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (found(row))
            rows.push_back(row);
    }
    return rows;
}

Text FavouritesList::status(std::size_t found, FavouritesStore::State state, std::u16string_view unsavedNote,
                            std::u16string_view note) const
{
    // Names and places alike: counted in 条.
    Text status = u"共 " + Number(m_rows.size()) + u" 条";
    if (finding())
        status += u"，找到 " + Number(found) + u" 条";
    if (state == FavouritesStore::State::Newer)
        status += u"；收藏夹文件由较新版本的 Velmora 写成，只能查看和导出";
    else if (state == FavouritesStore::State::Unreadable)
        status += u"；收藏夹文件无法读取";
    for (const std::u16string_view part : {unsavedNote, note}) {
        if (!part.empty()) {
            status += u'；';
            status += part;
        }
    }
    return status;
}

}  // namespace velmora
