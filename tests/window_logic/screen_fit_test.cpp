// Where a window goes on the screen: its designed place where it fits,
// else moved just inside the work area of its monitor.
#include "window_logic/screen_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmora {

// Found beside ScreenRect by GoogleTest, for the failures.
inline std::ostream &operator<<(std::ostream &out, const ScreenRect &rect)
{
    return out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

namespace {

struct FitCase {
    const char *tag;
    ScreenRect window;
    ScreenRect workArea;
    ScreenRect expected;
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.tag;
}

class FitInWorkAreaTest : public ::testing::TestWithParam<FitCase> {};

INSTANTIATE_TEST_SUITE_P(
    Placements, FitInWorkAreaTest,
    ::testing::Values(
        // The male names window at 100 % on a 1920 x 1080 screen with a
        // 40-pixel taskbar: where it was drawn.
        FitCase{"FitsAndStays", {365, 152, 661, 652}, {0, 0, 1920, 1040}, {365, 152, 661, 652}},
        // The same window at 175 % (168 DPI): its client area at 653, 320,
        // 490 x 807, would end 139 pixels under the 84-pixel taskbar. It
        // moves up that far, and no further.
        FitCase{"UnderTheTaskbarAt175Percent", {645, 273, 1151, 1135}, {0, 0, 1920, 996}, {645, 134, 1151, 996}},
        FitCase{"FillsTheWorkAreaExactly", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
        FitCase{"TouchesTheBottomRightCorner", {1620, 740, 1920, 1040}, {0, 0, 1920, 1040}, {1620, 740, 1920, 1040}},
        FitCase{"OffTheRightEdge", {1800, 100, 2100, 400}, {0, 0, 1920, 1040}, {1620, 100, 1920, 400}},
        // A monitor left of the main one: its coordinates are negative.
        FitCase{"OffTheLeftAndTopOfALeftMonitor", {-1300, -20, -1000, 280}, {-1280, 0, 0, 984}, {-1280, 0, -980, 300}},
        FitCase{"UnderATaskbarAtTheTop", {100, 10, 400, 300}, {0, 40, 1366, 768}, {100, 40, 400, 330}},
        FitCase{"UnderATaskbarAtTheLeft", {20, 100, 320, 400}, {62, 0, 1366, 768}, {62, 100, 362, 400}},
        FitCase{"PastTheRightOfARightMonitor", {3700, 500, 4000, 900}, {1920, 0, 3840, 1040}, {3540, 500, 3840, 900}},
        // Larger than the work area: the title bar stays on the screen, the
        // bottom or the right is what hangs out.
        FitCase{"TallerThanTheWorkArea", {200, 100, 700, 900}, {0, 0, 1366, 728}, {200, 0, 700, 800}},
        FitCase{"TallerAndAboveTheWorkArea", {200, -300, 700, 500}, {0, 0, 1366, 728}, {200, 0, 700, 800}},
        FitCase{"WiderThanTheWorkArea", {100, 50, 1000, 300}, {0, 0, 800, 560}, {0, 50, 900, 300}}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_P(FitInWorkAreaTest, MovedInsideOnlyWhereItMustBe)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(FitInWorkArea(c.window, c.workArea), c.expected);
}

}  // namespace
}  // namespace velmora
