// The readings and the kept names in velmora.exe, driven from outside: the
// list's context-menu commands (a WM_COMMAND of their identifier is what
// choosing them does), its keys, the 收藏夹 window and its commands, the
// question before the program ends with names not saved, a kill while
// names are kept, and the script the lists are written in. Each test has its
// own %APPDATA%, so its favourites.txt and its remembered script.
#include "driving.h"
#include "velmora_program.h"
#include "what_users_read.h"

#include "favourites/favourites_file.h"
#include "win32/favourites_window.h"
#include "win32/output_box.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace velmora;
using namespace velmora::testing;

namespace {

class FavouritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appData = std::filesystem::temp_directory_path()
            / (std::string("velmora-win32-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(appData);
        std::filesystem::create_directories(appData);
        SetEnvironmentVariableW(L"APPDATA", appData.c_str());
    }

    void TearDown() override
    {
        program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(appData, ignored);
    }

    void start()
    {
        program = std::make_unique<VelmoraProgram>();
        ASSERT_TRUE(program->started());
        menu = program->window(L"姓名地名生成器");
        ASSERT_TRUE(menu);
    }

    // A generator window with a list of names in it.
    HWND generated(std::string_view menuButton, std::wstring_view title)
    {
        Click(menu, menuButton);
        HWND window = program->window(title);
        if (window)
            Click(window, "Command1");
        return window;
    }

    std::filesystem::path file() const { return appData / "velmora" / "favourites.txt"; }

    // The kept names once the file holds count of them: the program saves
    // on a thread of its own, a moment after the keeping.
    std::vector<Favourite> kept(std::size_t count) const
    {
        std::vector<Favourite> names;
        Eventually([&] {
            names = ParseFavourites(ReadBytes(file())).favourites;
            return names.size() == count;
        });
        return names;
    }

    // A person-name window whose names are made with the surname (Option4,
    // Text1) or the given name (Option8, Text2) typed.
    HWND typedNames(const Opened &opened, std::string_view option, std::string_view box, std::wstring_view text)
    {
        HWND window = generated(opened.menuButton, opened.title);
        if (!window)
            return nullptr;
        Click(window, option);
        Type(window, box, text);
        Click(window, "Command1");
        return window;
    }
    HWND typedSurname(const Opened &opened, std::wstring_view surname)
    {
        return typedNames(opened, "Option4", "Text1", surname);
    }
    HWND typedGivenName(const Opened &opened, std::wstring_view givenName)
    {
        return typedNames(opened, "Option8", "Text2", givenName);
    }

    // Selects whole lines of the list, first to last.
    static void SelectLines(HWND window, int first, int last)
    {
        HWND list = Control(window, "Text3");
        const LRESULT start = Send(list, EM_LINEINDEX, static_cast<WPARAM>(first));
        const LRESULT end = Send(list, EM_LINEINDEX, static_cast<WPARAM>(last + 1));
        Send(list, EM_SETSEL, static_cast<WPARAM>(start), end);
    }

    static void ListCommand(HWND window, int id) { Send(Control(window, "Text3"), WM_COMMAND, id, 0); }

    // The text of the program's tooltip on show.
    std::wstring shownTip() const
    {
        for (HWND hwnd : program->windows()) {
            if (ClassOf(hwnd) == TOOLTIPS_CLASSW)
                return TextOf(hwnd);
        }
        return {};
    }

    HWND openFavourites(HWND window)
    {
        ListCommand(window, win32::kOpenFavouritesCommandId);
        return program->waitForWindow(L"收藏夹");
    }

    std::filesystem::path appData;
    std::unique_ptr<VelmoraProgram> program;
    HWND menu = nullptr;
};

// The file the favourites are kept in, or an export, as the test writes it.
void WriteBytes(const std::filesystem::path &path, const std::string &bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A menu's entries as the user reads them: the caption, and a tab and the
// keys where it shows any; separators left out.
std::vector<std::wstring> Shown(const MenuCaption *entries, std::size_t count)
{
    std::vector<std::wstring> shown;
    for (std::size_t i = 0; i < count; ++i) {
        std::wstring line = Wide(entries[i].caption);
        if (!entries[i].keys.empty())
            line += L'\t' + Wide(entries[i].keys);
        shown.push_back(line);
    }
    return shown;
}

// The list's context menu as the menu reader gives it: the entries, 诗文取名
// after them, then the script submenu's caption and its entries, the one at
// checked radio-checked.
std::vector<std::wstring> ListMenuShown(std::size_t checked)
{
    std::vector<std::wstring> lines = Shown(kListMenu, std::size(kListMenu));
    lines.push_back(Wide(kScriptMenuCaption));
    for (std::size_t i = 0; i < std::size(kScriptMenuEntries); ++i)
        lines.push_back(L">" + std::wstring(i == checked ? L"(*) " : L"") + Wide(kScriptMenuEntries[i]));
    return lines;
}

// Every caption of what the program adds to the designed windows, as the
// user reads it: the list's menu, 收藏夹's title, find box, buttons, menu
// and status line.
TEST_F(FavouritesTest, CaptionsAreWhatUsersRead)
{
    // A newer Velmora's file: one line this version reads.
    WriteBytes(file(), "velmora-favourites 4\n2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n");
    MenuReader menus(appData / "menu.txt");
    start();
    ASSERT_TRUE(menus.watch(menu));
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    SelectLines(male, 0, 0);
    EXPECT_EQ(menus.open(Control(male, "Text3"), Control(male, "Text3")), ListMenuShown(0));

    HWND window = openFavourites(male);
    ASSERT_TRUE(window);
    EXPECT_EQ(window, program->window(Wide(kFavouritesWindowTitle)));
    // The program says the file is a newer Velmora's, in a box of its own.
    HWND told = program->waitForWindow(L"Velmora");
    ASSERT_TRUE(told);
    PostMessageW(told, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Eventually([&] { return !program->window(L"Velmora"); }));
    const int buttonIds[] = { win32::kRemoveButtonId, win32::kUndoButtonId, win32::kCopyButtonId,
        win32::kExportButtonId, win32::kCloseButtonId };
    std::vector<std::wstring> buttons;
    for (int id : buttonIds)
        buttons.push_back(TextOf(GetDlgItem(window, id)));
    EXPECT_EQ(buttons, Wide(kFavouritesButtons));

    HWND find = GetDlgItem(window, win32::kFindBoxId);
    RemoteBuffer hint(find, 128 * sizeof(wchar_t));
    Send(find, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(hint.at()), 128);
    std::wstring shownHint(128, L'\0');
    hint.read(0, shownHint.data(), shownHint.size() * sizeof(wchar_t));
    shownHint.resize(shownHint.find(L'\0'));
    EXPECT_EQ(shownHint, Wide(kFindHint));

    HWND list = GetDlgItem(window, win32::kFavouritesListId);
    SelectRows(list, { 0 });
    EXPECT_EQ(menus.open(window, list), Shown(kFavouritesMenu, std::size(kFavouritesMenu)));
    EXPECT_EQ(TextOf(GetDlgItem(window, win32::kStatusLineId)), Wide(kStatus.newerFile));
}

TEST_F(FavouritesTest, KeepsTheSelectedLinesAndSaysSo)
{
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    const std::vector<std::wstring> names = ListedNames(male);
    ASSERT_GE(names.size(), 3u);

    // A selection from the second line to the third, whole.
    SelectLines(male, 1, 2);
    ListCommand(male, win32::kKeepCommandId);
    EXPECT_EQ(shownTip(), Wide(kKeptNotes.several));
    std::vector<Favourite> saved = kept(2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, Utf8(names[1]));
    EXPECT_EQ(saved[1].name, Utf8(names[2]));
    EXPECT_EQ(saved[0].kind, NameKind::Male);
    EXPECT_TRUE(saved[0].added);

    ListCommand(male, win32::kKeepCommandId);
    EXPECT_EQ(shownTip(), Wide(kKeptNotes.already));
    EXPECT_EQ(kept(2).size(), 2u);

    // Nothing selected: the name on the text cursor's line; a place name as
    // a place.
    HWND place = generated("Command3", L"中国地名生成");
    ASSERT_TRUE(place);
    const LRESULT third = Send(Control(place, "Text3"), EM_LINEINDEX, 2);
    Send(Control(place, "Text3"), EM_SETSEL, static_cast<WPARAM>(third + 1), third + 1);
    ListCommand(place, win32::kKeepCommandId);
    saved = kept(3);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].name, Utf8(ListedNames(place)[2]));
    EXPECT_EQ(saved[2].kind, NameKind::Place);
}

TEST_F(FavouritesTest, KeysKeepAndShowTheReading)
{
    start();
    HWND female = generated("Command2", L"女姓名生成");
    ASSERT_TRUE(female);
    // A name whose reading is known to the letter.
    Click(female, "Option4");
    Type(female, "Text1", L"欧阳");
    Click(female, "Command1");
    HWND list = Control(female, "Text3");
    Send(list, EM_SETSEL, 0, 0);
    {
        HeldKeys keys(female, { VK_CONTROL, VK_SHIFT });
        Send(list, WM_KEYDOWN, 'P', 0);
    }
    const std::wstring tip = shownTip();
    EXPECT_EQ(tip.rfind(L"Ōuyáng ", 0), 0u) << Utf8(tip);
    EXPECT_NE(tip.find(L"\nOuyang "), std::wstring::npos) << Utf8(tip);

    {
        HeldKeys keys(female, { VK_CONTROL });
        Send(list, WM_KEYDOWN, 'D', 0);
    }
    EXPECT_EQ(shownTip(), Wide(kKeptNotes.oneBefore) + ListedNames(female)[0]);
    const std::vector<Favourite> saved = kept(1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, Utf8(ListedNames(female)[0]));
    EXPECT_EQ(saved[0].kind, NameKind::Female);
    EXPECT_EQ(saved[0].partLength, 2) << "the typed surname, for the reading in 收藏夹";
}

// 复制 works on the names 复制拼音 and 收藏 work on: with nothing selected,
// the name at the text cursor; and Ctrl+Shift+O opens 收藏夹 from any window.
TEST_F(FavouritesTest, CopyWithoutSelectionAndFavouritesFromAnyWindow)
{
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND list = Control(male, "Text3");
    const LRESULT third = Send(list, EM_LINEINDEX, 2);
    Send(list, EM_SETSEL, static_cast<WPARAM>(third), third);
    ListCommand(male, win32::kCopyCommandId);
    EXPECT_EQ(Clipboard(), ListedNames(male)[2]);

    ASSERT_FALSE(program->window(L"收藏夹"));
    {
        HeldKeys keys(menu, { VK_CONTROL, VK_SHIFT });
        PostMessageW(menu, WM_KEYDOWN, 'O', 0);
        EXPECT_TRUE(program->waitForWindow(L"收藏夹"));
    }
}

TEST_F(FavouritesTest, CopiesReadingsOfTheSelectedNames)
{
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    Click(male, "Option4");
    Type(male, "Text1", L"单");
    Click(male, "Command1");
    SelectLines(male, 0, 1);
    ListCommand(male, win32::kCopyReadingsCommandId);
    const std::wstring copied = Clipboard();
    // 单 as a surname is Shàn; one line each, as Windows breaks lines.
    EXPECT_EQ(copied.rfind(L"Shàn ", 0), 0u) << Utf8(copied);
    EXPECT_NE(copied.find(L"\r\nShàn "), std::wstring::npos) << Utf8(copied);
    EXPECT_EQ(std::count(copied.begin(), copied.end(), L'\n'), 1);
}

TEST_F(FavouritesTest, WindowListsFindsRemovesAndUndoes)
{
    std::filesystem::create_directories(appData / "velmora");
    {
        std::ofstream out(file(), std::ios::binary);
        out << SerialiseFavourites({ { "欧阳修", NameKind::Male, 1'700'000'000'000 },
            { "吕嘉安", NameKind::Female, 1'700'000'100'000 }, { "西安府", NameKind::Place, 1'700'000'200'000 } });
    }
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND window = openFavourites(male);
    ASSERT_TRUE(window);
    HWND list = GetDlgItem(window, win32::kFavouritesListId);
    HWND status = GetDlgItem(window, win32::kStatusLineId);
    EXPECT_EQ(TextOf(list), L"收藏的名字") << "what a screen reader says for the list";

    // Newest first, with kind and reading.
    ASSERT_EQ(RowCount(list), 3);
    EXPECT_EQ(Cell(list, 0, 0), L"西安府");
    EXPECT_EQ(Cell(list, 0, 1), L"地名");
    EXPECT_EQ(Cell(list, 1, 1), L"女名");
    EXPECT_EQ(Cell(list, 2, 0), L"欧阳修");
    EXPECT_EQ(Cell(list, 2, 3), L"Ōuyáng Xiū");
    EXPECT_EQ(Cell(list, 1, 2).size(), 16u) << "yyyy-MM-dd HH:mm";
    EXPECT_EQ(TextOf(status), Wide(kStatus.threeListed));

    // The find box, by reading and without tone marks.
    Send(GetDlgItem(window, win32::kFindBoxId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"xian"));
    ASSERT_EQ(RowCount(list), 1);
    EXPECT_EQ(Cell(list, 0, 0), L"西安府");
    EXPECT_EQ(TextOf(status), Wide(kStatus.threeListedOneFound));
    Send(GetDlgItem(window, win32::kFindBoxId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    ASSERT_EQ(RowCount(list), 3);

    // Nothing selected, nothing to remove or copy.
    SelectRows(list, {});
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, win32::kRemoveButtonId)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, win32::kCopyButtonId)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, win32::kUndoButtonId)));

    SelectRows(list, { 0, 2 });
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(window, win32::kRemoveButtonId)));
    Send(GetDlgItem(window, win32::kRemoveButtonId), BM_CLICK);
    ASSERT_EQ(RowCount(list), 1);
    EXPECT_EQ(Cell(list, 0, 0), L"吕嘉安");
    ASSERT_EQ(kept(1).size(), 1u);
    EXPECT_EQ(kept(1)[0].name, "吕嘉安");

    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(window, win32::kUndoButtonId)));
    Send(GetDlgItem(window, win32::kUndoButtonId), BM_CLICK);
    ASSERT_EQ(RowCount(list), 3);
    EXPECT_EQ(Cell(list, 0, 0), L"西安府");
    EXPECT_EQ(kept(3).size(), 3u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, win32::kUndoButtonId)));

    // One window: asked again, the same one comes to the front.
    EXPECT_EQ(openFavourites(male), window);
    // A name kept elsewhere shows at once.
    SelectLines(male, 0, 0);
    ListCommand(male, win32::kKeepCommandId);
    EXPECT_EQ(RowCount(list), 4);
    EXPECT_EQ(TextOf(status), Wide(kStatus.fourListed));

    // The keys: Delete and Ctrl+Z in the list, Ctrl+F to the find box.
    SelectRows(list, { 1 });
    PostMessageW(list, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_TRUE(Eventually([&] { return RowCount(list) == 3; }));
    {
        HeldKeys keys(window, { VK_CONTROL });
        PostMessageW(list, WM_KEYDOWN, 'Z', 0);
        EXPECT_TRUE(Eventually([&] { return RowCount(list) == 4; }));
        PostMessageW(list, WM_KEYDOWN, 'F', 0);
        EXPECT_TRUE(Eventually([&] {
            GUITHREADINFO gui {};
            gui.cbSize = sizeof gui;
            return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui)
                && gui.hwndFocus == GetDlgItem(window, win32::kFindBoxId);
        }));
    }
    // Delete in the find box deletes text, not names: once a Delete posted
    // to the list after it has removed one, that one removed none.
    SelectRows(list, { 0 });
    PostMessageW(GetDlgItem(window, win32::kFindBoxId), WM_KEYDOWN, VK_DELETE, 0);
    PostMessageW(list, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_TRUE(Eventually([&] { return RowCount(list) < 4; }));
    EXPECT_EQ(RowCount(list), 3);
}

// A surname typed long enough that every name wraps over two screen lines
// or more: Ctrl+D with the cursor on a name's last piece keeps the whole
// name, and so does a selection within it.
TEST_F(FavouritesTest, WrappedNamesAreKeptWhole)
{
    start();
    HWND female = generated("Command2", L"女姓名生成");
    ASSERT_TRUE(female);
    Click(female, "Option4");
    Type(female, "Text1", L"欧阳诸葛司马上官");
    Click(female, "Command1");
    HWND list = Control(female, "Text3");
    const std::vector<std::wstring> names = ListedNames(female);
    ASSERT_GE(names.size(), 2u);
    ASSERT_GT(Send(list, EM_GETLINECOUNT), static_cast<LRESULT>(names.size() + 1)) << "the names wrap";

    // The cursor at the end of the first name, on its last screen line.
    const LRESULT end = static_cast<LRESULT>(names[0].size());
    Send(list, EM_SETSEL, static_cast<WPARAM>(end), end);
    {
        HeldKeys keys(female, { VK_CONTROL });
        Send(list, WM_KEYDOWN, 'D', 0);
    }
    // A selection inside the second name, past its first screen line.
    const LRESULT second = end + 2;
    Send(list, EM_SETSEL, static_cast<WPARAM>(second + 5), second + 7);
    ListCommand(female, win32::kKeepCommandId);
    const std::vector<Favourite> saved = kept(2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, Utf8(names[0]));
    EXPECT_EQ(saved[1].name, Utf8(names[1]));
    EXPECT_EQ(shownTip(), L"已收藏 " + names[1]);
}

// 收藏 from the menu, then the pointer rests on another name: its reading
// comes in a tip, and the note that the name was kept stays beside it.
TEST_F(FavouritesTest, AReadingTipHidesNoNote)
{
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND list = Control(male, "Text3");
    SelectLines(male, 0, 0);
    ListCommand(male, win32::kKeepCommandId);
    const std::wstring note = shownTip();
    ASSERT_EQ(note.rfind(L"已收藏 ", 0), 0u);
    EXPECT_EQ(note, L"已收藏 " + ListedNames(male)[0]);

    const auto shownTips = [&] {
        std::vector<std::wstring> tips;
        for (HWND hwnd : program->windows()) {
            if (ClassOf(hwnd) == TOOLTIPS_CLASSW)
                tips.push_back(TextOf(hwnd));
        }
        return tips;
    };
    POINT third = CharacterPosition(male, "Text3", static_cast<int>(Send(list, EM_LINEINDEX, 2)) + 1);
    third.y += 4;
    POINT screen = third;
    ClientToScreen(list, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(third.x, third.y));
    PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(third.x + 1, third.y));
    // Both at once: the reading beside the note, not in its place.
    EXPECT_TRUE(Eventually([&] {
        const std::vector<std::wstring> tips = shownTips();
        return std::find(tips.begin(), tips.end(), note) != tips.end()
            && std::any_of(tips.begin(), tips.end(), [&](const std::wstring &tip) { return tip != note; });
    }));
}

// Ctrl+C with only the cursor in the list copies the name there, as 复制
// in the menu, which shows Ctrl+C, does.
TEST_F(FavouritesTest, CtrlCWithOnlyTheCursorCopiesTheName)
{
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND list = Control(male, "Text3");
    const std::vector<std::wstring> names = ListedNames(male);
    ASSERT_GE(names.size(), 3u);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    const LRESULT third = Send(list, EM_LINEINDEX, 2);
    Send(list, EM_SETSEL, static_cast<WPARAM>(third + 1), third + 1);
    {
        HeldKeys keys(male, { VK_CONTROL });
        Send(list, WM_KEYDOWN, 'C', 0);
    }
    EXPECT_EQ(Clipboard(), names[2]);
}

// Two names deleted with the mouse, then Ctrl+Z twice with the focus still
// on 删除: both come back, each in its row.
TEST_F(FavouritesTest, UndoPutsBackEveryRemovalInTurn)
{
    std::filesystem::create_directories(appData / "velmora");
    {
        std::ofstream out(file(), std::ios::binary);
        out << SerialiseFavourites({ { "欧阳修", NameKind::Male, 1'700'000'000'000 },
            { "吕嘉安", NameKind::Female, 1'700'000'000'000 }, { "西安府", NameKind::Place, 1'700'000'000'000 } });
    }
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND window = openFavourites(male);
    ASSERT_TRUE(window);
    HWND list = GetDlgItem(window, win32::kFavouritesListId);
    HWND remove = GetDlgItem(window, win32::kRemoveButtonId);
    ASSERT_EQ(RowCount(list), 3);
    const std::vector<std::wstring> before { Cell(list, 0, 0), Cell(list, 1, 0), Cell(list, 2, 0) };

    SelectRows(list, { 1 });
    Send(remove, BM_CLICK);
    SelectRows(list, { 0 });
    Send(remove, BM_CLICK);
    ASSERT_EQ(RowCount(list), 1);
    {
        HeldKeys keys(window, { VK_CONTROL });
        PostMessageW(remove, WM_KEYDOWN, 'Z', 0);
        EXPECT_TRUE(Eventually([&] { return RowCount(list) == 2; }));
        PostMessageW(remove, WM_KEYDOWN, 'Z', 0);
        EXPECT_TRUE(Eventually([&] { return RowCount(list) == 3; }));
    }
    ASSERT_EQ(RowCount(list), 3);
    EXPECT_EQ((std::vector<std::wstring> { Cell(list, 0, 0), Cell(list, 1, 0), Cell(list, 2, 0) }), before);
    EXPECT_EQ(kept(3).size(), 3u);
}

// Esc in the find box clears the find and leaves the window open; the time
// column shows the whole time.
// Names kept from the classics show the line they came from and where it
// comes from in 出处, the last column, and are found by that line.
TEST_F(FavouritesTest, TheSourceColumnShowsTheLine)
{
    WriteBytes(file(),
        "velmora-favourites 3\n"
        "2026-05-01T08:00:00.000Z\t男\t1\t林在洲\t诗经\t周南·关雎\t\t在河之洲\n"
        "2026-05-02T08:00:00.000Z\t男\t2\t欧阳明\n"
        "2026-05-03T08:00:00.000Z\t女\t1\t蘇天材\t唐詩三百首\t將進酒\t李白\t天生我材必有用\n");
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND window = openFavourites(male);
    ASSERT_TRUE(window);
    HWND list = GetDlgItem(window, win32::kFavouritesListId);
    ASSERT_EQ(RowCount(list), 3);
    HWND header = reinterpret_cast<HWND>(Send(list, LVM_GETHEADER));
    EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 5);
    EXPECT_GT(Send(list, LVM_GETCOLUMNWIDTH, 4), 0);
    EXPECT_EQ(Cell(list, 0, 0), L"蘇天材");
    EXPECT_EQ(Cell(list, 0, 4), L"天生我材必有用——李白《將進酒》");
    EXPECT_EQ(Cell(list, 1, 4), L"");
    EXPECT_EQ(Cell(list, 2, 0), L"林在洲");
    EXPECT_EQ(Cell(list, 2, 4), L"在河之洲——《诗经·周南·关雎》");

    Send(GetDlgItem(window, win32::kFindBoxId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"河之"));
    ASSERT_EQ(RowCount(list), 1);
    EXPECT_EQ(Cell(list, 0, 0), L"林在洲");
}

TEST_F(FavouritesTest, EscClearsTheFindAndTimesShowWhole)
{
    std::filesystem::create_directories(appData / "velmora");
    {
        std::ofstream out(file(), std::ios::binary);
        out << SerialiseFavourites({ { "欧阳修", NameKind::Male, 1'700'000'000'000 },
            { "西安府", NameKind::Place, 1'700'000'100'000 } });
    }
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND window = openFavourites(male);
    ASSERT_TRUE(window);
    HWND list = GetDlgItem(window, win32::kFavouritesListId);
    ASSERT_EQ(RowCount(list), 2);
    // The time column as wide as its widest cell needs, or wider.
    const LRESULT shown = Send(list, LVM_GETCOLUMNWIDTH, 2);
    Send(list, LVM_SETCOLUMNWIDTH, 2, LVSCW_AUTOSIZE);
    EXPECT_GE(shown, Send(list, LVM_GETCOLUMNWIDTH, 2)) << "the time cut short";

    HWND find = GetDlgItem(window, win32::kFindBoxId);
    Send(find, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"xian"));
    ASSERT_EQ(RowCount(list), 1);
    PostMessageW(find, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(Eventually([&] { return RowCount(list) == 2; }));
    EXPECT_EQ(TextOf(find), L"");
    EXPECT_TRUE(IsWindow(window) && IsWindowVisible(window));
}

TEST_F(FavouritesTest, ExportsThroughTheSaveDialog)
{
    start();
    HWND place = generated("Command3", L"中国地名生成");
    ASSERT_TRUE(place);
    SelectLines(place, 0, 1);
    ListCommand(place, win32::kKeepCommandId);
    EXPECT_EQ(shownTip(), Wide(kKeptNotes.severalPlaces));
    HWND window = openFavourites(place);
    ASSERT_TRUE(window);

    // Posted: the dialog is modal, and holds the program until it closes.
    PostMessageW(GetDlgItem(window, win32::kExportButtonId), BM_CLICK, 0, 0);
    HWND dialog = program->waitForWindow(L"导出收藏夹");
    ASSERT_TRUE(dialog);
    const std::filesystem::path target = appData / "导出.csv";
    // The file-name box: a combo box on newer dialogs, an edit on older.
    if (!SetDlgItemTextW(dialog, cmb13, target.c_str())) {
        ASSERT_TRUE(SetDlgItemTextW(dialog, edt1, target.c_str()));
    }
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(target) && !program->window(L"导出收藏夹"); }));

    const std::string csv = ReadBytes(target);
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF名称,类别,收藏时间,拼音\r\n", 0), 0u) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3);
    EXPECT_NE(csv.find(",地名,"), std::string::npos);
    EXPECT_EQ(csv.find(",男,"), std::string::npos) << "kinds as shown: 男名, 女名, 地名";
    const std::wstring status = TextOf(GetDlgItem(window, win32::kStatusLineId));
    EXPECT_EQ(status.rfind(Wide(kStatus.exported), 0), 0u) << Utf8(status);
    EXPECT_TRUE(status.ends_with(target.filename().wstring())) << Utf8(status);
}

// The window's exports of one small list, byte for byte: local time in UTC
// (the C runtime's TZ), newest first, the reading from each name's part
// length, and the spreadsheet's byte-order mark and CR LF.
TEST_F(FavouritesTest, ExportsAreWrittenByteForByte)
{
    WriteBytes(file(),
        "velmora-favourites 2\n"
        "2026-01-31T08:00:00.000Z\t男\t2\t欧阳明\n"
        "2026-02-01T09:30:00.250Z\t地名\t1\t桃花镇\n"
        "2026-02-03T11:00:00.000Z\t男\t1\t贺兰明\n"
        "女\t1\t林黛玉\n");
    struct UtcClock {
        UtcClock() { SetEnvironmentVariableW(L"TZ", L"UTC0"); }
        ~UtcClock() { SetEnvironmentVariableW(L"TZ", nullptr); }
    } utc;
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    HWND window = openFavourites(male);
    ASSERT_TRUE(window);

    const struct {
        const wchar_t *file;
        std::string bytes;
    } exports[] = {
        { L"names.txt", "贺兰明\n桃花镇\n欧阳明\n林黛玉\n" },
        { L"names.csv",
            "\xEF\xBB\xBF名称,类别,收藏时间,拼音\r\n"
            "贺兰明,男名,2026-02-03 11:00:00,Hè Lánmíng\r\n"
            "桃花镇,地名,2026-02-01 09:30:00,Táohuā Zhèn\r\n"
            "欧阳明,男名,2026-01-31 08:00:00,Ōuyáng Míng\r\n"
            "林黛玉,女名,,Lín Dàiyù\r\n" },
    };
    for (const auto &expected : exports) {
        const std::filesystem::path target = appData / expected.file;
        PostMessageW(GetDlgItem(window, win32::kExportButtonId), BM_CLICK, 0, 0);
        HWND dialog = program->waitForWindow(L"导出收藏夹");
        ASSERT_TRUE(dialog);
        if (!SetDlgItemTextW(dialog, cmb13, target.c_str())) {
            ASSERT_TRUE(SetDlgItemTextW(dialog, edt1, target.c_str()));
        }
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(target) && !program->window(L"导出收藏夹"); }));
        EXPECT_EQ(ReadBytes(target), expected.bytes) << Utf8(expected.file);
    }
}

// The captions of a dialog's buttons, in the order of its windows.
std::vector<std::wstring> ButtonsOf(HWND dialog)
{
    std::vector<std::wstring> buttons;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"Button" && IsWindowVisible(child))
            buttons.push_back(TextOf(child));
    }
    return buttons;
}

// The file cannot be written (a folder stands in its place): the kept
// names wait in the program, and closing its last window asks first. 重试
// asks again while the file stays unwritable; 放弃 ends the program.
TEST_F(FavouritesTest, LastWindowAsksBeforeUnsavedNamesAreLost)
{
    std::filesystem::create_directories(file());
    start();
    HWND male = generated("Command1", L"男姓名生成");
    ASSERT_TRUE(male);
    SelectLines(male, 0, 0);
    ListCommand(male, win32::kKeepCommandId);
    // The program says what it could not do, in a box of its own.
    HWND problem = program->waitForWindow(L"Velmora");
    ASSERT_TRUE(problem);
    PostMessageW(problem, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Eventually([&] { return !program->window(L"Velmora"); }));

    // Other windows still open: closing one asks nothing.
    PostMessageW(menu, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(menu); }));
    EXPECT_FALSE(program->window(L"Velmora"));

    constexpr UINT kClickButton = WM_USER + 102; // TDM_CLICK_BUTTON
    PostMessageW(male, WM_CLOSE, 0, 0);
    HWND question = program->waitForWindow(L"Velmora");
    ASSERT_TRUE(question);
    EXPECT_EQ(ButtonsOf(question), Wide(kQuitQuestionButtons));
    PostMessageW(question, kClickButton, 100, 0); // 重试
    ASSERT_TRUE(Eventually([&] {
        HWND again = program->window(L"Velmora");
        return again && again != question && !IsWindow(question);
    }));
    EXPECT_TRUE(program->running());
    EXPECT_TRUE(IsWindow(male));

    question = program->window(L"Velmora");
    ASSERT_TRUE(question);
    PostMessageW(question, kClickButton, 102, 0); // 放弃
    EXPECT_EQ(program->waitForExit(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(file())) << "nothing is written over what could not be read";
}

// Killed at any moment while it keeps names, the program leaves a file that
// reads whole: the names of the saves that ended, and no damaged line.
TEST_F(FavouritesTest, KillWhileKeepingLeavesAFileThatReads)
{
    for (int round = 0; round < 3; ++round) {
        start();
        HWND place = generated("Command3", L"中国地名生成");
        ASSERT_TRUE(place);
        HWND list = Control(place, "Text3");
        const int lines = static_cast<int>(Send(list, EM_GETLINECOUNT)) - 1;
        for (int line = 0; line < lines; ++line) {
            const LRESULT at = Send(list, EM_LINEINDEX, static_cast<WPARAM>(line));
            PostMessageW(list, EM_SETSEL, static_cast<WPARAM>(at), at);
            PostMessageW(list, WM_COMMAND, win32::kKeepCommandId, 0);
        }
        Sleep(static_cast<DWORD>(20 + 40 * round));
        program.reset(); // TerminateProcess
        const ParsedFavourites parsed = ParseFavourites(ReadBytes(file()));
        EXPECT_EQ(parsed.badLines, 0u) << "round " << round;
        for (const auto &entry : std::filesystem::directory_iterator(file().parent_path()))
            EXPECT_EQ(entry.path().filename().wstring().find(L".damaged-"), std::wstring::npos);
    }
}

// Whether every name of a list starts (or ends) with text.
bool AllStartWith(const std::vector<std::wstring> &names, std::wstring_view start)
{
    return !names.empty()
        && std::all_of(names.begin(), names.end(), [&](const std::wstring &name) { return name.starts_with(start); });
}
bool AllEndWith(const std::vector<std::wstring> &names, std::wstring_view end)
{
    return !names.empty()
        && std::all_of(names.begin(), names.end(), [&](const std::wstring &name) { return name.ends_with(end); });
}

// The script the lists are written in, chosen in the list's menu: typed
// parts whose forms tell the four apart (the surname 温: 溫 in OpenCC's
// standard and Taiwan's, 温 in Hong Kong's; the given name 为: 爲 in the
// standard, 為 in Taiwan's and Hong Kong's), each entry rewriting both open
// lists, and back to Simplified the names as made.
TEST_F(FavouritesTest, EachScriptEntryWritesTheListsInItsScript)
{
    start();
    HWND male = typedSurname(kMale, L"温");
    HWND female = typedGivenName(kFemale, L"为");
    ASSERT_TRUE(male && female);
    const std::vector<std::wstring> maleMade = ListedNames(male);
    const std::vector<std::wstring> femaleMade = ListedNames(female);
    ASSERT_TRUE(AllStartWith(maleMade, L"温"));
    ASSERT_TRUE(AllEndWith(femaleMade, L"为"));

    const struct {
        int command;
        const wchar_t *surname;
        const wchar_t *givenName;
    } cases[] = {
        { win32::kScriptTraditionalCommandId, L"溫", L"爲" },
        { win32::kScriptTaiwanCommandId, L"溫", L"為" },
        { win32::kScriptHongKongCommandId, L"温", L"為" },
    };
    for (const auto &chosen : cases) {
        ListCommand(male, chosen.command);
        const std::vector<std::wstring> maleShown = ListedNames(male);
        const std::vector<std::wstring> femaleShown = ListedNames(female);
        EXPECT_EQ(maleShown.size(), maleMade.size());
        EXPECT_TRUE(AllStartWith(maleShown, chosen.surname)) << Utf8(maleShown.front());
        EXPECT_TRUE(AllEndWith(femaleShown, chosen.givenName)) << Utf8(femaleShown.front());
    }
    ListCommand(female, win32::kScriptSimplifiedCommandId);
    EXPECT_EQ(ListedNames(male), maleMade);
    EXPECT_EQ(ListedNames(female), femaleMade);
}

// 繁体 chosen in one window rewrites every open list at once, and the next
// click's names come in it too; the reading and what is kept are the names
// as shown.
TEST_F(FavouritesTest, TraditionalRewritesEveryOpenListAndIsKeptAsShown)
{
    start();
    HWND male = typedSurname(kMale, L"欧阳");
    HWND female = typedSurname(kFemale, L"钟");
    ASSERT_TRUE(male && female);
    const std::vector<std::wstring> maleMade = ListedNames(male);
    const std::vector<std::wstring> femaleMade = ListedNames(female);
    ASSERT_GE(maleMade.size(), 2u);
    ASSERT_GE(femaleMade.size(), 2u);

    ListCommand(male, win32::kScriptTraditionalCommandId);
    const std::vector<std::wstring> maleShown = ListedNames(male);
    EXPECT_EQ(maleShown.size(), maleMade.size());
    EXPECT_TRUE(AllStartWith(maleShown, L"歐陽")) << Utf8(maleShown[0]);
    // A surname's own character: 鍾, not the word's 鐘.
    const std::vector<std::wstring> femaleShown = ListedNames(female);
    EXPECT_EQ(femaleShown.size(), femaleMade.size());
    EXPECT_TRUE(AllStartWith(femaleShown, L"鍾")) << Utf8(femaleShown[0]);

    Click(male, "Command1");
    const std::vector<std::wstring> maleAgain = ListedNames(male);
    EXPECT_TRUE(AllStartWith(maleAgain, L"歐陽")) << Utf8(maleAgain[0]);

    // The reading of the name shown, its surname read as one.
    HWND list = Control(male, "Text3");
    Send(list, EM_SETSEL, 0, 0);
    {
        HeldKeys keys(male, { VK_CONTROL, VK_SHIFT });
        Send(list, WM_KEYDOWN, 'P', 0);
    }
    const std::wstring tip = shownTip();
    EXPECT_EQ(tip.rfind(L"Ōuyáng ", 0), 0u) << Utf8(tip);

    SelectLines(male, 1, 1);
    ListCommand(male, win32::kKeepCommandId);
    const std::vector<Favourite> saved = kept(1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, Utf8(maleAgain[1]));
    EXPECT_EQ(saved[0].partLength, 2) << "歐陽, for the reading in 收藏夹";

    // Back to Simplified: the names of the female window as they were made.
    ListCommand(female, win32::kScriptSimplifiedCommandId);
    EXPECT_EQ(ListedNames(female), femaleMade);
}

// The choice is the program's, not the run's: started again in the same
// %APPDATA%, the menu checks it and the names come in it.
TEST_F(FavouritesTest, TheScriptChosenOutlivesARestart)
{
    MenuReader menus(appData / "menu.txt");
    start();
    HWND male = generated(kMale.menuButton, kMale.title);
    ASSERT_TRUE(male);
    ListCommand(male, win32::kScriptTaiwanCommandId);
    program.reset();

    start();
    ASSERT_TRUE(menus.watch(menu));
    HWND female = typedGivenName(kFemale, L"为");
    ASSERT_TRUE(female);
    const std::vector<std::wstring> names = ListedNames(female);
    EXPECT_TRUE(AllEndWith(names, L"為")) << Utf8(names.empty() ? std::wstring() : names.front());
    SelectLines(female, 0, 0);
    EXPECT_EQ(menus.open(Control(female, "Text3"), Control(female, "Text3")), ListMenuShown(2));
}

// A copy of velmora.exe alone in folder, without the dictionaries beside
// the program, started by the tests in its place until restored.
class ProgramAlone {
public:
    explicit ProgramAlone(const std::filesystem::path &folder)
    {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(ProgramPath(), folder / "velmora.exe");
        if (const DWORD size = GetEnvironmentVariableW(L"VELMORA_EXE", nullptr, 0)) {
            m_before.resize(size);
            m_before.resize(GetEnvironmentVariableW(L"VELMORA_EXE", m_before.data(), size));
            m_was = true;
        }
        SetEnvironmentVariableW(L"VELMORA_EXE", (folder / "velmora.exe").c_str());
    }
    ~ProgramAlone() { restore(); }
    ProgramAlone(const ProgramAlone &) = delete;
    ProgramAlone &operator=(const ProgramAlone &) = delete;
    void restore() { SetEnvironmentVariableW(L"VELMORA_EXE", m_was ? m_before.c_str() : nullptr); }

private:
    std::wstring m_before;
    bool m_was = false;
};

// What a message box says.
std::wstring MessageText(HWND box)
{
    std::wstring message;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"Static")
            message += TextOf(child);
    }
    return message;
}

// A program without its dictionaries (a copy of velmora.exe alone in a
// folder): 繁体 tells the user why it cannot be, and the names, the menu's
// check and the next run stay Simplified.
TEST_F(FavouritesTest, WithoutDictionariesTraditionalIsRefusedAndSaidSo)
{
    ProgramAlone programAlone(appData / "alone");
    MenuReader menus(appData / "menu.txt");

    start();
    ASSERT_TRUE(menus.watch(menu));
    HWND male = typedSurname(kMale, L"温");
    ASSERT_TRUE(male);
    const std::vector<std::wstring> made = ListedNames(male);
    ASSERT_TRUE(AllStartWith(made, L"温"));

    // Posted: the message box holds the program until it closes.
    PostMessageW(Control(male, "Text3"), WM_COMMAND, win32::kScriptTraditionalCommandId, 0);
    HWND told = program->waitForWindow(L"Velmora");
    ASSERT_TRUE(told);
    const std::wstring message = MessageText(told);
    EXPECT_NE(message.find(L"无法读取繁体字转换词典"), std::wstring::npos) << Utf8(message);
    EXPECT_NE(message.find(L"STPhrases.ocd2"), std::wstring::npos) << Utf8(message);
    EXPECT_NE(message.find(L"名字仍用简体字书写"), std::wstring::npos) << Utf8(message);
    PostMessageW(told, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Eventually([&] { return !program->window(L"Velmora"); }));

    EXPECT_EQ(ListedNames(male), made);
    SelectLines(male, 0, 0);
    EXPECT_EQ(menus.open(Control(male, "Text3"), Control(male, "Text3")), ListMenuShown(0));

    // Started again with its dictionaries, it would show a choice it had
    // kept.
    program.reset();
    programAlone.restore();
    start();
    male = typedSurname(kMale, L"温");
    ASSERT_TRUE(male);
    EXPECT_TRUE(AllStartWith(ListedNames(male), L"温"));
}

// 繁体 chosen where the dictionaries are, then the program run again
// without them (a copy on a stick, say): its first list says why it is
// Simplified, once.
TEST_F(FavouritesTest, ARememberedScriptWithoutDictionariesIsSaidOnce)
{
    start();
    HWND male = generated(kMale.menuButton, kMale.title);
    ASSERT_TRUE(male);
    ListCommand(male, win32::kScriptTraditionalCommandId);
    program.reset();

    ProgramAlone programAlone(appData / "alone");
    start();
    Click(menu, kMale.menuButton);
    male = program->waitForWindow(kMale.title);
    ASSERT_TRUE(male);
    Click(male, "Option4");
    Type(male, "Text1", L"温");
    // Posted: the message box holds the program until it closes.
    PostMessageW(Control(male, "Command1"), BM_CLICK, 0, 0);
    HWND told = program->waitForWindow(L"Velmora");
    ASSERT_TRUE(told);
    const std::wstring message = MessageText(told);
    EXPECT_NE(message.find(L"无法读取繁体字转换词典"), std::wstring::npos) << Utf8(message);
    EXPECT_NE(message.find(L"名字仍用简体字书写"), std::wstring::npos) << Utf8(message);
    PostMessageW(told, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(Eventually([&] { return !program->window(L"Velmora"); }));
    EXPECT_TRUE(Eventually([&] { return AllStartWith(ListedNames(male), L"温"); }));

    // Said once: the next click only lists (a box would hold the click).
    Click(male, "Command1");
    EXPECT_FALSE(program->window(L"Velmora"));
    EXPECT_TRUE(AllStartWith(ListedNames(male), L"温"));
}

} // namespace
