// The settings screen (version, name, music, sound, steering, outside links, social log-ins, credits, change name)
// and the developer test screen with its test popup and test alert.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/backend/meta_engine.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// The outside addresses the settings screen opens, which the server may replace, and the opener they go through.
// Only http, https and mailto links are ever opened.
struct SettingsLinks {
    // Reserved example domains until the publisher's pages exist.
    std::string supportMail = "mailto:support@example.com?subject=Korvane%20feedback";
    std::string privacyPage = "https://www.example.com/korvane/privacy";
    std::string termsPage = "https://www.example.com/korvane/terms";
    std::string helpPage = "https://www.example.org/korvane/help";
    // Hands a checked link to the device; tests replace it.
    std::function<bool(std::string_view)> opener;
    static SettingsLinks& Instance();
    // False, logged, for any other kind of link, which never reaches the opener.
    static bool Open(std::string_view zUrl);
};

// The social-network and microblog log-ins, which run outside the game's screens; the screen's wiring hands them to
// the social services, and tests replace them. While unset a log-in is unavailable and logged.
struct SocialLogins {
    using Done = std::function<void()>;
    std::function<void(Done zSuccess, Done zFailure, Done zGotFriends)> facebookLogin;
    std::function<void(Done zSuccess, Done zFailure)> twitterLogin;
    // Opens the change-name popup that may be dismissed; the name popup's wiring fills it.
    std::function<void()> openChangeName;
    static SocialLogins& Instance();
};

struct SettingsModeParams final : ModeParams {
    SettingsModeParams() : ModeParams(eMode::Settings) {}
};

// Every switch writes straight to the audio managers and the local settings file, so the screen keeps no data.
class SettingsModeState final : public ModeState<eMode::Settings, SettingsModeParams> {
public:
    explicit SettingsModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}
};

class SettingsModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Settings; }
    void OnBack() override {}  // the back step itself returns to the previous screen
};

// The screen has no events of its own; the area exists so that later ones have their place.
class SettingsModeEventProcessor final : public EventProcessorNode {};
using SettingsModeEventBase = EventArea<ModeEventBase, SettingsModeEventProcessor>;

class SettingsMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Settings; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;

    platform::Ref<platform::ui::Text> m_versionLabel;
    platform::Ref<platform::ui::Text> m_usernameLabel;
    platform::Ref<platform::Node> m_sfxOn;
    platform::Ref<platform::Node> m_sfxOff;
    platform::Ref<platform::Node> m_musicOn;
    platform::Ref<platform::Node> m_musicOff;
    platform::Ref<platform::Node> m_invertedControlOn;

private:
    void RefreshSoundsStatus();
};

class SettingsModeInputs final : public platform::Component {
public:
    struct Buttons {
        platform::ui::Button* music;
        platform::ui::Button* sfx;
        platform::ui::Button* invertedControl;
        platform::ui::Button* feedback;
        platform::ui::Button* privacy;
        platform::ui::Button* termsOfService;
        platform::ui::Button* faq;
        platform::ui::Button* facebook;
        platform::ui::Button* twitter;
        platform::ui::Button* credits;
        platform::ui::Button* changeName;
    };
    void Bind(const Buttons& zButtons);
    static bool IsOffline();

    static void OnMusicToggled();
    static void OnSfxToggled();
    static void OnInvertedControlPressed();
    static void OnFeedbackPressed();
    static void OnPrivacyPressed();
    static void OnTermsOfServicePressed();
    static void OnFaqPressed();
    static void OnFacebookPressed();
    static void OnTwitterPressed();
    static void OnCreditsPressed();
    static void OnChangeNamePressed();
    // The completions of the one-off reward claims.
    static void OnClaimFacebookRewardComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
    static void OnClaimedTwitterReward(const MetaEngineRequestBase::RequestCallbackData& zData);
};

// The developer test screen, which no control of the game opens.

class TestModeState final : public ModeState<eMode::Test, TestModeParams> {
public:
    explicit TestModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}
};

class TestModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Test; }
    void OnBack() override {}  // the back step itself returns to the previous screen
};

class TestMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Test; }
};

class TestModeInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zBack, platform::ui::Button* zShow, platform::ui::Button* zShowAlert,
              platform::ui::Button* zShowRestart);
    // The alphanumeric key 1 does what the show-restart button does.
    void OnUpdate() override;
    static void OnShowAlertPressed();
    static void OnShowRestartPressed();
};

struct TestPopupParams final : PopupParams {
    TestPopupParams() : PopupParams(ePopupTypes::test, false) {}
};

class TestPopupState final : public PopupState<ePopupTypes::test, TestPopupParams> {
public:
    explicit TestPopupState(std::shared_ptr<const TestPopupParams> zParams) : PopupState(std::move(zParams)) {}
};

class TestPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::test; }
    void BeforeFirstFrame(const PopupBaseState&) override {}  // a test popup: nothing to fill in
    void OnShow() override {}                                 // nothing to fill in
};

class TestPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss, platform::ui::Button* zShowAlert);
    static void OnShowAlertPressed();

private:
    ePopupTypes m_popupType = ePopupTypes::none;
};

struct TestAlertParams final : AlertParams {
    TestAlertParams(std::string zTitle, std::string zMessage, std::string zButton)
        : TitleString(std::move(zTitle)), MessageString(std::move(zMessage)), ButtonString(std::move(zButton)) {}
    eAlertType AlertType() const override { return eAlertType::test; }
    const std::string TitleString;
    const std::string MessageString;
    const std::string ButtonString;
};

using TestAlertState = AlertState<eAlertType::test, TestAlertParams>;

class TestAlert final : public AlertBase {
public:
    eAlertType getAlertType() const override { return eAlertType::test; }
    void BeforeFirstFrame(const AlertBaseState& zState) override;
    void OnShow() override {}  // nothing to fill in

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<platform::ui::Text> m_messageLabel;
    platform::Ref<platform::ui::Text> m_buttonLabel;
};

class TestAlertInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss);
};

// The screens' objects in the root scene, and the test alert's template.
SettingsMode& BuildSettingsScreen();
TestMode& BuildTestScreen();
TestPopup& BuildTestPopup();
void BuildTestAlert(platform::Node& zRoot);
// Their states and controllers, put into the title's tables.
void RegisterSettingsStates();
void AddSettingsControllers(class KorvaneModesControllerHolder& zHolder);
// The top bar's settings button opens this screen, stacked.
void WireSettingsScreen();

}  // namespace Tessarine
