#pragma once

#include "ui/twips.h"

#include <QWidget>

#include <span>

namespace velmora {

// Where one control stands, in twips, relative to its parent: the client area
// of its window or the frame that holds it. Each window keeps its controls in
// one constant table of these.
struct ControlGeometry {
    const char *name;
    int left;
    int top;
    int width;
    int height;

    QRect rect() const { return twips::Rect(left, top, width, height); }
};

// Places every named control of the table that lies below root.
void ApplyGeometry(QWidget *root, std::span<const ControlGeometry> table);

}  // namespace velmora
