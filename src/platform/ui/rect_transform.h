// Where an interface element sits: a rectangle anchored to its parent's, in canvas units (2048 to the screen's height).
#pragma once

#include <array>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace platform::ui {

class Canvas;

// An axis-aligned rectangle; y grows upwards unless a comment says otherwise.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromPositionSize(Vec2 zPosition, Vec2 zSize) { return {zPosition, zPosition + zSize}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 zPoint) const {
        return zPoint.x >= min.x && zPoint.x <= max.x && zPoint.y >= min.y && zPoint.y <= max.y;
    }
    Rect Intersect(const Rect& zOther) const { return {glm::max(min, zOther.min), glm::min(max, zOther.max)}; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Rect&) const = default;
};

// Nine places within a box, row by row from the upper left: a layout group's children and a text's lines sit by it.
enum class eAlignment {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

// The place's column (0 left, 1 centre, 2 right) along axis 0, its row (0 upper, 1 middle, 2 lower) along axis 1.
constexpr int AlignmentStep(eAlignment zAlignment, int zAxis) {
    const int index = static_cast<int>(zAlignment);
    return zAxis == 0 ? index % 3 : index / 3;
}

// The element's own x and y come from here; the node's local rotation and scale turn and size it about the pivot
// (its z scale and its local position are ignored). Add it before any other interface component of the node.
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }  // of the pivot, from the anchors' reference point
    Vec2 SizeDelta() const { return m_sizeDelta; }                // the size less the anchors' span of the parent

    RectTransform& SetAnchors(Vec2 zMin, Vec2 zMax);
    RectTransform& SetAnchor(Vec2 zBoth) { return SetAnchors(zBoth, zBoth); }
    RectTransform& SetPivot(Vec2 zPivot);
    RectTransform& SetAnchoredPosition(Vec2 zPosition);
    RectTransform& SetSizeDelta(Vec2 zSizeDelta);
    // Sets the size delta that gives this size under the current parent and anchors.
    RectTransform& SetSize(Vec2 zSize);
    RectTransform& SetWidth(float zWidth) { return SetSize({zWidth, Size().y}); }
    RectTransform& SetHeight(float zHeight) { return SetSize({Size().x, zHeight}); }
    // Fills the parent, less these margins.
    RectTransform& Stretch(float zLeft = 0, float zBottom = 0, float zRight = 0, float zTop = 0);

    // The size in canvas units, and the rectangle in the element's own space (the pivot is the origin).
    Vec2 Size() const;
    Rect LocalRect() const;
    // Where the pivot lies in the parent's own space.
    Vec2 LocalPosition() const;

    // Local space to canvas units (origin at the canvas's bottom left), and back.
    Mat4 CanvasMatrix() const;
    Vec2 LocalToCanvas(Vec2 zLocal) const;
    Vec2 CanvasToLocal(Vec2 zCanvasPoint) const;
    // Screen pixels from the bottom left, as input gives them. False when the element has no canvas.
    bool ScreenToLocal(Vec2 zPixels, Vec2& oLocal) const;
    Vec2 LocalToScreen(Vec2 zLocal) const;
    // The corners in screen pixels from the bottom left: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const;
    // Their bounding box.
    Rect ScreenRect() const;

    // The canvas that draws the element: the nearest one at or above it.
    Canvas* GetCanvas() const;
    // The nearest element above; nodes without a RectTransform in between do not count.
    RectTransform* ParentRect() const;

private:
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0.0f};
    Vec2 m_sizeDelta{100.0f};
};

// The element's RectTransform, added when it has none.
RectTransform& RectOf(Node& zNode);

// A new child node with a RectTransform, for builder functions.
Node& AddElement(Node& zParent, std::string zName);

}  // namespace platform::ui
