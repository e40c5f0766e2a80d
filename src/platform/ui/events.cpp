/*
 * Turns each frame's touches and wheel movement into handler calls on nodes. Process lays out the
 * canvases, matches each touch to a stored Pointer by finger id, and drives it through Press, Move
 * and Release. Press picks the nodes that take the press and the drag, and the later steps send
 * their calls to those nodes even when the pointer has left them. Handlers may destroy nodes, so
 * the Refs in the event are read again between calls.
 */
#include "platform/ui/events.h"

#include <algorithm>
#include <utility>

#include "platform/core/run_scope.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

namespace {

// The handler interfaces do not derive from Component, so this casts across to the component that
// implements both. A null handler gives null.
template <class H>
Node* NodeOf(H* zHandler) {
    auto* component = dynamic_cast<Component*>(zHandler);
    return component ? &component->GetNode() : nullptr;
}

bool IsAtOrBelow(const Node* zNode, const Node* zAncestor) {
    for (const Node* node = zNode; node; node = node->Parent()) {
        if (node == zAncestor) return true;
    }
    return false;
}

}  // namespace

EventSystem& EventSystem::Instance() { return RunScoped<EventSystem>(); }

int EventSystem::ThresholdForDpi(float zDpi) {
    // At 320 dpi this gives 28 pixels; at 120 dpi the share is 10, so the base of 14 wins.
    return std::max(static_cast<int>(BASE_DRAG_THRESHOLD), static_cast<int>(zDpi * BASE_DRAG_THRESHOLD / BASE_DPI));
}

bool EventSystem::IsPointerDown() const {
    return std::any_of(m_pointers.begin(), m_pointers.end(), [](const Pointer& zPointer) { return zPointer.isDown; });
}

std::vector<Graphic*> EventSystem::RaycastCandidates() const {
    std::vector<Graphic*> candidates;
    auto canvases = Canvas::AllInOrder();
    // Both lists are walked backwards, so that what is drawn last, on top, is tested first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        auto graphics = (*canvas)->GraphicsInOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            Graphic& candidate = **graphic;
            const Node& node = candidate.GetNode();
            if (!candidate.RaycastTarget() || !IsShown(node) || !CanvasGroup::BlocksRaycastsAt(node)) continue;
            candidates.push_back(&candidate);
        }
    }
    return candidates;
}

bool EventSystem::IsUnder(const Graphic& zGraphic, Vec2 zPixels) {
    const Node& node = zGraphic.GetNode();
    Vec2 local;
    const RectTransform* rect = node.Get<RectTransform>();
    if (!rect || !rect->ScreenToLocal(zPixels, local) || !rect->LocalRect().Contains(local)) return false;
    return IsInsideMasks(node, zPixels);
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 zPixels) const {
    std::vector<Graphic*> hits;
    for (Graphic* candidate : RaycastCandidates()) {
        if (IsUnder(*candidate, zPixels)) hits.push_back(candidate);
    }
    return hits;
}

Graphic* EventSystem::Raycast(const std::vector<Graphic*>& zCandidates, Vec2 zPixels) {
    const auto hit =
        std::ranges::find_if(zCandidates, [&](const Graphic* zCandidate) { return IsUnder(*zCandidate, zPixels); });
    return hit == zCandidates.end() ? nullptr : *hit;
}

Graphic* EventSystem::Raycast(Vec2 zPixels) const { return Raycast(RaycastCandidates(), zPixels); }

void EventSystem::Process(const UiInput& zInput) {
    m_input = zInput;
    ++m_processCount;
    // Hit tests read the rectangles, so layout has to be current before the first touch.
    Canvas::UpdateAllLayouts();
    for (const Touch& touch : zInput.touches) {
        m_lastPointer = touch.position;
        auto found = std::find_if(m_pointers.begin(), m_pointers.end(),
                                  [&](const Pointer& zPointer) { return zPointer.event.fingerId == touch.fingerId; });
        // Entries stay after release, so a finger id seen before finds its old entry again.
        if (found == m_pointers.end()) {
            m_pointers.push_back({});
            m_pointers.back().event.fingerId = touch.fingerId;
            found = m_pointers.end() - 1;
        }
        // Handlers may add pointers no more than input does, but the index is safer than the iterator.
        const size_t index = static_cast<size_t>(found - m_pointers.begin());
        switch (touch.phase) {
            case eTouchPhase::began:
                // A finger that begins again while still down first ends its old press, so those
                // handlers hear the release.
                if (m_pointers[index].isDown) Release(m_pointers[index]);
                Press(m_pointers[index], touch.position);
                break;
            case eTouchPhase::moved:
            case eTouchPhase::stationary:
                if (m_pointers[index].isDown) Move(m_pointers[index], touch.position);
                break;
            case eTouchPhase::ended:
            case eTouchPhase::cancelled:
                if (m_pointers[index].isDown) {
                    // Brings the position, the node hit and any drag up to the final point, since
                    // Release compares the node hit with the one pressed.
                    Move(m_pointers[index], touch.position);
                    Release(m_pointers[index]);
                }
                break;
        }
    }
    if (zInput.scrollDelta != 0.0f) {
        Vec2 where = zInput.mousePosition;
        // Without a mouse position the wheel acts at the last touch, or at the middle of the
        // screen before there has been one.
        if (where.x < 0.0f) where = m_lastPointer.value_or(UiScreen::Pixels() * 0.5f);
        Scroll(where, zInput.scrollDelta);
    }
}

void EventSystem::Press(Pointer& zPointer, Vec2 zPosition) {
    PointerEvent& event = zPointer.event;
    const int finger = event.fingerId;
    // Clears what the previous press left behind, all but the finger id, by which Process finds
    // this pointer.
    event = {};
    event.fingerId = finger;
    event.position = event.pressPosition = zPosition;
    event.eligibleForClick = true;
    zPointer.isDown = true;

    Graphic* graphic = Raycast(zPosition);
    Node* hit = graphic ? &graphic->GetNode() : nullptr;
    event.hit = hit;
    // A press outside the focused node and its children drops the focus. It comes before the
    // return below, so a press on nothing drops it too.
    if (m_focused && !IsAtOrBelow(hit, m_focused.Get())) m_focused = nullptr;
    if (!hit) return;

    // A press handler comes before a click handler, even one nearer the hit. Release clicks only
    // on the node stored here, so a press handler on a child keeps a click handler on its parent
    // from firing.
    if (auto* down = FindHandler<IPointerDownHandler>(hit)) {
        event.pressed = NodeOf(down);
        down->OnPointerDown(event);
    } else if (auto* click = FindHandler<IPointerClickHandler>(hit)) {
        event.pressed = NodeOf(click);
    }
    // Sought separately from the press, so a button can take the press while a list above it takes
    // the drag.
    if (auto* drag = FindHandler<IDragHandler>(hit)) {
        event.dragging = NodeOf(drag);
        if (auto* initialize = FindHandler<IInitializePotentialDragHandler>(event.dragging.Get())) {
            // FindHandler climbs past the drag node, so a handler found further up is left out.
            if (NodeOf(initialize) == event.dragging.Get()) initialize->OnInitializePotentialDrag(event);
        }
    }
}

void EventSystem::Move(Pointer& zPointer, Vec2 zPosition) {
    PointerEvent& event = zPointer.event;
    // Must come before the next line, while event.position still holds the previous point.
    event.delta = zPosition - event.position;
    event.position = zPosition;
    Graphic* graphic = Raycast(zPosition);
    event.hit = graphic ? &graphic->GetNode() : nullptr;

    Node* dragNode = event.dragging.Get();
    // With nothing to drag, the press stays eligible for a click however far the pointer travels.
    if (!dragNode) return;
    // Measured from the press, not from the last frame, so slow movement adds up: 9 across and 12
    // up is 15 pixels, past a threshold of 14.
    if (!event.isDragging && glm::length(zPosition - event.pressPosition) >= static_cast<float>(m_dragThreshold)) {
        event.isDragging = true;
        event.eligibleForClick = false;
        if (auto* begin = FindHandler<IBeginDragHandler>(dragNode)) begin->OnBeginDrag(event);
        // The press gives way to the drag: a button under a scrolled list lets go of its pressed look.
        if (Node* pressed = event.pressed.Get(); pressed && pressed != event.dragging.Get()) {
            if (auto* up = FindHandler<IPointerUpHandler>(pressed)) up->OnPointerUp(event);
            // Cleared so that Release sends neither a second OnPointerUp nor a click. A slider,
            // which takes both press and drag, stays pressed until the release.
            event.pressed = nullptr;
        }
    }
    if (event.isDragging) {
        if (Node* dragging = event.dragging.Get()) {
            if (auto* drag = FindHandler<IDragHandler>(dragging)) drag->OnDrag(event);
        }
    }
}

void EventSystem::Release(Pointer& zPointer) {
    PointerEvent& event = zPointer.event;
    zPointer.isDown = false;
    if (Node* pressed = event.pressed.Get()) {
        if (auto* up = FindHandler<IPointerUpHandler>(pressed)) up->OnPointerUp(event);
        // Found after OnPointerUp, which may have changed the nodes. The click needs the pointer
        // to be back over the pressed node's handler; a release elsewhere gives only OnPointerUp.
        auto* click = FindHandler<IPointerClickHandler>(event.hit.Get());
        if (event.eligibleForClick && click && NodeOf(click) == event.pressed.Get()) click->OnPointerClick(event);
    }
    if (event.isDragging) {
        if (Node* dragging = event.dragging.Get()) {
            if (auto* end = FindHandler<IEndDragHandler>(dragging)) end->OnEndDrag(event);
        }
    }
    event.pressed = nullptr;
    event.dragging = nullptr;
    event.isDragging = false;
}

void EventSystem::Scroll(Vec2 zPosition, float zNotches) {
    Graphic* graphic = Raycast(zPosition);
    if (!graphic) return;
    // The wheel gets an event of its own, so a press or drag in progress is left as it was.
    PointerEvent event;
    event.position = zPosition;
    event.scrollDelta = zNotches;
    event.hit = &graphic->GetNode();
    if (auto* scroll = FindHandler<IScrollHandler>(&graphic->GetNode())) scroll->OnScroll(event);
}

}  // namespace platform::ui
