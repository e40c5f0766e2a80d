// A drive of the simulation through its C entry points, as the game makes one, with one finger to drive it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "drive/autopilot.h"
#include "sim/entry_points.h"

namespace simtest {

// Passed as a stage length it also turns on the last argument of INTERNAL_Game_AddStage, which
// OneStage and EndlessTree derive with std::isinf.
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr int WIDTH = 540, HEIGHT = 960;

// Reads the same memory as KvChar16 and copies nothing, so the text must outlive the call that
// uses it.
inline const KvChar16* U(const char16_t* zText) { return reinterpret_cast<const KvChar16*>(zText); }

inline autopilot::SimApi DirectApi() {
    autopilot::SimApi api;
// The entry point list expands this once for a name, so api.X becomes the address of the global X
// and a name added to the list needs no edit here.
#define KV_DIRECT(name) api.name = &::name;
    KV_AUTOPILOT_ENTRY_POINTS(KV_DIRECT)
#undef KV_DIRECT
    return api;
}

class SimDrive : public ::testing::Test {
protected:
    void SetUp() override {
        INTERNAL_Game_First();
        INTERNAL_Game_CreateRoot(U(u"KVGame"));
        KvObj roots = INTERNAL_Engine_SceneObject_GetGlobalRootLst();
        // The root just made is taken to be the last in the global list, so no other root may be
        // created between these calls.
        m_root = INTERNAL_Core_ObjList_Get(roots, INTERNAL_Core_ObjList_Count(roots) - 1);
        INTERNAL_Game_CreateScene(m_root);
        // Step and AutoStep place the finger by the same WIDTH and HEIGHT, so the three must
        // agree.
        INTERNAL_STATIC_Host_RenderSceneObject_SetPixelWidthAndHeight(WIDTH, HEIGHT);
    }

    // The Endless route tree, both lists, as the play scene builds it.
    static void EndlessTree(int zFirstStage, int zSeed = 1) {
        INTERNAL_Game_ClearStages(zFirstStage);
        const int left[4] = {eStage_Casino, eStage_Desert, eStage_Rural, eStage_NeonHighway};
        const int right[4] = {eStage_Marina, eStage_Industrial, eStage_Harbour, eStage_NeonHighway};
        // Left reads entries 0 to 2 and right 4 to 6; the fourth stage takes INF instead, so the
        // zeros are not used.
        const float lengths[9] = {6858, 9144, 13716, 0, 6858, 9144, 13716, 0, 0};
        for (bool isLeft : {true, false}) {
            const int* route = isLeft ? left : right;
            // Both lists open with the same City stage and seed, so the road before the first fork
            // is the same on either side.
            INTERNAL_Game_AddStage(isLeft, zSeed, eStage_City, true, 4572.0f, false);
            for (int i = 0; i < 4; ++i) {
                INTERNAL_Game_AddStage2(isLeft, eSegmentType_Split);
                float length = i == 3 ? INF : lengths[(isLeft ? 0 : 4) + i];
                // With zSeed 1 the left stages get seeds 11, 21, 31, 41 and the right ones 16, 26,
                // 36, 46, so no two branches share one.
                INTERNAL_Game_AddStage(isLeft, zSeed + 10 * (i + 1) + (isLeft ? 0 : 5), route[i], true, length,
                                       std::isinf(length));
            }
            INTERNAL_Game_AddStage2(isLeft, eSegmentType_Finish);
        }
    }

    static void OneStage(int zStage, int zSeed, float zLength) {
        // Clears what an earlier call built, then fills the left list alone.
        INTERNAL_Game_ClearStages(zStage);
        INTERNAL_Game_AddStage(true, zSeed, zStage, true, zLength, std::isinf(zLength));
        INTERNAL_Game_AddStage2(true, eSegmentType_Finish);
    }

    // One physics step as the bridge makes it: the fingers, then the root's fixed step.
    void Step(bool zHeld, float zX = WIDTH * 0.5f) {
        INTERNAL_Core_Input_RawTouchInput_Begin();
        // The step after a release still sends a touch, to report Up once. Held, held, free, free
        // gives Down, Cont, Up and then no touch.
        if (zHeld || m_held) {
            sRawTouchInput touch{};
            touch.state = zHeld ? (m_held ? eTouchState_Cont : eTouchState_Down) : eTouchState_Up;
            touch.fingerID = 0;
            touch.pixelPos = touch.pointPos = sVector2{zX, HEIGHT * 0.3f};
            touch.downID = -1;
            INTERNAL_Core_Input_RawTouchInput_Add(touch);
        }
        INTERNAL_Core_Input_RawTouchInput_End();
        // Set after the touch is built, because the choice between Down, Cont and Up needs the
        // previous step's value.
        m_held = zHeld;
        INTERNAL_Engine_SceneObject_FixedStep(m_root, 1.0f / 60.0f);
        INTERNAL_Engine_SceneObject_Update(m_root, 1.0f / 60.0f);
    }
    void Steps(int zCount, bool zHeld, float zX = WIDTH * 0.5f) {
        for (int i = 0; i < zCount; ++i) Step(zHeld, zX);
    }
    void AutoStep(autopilot::Autopilot& zPilot) {
        // The pilot decides before the simulation moves; Step keeps its own fixed height and takes
        // just the finger's x.
        autopilot::Finger finger = zPilot.Step(WIDTH, HEIGHT);
        Step(finger.held, finger.x);
    }

    KvObj Find(const char16_t* zPath) const { return INTERNAL_Engine_SceneObject_GetChildByName(m_root, U(zPath)); }
    static sVector3 WorldPos(KvObj zNode) {
        return STATIC_Engine_Components_Transform_GetWorldPosition(INTERNAL_Engine_SceneObject_GetTransform(zNode));
    }
    static std::u16string Name(KvObj zNode) {
        return std::u16string(reinterpret_cast<const char16_t*>(INTERNAL_Engine_SceneObject_GetName(zNode)));
    }

    KvObj m_root = nullptr;
    bool m_held = false;
};

inline float Distance(const sVector3& zA, const sVector3& zB) {
    return std::sqrt((zA.x - zB.x) * (zA.x - zB.x) + (zA.y - zB.y) * (zA.y - zB.y) + (zA.z - zB.z) * (zA.z - zB.z));
}

}  // namespace simtest
