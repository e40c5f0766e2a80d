/*
 * Checks what the feed carries from the simulation to the session: hit points, impacts, time and
 * distance. Each test changes something between steps, by Controller or by event, and reads the
 * session after the next Step.
 */
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

TEST_F(RaceTest, TheFeedTurnsLostHitPointsIntoOneImpactAndRisesIntoNone) {
    struct Case {
        int change;
        int damage;
    };
    for (const Case& c : {Case{-1, 1}, Case{-3, 3}}) {
        BeginEndless();
        DriveToGame();
        // Half a second of driving takes the impact timer past 0.4, so a restart to one STEP
        // cannot be mistaken for a timer that was low anyway.
        Steps(30);
        ASSERT_GT(Endless()->LastImpactTimer(), 0.4);
        Controller::AdjustHealth(c.change);
        Step();
        EXPECT_NEAR(Endless()->LastImpactTimer(), STEP, 1e-6) << c.change;  // restarted by this frame's impact
        EXPECT_EQ(Endless()->DamageTaken(), c.damage);
        EXPECT_EQ(Endless()->VehicleHP(), 4 + c.change);
        EXPECT_NEAR(Endless()->VehicleHealth(), (4 + c.change) / 4.0f, 1e-6f);
        EXPECT_EQ(Endless()->GamePhase(), eGamePhase::game);

        Controller::AdjustHealth(1);  // a checkpoint's gift
        Step();
        // A rise is no impact, so the timer runs on to two steps, while the damage drops by the
        // point regained: 3 - 1 = 2 in the second case.
        EXPECT_NEAR(Endless()->LastImpactTimer(), 2 * STEP, 1e-6);
        EXPECT_EQ(Endless()->DamageTaken(), c.damage - 1);
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));
    }
}

TEST_F(RaceTest, WhilePausedTheFeedSendsNoTimeAndTheSessionCountsNoDistance) {
    BeginEndless();
    DriveToGame();
    EventProcessor::TriggerEvent(GameTogglePauseEvent());
    const double distance = Endless()->TravelDistance();
    const float native = Controller::GetTotalDistMeters();
    const float left = Endless()->CountdownTimeleft();
    Steps(30);
    EXPECT_GT(Controller::GetTotalDistMeters(), native);  // nothing here stopped the simulation
    EXPECT_EQ(Endless()->TravelDistance(), distance);
    EXPECT_EQ(Endless()->CountdownTimeleft(), left);
    EventProcessor::TriggerEvent(GameTogglePauseEvent());
    // A new starting point, since the simulation drove on during the pause. The session must gain
    // only this one step's metres, not those of the pause.
    const float resumed = Controller::GetTotalDistMeters();
    Step();
    EXPECT_NEAR(Endless()->TravelDistance() - distance, Controller::GetTotalDistMeters() - resumed, 1e-3);
}

}  // namespace
}  // namespace Tessarine::Game::test
