/*
 * Checks that the effect and blocker templates registered in code can be created by the resource
 * paths listed here, and that some of them contain the nodes and components looked up inside them.
 * Registration has to come first, since the paths are resolved against what it put in place.
 */
#include "game/engine/art/effects.h"

#include <gmock/gmock.h>

#include "game/engine/views/car_views.h"
#include "platform/core/run_scope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

TEST(EffectsTest, EveryPathTheRaceStageLoadsHasItsTemplate) {
    Art::RegisterEffectTemplates();
    for (const char* path :
         {"VisualEffects/light_front_traffic", "VisualEffects/light_rear_traffic", "VisualEffects/light_rear_player",
          "VisualEffects/tyre_smoke_drift", "VisualEffects/impact_1", "VisualEffects/boost_nitro_cont",
          "VisualEffects/boost_shield_cont", "VisualEffects/boost_repel_cont", "VisualEffects/pickup_orb_pickup",
          "VisualEffects/Grid_1", "Placeholder/Collectable", "SetupTemplates/ParticleLst",
          "BuiltTemplates/Blockers/All/Barrier", "BuiltTemplates/Blockers/All/Cones",
          "BuiltTemplates/Blockers/All/Roadworks"}) {
        // A miss does not stop the loop, so the path is printed to tell which of the templates
        // failed.
        EXPECT_NE(platform::Resources::Instantiate(path), nullptr) << path;
    }
    // What the views look for inside them.
    platform::Node* pickUp = platform::Resources::Instantiate("Placeholder/Collectable");
    // The search takes a path relative to the created node, so renaming either level inside the
    // template breaks it.
    EXPECT_NE(pickUp->Find("pickup_orb_cont/pulse_anim"), nullptr);
    EXPECT_NE(
        platform::Resources::Instantiate("VisualEffects/light_rear_traffic")->GetInChildren<platform::TrailRenderer>(),
        nullptr);
    EXPECT_NE(
        platform::Resources::Instantiate("VisualEffects/tyre_smoke_drift")->GetInChildren<platform::ParticleSystem>(),
        nullptr);
    // The smoke list is a component on the template's top node. Without it the loop below would
    // dereference null, hence the ASSERT.
    const ParticleLst* smokes = platform::Resources::Instantiate("SetupTemplates/ParticleLst")->Get<ParticleLst>();
    ASSERT_NE(smokes, nullptr);
    for (const auto& smoke : smokes->m_DamageSmoke) EXPECT_NE(smoke, nullptr);
    // The skidmark material is loaded as a shared resource and not instantiated as a node.
    EXPECT_NE(platform::Resources::Load<platform::Material>("VisualEffects/MatHfSkidmarks"), nullptr);
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
