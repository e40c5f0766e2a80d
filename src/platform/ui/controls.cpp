/*
 * Keeps the state of pointer-driven controls and their look in step. Pointer events set a flag or
 * a value; Selectable::RefreshState then derives the state afresh, applies scale and tint, and
 * tells the listener. Toggle and Slider route changes from pointers and code through a private
 * Set, which drops non-changes and stores the value before the listener runs. A ToggleGroup calls
 * back into its toggles, so a toggle must be registered and marked on before the group is told.
 */
#include "platform/ui/controls.h"

#include <utility>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

void Selectable::SetInteractable(bool zInteractable) {
    m_interactable = zInteractable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && IsRunning() && CanvasGroup::InteractableAt(GetNode());
}

void Selectable::OnCreate() { RefreshState(); }

// Polled, since a canvas group above can change what IsInteractable answers with no call to this
// control.
void Selectable::OnUpdate() { RefreshState(); }

void Selectable::OnDisable() {
    m_isPressed = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    m_isPressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    m_isPressed = false;
    RefreshState();
}

void Selectable::RefreshState() {
    // Once: it walks every node above to the canvas.
    const bool interactable = IsInteractable();
    // Losing interactability ends the press for good: when it returns, the control shows normal
    // until pressed anew.
    if (!interactable) m_isPressed = false;
    const eSelectableState state = !interactable ? eSelectableState::disabled
                                   : m_isPressed ? eSelectableState::pressed
                                                 : eSelectableState::normal;
    Node& node = GetNode();
    // The press shows as a slight shrink as well as a tint; undone only if nothing else has scaled it since.
    const bool shrinks = state == eSelectableState::pressed && m_pressedScale != 1.0f;
    // Acts only on entering or leaving the pressed look; this runs every update and would
    // otherwise shrink the node again and again. With 0.95, a scale of 2 becomes 1.9, and dividing
    // brings it back to 2.
    if (shrinks != m_hasScaledDown) {
        const Vec3 scale = node.LocalScale();
        const float factor = shrinks ? m_pressedScale : 1.0f / m_pressedScale;
        node.SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
        m_hasScaledDown = shrinks;
    }
    // The node's own graphic by default, which may be added after the control.
    if (!m_target) m_target = node.Get<Graphic>();
    if (Graphic* target = m_target.Get()) {
        Color tint = m_colors.normal;
        if (state == eSelectableState::pressed) tint = m_colors.pressed;
        if (state == eSelectableState::highlighted) tint = m_colors.highlighted;
        if (state == eSelectableState::disabled) tint = m_colors.disabled;
        // Set before the check for a change, so new colours or a new target show without a change
        // of state. The cap holds when the multiplier is above 1: 0.8 times 1.5 gives 1, not 1.2.
        target->SetStateTint(glm::min(tint * m_colors.multiplier, Color(1.0f)));
    }
    if (state == m_state) return;
    m_state = state;
    // A copy, so the listener may replace itself through SetDelegate while it runs.
    const StateListener listener = m_stateListener;
    if (listener) listener(state);
}

void Button::AddOnClick(Listener zListener) {
    if (!m_onClick) {
        m_onClick = std::move(zListener);
        return;
    }
    // Wraps the old chain and the new listener in one: adding A, B and C gives ((A, B), C), called
    // in that order.
    m_onClick = [first = std::move(m_onClick), second = std::move(zListener)] {
        first();
        second();
    };
}

// Skips the interactable check that OnPointerClick makes, so code can click a disabled button.
void Button::Click() {
    const Listener listener = m_onClick;
    if (listener) listener();
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Click();
}

void Toggle::SetIsOn(bool zOn) { Set(zOn, true); }

void Toggle::SetIsOnWithoutNotify(bool zOn) { Set(zOn, false); }

void Toggle::SetCheckmark(Graphic* zGraphic) {
    m_checkmark = zGraphic;
    if (zGraphic) zGraphic->SetEnabled(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* zGroup) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(*this);
    m_group = zGroup;
    if (zGroup) {
        // Joins before telling the group: with allowSwitchOff false, the others may turn off only
        // if MayTurnOff finds this toggle in the list and on.
        zGroup->Register(*this);
        if (m_isOn) zGroup->NotifyOn(*this);
    }
}

void Toggle::Set(bool zOn, bool zNotify) {
    ToggleGroup* group = m_group.Get();
    if (!zOn && group && !group->MayTurnOff(*this)) return;
    if (m_isOn == zOn) return;
    m_isOn = zOn;
    if (Graphic* checkmark = m_checkmark.Get()) checkmark->SetEnabled(zOn);
    // m_isOn is already set, which lets the others turn off. Their listeners run before this
    // one's, and run even when zNotify is false.
    if (zOn && group) group->NotifyOn(*this);
    if (!zNotify) return;
    const Listener listener = m_onChanged;
    if (listener) listener(zOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_group.Get()) group->Unregister(*this);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : m_toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Lifted for the loop, as MayTurnOff would otherwise keep the last one on.
    const bool allowed = std::exchange(allowSwitchOff, true);
    // By index, since listeners run inside the loop and may add or remove toggles, which would
    // invalidate iterators.
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        if (Toggle* toggle = m_toggles[i].Get()) toggle->SetIsOn(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& zToggle) {
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [&](const Ref<Toggle>& zRef) { return zRef == &zToggle; })) {
        m_toggles.emplace_back(&zToggle);
    }
}

void ToggleGroup::Unregister(Toggle& zToggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& zRef) { return !zRef || zRef == &zToggle; });
}

void ToggleGroup::NotifyOn(Toggle& zToggle) {
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        Toggle* other = m_toggles[i].Get();
        if (other && other != &zToggle && other->IsOn()) other->SetIsOn(false);
    }
}

bool ToggleGroup::MayTurnOff(const Toggle& zToggle) const {
    if (allowSwitchOff || !IsRunning()) return true;
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [&](const Ref<Toggle>& zRef) { return zRef && zRef != &zToggle && zRef->IsOn(); });
}

float Slider::NormalizedValue() const { return m_max == m_min ? 0.0f : (m_value - m_min) / (m_max - m_min); }

void Slider::SetRange(float zMin, float zMax, bool zWholeNumbers) {
    m_min = zMin;
    m_max = zMax;
    m_wholeNumbers = zWholeNumbers;
    // Refits the old value silently. If it still fits, Set returns early and the next OnLateUpdate
    // moves the visuals.
    Set(m_value, false);
}

void Slider::SetValue(float zValue) { Set(zValue, true); }

void Slider::SetValueWithoutNotify(float zValue) { Set(zValue, false); }

void Slider::Set(float zValue, bool zNotify) {
    // Ordering the ends allows a range given high to low; std::clamp needs its low bound first.
    float value = std::clamp(zValue, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers) value = std::round(value);
    if (value == m_value) return;
    m_value = value;
    UpdateVisuals();
    if (!zNotify) return;
    const Listener listener = m_onChanged;
    if (listener) listener(value);
}

void Slider::UpdateVisuals() {
    const int axis = m_direction == eDirection::leftToRight || m_direction == eDirection::rightToLeft ? 0 : 1;
    const bool reversed = m_direction == eDirection::rightToLeft || m_direction == eDirection::topToBottom;
    const float amount = NormalizedValue();
    if (RectTransform* fill = m_fill.Get()) {
        Vec2 min = fill->AnchorMin();
        Vec2 max = fill->AnchorMax();
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the other axis keeps its
        // anchors.
        min[axis] = reversed ? 1.0f - amount : 0.0f;
        max[axis] = reversed ? 1.0f : amount;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_handle.Get()) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        min[axis] = max[axis] = reversed ? 1.0f - amount : amount;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 zPixels) {
    // Anchors are fractions of the parent's rectangle, so the pointer is measured against the
    // parent of the fill, or else of the handle.
    const RectTransform* track = m_fill ? m_fill->ParentRect() : m_handle ? m_handle->ParentRect() : nullptr;
    if (!track) track = &RectOf(GetNode());
    Vec2 local;
    if (!track->ScreenToLocal(zPixels, local)) return;
    const int axis = m_direction == eDirection::leftToRight || m_direction == eDirection::rightToLeft ? 0 : 1;
    const bool reversed = m_direction == eDirection::rightToLeft || m_direction == eDirection::topToBottom;
    const Rect rect = track->LocalRect();
    // On a track from -50 to 50, a pointer at 30 gives 0.8, or 0.2 reversed; a range of 0 to 10
    // then gets 8 or 2.
    float amount = InverseLerp(rect.min[axis], rect.max[axis], local[axis]);
    if (reversed) amount = 1.0f - amount;
    SetValue(glm::mix(m_min, m_max, amount));
}

void Slider::OnPointerDown(PointerEvent& zEvent) {
    Selectable::OnPointerDown(zEvent);
    if (IsInteractable()) SetFromPointer(zEvent.position);
}

void Slider::OnDrag(PointerEvent& zEvent) {
    if (IsInteractable()) SetFromPointer(zEvent.position);
}

}  // namespace platform::ui
