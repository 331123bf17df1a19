#pragma once

// Where a window goes on the screen, in either front end: the design's place
// where the window fits there, else the nearest place that shows all of it.
namespace velmora {

// A rectangle in a screen's pixels: right and bottom are the first column
// and row outside it, as Windows counts them.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const ScreenRect &, const ScreenRect &) = default;
};

// The window's frame moved, by no more than it must, into the work area of
// its monitor (the screen less the taskbar), so that none of it lies under
// the taskbar or off the screen; unmoved where it already lies inside. Its
// size stays: a window wider or taller than the work area has its left or
// top edge at the work area's, so that its title bar, and the buttons on
// it, can be reached.
ScreenRect FitInWorkArea(const ScreenRect &window, const ScreenRect &workArea);

}  // namespace velmora
