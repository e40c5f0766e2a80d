// A view that the player drags or wheels over content larger than itself, with inertia and an elastic edge.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/events.h"

namespace platform::ui {

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class eMovement { unrestricted, elastic, clamped };

    // Tuning.
    static constexpr float WHEEL_UNITS_PER_NOTCH = 120.0f;  // canvas units moved by one notch of the wheel

    // The content moves within the viewport (the element itself when none is set), which should mask it.
    void SetContent(RectTransform* zContent) { m_content = zContent; }
    RectTransform* Content() const { return m_content.Get(); }
    void SetViewport(RectTransform* zViewport) { m_viewport = zViewport; }
    bool horizontal = false;
    bool vertical = true;
    eMovement movement = eMovement::elastic;
    float elasticity = 0.1f;  // seconds to spring most of the way back from past an edge
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after a second
    float scrollSensitivity = 1.0f;

    // 0 shows the start (left, or bottom), 1 the end (right, or top), as the content's size allows.
    // A value set before the content's rows are laid out is applied once they are, in the same frame.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 zPosition);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float zValue);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float zValue);
    Vec2 Velocity() const { return m_velocity; }  // canvas units a second
    void StopMovement() { m_velocity = Vec2(0.0f); }
    bool IsDragging() const { return m_isDragging; }
    // Hears the normalised position whenever the content moves.
    void SetOnValueChanged(std::function<void(Vec2)> zListener) { m_onChanged = std::move(zListener); }

    // Called by the layout pass once the content has its size: applies a pending position and the edges' clamp.
    void AfterLayout();
    // The running ones, in the order they started running, so that the layout pass need not search every node.
    static const std::vector<ScrollRect*>& AllRunning();

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnInitializePotentialDrag(PointerEvent& zEvent) override;
    void OnBeginDrag(PointerEvent& zEvent) override;
    void OnDrag(PointerEvent& zEvent) override;
    void OnEndDrag(PointerEvent& zEvent) override;
    void OnScroll(PointerEvent& zEvent) override;

private:
    RectTransform& Viewport();
    // How far the content lies past the viewport's edges, in the viewport's space; zero when within them.
    Vec2 Overshoot(Vec2 zContentPosition);
    Rect ContentBoundsInViewport(Vec2 zContentPosition);
    void MoveContent(Vec2 zPosition);
    void ApplyNormalized(Vec2 zPosition);

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Vec2 m_velocity{0.0f};
    Vec2 m_pointerStart{0.0f};  // in the viewport's space
    Vec2 m_contentStart{0.0f};
    Vec2 m_lastPosition{0.0f};
    std::optional<Vec2> m_pendingNormalized;
    std::function<void(Vec2)> m_onChanged;
    bool m_isDragging = false;
};

}  // namespace platform::ui
