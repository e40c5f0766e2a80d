/*
 * Scrolls a content element within a viewport by drag, wheel, inertia or a requested normalized
 * position. A move starts as a trial position; Overshoot says how far that would have to shift to
 * keep the content against the view's edges, and MoveContent applies the result and tells the
 * listener. AfterLayout has to follow the layout pass, as it applies a pending position to the new
 * sizes. OnLateUpdate then handles what happens over time: springing back, gliding on, and
 * measuring speed during a drag.
 */
#include "platform/ui/scroll_rect.h"

#include <utility>

#include <cmath>

#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace platform::ui {

namespace {

// Holds plain pointers without owning them, so each entry must go when its scroll rect is
// disabled.
std::vector<ScrollRect*> s_running;

constexpr float RUBBER_STRETCH = 0.55f;  // how readily the content follows a drag past its edge
constexpr float STOP_SPEED = 1.0f;       // canvas units a second below which inertia stops
constexpr float DRAG_SPEED_SMOOTHING = 10.0f;

// How far content dragged zOverStretch past its edge appears to go: less and less as it is pulled further.
float RubberDelta(float zOverStretch, float zViewSize) {
    // Without a view size there is nothing to scale by, and the division below would be by zero.
    if (zViewSize <= 0.0f) return zOverStretch;
    // A pull of 100 in a view of 400 gives 1 - 1 / 1.1375, about 0.121, and so shows as about 48.
    // The result approaches the view size but never reaches it.
    return (1.0f - 1.0f / (std::abs(zOverStretch) * RUBBER_STRETCH / zViewSize + 1.0f)) * zViewSize *
           (zOverStretch < 0.0f ? -1.0f : 1.0f);
}

// Moves zCurrent towards zTarget like a critically damped spring that settles in about zTime.
float SmoothDamp(float zCurrent, float zTarget, float& oVelocity, float zTime, float zDelta) {
    // The floor keeps a settling time of zero from dividing by zero.
    const float omega = 2.0f / std::max(zTime, 0.0001f);
    const float x = omega * zDelta;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = zCurrent - zTarget;
    const float temp = (oVelocity + omega * change) * zDelta;
    oVelocity = (oVelocity - omega * temp) * decay;
    float result = zTarget + (change + temp) * decay;
    // A step that would pass the target ends on it with no velocity left, so the spring does not
    // swing to the other side.
    if ((zTarget - zCurrent > 0.0f) == (result > zTarget)) {
        result = zTarget;
        oVelocity = zDelta > 0.0f ? (result - zTarget) / zDelta : 0.0f;
    }
    return result;
}

}  // namespace

RectTransform& ScrollRect::Viewport() { return m_viewport ? *m_viewport : RectOf(GetNode()); }

// Answers for a position the content need not have yet, so that a move can be tested before it is
// made. Without content the rectangle is empty.
Rect ScrollRect::ContentBoundsInViewport(Vec2 zContentPosition) {
    RectTransform* content = m_content.Get();
    if (!content) return {};
    RectTransform& viewport = Viewport();
    const Rect local = content->LocalRect();
    // Goes through canvas space, so scale or rotation on either element is accounted for.
    const Mat4 toViewport = glm::inverse(viewport.CanvasMatrix()) * content->CanvasMatrix();
    // Starts inside out so that the first corner replaces both ends.
    Rect bounds{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = toViewport * Vec4(corner, 0.0f, 1.0f);
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    // The content is a child of the viewport, unturned, so moving it moves its bounds by as much.
    const Vec2 shift = zContentPosition - content->AnchoredPosition();
    return {bounds.min + shift, bounds.max + shift};
}

// Returns the correction to add to the position, not the distance past the edge, and zero on an
// axis that does not scroll.
Vec2 ScrollRect::Overshoot(Vec2 zContentPosition) {
    const Rect view = Viewport().LocalRect();
    Rect bounds = ContentBoundsInViewport(zContentPosition);
    const Vec2 pivot = m_content ? m_content->Pivot() : Vec2(0.5f);
    Vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float min = bounds.min[axis];
        float max = bounds.max[axis];
        // Content smaller than the view keeps to the side its pivot is on.
        const float excess = view.Size()[axis] - (max - min);
        // The bounds are padded to the view's size on the side away from the pivot. Content 300
        // high in a view of 400 with pivot 1 gains 100 below, so its top is what gets held to the
        // view's top.
        if (excess > 0.0f) {
            min -= excess * pivot[axis];
            max += excess * (1.0f - pivot[axis]);
        }
        // With a view from -200 to 200, content from -150 to 450 leaves a gap of 50 at the low end
        // and gets -50.
        if (min > view.min[axis]) {
            offset[axis] = view.min[axis] - min;
        } else if (max < view.max[axis]) {
            offset[axis] = view.max[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 zPosition) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vec2 position = content->AnchoredPosition();
    if (horizontal) position.x = zPosition.x;
    if (vertical) position.y = zPosition.y;
    // An unchanged position returns early, so the listener hears only of real moves.
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    // The call goes through a local copy, so a listener may replace m_onChanged while it runs.
    const auto listener = m_onChanged;
    if (listener) listener(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() {
    if (!m_content) return Vec2(0.0f);
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBoundsInViewport(m_content->AnchoredPosition());
    Vec2 normalized{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // Content of 1000 in a view of 400 hides 600; with 150 of that past the low edge the value
        // is 0.25. Content stretched past an edge gives values below 0 or above 1.
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        normalized[axis] = hidden <= 0.0f ? (view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f)
                                          : (view.min[axis] - bounds.min[axis]) / hidden;
    }
    return normalized;
}

void ScrollRect::ApplyNormalized(Vec2 zPosition) {
    if (!m_content) return;
    const Rect view = Viewport().LocalRect();
    Vec2 position = m_content->AnchoredPosition();
    const Rect bounds = ContentBoundsInViewport(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // Reverses NormalizedPosition: 0.25 of 600 hidden puts the content's low edge 150 below
        // the view's. Content that fits has its low edges lined up instead.
        const float wantedMin = view.min[axis] - Clamp01(zPosition[axis]) * std::max(hidden, 0.0f);
        position[axis] += wantedMin - bounds.min[axis];
    }
    MoveContent(position);
}

void ScrollRect::SetNormalizedPosition(Vec2 zPosition) {
    // Applied now with the sizes at hand, and kept so that AfterLayout can apply it again once the
    // sizes are up to date.
    m_pendingNormalized = zPosition;
    m_velocity = Vec2(0.0f);
    ApplyNormalized(zPosition);
}

void ScrollRect::SetVerticalNormalizedPosition(float zValue) {
    // Builds on a pending request if there is one, so setting one axis and then the other before a
    // layout keeps both.
    Vec2 position = m_pendingNormalized.value_or(NormalizedPosition());
    position.y = zValue;
    SetNormalizedPosition(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float zValue) {
    Vec2 position = m_pendingNormalized.value_or(NormalizedPosition());
    position.x = zValue;
    SetNormalizedPosition(position);
}

// This is the live list: enabling or disabling a scroll rect while looping over it would
// invalidate the loop.
const std::vector<ScrollRect*>& ScrollRect::AllRunning() { return s_running; }

void ScrollRect::OnEnable() { s_running.push_back(this); }

void ScrollRect::OnDisable() { std::erase(s_running, this); }

void ScrollRect::AfterLayout() {
    if (!m_content) return;
    if (m_pendingNormalized) {
        ApplyNormalized(*m_pendingNormalized);
        m_pendingNormalized.reset();
    }
    // Layout may have resized the content, so it is brought back to the edge here; during a drag
    // OnDrag looks after that.
    if (movement == eMovement::clamped && !m_isDragging) {
        MoveContent(m_content->AnchoredPosition() + Overshoot(m_content->AnchoredPosition()));
    }
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = m_content.Get();
    // A pending position is about to replace the current one, so no motion is added until
    // AfterLayout has used it.
    if (!content || m_pendingNormalized) return;
    const float delta = Time::UnscaledDelta();
    // The drag speed below divides by this time.
    if (delta <= 0.0f) return;
    Vec2 position = content->AnchoredPosition();
    if (!m_isDragging) {
        const Vec2 offset = Overshoot(position);
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == eMovement::elastic && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                // The target is the edge itself, and the speed of the throw is carried into the
                // spring.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, delta);
                m_velocity[axis] = std::abs(speed) < STOP_SPEED ? 0.0f : speed;
            } else if (inertia) {
                // The rate is the part of the speed left after one second, so the glide does not
                // depend on frame rate: at 0.25, half a second leaves 0.5 in one step or in many.
                m_velocity[axis] *= std::pow(decelerationRate, delta);
                if (std::abs(m_velocity[axis]) < STOP_SPEED) m_velocity[axis] = 0.0f;
                position[axis] += m_velocity[axis] * delta;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (movement == eMovement::clamped) position += Overshoot(position);
        MoveContent(position);
    } else if (inertia) {
        const Vec2 speed = (position - m_lastPosition) / delta;
        // Blends in the new speed gradually, 20% for a frame of 0.02 seconds, so one jerky frame
        // does not decide the throw. The cap matters for frames over 0.1 seconds.
        m_velocity = glm::mix(m_velocity, speed, std::min(1.0f, delta * DRAG_SPEED_SMOOTHING));
    }
    // Read after the move, so the next frame's speed covers only what happened in between.
    m_lastPosition = content->AnchoredPosition();
}

// Pressing on gliding content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { m_velocity = Vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEvent& zEvent) {
    if (!m_content) return;
    m_pendingNormalized.reset();
    Viewport().ScreenToLocal(zEvent.position, m_pointerStart);
    // The whole drag is measured from this start and not step by step, so the resistance at an
    // edge does not build up from one event to the next.
    m_contentStart = m_content->AnchoredPosition();
    m_lastPosition = m_contentStart;
    m_isDragging = true;
}

void ScrollRect::OnDrag(PointerEvent& zEvent) {
    if (!m_isDragging || !m_content) return;
    Vec2 pointer;
    if (!Viewport().ScreenToLocal(zEvent.position, pointer)) return;
    Vec2 position = m_contentStart + (pointer - m_pointerStart);
    const Vec2 offset = Overshoot(position);
    // Now at the edge, which is final for clamped movement. Elastic movement goes back out by the
    // reduced distance, so 100 past in a view of 400 shows as 48, and unrestricted movement takes
    // the correction off again.
    position += offset;
    if (movement == eMovement::elastic) {
        const Vec2 view = Viewport().LocalRect().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view[axis]);
        }
    } else if (movement == eMovement::unrestricted) {
        position -= offset;
    }
    MoveContent(position);
}

// The velocity is kept, so OnLateUpdate can let the content glide on or spring back.
void ScrollRect::OnEndDrag(PointerEvent&) { m_isDragging = false; }

void ScrollRect::OnScroll(PointerEvent& zEvent) {
    if (!m_content) return;
    m_pendingNormalized.reset();
    const float distance = zEvent.scrollDelta * WHEEL_UNITS_PER_NOTCH * scrollSensitivity;
    Vec2 position = m_content->AnchoredPosition();
    // The wheel drives one axis: the vertical if it scrolls, otherwise the horizontal with the
    // sign turned round.
    if (vertical) {
        position.y += distance;
    } else {
        position.x -= distance;
    }
    // Elastic content also stops dead at the edge here; the wheel has no rubber stretch.
    if (movement != eMovement::unrestricted) position += Overshoot(position);
    MoveContent(position);
}

}  // namespace platform::ui
