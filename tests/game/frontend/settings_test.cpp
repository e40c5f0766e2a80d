// The settings screen: switches kept in the local settings file across a restart, the steering switch shown at once,
// outside links refused unless http, https or mailto, and the buttons that need the backend refused while offline.
#include "game/frontend/settings/settings_mode.h"

#include "game/data/user_data.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/framework_fixture.h"
#include "game/frontend/credits/credits_popup.h"
#include "game/services/audio.h"
#include "game/services/audio_setup.h"
#include "game/services/localization.h"
#include "platform/sdk/social_services.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public FrameworkTest {
protected:
    static void SetUpTestSuite() { platform::SoundDevice::UseSilentOutput(); }

    // The screen is driven by hand here, not by the navigation, so it is kept from the first scene load; the credits
    // popup is built before the first frame, when the popup layer collects its views.
    SettingsTest() : screen(BuildSettingsScreen()) {
        screen.Root()->KeepAcrossSceneLoads();
        BuildCreditsPopup();
        platform::Files::SetDataFolder(m_folder.Path());
        platform::Node& services = platform::Node::Create("Services");
        services.KeepAcrossSceneLoads();  // as the game's own: the first scene load would take it otherwise
        BuildAudioServices(services);
        Settle();
        SettingsLinks::Instance().opener = [this](std::string_view zUrl) {
            opened.emplace_back(zUrl);
            return true;
        };
        SocialLogins::Instance().openChangeName = [this] { ++changeNameOpened; };
        errors.Take();
    }
    ~SettingsTest() override {
        SettingsLinks::Instance() = SettingsLinks{};
        SocialLogins::Instance() = SocialLogins{};
    }

    Game::UserData& User() { return Game::MetaData::Instance().User(); }
    static bool Shown(const platform::Ref<platform::Node>& zNode) { return zNode.Get() && zNode.Get()->IsActive(); }
    // The prefs file as the next run of the game reads it.
    Game::UserData::LocalPrefs Reloaded() {
        Game::UserData nextRun;
        nextRun.LoadLocalPrefs();
        return nextRun.GetLocalPrefs();
    }

    ::test::TemporaryFolder m_folder;
    SettingsMode& screen;
    std::vector<std::string> opened;
    int changeNameOpened = 0;
};

TEST_F(SettingsTest, TheSwitchesAreKeptInTheSettingsFileAndComeBackAfterARestart) {
    MusicManager& music = *MusicManager::Instance();
    AudioManager& sounds = *AudioManager::Instance();
    ASSERT_TRUE(music.IsMusicOn());
    SettingsModeInputs::OnMusicToggled();
    EXPECT_FALSE(Reloaded().m_music);
    SettingsModeInputs::OnMusicToggled();
    EXPECT_TRUE(music.IsMusicOn()) << "twice is back on";
    EXPECT_TRUE(Reloaded().m_music);

    SettingsModeInputs::OnMusicToggled();
    SettingsModeInputs::OnSfxToggled();
    SettingsModeInputs::OnInvertedControlPressed();
    const Game::UserData::LocalPrefs saved = Reloaded();
    EXPECT_FALSE(saved.m_music);
    EXPECT_FALSE(saved.m_sfx);
    EXPECT_TRUE(saved.m_invertedControl);

    // A restart starts with the managers on, until the settings file is read.
    music.SetMusic(true);
    sounds.SetSFX(true);
    User().GetLocalPrefs() = {};
    User().LoadLocalPrefs();
    EXPECT_FALSE(music.IsMusicOn());
    EXPECT_FALSE(sounds.IsSFXOn());
    EXPECT_TRUE(User().GetLocalPrefs().m_invertedControl);
}

TEST_F(SettingsTest, EachSwitchShowsItsPositionAtOnce) {
    User().GetLocalPrefs().m_invertedControl = false;
    screen.BeforeFirstUpdate();
    EXPECT_TRUE(Shown(screen.m_musicOn));
    EXPECT_FALSE(Shown(screen.m_musicOff));
    EXPECT_FALSE(Shown(screen.m_invertedControlOn));

    SettingsModeInputs::OnInvertedControlPressed();
    SettingsModeInputs::OnMusicToggled();
    SettingsModeInputs::OnSfxToggled();
    User().PlayerName = "Night Rider";
    screen.UpdateWhenFullyActive(FRAME, FRAME);
    EXPECT_TRUE(Shown(screen.m_invertedControlOn));
    EXPECT_FALSE(Shown(screen.m_musicOn));
    EXPECT_TRUE(Shown(screen.m_musicOff));
    EXPECT_FALSE(Shown(screen.m_sfxOn));
    EXPECT_TRUE(Shown(screen.m_sfxOff));
    EXPECT_EQ(screen.m_usernameLabel->GetText(), "Night Rider");
    EXPECT_EQ(screen.m_versionLabel->GetText().rfind("Version ", 0), 0u);
}

TEST_F(SettingsTest, OnlyHttpHttpsAndMailtoLinksAreOpened) {
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "ftp://www.example.com/", "",
                                "korvane://buy", "www.example.com"}) {
        EXPECT_FALSE(SettingsLinks::Open(refused)) << refused;
    }
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(errors.Take().size(), 6u);
    for (const char* accepted : {"https://www.example.com/a", "http://www.example.org/", "mailto:help@example.com"}) {
        EXPECT_TRUE(SettingsLinks::Open(accepted)) << accepted;
    }
    EXPECT_EQ(opened.size(), 3u);

    // The settings' own buttons go through the same check, whatever the server put in their place.
    opened.clear();
    SettingsLinks& links = SettingsLinks::Instance();
    SettingsModeInputs::OnFeedbackPressed();
    SettingsModeInputs::OnPrivacyPressed();
    SettingsModeInputs::OnTermsOfServicePressed();
    SettingsModeInputs::OnFaqPressed();
    EXPECT_THAT(opened, ElementsAre(links.supportMail, links.privacyPage, links.termsPage, links.helpPage));
    links.helpPage = "javascript:steal()";
    SettingsModeInputs::OnFaqPressed();
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(SettingsTest, OfflineTheBackendButtonsShowTheOfflineAlertAndTheRestStillWork) {
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Settle();
    const size_t alertsBefore = Game().Alerts().ActiveAlerts().size();
    SettingsModeInputs::OnChangeNamePressed();
    Frames(2);
    EXPECT_EQ(changeNameOpened, 0);
    EXPECT_EQ(Game().Alerts().ActiveAlerts().size(), alertsBefore + 1);

    SettingsModeInputs::OnCreditsPressed();
    Frames(2);
    EXPECT_NE(Game().Popups().GetActiveState(ePopupTypes::credits), nullptr) << "the credits need no backend";

    EventProcessor::TriggerEvent(SetGameOfflineEvent(false));
    SettingsModeInputs::OnChangeNamePressed();
    EXPECT_EQ(changeNameOpened, 1);
}

TEST_F(SettingsTest, TheTestScreenAndTheTestPopupEachShowTheirOwnTestAlert) {
    RegisterSettingsStates();
    for (const auto& [show, title] :
         {std::pair{&TestModeInputs::OnShowAlertPressed, Localization::Test_Alert_Title.Str},
          std::pair{&TestPopupInputs::OnShowAlertPressed, Localization::Test_Alert_OnPopup_Title.Str}}) {
        const size_t alertsBefore = Game().Alerts().ActiveAlerts().size();
        show();
        Frames(2);
        const auto& alerts = Game().Alerts().ActiveAlerts();
        ASSERT_EQ(alerts.size(), alertsBefore + 1);
        const auto* shown = dynamic_cast<const Tessarine::TestAlertState*>(alerts.back().get());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Params().TitleString, title);
    }
}

TEST_F(SettingsTest, ASocialLogInThatCannotStartGivesTheMusicBack) {
    MusicManager& music = *MusicManager::Instance();
    music.PlayMusic(MusicManager::Track::Menu, true);
    // Its SDK starts with the app's plug-ins, which this screen alone does not have: the handler would answer nothing.
    ASSERT_FALSE(platform::SocialNetwork::Instance().IsInitialised());
    SettingsModeInputs::OnFacebookPressed();
    Frames(2);
    ASSERT_TRUE(music.m_menuMusicSource.Get());
    EXPECT_FALSE(music.m_menuMusicSource.Get()->IsPaused());
}

}  // namespace
}  // namespace Tessarine::test
