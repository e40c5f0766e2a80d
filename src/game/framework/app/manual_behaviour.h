// Scene components whose lifecycle hooks an owner calls by hand, in a fixed order, instead of the scene.
#pragma once

#include "platform/scene/component.h"

namespace Tessarine {

class IManualBehaviour {
public:
    virtual ~IManualBehaviour() = default;
    virtual void CreateManual() {}
    virtual void StartManual() {}
    virtual void FixedStepManual() {}
    // Unscaled seconds first, then scaled.
    virtual void UpdateManual(float zRealDT, float zDT) = 0;
    virtual void PostUpdateManual() {}
    virtual void FinalRender() {}
};

class ManualBehaviour : public platform::Component, public IManualBehaviour {
public:
    void UpdateManual(float, float) override {}
};

}  // namespace Tessarine
