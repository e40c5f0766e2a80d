// The Login screen's steps against the real service: the games-service wait, the log-in online and offline, a lost
// create-or-load reply, a pending merge, and the delayed exit to the tutorial or Home.
#include "game/backend/backend_fixture.h"
#include "game/framework/events/korvane_events.h"
#include "game/services/localization.h"
#include "game/services/notifications.h"
#include "game/services/social.h"
#include "game/shell/login/login_mode.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/social_services.h"

namespace Tessarine::test {
namespace {

using eState = LoginMode::eState;
using namespace std::chrono_literals;

// Forwards to the service, losing the reply of the next create-or-load once armed.
class LossyTransport final : public platform::BackendTransport {
public:
    explicit LossyTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override {
        if (loseCreateOrLoad && zRequest.find("CreateOrLoadUser") != std::string_view::npos) {
            loseCreateOrLoad = false;
            platform::BackendClient::Instance().LoseNextReply();
        }
        return m_service.Handle(zRequest);
    }
    bool loseCreateOrLoad = false;

private:
    cloud::Service& m_service;
};

class LoginScreenTest : public BackendTest {
protected:
    LoginScreenTest() {
        platform::Clock::Simulate(platform::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 9)) + 10h);
        m_transport = std::make_shared<LossyTransport>(*m_service);
        platform::BackendClient::Instance().SetTransport(m_transport);
        ModeStateFactory::Register(eMode::Login, &ModeStateFactory::Create<LoginModeState>);
        Settle();  // onto the Boot screen first
        Visit();
    }
    ~LoginScreenTest() override {
        LoginLinks::Instance() = LoginLinks{};
        platform::Clock::UseSystemClock();
    }

    // Onto the screen, as the Boot screen or a restart brings the player there.
    void Visit() {
        EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<LoginModeParams>(), eNavStackAction::CLEAR));
        Settle();
        LoginMode::OnTransitionIn();
    }
    // Fully active frames of the screen.
    void Run(int zFrames, float zSeconds = FRAME) {
        for (int i = 0; i < zFrames; ++i) {
            Frame(zSeconds);
            LoginMode::StepLogIn(zSeconds);
            LoginMode::CheckExit();
        }
    }
    // Runs until the log-in has asked to leave, recording each new label of the bar.
    void RunToExitRequest(int zLimit = 60) {
        for (int i = 0; i < zLimit && ExitMode() == eMode::NONE; ++i) {
            Run(1);
            const std::string& shown = Progress().label;
            if (!shown.empty() && (labels.empty() || labels.back() != shown)) labels.push_back(shown);
        }
        ASSERT_NE(ExitMode(), eMode::NONE) << "the log-in never completed";
    }
    eMode ExitMode() const {
        const auto* state = dynamic_cast<const LoginModeState*>(Game().Modes().CurrentState());
        return state ? state->ExitMode() : eMode::NONE;
    }
    // The Loading screen that the exit asked for, read before the navigation acts on it.
    const LoadingModeParams* RequestedLoading() const {
        return dynamic_cast<const LoadingModeParams*>(Game().Transitions().WantedModeParams().get());
    }
    static const LoginMode::Progress& Progress() { return LoginMode::Shared(); }
    static bool Offline() { return KorvaneStateManager::Game().InOfflineMode(); }

    std::shared_ptr<LossyTransport> m_transport;
    std::vector<std::string> labels;
};

// Read when a test runs: the table is another file's static.
#define AUTHENTICATING std::string(Localization::Screen_Login_Authentification.Str)
#define CREATING std::string(Localization::Screen_Login_CreatingProfile.Str)
#define COMPLETE std::string(Localization::Screen_Login_Complete.Str)

TEST_F(LoginScreenTest, ANewPlayerLogsInAnonymouslyAndLeavesForTheTutorialHalfASecondLater) {
    EXPECT_EQ(Progress().s_State, eState::WaitingFor_GameCenter);
    RunToExitRequest();
    EXPECT_EQ(labels, (std::vector{AUTHENTICATING, CREATING, COMPLETE}));
    EXPECT_FLOAT_EQ(Progress().value, LoginMode::COMPLETE_VALUE);
    EXPECT_FALSE(GameCenter::IsAuthenticated()) << "the games service refuses unless told otherwise";
    EXPECT_FALSE(Offline());
    EXPECT_TRUE(Game::MetaData::Instance().Session().HasCreatedData());
    EXPECT_GT(User().Garage().GetNumberOfUnlockedVehicles(), 0);
    EXPECT_EQ(ExitMode(), eMode::OnBoardingPlay);
    EXPECT_EQ(platform::AdMediation::Instance().UserId(), platform::BackendClient::Instance().ProfileId());
    EXPECT_EQ(NotificationHandler::Recreations(), 1);

    platform::Clock::Advance(400ms);
    Run(2);
    EXPECT_EQ(RequestedLoading(), nullptr) << "too early";
    platform::Clock::Advance(200ms);
    Run(1);  // the change of mode is a deferred input, taken on the next frame
    Frame();
    ASSERT_NE(RequestedLoading(), nullptr);
    EXPECT_EQ(RequestedLoading()->StageToLoad, StagesState::eStages::play);
    EXPECT_EQ(RequestedLoading()->ModeOnExit->ModeID(), eMode::OnBoardingPlay);
}

TEST_F(LoginScreenTest, AGamesServiceThatSignsInLateIsWaitedForAndItsIdentityIsUsed) {
    platform::GamesService::Instance().AllowSignIn("G2810", 5);
    LoginMode::Shared() = {};
    Visit();  // a first visit again, now that the service will sign in
    Run(3);
    EXPECT_EQ(Progress().s_State, eState::WaitingFor_GameCenter);
    int frames = 0;
    while (Progress().s_State == eState::WaitingFor_GameCenter && frames++ < 20) Run(1);
    EXPECT_TRUE(GameCenter::IsAuthenticated());
    EXPECT_EQ(Progress().s_State, eState::Start_Login) << "the frame that sees the answer does not authenticate yet";
    Run(1);
    EXPECT_EQ(Progress().s_State, eState::WaitingFor_Login);
    RunToExitRequest();
    EXPECT_EQ(GameCenter::GetUniversalIdLogin(), "G2810");
    const std::string password = GameCenter::GetUniversalIdLoginPassword();
    EXPECT_THAT(password, testing::MatchesRegex("G-?[0-9]+0"));
    EXPECT_FALSE(Offline());
    EXPECT_EQ(labels.back(), COMPLETE);
}

TEST_F(LoginScreenTest, AGamesServiceThatNeverAnswersIsGivenUpAfterFortySecondsOfCappedFrames) {
    platform::GamesService::Instance().AllowSignIn("G1", -1);
    LoginMode::Shared() = {};
    Visit();
    // Ten-second frames count half a second each: 80 of them reach 40 s, which is not yet more than 40.
    for (int i = 0; i < 81; ++i) LoginMode::StepLogIn(10.0f);
    EXPECT_EQ(Progress().s_State, eState::WaitingFor_GameCenter);
    LoginMode::StepLogIn(10.0f);
    EXPECT_EQ(Progress().s_State, eState::Start_Login);
    GameCenter::ProcessAuthentication(true);  // the sign-in answers after all
    EXPECT_FALSE(GameCenter::IsAuthenticated());
    EXPECT_FALSE(GameCenter::HasUniversalIdLogin());
    RunToExitRequest();
    EXPECT_FALSE(Offline());
}

TEST_F(LoginScreenTest, WithoutTheLinkTheBarJumpsToCompleteAndTheGamePlaysOffline) {
    platform::BackendClient::Instance().SetLinkUp(false);
    RunToExitRequest();
    EXPECT_EQ(labels, (std::vector{AUTHENTICATING, COMPLETE}));
    EXPECT_TRUE(Offline());
    EXPECT_EQ(NotificationHandler::Recreations(), 0) << "no session, no schedule";
    EXPECT_EQ(ExitMode(), eMode::OnBoardingPlay);
}

// The screen's steps run within each frame, before the frame's backend pump, as in the game.
class PlayedLoginScreenTest : public LoginScreenTest {
protected:
    PlayedLoginScreenTest() {
        Screen(eMode::Login).onActiveUpdate = [](float zRealDT) {
            LoginMode::StepLogIn(zRealDT);
            LoginMode::CheckExit();
        };
    }
    // Frames until the screen asks to leave, with the label and value that each frame draws.
    std::vector<std::pair<std::string, float>> PlayToExit() {
        std::vector<std::pair<std::string, float>> drawn;
        const auto asked = [this] { return !Game().Transitions().IsTransitioning() && ExitMode() != eMode::NONE; };
        for (int i = 0; i < 120 && !asked(); ++i) {
            Frame();
            if (!Progress().label.empty() && (drawn.empty() || drawn.back().first != Progress().label))
                drawn.emplace_back(Progress().label, Progress().value);
        }
        EXPECT_TRUE(asked()) << "the log-in never completed";
        return drawn;
    }
    void Return() {
        EventProcessor::TriggerEvent(SetGameRebootingEvent(true));
        LoginMode::Shared().label.clear();  // so that each label drawn from here is seen
        EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<LoginModeParams>(), eNavStackAction::CLEAR));
        LoginMode::OnTransitionIn();  // what the screen's transition in does
    }
};

TEST_F(PlayedLoginScreenTest, OfflineTheBarDrawsAuthenticationBeforeCompleteOnANewAndAReturningProfile) {
    using Drawn = std::vector<std::pair<std::string, float>>;
    const Drawn offline{{AUTHENTICATING, LoginMode::AUTH_BAR_VALUE}, {COMPLETE, LoginMode::COMPLETE_VALUE}};
    platform::BackendClient& client = platform::BackendClient::Instance();
    client.SetLinkUp(false);
    EXPECT_EQ(PlayToExit(), offline) << "a new profile";
    EXPECT_TRUE(Offline());

    client.SetLinkUp(true);
    Return();
    PlayToExit();
    ASSERT_FALSE(Offline()) << "the profile is made and saved";
    client.SetLinkUp(false);
    Return();
    EXPECT_EQ(PlayToExit(), offline) << "a returning profile";
    EXPECT_TRUE(Offline());
}

TEST_F(LoginScreenTest, ALostCreateOrLoadReplyFailsTheRequestAndPlaysTheSavedStateOffline) {
    RunToExitRequest();
    const int log = User().Profile().GetLogCode();
    ASSERT_FALSE(Offline());

    // A restart brings the player back; this time the profile's reply never comes.
    EventProcessor::TriggerEvent(SetGameRebootingEvent(true));
    m_transport->loseCreateOrLoad = true;
    Visit();
    EXPECT_EQ(Progress().s_State, eState::Start_Login) << "the games service is asked once a run";
    labels.clear();
    for (int i = 0; i < 30 && Progress().label != CREATING; ++i) Run(1);
    Run(3);  // the request goes out, and its reply is lost
    ASSERT_EQ(ExitMode(), eMode::NONE);
    platform::Clock::Advance(platform::BackendClient::REPLY_TIMEOUT + 1s);
    RunToExitRequest();
    EXPECT_TRUE(Offline()) << "a failed create-or-load plays offline";
    EXPECT_EQ(User().Profile().GetLogCode(), log) << "from the saved state";
    EXPECT_GT(User().Garage().GetNumberOfUnlockedVehicles(), 0);
    EXPECT_EQ(Game().Alerts().IsShowingAlertOfType(eAlertType::network_retry_offline), false);

    platform::Clock::Advance(1s);
    Run(1);
    EXPECT_FALSE(KorvaneStateManager::Game().IsRebooting()) << "switched off as the screen leaves";
}

TEST_F(LoginScreenTest, APendingMergeRunsBetweenTheProfileAndCompletionAndAnExistingPlayerGoesHome) {
    Game::MetaData::Instance().RequestMerge("an-unknown-profile");
    LoginLinks::Instance().isIntroDone = [] { return true; };
    RunToExitRequest(90);
    EXPECT_FALSE(Game::MetaData::Instance().WantToDoMerge());
    EXPECT_EQ(labels.back(), COMPLETE);
    EXPECT_FALSE(Offline()) << "the merge's refusal does not stop the log-in";
    EXPECT_EQ(ExitMode(), eMode::Home);
    platform::Clock::Advance(1s);
    Run(1);
    ASSERT_NE(RequestedLoading(), nullptr);
    EXPECT_EQ(RequestedLoading()->StageToLoad, StagesState::eStages::frontend);
    EXPECT_EQ(RequestedLoading()->ModeOnExit->ModeID(), eMode::Home);
}

}  // namespace
}  // namespace Tessarine::test
