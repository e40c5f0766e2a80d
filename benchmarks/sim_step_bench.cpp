// One fixed step of the driving simulation with the traffic pool full (goal: under 30 microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "sim/entry_points.h"
#include "sim/library.h"

namespace {

// Only the pointer's type changes and nothing is copied, so the text must outlive its use; the
// literal passed below does.
const KvChar16* U(const char16_t* zText) { return reinterpret_cast<const KvChar16*>(zText); }

// Sends one frame's touch input, which has to lie between Begin and End. A true zDown starts the
// touch and false continues it, so a held finger is one call with true and then one with false
// before each step.
void Touch(bool zDown, float zX) {
    INTERNAL_Core_Input_RawTouchInput_Begin();
    sRawTouchInput touch{};
    touch.state = zDown ? eTouchState_Down : eTouchState_Cont;
    touch.pixelPos = touch.pointPos = sVector2{zX, 300.0f};
    touch.downID = -1;
    INTERNAL_Core_Input_RawTouchInput_Add(touch);
    INTERNAL_Core_Input_RawTouchInput_End();
}

void FixedStepFullTraffic(benchmark::State& zState) {
    INTERNAL_Game_First();
    INTERNAL_Game_CreateRoot(U(u"KVGame"));
    KvObj roots = INTERNAL_Engine_SceneObject_GetGlobalRootLst();
    // The root made by CreateRoot above is fetched from the global list, as the scene and every
    // step need its handle.
    KvObj root = INTERNAL_Core_ObjList_Get(roots, 0);
    INTERNAL_Game_CreateScene(root);
    INTERNAL_Game_ClearStages(eStage_City);
    INTERNAL_Game_AddStage(true, 9, eStage_City, true, INFINITY, true);
    INTERNAL_Game_SetMaxPlayTraffic(16);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    INTERNAL_Game_SetStraightOnly(true);  // held and barely steered, the car keeps going
    Touch(true, 270.0f);
    // Thirty simulated seconds, 1800 steps, run untimed so that traffic has gathered before the
    // measuring starts.
    for (int i = 0; i < 60 * 30; ++i) {
        Touch(false, 270.0f);
        INTERNAL_Engine_SceneObject_FixedStep(root, 1.0f / 60.0f);
    }
    int step = 0;
    double active = 0.0;
    for (auto _ : zState) {
        // The finger sways between x = 250 and 290; at 0.01 radians a step, one full sway takes
        // about 628 steps.
        Touch(false, 270.0f + 20.0f * std::sin(step++ * 0.01f));
        INTERNAL_Engine_SceneObject_FixedStep(root, 1.0f / 60.0f);
        active += sim::Lib().m_drive.Pools().ActiveCount();
    }
    // An average over the timed steps, to be read against the limit of 16 set above; max avoids a
    // division by zero if no step ran.
    zState.counters["traffic_active"] = active / std::max(step, 1);
    zState.counters["distance_m"] = INTERNAL_Game_GetTotalDistMeters();
}
BENCHMARK(FixedStepFullTraffic)->Unit(benchmark::kMicrosecond);

}  // namespace
