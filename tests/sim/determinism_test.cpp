// The same seeds and touches give the same drive.
#include "sim_fixture.h"

namespace simtest {
namespace {

struct Snapshot {
    float x, y, z;
    float dist, drift;
    int hp, passed, section;
    // Compares member by member with no tolerance, so the smallest drift in a float counts as a
    // different drive.
    bool operator==(const Snapshot&) const = default;
};

class DeterminismTest : public SimDrive {
protected:
    Snapshot Run(int zSeed) {
        SetUp();  // a fresh library each time, as a new run of the game
        // One fixture object serves all three runs, so the flag must not carry over from the run
        // before.
        m_held = false;
        EndlessTree(eStage_City, zSeed);
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        INTERNAL_Game_InitHealth(6);
        autopilot::Autopilot pilot(DirectApi());
        pilot.SetMode(autopilot::Mode::Drive);
        for (int step = 0; step < 60 * 120; ++step) {
            AutoStep(pilot);
            // Comes at step 1800 in each run, 30 s in at 60 steps a second, so the boost is part
            // of the repeated input.
            if (step == 60 * 30) INTERNAL_Game_ActivateBoost(eBoost_Nitrous);
        }
        KvObj car = INTERNAL_Engine_SceneObject_GetChildAt(Find(u"PlaySession/Player"), 0);
        sVector3 at = WorldPos(car);
        return {at.x,
                at.y,
                at.z,
                INTERNAL_Game_GetTotalDistMeters(),
                INTERNAL_Game_GetTotalDriftMeters(),
                INTERNAL_Game_GetVehicleHP(),
                INTERNAL_Game_GetTrafficPassedCount(),
                INTERNAL_Game_GetSplineInfo().PlayerSectionIndex};
    }
};

TEST_F(DeterminismTest, SameSeedsAndTouchesGiveTheSameDrive) {
    Snapshot a = Run(11), b = Run(11), c = Run(12);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.z, b.z);
    EXPECT_TRUE(a == b);
    // Another seed must change the result, or the equality above would prove little.
    EXPECT_FALSE(a == c);
    // Rules out equal drives that went nowhere: 6000 m in 120 s is 50 m/s on average.
    EXPECT_GT(a.dist, 6000.0f);
}

}  // namespace
}  // namespace simtest
