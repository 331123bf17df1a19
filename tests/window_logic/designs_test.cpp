// The five designed windows as data: what a user would notice of them, as
// literal values from the design, and properties every design keeps.
#include "window_logic/about_box_model.h"
#include "window_logic/main_menu_model.h"
#include "window_logic/person_name_model.h"
#include "window_logic/place_name_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace velmora {
namespace {

// The tag names the instance in test output; design points to a function that returns the window's
// design.
struct Designed {
    const char *tag;
    const WindowDesign &(*design)();
};

// Names the row in test lists and failures.
void PrintTo(const Designed &c, std::ostream *os)
{
    *os << c.tag;
}

// Binds PersonNameDesign to a kind, because a Designed entry needs a function with no arguments.
const WindowDesign &MaleDesign()
{
    return PersonNameDesign(NameKind::Male);
}

const WindowDesign &FemaleDesign()
{
    return PersonNameDesign(NameKind::Female);
}

class EveryDesign : public ::testing::TestWithParam<Designed> {};

// A control must have a positive size and fit within [0, outer] on both axes. For example,
// Command4 in the main menu has left 2400 + width 1455 = 3855 ≤ 4245, and top 1200 + height 615 =
// 1815 ≤ 2070.
bool Inside(TwipsRect inner, TwipsSize outer)
{
    return inner.left >= 0 && inner.top >= 0 && inner.width > 0 && inner.height > 0
        && inner.left + inner.width <= outer.width && inner.top + inner.height <= outer.height;
}

TEST_P(EveryDesign, EveryControlLiesInsideItsFrameOrWindow)
{
    const WindowDesign &window = GetParam().design();
    for (const ControlDesign &control : window.controls) {
        // A control without a parent is measured against the window's client area. A control
        // inside a frame is measured against the frame's own width and height, since its rect is
        // taken relative to that frame.
        TwipsSize parent = window.client;
        if (!control.parent.empty()) {
            const ControlDesign *frame = FindControl(window, control.parent);
            // A named parent must exist and must be a Frame; otherwise the control cannot be
            // measured and the test stops.
            ASSERT_TRUE(frame && frame->kind == ControlKind::Frame) << control.name;
            parent = {frame->rect.width, frame->rect.height};
        }
        EXPECT_TRUE(Inside(control.rect, parent)) << control.name;
    }
    // Lines are checked only against the client area. Their ends may lie on the edge itself, and a
    // line's from and to may be in any order.
    for (const LineDesign &line : window.lines) {
        for (TwipsPoint end : {line.from, line.to}) {
            const bool inside = end.x >= 0 && end.x <= window.client.width && end.y >= 0
                && end.y <= window.client.height;
            EXPECT_TRUE(inside) << line.name;
        }
    }
}

// Found by name by every view and test: no name twice.
TEST_P(EveryDesign, NamesAreUnique)
{
    // The set starts with the window's own name, so a control that shares the window's name also
    // fails.
    std::set<std::string_view> names{GetParam().design().name};
    for (const ControlDesign &control : GetParam().design().controls)
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
}

// Tab reaches every control a user works with, once, and nothing else.
TEST_P(EveryDesign, TabReachesEveryWorkingControlOnce)
{
    const WindowDesign &window = GetParam().design();
    // A multiset counts repeats. Frames, labels and pictures must be absent from the tab order,
    // and every other kind must appear exactly once.
    std::multiset<std::string_view> stops(window.tabOrder.begin(), window.tabOrder.end());
    for (const ControlDesign &control : window.controls) {
        const bool works = control.kind != ControlKind::Frame && control.kind != ControlKind::Label
            && control.kind != ControlKind::Picture;
        EXPECT_EQ(stops.count(control.name), works ? 1u : 0u) << control.name;
    }
    // Sizes differ only if a name appears twice in the tab order. This also catches a repeated
    // stop that names no control, which the loop above never looks at.
    EXPECT_EQ(stops.size(), std::set<std::string_view>(stops.begin(), stops.end()).size());
}

// What a screen reader says: every control has a caption or a name.
TEST_P(EveryDesign, EveryControlCanBeNamed)
{
    // A control passes if either its caption or its accessible name is non-empty.
    for (const ControlDesign &control : GetParam().design().controls)
        EXPECT_FALSE(control.caption.empty() && control.accessibleName.empty()) << control.name;
}

// The last argument names each instance by its tag, for example
// Windows/EveryDesign.NamesAreUnique/frmMain.
INSTANTIATE_TEST_SUITE_P(Windows, EveryDesign,
                         ::testing::Values(Designed{"frmMain", MainMenuDesign},
                                           Designed{"frmBoyName", MaleDesign},
                                           Designed{"frmGirlName", FemaleDesign},
                                           Designed{"frmDM", PlaceNameDesign},
                                           Designed{"frmAbout", AboutBoxDesign}),
                         [](const auto &info) { return std::string(info.param.tag); });

// An absent control gives {-1, -1, -1, -1}, which no expected rect equals, so the comparison fails
// without dereferencing a null pointer.
TwipsRect RectOf(const WindowDesign &window, std::string_view name)
{
    const ControlDesign *control = FindControl(window, name);
    return control ? control->rect : TwipsRect{-1, -1, -1, -1};
}

// Compares all four fields. The tests call it inside EXPECT_TRUE rather than passing the rects to
// EXPECT_EQ.
bool operator==(TwipsRect a, TwipsRect b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

TEST(Designs, MainMenu)
{
    const WindowDesign &menu = MainMenuDesign();
    EXPECT_EQ(menu.name, "frmMain");
    EXPECT_EQ(menu.caption, u"姓名地名生成器");
    EXPECT_EQ(menu.border, Border::Sizable);
    EXPECT_TRUE(menu.ownTaskbarEntry);
    EXPECT_EQ(menu.start, StartPosition::CentreScreen);
    EXPECT_EQ(menu.client.width, 4245);
    EXPECT_EQ(menu.client.height, 2070);
    EXPECT_TRUE(RectOf(menu, "Command4") == (TwipsRect{2400, 1200, 1455, 615}));
}

// One main-menu button: its control name, the caption the design must give it, and the window the
// model opens for it.
struct Opener {
    std::string_view button;
    std::u16string_view caption;
    std::optional<WindowId> opens;
};

TEST(Designs, MainMenuButtonsOpenTheirWindows)
{
    const Opener openers[] = {{"Command1", u"男姓名生成", WindowId::MaleNames},
                              {"Command2", u"女姓名生成", WindowId::FemaleNames},
                              {"Command3", u"中国地名生成", WindowId::PlaceNames},
                              {"Command4", u"关于", WindowId::AboutBox}};
    const MainMenuModel menu;
    for (const Opener &opener : openers) {
        const ControlDesign *button = FindControl(MainMenuDesign(), opener.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->caption, opener.caption);
        // The caption comes from the design and the target window from the model, so the two are
        // checked against each other for each button.
        EXPECT_EQ(menu.opens(opener.button), opener.opens);
    }
    // A button name the model does not know opens nothing.
    EXPECT_EQ(menu.opens("Command5"), std::nullopt);
}

// The two person windows differ in caption, size, place on the screen, the
// buttons' width and the male boxes' length limits.
TEST(Designs, PersonWindows)
{
    const WindowDesign &male = PersonNameDesign(NameKind::Male);
    const WindowDesign &female = PersonNameDesign(NameKind::Female);
    EXPECT_EQ(male.name, "frmBoyName");
    EXPECT_EQ(female.name, "frmGirlName");
    EXPECT_EQ(male.caption, u"男姓名生成");
    EXPECT_EQ(female.caption, u"女姓名生成");
    EXPECT_EQ(male.client.width, 4200);
    EXPECT_EQ(male.client.height, 6915);
    EXPECT_EQ(female.client.width, 4230);
    EXPECT_EQ(female.client.height, 6900);
    EXPECT_EQ(male.clientOrigin.y, 2745);
    EXPECT_EQ(female.clientOrigin.y, 2565);
    EXPECT_TRUE(RectOf(male, "Command3") == (TwipsRect{3000, 6360, 735, 495}));
    EXPECT_TRUE(RectOf(female, "Command3") == (TwipsRect{3000, 6360, 855, 495}));
    // Only the female window's Text3 is pinned; the loop below checks that in both windows it sits
    // inside Frame4.
    EXPECT_TRUE(RectOf(female, "Text3") == (TwipsRect{240, 240, 1575, 5535}));
    EXPECT_EQ(FindControl(male, "Text1")->maxCharacters, 2);
    EXPECT_EQ(FindControl(male, "Text2")->maxCharacters, 4);
    EXPECT_EQ(FindControl(female, "Text1")->maxCharacters, 0);
    EXPECT_EQ(FindControl(female, "Text2")->maxCharacters, 0);
    // Checks both windows share: border, taskbar entry, first tab stop, option grouping into
    // frames, and three drawn lines.
    for (const WindowDesign *window : {&male, &female}) {
        EXPECT_EQ(window->border, Border::FixedSingle);
        EXPECT_FALSE(window->ownTaskbarEntry);
        EXPECT_EQ(window->tabOrder.front(), "Option1");
        EXPECT_EQ(FindControl(*window, "Option4")->parent, "Frame1");
        EXPECT_EQ(FindControl(*window, "Option8")->parent, "Frame2");
        EXPECT_EQ(FindControl(*window, "Option12")->parent, "Frame3");
        EXPECT_EQ(FindControl(*window, "Text3")->parent, "Frame4");
        EXPECT_EQ(window->lines.size(), 3u);
    }
}

TEST(Designs, PlaceWindow)
{
    const WindowDesign &place = PlaceNameDesign();
    EXPECT_EQ(place.name, "frmDM");
    EXPECT_EQ(place.caption, u"中国地名生成");
    EXPECT_EQ(place.client.width, 4545);
    EXPECT_EQ(place.client.height, 5520);
    // Unlike the main menu and About box, this window is placed by an explicit client origin; the
    // test does not check a start position for it.
    EXPECT_EQ(place.clientOrigin.x, 5595);
    EXPECT_EQ(place.clientOrigin.y, 3120);
    EXPECT_TRUE(RectOf(place, "Text1") == (TwipsRect{1080, 960, 1095, 270}));
    EXPECT_TRUE(RectOf(place, "Command3") == (TwipsRect{3360, 4800, 735, 495}));
    EXPECT_EQ(FindControl(place, "Option4")->parent, "Frame2");
}

TEST(Designs, AboutBox)
{
    const WindowDesign &about = AboutBoxDesign();
    EXPECT_EQ(about.name, "frmAbout");
    EXPECT_EQ(about.border, Border::FixedDialog);
    EXPECT_EQ(about.start, StartPosition::CentreScreen);
    EXPECT_EQ(about.client.width, 5865);
    EXPECT_EQ(about.client.height, 4530);
    EXPECT_TRUE(RectOf(about, "cmdOK") == (TwipsRect{4245, 3585, 1467, 345}));
    EXPECT_EQ(about.tabOrder.front(), "cmdOK");
    EXPECT_EQ(FindControl(about, "cmdSysInfo")->caption, u"系统信息(&S)...");
    // Three texts are black; the others keep the system's colour.
    for (std::string_view name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
        // Each of these three labels must carry an explicit colour.
        const std::optional<Rgb> colour = FindControl(about, name)->textColour;
        ASSERT_TRUE(colour) << name;
        EXPECT_EQ(colour->red + colour->green + colour->blue, 0) << name;
    }
    for (std::string_view name : {"lblVersion", "Label1", "Label2", "Label3"})
        EXPECT_FALSE(FindControl(about, name)->textColour) << name;
}

// The About box loads the program's own caption, title and version over
// the design's.
TEST(Designs, AboutBoxTextsOnceLoaded)
{
    // The model supplies texts that replace the design's captions when the window loads.
    const AboutBoxModel about;
    EXPECT_EQ(about.caption(), u"关于 Velmora");
    EXPECT_EQ(about.title(), u"Velmora");
    EXPECT_EQ(about.versionText(), u"版本 1.0.1");
    // The design's own version caption stays the bare word 版本, so the version number comes only
    // from the model.
    EXPECT_EQ(FindControl(AboutBoxDesign(), "lblVersion")->caption, u"版本");
}

}  // namespace
}  // namespace velmora
