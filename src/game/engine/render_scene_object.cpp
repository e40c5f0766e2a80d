#include "game/engine/render_scene_object.h"

#include "game/engine/controller.h"
#include "platform/scene/scene.h"

namespace Tessarine::Game::KVEngine {

KvRenderEventFunc RenderSceneObject2::GetRenderEventFunc() { return NATIVE(INTERNAL_GetRenderEventFunc)(); }

void RenderSceneObject2::SetPixelWidthAndHeight(int zPixelWidth, int zPixelHeight) {
    NATIVE(INTERNAL_STATIC_Host_RenderSceneObject_SetPixelWidthAndHeight)(zPixelWidth, zPixelHeight);
}

}  // namespace Tessarine::Game::KVEngine

namespace Tessarine::Host::Components {

using Game::KVEngine::Controller;
using Game::KVEngine::RenderSceneObject2;

namespace {

// The stage's sun, searched for again only once the one found last is gone: a search of the whole scene before
// every rendering cost more than all the rest of the handover.
platform::Node* SunNode() {
    constexpr const char* SUN = "DirectionalLight";
    static platform::Ref<platform::Node> s_sun;
    platform::Node* sun = s_sun;
    if (!sun || sun->Name() != SUN) s_sun = sun = platform::Scene::Instance().Find(SUN);
    return sun;
}

}  // namespace

void URenderSceneObject2::OnCreate() {
    platform::Camera* camera = m_PlayCamera;
    if (!camera) return;
    const int eventId = static_cast<int>(reinterpret_cast<uintptr_t>(this) & 0x7FFFFFFF);
    camera->SetBeforeOpaqueHook([eventId](const platform::Camera&) {
        if (Controller::Root()) RenderSceneObject2::GetRenderEventFunc()(eventId);
    });
}

void URenderSceneObject2::DoRender(platform::Camera& zCamera, bool /*zRenderIntoTexture*/) {
    const auto& root = Controller::Root();
    if (!root) return;

    if (const auto nativeCamera = Engine::Components::Camera::GetMain()) {
        zCamera.SetFieldOfView(nativeCamera->FovDegs());
        nativeCamera->TmpSetDefaultProj();
        // The device's clip matrix, as the camera draws (into a texture or not), transposed into the record's rows.
        // A right-handed engine would first negate the z terms of its third column to reach the library's
        // left-handed view space; our cameras are left-handed already, so the terms stand.
        const platform::Mat4 clip = zCamera.ProjectionMatrix();
        nativeCamera->SetProjMatrix(Core::Matrix4x4::From(glm::transpose(clip)));
    }

    platform::Node* lightNode = SunNode();
    const platform::DirectionalLight* light = lightNode ? lightNode->Get<platform::DirectionalLight>() : nullptr;
    if (light) {
        if (const auto nativeNode = root->GetChild("DirectionalLight")) {
            if (const auto nativeLight = nativeNode->GetComponent<Engine::Components::Light>()) {
                const platform::Color colour = light->LightColor();
                nativeLight->SetColor({colour.r, colour.g, colour.b, colour.a});
                nativeLight->SetIntensity(light->Intensity());
            }
            nativeNode->WritableTransform().WorldPositionW(Core::Vector3::From(lightNode->Position()));
            nativeNode->WritableTransform().WorldRotationW(Core::Quaternion::From(lightNode->Rotation()));
        }
    }
    RenderSceneObject2::SetPixelWidthAndHeight(zCamera.PixelWidth(), zCamera.PixelHeight());
}

}  // namespace Tessarine::Host::Components
