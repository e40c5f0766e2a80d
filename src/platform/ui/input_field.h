// A box that takes typed text: a tap gives it the keyboard, and it shows a caret at the end of what was typed.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace platform::ui {

class InputField final : public Selectable, public IPointerClickHandler {
public:
    using Listener = std::function<void(const std::string&)>;

    static constexpr float CARET_BLINK_SECONDS = 0.5f;  // each of on and off
    static constexpr float CARET_WIDTH = 4.0f;          // canvas units

    const std::string& GetText() const { return m_text; }
    // From code: no listener hears it. Cut to the character limit.
    void SetText(std::string zText);
    // In code points; 0 means none.
    void SetCharacterLimit(int zLimit) { m_characterLimit = zLimit; }
    int CharacterLimit() const { return m_characterLimit; }
    // The text element that shows what was typed, and the one shown while nothing was.
    void SetTextComponent(Text* zText) { m_textComponent = zText; }
    void SetPlaceholder(Graphic* zPlaceholder) { m_placeholder = zPlaceholder; }
    // Every change made by typing, and the end of editing (enter, or focus lost).
    void SetOnValueChanged(Listener zListener) { m_onChanged = std::move(zListener); }
    void SetOnEndEdit(Listener zListener) { m_onEndEdit = std::move(zListener); }

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // Where the caret is drawn while focused and visible, in the text element's own space.
    std::optional<ui::Rect> CaretRect() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& zEvent) override;

private:
    void Type(std::string_view zUtf8);
    void Refresh();

    std::string m_text;
    int m_characterLimit = 0;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    Ref<Node> m_caret;
    Listener m_onChanged;
    Listener m_onEndEdit;
    double m_focusTime = 0.0;
    int64_t m_readInput = -1;  // the event system's frame whose text was taken
    bool m_wasFocused = false;
};

}  // namespace platform::ui
