#include "game/engine/stage_scenes.h"

#include "game/engine/render_scene_object.h"
#include "game/engine/stage_controls.h"
#include "game/engine/vehicle/shader_globals.h"
#include "game/engine/vehicle/stage_environment.h"
#include "platform/render/camera.h"
#include "platform/render/layers.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr float FIELD_OF_VIEW = 60.0f;  // degrees, vertical; the simulation's camera sets its own
constexpr float NEAR_CLIP = 0.5f;       // metres
constexpr float FAR_CLIP = 1500.0f;
constexpr platform::Vec3 SUN_ANGLES{28.0f, -35.0f, 0.0f};  // a low sun, ahead and to the left
constexpr platform::Color SUN_COLOUR = platform::Rgb(0xFFF1DC);
constexpr float SUN_INTENSITY = 1.1f;

// The camera draws the road first, in its hook before opaque geometry, and the cars and scenery over it.
platform::Node& AddPlayCamera(platform::Node& zScene) {
    platform::Node& holder = zScene.AddChild("PlayCamera");
    auto& camera = holder.Add<platform::Camera>();
    camera.SetFieldOfView(FIELD_OF_VIEW);
    camera.SetClipping(NEAR_CLIP, FAR_CLIP);
    camera.SetCullingMask(~platform::Layers::Mask({"UIVehicle"}));  // the showroom car has its own camera
    holder.Add<Host::Components::URenderSceneObject2>(&camera);
    return holder;
}

// One sun, known by both of the names that the scene's readers look for.
void AddSun(platform::Node& zScene) {
    platform::Node& lighting = zScene.AddChild("Layer_Lighting");
    platform::Node& sun = lighting.AddChild("Directional light");
    sun.SetLocalRotation(platform::EulerDegrees(SUN_ANGLES));
    auto& light = sun.Add<platform::DirectionalLight>();
    light.SetColor(SUN_COLOUR);
    light.SetIntensity(SUN_INTENSITY);
    platform::Node& alias = zScene.AddChild("DirectionalLight");
    alias.SetLocalRotation(sun.LocalRotation());
    auto& mirrored = alias.Add<platform::DirectionalLight>();
    mirrored.SetColor(SUN_COLOUR);
    mirrored.SetIntensity(SUN_INTENSITY);
    mirrored.SetEnabled(false);  // the render bridge reads it; the renderer lights with the other
    platform::Node& shading = zScene.AddChild("VehicleShaderSetter");
    shading.Add<VehicleShaderSetter>();
    shading.Add<StageEnvironment>();
}

}  // namespace

void BuildFrontEndStage(platform::Node& zScene) {
    AddSun(zScene);
    AddPlayCamera(zScene).Add<FrontendStageControl>();
}

void BuildPlayStage(platform::Node& zScene) {
    AddSun(zScene);
    AddPlayCamera(zScene).Add<PlayStageControl>();
}

}  // namespace Tessarine::Game::KVEngine
