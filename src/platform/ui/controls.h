// Controls that react to pointers: buttons, toggles and their groups, and sliders.
#pragma once

#include <functional>

#include "platform/ui/events.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

enum class eSelectableState { normal, pressed, highlighted, disabled };

// The tints a control gives its target graphic in each state; they multiply the graphic's own colour.
struct ColorBlock {
    Color normal = WHITE;
    Color highlighted = Rgb(0xF5F5F5);
    Color pressed = Rgb(0xC8C8C8);
    Color disabled = Rgb(0xC8C8C8, 0.5f);
    float multiplier = 1.0f;
    bool operator==(const ColorBlock&) const = default;
};

// The base of controls: interactable or not, pressed or not, with a look for each state.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    using StateListener = std::function<void(eSelectableState)>;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool zInteractable);
    // Its own flag, its canvas groups and its running state together.
    bool IsInteractable() const;

    // What shows the state: the node's own graphic unless told otherwise.
    Graphic* TargetGraphic() const { return m_target.Get(); }
    void SetTargetGraphic(Graphic* zGraphic) { m_target = zGraphic; }
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& zColors) { m_colors = zColors; }
    // Scale of the whole control while pressed, so that a press shows; 1 turns it off.
    void SetPressedScale(float zScale) { m_pressedScale = zScale; }

    eSelectableState State() const { return m_state; }
    // Hears every change of state, after the look has changed.
    void SetDelegate(StateListener zListener) { m_stateListener = std::move(zListener); }
    bool IsPressed() const { return m_isPressed; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& zEvent) override;
    void OnPointerUp(PointerEvent& zEvent) override;

protected:
    void RefreshState();

    Ref<Graphic> m_target;
    ColorBlock m_colors;
    float m_pressedScale = 0.95f;
    StateListener m_stateListener;
    eSelectableState m_state = eSelectableState::normal;
    bool m_interactable = true;
    bool m_isPressed = false;
    bool m_hasScaledDown = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    using Listener = std::function<void()>;
    // Called on a click: a press and a release on the button with no drag between.
    void SetOnClick(Listener zListener) { m_onClick = std::move(zListener); }
    void AddOnClick(Listener zListener);
    // As if it had been clicked.
    void Click();

    void OnPointerClick(PointerEvent& zEvent) override;

private:
    Listener m_onClick;
};

class ToggleGroup;

// An on/off control. Its listener runs within the call that changed it, from a click or from code, on real changes
// only.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    using Listener = std::function<void(bool zIsOn)>;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool zOn);
    // Changes the value and its look without telling the listener.
    void SetIsOnWithoutNotify(bool zOn);
    void SetOnValueChanged(Listener zListener) { m_onChanged = std::move(zListener); }
    // The graphic shown while on.
    void SetCheckmark(Graphic* zGraphic);
    void SetGroup(ToggleGroup* zGroup);
    ToggleGroup* Group() const { return m_group.Get(); }

    void OnPointerClick(PointerEvent& zEvent) override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool zOn, bool zNotify);

    Listener m_onChanged;
    Ref<Graphic> m_checkmark;
    Ref<ToggleGroup> m_group;
    bool m_isOn = false;
};

// At most one of its toggles is on; with allowSwitchOff false, one always is once any has been.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();
    const std::vector<Ref<Toggle>>& Toggles() const { return m_toggles; }

private:
    friend class Toggle;
    void Register(Toggle& zToggle);
    void Unregister(Toggle& zToggle);
    // Turns the others off; their listeners run.
    void NotifyOn(Toggle& zToggle);
    bool MayTurnOff(const Toggle& zToggle) const;

    std::vector<Ref<Toggle>> m_toggles;
};

// A value dragged along a track: the fill grows to the handle.
class Slider final : public Selectable, public IDragHandler {
public:
    using Listener = std::function<void(float zValue)>;
    enum class eDirection { leftToRight, rightToLeft, bottomToTop, topToBottom };

    float Value() const { return m_value; }
    void SetValue(float zValue);  // clamped; tells the listener on a real change
    void SetValueWithoutNotify(float zValue);
    float NormalizedValue() const;
    void SetRange(float zMin, float zMax, bool zWholeNumbers = false);
    void SetDirection(eDirection zDirection) { m_direction = zDirection; }
    void SetOnValueChanged(Listener zListener) { m_onChanged = std::move(zListener); }
    // The fill is stretched from the track's start to the value; the handle sits at the value.
    void SetFillRect(RectTransform* zFill) { m_fill = zFill; }
    void SetHandleRect(RectTransform* zHandle) { m_handle = zHandle; }

    void OnLateUpdate() override { UpdateVisuals(); }
    void OnPointerDown(PointerEvent& zEvent) override;
    void OnDrag(PointerEvent& zEvent) override;

private:
    void Set(float zValue, bool zNotify);
    void SetFromPointer(Vec2 zPixels);
    void UpdateVisuals();

    Listener m_onChanged;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    eDirection m_direction = eDirection::leftToRight;
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

}  // namespace platform::ui
