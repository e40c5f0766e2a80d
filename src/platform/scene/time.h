// Frame time, scaled and unscaled, and the fixed steps that it pays for. All in seconds.
#pragma once

#include <cstdint>

namespace platform {

struct Time {
    // A longer frame counts as this long, for fixed steps and frame time alike, so race clocks stay fair.
    static constexpr float LONGEST_FRAME = 0.1f;

    static float Delta();
    static float UnscaledDelta();
    static double SinceStart();
    static double UnscaledSinceStart();
    static int64_t FrameCount();

    static float Scale();
    static void SetScale(float zScale);
    static float FixedStep();
    static void SetFixedStep(float zSeconds);
    // Scaled time that no fixed step has covered yet, as a share of one step; for drawing between two steps.
    static float FixedStepProgress();

    // For the loop: starts a frame and returns how many fixed steps it takes.
    static int BeginFrame(float zRealSeconds);
};

}  // namespace platform
