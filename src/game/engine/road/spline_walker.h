// Moves its node along a road spline at a steady speed, facing along the road.
#pragma once

#include "game/engine/road/road_data.h"
#include "platform/scene/ref.h"

namespace Tessarine::Host::Components {

// The engine-side base of components whose hooks an owner calls.
class ManualBehaviour : public platform::Component {
public:
    virtual void CreateManual() {}
    virtual void StartManual() {}
    virtual void FixedStepManual() {}
    virtual void UpdateManual(float /*zRealDT*/, float /*zDT*/) {}
    virtual void PostUpdateManual() {}
    virtual void FinalRender() {}
};

class SplineObject : public ManualBehaviour {
public:
    float m_TimeM = 0.0f;  // metres along the spline
};

class SplineWalker final : public SplineObject {
public:
    void OnUpdate() override;
    void UpdateManual(float zRealDT, float zDT) override;

    platform::Ref<GameData::Host::USpline> m_Spline;
    bool m_UseUpdate = true;
    float m_SpeedM = 1.0f;  // metres a second
    bool m_SetForward = true;
};

}  // namespace Tessarine::Host::Components
