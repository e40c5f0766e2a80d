/*
 * Loads each stage scene by its registered name and looks up the camera and the lights by the
 * names other code would use, then checks the scrolling of texture offsets on a single node. The
 * controller must be initialised and have its root before the scenes are built. In both tests the
 * frames are stepped by hand, so components act only in the phases that are run here.
 */
#include "game/engine/stage_scenes.h"

#include <gmock/gmock.h>

#include "game/engine/controller.h"
#include "game/engine/vehicle/shader_globals.h"
#include "platform/core/run_scope.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine::Game::KVEngine {
namespace {

TEST(StageScenesTest, BothStagesHoldTheCameraAndTheSunByTheirNames) {
    Controller::Init();
    Controller::CreateRoot(0);
    platform::Scene& scene = platform::Scene::Instance();
    scene.Register("FrontEndStage", &BuildFrontEndStage);
    scene.Register("PlayStage", &BuildPlayStage);
    for (const char* stage : {"FrontEndStage", "PlayStage"}) {
        scene.Load(stage);
        // One frame is run after each load, so the lookups see the stage after its first fixed
        // step and update.
        platform::Time::BeginFrame(1.0f / 60.0f);
        scene.BeginFrame();
        scene.Run(platform::ePhase::fixedStep);
        scene.Run(platform::ePhase::update);
        scene.EndFrame();
        ASSERT_NE(scene.Find("/PlayCamera"), nullptr) << stage;
        EXPECT_NE(scene.Find("/PlayCamera")->Get<platform::Camera>(), nullptr);
        EXPECT_NE(scene.Find("/Layer_Lighting/Directional light")->Get<platform::DirectionalLight>(), nullptr);
        // A different node from the one above: the names differ in spelling, and this one is found
        // by bare name instead of by a path from the root. Both carry a light, but the one under
        // Layer_Lighting must be the main light.
        EXPECT_NE(scene.Find("DirectionalLight")->Get<platform::DirectionalLight>(), nullptr);
        EXPECT_EQ(platform::DirectionalLight::Main(),
                  scene.Find("/Layer_Lighting/Directional light")->Get<platform::DirectionalLight>());
    }
    Controller::Reset();
    platform::EndRun();
}

TEST(ScrollingUVsTest, OffsetsWrapAndKeepTheirSign) {
    platform::Node& node = platform::Node::Create("Water");
    auto& renderer = node.Add<platform::MeshRenderer>();
    renderer.SetMaterial(platform::Material::Create("lit"));
    auto& scroll = node.Add<rcScrollingUVs>();
    scroll.speed = 0.6f;
    scroll.direction = {1.0f, -1.0f};
    for (int frame = 0; frame < 3; ++frame) {
        platform::Time::BeginFrame(1.0f);
        platform::Scene::Instance().BeginFrame();
        platform::Scene::Instance().Run(platform::ePhase::update);
        platform::Scene::Instance().EndFrame();
    }
    // The offsets are in z and w. Each must stay within one unit of zero on the side it scrolls
    // towards, so a wrap that turned -0.8 into 0.2 would fail.
    const platform::Vec4 transform = renderer.GetMaterial()->GetVector("_MainTex_ST");
    EXPECT_GT(transform.z, 0.0f);
    EXPECT_LT(transform.z, 1.0f);
    EXPECT_LT(transform.w, 0.0f);
    EXPECT_GT(transform.w, -1.0f);
    scroll.pauseScrolling(true);
    // Another second passes while paused, and the whole vector must stay exactly as it was.
    platform::Time::BeginFrame(1.0f);
    platform::Scene::Instance().Run(platform::ePhase::update);
    EXPECT_EQ(renderer.GetMaterial()->GetVector("_MainTex_ST"), transform);
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
