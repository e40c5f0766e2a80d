// The autopilot, seeing only what the entry points give, drives every stage and both sides of every fork.
#include <set>

#include "sim_fixture.h"

namespace simtest {
namespace {

struct Route {
    int forkChoice;  // -1 left, 1 right
    std::set<int> stages;
};
void PrintTo(const Route& zRoute, std::ostream* oStream) { *oStream << (zRoute.forkChoice < 0 ? "left" : "right"); }

class AutopilotTest : public SimDrive, public ::testing::WithParamInterface<Route> {};

TEST_P(AutopilotTest, DrivesTheWholeRouteTreeOnOneSide) {
    const Route& route = GetParam();
    EndlessTree(eStage_City, 3);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_InitHealth(4);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    pilot.SetForkChoice(route.forkChoice);
    std::set<int> seen;
    int lastSection = -1, splits = 0;
    float lastTail = 0.0f;
    // The whole left or right tree is some 40 km: at least NeonHighway is reached.
    for (int step = 0; step < 60 * 60 * 15; ++step) {
        AutoStep(pilot);
        sSplineInfo info = INTERNAL_Game_GetSplineInfo();
        ASSERT_GE(info.TailM, lastTail);
        ASSERT_LE(INTERNAL_Game_GetTotalDistMeters() - info.TailM, 10.0f);
        lastTail = info.TailM;
        if (info.PlayerSectionIndex != lastSection) {
            lastSection = info.PlayerSectionIndex;
            sSectionInfo section = INTERNAL_Game_GetSectionInfo(lastSection);
            seen.insert(section.Stage);
            if (section.Stage == eStage_Split) {
                ++splits;
                INTERNAL_Game_AdjustHealth(2);  // what the Endless race gives at each checkpoint
            }
        }
        ASSERT_FALSE(INTERNAL_Game_HasCrashed()) << "crashed at " << info.TailM << " m in section " << lastSection;
        if (seen.count(eStage_NeonHighway) && info.TailM > INTERNAL_Game_GetSectionInfo(lastSection).StartM + 2000.0f)
            break;
    }
    EXPECT_EQ(splits, 4);
    for (int stage : route.stages) EXPECT_TRUE(seen.count(stage)) << "never reached stage " << stage;
    EXPECT_EQ(INTERNAL_Game_GetSplineInfo().SplitDirectionTaken, route.forkChoice);
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, AutopilotTest,
    ::testing::Values(Route{-1, {eStage_City, eStage_Casino, eStage_Desert, eStage_Rural, eStage_NeonHighway}},
                      Route{1, {eStage_City, eStage_Marina, eStage_Industrial, eStage_Harbour, eStage_NeonHighway}}),
    [](const ::testing::TestParamInfo<Route>& zInfo) { return zInfo.param.forkChoice < 0 ? "Left" : "Right"; });

// Classic has no traffic but blockers and a rising minimum speed; the tutorial road has neither.
TEST_F(SimDrive, AutopilotDrivesClassicAndTheTutorialRoad) {
    for (int stage : {eStage_Classic, eStage_OnBoarding}) {
        if (stage == eStage_Classic) {
            OneStage(eStage_Classic, 24, INF);
            INTERNAL_Game_SetIsClassicMap(true);
        } else {
            INTERNAL_Game_ClearStages(eStage_OnBoarding);
            INTERNAL_Game_AddStage3(true, eSegmentType_RoadEndless, eStage_OnBoarding);
            INTERNAL_Game_SetIsClassicMap(false);
            INTERNAL_Game_SetIsTutorial(true);
        }
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        INTERNAL_Game_InitHealth(stage == eStage_Classic ? 2 : 0);
        if (stage == eStage_Classic) INTERNAL_Game_SetIncreaseMinSpeed(true);
        autopilot::Autopilot pilot(DirectApi());
        pilot.SetMode(autopilot::Mode::Drive);
        for (int step = 0; step < 60 * 120 && !INTERNAL_Game_HasCrashed(); ++step) AutoStep(pilot);
        EXPECT_FALSE(INTERNAL_Game_HasCrashed()) << "stage " << stage;
        EXPECT_GT(INTERNAL_Game_GetTotalDistMeters(), 5000.0f) << "stage " << stage;
        EXPECT_EQ(INTERNAL_Game_GetSectionInfo(0).Stage, stage);
    }
}

// Turned off mid-drive with its finger down and on again in the next drive, the autopilot drives that one as well
// as the first: nothing of the first drive's finger or road steers the second.
TEST_F(SimDrive, AutopilotDrivesTheNextDriveAsWellAsTheFirst) {
    autopilot::Autopilot pilot(DirectApi());
    float driven[2] = {};
    for (float& metres : driven) {
        EndlessTree(eStage_City, 3);
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        INTERNAL_Game_InitHealth(4);
        pilot.SetMode(autopilot::Mode::Drive);
        for (int step = 0; step < 60 * 30; ++step) AutoStep(pilot);
        ASSERT_FALSE(INTERNAL_Game_HasCrashed());
        metres = INTERNAL_Game_GetTotalDistMeters();
        pilot.SetMode(autopilot::Mode::Off);
        Steps(30, false);  // the player's hand leaves the screen with the autopilot off
    }
    EXPECT_GT(driven[1], driven[0] * 0.95f);
}

TEST_F(SimDrive, AutopilotCrashModeFindsTrouble) {
    EndlessTree(eStage_City, 3);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_InitHealth(1);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Crash);
    for (int step = 0; step < 60 * 60 && !INTERNAL_Game_HasCrashed(); ++step) AutoStep(pilot);
    EXPECT_TRUE(INTERNAL_Game_HasCrashed());
}

// A survival drive on the stock car: endless City with its traffic and blockers, and the minimum speed rising to
// where lifting off no longer slows it. Over twenty minutes the autopilot loses at most one heart: it sees a blocked
// lane early enough to leave it, and a lane change in a bend stops in its lane instead of swinging on into the next.
TEST_F(SimDrive, AutopilotKeepsItsHeartsOnALongSurvivalDrive) {
    for (int seed : {3, 11, 29}) {
        SCOPED_TRACE(seed);
        OneStage(eStage_City, seed, INF);
        INTERNAL_Game_SetPlayerVehicleStats(0.0f, 0.0f, 0.0f, 0.0f);
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        INTERNAL_Game_InitHealth(4);
        INTERNAL_Game_SetIncreaseMinSpeed(true);
        autopilot::Autopilot pilot(DirectApi());
        pilot.SetMode(autopilot::Mode::Drive);
        for (int step = 0; step < 60 * 60 * 20 && !INTERNAL_Game_HasCrashed(); ++step) AutoStep(pilot);
        EXPECT_GE(INTERNAL_Game_GetVehicleHP(), 3);
        EXPECT_GT(INTERNAL_Game_GetTotalDistMeters(), 75000.0f);  // near the top speed most of the way
    }
}

}  // namespace
}  // namespace simtest
