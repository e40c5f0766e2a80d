// Scene components that feed the car shaders and animate simple materials: the environment textures every car
// reflects, a live environment-map renderer kept idle, scrolling textures, and a marker.
#pragma once

#include <memory>

#include "platform/core/enum_names.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Tessarine::Game::KVEngine {

class DynamicEnvMap final : public platform::Component {
public:
    NAMED_ENUM(eShaderMode, Normal, Cube, DualParaboloid);

    bool EnableDualParaboloid() const { return m_EnableDualParaboloid; }
    bool EnableCubemap() const { return m_EnabledCubemap; }
    // Each takes effect only when its render target exists.
    void SetEnableDualParaboloid(bool zOn) {
        m_EnableDualParaboloid = zOn && m_DualParaboloidRt1 && m_DualParaboloidRt2;
    }
    void SetEnableCubemap(bool zOn) { m_EnabledCubemap = zOn && m_CubemapRt; }
    const std::shared_ptr<platform::RenderTexture>& DP1Tex() const { return m_DualParaboloidRt1; }
    const std::shared_ptr<platform::RenderTexture>& DP2Tex() const { return m_DualParaboloidRt2; }
    const std::shared_ptr<platform::RenderTexture>& CubemapTex() const { return m_CubemapRt; }
    void SetShaderMode(eShaderMode zMode);
    void OnLateUpdate() override;

    float m_NearClip = 1.0f;  // metres
    float m_FarClip = 20000.0f;
    bool RenderThisFrame = false;
    bool RenderAll = false;
    bool IsFrontend = false;
    std::shared_ptr<platform::RenderTexture> m_DualParaboloidRt1, m_DualParaboloidRt2, m_CubemapRt;
    platform::Ref<platform::Camera> m_CameraDualParaboloid, m_CameraCubemap;

private:
    void RenderDualParaboloidFace();
    bool m_EnableDualParaboloid = false;
    bool m_EnabledCubemap = false;
    int m_FaceDP = 0;
    int m_FaceCube = 0;
};

class VehicleShaderSetter final : public platform::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void SetConstants();

    platform::Ref<DynamicEnvMap> DynamicEnvMapSource;  // nothing sets it
    std::shared_ptr<platform::Texture> m_CubeTexLowFreq, m_CubeTexHighFreq, m_DPFrontTexHighFreq, m_DPBackTexHighFreq;
    platform::Ref<platform::DirectionalLight> m_DirectionLight;
    bool DynamicUpdate = false;
    float m_FloorReflectionMul = 1.0f;
    static inline float s_FloorReflectionMul = 1.0f;  // nothing reads it
};

class rcScrollingUVs final : public platform::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void pauseScrolling(bool zPause) { _pauseScrolling = zPause; }

    float speed = 1e-5f;  // texture widths a second
    platform::Vec2 direction{0.0f, 1.0f};

private:
    bool _pauseScrolling = false;
};

class CubemapCapture final : public platform::Component {};

}  // namespace Tessarine::Game::KVEngine
