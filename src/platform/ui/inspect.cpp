/*
 * Lists the texts that can be read and the controls that can be tapped, by walking the graphics of
 * all canvases in drawing order. Each candidate is cut by the masks above it and then tested with
 * a raycast at the middle of what remains. Texts and controls are judged by different rules: a
 * text needs to be uncovered, while a control must itself receive the hit.
 */
#include "platform/ui/inspect.h"

#include <set>
#include <unordered_map>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace platform::ui {

namespace {

// The part of a screen rectangle that the masks above zNode let through.
Rect ClipByMasks(const Node& zNode, Rect zRect) {
    // The walk starts at the parent, so a mask on the node itself does not cut its own rectangle.
    for (const Node* node = zNode.Parent(); node; node = node->Parent()) {
        if (!node->Get<RectMask>() && !node->Get<Mask>()) continue;
        if (const RectTransform* rect = node->Get<RectTransform>()) zRect = zRect.Intersect(rect->ScreenRect());
    }
    return zRect;
}

PixelRect ToPixelRect(const Rect& zRect) {
    // Flips y: on a screen 1080 high, a box from 100 to 150 above the bottom gets y = 1080 - 150 =
    // 930.
    return {zRect.min.x, UiScreen::Pixels().y - zRect.max.y, zRect.Width(), zRect.Height()};
}

Rect ScreenBounds(const RectTransform& zRect, const Rect& zLocal) {
    // Starts inside out so that the first corner sets both ends. All four corners are needed
    // because a rotated element's extremes can lie at any of them.
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec2& corner :
         {zLocal.min, zLocal.max, Vec2(zLocal.min.x, zLocal.max.y), Vec2(zLocal.max.x, zLocal.min.y)}) {
        const Vec2 point = zRect.LocalToScreen(corner);
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

bool IsAtOrBelow(const Node* zNode, const Node* zAncestor) {
    for (const Node* node = zNode; node; node = node->Parent()) {
        if (node == zAncestor) return true;
    }
    return false;
}

bool IsTappable(const Component& zComponent) {
    if (!zComponent.IsRunning()) return false;
    // Selectables are decided first: one that is not interactable is not tappable, even if it also
    // handles clicks, as an input field does.
    if (const auto* selectable = dynamic_cast<const Selectable*>(&zComponent)) return selectable->IsInteractable();
    return dynamic_cast<const IPointerClickHandler*>(&zComponent) != nullptr;
}

}  // namespace

UiSnapshot Inspect() {
    Canvas::UpdateAllLayouts();
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::AllInOrder()) {
        for (Graphic* graphic : canvas->GraphicsInOrder()) graphics.push_back(graphic);
    }
    // Positions run on across canvases, so a larger number means drawn later, whichever canvas the
    // graphic is on.
    std::unordered_map<const Graphic*, size_t> order;
    for (size_t i = 0; i < graphics.size(); ++i) order[graphics[i]] = i;

    // What takes pointers does not change while the snapshot is taken, so every point below is tested against one list.
    const std::vector<Graphic*> candidates = EventSystem::Instance().RaycastCandidates();
    UiSnapshot snapshot;
    std::set<const Node*> listed;
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic& graphic = *graphics[i];
        Node& node = graphic.GetNode();
        if (!IsShown(node)) continue;
        const RectTransform& rect = RectOf(node);

        if (auto* text = dynamic_cast<Text*>(&graphic); text && !text->GetText().empty()) {
            const bool seen = CanvasGroup::AlphaAt(node) * text->GetColor().a > 0.0f;
            const Rect shown = ClipByMasks(node, ScreenBounds(rect, text->TextBounds()));
            if (seen && !shown.IsEmpty()) {
                // Hidden when something drawn later that takes pointers covers its middle.
                const Graphic* top = EventSystem::Raycast(candidates, shown.Center());
                // A hit on something drawn earlier does not hide the text: for a text at 5, a
                // background at 4 leaves it readable, while a dimmer at 9 leaves it out. Hits on
                // the text's own node or its children do not hide it either.
                if (!top || order[top] <= i || IsAtOrBelow(&top->GetNode(), &node)) {
                    snapshot.texts.push_back({text->GetText(), node.Name(), ToPixelRect(shown)});
                }
            }
        }

        // The control that a tap here would work: the nearest at or above the graphic.
        const Node* control = &node;
        while (control && std::none_of(control->Components().begin(), control->Components().end(),
                                       [](const auto& zComponent) { return IsTappable(*zComponent); })) {
            control = control->Parent();
        }
        // A control with several graphics is considered once, at the first of them, which also
        // fixes its place in the list. Inserting before the tests below means a rejected control
        // is not tried again.
        if (!control || !listed.insert(control).second) continue;
        const RectTransform* controlRect = control->Get<RectTransform>();
        if (!controlRect) continue;
        const Rect shown = ClipByMasks(*control, controlRect->ScreenRect());
        if (shown.IsEmpty()) continue;
        const Graphic* top = EventSystem::Raycast(candidates, shown.Center());
        // Unlike a text, a control needs a hit: with nothing there to take the pointer, a tap
        // would not reach it. A hit on a child counts, such as an image inside a button.
        if (top && IsAtOrBelow(&top->GetNode(), control)) {
            snapshot.controls.push_back({control->Name(), ToPixelRect(shown)});
        }
    }
    return snapshot;
}

}  // namespace platform::ui
