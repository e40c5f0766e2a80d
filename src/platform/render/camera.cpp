#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace platform {

int Camera::PixelWidth() const { return m_target ? m_target->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return m_target ? m_target->Height() : Screen::Height(); }

Mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    return glm::lookAtLH(node.Position(), node.Position() + node.Forward(), node.Up());
}

Mat4 Camera::ProjectionMatrix() const {
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
    if (m_target) projection = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f)) * projection;
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 zPoint) const {
    const Vec4 clip =
        glm::perspectiveLH_NO(glm::radians(m_fieldOfView), Aspect(), m_near, m_far) * ViewMatrix() * Vec4(zPoint, 1);
    const Vec2 ndc = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2(0.0f);
    return {(ndc.x * 0.5f + 0.5f) * PixelWidth(), (ndc.y * 0.5f + 0.5f) * PixelHeight(), clip.w};
}

std::vector<Camera*> Camera::AllInOrder() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Scene::Instance().FindAll<Camera>()) {
        if (camera->IsRunning()) cameras.push_back(camera);
    }
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

DirectionalLight* DirectionalLight::Main() {
    for (DirectionalLight* light : Scene::Instance().FindAll<DirectionalLight>()) {
        if (light->IsRunning()) return light;
    }
    return nullptr;
}

}  // namespace platform
