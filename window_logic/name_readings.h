#pragma once

#include "favourites/favourite.h"

#include "core/name_kind.h"
#include "core/pinyin.h"

#include <string_view>
#include <vector>

// The readings a list of names gives of them: over a name, and from its
// context menu.
namespace velmora {

// The reading of one listed name: a person's name in the Male and Female
// lists, a place name in the Place list. partLength as NameList has it, in
// characters.
Text NameReading(std::u16string_view name, NameKind kind, int partLength, PinyinStyle style);

// What the tooltip over a name shows: both forms, one a line
// ("Ōuyáng Xiū\nOuyang Xiu").
Text NameReadingTip(std::u16string_view name, NameKind kind, int partLength);

// An entry of a list's context menu. name: the view's handle on it.
struct MenuEntry {
    std::string_view name;
    std::u16string_view text;
    std::u16string_view statusTip;
};

// "复制拼音": offered on the names the menu was opened for, and off when there
// are none.
inline constexpr MenuEntry kCopyReadingsEntry{"copyPinyin", u"复制拼音(&P)", u"复制所选名称的拼音，一行一个"};

// A name of a list with its part length, as NameList has it, and for a name
// drawn from the classics the line it comes from, as the list shows it.
struct ListedName {
    std::u16string_view text;
    int partLength = 0;
    const NameSource *source = nullptr;
};

// What "复制拼音" copies: the readings with tone marks, one a line.
Text CopiedReadings(const std::vector<ListedName> &names, NameKind kind);

}  // namespace velmora
