/*
 * Works out where an element lies from its anchors, pivot, anchored position and size delta.
 * Nothing derived is stored: Size, LocalPosition and CanvasMatrix climb through the parent
 * elements on every call, so a change above shows at once, at a cost that grows with depth. Points
 * go from local space to canvas units through CanvasMatrix, and from there to screen pixels by one
 * scale factor. A root canvas ends the climb, taking its size from the screen and not from its own
 * fields.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

namespace {

Vec2 CanvasSize() { return {UiScreen::CanvasWidth(), UiScreen::CANVAS_HEIGHT}; }

// A canvas nested under another element is not a root and is anchored and sized like the rest.
bool IsRootCanvas(const RectTransform& zRect) { return !zRect.ParentRect() && zRect.GetNode().Get<Canvas>(); }

}  // namespace

RectTransform& RectTransform::SetAnchors(Vec2 zMin, Vec2 zMax) {
    m_anchorMin = zMin;
    m_anchorMax = zMax;
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 zPivot) {
    m_pivot = zPivot;
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 zPosition) {
    m_anchoredPosition = zPosition;
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 zSizeDelta) {
    m_sizeDelta = zSizeDelta;
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 zSize) {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : CanvasSize();
    // The inverse of Size: in a parent 800 wide with anchors at 0.25 and 0.75 the span is 400, so
    // a width of 300 is stored as -100. Changing the anchors later changes the size.
    m_sizeDelta = zSize - parentSize * (m_anchorMax - m_anchorMin);
    return *this;
}

// The position depends on the pivot at the time of the call, so set the pivot first. With margins
// of 10 left and 30 right in a parent 200 wide and pivot 0.5, the width is 160 and x is 10 - 20 =
// -10.
RectTransform& RectTransform::Stretch(float zLeft, float zBottom, float zRight, float zTop) {
    m_anchorMin = Vec2(0.0f);
    m_anchorMax = Vec2(1.0f);
    m_sizeDelta = {-(zLeft + zRight), -(zBottom + zTop)};
    // The pivot's offset from the middle of the margins' box.
    m_anchoredPosition = {zLeft - (zLeft + zRight) * m_pivot.x, zBottom - (zBottom + zTop) * m_pivot.y};
    return *this;
}

Vec2 RectTransform::Size() const {
    if (IsRootCanvas(*this)) return CanvasSize();
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : CanvasSize();
    return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 pivot = IsRootCanvas(*this) ? Vec2(0.5f) : m_pivot;
    // The pivot is the origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    const Vec2 min = -pivot * size;
    return {min, min + size};
}

Vec2 RectTransform::LocalPosition() const {
    if (IsRootCanvas(*this)) return CanvasSize() * 0.5f;
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->LocalRect() : Rect{{0.0f, 0.0f}, CanvasSize()};
    // The reference point lies between the two anchors at the pivot's fraction. Starting from the
    // parent rectangle's minimum puts it in the parent's space, whose origin is the parent's
    // pivot.
    const Vec2 reference = parentRect.min + parentRect.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
    return reference + m_anchoredPosition;
}

Mat4 RectTransform::CanvasMatrix() const {
    const Vec2 position = LocalPosition();
    Mat4 local = glm::translate(Mat4{}, Vec3(position, 0.0f));
    // A root canvas is only shifted, from its centre to the bottom left corner; its node's
    // rotation and scale are ignored.
    if (!IsRootCanvas(*this)) {
        const Node& node = GetNode();
        const Vec3 scale = node.LocalScale();
        // Scale applies first, then rotation, then the move, so the element turns and grows about
        // its pivot.
        local = local * glm::mat4_cast(node.LocalRotation()) * glm::scale(Mat4{}, Vec3(scale.x, scale.y, 1.0f));
    }
    const RectTransform* parent = ParentRect();
    return parent ? parent->CanvasMatrix() * local : local;
}

Vec2 RectTransform::LocalToCanvas(Vec2 zLocal) const { return CanvasMatrix() * Vec4(zLocal, 0.0f, 1.0f); }

Vec2 RectTransform::CanvasToLocal(Vec2 zCanvasPoint) const {
    return glm::inverse(CanvasMatrix()) * Vec4(zCanvasPoint, 0.0f, 1.0f);
}

bool RectTransform::ScreenToLocal(Vec2 zPixels, Vec2& oLocal) const {
    // On failure oLocal is left untouched, so callers should check the result before using it.
    if (!GetCanvas()) return false;
    oLocal = CanvasToLocal(zPixels / UiScreen::PixelsPerUnit());
    return true;
}

Vec2 RectTransform::LocalToScreen(Vec2 zLocal) const { return LocalToCanvas(zLocal) * UiScreen::PixelsPerUnit(); }

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    const Rect rect = LocalRect();
    const Mat4 matrix = CanvasMatrix();
    const float scale = UiScreen::PixelsPerUnit();
    const auto corner = [&](float zX, float zY) { return Vec2(matrix * Vec4(zX, zY, 0.0f, 1.0f)) * scale; };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Rect RectTransform::ScreenRect() const {
    const auto corners = ScreenCorners();
    // Starts from a real corner, not from zero, which would stretch the box to the screen's
    // origin. A turned element gets a box larger than itself.
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

Canvas* RectTransform::GetCanvas() const { return GetNode().GetInParents<Canvas>(); }

RectTransform* RectTransform::ParentRect() const {
    // A plain node between two elements is passed over, with its own transform.
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (auto* rect = node->Get<RectTransform>()) return rect;
    }
    return nullptr;
}

RectTransform& RectOf(Node& zNode) { return zNode.GetOrAdd<RectTransform>(); }

Node& AddElement(Node& zParent, std::string zName) {
    Node& node = zParent.AddChild(std::move(zName));
    node.Add<RectTransform>();
    return node;
}

}  // namespace platform::ui
