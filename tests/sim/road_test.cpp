// The road contract: sections, splits, the centre line and its shape.
#include "sim_fixture.h"

namespace simtest {
namespace {

using RoadTest = SimDrive;

// Section 0 is the starting stage, section 1 the split and section 2 the branch taken, each
// starting where the one before it ends: 0 to 4572, 4572 to 5572, then 5572 to 12430 m.
TEST_F(RoadTest, SectionsFollowTheStageListAndEachSplitIsDecidedByTheCarsSide) {
    EndlessTree(eStage_City);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    sSectionInfo first = INTERNAL_Game_GetSectionInfo(0);
    EXPECT_EQ(first.Stage, eStage_City);
    EXPECT_FLOAT_EQ(first.StartM, 0.0f);
    EXPECT_FLOAT_EQ(first.EndM, 4572.0f);
    EXPECT_EQ(INTERNAL_Game_GetSectionInfo(1).Stage, eStage__NotSet);  // not yet built
    // A zero EndM is the answer while no split has been passed, so a caller can tell it from a
    // real split section.
    EXPECT_EQ(INTERNAL_Game_GetLastSplitSection().EndM, 0.0f);

    // A crashed car comes to rest by itself, so with damage on a single bad hit could keep the
    // pilot from ever reaching the fork.
    INTERNAL_Game_SetAllowDamage(false);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    pilot.SetForkChoice(1);
    bool sawOdd = false;
    float oddAt = 0.0f;
    // The loop ends when section 2 starts to be built, which needs the fork to be decided first.
    // The condition has no limit of its own, so the assertion in the body stops a stuck drive
    // after 12000 steps, or 200 seconds.
    for (int step = 0; INTERNAL_Game_GetSplineInfo().CurBuildingSectionIndex < 2; ++step) {
        ASSERT_LT(step, 60 * 200);
        AutoStep(pilot);
        sSplineInfo info = INTERNAL_Game_GetSplineInfo();
        // This runs once, on the first step that finds the split being built, and keeps the tail
        // distance of that moment for the check on how early the split appears.
        if (!sawOdd && info.CurBuildingSectionIndex == 1) {
            sawOdd = true;
            oddAt = info.TailM;
            sSectionInfo split = INTERNAL_Game_GetSectionInfo(1);
            EXPECT_EQ(split.Stage, eStage_Split);
            EXPECT_FLOAT_EQ(split.StartM, 4572.0f);
            EXPECT_FLOAT_EQ(split.EndM, 5572.0f);
            EXPECT_EQ(split.NextLeftStage, eStage_Casino);
            EXPECT_EQ(split.NextRightStage, eStage_Marina);
        }
        ASSERT_LT(info.TailM, 6000.0f) << "the fork was never decided";
    }
    sSplineInfo info = INTERNAL_Game_GetSplineInfo();
    EXPECT_TRUE(sawOdd);
    // The split must start being built while the tail is still short of 4172 m, so more than 400 m
    // of road lies before it.
    EXPECT_LT(oddAt, 4572.0f - 400.0f);
    // The decision falls about 450 m into the split, near 5022 m, which leaves some 550 m of the
    // split to build the chosen branch ahead of the car.
    EXPECT_NEAR(info.TailM, 4572.0f + 450.0f, 5.0f);
    // Direction 1 matches the pilot's fork choice of 1 and leads to NextRightStage, which is why
    // section 2 has to be Marina and not Casino.
    EXPECT_EQ(info.SplitDirectionTaken, 1);
    sSectionInfo next = INTERNAL_Game_GetSectionInfo(2);
    EXPECT_EQ(next.Stage, eStage_Marina);
    EXPECT_FLOAT_EQ(next.StartM, 5572.0f);
    EXPECT_FLOAT_EQ(next.EndM, 5572.0f + 6858.0f);
    // Past the split, the last split is the one behind the car.
    for (int step = 0; step < 60 * 20 && INTERNAL_Game_GetSplineInfo().TailM < 5600.0f; ++step) AutoStep(pilot);
    EXPECT_FLOAT_EQ(INTERNAL_Game_GetLastSplitSection().StartM, 4572.0f);
    EXPECT_EQ(INTERNAL_Game_GetSplineInfo().PlayerSectionIndex, 2);
}

TEST_F(RoadTest, AStartPastCityIsSectionZeroAtZeroMetres) {
    EndlessTree(eStage_Industrial);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    sSectionInfo first = INTERNAL_Game_GetSectionInfo(0);
    EXPECT_EQ(first.Stage, eStage_Industrial);  // found in the right-hand list
    EXPECT_FLOAT_EQ(first.StartM, 0.0f);
    EXPECT_FLOAT_EQ(first.EndM, 9144.0f);
    EXPECT_FLOAT_EQ(INTERNAL_Game_GetTotalDistMeters(), 0.0f);
}

TEST_F(RoadTest, EndlessAndFinishSectionsAreFinite) {
    OneStage(eStage_Classic, 3, INF);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    EXPECT_FLOAT_EQ(INTERNAL_Game_GetSectionInfo(0).EndM, 1.0e7f);
    // A limit of 2000 m closes the stage, and a finish section follows it. An unlimited stage has
    // no such end, so its EndM is a large finite number in place of infinity.
    OneStage(eStage_City, 0, 2000.0f);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    Steps(60 * 60, true);
    sSectionInfo finish = INTERNAL_Game_GetSectionInfo(1);
    EXPECT_EQ(finish.Stage, eStage_Finish);
    EXPECT_FLOAT_EQ(finish.StartM, 2000.0f);
    // The sum 10002000 is below 2^24, so a float still holds it exactly.
    EXPECT_FLOAT_EQ(finish.EndM, 2000.0f + 1.0e7f);
}

TEST_F(RoadTest, TheCentreLineIsReadableAheadSmoothGentleAndNeverMeetsItself) {
    EndlessTree(eStage_City, 7);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    sVector3 start, tangent;
    INTERNAL_Game_GetCenterSplineDataAtTimeM(-50.0f, &start, &tangent);
    sVector3 zero;
    INTERNAL_Game_GetCenterSplineDataAtTimeM(0.0f, &zero, &tangent);
    EXPECT_FLOAT_EQ(start.z, zero.z);  // negative distances clamp
    float lastTail = 0.0f;
    for (int step = 0; step < 60 * 150; ++step) {
        AutoStep(pilot);
        sSplineInfo info = INTERNAL_Game_GetSplineInfo();
        ASSERT_GE(info.TailM, lastTail);
        // The road must reach at least 490 m past the tail. The sampling below goes up to 470 m,
        // so it stays inside road that has been built.
        ASSERT_GE(info.HeadM, info.TailM + 490.0f) << "at " << info.TailM;
        lastTail = info.TailM;
        // The pairwise comparison is costly, so it runs once per 600 steps, which makes 15 passes
        // in the 9000 steps.
        if (step % 600 != 0) continue;
        // Grades under 10 degrees, and the road ahead never comes back within 100 m of the road behind.
        sVector3 a, ta, b, tb;
        for (float d = 0.0f; d < 480.0f; d += 10.0f) {
            INTERNAL_Game_GetCenterSplineDataAtTimeM(info.TailM + d, &a, &ta);
            // For a tangent of unit length the y part is the sine of the slope, so 10 degrees
            // becomes a limit of about 0.174 uphill and downhill.
            ASSERT_LT(std::abs(ta.y), std::sin(10.0f * 3.14159265f / 180.0f));
            // Points close together along the road are close in space as well, so the comparison
            // starts 300 m back. Nearer samples would fail on a plain straight.
            for (float back = 300.0f; back < 1200.0f; back += 50.0f) {
                INTERNAL_Game_GetCenterSplineDataAtTimeM(info.TailM + d - back, &b, &tb);
                // Early in the drive the point behind can fall before the start. Such distances
                // clamp to the start point and would repeat that one point, so they are left out.
                if (info.TailM + d - back > 0.0f) {
                    ASSERT_GT(Distance(a, b), 100.0f);
                }
            }
        }
    }
    // This is an average of over 33 m/s for 150 seconds, and it keeps the loop from passing with a
    // car that hardly moves.
    EXPECT_GT(lastTail, 5000.0f);
}

TEST_F(RoadTest, FixedSeedsGiveFixedRoadsAndOtherSeedsOtherRoads) {
    // Each call starts a new drive and copies the point out before the next call replaces the
    // road. Nothing is stepped, so the result depends on the seed and not on driving.
    auto roadAt = [&](int zSeed) {
        OneStage(eStage_Desert, zSeed, 9144.0f);
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        sVector3 p, t;
        INTERNAL_Game_GetCenterSplineDataAtTimeM(780.0f, &p, &t);
        return p;
    };
    sVector3 a = roadAt(5), b = roadAt(5), c = roadAt(6);
    // Equality is exact because the same seed has to repeat the same arithmetic. A tolerance would
    // hide a small drift between runs.
    EXPECT_EQ(Distance(a, b), 0.0f);
    EXPECT_GT(Distance(a, c), 1.0f);
}

}  // namespace
}  // namespace simtest
