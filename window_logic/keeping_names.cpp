#include "window_logic/keeping_names.h"

#include "core/utf8.h"
#include "favourites/favourites_export.h"
#include "favourites/file_system.h"
#include "window_logic/favourites_list.h"

#include <algorithm>

namespace velmora {

namespace {

// While another program writes, the file is free again within moments.
constexpr std::chrono::milliseconds kLockedRetry{500};
// A full disk or a folder that cannot be written needs the user first.
constexpr std::chrono::milliseconds kFailedRetry{10000};

Text Number(int n)
{
    const std::string digits = std::to_string(n);
    return Text(digits.begin(), digits.end());
}

Text FromUtf8(std::string_view bytes)
{
    return DecodeUtf8(bytes).value_or(Text(bytes.begin(), bytes.end()));
}

bool IsCsv(const std::filesystem::path &path)
{
    const std::u16string suffix = files::PathToUtf16(path.extension());
    return suffix.size() == 4 && suffix[0] == u'.' && (suffix[1] | 0x20) == u'c' && (suffix[2] | 0x20) == u's'
        && (suffix[3] | 0x20) == u'v';
}

}  // namespace

NamesToKeep FavouritesOf(const std::vector<ListedName> &names, NameKind kind)
{
    NamesToKeep kept;
    kept.favourites.reserve(names.size());
    for (const ListedName &name : names) {
        std::string utf8;
        AppendUtf8(utf8, name.text);
        // A lone surrogate gives bytes that are not UTF-8.
        if (!IsUtf8(utf8)) {
            ++kept.refused;
            continue;
        }
        kept.favourites.push_back(Favourite{std::move(utf8), kind, std::nullopt, std::max(name.partLength, 0)});
    }
    return kept;
}

Text KeptNote(int added, int refused, bool unsaved, NameKind kind)
{
    const std::u16string_view unit = kind == NameKind::Place ? u" 个地名" : u" 个名字";
    Text note;
    if (added > 0 || refused == 0) {
        if (added == 0) {
            note = u"已在收藏夹中";
        } else {
            note = u"已收藏 " + Number(added);
            note += unit;
        }
    }
    if (refused > 0) {
        if (!note.empty())
            note += u"；";
        note += Number(refused);
        note += unit;
        note += u"含有无法保存的字符，无法收藏";
    }
    if (unsaved)
        note += u"（保存失败）";
    return note;
}

Text UnsavedNote(const FavouritesStore &store)
{
    if (!store.hasUnsavedChanges())
        return {};
    if (store.waitingForLock())
        return u"收藏夹文件正被另一个 Velmora 占用，稍后再保存";
    return u"更改保存失败";
}

std::optional<std::chrono::milliseconds> RetryDelay(const FavouritesStore &store)
{
    if (!store.hasUnsavedChanges())
        return std::nullopt;
    return store.waitingForLock() ? kLockedRetry : kFailedRetry;
}

Text UnsavedQuestion(std::u16string_view reason)
{
    return u"收藏夹的更改保存失败：" + Text(reason) + u"。\n现在关闭，这些更改就会丢失。";
}

std::optional<Text> ExportFavouritesFile(const std::vector<Favourite> &favourites,
                                         const FavouritesList::Reading &reading,
                                         const std::filesystem::path &path)
{
    std::string bytes;
    if (IsCsv(path)) {
        FavouriteReading readingOf;
        if (reading) {
            readingOf = [&reading](const Favourite &favourite) {
                std::string utf8;
                AppendUtf8(utf8, reading(FromUtf8(favourite.name), favourite.kind, favourite.partLength));
                return utf8;
            };
        }
        const auto shownTime = [](const Favourite &favourite) { return ShownTime(favourite, true); };
        bytes = SpreadsheetCsv(favourites, shownTime, readingOf);
    } else {
        bytes = NamesAsText(favourites);
    }
    if (const files::Error failure = files::ReplaceFile(path, bytes, {}, files::NewFile::Shared))
        return u"无法导出收藏夹到 " + files::PathToUtf16(path) + u"：" + FromUtf8(DescribeFailure(failure)) + u"。";
    return std::nullopt;
}

}  // namespace velmora
