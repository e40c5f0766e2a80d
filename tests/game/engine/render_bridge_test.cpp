/*
 * Tests the step that runs at render time and carries state between the engine's scene and the
 * native library. The sun's colour and intensity and the screen size go to the native side, and
 * the native camera's field of view comes back to the engine's camera. The tests take away the
 * root, the native camera or the sun in turn, to show that each part is handled by itself.
 */
#include <gmock/gmock.h>

#include "game/engine/controller.h"
#include "game/engine/render_scene_object.h"
#include "platform/core/run_scope.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace Tessarine::Game::KVEngine {
namespace {

using Engine::Components::Camera;
using Engine::Components::Light;
using Host::Components::URenderSceneObject2;

// A recognisable starting value: a camera that still has it was not touched by the bridge.
constexpr float ENGINE_FOV = 33.0f;

// A play camera and, when asked, a sun in the engine's scene; the library's root and its own light beside them.
struct RenderBridgeTest : testing::Test {
    RenderBridgeTest() {
        platform::Screen::Set(300, 600, 160.0f);
        Controller::Init();
        Controller::CreateRoot(0);
        Controller::CreateTestScene();
        camera = &platform::Scene::Instance().Root().AddChild("PlayCamera").Add<platform::Camera>();
        camera->SetFieldOfView(ENGINE_FOV);
        // The native light is taken from the controller's root. The sun that AddSun makes has the
        // same node name but lives in the engine's scene, so the two are separate objects.
        nativeLight = Controller::Root()->GetChild("DirectionalLight")->GetComponent<Light>();
    }
    ~RenderBridgeTest() override {
        Controller::Reset();
        platform::EndRun();
    }
    static void AddSun() {
        platform::Node& sun = platform::Scene::Instance().Root().AddChild("DirectionalLight");
        auto& light = sun.Add<platform::DirectionalLight>();
        light.SetColor({0.9f, 0.5f, 0.25f, 1.0f});
        light.SetIntensity(1.75f);
    }
    // Queues a stage and starts play mode, after which the library has a main camera. NativeAspect
    // relies on that camera, so it may only be called after this.
    static void StartDrive() {
        Controller::ClearStages(eStage_City);
        Controller::AddStageForLeftRoutes(5, eStage_City, true, 4572.0f);
        Controller::StartAutoTrans(Controller::eMode::Play);
    }
    // The library's picture width over height, as its default projection reads it.
    static float NativeAspect() {
        const auto main = Camera::GetMain();
        main->TmpSetDefaultProj();
        const Core::Matrix4x4 projection = main->ProjMatrix();
        // In a perspective projection M22 is the vertical scale and M11 is that scale divided by
        // the aspect, so their ratio is width over height.
        return projection.M22 / projection.M11;
    }

    platform::Camera* camera = nullptr;
    std::shared_ptr<Light> nativeLight;
};

TEST_F(RenderBridgeTest, BeforeTheRootExistsNothingChangesOnEitherSide) {
    AddSun();
    const Core::Color before = nativeLight->Color();
    // Resetting takes the root away again. The light's colour was read before this, and the
    // fixture's own pointer keeps the wrapper usable afterwards.
    Controller::Reset();
    URenderSceneObject2::DoRender(*camera, true);
    EXPECT_EQ(camera->FieldOfView(), ENGINE_FOV);
    EXPECT_EQ(nativeLight->Color().g, before.g);
}

TEST_F(RenderBridgeTest, WithoutANativeCameraTheSunAndThePictureSizeStillGoAcross) {
    ASSERT_FALSE(Camera::GetMain());
    AddSun();
    URenderSceneObject2::DoRender(*camera, true);
    EXPECT_EQ(camera->FieldOfView(), ENGINE_FOV);
    EXPECT_FLOAT_EQ(nativeLight->Color().g, 0.5f);
    EXPECT_FLOAT_EQ(nativeLight->Intensity(), 1.75f);
    // The drive starts only after the render call, so the camera it creates has to pick up the
    // size already handed over: 300 by 600 gives 0.5.
    StartDrive();
    EXPECT_NEAR(NativeAspect(), 0.5f, 1e-4f);
}

TEST_F(RenderBridgeTest, WithACameraItsFieldOfViewComesBackAndWithoutASunTheLightStays) {
    StartDrive();
    const float intensity = nativeLight->Intensity();
    const float green = nativeLight->Color().g;
    // The size changes after the drive has begun. An aspect of 600 / 400 = 1.5 at the end shows
    // that rendering passes on the current size and not the one from set-up.
    platform::Screen::Set(600, 400, 160.0f);
    URenderSceneObject2::DoRender(*camera, true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), Camera::GetMain()->FovDegs());
    EXPECT_NE(camera->FieldOfView(), ENGINE_FOV);
    // No sun was added in this test, so the native light must keep the values it had before
    // rendering.
    EXPECT_EQ(nativeLight->Intensity(), intensity);
    EXPECT_EQ(nativeLight->Color().g, green);
    EXPECT_NEAR(NativeAspect(), 1.5f, 1e-4f);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
