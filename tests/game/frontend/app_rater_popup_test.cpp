// The app-rater feedback popup: "not now" remembers the day here, "never" waits for the server's reply, and the
// feedback link, which the server may replace, is opened first and only when it is http, https or mailto.
#include "game/frontend/app_rater/app_rater_popup.h"

#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/frontend/settings/settings_mode.h"

namespace Tessarine::test {
namespace {

using eOnBoarding = Game::OnBoardingTypes::eOnBoarding;

// This is a base rather than a member because bases are built in the order they are listed: the
// popup exists before the BackendTest constructor and the fixture's own body run.
struct AppRaterPopupBuilt {
    AppRaterFeedbackPopup& popup = BuildAppRaterFeedbackPopup();
};

class AppRaterPopupTest : protected AppRaterPopupBuilt, public BackendTest {
protected:
    // The errors logged while signing in are taken and dropped last, so that a test which reads
    // the log sees just the lines it caused itself.
    AppRaterPopupTest() {
        SignIn();
        // The opener captures this fixture, so it must not outlive it; the destructor puts a
        // default SettingsLinks back. Returning true reports the link as opened, though no browser
        // is started.
        SettingsLinks::Instance().opener = [this](std::string_view zUrl) {
            // The step must not be done yet when the link opens.
            opened.emplace_back(zUrl, User().Progress().IsOnBoardingComplete(eOnBoarding::appRater));
            return true;
        };
        Settle();
        errors.Take();
    }
    // Both objects are shared by the whole process, so a recorder or a link left behind would
    // reach the tests that run after this one.
    ~AppRaterPopupTest() override {
        SettingsLinks::Instance() = SettingsLinks{};
        Game::GameData::Instance().AppRaterFeedbackLink = m_shippedLink;
    }

    void Open() {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<AppRaterFeedbackPopupParams>()));
        Frame();
    }
    bool IsOpen() const { return Game().Popups().GetActiveState(ePopupTypes::appRaterFeedback) != nullptr; }
    AppRaterFeedbackPopupController& Controller() { return *AppRaterFeedbackPopupController::Find(); }

    // A copy, made before the constructor body signs in and before a test can write its own link
    // over the shared one.
    const std::string m_shippedLink = Game::GameData::Instance().AppRaterFeedbackLink;
    std::vector<std::pair<std::string, bool>> opened;  // the link, and whether the step was done by then
};

TEST_F(AppRaterPopupTest, NotNowRemembersTheTimeInTheSettingsFileAndClosesAtOnce) {
    platform::Clock::Simulate(platform::Clock::UtcNow() + std::chrono::hours(24 * 40));
    Open();
    EventProcessor::TriggerEvent(AppRaterFeedbackNotNowEvent());
    Frame();
    EXPECT_FALSE(IsOpen()) << "no reply awaited";
    // A second UserData that loads nothing but the local preferences stands for the next launch,
    // so equal dates prove that the date was stored and not merely held in memory.
    Game::UserData nextRun;
    nextRun.LoadLocalPrefs();
    EXPECT_EQ(nextRun.GetLocalPrefs().m_lastAppRaterDate, User().GetLocalPrefs().m_lastAppRaterDate);
    EXPECT_FALSE(User().CanShowAppRater()) << "not again the same day";
    // The simulated clock is shared too. The checks above are all EXPECT, which do not leave the
    // test on failure, so this line is still reached.
    platform::Clock::UseSystemClock();
}

TEST_F(AppRaterPopupTest, SubmitOpensTheLinkFirstAndClosesOnlyOnTheReply) {
    Open();
    EventProcessor::TriggerEvent(AppRaterFeedbackSubmitEvent());
    // No frame has run since the event, so the link must already be open here while the popup
    // still waits.
    EXPECT_TRUE(IsOpen()) << "open until the reply";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, Game::GameData::Instance().AppRaterFeedbackLink);
    EXPECT_FALSE(opened[0].second) << "the link opens before the step is sent";
    Frames(6);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(User().Progress().IsOnBoardingComplete(eOnBoarding::appRater));
}

TEST_F(AppRaterPopupTest, AFeedbackLinkThatIsNoWebOrMailLinkIsRefusedAndTheStepStillRecorded) {
    // None of the three schemes is http, https or mailto. Each round must still close the popup,
    // which shows that a refused link does not hold up the step.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end"}) {
        Game::GameData::Instance().AppRaterFeedbackLink = link;
        Open();
        Controller().SubmitMessage();
        Frames(6);
        EXPECT_FALSE(IsOpen()) << link;
    }
    EXPECT_TRUE(opened.empty());
    int refused = 0;
    // Other logged lines count as 0, so the total is 3 only if each of the three links was refused
    // exactly once.
    for (const std::string& line : errors.Take()) refused += line.starts_with("Refused to open a link") ? 1 : 0;
    EXPECT_EQ(refused, 3);
    // The same route with an allowed scheme takes the recorder from 0 links to 1, so the refusals
    // above came from the scheme and not from a route that opens nothing.
    Game::GameData::Instance().AppRaterFeedbackLink = "mailto:feedback@example.com";
    Open();
    Controller().SubmitMessage();
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace Tessarine::test
