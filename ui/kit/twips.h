#pragma once

#include "window_logic/design.h"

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

constexpr QPoint Point(TwipsPoint point)
{
    return {ToPixels(point.x), ToPixels(point.y)};
}

constexpr QSize Size(TwipsSize size)
{
    return {ToPixels(size.width), ToPixels(size.height)};
}

constexpr QRect Rect(TwipsRect rect)
{
    return {Point({rect.left, rect.top}), Size({rect.width, rect.height})};
}

}  // namespace velmora::twips
