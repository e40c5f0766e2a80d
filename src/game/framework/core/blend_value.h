// A value that eases towards a target at bounded rates, in value units per second.
#pragma once

#include <algorithm>

namespace Tessarine {

class BlendValue {
public:
    // The decrease rate is negative: symmetric easing at 6 a second passes -6 and 6.
    BlendValue(float zInitial, float zDecreaseRate, float zIncreaseRate)
        : BlendValue(zInitial, zInitial, zDecreaseRate, zIncreaseRate) {}
    BlendValue(float zInitial, float zTarget, float zDecreaseRate, float zIncreaseRate)
        : mCurrentValue(zInitial), mTargetValue(zTarget), mIncreaseRate(zIncreaseRate), mDecreaseRate(zDecreaseRate) {}

    // Lands exactly on the target once the remaining difference is within one step.
    void UpdateByTime(float zSeconds) {
        mCurrentValue += std::clamp(mTargetValue - mCurrentValue, mDecreaseRate * zSeconds, mIncreaseRate * zSeconds);
    }
    void SetTarget(float zTarget) { mTargetValue = zTarget; }
    float Value() const { return mCurrentValue; }
    bool IsAtTarget() const { return mCurrentValue == mTargetValue; }

private:
    float mCurrentValue;
    float mTargetValue;
    float mIncreaseRate;
    float mDecreaseRate;
};

}  // namespace Tessarine
