#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The windows are laid out in twips, 1/1440 inch: 15 twips to a logical
// pixel at 96 dots per inch. Qt scales logical pixels on high-DPI screens,
// so the layout keeps its proportions at any scale factor.
namespace velmora::twips {

inline constexpr int kPerPixel = 15;

constexpr int ToPixels(int twips)
{
    // Round to the nearest pixel; several sizes are not multiples of 15.
    return (twips * 2 + (twips >= 0 ? kPerPixel : -kPerPixel)) / (2 * kPerPixel);
}

constexpr QPoint Point(int x, int y)
{
    return {ToPixels(x), ToPixels(y)};
}

constexpr QSize Size(int width, int height)
{
    return {ToPixels(width), ToPixels(height)};
}

constexpr QRect Rect(int left, int top, int width, int height)
{
    return {Point(left, top), Size(width, height)};
}

}  // namespace velmora::twips
