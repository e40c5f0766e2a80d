/*
 * Feeds the car shaders their global environment inputs and scrolls textures. On request,
 * DynamicEnvMap switches the global mode flags around its own work and then returns them to
 * normal. VehicleShaderSetter publishes the reflection textures, taking them from a live
 * DynamicEnvMap when one is set and from its own fixed textures otherwise. rcScrollingUVs stands
 * apart and moves the texture offset of its own node's materials.
 */
#include "game/engine/vehicle/shader_globals.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine::Game::KVEngine {

// The flags are global to the materials and stay until the next call, so whoever leaves Normal
// must restore it, as OnLateUpdate does.
void DynamicEnvMap::SetShaderMode(eShaderMode zMode) {
    platform::PropertyBlock& globals = platform::Material::Globals();
    globals.SetFloat("RENDERENVMAP_OFF", zMode == eShaderMode::Normal ? 1.0f : 0.0f);
    globals.SetFloat("RENDERENVMAP_CUBE", zMode == eShaderMode::Cube ? 1.0f : 0.0f);
    globals.SetFloat("RENDERENVMAP_DP", zMode == eShaderMode::DualParaboloid ? 1.0f : 0.0f);
    globals.SetVector("dualParaboloidConstants", {m_NearClip, m_FarClip, 0.0f, 0.0f});
}

void DynamicEnvMap::RenderDualParaboloidFace() {
    platform::Camera* camera = m_CameraDualParaboloid;
    if (!camera) return;
    platform::Node& view = camera->GetNode();
    const platform::Quat start = view.Rotation();
    if (m_FaceDP == 1) view.SetRotation(start * glm::angleAxis(glm::pi<float>(), platform::AXIS_UP));
    camera->SetTarget(m_FaceDP == 1 ? m_DualParaboloidRt2 : m_DualParaboloidRt1);
    view.SetRotation(start);
    // Flips between 0 and 1, so two calls in a row cover both targets; RenderAll relies on this.
    m_FaceDP = 1 - m_FaceDP;
}

void DynamicEnvMap::OnLateUpdate() {
    if (!RenderThisFrame) return;
    if (m_EnableDualParaboloid) {
        SetShaderMode(eShaderMode::DualParaboloid);
        RenderDualParaboloidFace();
        if (RenderAll) RenderDualParaboloidFace();
        SetShaderMode(eShaderMode::Normal);
    }
    if (m_EnabledCubemap) {
        // The device draws no cube faces, so a request for them is refused.
        SetShaderMode(eShaderMode::Cube);
        platform::Log::Error("m_CameraCubemap.RenderToCubemap() - FAILED!");
        m_FaceCube = (m_FaceCube + 1) % 6;
        SetShaderMode(eShaderMode::Normal);
    }
    // A request lasts one frame and must be made again. RenderAll on its own does nothing, since
    // the early return tests only RenderThisFrame.
    RenderThisFrame = RenderAll = false;
}

// Turns updating on whatever was set before, and publishes once now so the globals are filled
// before the first update.
void VehicleShaderSetter::OnStart() {
    DynamicUpdate = true;
    SetConstants();
}

void VehicleShaderSetter::OnUpdate() {
    if (DynamicUpdate) SetConstants();
    if (!m_DirectionLight) {
        // Retried each frame until the light exists. The path must match the node names the stage
        // scenes build, or the light stays unset without an error.
        if (platform::Node* light = platform::Scene::Instance().Find("/Layer_Lighting/Directional light")) {
            m_DirectionLight = light->Get<platform::DirectionalLight>();
        }
    }
}

void VehicleShaderSetter::SetConstants() {
    s_FloorReflectionMul = m_FloorReflectionMul;
    platform::PropertyBlock& globals = platform::Material::Globals();
    if (m_CubeTexLowFreq) globals.SetTexture("vehCubeTexLowFreq", m_CubeTexLowFreq);
    if (const DynamicEnvMap* live = DynamicEnvMapSource) {
        if (live->EnableDualParaboloid()) {
            globals.SetTexture("vehDp1TexHighFreq", live->DP1Tex());
            globals.SetTexture("vehDp2TexHighFreq", live->DP2Tex());
        }
        if (live->EnableCubemap()) globals.SetTexture("vehCubeTexHighFreq", live->CubemapTex());
        // A live source replaces the fixed high-frequency textures entirely, even when both its
        // maps are disabled.
        return;
    }
    if (m_CubeTexHighFreq) globals.SetTexture("vehCubeTexHighFreq", m_CubeTexHighFreq);
    if (m_DPFrontTexHighFreq) globals.SetTexture("vehDp1TexHighFreq", m_DPFrontTexHighFreq);
    if (m_DPBackTexHighFreq) globals.SetTexture("vehDp2TexHighFreq", m_DPBackTexHighFreq);
}

void rcScrollingUVs::OnStart() {
    // Makes the direction unit length so that speed alone sets the rate: (3, 4) becomes (0.6,
    // 0.8). A zero direction is left as it is, which avoids dividing by zero.
    const float length = glm::length(direction);
    if (length > 0.0f) direction /= length;
}

void rcScrollingUVs::OnUpdate() {
    if (_pauseScrolling) return;
    const platform::Vec2 step = direction * platform::Time::Delta() * speed;
    for (auto* renderer : GetNode().GetAllInChildren<platform::Renderable>()) {
        // The search also returns renderers on child nodes; only those on this very node are
        // scrolled.
        if (&renderer->GetNode() != &GetNode() || !renderer->GetMaterial()) continue;
        platform::Material& material = *renderer->GetMaterial();
        // Scale in x and y, offset in z and w; the offset keeps its sign as it wraps.
        platform::Vec4 transform = material.GetVector("_MainTex_ST", {1.0f, 1.0f, 0.0f, 0.0f});
        // Keeps the offset between -1 and 1 so it doesn't grow and lose precision: 0.75 plus 0.5
        // wraps to 0.25, and -0.75 minus 0.5 to -0.25.
        transform.z = std::fmod(transform.z + step.x, 1.0f);
        transform.w = std::fmod(transform.w + step.y, 1.0f);
        material.SetVector("_MainTex_ST", transform);
    }
}

}  // namespace Tessarine::Game::KVEngine
