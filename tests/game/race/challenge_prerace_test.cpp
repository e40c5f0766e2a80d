// The Challenge pre-race screen: what the leaderboard covers, and where Drive leads when the game is offline, when
// the service refuses the race and when it registers it.
#include <gmock/gmock.h>

#include "game/data/game_data.h"
#include "game/race/challenge_prerace/challenge_mode.h"
#include "game/race/challenge_session.h"
#include "game/shell/alerts/standard_alerts.h"
#include "platform/sdk/backend_client.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eChallengeType = ChallengeGameData::eChallengeType;

class ChallengePreRaceTest : public RaceTest {
protected:
    ChallengePreRaceTest() {
        SignIn();
        Settle();
        // The real screen, built once the start-up's scene loads are done and handed to the navigation.
        screen = &BuildChallengeScreen();
        root->ModeNavigationManager().CreateManual();
        errors.Take();
    }
    ~ChallengePreRaceTest() override { platform::BackendClient::Instance().SetLinkUp(true); }

    // As the select screen leaves it: the session begun, City's beat-the-clock chosen, this screen stacked on top.
    void OpenPreRace() {
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Challenge));
        for (const auto& challenge : GameData::Instance().Challenges.GetChallengesForStage(eStage::City)) {
            if (challenge->ChallengeType() == eChallengeType::BeatTheClock) {
                EventProcessor::TriggerEvent(ChallengeSessionSelectChallengeEvent(challenge->ChallengeUID()));
            }
        }
        Go(eMode::Challenge, eNavStackAction::STACK);
        ASSERT_EQ(CurrentMode(), eMode::Challenge);
    }
    // A tap on Drive; its event waits for the next frame, as every tap's does.
    void TapDrive() {
        ChallengeModeInputs::OnDrivePressed();
        Frame();
    }
    static bool Waiting() { return KorvaneStateManager::Game().IsWaitingForNetwork(); }
    static eGamePhase Phase() { return ChallengeSessionHelper::ObtainSessionState()->GamePhase(); }
    // The offline alerts open, whatever else is shown over them.
    int OfflineAlerts() const {
        int count = 0;
        for (const auto& alert : Game().Alerts().ActiveAlerts()) {
            const auto* simple = dynamic_cast<const SimpleAlertState*>(alert.get());
            count += simple && simple->Params().Title == Localization::Alert_Offline_Title.Str ? 1 : 0;
        }
        return count;
    }

    ChallengeMode* screen = nullptr;
};

TEST_F(ChallengePreRaceTest, TheLeaderboardHidesOnlyTheButtonBar) {
    OpenPreRace();
    const ChallengeMode& view = *screen;
    const auto shown = [&view] {
        return std::vector<bool>{
            view.m_bottomContainer->IsActiveInHierarchy(), view.m_challengeDetails->GetNode().IsActiveInHierarchy(),
            view.m_carSelectView->IsActiveInHierarchy(), view.m_carName->GetNode().IsActiveInHierarchy()};
    };
    EXPECT_THAT(shown(), testing::Each(true));

    ChallengeModeInputs::OnLeaderboardPressed();
    Frames(2);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, true, true)) << "bar, details, car, car's name";

    ChallengeModeInputs::OnLeaderboardPressed();
    Frames(2);
    EXPECT_THAT(shown(), testing::Each(true));
}

TEST_F(ChallengePreRaceTest, DriveWhileOfflineShowsTheOfflineAlertAndRegistersNothing) {
    OpenPreRace();
    SetOffline(true);
    Frame();
    const int before = OfflineAlerts();
    TapDrive();
    EXPECT_EQ(OfflineAlerts(), before + 1);
    EXPECT_FALSE(Waiting());
    PumpBackend();
    EXPECT_EQ(Phase(), eGamePhase::setup);
    EXPECT_EQ(CurrentMode(), eMode::Challenge);
    EXPECT_NE(Game().Transitions().WantedModeID(), eMode::Loading);
}

TEST_F(ChallengePreRaceTest, OnlyARegisteredRaceLeavesForTheRoadAndARefusedOneStaysOnTheScreen) {
    struct Case {
        const char* name;
        bool linkUp;
        eGamePhase phase;
        bool loading;
    };
    for (const Case& c :
         {Case{"refused", false, eGamePhase::setup, false}, Case{"registered", true, eGamePhase::intro, true}}) {
        SCOPED_TRACE(c.name);
        if (!ChallengeSessionHelper::ObtainSessionState()) OpenPreRace();
        platform::BackendClient::Instance().SetLinkUp(c.linkUp);
        EventProcessor::TriggerEvent(ChallengeDriveEvent());
        EXPECT_TRUE(Waiting()) << "the registration is under way";
        EXPECT_EQ(Phase(), eGamePhase::setup);
        PumpBackend();
        EXPECT_FALSE(Waiting());
        EXPECT_EQ(OfflineAlerts(), 0);
        EXPECT_EQ(Phase(), c.phase);
        EXPECT_EQ(Game().Transitions().WantedModeID() == eMode::Loading, c.loading);
        if (!c.loading) {
            EXPECT_EQ(CurrentMode(), eMode::Challenge);
        }
        errors.Take();
    }
}

}  // namespace
}  // namespace Tessarine::Game::test
