// The road's edge: the verge past the lane edge slows the car, and the barrier beyond it stops it but never keeps it.
#include <string>

#include "sim_fixture.h"

namespace simtest {
namespace {

class BarrierTest : public SimDrive {
protected:
    void SetUp() override {
        SimDrive::SetUp();
        OneStage(eStage_City, 4, INF);
        INTERNAL_Game_SetMaxPlayTraffic(0);
        INTERNAL_Game_InitHealth(100);
    }
};

// A slide held until the car scrapes along the barrier, the finger back to where it went down, then a slide back
// towards the road: whichever side, whether the road bends or not, and however far the slide back goes, the car is on
// the lanes again within 1.2 s, about what the same slide takes to carry it across a lane in the middle of the road.
TEST_F(BarrierTest, ASlideBackTowardsTheRoadLeavesTheVergeAtTheUsualPace) {
    struct Case {
        float side;  // -1 slides to the left barrier, 1 to the right
        float back;  // the slide back, as a share of the screen width
        bool bends;
    };
    for (Case c : {Case{-1, 0.12f, true}, Case{1, 0.12f, true}, Case{-1, 0.12f, false}, Case{1, 0.12f, false},
                   Case{-1, 0.2f, true}, Case{1, 0.2f, true}}) {
        std::string name = std::to_string(c.side) + " " + std::to_string(c.back) + (c.bends ? " bends" : " straight");
        Step(false);
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        INTERNAL_Game_SetStraightOnly(!c.bends);
        while (INTERNAL_Game_IsInIntro()) Step(true);
        Steps(60, true);
        const float middle = WIDTH * 0.5f;
        Steps(60 * 9 / 2, true, middle + c.side * WIDTH * 0.12f);
        ASSERT_TRUE(INTERNAL_Game_IsInSlowZone()) << name;
        ASSERT_TRUE(INTERNAL_Game_IsSparking()) << name;  // against the barrier
        ASSERT_EQ(INTERNAL_Game_GetPlayerWhichSideOfRoad(), c.side < 0 ? -1 : 1) << name;
        Steps(60 * 3 / 2, true, middle);

        int steps = 0;
        while (INTERNAL_Game_IsInSlowZone() && steps < 60 * 4) {
            Step(true, middle - c.side * WIDTH * c.back);
            ++steps;
        }
        EXPECT_LE(steps / 60.0f, 1.2f) << name;
        EXPECT_FALSE(INTERNAL_Game_IsSparking()) << name;
    }
}

}  // namespace
}  // namespace simtest
