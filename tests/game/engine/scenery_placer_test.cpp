/*
 * Runs the scenery placer over a made-up straight road, with templates that each test registers
 * for itself, and reads back what was placed, where it stands and what was released. A test moves
 * the player by writing the road's tail and building fields and then running frames; the placer
 * reads the new values through the road interface. A stage must be loaded before anything can be
 * placed, and the random channel is seeded so that a run repeats.
 */
#include "game/engine/scenery/scenery_placer.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/scene_frame.h"

namespace Tessarine::Game::KVEngine {
namespace {

// A straight road along +z: section 0 is City from 0 to 5,000 m, then a split, then Desert.
struct StraightRoad final : IRoadReader {
    // The tests change tail and building between frames. The head stays 600 m in front of the
    // tail, so moving the tail moves the whole window of built road.
    sSplineInfo SplineInfo() const override {
        sSplineInfo info{};
        info.CurBuildingSectionIndex = building;
        info.TailM = tail;
        info.HeadM = tail + 600.0f;
        info.MaxSplineLookAheadM = 600.0f;
        return info;
    }
    sSectionInfo Section(int zIndex) const override {
        static const std::array<sSectionInfo, 3> SECTIONS = {
            {{{eStage_City, 0.0f, 5000.0f, eStage_Desert, eStage_Desert}},
             {{eStage_Split, 5000.0f, 6000.0f, eStage_Desert, eStage_Desert}},
             {{eStage_Desert, 6000.0f, 9000.0f, eStage_Desert, eStage_Desert}}}};
        // An index outside 0 to 2, such as -1, gives an unset section of no length instead of a
        // read outside the array.
        return zIndex >= 0 && zIndex < 3 ? SECTIONS[zIndex] : sSectionInfo{{eStage__NotSet, 0, 0, 0, 0}};
    }
    // The centre line is the z axis, so a point's z is its distance along the road and its x the
    // signed distance from the centre.
    void CentreAt(float zMetres, platform::Vec3& oPosition, platform::Vec3& oTangent) const override {
        oPosition = {0.0f, 0.0f, zMetres};
        oTangent = {0.0f, 0.0f, 1.0f};
    }
    float DrivableHalfWidthAt(float) const override { return 9.0f; }
    float tail = 0.0f;
    int building = 0;
};

// The index is padded to four digits, so index 13 becomes SceneryObj_0013; the numbering matters
// because the loader stops at the first gap. The set-up function is captured by value, as the
// template builds its nodes later, when the caller's own copy may be gone. It runs last, so it can
// find the mesh child and move it.
void AddTemplate(const std::string& zStage, int zIndex, std::function<void(SceneryObject&)> zSetUp) {
    platform::Resources::AddTemplate(
        fmt::format("BuiltTemplates/Stages/{}/SceneryObj_{:04}", zStage, zIndex), [zSetUp](platform::Node& zNode) {
            zNode.AddChild("Mesh").Add<platform::MeshRenderer>().SetMesh(platform::Mesh::Box(platform::Vec3(4.0f)));
            zSetUp(zNode.Add<SceneryObject>());
        });
}

struct SceneryPlacerTest : testing::Test {
    SceneryPlacerTest() {
        // The placer takes ownership of the road. The raw pointer must be read before the move,
        // which leaves owned empty, and is good for as long as the placer lives.
        auto owned = std::make_unique<StraightRoad>();
        road = owned.get();
        placer = &platform::Node::Create("Placer").Add<SceneryPlacer>(std::move(owned));
        RandomGen::GetChannel("scenery").SetSeed(5);
    }
    ~SceneryPlacerTest() override { platform::EndRun(); }

    static void Frame() { test::SceneFrame(); }
    // With false as the second argument the load finishes inside StartRoutine, so the placer is
    // loaded without a frame having run.
    void LoadCity() {
        placer->StartRoutine(placer->LoadStage(eStage_City, false, 0.0f, -1));
        ASSERT_TRUE(placer->IsLoaded());
    }
    // Keeps the order of the placer's own list, which the tests rely on when they read the first
    // entry or compare the whole sequence.
    std::vector<float> PlacedAt(bool zBlocking) const {
        std::vector<float> at;
        for (const SceneryObject* object : zBlocking ? placer->BlockingSpawned() : placer->NonBlockingSpawned()) {
            at.push_back(object->m_splinePosition);
        }
        return at;
    }

    StraightRoad* road = nullptr;
    SceneryPlacer* placer = nullptr;
};

TEST_F(SceneryPlacerTest, AnAsynchronousLoadStopsAtTheFirstMissingTemplate) {
    // Indices 0 to 11 exist, 12 is missing and 13 exists: the load must end at 12 and report
    // twelve sources, not thirteen.
    for (int i = 0; i < 12; ++i) AddTemplate("Desert", i, [](SceneryObject&) {});
    AddTemplate("Desert", 13, [](SceneryObject&) {});  // after a gap: never asked for
    placer->StartRoutine(placer->LoadStage(eStage_Desert, true, 0.0f, -1));
    // The load is spread over frames. The limit of 40 turns a load that never ends into a failed
    // expectation instead of a hang.
    for (int frame = 0; frame < 40 && !placer->IsLoaded(); ++frame) Frame();
    EXPECT_TRUE(placer->IsLoaded());
    EXPECT_EQ(placer->Sources().size(), 12u);
    // Desert is loaded by now, and starting another load on top of it is a broken precondition
    // that throws.
    EXPECT_THROW(placer->LoadStage(eStage_City, false, 0.0f, -1).Advance(0.0f), std::logic_error);
}

TEST_F(SceneryPlacerTest, RegularRoadsideObjectsComeAtTheirSpacingWhenThereAreNoRandomOnes) {
    AddTemplate("City", 0, [](SceneryObject& zObject) {
        zObject.m_roadside = true;
        zObject.m_isBlocking = false;
        // An equal minimum and maximum leave the random draw a single value. The same is done for
        // the distance from the road, so both the spacing and the x position can be compared
        // exactly.
        zObject.m_regularDistanceMin = zObject.m_regularDistanceMax = 30.0f;
        zObject.m_minDistFromSpline = zObject.m_maxDistFromSpline = 15.0f;
        zObject.m_placement = SceneryObject::ePlacement::RightOnly;
        zObject.m_minSeparation = 1.0f;
    });
    LoadCity();
    placer->AddRoadsideObjects(100.0f, 100.0f, 600.0f);
    // Steps of 30 m from 0 give 0, 30, 60 and 90; the next would be 120, past the 100 m asked for.
    EXPECT_THAT(PlacedAt(false), testing::ElementsAre(0.0f, 30.0f, 60.0f, 90.0f));
    for (const SceneryObject* object : placer->NonBlockingSpawned()) {
        EXPECT_EQ(object->GetNode().Position().x, 15.0f);  // right of a road along +z lies towards +x
    }
}

// A model drawn 10 m off its pivot: roadside objects are filed in the tree where they stand, scenery where it shows.
TEST_F(SceneryPlacerTest, RoadsideObjectsAreFiledByTheirPlaceAndSceneryByItsBounds) {
    // Moves the mesh child and leaves the node itself in place, so the pivot and the centre of the
    // drawn bounds lie 10 m apart. An object's m_centrePos then shows which of the two it was
    // filed by.
    const auto offPivot = [](SceneryObject& zObject) {
        zObject.GetNode().Find("Mesh")->SetLocalPosition({0.0f, 0.0f, 10.0f});
        zObject.m_minDistFromSpline = zObject.m_maxDistFromSpline = 60.0f;
        zObject.m_placement = SceneryObject::ePlacement::RightOnly;
    };
    AddTemplate("City", 0, [&](SceneryObject& zObject) {
        offPivot(zObject);
        zObject.m_roadside = true;
        zObject.m_regularDistanceMin = zObject.m_regularDistanceMax = 30.0f;
    });
    AddTemplate("City", 1, offPivot);
    LoadCity();
    placer->AddRoadsideObjects(100.0f, 100.0f, 600.0f);
    placer->AddSceneryObjects(0.0f, 100.0f);
    int roadside = 0, scenery = 0;
    for (const SceneryObject* object : placer->BlockingSpawned()) {
        const float apart = glm::distance(object->m_centrePos, object->GetNode().Position());
        // The placer's node names are what tells the two sorts apart here: those placed as
        // roadside objects carry _fromRoad.
        if (object->GetNode().Name().find("_fromRoad") != std::string::npos) {
            ++roadside;
            EXPECT_FLOAT_EQ(apart, 0.0f) << object->GetNode().Name();
        } else {
            ++scenery;
            EXPECT_NEAR(apart, 10.0f, 0.01f) << object->GetNode().Name();
        }
    }
    // The loop above would pass on an empty list, so the counts prove that both branches ran.
    EXPECT_GT(roadside, 0);
    EXPECT_GT(scenery, 0);
}

TEST_F(SceneryPlacerTest, ScenerySkipsTheRoadAndReleasesBehindTheTail) {
    AddTemplate("City", 0, [](SceneryObject& zObject) {
        zObject.m_minDistFromSpline = 60.0f;
        zObject.m_maxDistFromSpline = 90.0f;
        zObject.m_maxInWorld = 200;  // enough that the pool never runs dry here
    });
    LoadCity();
    Frame();  // places up to 490 m ahead
    ASSERT_FALSE(placer->BlockingSpawned().empty());
    // The limit of 40 m is looser than the template's minimum of 60 m: the test asks that scenery
    // stays well clear of the road, not that it keeps an exact distance.
    for (const SceneryObject* object : placer->BlockingSpawned()) EXPECT_GE(std::abs(object->m_centrePos.x), 40.0f);
    road->tail = 200.0f;
    Frame();
    ASSERT_FALSE(placer->BlockingSpawned().empty());
    // With the tail at 200 m the first entry must lie at 180 m or beyond, so objects may linger up
    // to 20 m behind the tail before they are released.
    EXPECT_GE(PlacedAt(true).front(), 180.0f);
}

TEST_F(SceneryPlacerTest, NothingIsPlacedAtTheForkAndTheNextStageLoadsWhenItIsBuilt) {
    AddTemplate("City", 0, [](SceneryObject&) {});
    AddTemplate("Desert", 0, [](SceneryObject&) {});
    LoadCity();
    // One metre into the split, which runs from 5,000 to 6,000 m: City is behind the tail, and the
    // player's section index becomes 1.
    road->tail = 5001.0f;
    Frame();  // past City: unloaded
    EXPECT_FALSE(placer->IsLoaded());
    EXPECT_EQ(placer->WherePlayerIsSectionIndex(), 1);
    // The next stage is loaded once the road builder reaches section 2, while the player is still
    // in the split. The load takes some frames, hence the loop with its limit.
    road->building = 2;
    for (int frame = 0; frame < 5 && !placer->IsLoaded(); ++frame) Frame();
    ASSERT_TRUE(placer->IsLoaded());
    EXPECT_THAT(placer->Container()->Name(), "Desert_Container");
    Frame();  // in the split: nothing placed
    EXPECT_TRUE(placer->BlockingSpawned().empty());
    road->tail = 6001.0f;
    Frame();
    Frame();
    ASSERT_FALSE(placer->BlockingSpawned().empty());
    // The bound counts from 5,001 m, where the tail stood when Desert was loaded, and not from the
    // present tail at 6,001 m.
    for (float at : PlacedAt(true)) EXPECT_GE(at, 5001.0f + SceneryPlacer::SCENERY_OBJECTS_DIST_AHEAD);
}

// A heading is measured from the first argument's axis, so (0, 1) gives 90 degrees. The difference
// is the second angle minus the first, wrapped into a range that includes -180 but not 180: from
// 170 to -170 is -340, which wraps to 20, and from 0 to 180 comes out as -180.
TEST(SceneryAnglesTest, HeadingsAndTheirDifferences) {
    EXPECT_FLOAT_EQ(SceneryPlacer::GetAngle(0.0f, 1.0f), 90.0f);
    EXPECT_FLOAT_EQ(SceneryPlacer::AngleDiff(170.0f, -170.0f), 20.0f);
    EXPECT_FLOAT_EQ(SceneryPlacer::AngleDiff(-170.0f, 170.0f), -20.0f);
    EXPECT_FLOAT_EQ(SceneryPlacer::AngleDiff(0.0f, 180.0f), -180.0f);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
