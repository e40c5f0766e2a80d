/*
 * Edits a string from the event system's typed text and mirrors it into a text element, a
 * placeholder and a caret. OnUpdate takes each processed input frame once while focused, and
 * Refresh pushes the result to the elements. Focus itself lives in the event system; m_wasFocused
 * remembers that an edit is open, so that losing focus by any route ends it through
 * DeactivateInputField.
 */
#include "platform/ui/input_field.h"

#include <utility>

#include <cmath>

#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace platform::ui {

namespace {

// The text cut to zLimit code points; no limit when zero.
std::string Limit(std::string_view zText, int zLimit) {
    // Counting code points rather than bytes keeps a character whole: a limit of 3 cuts "héllo" to
    // "hél", which is four bytes.
    std::u32string codePoints = DecodeUtf8(zText);
    if (zLimit > 0 && codePoints.size() > static_cast<size_t>(zLimit)) codePoints.resize(static_cast<size_t>(zLimit));
    return EncodeUtf8(codePoints);
}

}  // namespace

void InputField::SetText(std::string zText) {
    m_text = Limit(zText, m_characterLimit);
    Refresh();
}

bool InputField::IsFocused() const { return EventSystem::Instance().Focused() == &GetNode(); }

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::Instance().SetFocused(&GetNode());
    // The blink is measured from here, so the caret starts out visible.
    m_focusTime = Time::UnscaledSinceStart();
    m_wasFocused = true;
    // Text typed before the field had the focus is not its own.
    m_readInput = EventSystem::Instance().ProcessCount();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (IsFocused()) EventSystem::Instance().SetFocused(nullptr);
    // Clearing the flag while testing it makes the end listener run once per edit, even if that
    // listener or OnDisable calls in here again.
    if (!std::exchange(m_wasFocused, false)) return;
    Refresh();
    // Calling a copy keeps the function alive if it replaces the field's listener while running.
    const Listener listener = m_onEndEdit;
    if (listener) listener(m_text);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEvent&) { ActivateInputField(); }

void InputField::OnUpdate() {
    Selectable::OnUpdate();
    // The focus went elsewhere without a call to this field, so the edit is closed here.
    if (m_wasFocused && !IsFocused()) {
        DeactivateInputField();
        return;
    }
    EventSystem& events = EventSystem::Instance();
    // A second update within the same input frame must not type the text again. Typing is applied
    // before backspace, and enter last, so the end listener gets the final text.
    if (IsFocused() && m_readInput != events.ProcessCount()) {
        m_readInput = events.ProcessCount();
        const UiInput& input = events.FrameInput();
        if (!input.typedText.empty()) Type(input.typedText);
        if (input.backspace && !m_text.empty()) {
            std::u32string codePoints = DecodeUtf8(m_text);
            codePoints.pop_back();
            m_text = EncodeUtf8(codePoints);
            Refresh();
            const Listener listener = m_onChanged;
            if (listener) listener(m_text);
        }
        if (input.enter) {
            DeactivateInputField();
            return;
        }
    }
    Refresh();
}

void InputField::Type(std::string_view zUtf8) {
    std::u32string typed = DecodeUtf8(zUtf8);
    // Control characters are dropped, so a line break or tab cannot enter the text this way.
    std::erase_if(typed, [](char32_t zCodePoint) { return zCodePoint < U' ' || zCodePoint == 0x7F; });
    if (typed.empty()) return;
    const std::string before = m_text;
    m_text = Limit(m_text + EncodeUtf8(typed), m_characterLimit);
    // At the character limit nothing changes, and the listener is not called.
    if (m_text == before) return;
    Refresh();
    const Listener listener = m_onChanged;
    if (listener) listener(m_text);
}

std::optional<Rect> InputField::CaretRect() const {
    Text* text = m_textComponent.Get();
    if (!text || !IsFocused()) return std::nullopt;
    const Rect box = text->Transform().LocalRect();
    const float size = text->ShownSize();
    const int column = static_cast<int>(text->Alignment()) % 3;
    float x = column == 0 ? box.min.x : column == 1 ? box.Center().x : box.max.x;
    float y = box.Center().y;
    // With text, the caret stands at the right edge of its bounds, rising one text size from their
    // bottom; an empty field falls back on the alignment.
    if (!m_text.empty()) {
        const Rect bounds = text->TextBounds();
        x = bounds.max.x;
        y = bounds.min.y + size * 0.5f;
    }
    return Rect{{x, y - size * 0.5f}, {x + CARET_WIDTH, y + size * 0.5f}};
}

void InputField::Refresh() {
    Text* text = m_textComponent.Get();
    if (text) {
        // Typed markup is shown as plain characters.
        text->SetMarkup(false);
        text->SetText(m_text);
    }
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
    if (!text) return;
    if (!m_caret) {
        Node& caret = AddElement(text->GetNode(), "Caret");
        caret.Add<Image>().SetRaycastTarget(false);
        m_caret = &caret;
    }
    const auto rect = CaretRect();
    // One cycle lasts a second: after focus at 10.0 the caret shows at 10.3, hides at 10.7 and
    // shows again at 11.0.
    const bool blinkOn =
        std::fmod(Time::UnscaledSinceStart() - m_focusTime, 2.0 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS;
    m_caret->SetActive(rect.has_value() && blinkOn);
    if (!rect) return;
    RectTransform& caretRect = RectOf(*m_caret);
    caretRect.SetAnchor(Vec2(0.5f)).SetSizeDelta(rect->Size());
    // The anchor is the middle of the text element, so the position is the offset from that
    // middle.
    caretRect.SetAnchoredPosition(rect->Center() - text->Transform().LocalRect().Center());
    m_caret->Get<Image>()->SetColor(text->GetColor());
}

}  // namespace platform::ui
