/*
 * Registers the scenery templates, then for each stage lists their paths from the resources,
 * builds a node from each and checks the SceneryObject on it against the distances the placing
 * code relies on. The error log is made before the registration, so the check at the end covers
 * that step too.
 */
#include "game/engine/art/scenery_art.h"

#include <gmock/gmock.h>

#include "game/engine/scenery/scenery_object.h"
#include "platform/core/run_scope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine {
namespace {

TEST(SceneryArtTest, EveryStageHasSixKindsOfSceneryThatTheSimulationCanPlace) {
    test::ErrorLog errors;
    Art::RegisterSceneryTemplates();
    for (const std::string& stage : Art::SceneryStages()) {
        const auto templates = platform::Resources::List<platform::Template>("BuiltTemplates/Stages/" + stage);
        EXPECT_GE(templates.size(), 6u) << stage;
        bool hasRoadside = false, hasScenery = false;
        for (const std::string& path : templates) {
            platform::Node* node = platform::Resources::Instantiate(path);
            const SceneryObject* object = node->Get<SceneryObject>();
            // An assertion rather than an expectation, because the lines below read through the
            // pointer.
            ASSERT_NE(object, nullptr) << path;
            EXPECT_NE(node->GetInChildren<platform::MeshRenderer>(), nullptr) << path;
            EXPECT_LE(object->m_minDistFromSpline, object->m_maxDistFromSpline) << path;
            // Kept off the road: 12 m of road each side, and blocking scenery clear of the road markers.
            EXPECT_GE(object->m_minDistFromSpline, 14.0f) << path;
            (object->m_roadside ? hasRoadside : hasScenery) = true;
        }
        // The two flags gather over the whole list of a stage, so one template of each sort is
        // enough.
        EXPECT_TRUE(hasRoadside && hasScenery) << stage;
    }
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
