#include "window_logic/keeping_session.h"

#include "core/utf8.h"
#include "favourites/favourites_export.h"
#include "favourites/file_system.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr std::u16string_view kFullStop = u"。";

// A part of a longer sentence: its own full stop would double the one
// after it.
std::u16string_view WithoutFullStop(std::u16string_view text)
{
    while (text.ends_with(kFullStop))
        text.remove_suffix(kFullStop.size());
    return text;
}

std::string Utf8(std::u16string_view text)
{
    std::string bytes;
    AppendUtf8(bytes, text);
    return bytes;
}

}  // namespace

Text NameFromFile(std::string_view utf8)
{
    if (std::optional<Text> whole = DecodeUtf8(utf8))
        return *std::move(whole);
    // The longest UTF-8 prefix at each step; a byte that begins no
    // character is one U+FFFD.
    Text name;
    while (!utf8.empty()) {
        std::size_t length = std::min<std::size_t>(utf8.size(), 4);
        for (; length > 0; --length) {
            if (const std::optional<Text> part = DecodeUtf8(utf8.substr(0, length))) {
                name += *part;
                break;
            }
        }
        if (length == 0) {
            name += u'\uFFFD';
            length = 1;
        }
        utf8.remove_prefix(length);
    }
    return name;
}

int LineAtOffset(std::u16string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), u'\n'));
}

Text LineOfText(std::u16string_view text, int line)
{
    std::size_t begin = 0;
    for (int at = 0; at < line; ++at) {
        const std::size_t next = text.find(u'\n', begin);
        if (next == std::u16string_view::npos)
            return {};
        begin = next + 1;
    }
    std::size_t end = std::min(text.find(u'\n', begin), text.size());
    if (end > begin && text[end - 1] == u'\r')
        --end;
    return Text(text.substr(begin, end - begin));
}

std::vector<int> CommandLines(std::u16string_view text, std::size_t start, std::size_t end)
{
    if (start > end)
        std::swap(start, end);
    const int first = LineAtOffset(text, start);
    int last = LineAtOffset(text, end);
    // A selection that ends where a line begins does not touch that line.
    if (end > start && last > first && end <= text.size() && text[end - 1] == u'\n')
        --last;
    std::vector<int> lines;
    for (int line = first; line <= last; ++line) {
        if (!LineOfText(text, line).empty())
            lines.push_back(line);
    }
    return lines;
}

void StartProgram(const std::function<void()> &showMenu, const std::function<void()> &fillPools)
{
    showMenu();
    fillPools();
}

KeepingSession::KeepingSession(files::Path folder, FavouritesList::Reading reading)
    : m_store(std::move(folder))
    , m_list(std::move(reading))
{
    m_store.setProblemHandler([this](const std::string &message) {
        m_problems.push_back(NameFromFile(message));
        // Told once the change that ran into it has ended, together with
        // whatever else it ran into: one message, not one box after another.
        if (m_problems.size() == 1 && m_hooks.problemsWaiting)
            m_hooks.problemsWaiting();
    });
}

void KeepingSession::setHooks(Hooks hooks)
{
    m_hooks = std::move(hooks);
    if (m_hooks.saveEndedElsewhere)
        m_store.saveInBackground(m_hooks.saveEndedElsewhere);
}

void KeepingSession::setReading(FavouritesList::Reading reading)
{
    m_list = FavouritesList(std::move(reading));
    if (m_listInUse)
        reloadList();
}

KeepingSession::Kept KeepingSession::keepCounted(const std::vector<ListedName> &names, NameKind kind)
{
    NamesToKeep toKeep = FavouritesOf(names, kind);
    Kept kept;
    kept.refused = toKeep.refused;
    if (toKeep.favourites.empty())
        return kept;
    // Which one is new, when one is: the note says it.
    const std::vector<Favourite> &items = m_store.items();
    for (const Favourite &favourite : toKeep.favourites) {
        if (kept.firstNew.empty() && std::none_of(items.begin(), items.end(), [&](const Favourite &item) {
                return item.sameAs(favourite);
            }))
            kept.firstNew = NameFromFile(favourite.name);
    }
    const FavouritesStore::Added added = m_store.add(std::move(toKeep.favourites));
    kept.added = added.added;
    kept.refused += added.refused;
    afterChange();
    return kept;
}

Text KeepingSession::keep(const std::vector<ListedName> &names, NameKind kind)
{
    const Kept kept = keepCounted(names, kind);
    // A save still under way has not failed: what it finds is told when it ends.
    return KeptNote(kept.added, kept.refused, m_store.saveFailed(), kind,
                    kept.added == 1 ? std::u16string_view(kept.firstNew) : std::u16string_view());
}

void KeepingSession::refresh()
{
    m_listInUse = true;
    m_store.refresh();
    afterChange();
}

void KeepingSession::find(std::u16string_view text)
{
    m_list.find(text);
    m_shown = m_list.foundRows();
}

Text KeepingSession::cell(std::size_t shown, FavouritesColumn column) const
{
    return m_list.cell(m_shown[shown], column);
}

const Favourite &KeepingSession::favouriteAt(std::size_t shown) const
{
    return m_list.rows()[m_shown[shown]];
}

std::vector<Favourite> KeepingSession::favouritesAt(const std::vector<std::size_t> &shown) const
{
    std::vector<Favourite> favourites;
    for (const std::size_t row : shown) {
        if (row < m_shown.size())
            favourites.push_back(favouriteAt(row));
    }
    return favourites;
}

std::vector<std::size_t> KeepingSession::shownRowsOf(const std::vector<Favourite> &favourites) const
{
    std::vector<std::size_t> rows;
    if (favourites.empty())
        return rows;
    for (std::size_t shown = 0; shown < m_shown.size(); ++shown) {
        const Favourite &row = favouriteAt(shown);
        if (std::any_of(favourites.begin(), favourites.end(),
                        [&row](const Favourite &favourite) { return favourite.sameAs(row); }))
            rows.push_back(shown);
    }
    return rows;
}

std::optional<std::size_t> KeepingSession::remove(const std::vector<std::size_t> &shown)
{
    const std::vector<Favourite> chosen = favouritesAt(shown);
    if (chosen.empty() || !canRemove(true))
        return std::nullopt;
    const std::size_t first = *std::min_element(shown.begin(), shown.end());
    m_note.clear();
    // The neighbours are taken from the list before it is read again.
    m_list.removed(m_store.remove(chosen));
    afterChange();
    if (m_shown.empty())
        return std::nullopt;
    return std::min(first, m_shown.size() - 1);
}

std::vector<std::size_t> KeepingSession::undo()
{
    if (!m_list.canUndo())
        return {};
    const std::vector<Favourite> restored = m_list.takeRemoved();
    m_note.clear();
    m_store.add(restored);
    afterChange();
    return shownRowsOf(restored);
}

Text KeepingSession::copyText(const std::vector<std::size_t> &shown) const
{
    Text names;
    for (const std::size_t row : shown) {
        if (row >= m_shown.size())
            continue;
        if (!names.empty())
            names += u'\n';
        names += m_list.name(m_shown[row]);
    }
    return names;
}

std::vector<Favourite> KeepingSession::shownFavourites() const
{
    std::vector<Favourite> favourites;
    favourites.reserve(m_shown.size());
    for (const std::size_t row : m_shown)
        favourites.push_back(m_list.rows()[row]);
    return favourites;
}

std::optional<Text> KeepingSession::write(const files::Path &path,
                                          const std::vector<Favourite> &favourites) const
{
    FavouriteReading reading;
    if (m_list.hasReading()) {
        reading = [this](const Favourite &favourite) {
            return Utf8(m_list.reading()(NameFromFile(favourite.name), favourite.kind, favourite.partLength));
        };
    }
    const auto shownTime = [](const Favourite &favourite) { return ShownTime(favourite, true); };
    const std::optional<std::string> failure = WriteWindowExport(path, favourites, shownTime, reading);
    if (!failure)
        return std::nullopt;
    return u"无法导出收藏夹到 " + files::PathToUtf16(path) + u"：" + NameFromFile(*failure) + Text(kFullStop);
}

std::optional<Text> KeepingSession::exportShown(const files::Path &path)
{
    // While a find narrows the list, what is found is what is exported.
    const std::vector<Favourite> favourites = shownFavourites();
    if (std::optional<Text> failure = write(path, favourites))
        return failure;
    m_note = ExportedNote(favourites.size(), m_list.finding(), files::PathToUtf16(path));
    if (m_hooks.changed)
        m_hooks.changed();
    return std::nullopt;
}

Text KeepingSession::status()
{
    return m_list.status(m_shown.size(), m_store.state(), UnsavedNote(m_store), m_note);
}

bool KeepingSession::save()
{
    const bool saved = m_store.save();
    afterChange();
    return saved;
}

void KeepingSession::saveEnded()
{
    m_store.settle();
    afterChange();
    // What the change ran into, before the save and in it, all at once.
    if (!m_problems.empty() && !m_store.saving() && m_hooks.problemsWaiting)
        m_hooks.problemsWaiting();
}

Text KeepingSession::takeProblems()
{
    // A save under way may run into more: told with it, in one message.
    if (m_store.saving())
        return {};
    Text told;
    for (const Text &problem : std::exchange(m_problems, {})) {
        if (!told.empty())
            told += u"\n\n";
        told += problem;
    }
    if (!told.empty())
        m_store.releaseSpare();
    return told;
}

bool KeepingSession::mayCloseWindow(std::size_t programWindowsOpen, const Ask &ask, const ChoosePath &choose)
{
    // Another window still holds the kept names.
    if (programWindowsOpen > 1)
        return true;
    return mayEnd(ask, choose);
}

bool KeepingSession::mayEnd(const Ask &ask, const ChoosePath &choose)
{
    Text exportFailure;
    // What a save under way will leave unsaved is all there is to ask about;
    // the question says why, with no box of its own before it.
    m_store.finishSaving();
    m_problems.clear();
    afterChange();
    while (m_store.hasUnsavedChanges()) {
        Text reason(WithoutFullStop(NameFromFile(m_store.unsavedReason())));
        // Told in the next question, not in a box of its own that the
        // question would follow at once.
        if (!exportFailure.empty()) {
            reason += u"；";
            reason += WithoutFullStop(std::exchange(exportFailure, {}));
        }
        switch (ask(UnsavedQuestion(reason))) {
        case UnsavedChoice::Discard:
            return true;
        case UnsavedChoice::Retry:
            save();
            m_store.finishSaving();
            m_problems.clear();
            afterChange();
            break;
        case UnsavedChoice::Export: {
            const files::Path path = choose ? choose() : files::Path();
            if (path.empty())
                break;
            // All of it, whatever a find shows.
            std::optional<Text> failure = write(path, NewestFirst(m_store.items()));
            if (!failure)
                return true;
            exportFailure = *std::move(failure);
            break;
        }
        }
    }
    return true;
}

void KeepingSession::reloadList()
{
    m_list.reload(m_store.items());
    m_shown = m_list.foundRows();
}

void KeepingSession::afterChange()
{
    if (m_hooks.retryTimer)
        m_hooks.retryTimer(RetryDelay(m_store));
    // Listed only once 收藏夹 has opened: a name kept from a list of names
    // need not sort a hundred thousand.
    if (m_listInUse)
        reloadList();
    if (m_hooks.changed)
        m_hooks.changed();
}

}  // namespace velmora
