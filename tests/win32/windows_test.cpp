#include "velmora_program.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <set>

using namespace velmora::testing;

namespace {

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.started()) << "velmora.exe did not start or showed no main menu";
        menu = program.window(kMenuTitle);
        ASSERT_TRUE(menu);
    }

    HWND open(const Opened &which)
    {
        Click(menu, which.menuButton);
        return program.window(which.title);
    }

    VelmoraProgram program;
    HWND menu = nullptr;
};

// Twips / 15 = pixels at 96 DPI, as the Qt view's tests have them.
struct DesignRow {
    const char *name;
    Opened opened;
    SIZE client;
    std::string_view control;
    RECT placement; // in the client area
    std::vector<std::string_view> tabStops;
};

std::ostream &operator<<(std::ostream &out, const DesignRow &row)
{
    return out << row.name;
}

class DesignTest : public WindowsTest, public ::testing::WithParamInterface<DesignRow> { };

const std::vector<std::string_view> kPersonStops { "Option1", "Text1", "Option5", "Text2", "Option9", "Text3",
    "Command1", "Command3" };

INSTANTIATE_TEST_SUITE_P(Windows, DesignTest,
    ::testing::Values(
        // 4245 x 2070 twips; Command4 at 2400, 1200, 1455 x 615.
        DesignRow { "MainMenu", { {}, kMenuTitle }, { 283, 138 }, "Command4", { 160, 80, 257, 121 },
            { "Command1", "Command2", "Command3", "Command4" } },
        // 4200 x 6915 and 4230 x 6900; 生成 at 360, 6360, 735 or 855 x 495.
        DesignRow { "MaleNames", kMale, { 280, 461 }, "Command1", { 24, 424, 73, 457 }, kPersonStops },
        DesignRow { "FemaleNames", kFemale, { 282, 460 }, "Command1", { 24, 424, 81, 457 }, kPersonStops },
        // 4545 x 5520; Text1 at 1080, 960 in Frame1 at 120, 120, 1095 x 270.
        DesignRow { "PlaceNames", kPlace, { 303, 368 }, "Text1", { 80, 72, 153, 90 },
            { "Option1", "Text1", "Option3", "Text2", "Text3", "Command1", "Command3" } },
        // 5865 x 4530; 确定 at 4245, 3585, 1467 x 345.
        DesignRow {
            "AboutBox", kAbout, { 391, 302 }, "cmdOK", { 283, 239, 381, 262 }, { "cmdOK", "cmdSysInfo" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(DesignTest, CaptionSizePlacesAndTabOrderAsDesigned)
{
    const DesignRow &row = GetParam();
    HWND window = row.opened.menuButton.empty() ? menu : open(row.opened);
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(window), row.opened.title);

    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, row.client.cx);
    EXPECT_EQ(client.bottom, row.client.cy);

    const RECT placed = Placement(window, row.control);
    EXPECT_EQ(placed.left, row.placement.left);
    EXPECT_EQ(placed.top, row.placement.top);
    EXPECT_EQ(placed.right, row.placement.right);
    EXPECT_EQ(placed.bottom, row.placement.bottom);

    // The stops of Tab, in turn, as the dialog manager walks them.
    std::vector<HWND> stops;
    HWND stop = GetNextDlgTabItem(window, nullptr, FALSE);
    while (stop && std::find(stops.begin(), stops.end(), stop) == stops.end() && stops.size() < 50) {
        stops.push_back(stop);
        stop = GetNextDlgTabItem(window, stop, FALSE);
    }
    ASSERT_EQ(stops.size(), row.tabStops.size());
    for (std::size_t i = 0; i < stops.size(); ++i)
        EXPECT_EQ(stops[i], Control(window, row.tabStops[i])) << row.tabStops[i];
}

// The title bar, the border and the taskbar: the windows a user opens from
// the menu have a title bar of normal height, not a tool window's thin one,
// and no button on the taskbar; the main menu has its button and can be
// resized. Windows gives a button to a window that asks for one
// (WS_EX_APPWINDOW) and else to every window without an owner that is not
// a tool window.
struct FrameRow {
    const char *name;
    Opened opened;
    bool sizable;
    bool dialogFrame;
    bool taskbarButton;
};

std::ostream &operator<<(std::ostream &out, const FrameRow &row)
{
    return out << row.name;
}

class FrameTest : public WindowsTest, public ::testing::WithParamInterface<FrameRow> { };

INSTANTIATE_TEST_SUITE_P(Windows, FrameTest,
    ::testing::Values(FrameRow { "MainMenu", { {}, kMenuTitle }, true, false, true },
        FrameRow { "MaleNames", kMale, false, false, false },
        FrameRow { "FemaleNames", kFemale, false, false, false },
        FrameRow { "PlaceNames", kPlace, false, false, false },
        FrameRow { "AboutBox", kAbout, false, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(FrameTest, TitleBarBorderAndTaskbarButtonAsDesigned)
{
    const FrameRow &row = GetParam();
    HWND window = row.opened.menuButton.empty() ? menu : open(row.opened);
    ASSERT_TRUE(window);
    const auto style = GetWindowLongPtrW(window, GWL_STYLE);
    const auto exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, row.sizable);
    EXPECT_EQ((exStyle & WS_EX_DLGMODALFRAME) != 0, row.dialogFrame);

    HWND owner = GetWindow(window, GW_OWNER);
    const bool taskbarButton = (exStyle & WS_EX_APPWINDOW) || (!owner && !(exStyle & WS_EX_TOOLWINDOW));
    EXPECT_EQ(taskbarButton, row.taskbarButton);
    if (owner) {
        // Never shown, and none of the windows a user closes: the main
        // menu may close and leave the window open.
        EXPECT_FALSE(IsWindowVisible(owner));
        EXPECT_NE(owner, menu);
    }
}

// The generator windows where the design put them, their client areas at
// these points of the screen (twips / 15), which a screen of 96 DPI has
// room for; and every window on the screen, in its work area.
struct ScreenRow {
    const char *name;
    Opened opened;
    POINT clientOrigin;
};

std::ostream &operator<<(std::ostream &out, const ScreenRow &row)
{
    return out << row.name;
}

class ScreenPlaceTest : public WindowsTest, public ::testing::WithParamInterface<ScreenRow> { };

INSTANTIATE_TEST_SUITE_P(Windows, ScreenPlaceTest,
    ::testing::Values(
        // 5595, 2745; 5595, 2565; 5595, 3120.
        ScreenRow { "MaleNames", kMale, { 373, 183 } }, ScreenRow { "FemaleNames", kFemale, { 373, 171 } },
        ScreenRow { "PlaceNames", kPlace, { 373, 208 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(ScreenPlaceTest, AtTheDesignedPlaceWhereItFits)
{
    const ScreenRow &row = GetParam();
    HWND window = open(row.opened);
    ASSERT_TRUE(window);
    const POINT origin = ClientOrigin(window);
    EXPECT_EQ(origin.x, row.clientOrigin.x);
    EXPECT_EQ(origin.y, row.clientOrigin.y);
    RECT frame {};
    GetWindowRect(window, &frame);
    EXPECT_TRUE(Inside(frame, WorkArea(window)));
}

// The list of names in 12-point type: a Chinese character is as wide as the
// type is high, 12 / 72 inch, 16 pixels at 96 DPI (24 at 144: dpi_test.cpp).
TEST_F(WindowsTest, ListCharactersAreTwelvePointsWide)
{
    for (const Opened &which : { kMale, kFemale, kPlace }) {
        HWND window = open(which);
        ASSERT_TRUE(window);
        Click(window, "Command1");
        ASSERT_FALSE(ListedNames(window).empty());
        const POINT first = CharacterPosition(window, "Text3", 0);
        const POINT second = CharacterPosition(window, "Text3", 1);
        EXPECT_EQ(second.x - first.x, 16) << ListedNames(window).front();
        EXPECT_EQ(second.y, first.y);
    }
}

TEST_F(WindowsTest, MenuButtonsAndGeneratorCaptions)
{
    EXPECT_EQ(TextOf(Control(menu, "Command1")), L"男姓名生成");
    EXPECT_EQ(TextOf(Control(menu, "Command2")), L"女姓名生成");
    EXPECT_EQ(TextOf(Control(menu, "Command3")), L"中国地名生成");
    EXPECT_EQ(TextOf(Control(menu, "Command4")), L"关于");

    HWND male = open(kMale);
    ASSERT_TRUE(male);
    EXPECT_EQ(TextOf(Control(male, "Frame1")), L"姓");
    EXPECT_EQ(TextOf(Control(male, "Option4")), L"指定为：");
    EXPECT_EQ(TextOf(Control(male, "Option12")), L"全部");
    EXPECT_EQ(TextOf(Control(male, "Command1")), L"生成");
    EXPECT_EQ(TextOf(Control(male, "Command3")), L"关闭");
    const auto listStyle = GetWindowLongPtrW(Control(male, "Text3"), GWL_STYLE);
    EXPECT_TRUE(listStyle & ES_MULTILINE);
    EXPECT_TRUE(listStyle & ES_READONLY);

    HWND about = open(kAbout);
    ASSERT_TRUE(about);
    EXPECT_EQ(TextOf(Control(about, "lblTitle")), L"Velmora");
    EXPECT_EQ(TextOf(Control(about, "lblVersion")).rfind(L"版本 ", 0), 0u);
    EXPECT_EQ(TextOf(Control(about, "cmdSysInfo")), L"系统信息(&S)...");
    // Enter presses 确定 wherever the focus is but on the other button.
    EXPECT_EQ(GetWindowLongPtrW(Control(about, "cmdOK"), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

// An option chosen and the choices it takes out of play; everything else
// of the window stays in play.
struct EnablingRow {
    const char *name;
    Opened opened;
    std::string_view option;
    std::string_view unchecked; // the first of its group, checked before; empty when that is option
    std::vector<std::string_view> disabled;
};

std::ostream &operator<<(std::ostream &out, const EnablingRow &row)
{
    return out << row.name;
}

class EnablingTest : public WindowsTest, public ::testing::WithParamInterface<EnablingRow> { };

const std::vector<std::string_view> kRange { "Option9", "Option10", "Option11", "Option12" };

INSTANTIATE_TEST_SUITE_P(Windows, EnablingTest,
    ::testing::Values(EnablingRow { "MaleDefaults", kMale, "Option1", {}, {} },
        EnablingRow { "MaleSingleSurname", kMale, "Option2", "Option1", {} },
        EnablingRow { "MaleTypedSurname", kMale, "Option4", "Option1", { "Option8", "Text2" } },
        EnablingRow { "MaleTypedGivenName", kMale, "Option8", "Option5",
            { "Option4", "Text1", "Option9", "Option10", "Option11", "Option12" } },
        EnablingRow { "MaleTwoCharacters", kMale, "Option7", "Option5", {} },
        EnablingRow { "FemaleTypedSurname", kFemale, "Option4", "Option1", { "Option8", "Text2" } },
        EnablingRow { "FemaleTypedGivenName", kFemale, "Option8", "Option5",
            { "Option4", "Text1", "Option9", "Option10", "Option11", "Option12" } },
        EnablingRow { "FemaleRange", kFemale, "Option11", "Option9", {} },
        EnablingRow { "PlaceDefaults", kPlace, "Option1", {}, {} },
        EnablingRow { "PlaceTypedName", kPlace, "Option2", "Option1", { "Option4", "Text2" } },
        EnablingRow { "PlaceTypedLevel", kPlace, "Option4", "Option3", { "Option2", "Text1" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(EnablingTest, ChoiceTakesItsRivalsOutOfPlay)
{
    const EnablingRow &row = GetParam();
    HWND window = open(row.opened);
    ASSERT_TRUE(window);
    Click(window, row.option);
    EXPECT_TRUE(Checked(window, row.option));

    const bool place = row.opened.title == kPlace.title;
    std::vector<std::string_view> choices { "Option1", "Option2", "Option3", "Option4", "Text1", "Text2" };
    if (!place) {
        choices.insert(choices.end(),
            { "Option5", "Option6", "Option7", "Option8", "Option9", "Option10", "Option11", "Option12" });
    }
    for (std::string_view name : choices) {
        const bool disabled = std::find(row.disabled.begin(), row.disabled.end(), name) != row.disabled.end();
        EXPECT_EQ(Enabled(window, name), !disabled) << name;
    }
    for (std::string_view name : { "Text3", "Command1", "Command3" })
        EXPECT_TRUE(Enabled(window, name)) << name;

    // One option of a group is checked: the clicked one took over.
    if (!row.unchecked.empty()) {
        EXPECT_FALSE(Checked(window, row.unchecked)) << row.unchecked;
    }
}

// The choices of a click of 生成 and the shape of every name it lists.
struct GenerateRow {
    const char *name;
    Opened opened;
    std::vector<std::pair<std::string_view, std::wstring_view>> typed;
    std::vector<std::string_view> options;
    std::size_t lines;
    std::wstring_view prefix;
    std::wstring_view suffix;
    std::size_t shortest;
    std::size_t longest;
};

std::ostream &operator<<(std::ostream &out, const GenerateRow &row)
{
    return out << row.name;
}

class GenerateTest : public WindowsTest, public ::testing::WithParamInterface<GenerateRow> { };

INSTANTIATE_TEST_SUITE_P(Windows, GenerateTest,
    ::testing::Values(GenerateRow { "MaleDefaults", kMale, {}, {}, 101, L"", L"", 2, 4 },
        GenerateRow {
            "MaleTypedSurname", kMale, { { "Text1", L"林" } }, { "Option4" }, 101, L"林", L"", 2, 3 },
        GenerateRow { "MaleCompoundOneCharacter", kMale, {}, { "Option3", "Option6" }, 101, L"", L"", 3, 3 },
        GenerateRow {
            "FemaleTypedSurname", kFemale, { { "Text1", L"林" } }, { "Option4" }, 100, L"林", L"", 2, 3 },
        GenerateRow {
            "FemaleTypedGivenName", kFemale, { { "Text2", L"明" } }, { "Option8" }, 100, L"", L"明", 2, 3 },
        GenerateRow {
            "FemaleSingleTwoCharacters", kFemale, {}, { "Option2", "Option7" }, 100, L"", L"", 3, 3 },
        GenerateRow { "PlaceDefaults", kPlace, {}, {}, 101, L"", L"", 2, 3 },
        GenerateRow {
            "PlaceTypedLevel", kPlace, { { "Text2", L"镇" } }, { "Option4" }, 101, L"", L"镇", 2, 3 },
        GenerateRow {
            "PlaceTypedName", kPlace, { { "Text1", L"长安" } }, { "Option2" }, 101, L"长安", L"", 3, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(GenerateTest, ListFollowsTheChoices)
{
    const GenerateRow &row = GetParam();
    HWND window = open(row.opened);
    ASSERT_TRUE(window);
    for (const auto &[box, text] : row.typed)
        Type(window, box, text);
    for (std::string_view option : row.options)
        Click(window, option);
    Click(window, "Command1");

    const std::vector<std::wstring> names = ListedNames(window);
    ASSERT_EQ(names.size(), row.lines);
    for (const std::wstring &name : names) {
        EXPECT_EQ(name.rfind(row.prefix, 0), 0u) << "name does not start with the typed text";
        EXPECT_TRUE(name.size() >= row.suffix.size()
            && name.compare(name.size() - row.suffix.size(), row.suffix.size(), row.suffix) == 0)
            << "name does not end with the typed text";
        EXPECT_GE(name.size(), row.shortest);
        EXPECT_LE(name.size(), row.longest);
    }
}

TEST_F(WindowsTest, SecondClickReplacesTheList)
{
    HWND window = open(kMale);
    ASSERT_TRUE(window);
    Click(window, "Command1");
    Click(window, "Command1");
    EXPECT_EQ(ListedNames(window).size(), 101u);
}

// The male window keeps a typed surname to two characters, as designed.
TEST_F(WindowsTest, TypedSurnameKeptToItsLimit)
{
    HWND window = open(kMale);
    ASSERT_TRUE(window);
    Type(window, "Text1", L"欧阳修");
    EXPECT_EQ(TextOf(Control(window, "Text1")), L"欧阳");
    Click(window, "Option4");
    Click(window, "Command1");
    const std::vector<std::wstring> names = ListedNames(window);
    ASSERT_EQ(names.size(), 101u);
    for (const std::wstring &name : names)
        EXPECT_EQ(name.rfind(L"欧阳", 0), 0u);
}

// The male window's limited boxes say their limit on hover: beside the
// tooltips both generator windows have (the list's readings), the male one
// has a tooltip with a tool for each of its two boxes; the female window's
// boxes have no limit and nothing of the kind.
TEST_F(WindowsTest, LimitedBoxesHaveTheirTooltip)
{
    // The number of tools of each tooltip the window owns, sorted; hidden
    // ones too, as tooltips are until shown.
    const auto tools = [](HWND window) {
        struct Search {
            HWND owner;
            std::multiset<LRESULT> counts;
        } search { window, {} };
        EnumWindows(
            [](HWND hwnd, LPARAM found) -> BOOL {
                auto *search = reinterpret_cast<Search *>(found);
                wchar_t name[64] = {};
                GetClassNameW(hwnd, name, 64);
                if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(hwnd, GW_OWNER) == search->owner)
                    search->counts.insert(SendMessageW(hwnd, TTM_GETTOOLCOUNT, 0, 0));
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.counts;
    };
    HWND male = open(kMale);
    ASSERT_TRUE(male);
    HWND female = open(kFemale);
    ASSERT_TRUE(female);
    std::multiset<LRESULT> expected = tools(female);
    expected.insert(2);
    EXPECT_EQ(tools(male), expected);
}

// 指定为 chosen with an empty box: the names are as designed (the surnames
// alone), and a note beside the box says why.
TEST_F(WindowsTest, AnEmptyChosenBoxIsSaidBesideIt)
{
    HWND female = open(kFemale);
    ASSERT_TRUE(female);
    Click(female, "Option8");
    Click(female, "Command1");
    const std::vector<std::wstring> names = ListedNames(female);
    ASSERT_EQ(names.size(), 100u);
    for (const std::wstring &name : names)
        EXPECT_LE(name.size(), 2u);
    std::wstring note;
    for (HWND hwnd : program.windows()) {
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(hwnd, GW_OWNER) == female)
            note = TextOf(hwnd);
    }
    EXPECT_EQ(note, L"指定的名是空的，所以只列出姓");
}

TEST_F(WindowsTest, OneWindowOfEachKind)
{
    for (const Opened &which : { kMale, kFemale, kPlace, kAbout }) {
        Click(menu, which.menuButton);
        Click(menu, which.menuButton);
    }
    std::multiset<std::wstring> titles;
    for (HWND window : program.windows())
        titles.insert(TextOf(window));
    EXPECT_EQ(titles,
        (std::multiset<std::wstring> {
            std::wstring(kMenuTitle), L"男姓名生成", L"女姓名生成", L"中国地名生成", L"关于 Velmora" }));
}

// 关闭 of a generator and 确定 of the About box go back to the main menu,
// even when it was closed.
struct BackRow {
    const char *name;
    Opened opened;
    std::string_view button;
};

std::ostream &operator<<(std::ostream &out, const BackRow &row)
{
    return out << row.name;
}

class BackToMenuTest : public WindowsTest, public ::testing::WithParamInterface<BackRow> { };

INSTANTIATE_TEST_SUITE_P(Windows, BackToMenuTest,
    ::testing::Values(BackRow { "MaleNames", kMale, "Command3" },
        BackRow { "FemaleNames", kFemale, "Command3" }, BackRow { "PlaceNames", kPlace, "Command3" },
        BackRow { "AboutBox", kAbout, "cmdOK" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(BackToMenuTest, ClosesAndShowsTheMenu)
{
    const auto &[name, opened, button] = GetParam();
    HWND window = open(opened);
    ASSERT_TRUE(window);
    SendMessageW(menu, WM_CLOSE, 0, 0);
    EXPECT_FALSE(program.window(kMenuTitle));
    ASSERT_TRUE(program.running());

    Click(window, button);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(program.window(kMenuTitle));
    EXPECT_EQ(program.windows().size(), 1u);
    EXPECT_TRUE(program.running());
}

TEST_F(WindowsTest, ReopenedWindowIsAtItsDesignState)
{
    HWND window = open(kPlace);
    ASSERT_TRUE(window);
    Type(window, "Text1", L"长安");
    Click(window, "Option2");
    Click(window, "Command1");
    ASSERT_FALSE(ListedNames(window).empty());
    Click(window, "Command3");

    window = open(kPlace);
    ASSERT_TRUE(window);
    EXPECT_TRUE(Checked(window, "Option1"));
    EXPECT_FALSE(Checked(window, "Option2"));
    EXPECT_TRUE(Checked(window, "Option3"));
    EXPECT_TRUE(Enabled(window, "Option4"));
    EXPECT_EQ(TextOf(Control(window, "Text1")), L"");
    EXPECT_EQ(TextOf(Control(window, "Text3")), L"");
}

// The program ends with its last window, whichever that is.
TEST_F(WindowsTest, EndsWithTheLastWindow)
{
    HWND male = open(kMale);
    HWND about = open(kAbout);
    ASSERT_TRUE(male && about);
    SendMessageW(menu, WM_CLOSE, 0, 0);
    SendMessageW(about, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.running());
    EXPECT_EQ(program.windows(), std::vector<HWND> { male });
    SendMessageW(male, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.waitForExit(), 0);
}

TEST_F(WindowsTest, EndsWhenTheMenuAloneCloses)
{
    SendMessageW(menu, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.waitForExit(), 0);
}

} // namespace
