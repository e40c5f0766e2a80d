/*
 * Turns a camera's node and lens settings into matrices and pixel positions, and tracks running
 * cameras and lights. Enabling joins a list, disabling or destruction leaves it, and the static
 * lookups read it. Sizes, and so the aspect, come from the render target when there is one,
 * otherwise from the screen.
 */
#include "platform/render/camera.h"

#include "platform/render/running_list.h"
#include "platform/render/screen.h"
#include "platform/scene/node.h"

namespace platform {

int Camera::PixelWidth() const { return m_target ? m_target->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return m_target ? m_target->Height() : Screen::Height(); }

Mat4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    return glm::lookAtLH(node.Position(), node.Position() + node.Forward(), node.Up());
}

Mat4 Camera::ProjectionMatrix() const {
    Mat4 projection = glm::perspectiveLH_NO(glm::radians(m_fieldOfView), Aspect(), m_near, m_far);
    // Multiplied on the left, the flip acts in clip space: y = 0.5 becomes -0.5. It also reverses
    // triangle winding, which matters to face culling.
    if (m_target) projection = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f)) * projection;
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 zPoint) const {
    // Leaves out the flip of ProjectionMatrix, so that y counts from the bottom for texture
    // targets too.
    const Vec4 clip =
        glm::perspectiveLH_NO(glm::radians(m_fieldOfView), Aspect(), m_near, m_far) * ViewMatrix() * Vec4(zPoint, 1);
    // Here w is the distance along the view axis, negative behind the camera. An ndc.x of 0.5 on
    // 800 pixels gives 600.
    const Vec2 ndc = clip.w != 0.0f ? Vec2(clip) / clip.w : Vec2(0.0f);
    return {(ndc.x * 0.5f + 0.5f) * PixelWidth(), (ndc.y * 0.5f + 0.5f) * PixelHeight(), clip.w};
}

// Both lists are kept as components come and go, so that a frame need not walk the scene to find them.
std::vector<Camera*> Camera::AllInOrder() {
    std::vector<Camera*> cameras = RunningList<Camera>::Items();
    // Stable, so that cameras of equal depth keep their order in the list.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

// Covers destruction without OnDisable, which would leave a dangling pointer in the list.
Camera::~Camera() { RunningList<Camera>::Leave(this); }
void Camera::OnEnable() { RunningList<Camera>::Join(this); }
void Camera::OnDisable() { RunningList<Camera>::Leave(this); }

DirectionalLight* DirectionalLight::Main() {
    const auto& lights = RunningList<DirectionalLight>::Items();
    return lights.empty() ? nullptr : lights.front();
}

DirectionalLight::~DirectionalLight() { RunningList<DirectionalLight>::Leave(this); }
void DirectionalLight::OnEnable() { RunningList<DirectionalLight>::Join(this); }
void DirectionalLight::OnDisable() { RunningList<DirectionalLight>::Leave(this); }

}  // namespace platform
