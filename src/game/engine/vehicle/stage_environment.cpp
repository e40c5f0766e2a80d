#include "game/engine/vehicle/stage_environment.h"

#include "game/engine/art/environment_maps.h"
#include "game/engine/controller.h"
#include "game/engine/vehicle/shader_globals.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr std::string_view LIGHT_PATH = "/Layer_Lighting/Directional light";
constexpr platform::Vec3 HIGH_NOON{0.0f, 1.0f, 0.0f};  // towards the sun when the scene has no light

const platform::Node* Sun() { return platform::Scene::Instance().Find(std::string(LIGHT_PATH)); }

}  // namespace

void StageEnvironment::OnUpdate() {
    // Between drives the cars keep reflecting the stage they last drove through.
    if (Controller::Root()) {
        const sEnvBlendState blend = Controller::GetEnvBlendState();
        if (blend.from >= 0 && blend.from < eStage__NotSet)
            ShowStage(std::string(Controller::StageName(static_cast<eStage>(blend.from))));
    }
    if (m_stage.empty()) ShowStage("City");
    if (const platform::Node* sun = Sun()) {
        const platform::Vec3 travel = sun->Forward();
        platform::PropertyBlock& globals = platform::Material::Globals();
        globals.SetVector("VehShadow_shadowDir", {travel.x, travel.y, travel.z, 0.0f});
        globals.SetFloat("VehShadow_softness", SHADOW_SOFTNESS);
    }
}

void StageEnvironment::ShowStage(const std::string& zStage) {
    if (zStage == m_stage) return;
    VehicleShaderSetter* setter = GetNode().Get<VehicleShaderSetter>();
    const platform::Node* sun = Sun();
    const Art::EnvironmentMaps* maps = Art::EnvironmentFor(zStage, sun ? -sun->Forward() : HIGH_NOON);
    if (!setter || !maps) return;
    m_stage = zStage;
    setter->m_CubeTexLowFreq = maps->cubeLowFreq;
    setter->m_CubeTexHighFreq = maps->cubeHighFreq;
    setter->m_DPFrontTexHighFreq = maps->dpFrontHighFreq;
    setter->m_DPBackTexHighFreq = maps->dpBackHighFreq;
    setter->SetConstants();
    // Where neither the road's ground nor the sky is drawn, just under the horizon, the picture keeps the horizon's
    // colour.
    if (platform::Node* eye = platform::Scene::Instance().Find("/PlayCamera")) {
        if (auto* camera = eye->Get<platform::Camera>()) camera->SetClearColor(maps->horizon);
    }
}

}  // namespace Tessarine::Game::KVEngine
