// Where interface elements lie on the canvas, for layout tests that hold pieces clear of one another.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace test {

// An element's rectangle on its canvas.
inline platform::ui::Rect OnCanvas(const platform::Node& zNode) {
    const platform::ui::RectTransform& rect = platform::ui::RectOf(const_cast<platform::Node&>(zNode));
    const platform::ui::Rect local = rect.LocalRect();
    return {rect.LocalToCanvas(local.min), rect.LocalToCanvas(local.max)};
}

// Whether two rectangles share no area; zSlack lets edges that touch within it count as apart.
inline bool Apart(const platform::ui::Rect& zA, const platform::ui::Rect& zB, float zSlack = 0.5f) {
    return zA.max.x <= zB.min.x + zSlack || zB.max.x <= zA.min.x + zSlack || zA.max.y <= zB.min.y + zSlack ||
           zB.max.y <= zA.min.y + zSlack;
}

}  // namespace test
