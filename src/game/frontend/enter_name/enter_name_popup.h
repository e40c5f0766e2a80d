// The enter-name popup: the player picks the display name the backend keeps; edits are cleaned as typed, and a
// submitted name must pass the length and bad-word tests before it is sent.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/backend/meta_engine.h"
#include "game/framework/layers/popups.h"
#include "game/frontend/enter_name/name_filter.h"
#include "platform/core/enum_names.h"
#include "platform/scene/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace Tessarine {

// The first-time popup cannot be dismissed; the settings screen's one can, by its close button and the back key.
struct EnterNamePopupParams final : PopupParams {
    explicit EnterNamePopupParams(bool zCanDismiss)
        : PopupParams(ePopupTypes::enterName, zCanDismiss), CanDismiss(zCanDismiss) {}
    const bool CanDismiss;
};

class IWritableEnterNamePopupState;

class EnterNamePopupState final : public PopupState<ePopupTypes::enterName, EnterNamePopupParams> {
public:
    NAMED_ENUM(eNameError, none, length, inappropriate);
    // The filter's bounds, which the length check applies; the size error states them.
    static constexpr int NAME_MINIMUM_LENGTH = NameFilter::NAME_MINIMUM_LENGTH;
    static constexpr int NAME_MAXIMUM_LENGTH = NameFilter::NAME_MAXIMUM_LENGTH;

    // The name starts as the player's current one.
    explicit EnterNamePopupState(std::shared_ptr<const EnterNamePopupParams> zParams);

    const std::string& Name() const { return m_name; }
    eNameError ErrorType() const { return m_errorType; }
    bool HasError() const { return m_hasError; }
    bool IsSubmitting() const { return m_submitting; }
    bool CanDismiss() const { return m_canDismiss; }

private:
    friend class IWritableEnterNamePopupState;
    std::string m_name;
    eNameError m_errorType = eNameError::none;
    bool m_hasError = false;
    bool m_submitting = false;  // a set-name request is running
    bool m_canDismiss = false;
};

// The controller's way of writing the state; nothing else writes it.
class IWritableEnterNamePopupState {
public:
    explicit IWritableEnterNamePopupState(EnterNamePopupState& zState) : m_state(zState) {}
    std::string& Name() { return m_state.m_name; }
    EnterNamePopupState::eNameError& ErrorType() { return m_state.m_errorType; }
    bool& HasError() { return m_state.m_hasError; }
    bool& IsSubmitting() { return m_state.m_submitting; }

private:
    EnterNamePopupState& m_state;
};

class EnterNamePopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::enterName; }
    // The open popup's state, or null once it has gone.
    EnterNamePopupState* State() const;

    void UpdateName(std::string_view zUserName);
    void SubmitName();
    // Whatever the outcome. A reply that finds its popup gone only gives the input back.
    void OnNameSubmitted(const MetaEngineRequestBase::RequestCallbackData& zData);

    static bool CheckLength(std::string_view zName);
    static bool IsProfane(std::string_view zName);
};

struct EnterNameUpdateNameEvent;
struct EnterNameSubmitNameEvent;

class EnterNamePopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(EnterNameUpdateNameEvent& zEvent);
    void HandleEvent(EnterNameSubmitNameEvent& zEvent);
};

using EnterNamePopupEventBase = EventArea<PopupsEventBase, EnterNamePopupEventProcessor>;

struct EnterNameUpdateNameEvent final : UserInput<EnterNameUpdateNameEvent, EnterNamePopupEventBase> {
    explicit EnterNameUpdateNameEvent(std::string zUserName) : UserName(std::move(zUserName)) {}
    const std::string UserName;
};

struct EnterNameSubmitNameEvent final : UserInput<EnterNameSubmitNameEvent, EnterNamePopupEventBase> {};

class EnterNamePopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::enterName; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override;
    void UpdatePopup(const PopupBaseState& zState) override;

    platform::Ref<platform::Node> m_closeButton;
    platform::Ref<platform::Node> m_changeInSettingsLabel;
    platform::Ref<platform::ui::Text> m_placeholderLabel;
    platform::Ref<platform::ui::Text> m_errorLabel;
    platform::Ref<platform::ui::InputField> m_inputField;

private:
    void UpdateView(const EnterNamePopupState& zState);
};

// Binds the popup's controls once: every one raises its event for the next frame.
class EnterNamePopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zSubmit, platform::ui::InputField* zNameInput, platform::ui::Button* zClose);

private:
    platform::Ref<platform::ui::Button> m_submitButton;
    platform::Ref<platform::ui::InputField> m_nameInputField;
    platform::Ref<platform::ui::Button> m_closeButton;
};

}  // namespace Tessarine
