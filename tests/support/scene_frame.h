// One frame of the scene's update pass at 60 frames a second, for tests that drive components without a device.
#pragma once

#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace test {

inline void SceneFrame() {
    platform::Time::BeginFrame(1.0f / 60.0f);
    platform::Scene::Instance().BeginFrame();
    platform::Scene::Instance().Run(platform::ePhase::update);
    platform::Scene::Instance().EndFrame();
}

}  // namespace test
