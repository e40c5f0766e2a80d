// The race rules the game relies on: health, hits, boosts, switches, speeds, drift and counts.
#include "sim/library.h"
#include "sim_fixture.h"

namespace simtest {
namespace {

// Each test begins with a running play drive that is still in its intro, on an endless City stage
// with a fixed seed. Tests that need steering or contact call PastIntro first, then put cars and
// blockers in the player's path.
class RulesTest : public SimDrive {
protected:
    void SetUp() override {
        SimDrive::SetUp();
        OneStage(eStage_City, 4, INF);
        INTERNAL_Game_SetMaxPlayTraffic(0);  // encounters are placed by hand
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    }
    // This reaches the library's own drive, so a test can write to the pools and read the road
    // directly, while the INTERNAL_Game calls act on the same state.
    sim::Drive& Drive() { return sim::Lib().m_drive; }
    // Past the intro, at speed on the straight start.
    void PastIntro() {
        while (INTERNAL_Game_IsInIntro()) Step(true);
    }
    // The car is put on the player's own line at 5 m/s, so a faster player runs into it unless
    // something prevents the hit. The slot is overwritten without a look at whether it is in use,
    // so encounters that must coexist need different slots.
    void PlaceCarAhead(int zSlot, float zAhead) {
        sim::TrafficCar& car = Drive().Pools().Cars()[zSlot];
        car.active = true;
        car.m = Drive().GetCar().RoadM() + zAhead;
        car.offset = car.cruise = 0.0f;
        car.offset = Drive().GetCar().Lateral();
        car.speed = car.cruise = 5.0f;
        // The lane is worked out from the offset, so this has to come after the offset is final.
        car.lane = sim::LaneOf(car.offset);
        car.laneTimer = 100.0f;
    }
};

TEST_F(RulesTest, HealthStartsClampsNeverRevivesAndResetRevives) {
    struct Case {
        int init, adjust, hp;
        bool crashed;
    };
    // A start value of 0 or below gives the default of 4. The start value is also the ceiling, so
    // 3 plus 5 stays 3, and the floor is 0, so 2 minus 5 gives 0 and a crash. The last case leaves
    // a crashed car with a maximum of 2 for the checks below.
    for (Case c : {Case{0, 0, 4, false}, Case{-2, 0, 4, false}, Case{3, 5, 3, false}, Case{3, -1, 2, false},
                   Case{2, -5, 0, true}}) {
        INTERNAL_Game_InitHealth(c.init);
        INTERNAL_Game_AdjustHealth(c.adjust);
        EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), c.hp) << c.init << " " << c.adjust;
        EXPECT_EQ(INTERNAL_Game_HasCrashed(), c.crashed);
    }
    INTERNAL_Game_AdjustHealth(2);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 0);  // never revives
    Steps(60 * 3, true);
    EXPECT_LT(INTERNAL_Game_GetSpeed(), 15.0f);  // a crashed car stops by itself
    INTERNAL_Game_ResetNow(true, true);
    // The reset refills to the 2 points of the last InitHealth call and not to the default of 4.
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 2);
    EXPECT_FALSE(INTERNAL_Game_HasCrashed());
}

TEST_F(RulesTest, DamageLevelsShowSmokeOnlyWhenHurt) {
    INTERNAL_Game_InitHealth(4);
    // One lost point is not shown yet: 4 and 3 points both give level 0, then 2 gives 1, 1 gives 2
    // and a wreck gives 3.
    const int levels[5] = {0, 0, 1, 2, 3};  // by hit points 0..4
    for (int hp = 4; hp >= 0; --hp) {
        EXPECT_EQ(INTERNAL_Game_GetDamageLevel(), levels[hp]) << hp;
        INTERNAL_Game_AdjustHealth(-1);
    }
}

// Hit points go from 4 to 3 on the first car, stay at 3 through the second and drop to 1 on the
// blocker.
TEST_F(RulesTest, TrafficCostsOneBlockerTwoWithImmunityBetween) {
    INTERNAL_Game_InitHealth(4);
    PastIntro();
    PlaceCarAhead(0, 20.0f);
    PlaceCarAhead(1, 40.0f);  // met within the immunity
    // The 45 steps are three quarters of a second, short enough for both cars to be met before the
    // immunity from the first hit runs out.
    for (int i = 0; i < 45; ++i) Step(true);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 3);
    Steps(120, true);  // immunity over
    // Both cars are taken off the road so that the loss measured next can come from the blocker
    // alone.
    Drive().Pools().Park(0);
    Drive().Pools().Park(1);
    sim::Blocker& blocker = Drive().Pools().Blockers()[0];
    blocker.active = true;
    blocker.m = Drive().GetCar().RoadM() + 30.0f;
    blocker.x = Drive().GetCar().Lateral();
    Steps(60, true);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 1);
    EXPECT_FALSE(blocker.active);  // knocked away
    sVector3 point = INTERNAL_Game_GetLastCollisionPoint();
    EXPECT_GT(point.z, 100.0f);
}

TEST_F(RulesTest, ShieldAndNoDamageSwitchKeepHitPoints) {
    INTERNAL_Game_InitHealth(4);
    PastIntro();
    INTERNAL_Game_ActivateBoost(eBoost_Shield);
    PlaceCarAhead(0, 20.0f);
    Steps(60, true);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 4);
    // Together with the second before it this makes 11 seconds, by which time the shield has run
    // out. The second half of the test therefore shows the damage switch working without its help.
    Steps(60 * 10, true);
    EXPECT_FALSE(INTERNAL_Game_IsBoostActive());
    INTERNAL_Game_SetAllowDamage(false);
    PlaceCarAhead(1, 20.0f);
    Steps(60, true);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 4);
}

TEST_F(RulesTest, BoostsTimeOutAndNoneOrHealthDoNothing) {
    PastIntro();
    // Neither value may start a timed boost, so the active flag has to stay false right after the
    // call.
    for (int boost : {eBoost_None, eBoost_Health}) {
        INTERNAL_Game_ActivateBoost(boost);
        EXPECT_FALSE(INTERNAL_Game_IsBoostActive());
    }
    INTERNAL_Game_ActivateBoost(eBoost_Nitrous);
    EXPECT_TRUE(INTERNAL_Game_IsBoostActive());
    // The speed is sampled 3 seconds in, while the 4 second boost still runs. Two more seconds
    // take the clock to 5, past its end.
    Steps(60 * 3, true);
    float boosted = INTERNAL_Game_GetSpeed();
    EXPECT_GT(boosted, INTERNAL_Game_GetPlayerVehicleMaxSpeed() * 1.02f);  // past the normal top speed
    Steps(60 * 2, true);
    EXPECT_FALSE(INTERNAL_Game_IsBoostActive());  // 4 s with the nitrous stat at 0
    INTERNAL_Game_ActivateBoost(eBoost_Repellent);
    // Checks at 9 and 11 seconds put the end of the repellent between the two without tying the
    // test to an exact step.
    Steps(60 * 9, true);
    EXPECT_TRUE(INTERNAL_Game_IsBoostActive());
    Steps(60 * 2, true);
    EXPECT_FALSE(INTERNAL_Game_IsBoostActive());
}

TEST_F(RulesTest, HoldAcceleratesReleaseSlowsToTheFloorAndStatsSetTheTopSpeed) {
    INTERNAL_Game_SetStraightOnly(true);  // an unsteered car would meet the barrier in the first bend
    int steps = 0;
    // The cap of 20 seconds ends the loop if the car never gets to 60 m/s, and the time check
    // below then fails instead of the test hanging.
    while (INTERNAL_Game_GetSpeed() < 60.0f && steps < 60 * 20) {
        Step(true);
        ++steps;
        EXPECT_TRUE(INTERNAL_Game_IsAccelerating());
    }
    EXPECT_NEAR(steps / 60.0f, 6.0f, 1.0f);  // 0-60 m/s
    // Releasing does not stop the car: within 12 seconds it settles at a floor of 20 m/s.
    Steps(60 * 12, false);
    EXPECT_FALSE(INTERNAL_Game_IsAccelerating());
    EXPECT_NEAR(INTERNAL_Game_GetSpeed(), 20.0f, 0.5f);

    INTERNAL_Game_SetPlayerVehicleStats(1.0f, 1.0f, 1.0f, 1.0f);
    // With full stats the top speed is 250 / 2.2369363, about 111.76 m/s, just under the limit of
    // 112 used at the end of this test.
    EXPECT_NEAR(INTERNAL_Game_GetPlayerVehicleMaxSpeed(), 250.0f / 2.2369363f, 0.01f);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    // The switch is set again after the new start, so the long run at top speed does not rely on
    // the earlier setting lasting.
    INTERNAL_Game_SetStraightOnly(true);
    Steps(60 * 40, true);
    EXPECT_GT(INTERNAL_Game_GetSpeed(), 100.0f);
    EXPECT_LE(INTERNAL_Game_GetSpeed(), 112.0f);
}

TEST_F(RulesTest, HardSteeringAtSpeedDriftsAndTheDriftMeterReadsZeroBetweenDrifts) {
    PastIntro();
    Steps(60, true);
    // The press begins in the middle of the screen and then moves sideways by 0.15 of the width,
    // so the car is steered by a held press that has moved.
    Step(true, WIDTH * 0.5f);
    Steps(40, true, WIDTH * 0.5f + WIDTH * 0.15f);  // full lock
    EXPECT_TRUE(INTERNAL_Game_IsDrifting());
    EXPECT_GT(INTERNAL_Game_GetCurrentDriftMeters(), 10.0f);
    // Returning to the middle ends the drift within 10 steps. The current meter falls back to zero
    // while the total keeps the metres.
    Steps(10, true, WIDTH * 0.5f);
    EXPECT_FALSE(INTERNAL_Game_IsDrifting());
    EXPECT_EQ(INTERNAL_Game_GetCurrentDriftMeters(), 0.0f);
    EXPECT_GT(INTERNAL_Game_GetTotalDriftMeters(), 10.0f);
    INTERNAL_Game_SetAllowDrifting(false);
    // The same amount of lock, now to the other side, must not start a drift once drifting is
    // switched off.
    Steps(40, true, WIDTH * 0.5f - WIDTH * 0.15f);
    EXPECT_FALSE(INTERNAL_Game_IsDrifting());
}

TEST_F(RulesTest, UnsteeredCarMeetsTheBarrierAndDisabledControlBrakesOnTheRoad) {
    // A large supply of points lets the car survive 40 seconds of barrier contact. With the
    // default a crash could end the run before control is taken away.
    INTERNAL_Game_InitHealth(100);
    PastIntro();
    int touches = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        Step(true);  // held, never steered
        // This adds up the steps spent sparking, so one long scrape counts many times. The test
        // needs no more than one.
        touches += INTERNAL_Game_IsSparking();
    }
    EXPECT_GT(touches, 0);
    INTERNAL_Game_SetDisabledControl(true);
    for (int i = 0; i < 60 * 12; ++i) {
        Step(true, WIDTH);  // steering is ignored
        sVector3 centre, tangent;
        INTERNAL_Game_GetCenterSplineDataAtTimeM(INTERNAL_Game_GetTotalDistMeters(), &centre, &tangent);
        sVector3 car = WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(Find(u"PlaySession/Player"), 0));
        // The distance is checked on each step of the braking, so leaving the road for a moment
        // fails even if the car ends up back on it.
        ASSERT_LT(Distance(car, centre), 12.5f);
    }
    // The press is still held, yet the car comes to rest. Disabled control overrides both the
    // throttle and the 20 m/s floor of a released car.
    EXPECT_LT(INTERNAL_Game_GetSpeed(), 0.5f);
}

// Vehicle type, stats and the tutorial flag describe the player's set-up and survive a start.
// Drifting, control and the boost belong to one race and return to their defaults.
TEST_F(RulesTest, ADriveStartResetsTheRaceSwitchesAndKeepsTheSetUp) {
    INTERNAL_Game_SetPlayerVehicleType(4);
    INTERNAL_Game_SetPlayerVehicleStats(0.5f, 0.0f, 0.5f, 0.0f);
    INTERNAL_Game_SetIsTutorial(true);
    INTERNAL_Game_SetStraightOnly(true);
    INTERNAL_Game_SetDisabledControl(true);
    INTERNAL_Game_SetAllowDrifting(false);
    INTERNAL_Game_SetIncreaseMinSpeed(true);
    INTERNAL_Game_ActivateBoost(eBoost_Shield);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    EXPECT_TRUE(INTERNAL_Game_IsAllowingDrifting());
    EXPECT_FALSE(INTERNAL_Game_IsBoostActive());
    EXPECT_EQ(INTERNAL_Game_GetTrafficPassedCount(), 0);
    EXPECT_EQ(INTERNAL_Game_GetTotalDistMeters(), 0.0f);
    EXPECT_NE(Find(u"PlaySession/Player/MUSCLECAR_GT"), nullptr);
    EXPECT_EQ(Find(u"PlaySession/Player/Lemons"), nullptr);
    // These stats give 200 / 2.2369363, about 89.41 m/s, which shows that the new drive took them
    // over.
    EXPECT_NEAR(INTERNAL_Game_GetPlayerVehicleMaxSpeed(), 200.0f / 2.2369363f, 0.01f);
    Steps(60 * 8, true);
    EXPECT_GT(INTERNAL_Game_GetSpeed(), 30.0f);  // control was given back
    EXPECT_TRUE(Drive().m_setup.tutorial);
}

TEST_F(RulesTest, TheRisingMinimumSpeedHoldsAReleasedCarAboveTheFloor) {
    PastIntro();
    INTERNAL_Game_SetIncreaseMinSpeed(true);
    Steps(60 * 60, false);
    // Without the switch a released car settles near 20 m/s, so 35 after a minute can only come
    // from the raised minimum.
    EXPECT_GT(INTERNAL_Game_GetSpeed(), 35.0f);
}

TEST_F(RulesTest, StraightOnlySwitchesBothWaysMidDrive) {
    PastIntro();
    // This gives the sharpest bend between zFrom and 480 m ahead, left or right, sampled at steps
    // of 10 m.
    auto bendAhead = [&](float zFrom) {
        float most = 0.0f;
        for (float d = zFrom; d < 480.0f; d += 10.0f)
            most = std::max(most, std::abs(Drive().m_road.FrameAt(INTERNAL_Game_GetTotalDistMeters() + d).curvature));
        return most;
    };
    INTERNAL_Game_SetStraightOnly(true);
    Steps(60 * 5, true);
    // Only the far stretch is judged, because nearer road may have been laid before the switch. A
    // curvature of 1e-4 is a radius of 10 km, straight for all practical purposes.
    EXPECT_LT(bendAhead(360.0f), 1e-4f);
    INTERNAL_Game_SetStraightOnly(false);
    float most = 0.0f;
    // Bends come when the generator lays one, so the road is looked at once a second for up to 30
    // seconds, and the loop stops at the first radius under 1 km.
    for (int i = 0; i < 30 && most < 1e-3f; ++i) {
        Steps(60, true);
        most = std::max(most, bendAhead(350.0f));
    }
    EXPECT_GT(most, 1e-3f);
}

}  // namespace
}  // namespace simtest

namespace simtest {
namespace {

TEST_F(RulesTest, TheIntroIsAboutThreeSecondsOfStraightDriving) {
    EXPECT_TRUE(INTERNAL_Game_IsInIntro());
    int steps = 0;
    // SetUp has just started the drive, so this counts the whole intro. About 180 steps are
    // expected, and the cap of 600 ends the loop if the intro never does.
    for (; INTERNAL_Game_IsInIntro() && steps < 600; ++steps) Step(true, WIDTH);  // steering is not taken yet
    EXPECT_NEAR(steps / 60.0f, 3.0f, 0.1f);
    sVector3 centre, tangent;
    INTERNAL_Game_GetCenterSplineDataAtTimeM(INTERNAL_Game_GetTotalDistMeters(), &centre, &tangent);
    sVector3 car = WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(Find(u"PlaySession/Player"), 0));
    // A press at the right edge would pull a steered car well away, so staying within 3 m of the
    // centre line shows that it was ignored.
    EXPECT_LT(Distance(car, centre), 3.0f);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), INTERNAL_Game_GetVehicleMaxHP());
}

TEST_F(RulesTest, TrafficOneLaneOverPassesWithoutContactAndNothingTunnelsAtTopSpeed) {
    INTERNAL_Game_InitHealth(4);
    INTERNAL_Game_SetStraightOnly(true);
    PastIntro();
    PlaceCarAhead(0, 60.0f);
    // PlaceCarAhead puts the car on the player's line, and 4.5 m to the side is enough to pass
    // without a hit or a spark.
    Drive().Pools().Cars()[0].offset += 4.5f;  // the next lane
    Steps(120, true);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 4);
    EXPECT_FALSE(INTERNAL_Game_IsSparking());

    INTERNAL_Game_SetPlayerVehicleStats(1.0f, 1.0f, 1.0f, 1.0f);
    INTERNAL_Game_ActivateBoost(eBoost_Nitrous);
    Steps(60 * 4, true);
    // Above 90 m/s the car covers more than 1.5 m in a step, and a slower one would not put
    // tunnelling to the test. The blocker 40 m ahead is reached in under half a second and must
    // still take 2 of the 4 points.
    ASSERT_GT(INTERNAL_Game_GetSpeed(), 90.0f);
    sim::Blocker& blocker = Drive().Pools().Blockers()[1];
    blocker.active = true;
    blocker.m = Drive().GetCar().RoadM() + 40.0f;
    blocker.x = Drive().GetCar().Lateral();
    Steps(60, true);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), 2);
}

TEST_F(RulesTest, TheRepellentMovesTrafficAsideAndLetsItBack) {
    PastIntro();
    PlaceCarAhead(0, 50.0f);
    sim::TrafficCar& car = Drive().Pools().Cars()[0];
    // The helper's 5 m/s is replaced by 25, which slows the approach and leaves the repellent time
    // to act before the player arrives.
    car.speed = car.cruise = 25.0f;
    INTERNAL_Game_ActivateBoost(eBoost_Repellent);
    Steps(30, true);
    // The side position is asked from the pools and not read from the car's offset. The car began
    // on the player's own line, so the gap of over 3 m is the push.
    float aside = std::abs(Drive().Pools().LateralOf(Drive().m_road, car) - Drive().GetCar().Lateral());
    EXPECT_GT(aside, 3.0f);
    EXPECT_EQ(INTERNAL_Game_GetVehicleHP(), INTERNAL_Game_GetVehicleMaxHP());
}

}  // namespace
}  // namespace simtest
