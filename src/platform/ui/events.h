// The event system: pointers hit-tested against every canvas, turned into press, click, drag and scroll calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

class Graphic;

// What handlers hear about one pointer. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // since the last frame
    Vec2 pressPosition{0.0f};
    Ref<Node> pressed;   // the node whose handler took the press
    Ref<Node> hit;       // the node under the pointer now
    Ref<Node> dragging;  // the node whose handler took the drag
    bool isDragging = false;
    bool eligibleForClick = false;  // cleared once a drag begins
    float scrollDelta = 0.0f;       // wheel notches, for scroll handlers
};

// A component takes an event by deriving from its interface; the event goes to the nearest node at or above the one
// hit that has a running handler for it.
struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEvent& zEvent) = 0;
};
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEvent& zEvent) = 0;
};
struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEvent& zEvent) = 0;
};
struct IInitializePotentialDragHandler {
    virtual void OnInitializePotentialDrag(PointerEvent& zEvent) = 0;
};
struct IBeginDragHandler {
    virtual void OnBeginDrag(PointerEvent& zEvent) = 0;
};
struct IDragHandler {
    virtual void OnDrag(PointerEvent& zEvent) = 0;
};
struct IEndDragHandler {
    virtual void OnEndDrag(PointerEvent& zEvent) = 0;
};
struct IScrollHandler {
    virtual void OnScroll(PointerEvent& zEvent) = 0;
};

// Callbacks for game code to attach to any element: a press, a release, a click and the three steps of a drag.
class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
public:
    using Callback = std::function<void(PointerEvent&)>;
    Callback onPointerDown, onPointerUp, onClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(PointerEvent& zEvent) override { Call(onPointerDown, zEvent); }
    void OnPointerUp(PointerEvent& zEvent) override { Call(onPointerUp, zEvent); }
    void OnPointerClick(PointerEvent& zEvent) override { Call(onClick, zEvent); }
    void OnBeginDrag(PointerEvent& zEvent) override { Call(onBeginDrag, zEvent); }
    void OnDrag(PointerEvent& zEvent) override { Call(onDrag, zEvent); }
    void OnEndDrag(PointerEvent& zEvent) override { Call(onEndDrag, zEvent); }

private:
    static void Call(const Callback& zCallback, PointerEvent& zEvent) {
        const Callback copy = zCallback;
        if (copy) copy(zEvent);
    }
};

// The input of one frame as the interface kit takes it; the device fills it from platform::Input.
struct UiInput {
    std::vector<Touch> touches;
    float scrollDelta = 0.0f;   // notches; positive moves content up
    Vec2 mousePosition{-1.0f};  // where the wheel points, in pixels from the bottom left; negative: the last pointer
    std::string typedText;      // UTF-8
    bool backspace = false;
    bool enter = false;

    static UiInput FromDevice();  // this frame's platform::Input
};

class EventSystem {
public:
    static constexpr float BASE_DRAG_THRESHOLD = 14.0f;  // pixels at 160 dpi
    static constexpr float BASE_DPI = 160.0f;

    static EventSystem& Instance();

    // Runs one frame: lays out the canvases, then delivers every pointer event of zInput. Before the scene's update.
    void Process(const UiInput& zInput);
    const UiInput& FrameInput() const { return m_input; }
    // Counts calls to Process, so that readers of FrameInput take each frame's text once.
    int64_t ProcessCount() const { return m_processCount; }

    // Pixels a pointer must travel before a press turns into a drag.
    int DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(int zPixels) { m_dragThreshold = zPixels; }
    // The larger of the base threshold and its share of the density.
    static int ThresholdForDpi(float zDpi);

    // The top-most graphic under a point, taking sort order, masks, groups and hidden nodes into account.
    Graphic* Raycast(Vec2 zPixels) const;
    // Every graphic that would take a tap at the point, top-most first.
    std::vector<Graphic*> RaycastAll(Vec2 zPixels) const;
    // The graphics that take pointers wherever they are, top-most first: the part of a hit test that does not depend
    // on the point, for callers that test many points while nothing changes.
    std::vector<Graphic*> RaycastCandidates() const;
    // The top-most of those candidates under a point.
    static Graphic* Raycast(const std::vector<Graphic*>& zCandidates, Vec2 zPixels);

    // The element that takes typed text, if any; input fields claim and release it.
    Node* Focused() const { return m_focused.Get(); }
    void SetFocused(Node* zNode) { m_focused = zNode; }
    // Whether the device should offer a text keyboard.
    bool WantsTextInput() const { return m_focused.Get() != nullptr; }

    bool IsPointerDown() const;

private:
    struct Pointer {
        PointerEvent event;
        bool isDown = false;
    };

    // Whether a point lies on the graphic's rectangle and inside the masks above it.
    static bool IsUnder(const Graphic& zGraphic, Vec2 zPixels);
    void Press(Pointer& zPointer, Vec2 zPosition);
    void Move(Pointer& zPointer, Vec2 zPosition);
    void Release(Pointer& zPointer);
    void Scroll(Vec2 zPosition, float zNotches);

    UiInput m_input;
    std::vector<Pointer> m_pointers;  // one per finger id seen
    Ref<Node> m_focused;
    int m_dragThreshold = static_cast<int>(BASE_DRAG_THRESHOLD);
    int64_t m_processCount = 0;
    std::optional<Vec2> m_lastPointer;  // where the wheel acts when the device does not say
};

// The nearest component at or above zNode that is running and derives from H.
template <class H>
H* FindHandler(Node* zNode) {
    for (Node* node = zNode; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->IsRunning()) continue;
            if (auto* handler = dynamic_cast<H*>(component.get())) return handler;
        }
    }
    return nullptr;
}

}  // namespace platform::ui
