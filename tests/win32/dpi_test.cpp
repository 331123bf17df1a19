// velmora.exe on a screen of 144 dots per inch (150 %). These tests run on
// their own, with the Wine prefix set to that DPI: scripts/test-windows.sh
// runs them by their label, dpi144, after the tests at 96 DPI.
#include "velmora_program.h"

#include "win32/control_ids.h"
#include "win32/output_box.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace velmora::testing;

namespace {

class At144Dpi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Measured in the screen's pixels, as velmora.exe places its
        // windows: to a program unaware of the DPI, Windows reports them
        // scaled back to 96 DPI.
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        ASSERT_EQ(GetDpiForSystem(), 144u) << "run with the system DPI at 144, as scripts/test-windows.sh does";
        ASSERT_TRUE(program.started()) << "velmora.exe did not start or showed no main menu";
        menu = program.window(kMenuTitle);
        ASSERT_TRUE(menu);
    }

    HWND open(const Opened &which)
    {
        if (which.menuButton.empty())
            return menu;
        Click(menu, which.menuButton);
        return program.window(which.title);
    }

    VelmoraProgram program;
    HWND menu = nullptr;
};

// A control's place in the client area and its size.
struct Placed {
    std::string_view control;
    int left;
    int top;
    int width;
    int height;
};

// The pixels at 96 DPI of DesignTest (windows_test.cpp), each edge times
// 1.5, a half rounded up: controls that meet at 96 DPI meet at 144, and a
// size may come out a pixel off its own 1.5 times (23 high gives 34).
struct ScaledRow {
    const char *name;
    Opened opened;
    SIZE client;
    std::vector<Placed> placed;
};

std::ostream &operator<<(std::ostream &out, const ScaledRow &row)
{
    return out << row.name;
}

class ScaledDesignTest : public At144Dpi, public ::testing::WithParamInterface<ScaledRow> { };

INSTANTIATE_TEST_SUITE_P(At144Dpi, ScaledDesignTest,
    ::testing::Values(
        // 283 x 138 at 96 DPI; Command1 at 24, 16 and Command4 at 160, 80,
        // both 97 x 41.
        ScaledRow { "MainMenu", { {}, kMenuTitle }, { 425, 207 },
            { { "Command1", 36, 24, 146, 62 }, { "Command4", 240, 120, 146, 62 } } },
        // 280 x 461; 生成 at 24, 424, 49 x 33; the list at 160, 24, 105 x 369.
        ScaledRow { "MaleNames", kMale, { 420, 692 },
            { { "Command1", 36, 636, 74, 50 }, { "Text3", 240, 36, 158, 554 } } },
        // 282 x 460; 生成 at 24, 424, 57 x 33; Text1 at 80, 88, 41 x 18.
        ScaledRow { "FemaleNames", kFemale, { 423, 690 },
            { { "Command1", 36, 636, 86, 50 }, { "Text1", 120, 132, 62, 27 } } },
        // 303 x 368; Text1 at 80, 72, 73 x 18; 关闭 at 224, 320, 49 x 33.
        ScaledRow { "PlaceNames", kPlace, { 455, 552 },
            { { "Text1", 120, 108, 110, 27 }, { "Command3", 336, 480, 74, 50 } } },
        // 391 x 302; 确定 at 283, 239, 98 x 23; 系统信息 at 284, 269, 97 x 23.
        ScaledRow { "AboutBox", kAbout, { 587, 453 },
            { { "cmdOK", 425, 359, 147, 34 }, { "cmdSysInfo", 426, 404, 146, 34 } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(ScaledDesignTest, ClientAndControlsHalfAsLargeAgain)
{
    const ScaledRow &row = GetParam();
    HWND window = open(row.opened);
    ASSERT_TRUE(window);

    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, row.client.cx);
    EXPECT_EQ(client.bottom, row.client.cy);

    for (const Placed &expected : row.placed) {
        const RECT placed = Placement(window, expected.control);
        EXPECT_EQ(placed.left, expected.left) << expected.control;
        EXPECT_EQ(placed.top, expected.top) << expected.control;
        EXPECT_EQ(placed.right - placed.left, expected.width) << expected.control;
        EXPECT_EQ(placed.bottom - placed.top, expected.height) << expected.control;
    }
}

// Rounding each size on its own must not push a control out of its window
// or across the edge of a frame: every control of a frame lies wholly in it.
TEST_F(At144Dpi, ControlsStayInTheirWindowsAndFrames)
{
    for (const Opened &which : { Opened { {}, kMenuTitle }, kMale, kFemale, kPlace, kAbout }) {
        HWND window = open(which);
        ASSERT_TRUE(window);
        RECT client {};
        GetClientRect(window, &client);

        std::vector<std::pair<std::string_view, RECT>> controls;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::string_view name = velmora::win32::ControlName(GetDlgCtrlID(child));
            controls.emplace_back(name, Placement(window, name));
        }
        for (const auto &[name, rect] : controls) {
            RECT inside {};
            IntersectRect(&inside, &rect, &client);
            EXPECT_TRUE(EqualRect(&inside, &rect)) << name << " of " << TextOf(window);
            if (!name.starts_with("Frame"))
                continue;
            for (const auto &[otherName, other] : controls) {
                RECT common {};
                if (otherName != name && IntersectRect(&common, &rect, &other)) {
                    EXPECT_TRUE(EqualRect(&common, &other)) << otherName << " crosses the edge of " << name;
                }
            }
        }
    }
}

// Half as large again, the windows lie wholly in the work area of their
// monitor, however the design placed them.
TEST_F(At144Dpi, WindowsLieInTheWorkArea)
{
    const std::pair<const char *, Opened> windows[] = { { "MainMenu", { {}, kMenuTitle } }, { "MaleNames", kMale },
        { "FemaleNames", kFemale }, { "PlaceNames", kPlace }, { "AboutBox", kAbout } };
    for (const auto &[name, which] : windows) {
        HWND window = open(which);
        ASSERT_TRUE(window) << name;
        RECT frame {};
        GetWindowRect(window, &frame);
        const RECT work = WorkArea(window);
        EXPECT_TRUE(Inside(frame, work)) << name << " at " << frame.left << ", " << frame.top << ", " << frame.right
                                         << ", " << frame.bottom << " in the work area " << work.left << ", "
                                         << work.top << ", " << work.right << ", " << work.bottom;
    }
}

// Where the design's place leaves a generator window partly under the
// bottom of the work area, the window moves up until its bottom is the work
// area's, no further, and keeps its designed left edge: its client area at
// 373 x 1.5 = 560 across, as on a screen with room for it.
struct MovedRow {
    const char *name;
    Opened opened;
    int designedClientTop; // 183, 171 and 208 at 96 DPI, times 1.5
    int clientHeight;
};

std::ostream &operator<<(std::ostream &out, const MovedRow &row)
{
    return out << row.name;
}

class MovedIntoWorkAreaTest : public At144Dpi, public ::testing::WithParamInterface<MovedRow> { };

INSTANTIATE_TEST_SUITE_P(At144Dpi, MovedIntoWorkAreaTest,
    ::testing::Values(MovedRow { "MaleNames", kMale, 275, 692 }, MovedRow { "FemaleNames", kFemale, 257, 690 },
        MovedRow { "PlaceNames", kPlace, 312, 552 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(MovedIntoWorkAreaTest, UpJustFarEnoughAtItsDesignedLeft)
{
    const MovedRow &row = GetParam();
    HWND window = open(row.opened);
    ASSERT_TRUE(window);
    const RECT work = WorkArea(window);
    ASSERT_GT(row.designedClientTop + row.clientHeight, work.bottom)
        << "the screen has room for the window at its designed place; nothing here moves it";
    RECT frame {};
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.bottom, work.bottom);
    EXPECT_EQ(ClientOrigin(window).x, 560);
}

// The list of names in 12-point type: a Chinese character is as wide as the
// type is high, 12 / 72 inch, 24 pixels here and 16 at 96 DPI.
TEST_F(At144Dpi, ListCharactersAreTwelvePointsWide)
{
    for (const Opened &which : { kMale, kFemale, kPlace }) {
        HWND window = open(which);
        ASSERT_TRUE(window);
        Click(window, "Command1");
        ASSERT_FALSE(ListedNames(window).empty());
        const POINT first = CharacterPosition(window, "Text3", 0);
        const POINT second = CharacterPosition(window, "Text3", 1);
        EXPECT_EQ(second.x - first.x, 24) << ListedNames(window).front();
        EXPECT_EQ(second.y, first.y);
    }
}

// 诗文取名, laid out from its twips as the designed windows are: 660 x 485
// at 96 DPI, its table from 160, 24 to 636, 417; half as large again, and
// the two columns still as wide as the table.
TEST_F(At144Dpi, ClassicsWindowHalfAsLargeAgainItsTableFilled)
{
    PostMessageW(menu, WM_COMMAND, velmora::win32::kOpenClassicsCommandId, 0);
    HWND window = program.waitForWindow(L"诗文取名");
    ASSERT_TRUE(window);
    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 990);
    EXPECT_EQ(client.bottom, 728);
    const RECT table = Placement(window, "nameTable");
    EXPECT_EQ(table.left, 240);
    EXPECT_EQ(table.top, 36);
    EXPECT_EQ(table.right, 954);
    EXPECT_EQ(table.bottom, 626);

    HWND list = Control(window, "nameTable");
    RECT inside {};
    GetClientRect(list, &inside);
    DWORD_PTR name = 0;
    DWORD_PTR line = 0;
    SendMessageTimeoutW(list, LVM_GETCOLUMNWIDTH, 0, 0, SMTO_NORMAL, 60'000, &name);
    SendMessageTimeoutW(list, LVM_GETCOLUMNWIDTH, 1, 0, SMTO_NORMAL, 60'000, &line);
    EXPECT_EQ(static_cast<LONG>(name + line), inside.right);

    RECT frame {};
    GetWindowRect(window, &frame);
    EXPECT_TRUE(Inside(frame, WorkArea(window)));
}

} // namespace
