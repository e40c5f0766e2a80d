/*
 * Runs the name popup from typing to the server's reply. The field and buttons raise user input
 * events; edits and submissions pass through the event processor to the controller, which changes
 * the state through IWritableEnterNamePopupState. UpdatePopup then copies the state back to the
 * widgets, so the state holds the valid name and the field follows it. IsSubmitting blocks a
 * second submission and marks the popup that a reply belongs to.
 */
#include "game/frontend/enter_name/enter_name_popup.h"

#include "game/backend/backend_controller.h"
#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/enter_name/name_filter.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"

namespace Tessarine {

namespace {
using eNameError = EnterNamePopupState::eNameError;

EnterNamePopupController* FindController() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<EnterNamePopupController>(ePopupTypes::enterName) : nullptr;
}

// Without a state manager the game counts as online.
bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

void Dismiss() { EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::enterName, ePopupPhase::DISMISSED)); }
}  // namespace

// Starts from the player's current name, so submitting without an edit checks and sends that name
// again. Without params the popup cannot be dismissed.
EnterNamePopupState::EnterNamePopupState(std::shared_ptr<const EnterNamePopupParams> zParams)
    : PopupState(std::move(zParams)),
      m_name(Game::MetaData::Instance().User().PlayerName),
      m_canDismiss(Params() && Params()->CanDismiss) {}

EnterNamePopupState* EnterNamePopupController::State() const {
    return dynamic_cast<EnterNamePopupState*>(StateManager::Common().Popups().GetActiveState(ePopupTypes::enterName));
}

void EnterNamePopupController::UpdateName(std::string_view zUserName) {
    EnterNamePopupState* state = State();
    if (!state) return;
    IWritableEnterNamePopupState write(*state);
    // Stores the cleaned text, not the typed one. If the two differ, the next UpdateView writes
    // the cleaned text back into the field.
    write.Name() = NameFilter::Clean(zUserName);
    write.HasError() = false;  // the kind of the last error stays, for the label's fade
}

void EnterNamePopupController::SubmitName() {
    EnterNamePopupState* state = State();
    // A second press while a request is on its way is ignored.
    if (!state || state->IsSubmitting()) return;
    IWritableEnterNamePopupState write(*state);
    const std::string name = state->Name();
    // The result is kept rather than acted on at once, so that the word check still runs. A name
    // that fails both ends with inappropriate; one that fails only on length keeps length and
    // stops after that check.
    const bool lengthFailed = !CheckLength(name);
    if (lengthFailed) {
        write.HasError() = true;
        write.ErrorType() = eNameError::length;
    }
    // A bad word is the stronger reason, so it replaces a length error.
    if (IsProfane(name)) {
        write.HasError() = true;
        write.ErrorType() = eNameError::inappropriate;
        return;
    }
    if (lengthFailed) return;
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // Must be set before the request is triggered: OnNameSubmitted ignores a reply when this is
    // false, and the popup would then stay open.
    write.IsSubmitting() = true;
    SetNameMetaEvent request(name);
    // Captures nothing and looks the controller up when the reply comes, as the popup may have
    // closed by then.
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (EnterNamePopupController* controller = FindController()) controller->OnNameSubmitted(zData);
    });
    EventProcessor::TriggerEvent(request);
}

// The reply's data is not read, so any reply closes the popup that is waiting for it.
void EnterNamePopupController::OnNameSubmitted(const MetaEngineRequestBase::RequestCallbackData&) {
    // Comes before the early return, so the wait ends even when the popup has gone.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    // Only the popup that sent the name closes; one opened since, or none at all, is left alone.
    EnterNamePopupState* state = State();
    // If the popup was closed and opened again during the request, the new state has not submitted
    // anything, so it stays open with its text.
    if (!state || !state->IsSubmitting() || state->Phase() == ePopupPhase::DISMISSED) return;
    IWritableEnterNamePopupState(*state).IsSubmitting() = false;
    Dismiss();
}

bool EnterNamePopupController::CheckLength(std::string_view zName) { return NameFilter::CheckLength(zName); }

bool EnterNamePopupController::IsProfane(std::string_view zName) { return NameFilter::IsProfane(zName); }

void EnterNamePopupEventProcessor::HandleEvent(EnterNameUpdateNameEvent& zEvent) {
    if (EnterNamePopupController* controller = FindController()) controller->UpdateName(zEvent.UserName);
}

void EnterNamePopupEventProcessor::HandleEvent(EnterNameSubmitNameEvent&) {
    // Checked before the controller is involved, so offline no name check runs, no error is set
    // and the state keeps its name.
    if (IsOffline()) {
        // The popup closes with the alert, unless it has gone on its own meanwhile.
        EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert([] {
            if (!StateManager::Common().Popups().IsPopupAvailable(ePopupTypes::enterName)) Dismiss();
        })));
        return;
    }
    if (EnterNamePopupController* controller = FindController()) controller->SubmitName();
}

void EnterNamePopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const EnterNamePopupState*>(&zState);
    if (!state) return;
    UpdateView(*state);
    // With a name already set, emptying the field shows that name as the hint instead of the
    // general prompt.
    if (platform::ui::Text* placeholder = m_placeholderLabel.Get()) {
        placeholder->SetText(state->Name().empty() ? std::string(Localization::Popup_EnterName_Placeholder.Str)
                                                   : state->Name());
    }
    if (platform::ui::InputField* field = m_inputField.Get()) field->SetText(state->Name());
    // Shown exactly when the close button is hidden, as both follow CanDismiss.
    if (platform::Node* note = m_changeInSettingsLabel.Get()) note->SetActive(!state->CanDismiss());
}

void EnterNamePopup::OnShow() {
    // Starts hidden; from then on UpdateView shows or hides it by HasError.
    if (platform::ui::Text* error = m_errorLabel.Get()) error->SetNodeActive(false);
}

void EnterNamePopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    if (const auto* state = dynamic_cast<const EnterNamePopupState*>(&zState)) UpdateView(*state);
}

void EnterNamePopup::UpdateView(const EnterNamePopupState& zState) {
    if (platform::ui::Text* error = m_errorLabel.Get()) {
        // Visibility follows HasError, but the wording follows ErrorType. After an edit that
        // clears a length error, the label is switched off and still holds the length text.
        error->SetNodeActive(zState.HasError());
        if (zState.ErrorType() == eNameError::inappropriate) {
            error->SetText(std::string(Localization::Popup_EnterName_Invalid_Content.Str));
        } else if (zState.ErrorType() == eNameError::length) {
            error->SetText(std::string(Localization::Popup_EnterName_Invalid_Size.Str));
        }
    }
    if (platform::Node* close = m_closeButton.Get()) close->SetActive(zState.CanDismiss());
    // The player sees the cleaned text as soon as the edit has been cleaned.
    if (platform::ui::InputField* field = m_inputField.Get(); field && field->GetText() != zState.Name()) {
        // Written only when the texts differ, so an update without a change leaves the field alone
        // while the player types.
        field->SetText(zState.Name());
    }
}

// Each widget may be null; its handler is then simply not set.
void EnterNamePopupInputs::Bind(platform::ui::Button* zSubmit, platform::ui::InputField* zNameInput,
                                platform::ui::Button* zClose) {
    m_submitButton = zSubmit;
    m_nameInputField = zNameInput;
    m_closeButton = zClose;
    if (zSubmit) zSubmit->SetOnClick([] { EventProcessor::TriggerUserInputEvent(EnterNameSubmitNameEvent()); });
    if (zNameInput) {
        // Passes on the whole text of the field, since UpdateName replaces the stored name rather
        // than adding to it.
        zNameInput->SetOnValueChanged(
            [](const std::string& zText) { EventProcessor::TriggerUserInputEvent(EnterNameUpdateNameEvent(zText)); });
    }
    if (zClose) {
        // Goes straight to the phase change without the controller, so closing neither checks nor
        // sends the typed name.
        zClose->SetOnClick([] {
            EventProcessor::TriggerUserInputEvent(
                ChangePopupPhaseEvent(ePopupTypes::enterName, ePopupPhase::DISMISSED));
        });
    }
}

}  // namespace Tessarine
