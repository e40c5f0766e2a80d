/*
 * Tests the two pieces of road data that positions are looked up in. The spline turns a time from
 * 0 to 1 into a place along its baked points and back again, and the sector map tells which square
 * holds a point, follows a point into a neighbour and finds routes. Both run on tiny hand-made
 * roads whose answers can be worked out by hand.
 */
#include "game/engine/road/road_data.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace GameData::Host {
namespace {

// A straight spline along x: baked every metre for 3.5 m, the last link half a metre.
struct SplineTest : testing::Test {
    // The points lie at x = 0, 1, 2, 3 and 3.5. The length and the last link's length are set by
    // hand and have to agree with them.
    SplineTest() {
        for (int i = 0; i < 5; ++i)
            spline.Points().push_back({{i < 4 ? float(i) : 3.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
        spline.Settings().m_BakedSeperation = 1.0f;
        spline.Settings().m_Length = 3.5f;
        spline.Settings().m_LastLinkLength = 0.5f;
    }
    ~SplineTest() override { platform::EndRun(); }
    USpline& spline = platform::Node::Create("Road").Add<USpline>();
};

TEST_F(SplineTest, TimesWrapOrClampAndTheLastLinkIsShorter) {
    using Mode = USpline::eAddressMode;
    // Wrapping takes 1.25 back to 0.25, while clamping holds it at 1, the end of the road.
    EXPECT_FLOAT_EQ(spline.GetPoint(1.25f, Mode::Wrap).pos.x, spline.GetPoint(0.25f, Mode::Wrap).pos.x);
    EXPECT_FLOAT_EQ(spline.GetPoint(0.25f, Mode::Clamp).pos.x, 0.875f);
    EXPECT_FLOAT_EQ(spline.GetPoint(1.25f, Mode::Clamp).pos.x, 3.5f);
    // 0.9 of 3.5 m is 3.15 m, which is 0.15 m into a link of 0.5 m. Blending by 0.3 from 3 to 3.5
    // gives 3.15; treating the link as a full metre would give 3.075.
    EXPECT_FLOAT_EQ(spline.GetPoint(0.9f, Mode::Clamp).pos.x, 3.15f);  // on the last link
}

TEST_F(SplineTest, AClosedSplineBlendsItsLastPointWithItsFirst) {
    spline.Settings().m_IsClosed = true;
    // Four links of one baked step each plus a closing link of 1 make 5. Time 0.9 is then distance
    // 4.5, half way along the closing link.
    spline.Settings().m_Length = 5.0f;
    spline.Settings().m_LastLinkLength = 1.0f;
    EXPECT_FLOAT_EQ(spline.GetPoint(0.9f, USpline::eAddressMode::Clamp).pos.x, 1.75f);  // halfway from 3.5 to 0
}

TEST_F(SplineTest, TheClosestTimeFindsTheNearestPointOfTheRoad) {
    const float time = spline.FindClosestTimeToPoint({2.2f, 5.0f, 0.0f});
    // The sideways distance of 5 plays no part in the answer, and the tolerance leaves room for an
    // approximate search.
    EXPECT_NEAR(time * spline.Length(), 2.2f, 0.05f);
}

// Two unit squares side by side along x, sharing the edge at x = 1, with routes to each other.
struct SectorTest : testing::Test {
    SectorTest() {
        map.Points() = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1}, {2, 0, 0}};
        // The first four numbers index the points and go round the square. Both squares use points
        // 2 and 3, the ends of the edge they share.
        USectorMap::sSector left{0, 1, 2, 3, -1, -1, 1, -1, 0, 0, 0, 1, 1};
        USectorMap::sSector right{3, 2, 4, 5, -1, 0, -1, -1, 1, 1, 2, 2, 2};
        map.Sectors() = {left, right};
        map.RoutingIndexes() = {1, 0};
    }
    ~SectorTest() override { platform::EndRun(); }
    USectorMap& map = platform::Node::Create("Map").Add<USectorMap>();
};

TEST_F(SectorTest, PointsOnEdgesAreOutsideAndTrackingCrossesToTheNeighbour) {
    EXPECT_EQ(map.FindSector({0.5f, 0.0f, 0.5f}), 0);
    EXPECT_EQ(map.FindSector({1.5f, 0.0f, 0.5f}), 1);
    EXPECT_EQ(map.FindSector({1.0f, 0.0f, 0.5f}), -1);  // exactly on the shared edge
    int flags = 0;
    EXPECT_EQ(map.TrackSectorFast({0}, {1.5f, 0.0f, 0.5f}, flags), 1);
    EXPECT_EQ(SectorHelpers::GetFirstEdgeIndex(flags), 2);
    // 12 has bits 2 and 3 set, and the lowest set bit names the edge.
    EXPECT_EQ(SectorHelpers::GetFirstEdgeIndex(12), 2);
    test::ErrorLog errors;
    // An invalid starting sector is no obstacle to finding the point, but it is reported with
    // exactly one error.
    EXPECT_EQ(map.TrackSector({-1}, {1.5f, 0.0f, 0.5f}), 1);
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(SectorTest, RoutesToANeighbourAndToItself) {
    std::array<SectorHandle, 4> route{};
    int steps = 0;
    EXPECT_TRUE(map.GetShortestRoute({0}, {1}, route, 4, steps));
    // The starting sector is not part of the route, so a direct neighbour is one step away. A
    // route to the sector itself still has one step, namely that sector.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(route[0].m_SectorIndex, 1);
    EXPECT_TRUE(map.GetShortestRoute({1}, {1}, route, 4, steps));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(route[0].m_SectorIndex, 1);
    EXPECT_FALSE(map.GetShortestRoute({-1}, {1}, route, 4, steps));
    // A failed search sets the step count back to 0 and does not leave the 1 from the call before.
    EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace GameData::Host
