// Hooks the driving library's own drawing of road, ground and sky into the play camera, and hands it the camera's
// projection, the sun and the size of the picture before each rendering.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "sim/entry_points.h"

namespace Tessarine::Game::KVEngine {

// The two entry points of the library's drawing.
struct RenderSceneObject2 {
    static KvRenderEventFunc GetRenderEventFunc();
    static void SetPixelWidthAndHeight(int zPixelWidth, int zPixelHeight);
};

}  // namespace Tessarine::Game::KVEngine

namespace Tessarine::Host::Components {

class URenderSceneObject2 final : public platform::Component {
public:
    explicit URenderSceneObject2(platform::Camera* zPlayCamera) : m_PlayCamera(zPlayCamera) {}

    void OnCreate() override;
    // Drawing follows the late update, so this runs before every rendering of the camera, paused or not.
    void OnLateUpdate() override {
        if (platform::Camera* camera = m_PlayCamera) DoRender(*camera, true);
    }
    static void DoRender(platform::Camera& zCamera, bool zRenderIntoTexture);

private:
    platform::Ref<platform::Camera> m_PlayCamera;
};

}  // namespace Tessarine::Host::Components
