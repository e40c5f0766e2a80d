// A camera component: what it sees (layers, field of view, clipping), where it draws and in which order.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace platform {

enum class eCameraClear { color, depthOnly, nothing };

class Camera final : public Component {
public:
    using Hook = std::function<void(const Camera&)>;

    // Layers as bits: bit N draws nodes of layer N.
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t zMask) { m_cullingMask = zMask; }
    eCameraClear Clear() const { return m_clear; }
    void SetClear(eCameraClear zClear) { m_clear = zClear; }
    // A transparent colour leaves a render texture see-through where nothing is drawn.
    Color ClearColor() const { return m_clearColor; }
    void SetClearColor(Color zColor) { m_clearColor = zColor; }
    float FieldOfView() const { return m_fieldOfView; }  // vertical, in degrees
    void SetFieldOfView(float zDegrees) { m_fieldOfView = zDegrees; }
    float Near() const { return m_near; }  // metres
    float Far() const { return m_far; }
    void SetClipping(float zNear, float zFar) {
        m_near = zNear;
        m_far = zFar;
    }
    // Cameras draw in ascending depth; the later ones over the earlier.
    float Depth() const { return m_depth; }
    void SetDepth(float zDepth) { m_depth = zDepth; }
    // Null draws into the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return m_target; }
    void SetTarget(std::shared_ptr<RenderTexture> zTarget) { m_target = std::move(zTarget); }

    // Called after clearing and before opaque geometry, with the target bound and the camera's depth buffer in use.
    // The hook may draw with raw calls; the renderer's own state is saved around it.
    void SetBeforeOpaqueHook(Hook zHook) { m_beforeOpaque = std::move(zHook); }
    const Hook& BeforeOpaqueHook() const { return m_beforeOpaque; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return static_cast<float>(PixelWidth()) / std::max(PixelHeight(), 1); }
    Mat4 ViewMatrix() const;
    // Clip space as the device takes it; drawing into a texture turns it upside down so that v = 0 is its top row.
    Mat4 ProjectionMatrix() const;
    // From the world to target pixels from the bottom left, with the depth in metres as z.
    Vec3 WorldToScreen(Vec3 zPoint) const;

    // Every running camera, in the order they draw.
    static std::vector<Camera*> AllInOrder();

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t m_cullingMask = 0xFFFFFFFF;
    eCameraClear m_clear = eCameraClear::color;
    Color m_clearColor = Rgb(0x1E2A3A);
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_depth = 0.0f;
    std::shared_ptr<RenderTexture> m_target;
    Hook m_beforeOpaque;
};

// The one directional light: it shines along its node's forward axis.
class DirectionalLight final : public Component {
public:
    Color LightColor() const { return m_color; }
    void SetColor(Color zColor) { m_color = zColor; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float zIntensity) { m_intensity = zIntensity; }

    // The running light that was enabled first, or null.
    static DirectionalLight* Main();

    ~DirectionalLight() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color = WHITE;
    float m_intensity = 1.0f;
};

}  // namespace platform
