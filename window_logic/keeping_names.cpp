#include "window_logic/keeping_names.h"

#include "core/utf8.h"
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
        if (name.source && !name.source->empty())
            kept.favourites.back().source = *name.source;
    }
    return kept;
}

Text KeptNote(int added, int refused, bool unsaved, NameKind kind, std::u16string_view onlyAdded)
{
    const std::u16string_view unit = kind == NameKind::Place ? u" 个地名" : u" 个名字";
    Text note;
    if (added > 0 || refused == 0) {
        if (added == 0) {
            note = u"已在收藏夹中";
        } else if (added == 1 && !onlyAdded.empty()) {
            note = u"已收藏 " + Text(onlyAdded);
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
    // A save under way is no news until it fails.
    if (!store.hasUnsavedChanges() || (store.saving() && store.unsavedReason().empty()))
        return {};
    if (store.waitingForLock())
        return u"收藏夹文件正被另一个 Velmora 占用，稍后再保存";
    return u"更改保存失败";
}

std::optional<std::chrono::milliseconds> RetryDelay(const FavouritesStore &store)
{
    // A save under way tries by itself; a newer file waits for the user.
    if (!store.hasUnsavedChanges() || store.saving() || store.waitsForUser())
        return std::nullopt;
    return store.waitingForLock() ? kLockedRetry : kFailedRetry;
}

Text UnsavedQuestion(std::u16string_view reason)
{
    return u"收藏夹的更改保存失败：" + Text(reason) + u"。\n现在关闭，这些更改就会丢失。";
}

}  // namespace velmora
