/*
 * Runs the feedback popup from click to outcome. Each button's static handler raises a user-input
 * event; the event processor looks up the live controller and calls the method for that choice.
 * Submitting and "never" both end in one backend request, and its callback closes the popup, while
 * "not now" stores the time in the local prefs and closes it at once. The three functions at the
 * end hook the state, the processor and the controller into the popup framework, and the click
 * path needs the last two in place.
 */
#include "game/frontend/app_rater/app_rater_popup.h"

#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/reward_links.h"
#include "game/frontend/settings/settings_mode.h"
#include "game/services/audio.h"
#include "platform/core/clock.h"

namespace Tessarine {

namespace {
// 100 ns ticks from 1601-01-01 to 1970-01-01, the start of the device clock's readings.
constexpr int64_t FILE_TIME_AT_1970 = 116444736000000000LL;

void Dismiss() {
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::appRaterFeedback, ePopupPhase::DISMISSED));
}
}  // namespace

// Null when there is no state manager, or when the active state is missing or of another type, so
// callers test the result before they use it.
AppRaterFeedbackPopupState* AppRaterFeedbackPopupController::State() const {
    if (!StateManager::Instance) return nullptr;
    return dynamic_cast<AppRaterFeedbackPopupState*>(
        StateManager::Common().Popups().GetActiveState(ePopupTypes::appRaterFeedback));
}

// Looks the controller up afresh on each call, so that static handlers and late callbacks need not
// hold a pointer to it.
AppRaterFeedbackPopupController* AppRaterFeedbackPopupController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<AppRaterFeedbackPopupController>(ePopupTypes::appRaterFeedback)
                : nullptr;
}

// The step is recorded whether or not the link opened, as nothing here looks at a result from
// Open.
void AppRaterFeedbackPopupController::SubmitMessage() {
    SettingsLinks::Open(Game::GameData::Instance().AppRaterFeedbackLink);
    RegisterAppRaterComplete();
}

void AppRaterFeedbackPopupController::RegisterAppRaterComplete() {
    OnBoardingMetaEvent request(Game::OnBoardingTypes::eOnBoarding::appRater);
    // Captures nothing and finds the controller again when the reply arrives, because the
    // controller may be gone by then; in that case the reply is dropped.
    request.SetCallbackMethod([](const MetaEngineRequestBase::RequestCallbackData& zData) {
        if (AppRaterFeedbackPopupController* self = Find()) self->OnAppRaterComplete(zData);
    });
    EventProcessor::TriggerEvent(request);
}

void AppRaterFeedbackPopupController::OnAppRaterComplete(const MetaEngineRequestBase::RequestCallbackData&) {
    RewardLinks::Call(&RewardLinks::syncOnBoarding);
    // The popup may have closed while the request was under way, so the dismissal is raised only
    // if its state is still active.
    if (State()) Dismiss();
}

void AppRaterFeedbackPopupController::DismissNotNow() {
    Game::UserData& user = Game::MetaData::Instance().User();
    // The sum holds only while the clock counts in 100 ns ticks: a reading of 0 stores
    // 116444736000000000, and one second later stores 10000000 more.
    user.GetLocalPrefs().m_lastAppRaterDate =
        platform::Clock::LocalNow().time_since_epoch().count() + FILE_TIME_AT_1970;
    user.SaveLocalPrefs();
    Dismiss();
}

void AppRaterFeedbackPopupEventProcessor::HandleEvent(AppRaterFeedbackSubmitEvent&) {
    if (auto* controller = AppRaterFeedbackPopupController::Find()) controller->SubmitMessage();
}
// Takes the same path as a submission but opens no link, so the popup stays up until the request's
// callback.
void AppRaterFeedbackPopupEventProcessor::HandleEvent(AppRaterFeedbackNeverEvent&) {
    if (auto* controller = AppRaterFeedbackPopupController::Find()) controller->RegisterAppRaterComplete();
}
void AppRaterFeedbackPopupEventProcessor::HandleEvent(AppRaterFeedbackNotNowEvent&) {
    if (auto* controller = AppRaterFeedbackPopupController::Find()) controller->DismissNotNow();
}

// A null button is stored but gets no handler, so a layout may leave one out.
void AppRaterFeedbackPopupInputs::Bind(platform::ui::Button* zSubmit, platform::ui::Button* zNotNow,
                                       platform::ui::Button* zNever, platform::ui::Button* zClose) {
    m_submitButton = zSubmit;
    m_notNowButton = zNotNow;
    m_neverButton = zNever;
    m_closeButton = zClose;
    if (zSubmit) zSubmit->SetOnClick(&OnSubmitButton);
    if (zNever) zNever->SetOnClick(&OnNeverPressed);
    // "Not now" and the close button share a handler, so closing the popup also stores the time.
    if (zNotNow) zNotNow->SetOnClick(&OnClosePressed);
    if (zClose) zClose->SetOnClick(&OnClosePressed);
}

void AppRaterFeedbackPopupInputs::OnSubmitButton() {
    EventProcessor::TriggerUserInputEvent(AppRaterFeedbackSubmitEvent());
}
void AppRaterFeedbackPopupInputs::OnNeverPressed() {
    EventProcessor::TriggerUserInputEvent(AppRaterFeedbackNeverEvent());
}
void AppRaterFeedbackPopupInputs::OnClosePressed() {
    EventProcessor::TriggerUserInputEvent(AppRaterFeedbackNotNowEvent());
}

void RegisterAppRaterFeedbackPopupState() {
    PopupsStateFactory::Register(ePopupTypes::appRaterFeedback,
                                 &PopupsStateFactory::Create<AppRaterFeedbackPopupState>);
}

void AddAppRaterFeedbackPopupProcessor(PopupsEventProcessor& zPopups) {
    zPopups.AddChild<AppRaterFeedbackPopupEventProcessor>();
}

// The holder takes ownership; Find() then reaches the controller by its popup type.
void AddAppRaterFeedbackPopupController(KorvanePopupsControllerHolder& zHolder) {
    zHolder.AddController(std::make_unique<AppRaterFeedbackPopupController>());
}

}  // namespace Tessarine
