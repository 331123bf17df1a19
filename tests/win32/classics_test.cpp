// 诗文取名 in velmora.exe, driven from outside: where it opens from and with
// which sex, its captions, headings and menus, a click's hundred rows (each
// given name in order in its line, the book and the typed surname
// honoured), copying, keeping, the 文字 submenu, and closing. Each test has
// its own %APPDATA%, so its favourites.txt and its remembered script.
#include "driving.h"
#include "velmora_program.h"

#include "favourites/favourites_file.h"
#include "win32/output_box.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace velmora;
using namespace velmora::testing;

namespace {

constexpr std::wstring_view kTitle = L"诗文取名";

class ClassicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appData = std::filesystem::temp_directory_path()
            / (std::string("velmora-classics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
        menu = program->window(kMenuTitle);
        ASSERT_TRUE(menu);
    }

    // What choosing 诗文取名 in the main menu's context menu does.
    HWND openFromMenu()
    {
        PostMessageW(menu, WM_COMMAND, win32::kOpenClassicsCommandId, 0);
        return program->waitForWindow(kTitle);
    }

    // The window with a click's rows in it, the surname typed as 欧阳 and
    // the book and length of the given name chosen.
    HWND generated(std::string_view book, std::string_view given)
    {
        HWND window = openFromMenu();
        if (!window)
            return nullptr;
        Click(window, book);
        Click(window, given);
        Click(window, "surnameTyped");
        Type(window, "surnameText", L"欧阳");
        Click(window, "generateButton");
        return window;
    }

    static HWND Table(HWND window) { return Control(window, "nameTable"); }
    static void TableCommand(HWND window, int id) { Send(Table(window), WM_COMMAND, id, 0); }

    std::filesystem::path file() const { return appData / "velmora" / "favourites.txt"; }

    std::vector<Favourite> kept(std::size_t count) const
    {
        std::vector<Favourite> names;
        Eventually([&] {
            names = ParseFavourites(ReadBytes(file())).favourites;
            return names.size() == count;
        });
        return names;
    }

    std::filesystem::path appData;
    std::unique_ptr<VelmoraProgram> program;
    HWND menu = nullptr;
};

// A row of the table as shown: the name, and its line with the citation.
struct Row {
    std::wstring name;
    std::wstring source;
};

std::vector<Row> Rows(HWND window)
{
    HWND table = Control(window, "nameTable");
    std::vector<Row> rows;
    for (int i = 0; i < RowCount(table); ++i)
        rows.push_back({ Cell(table, i, 0), Cell(table, i, 1) });
    return rows;
}

// The line of a source cell: what stands before the dash of its citation.
std::wstring LineOf(const Row &row)
{
    return row.source.substr(0, row.source.find(L"——"));
}

// Whether every character of part stands in line, in part's order.
bool StandsInOrder(std::wstring_view part, std::wstring_view line)
{
    std::size_t at = 0;
    for (wchar_t character : part) {
        at = line.find(character, at);
        if (at == std::wstring_view::npos)
            return false;
        ++at;
    }
    return true;
}

std::wstring Heading(HWND table, int column)
{
    RemoteBuffer remote(table, sizeof(LVCOLUMNW) + 64 * sizeof(wchar_t));
    LVCOLUMNW asked {};
    asked.mask = LVCF_TEXT;
    asked.pszText = reinterpret_cast<wchar_t *>(remote.at() + sizeof(LVCOLUMNW));
    asked.cchTextMax = 64;
    remote.write(0, &asked, sizeof asked);
    if (!Send(table, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(remote.at())))
        return {};
    std::wstring text(64, L'\0');
    remote.read(sizeof(LVCOLUMNW), text.data(), text.size() * sizeof(wchar_t));
    text.resize(text.find(L'\0'));
    return text;
}

// How the window is reached, and the sex it starts with.
enum class Way { MainMenuEntry, ShortcutInMenu, MaleList, FemaleList, PlaceList, ShortcutInFemale };
struct OpenRow {
    const char *tag;
    Way way;
    std::string_view sexChosen;
};

std::ostream &operator<<(std::ostream &out, const OpenRow &row)
{
    return out << row.tag;
}

class OpenTest
    : public ClassicsTest
    , public ::testing::WithParamInterface<OpenRow> { };

TEST_P(OpenTest, OpensWithTheSexOfTheWindowItCameFrom)
{
    start();
    const OpenRow &row = GetParam();
    HWND from = menu;
    if (row.way == Way::MaleList || row.way == Way::FemaleList || row.way == Way::PlaceList
        || row.way == Way::ShortcutInFemale) {
        const Opened &opened = row.way == Way::MaleList ? kMale : row.way == Way::PlaceList ? kPlace : kFemale;
        Click(menu, opened.menuButton);
        from = program->waitForWindow(opened.title);
        ASSERT_TRUE(from);
    }
    HWND window = nullptr;
    if (row.way == Way::MainMenuEntry) {
        window = openFromMenu();
    } else if (row.way == Way::ShortcutInMenu || row.way == Way::ShortcutInFemale) {
        HeldKeys keys(from, { VK_CONTROL, VK_SHIFT });
        PostMessageW(row.way == Way::ShortcutInFemale ? Control(from, "Text3") : from, WM_KEYDOWN, 'C', 0);
        window = program->waitForWindow(kTitle);
    } else {
        PostMessageW(Control(from, "Text3"), WM_COMMAND, win32::kOpenClassicsCommandId, 0);
        window = program->waitForWindow(kTitle);
    }
    ASSERT_TRUE(window);
    EXPECT_TRUE(Checked(window, row.sexChosen));
    EXPECT_EQ(Checked(window, "sexMale"), row.sexChosen == "sexMale");
    // The other choices at their first option.
    EXPECT_TRUE(Checked(window, "bookAll"));
    EXPECT_TRUE(Checked(window, "surnameRandom"));
    EXPECT_TRUE(Checked(window, "givenRandom"));

    // One window at most: asked again, the open one comes to the front.
    EXPECT_EQ(openFromMenu(), window);
    const std::vector<HWND> shown = program->windows();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](HWND hwnd) { return TextOf(hwnd) == kTitle; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenTest,
    ::testing::Values(OpenRow { "MainMenuEntry", Way::MainMenuEntry, "sexMale" },
        OpenRow { "ShortcutInMenu", Way::ShortcutInMenu, "sexMale" },
        OpenRow { "MaleList", Way::MaleList, "sexMale" }, OpenRow { "FemaleList", Way::FemaleList, "sexFemale" },
        OpenRow { "PlaceList", Way::PlaceList, "sexMale" },
        OpenRow { "ShortcutInFemale", Way::ShortcutInFemale, "sexFemale" }),
    [](const ::testing::TestParamInfo<OpenRow> &info) { return std::string(info.param.tag); });

TEST_F(ClassicsTest, CaptionsHeadingsAndMenusAreWhatUsersRead)
{
    MenuReader menus(appData / "menu.txt");
    start();
    ASSERT_TRUE(menus.watch(menu));
    EXPECT_EQ(menus.open(menu, menu),
        (std::vector<std::wstring> { L"诗文取名(&N)...\tCtrl+Shift+C", L"收藏夹(&O)...\tCtrl+Shift+O" }));

    HWND window = generated("bookAll", "givenRandom");
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(window), kTitle);
    const std::pair<std::string_view, std::wstring_view> captions[] = { { "bookFrame", L"诗文" },
        { "bookAll", L"全部" }, { "bookShijing", L"诗经" }, { "bookChuci", L"楚辞" }, { "bookTangshi", L"唐诗" },
        { "bookSongci", L"宋词" }, { "sexFrame", L"性别" }, { "sexMale", L"男" }, { "sexFemale", L"女" },
        { "surnameFrame", L"姓" }, { "surnameRandom", L"随机" }, { "surnameSingle", L"单姓" },
        { "surnameCompound", L"复姓" }, { "surnameTyped", L"指定为：" }, { "givenFrame", L"名" },
        { "givenRandom", L"随机" }, { "givenOne", L"一个字" }, { "givenTwo", L"二个字" },
        { "generateButton", L"生成" }, { "closeButton", L"关闭" } };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(TextOf(Control(window, name)), caption) << name;
    EXPECT_EQ(Heading(Table(window), 0), L"姓名");
    EXPECT_EQ(Heading(Table(window), 1), L"出处");

    SelectRows(Table(window), { 0 });
    EXPECT_EQ(menus.open(Table(window), Table(window)),
        (std::vector<std::wstring> { L"复制(&C)\tCtrl+C", L"复制姓名及出处(&S)", L"复制拼音(&P)", L"全选(&A)\tCtrl+A",
            L"收藏(&F)\tCtrl+D", L"收藏夹(&O)...\tCtrl+Shift+O", L"文字(&W)", L">(*) 简体(&S)", L">繁体(&T)",
            L">台湾繁体(&W)", L">香港繁体(&H)" }));
}

// Laid out from its twips as the designed windows are: 9900 x 7275, the
// table at 2400, 360 (its frame's 2160, 120 and its own 240, 240), 7140 x
// 5895; the Tab stops the first option of each group, the surname's box,
// the table and the two buttons; both columns as wide as the table.
TEST_F(ClassicsTest, LaidOutFromItsTwipsTheTableFilledByItsColumns)
{
    start();
    HWND window = openFromMenu();
    ASSERT_TRUE(window);
    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 660);
    EXPECT_EQ(client.bottom, 485);
    const RECT table = Placement(window, "nameTable");
    EXPECT_EQ(table.left, 160);
    EXPECT_EQ(table.top, 24);
    EXPECT_EQ(table.right, 636);
    EXPECT_EQ(table.bottom, 417);
    EXPECT_TRUE(Inside(table, Placement(window, "tableFrame")));

    std::vector<HWND> stops;
    HWND stop = GetNextDlgTabItem(window, nullptr, FALSE);
    while (stop && std::find(stops.begin(), stops.end(), stop) == stops.end() && stops.size() < 50) {
        stops.push_back(stop);
        stop = GetNextDlgTabItem(window, stop, FALSE);
    }
    const std::string_view expected[] = { "bookAll", "sexMale", "surnameRandom", "surnameText", "givenRandom",
        "nameTable", "generateButton", "closeButton" };
    ASSERT_EQ(stops.size(), std::size(expected));
    for (std::size_t i = 0; i < stops.size(); ++i)
        EXPECT_EQ(stops[i], Control(window, expected[i])) << expected[i];

    RECT inside {};
    GetClientRect(Table(window), &inside);
    EXPECT_EQ(Send(Table(window), LVM_GETCOLUMNWIDTH, 0) + Send(Table(window), LVM_GETCOLUMNWIDTH, 1), inside.right);
    EXPECT_GT(Send(Table(window), LVM_GETCOLUMNWIDTH, 1), Send(Table(window), LVM_GETCOLUMNWIDTH, 0))
        << "the line is the longer";
}

// A click of 生成 for a book and a length of given name, with 欧阳 typed.
struct DrawRow {
    const char *tag;
    std::string_view book;
    std::string_view given;
    std::size_t givenLength; // 0: one or two
    std::wstring_view citationStart; // after the line, in every row
};

std::ostream &operator<<(std::ostream &out, const DrawRow &row)
{
    return out << row.tag;
}

class DrawTest
    : public ClassicsTest
    , public ::testing::WithParamInterface<DrawRow> { };

TEST_P(DrawTest, AHundredRowsEachGivenNameInOrderInItsLine)
{
    start();
    const DrawRow &draw = GetParam();
    HWND window = generated(draw.book, draw.given);
    ASSERT_TRUE(window);
    const std::vector<Row> rows = Rows(window);
    ASSERT_EQ(rows.size(), 100u);
    std::size_t lengths[3] {};
    for (const Row &row : rows) {
        ASSERT_EQ(row.name.rfind(L"欧阳", 0), 0u) << Utf8(row.name);
        const std::wstring given = row.name.substr(2);
        ASSERT_TRUE(given.size() == 1 || given.size() == 2) << Utf8(row.name);
        if (draw.givenLength) {
            EXPECT_EQ(given.size(), draw.givenLength) << Utf8(row.name);
        }
        ++lengths[given.size()];
        EXPECT_TRUE(StandsInOrder(given, LineOf(row))) << Utf8(row.name) << " " << Utf8(row.source);
        EXPECT_NE(row.source.find(draw.citationStart), std::wstring::npos) << Utf8(row.source);
        EXPECT_EQ(row.source.back(), L'》') << Utf8(row.source);
    }
    // Either length, each about as likely, when the length is not chosen.
    if (!draw.givenLength) {
        EXPECT_GT(lengths[1], 0u);
        EXPECT_GT(lengths[2], 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Books, DrawTest,
    ::testing::Values(DrawRow { "ShijingTwo", "bookShijing", "givenTwo", 2, L"——《诗经·" },
        DrawRow { "ChuciOne", "bookChuci", "givenOne", 1, L"——" },
        DrawRow { "AllEither", "bookAll", "givenRandom", 0, L"——" }),
    [](const ::testing::TestParamInfo<DrawRow> &info) { return std::string(info.param.tag); });

// 全部 is not one book: a hundred rows of it cite more than 诗经.
TEST_F(ClassicsTest, AllBooksIsNotOneBook)
{
    start();
    HWND window = generated("bookAll", "givenRandom");
    ASSERT_TRUE(window);
    const std::vector<Row> rows = Rows(window);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_TRUE(std::any_of(
        rows.begin(), rows.end(), [](const Row &row) { return row.source.find(L"——《诗经·") == std::wstring::npos; }));
    EXPECT_TRUE(std::any_of(
        rows.begin(), rows.end(), [](const Row &row) { return row.source.find(L"——《诗经·") != std::wstring::npos; }));
}

TEST_F(ClassicsTest, CopiesNamesTheirLinesAndTheirReadings)
{
    start();
    HWND window = generated("bookShijing", "givenTwo");
    ASSERT_TRUE(window);
    const std::vector<Row> rows = Rows(window);
    ASSERT_EQ(rows.size(), 100u);
    SelectRows(Table(window), { 1, 3 });

    TableCommand(window, win32::kCopyCommandId);
    EXPECT_EQ(Clipboard(), rows[1].name + L"\r\n" + rows[3].name);

    TableCommand(window, win32::kCopyWithSourceCommandId);
    EXPECT_EQ(Clipboard(), rows[1].name + L"\t" + rows[1].source + L"\r\n" + rows[3].name + L"\t" + rows[3].source + L"\r\n");

    TableCommand(window, win32::kCopyReadingsCommandId);
    const std::wstring readings = Clipboard();
    // 欧阳 as a surname, one line each, as Windows breaks lines.
    EXPECT_EQ(readings.rfind(L"Ōuyáng ", 0), 0u) << Utf8(readings);
    EXPECT_NE(readings.find(L"\r\nŌuyáng "), std::wstring::npos) << Utf8(readings);
    EXPECT_EQ(std::count(readings.begin(), readings.end(), L'\n'), 1);

    // 全选, then 复制: every name, one a line.
    TableCommand(window, win32::kSelectAllCommandId);
    TableCommand(window, win32::kCopyCommandId);
    const std::wstring all = Clipboard();
    EXPECT_EQ(std::count(all.begin(), all.end(), L'\n'), 99);
    EXPECT_EQ(all.rfind(rows[0].name + L"\r\n", 0), 0u);
    EXPECT_TRUE(all.ends_with(L"\r\n" + rows[99].name));

    // Ctrl+C: the names, as 复制.
    SelectRows(Table(window), { 5 });
    {
        HeldKeys keys(window, { VK_CONTROL });
        Send(Table(window), WM_KEYDOWN, 'C', 0);
    }
    EXPECT_EQ(Clipboard(), rows[5].name);
}

// The reading of a name, as the generator lists give it: Ctrl+Shift+P
// shows the focused row's in a tip.
TEST_F(ClassicsTest, CtrlShiftPShowsTheReadingOfTheFocusedName)
{
    start();
    HWND window = generated("bookShijing", "givenTwo");
    ASSERT_TRUE(window);
    ASSERT_EQ(Rows(window).size(), 100u);
    SelectRows(Table(window), { 7 });
    {
        HeldKeys keys(window, { VK_CONTROL, VK_SHIFT });
        Send(Table(window), WM_KEYDOWN, 'P', 0);
    }
    std::wstring tip;
    for (HWND hwnd : program->windows()) {
        if (ClassOf(hwnd) == TOOLTIPS_CLASSW && !TextOf(hwnd).empty())
            tip = TextOf(hwnd);
    }
    // 欧阳 read as a surname, with tone marks, then in plain letters.
    EXPECT_EQ(tip.rfind(L"Ōuyáng ", 0), 0u) << Utf8(tip);
    EXPECT_NE(tip.find(L"\nOuyang "), std::wstring::npos) << Utf8(tip);
}

TEST_F(ClassicsTest, KeepsTheSelectedRowsAndCtrlDTheFocusedOne)
{
    start();
    HWND window = generated("bookShijing", "givenTwo");
    ASSERT_TRUE(window);
    const std::vector<Row> rows = Rows(window);
    ASSERT_EQ(rows.size(), 100u);
    SelectRows(Table(window), { 0, 2 });
    TableCommand(window, win32::kKeepCommandId);
    std::vector<Favourite> saved = kept(2);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, Utf8(rows[0].name));
    EXPECT_EQ(saved[1].name, Utf8(rows[2].name));
    EXPECT_EQ(saved[0].kind, NameKind::Male);
    EXPECT_EQ(saved[0].partLength, 2) << "the typed surname, for the reading in 收藏夹";

    // 女 chosen: kept as a woman's name.
    Click(window, "sexFemale");
    Click(window, "generateButton");
    const std::vector<Row> female = Rows(window);
    ASSERT_EQ(female.size(), 100u);
    SelectRows(Table(window), { 4 });
    {
        HeldKeys keys(window, { VK_CONTROL });
        Send(Table(window), WM_KEYDOWN, 'D', 0);
    }
    saved = kept(3);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].name, Utf8(female[4].name));
    EXPECT_EQ(saved[2].kind, NameKind::Female);
}

// The 文字 submenu writes the table in Traditional characters, the surname
// as a surname and the citation as the book's name; back in 简体, the rows
// are the ones made.
TEST_F(ClassicsTest, TraditionalRewritesTheTableAndSimplifiedGivesItBack)
{
    start();
    HWND window = generated("bookShijing", "givenTwo");
    ASSERT_TRUE(window);
    const std::vector<Row> made = Rows(window);
    ASSERT_EQ(made.size(), 100u);

    TableCommand(window, win32::kScriptTraditionalCommandId);
    const std::vector<Row> traditional = Rows(window);
    ASSERT_EQ(traditional.size(), 100u);
    for (const Row &row : traditional) {
        EXPECT_EQ(row.name.rfind(L"歐陽", 0), 0u) << Utf8(row.name);
        EXPECT_NE(row.source.find(L"——《詩經·"), std::wstring::npos) << Utf8(row.source);
    }
    // A generator list opened now is written in the same choice.
    Click(menu, kMale.menuButton);
    HWND male = program->waitForWindow(kMale.title);
    ASSERT_TRUE(male);
    Click(male, "Option4");
    Type(male, "Text1", L"欧阳");
    Click(male, "Command1");
    ASSERT_FALSE(ListedNames(male).empty());
    EXPECT_EQ(ListedNames(male)[0].rfind(L"歐陽", 0), 0u);

    // Chosen in the generator list, 简体 comes back to the table too.
    Send(Control(male, "Text3"), WM_COMMAND, win32::kScriptSimplifiedCommandId, 0);
    const std::vector<Row> again = Rows(window);
    ASSERT_EQ(again.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(again[i].name, made[i].name);
        EXPECT_EQ(again[i].source, made[i].source);
    }
}

// 关闭 and the close box close it; it counts as a window of the program,
// which ends with the last.
TEST_F(ClassicsTest, ClosesAndIsAWindowOfTheProgram)
{
    start();
    HWND window = openFromMenu();
    ASSERT_TRUE(window);
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(window); }));
    EXPECT_TRUE(program->running());

    window = openFromMenu();
    ASSERT_TRUE(window);
    PostMessageW(menu, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(menu); }));
    // 诗文取名 is still open, and still answers.
    Click(window, "generateButton");
    EXPECT_EQ(Rows(window).size(), 100u);
    EXPECT_TRUE(program->running());
    Click(window, "closeButton");
    EXPECT_EQ(program->waitForExit(), 0);
}

} // namespace
