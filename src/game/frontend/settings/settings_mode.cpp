/*
 * Runs the settings screen and the developer test screen. The settings buttons' handlers are
 * static and know nothing of the screen: a press changes the audio managers or the local
 * preferences, and the active screen reads those back on its next update. Outside links and
 * log-ins go through two shared objects whose functions can be replaced, and WireSettingsScreen
 * has to fill in the log-ins before a press can reach the social services. Popups, alerts and mode
 * changes are asked for through events.
 */
#include "game/frontend/settings/settings_mode.h"

#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/framework/app/app_root.h"
#include "game/framework/core/console_out.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/layers/popups.h"
#include "game/framework/state/korvane_controller.h"
#include "game/framework/state/korvane_state.h"
#include "game/frontend/credits/credits_popup.h"
#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/services/social.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/overlays/top_bar.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/sdk/social_services.h"

namespace Tessarine {

namespace {
using Game::MetaData;

// Returns a reference to the live preferences, so an assignment through it takes effect at once
// but lasts only after SavePrefs.
Game::UserData::LocalPrefs& Prefs() { return MetaData::Instance().User().GetLocalPrefs(); }
void SavePrefs() { MetaData::Instance().User().SaveLocalPrefs(); }

// An unset reference is skipped, so a screen may leave out some of its indicators.
void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}

// The offline alert in place of what needs the backend; true when it was shown.
bool RefuseWhenOffline() {
    if (!SettingsModeInputs::IsOffline()) return false;
    Audio::Fail();
    EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
    return true;
}

// The sound plays before the link is checked, so it is heard for a refused link too.
void OpenLink(const std::string& zUrl) {
    Audio::OpenSubMenu();
    SettingsLinks::Open(zUrl);
}

// Sends the claim and returns; the outcome reaches zComplete, a plain function pointer, so a
// handler passed here cannot capture anything.
void ClaimOneOffReward(const char* zId, void (*zComplete)(const MetaEngineRequestBase::RequestCallbackData&)) {
    ClaimOneOffRewardMetaEvent claim(zId);
    claim.SetCallbackMethod(zComplete);
    EventProcessor::TriggerEvent(claim);
}

// The reward is gold: the counters show it as soon as it has landed.
void RefreshGoldWhenClaimed(const MetaEngineRequestBase::RequestCallbackData& zData) {
    // A failed claim leaves the counters as they are.
    if (zData.Success) EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(false, true));
}

void UnPauseMusic() {
    if (MusicManager* music = MusicManager::Instance()) music->UnPause();
}

// Takes function pointers and lambdas alike. A null button is skipped, so callers can pass
// controls they have not built.
template <class F>
void BindButton(platform::ui::Button* zButton, F zHandler) {
    if (zButton) zButton->SetOnClick(zHandler);
}
}  // namespace

// Built on the first call and shared from then on, so a replaced address or opener holds for all
// later links.
SettingsLinks& SettingsLinks::Instance() {
    static SettingsLinks s_links;
    return s_links;
}

bool SettingsLinks::Open(std::string_view zUrl) {
    // The check comes before the opener is chosen, so a replacement opener is held to the same
    // kinds of link as the device.
    if (!platform::Device::IsOpenableLink(zUrl)) {
        ConsoleOut::LogError("Refused to open a link that is not http, https or mailto: {}", zUrl);
        return false;
    }
    // Works on a copy, so an opener that replaces itself while running does not destroy the
    // function being run. With none set, the device opens the link.
    const auto opener = Instance().opener;
    return opener ? opener(zUrl) : platform::Device::OpenLink(zUrl);
}

SocialLogins& SocialLogins::Instance() {
    static SocialLogins s_logins;
    return s_logins;
}

// Fills the name and the switches ahead of the first update, so they do not appear with stale
// content. The version label waits for UpdateWhenFullyActive.
void SettingsMode::BeforeFirstUpdate() {
    ModeBase::BeforeFirstUpdate();
    if (auto* name = m_usernameLabel.Get()) name->SetText(MetaData::Instance().User().PlayerName);
    RefreshSoundsStatus();
}

void SettingsMode::UpdateWhenFullyActive(float zRealDT, float zDT) {
    ModeBase::UpdateWhenFullyActive(zRealDT, zDT);
    if (auto* version = m_versionLabel.Get()) {
        const GameManagerObject* app = GameManagerObject::Instance;
        // Without the app object both parts are empty strings, and the label still gets the
        // formatted text.
        version->SetText(Localization::Format(Localization::Settings_Version_Format,
                                              app ? app->VersionNumber() : std::string(),
                                              app ? app->BuildNumber() : std::string()));
    }
    // Again each frame, so that a name changed in the popup shows at once.
    if (auto* name = m_usernameLabel.Get()) name->SetText(MetaData::Instance().User().PlayerName);
    // The toggle handlers do not touch the indicators; this call is what makes a press visible.
    RefreshSoundsStatus();
}

// Shows exactly one of each on/off pair. Inverted control has a single indicator, hidden while the
// setting is off.
void SettingsMode::RefreshSoundsStatus() {
    const AudioManager* sounds = AudioManager::Instance();
    const MusicManager* music = MusicManager::Instance();
    // A missing manager counts as off, so the off indicator shows instead of none.
    const bool sfxOn = sounds && sounds->IsSFXOn();
    const bool musicOn = music && music->IsMusicOn();
    SetShown(m_sfxOn, sfxOn);
    SetShown(m_sfxOff, !sfxOn);
    SetShown(m_musicOn, musicOn);
    SetShown(m_musicOff, !musicOn);
    SetShown(m_invertedControlOn, Prefs().m_invertedControl);
}

// The handlers are static, so the buttons keep no pointer to this component or to zButtons, which
// may be a temporary.
void SettingsModeInputs::Bind(const Buttons& zButtons) {
    BindButton(zButtons.music, &OnMusicToggled);
    BindButton(zButtons.sfx, &OnSfxToggled);
    BindButton(zButtons.invertedControl, &OnInvertedControlPressed);
    BindButton(zButtons.feedback, &OnFeedbackPressed);
    BindButton(zButtons.privacy, &OnPrivacyPressed);
    BindButton(zButtons.termsOfService, &OnTermsOfServicePressed);
    BindButton(zButtons.faq, &OnFaqPressed);
    BindButton(zButtons.facebook, &OnFacebookPressed);
    BindButton(zButtons.twitter, &OnTwitterPressed);
    BindButton(zButtons.credits, &OnCreditsPressed);
    BindButton(zButtons.changeName, &OnChangeNamePressed);
}

// Before the game instance exists the answer is false, so the actions that need the backend are
// not refused then. The instance is tested first because Game() is asked only when there is one.
bool SettingsModeInputs::IsOffline() {
    return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode();
}

void SettingsModeInputs::OnMusicToggled() {
    if (MusicManager* music = MusicManager::Instance()) {
        music->ToggleMusic();
        // Stores what the manager reports after the toggle instead of flipping the preference, so
        // the two cannot drift apart. If the preference said off while music was playing, a press
        // that stops the music stores off; a flip would have stored on.
        Prefs().m_music = music->IsMusicOn();
    }
    // Outside the condition: without a manager the unchanged preferences are saved and the tick
    // still sounds.
    SavePrefs();
    Audio::ToggleTickBox();
}

void SettingsModeInputs::OnSfxToggled() {
    if (AudioManager* sounds = AudioManager::Instance()) {
        sounds->ToggleSFX();
        // Read back from the manager after the toggle, for the same reason as the music switch.
        Prefs().m_sfx = sounds->IsSFXOn();
    }
    SavePrefs();
    Audio::ToggleTickBox();
}

void SettingsModeInputs::OnInvertedControlPressed() {
    // No manager holds this setting, so the preference itself is flipped, and RefreshSoundsStatus
    // reads the same field.
    Prefs().m_invertedControl = !Prefs().m_invertedControl;
    SavePrefs();
    Audio::ToggleTickBox();
}

void SettingsModeInputs::OnFeedbackPressed() { OpenLink(SettingsLinks::Instance().supportMail); }
void SettingsModeInputs::OnPrivacyPressed() { OpenLink(SettingsLinks::Instance().privacyPage); }
void SettingsModeInputs::OnTermsOfServicePressed() { OpenLink(SettingsLinks::Instance().termsPage); }
void SettingsModeInputs::OnFaqPressed() { OpenLink(SettingsLinks::Instance().helpPage); }

// Refuses while offline before anything is paused, then pauses the music for the log-in. Each way
// out after the pause has to resume it: a missing log-in, success and failure all call
// UnPauseMusic.
void SettingsModeInputs::OnFacebookPressed() {
    if (RefuseWhenOffline()) return;
    Audio::OpenSubMenu();
    if (MusicManager* music = MusicManager::Instance()) music->Pause();
    auto success = [] {
        // The music resumes without waiting for the claim, whose answer goes to
        // OnClaimFacebookRewardComplete.
        ClaimOneOffReward("Facebook", &OnClaimFacebookRewardComplete);
        UnPauseMusic();
    };
    const auto login = SocialLogins::Instance().facebookLogin;
    // Calling an empty std::function throws, so an unset log-in is caught here.
    if (!login) {
        ConsoleOut::LogError("No social-network log-in on this device");
        UnPauseMusic();
        return;
    }
    // The friends callback does nothing, since this screen has no use for the list.
    login(success, &UnPauseMusic, [] {});
}

void SettingsModeInputs::OnClaimFacebookRewardComplete(const MetaEngineRequestBase::RequestCallbackData& zData) {
    RefreshGoldWhenClaimed(zData);
}

void SettingsModeInputs::OnClaimedTwitterReward(const MetaEngineRequestBase::RequestCallbackData& zData) {
    RefreshGoldWhenClaimed(zData);
}

// Does not pause the music, unlike the Facebook path, so the failure callback has nothing to undo.
void SettingsModeInputs::OnTwitterPressed() {
    if (RefuseWhenOffline()) return;
    Audio::OpenSubMenu();
    const auto login = SocialLogins::Instance().twitterLogin;
    if (!login) {
        ConsoleOut::LogError("No microblog log-in on this device");
        return;
    }
    login([] { ClaimOneOffReward("Twitter", &OnClaimedTwitterReward); }, [] {});
}

// Has no offline check, so the credits open without the backend.
void SettingsModeInputs::OnCreditsPressed() {
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(ShowPopupEvent(std::make_shared<CreditsPopupParams>()));
}

// The name change is refused offline. The popup is opened by whatever function has been wired in,
// and a missing one is logged.
void SettingsModeInputs::OnChangeNamePressed() {
    if (RefuseWhenOffline()) return;
    Audio::OpenSubMenu();
    const auto open = SocialLogins::Instance().openChangeName;
    if (open) {
        open();
    } else {
        ConsoleOut::LogError("No change-name popup to open");
    }
}

// The developer test screen

void TestModeInputs::Bind(platform::ui::Button* zBack, platform::ui::Button* zShow, platform::ui::Button* zShowAlert,
                          platform::ui::Button* zShowRestart) {
    BindButton(zBack, [] { EventProcessor::TriggerUserInputEvent(BackEvent()); });
    BindButton(zShow,
               [] { EventProcessor::TriggerUserInputEvent(ShowPopupEvent(std::make_shared<TestPopupParams>())); });
    BindButton(zShowAlert, &OnShowAlertPressed);
    BindButton(zShowRestart, &OnShowRestartPressed);
}

void TestModeInputs::OnShowAlertPressed() {
    EventProcessor::TriggerUserInputEvent(ShowAlertEvent(std::make_shared<TestAlertParams>(
        std::string(Localization::Test_Alert_Title.Str), std::string(Localization::Test_Alert_Message.Str),
        std::string(Localization::Test_Alert_Button.Str))));
}

void TestModeInputs::OnUpdate() {
    // Looks for the character anywhere in the typed text, so "21" counts, and "11" in one update
    // still shows a single alert.
    if (platform::Input::TypedText().find('1') != std::string::npos) OnShowRestartPressed();
}

void TestModeInputs::OnShowRestartPressed() {
    EventProcessor::TriggerUserInputEvent(ShowAlertEvent(std::make_shared<NetworkRestartAlertParams>()));
}

// The popup component has to be on the node before this call, since its type is read here once;
// otherwise the type stays none. The dismiss handler holds its own copy and does not depend on
// this component afterwards.
void TestPopupInputs::Bind(platform::ui::Button* zDismiss, platform::ui::Button* zShowAlert) {
    if (const auto* popup = GetNode().Get<PopupBase>()) m_popupType = popup->PopupType();
    BindButton(zDismiss, [type = m_popupType] {
        EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(type, ePopupPhase::DISMISSED));
    });
    BindButton(zShowAlert, &OnShowAlertPressed);
}

void TestPopupInputs::OnShowAlertPressed() {
    EventProcessor::TriggerUserInputEvent(ShowAlertEvent(std::make_shared<TestAlertParams>(
        std::string(Localization::Test_Alert_OnPopup_Title.Str),
        std::string(Localization::Test_Alert_OnPopup_Message.Str), std::string(Localization::Test_Alert_Button.Str))));
}

void TestAlert::BeforeFirstFrame(const AlertBaseState&) {
    // Read by the alert's own id, as every alert does: the state handed in may belong to the frame before.
    const auto* state = dynamic_cast<const TestAlertState*>(StateManager::Common().Alerts().GetStateForAlert(UniqueID));
    // The cast gives null both for a missing state and for one of another type; the labels then
    // keep their text.
    if (!state) return;
    if (auto* title = m_titleLabel.Get()) title->SetText(state->Params().TitleString);
    if (auto* message = m_messageLabel.Get()) message->SetText(state->Params().MessageString);
    if (auto* button = m_buttonLabel.Get()) button->SetText(state->Params().ButtonString);
}

void TestAlertInputs::Bind(platform::ui::Button* zDismiss) {
    // Captures this component, which must therefore outlive the button's use of the handler. The
    // alert's id is read at the press, so an id assigned after Bind is still the one dismissed.
    BindButton(zDismiss, [this] {
        if (const auto* alert = GetNode().Get<AlertBase>()) {
            EventProcessor::TriggerUserInputEvent(ChangeAlertPhaseEvent(alert->UniqueID, eAlertPhase::DISMISSED));
        }
    });
}

// Pairs each enum value with the state class declared for it; the two must agree, as the factories
// pick the creator by that value.
void RegisterSettingsStates() {
    ModeStateFactory::Register(eMode::Settings, &ModeStateFactory::Create<SettingsModeState>);
    ModeStateFactory::Register(eMode::Test, &ModeStateFactory::Create<TestModeState>);
    PopupsStateFactory::Register(ePopupTypes::test, &PopupsStateFactory::Create<TestPopupState>);
    AlertsStateFactory::Register(eAlertType::test, &AlertsStateFactory::Create<TestAlertState>);
}

void AddSettingsControllers(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<SettingsModeController>();
    zHolder.CreateController<TestModeController>();
}

// Fills the shared hooks, so it has to run before a player can press the buttons that use them. A
// second call only sets the same functions again.
void WireSettingsScreen() {
    // The two log-ins go to the services' handlers. The social network's handler answers nothing while its SDK has
    // not started, and the screen has paused the music for it: that case answers with the failure here.
    SocialLogins::Instance().facebookLogin = [](SocialLogins::Done zSuccess, SocialLogins::Done zFailure,
                                                SocialLogins::Done zGotFriends) {
        // The handler is looked up at each log-in, not at wiring, so it may come into being after
        // this function has run.
        SocialNet::FacebookHandler* network = SocialNet::FacebookHandler::Instance();
        if (!network || !platform::SocialNetwork::Instance().IsInitialised()) {
            if (zFailure) zFailure();
            return;
        }
        // The friends outcome is dropped and only the fact of its arrival is passed on. The
        // callback is tested first because it may be empty.
        network->FacebookLogin(std::move(zSuccess), std::move(zFailure),
                               [zGotFriends](const SocialNet::FacebookHandler::Outcome&) {
                                   if (zGotFriends) zGotFriends();
                               });
    };
    SocialLogins::Instance().twitterLogin = [](SocialLogins::Done zSuccess, SocialLogins::Done zFailure) {
        SocialNet::TwitterHandler* microblog = SocialNet::TwitterHandler::Instance();
        if (!microblog) {
            if (zFailure) zFailure();
            return;
        }
        // Init runs at each log-in and has to stay ahead of StartLogin.
        microblog->Init();
        microblog->StartLogin(std::move(zSuccess), std::move(zFailure));
    };
    // The name popup, which the player may close without a change.
    SocialLogins::Instance().openChangeName = [] {
        EventProcessor::TriggerUserInputEvent(ShowPopupEvent(std::make_shared<EnterNamePopupParams>(true)));
    };
    // Stacking keeps the current screen underneath, so the back step can return to it.
    TopBarLinks::Instance().openSettings = [] {
        EventProcessor::TriggerUserInputEvent(
            ChangeModeEvent(std::make_shared<SettingsModeParams>(), eNavStackAction::STACK));
    };
}

}  // namespace Tessarine
