// Canvases: the roots that lay out and draw interface elements, in sort order, and the groups and masks under them.
#pragma once

#include <functional>

#include "platform/render/draw_2d.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

class Graphic;

// The screen as the interface kit sees it; the device sets it once at start, tests as they like.
struct UiScreen {
    static constexpr float CANVAS_HEIGHT = 2048.0f;  // canvas units from the bottom of the screen to the top

    static void Set(int zWidthPixels, int zHeightPixels, float zDpi);
    static Vec2 Pixels();
    static float Dpi();
    // The canvas's width at this aspect ratio, and how many pixels one canvas unit covers.
    static float CanvasWidth();
    static float PixelsPerUnit();
};

// A tree of interface elements drawn together. A canvas at the top of its tree covers the screen; one below another
// element is laid out like any element but drawn on its own, in its own sort order.
class Canvas final : public Component {
public:
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int zOrder) { m_sortOrder = zOrder; }

    // Every running canvas, in drawing order: ascending sort order, then in the order they were enabled.
    static std::vector<Canvas*> AllInOrder();
    // Lays out every canvas (layout groups, size fitters, scroll positions); the event system and drawing call it.
    static void UpdateAllLayouts();
    // Builds this canvas's triangles into zList (cleared first), with a projection from canvas units.
    void BuildDrawList(DrawList2D& zList);
    // Lays out and hands each canvas whose sort order is in [zFrom, zTo] to zDraw, in order.
    static void DrawRange(int zFrom, int zTo, const std::function<void(const DrawList2D&)>& zDraw);

    // The running graphics of its active nodes in drawing order, however faded or masked; for hit tests and inspection.
    std::vector<Graphic*> GraphicsInOrder() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_sortOrder = 0;
};

// Fades, and turns off input for, everything below it. Alpha multiplies down through nested groups.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float zAlpha) { m_alpha = Clamp01(zAlpha); }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool zInteractable) { m_interactable = zInteractable; }
    // When false, pointers pass through every element below.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool zBlocks) { m_blocksRaycasts = zBlocks; }
    // Stops the groups above from reaching down past this one.
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoresParentGroups(bool zIgnore) { m_ignoreParentGroups = zIgnore; }

    // What applies to an element on zNode, from every group at or above it within its canvas.
    static float AlphaAt(const Node& zNode);
    static bool InteractableAt(const Node& zNode);
    static bool BlocksRaycastsAt(const Node& zNode);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

// Shows its children only inside its own rectangle (its screen bounding box when it is turned); drawn by scissor.
class RectMask final : public Component {};

// Shows its children only where the graphic on its own node covers, by stencil; that graphic is drawn too unless
// told not to. Hit tests treat the mask as its rectangle.
class Mask final : public Component {
public:
    bool ShowsGraphic() const { return m_showsGraphic; }
    void SetShowsGraphic(bool zShows) { m_showsGraphic = zShows; }

private:
    bool m_showsGraphic = true;
};

// Whether a point in screen pixels (bottom left origin) lies inside every mask at or above zNode.
bool IsInsideMasks(const Node& zNode, Vec2 zPixels);
// Whether the node and every node above it are active; elements of inactive nodes are neither drawn nor hit.
bool IsShown(const Node& zNode);

}  // namespace platform::ui
