/*
 * Checks where pick-ups and checkpoint gates are placed along a road and when they are collected,
 * passed or released. Most tests use a made-up straight road whose progress and width they set by
 * hand before running a frame, so expected positions are plain numbers. One test instead walks the
 * roads the simulation builds and measures pick-ups against their real centre line and width. The
 * placers own their road reader, so the tests keep a raw pointer to go on changing it.
 */
#include "game/engine/scenery/collectable_placer.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/engine/stand_in_session.h"
#include "platform/core/run_scope.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/scene_frame.h"

namespace Tessarine::Game::KVEngine {
namespace {

// A straight road along +z of sections 1,000 m long.
struct Road final : IRoadReader {
    sSplineInfo SplineInfo() const override {
        sSplineInfo info{};
        info.TailM = tail;
        info.CurBuildingSectionIndex = building;
        return info;
    }
    sSectionInfo Section(int zIndex) const override {
        // Even sections are city and odd ones split: section 0 runs from 0 to 1,000 m, section 1
        // from 1,000 to 2,000 m.
        return {{zIndex % 2 ? eStage_Split : eStage_City, zIndex * 1000.0f, (zIndex + 1) * 1000.0f, 0, 0}};
    }
    void CentreAt(float zMetres, platform::Vec3& oPosition, platform::Vec3& oTangent) const override {
        // The centre line stays at x = 0, so the x of a pick-up is its sideways offset.
        oPosition = {0.0f, 0.0f, zMetres};
        oTangent = {0.0f, 0.0f, 1.0f};
    }
    float DrivableHalfWidthAt(float) const override { return halfWidth; }
    float tail = 0.0f;
    int building = 0;
    float halfWidth = 9.0f;
};

void Frame() { test::SceneFrame(); }

struct CollectableTest : testing::Test {
    CollectableTest() {
        platform::Resources::AddTemplate("Placeholder/Collectable", [](platform::Node& zNode) {
            zNode.AddChild("pickup_orb_cont").AddChild("pulse_anim");
        });
        auto owned = std::make_unique<Road>();
        // The pointer is taken before the move, which leaves the unique_ptr empty. It stays usable
        // as long as the placer keeps its reader.
        road = owned.get();
        placer = &platform::Node::Create("Placer").Add<CollectablePlacer>(std::move(owned));
    }
    ~CollectableTest() override { platform::EndRun(); }

    Road* road = nullptr;
    CollectablePlacer* placer = nullptr;
    platform::Node& car = platform::Node::Create("Car");
    int collected = 0;
};

TEST_F(CollectableTest, PickUpsAreLaidOnlyOnTheFirstSection) {
    placer->Init(&car, 3, 0, [&] { ++collected; });
    ASSERT_FALSE(placer->Added().empty());
    EXPECT_GE(placer->Added().front()->AddedAtMetres(), CollectablePlacer::STARTING_GAP);
    // The tail goes 480 m past the end of section 0, far enough to show that section 1 gets no
    // pick-ups and that the old ones are released.
    for (float tail = 0.0f; tail < 1500.0f; tail += 20.0f) {
        road->tail = tail;
        Frame();
        for (const CollectableObject* pickUp : placer->Added()) EXPECT_LE(pickUp->AddedAtMetres(), 1000.0f);
    }
    EXPECT_TRUE(placer->Added().empty());  // every one released behind the car
}

TEST_F(CollectableTest, TwoWithinReachAreCollectedInTwoFramesAndNoneOnceDisabled) {
    placer->Init(&car, 3, 0, [&] { ++collected; });
    // Two neighbouring lanes of one row lie 7 m apart: halfway between them both are within the 5 m reach.
    const CollectableObject* first = nullptr;
    const CollectableObject* second = nullptr;
    for (const CollectableObject* a : placer->Added()) {
        for (const CollectableObject* b : placer->Added()) {
            const float apart = glm::distance(a->GetNode().Position(), b->GetNode().Position());
            // Equal distances along the road mean the same row. A gap of 7 m picks neighbours: the
            // outer two of a full row are 14 m apart, and a pick-up paired with itself gives 0.
            if (!first && a->AddedAtMetres() == b->AddedAtMetres() && std::abs(apart - 7.0f) < 0.01f)
                first = a, second = b;
        }
    }
    ASSERT_TRUE(first && second);
    // This puts the car 3.5 m from both.
    car.SetPosition((first->GetNode().Position() + second->GetNode().Position()) * 0.5f);
    road->tail = first->AddedAtMetres();
    Frame();
    // Both are in reach, but one frame collects one pick-up, so the second is counted a frame
    // later.
    EXPECT_EQ(collected, 1);
    Frame();
    EXPECT_EQ(collected, 2);

    CollectablePlacer::DisableCollectables();
    // The car stands right on a pick-up, well within reach, so an unchanged count comes from the
    // switch and not from distance.
    car.SetPosition(placer->Added().front()->GetNode().Position());
    road->tail = placer->Added().front()->AddedAtMetres();
    Frame();
    EXPECT_EQ(collected, 2);
}

TEST_F(CollectableTest, EveryDifficultyDrawsFromItsOwnRow) {
    placer->Init(&car, 3, 7, [] {});
    // Indexed by how many lanes a draw fills, from none to three.
    std::array<int, 4> byLanes{};
    for (int group = 0; group < 2000; ++group) {
        const auto lanes = placer->DrawLanes();
        ++byLanes[std::count(lanes.begin(), lanes.end(), true)];
    }
    // Of 2,000 draws, a count divided by 20 is a percentage: 1,000 draws give 50. The tolerance is
    // over three standard deviations wide, so chance alone rarely breaks it.
    EXPECT_NEAR(byLanes[1] / 20.0, 50.0, 4.0);  // the last row: 50, 39, 11
    EXPECT_NEAR(byLanes[3] / 20.0, 11.0, 3.0);
}

// Rows of a group keep their lanes 7 m apart and drift only as far as the road's width leaves room for.
TEST_F(CollectableTest, RowsKeepTheirLanesAndDriftOnlyWithinTheRoad) {
    struct Case {
        float halfWidth;
        float widestDrift;  // that the road leaves a row of three
    };
    // The room a pick-up needs between its centre and the road's edge.
    constexpr float ALLOWANCE = CollectablePlacer::PICK_UP_RADIUS + CollectablePlacer::EDGE_MARGIN;
    // The outer lanes of a full row sit 7 m from its middle, so a half width of 7.5 m plus the
    // allowance leaves 0.5 m of drift, and 7 m plus the allowance leaves none.
    for (const Case& road : {Case{12.0f, CollectablePlacer::SIDEWAYS_PLACEMENT_MAX}, Case{7.5f + ALLOWANCE, 0.5f},
                             Case{7.0f + ALLOWANCE, 0.0f}}) {
        SCOPED_TRACE(road.halfWidth);
        // The loop variable hides the fixture's member of the same name, hence the explicit this.
        this->road->halfWidth = road.halfWidth;
        // Clears the previous case's pick-ups, which were laid for another width and would
        // otherwise mix into these rows.
        placer->UnloadStage();
        placer->Init(&car, 5, 0, [] {});
        placer->AddCollectables(990.0f, 1000.0f);
        std::map<float, std::vector<float>> rows;  // across the road, by distance
        for (const CollectableObject* pickUp : placer->Added()) {
            rows[pickUp->AddedAtMetres()].push_back(pickUp->GetNode().Position().x);
        }
        ASSERT_GE(rows.size(), 8u);
        float widestDrift = 0.0f;
        for (auto& [metres, across] : rows) {
            // Sorted from left to right, so neighbours are adjacent and the two ends are the
            // outermost pick-ups.
            std::ranges::sort(across);
            for (size_t i = 1; i < across.size(); ++i) EXPECT_NEAR(across[i] - across[i - 1], 7.0f, 0.01f) << metres;
            // Offsets of -6.6, 0.4 and 7.4 m reach 7.4 m plus the allowance, which fits a half
            // width of 7.5 m plus the allowance.
            EXPECT_LE(std::max(-across.front(), across.back()) + ALLOWANCE, road.halfWidth + 1e-3f) << metres;
            // Only a full row shows its drift directly, as the offset of its middle pick-up: 0.4 m
            // in that example. In a shorter row, lane and drift cannot be told apart.
            if (across.size() == 3) widestDrift = std::max(widestDrift, std::abs(across[1]));
        }
        EXPECT_LE(widestDrift, road.widestDrift + 1e-3f);
        EXPECT_GE(widestDrift, road.widestDrift * 0.5f);  // and the drift is kept where there is room
    }
}

// Every stage's challenge road as the simulation builds it, walked from the start to the finish.
TEST(CollectablesOnTheRoad, EveryPickUpOfEveryStageLiesOnTheAsphalt) {
    for (const eStage stage : {eStage_City, eStage_Casino, eStage_Desert, eStage_Harbour, eStage_Industrial,
                               eStage_Rural, eStage_Marina, eStage_NeonHighway, eStage_Classic}) {
        SCOPED_TRACE(Controller::StageName(stage));
        // The set-up is repeated for every stage because the loop body ends by resetting the
        // controller and ending the run.
        platform::Resources::AddTemplate("Placeholder/Collectable", [](platform::Node&) {});
        Controller::Init();
        Controller::CreateRoot(0);
        Controller::CreateTestScene();
        StandInSession session;
        session.kind = IRaceStageSession::eKind::Challenge;
        session.challenge = stage;
        ASSERT_TRUE(PlayStageControl::BuildStageList(session));
        // The front end's walk along the road moves on by itself, with no car to steer.
        Controller::StartAutoTrans(Controller::eMode::Frontend);
        // No reader is passed here, unlike in the fixture, and the positions are compared with the
        // controller's own road.
        auto& placer = platform::Node::Create("Placer").Add<CollectablePlacer>();
        placer.Init(nullptr, 1, 0, [] {});

        const float finish = Controller::GetSectionInfo(0).EndM;
        std::set<const CollectableObject*> seen;
        size_t checked = 0;
        for (int frame = 0; Controller::GetSplineInfo().TailM < finish; ++frame) {
            // A limit of 3,600 frames turns a walk that stops advancing into a failure instead of
            // an endless loop.
            ASSERT_LT(frame, 60 * 60) << "the walk stands still at " << Controller::GetSplineInfo().TailM << " m";
            for (int step = 0; step < 4; ++step) Controller::FixedStep();
            test::SceneFrame();
            for (const CollectableObject* pickUp : placer.Added()) {
                // A pick-up stays listed over many frames; insert reports whether it is new, so it
                // is measured once.
                if (!seen.insert(pickUp).second) continue;
                ++checked;
                platform::Vec3 centre, tangent;
                Controller::GetCenterSplineDataAtTimeM(pickUp->AddedAtMetres(), centre, tangent);
                // This is a distance in space, so any height above the road counts too and the
                // result is never less than the sideways offset.
                const float across = glm::distance(pickUp->GetNode().Position(), centre);
                EXPECT_LE(across + CollectablePlacer::PICK_UP_RADIUS,
                          Controller::GetDrivableHalfWidthAtTimeM(pickUp->AddedAtMetres()))
                    << "at " << pickUp->AddedAtMetres() << " m";
            }
            // A pick-up released behind the car may come back from the pool as a new one.
            std::erase_if(seen, [&](const CollectableObject* zPickUp) {
                return std::ranges::find(placer.Added(), zPickUp) == placer.Added().end();
            });
        }
        // Guards against passing with few or no pick-ups: a finish at 2,000 m needs at least 21 of
        // them.
        EXPECT_GT(checked, static_cast<size_t>(finish / 100.0f));
        // Unloaded first, while the controller's road and the placer's node still exist.
        placer.UnloadStage();
        Controller::Reset();
        platform::EndRun();
    }
}

TEST_F(CollectableTest, TheGateMarksEverySecondSectionEndAndIsPassedOnce) {
    platform::Resources::AddTemplate("VisualEffects/Grid_1", [](platform::Node&) {});
    auto reader = std::make_unique<Road>();
    Road* moving = reader.get();
    auto& gates = platform::Node::Create("Gates").Add<CheckpointPlacer>(std::move(reader));
    gates.Init();
    Frame();
    EXPECT_FALSE(gates.IsShown());  // section 0 ends 1,000 m ahead, past the 400 m window
    // The end of section 0 is now 300 m ahead, inside the window.
    moving->tail = 700.0f;
    Frame();
    ASSERT_TRUE(gates.IsShown());
    EXPECT_EQ(gates.Gate()->Position().z, 1000.0f);
    EXPECT_EQ(gates.Gate()->Position().y, CheckpointPlacer::GATE_HEIGHT);
    // One metre beyond the gate marks it as passed; it stays up until the building section moves
    // on.
    moving->tail = 1001.0f;
    Frame();
    EXPECT_TRUE(gates.IsPassed());
    moving->building = 1;
    Frame();
    EXPECT_FALSE(gates.IsShown());
    moving->building = 2;
    // Again 300 m short of a section end. The new gate must start out unpassed, although the
    // previous one was passed.
    moving->tail = 2700.0f;
    Frame();
    ASSERT_TRUE(gates.IsShown());
    EXPECT_EQ(gates.Gate()->Position().z, 3000.0f);  // the end of section 2
    EXPECT_FALSE(gates.IsPassed());
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
