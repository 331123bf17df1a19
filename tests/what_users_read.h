#pragma once

// What a user reads in what the program adds to the designed windows, word
// for word, for the tests of both front ends: the captions of menu entries
// and buttons, the notes and the status line. Written out here, never read
// from the constants the program uses: a word changed there, an access key
// or a shortcut moved, fails the tests of each front end that shows it.

#include <string_view>

namespace velmora::testing {

// A menu entry: its caption with its access key, and the keys shown beside
// it, empty when none are.
struct MenuCaption {
    std::u16string_view caption;
    std::u16string_view keys;
    // An entry the Qt front end takes from Qt's own menu of a text box, in
    // Qt's words; the Win32 front end makes every entry itself.
    bool qtsOwn = false;
};

// The context menu of a generator window's list of names, top to bottom.
inline constexpr MenuCaption kListMenu[] = {
    {u"复制(&C)", u"Ctrl+C", true},
    {u"复制拼音(&P)", u""},
    {u"全选(&A)", u"Ctrl+A", true},
    {u"收藏(&F)", u"Ctrl+D"},
    {u"收藏夹(&O)...", u"Ctrl+Shift+O"},
    {u"诗文取名(&N)...", u"Ctrl+Shift+C"},
};

// The submenu of the list's context menu that chooses the script the names
// are written in: its caption, then its entries top to bottom.
inline constexpr std::u16string_view kScriptMenuCaption = u"文字(&W)";
inline constexpr std::u16string_view kScriptMenuEntries[] = {u"简体(&S)", u"繁体(&T)", u"台湾繁体(&W)", u"香港繁体(&H)"};

// 收藏夹: its title, its find box's hint, its buttons left to right and the
// context menu of its list.
inline constexpr std::u16string_view kFavouritesWindowTitle = u"收藏夹";
inline constexpr std::u16string_view kFindHint = u"查找名称或拼音（Ctrl+F）";
inline constexpr std::u16string_view kFavouritesButtons[] = {
    u"删除(&D)", u"撤销删除(&U)", u"复制(&C)", u"导出(&E)...", u"关闭",
};
inline constexpr MenuCaption kFavouritesMenu[] = {
    {u"删除", u"Delete"},
    {u"撤销删除", u"Ctrl+Z"},
    {u"复制", u"Ctrl+C"},
    {u"导出...", u"Ctrl+S"},
};

// The question when the last window closes with names not saved: its
// buttons in order, the first the one Enter and Esc press.
inline constexpr std::u16string_view kQuitQuestionButtons[] = {u"重试", u"导出...", u"放弃"};

// The note beside the list after 收藏.
struct KeptNotes {
    std::u16string_view several;
    std::u16string_view oneBefore;  // then the one name kept
    std::u16string_view severalPlaces;
    std::u16string_view already;
};
inline constexpr KeptNotes kKeptNotes{
    u"已收藏 2 个名字",
    u"已收藏 ",
    u"已收藏 2 个地名",
    u"已在收藏夹中",
};

// 收藏夹's status line.
struct StatusTexts {
    std::u16string_view threeListed;
    std::u16string_view threeListedOneFound;
    std::u16string_view fourListed;
    std::u16string_view newerFile;  // one name listed from a newer Velmora's file
    std::u16string_view exported;   // two names, before the file's path
};
inline constexpr StatusTexts kStatus{
    u"共 3 条",
    u"共 3 条，找到 1 条",
    u"共 4 条",
    u"共 1 条；收藏夹文件由较新版本的 Velmora 写成，只能查看和导出",
    u"共 2 条；已导出 2 条到 ",
};

}  // namespace velmora::testing
