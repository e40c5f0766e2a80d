/*
 * Keeps the run's frame clock in one run-scoped record, which the getters read and BeginFrame
 * moves on. Each BeginFrame clamps the real seconds it is given, scales them, adds both figures to
 * the running totals and turns the scaled one into a count of fixed steps.
 */
#include "platform/scene/time.h"

#include <algorithm>

#include "platform/core/run_scope.h"

namespace platform {
namespace {

struct FrameTime {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double sinceStart = 0.0;
    double unscaledSinceStart = 0.0;
    int64_t frameCount = 0;
    float scale = 1.0f;
    float fixedStep = 1.0f / 60.0f;
    double unstepped = 0.0;
};

FrameTime& State() { return RunScoped<FrameTime>(); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::SinceStart() { return State().sinceStart; }
double Time::UnscaledSinceStart() { return State().unscaledSinceStart; }
int64_t Time::FrameCount() { return State().frameCount; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float zScale) { State().scale = std::max(zScale, 0.0f); }
float Time::FixedStep() { return State().fixedStep; }
void Time::SetFixedStep(float zSeconds) { State().fixedStep = zSeconds; }
float Time::FixedStepProgress() { return static_cast<float>(State().unstepped / State().fixedStep); }

int Time::BeginFrame(float zRealSeconds) {
    FrameTime& time = State();
    ++time.frameCount;
    time.unscaledDelta = std::clamp(zRealSeconds, 0.0f, LONGEST_FRAME);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledSinceStart += time.unscaledDelta;
    time.sinceStart += time.delta;

    // What falls short of a whole step is carried into later frames: with the default step, a
    // first frame of 0.04 s gives 2 steps and leaves about 0.0067 s for the next.
    time.unstepped += time.delta;
    const int steps = static_cast<int>(time.unstepped / time.fixedStep);
    time.unstepped -= steps * static_cast<double>(time.fixedStep);
    return steps;
}

}  // namespace platform
