#include "window_logic/screen_fit.h"

namespace velmora {

namespace {

// The start of a span of that length along one axis: where it is when it
// lies between the bounds; else moved in, the start first where both ends
// cannot be inside.
int FitSpan(int start, int length, int low, int high)
{
    if (start + length > high)
        start = high - length;
    if (start < low)
        start = low;
    return start;
}

}  // namespace

ScreenRect FitInWorkArea(const ScreenRect &window, const ScreenRect &workArea)
{
    const int left = FitSpan(window.left, window.width(), workArea.left, workArea.right);
    const int top = FitSpan(window.top, window.height(), workArea.top, workArea.bottom);
    return {left, top, left + window.width(), top + window.height()};
}

}  // namespace velmora
