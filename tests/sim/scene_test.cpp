// The native objects the game wraps: reference counts, lists, names, session nodes, pools, packages.
#include <cstring>

#include "sim/object.h"
#include "sim_fixture.h"

namespace simtest {
namespace {

using SceneTest = SimDrive;

// The scene holds one reference to the session and the test adds a second. The new drive gives up
// the scene's one, which leaves the old node detached but intact until the test releases its own.
TEST_F(SceneTest, ReferenceCountsKeepANodeAliveAfterItsDriveIsReplaced) {
    OneStage(eStage_City, 0, INF);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    KvObj session = Find(u"PlaySession");
    ASSERT_NE(session, nullptr);
    INTERNAL_Engine_SharedObj_AddRef(session);
    EXPECT_EQ(INTERNAL_Engine_SharedObj_GetRefCount(session), 2);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    // Comparing addresses is sound here because the held reference keeps the old node's memory in
    // use, so the new session cannot be given the same address.
    EXPECT_NE(Find(u"PlaySession"), session);
    EXPECT_EQ(INTERNAL_Engine_SharedObj_GetRefCount(session), 1);  // only ours
    EXPECT_EQ(INTERNAL_Engine_SceneObject_GetParent(session), nullptr);
    EXPECT_EQ(Name(session), u"PlaySession");
    INTERNAL_Engine_SharedObj_RemoveRef(session);
}

TEST_F(SceneTest, ListsAddInsertRemoveAndReverse) {
    KvObj list = INTERNAL_Core_ObjList_Constructor();
    KvObj nodes[5];
    for (KvObj& node : nodes) {
        // A constructed node comes with one reference that belongs to the caller, and adding it to
        // the list takes another, which gives the count of 2 checked below.
        node = INTERNAL_Engine_SceneObject_Constructor();
        INTERNAL_Core_ObjList_Add(list, node);
    }
    EXPECT_EQ(INTERNAL_Engine_SharedObj_GetRefCount(nodes[0]), 2);
    // The list lets go of its reference here, and the test's own keeps the node valid for the
    // insert that follows.
    INTERNAL_Core_ObjList_RemoveAt(list, 1);
    INTERNAL_Core_ObjList_Insert(list, 0, nodes[1]);
    // Starting from 0 1 2 3 4, removing index 1 leaves 0 2 3 4, inserting node 1 in front gives 1
    // 0 2 3 4, and reversing gives 4 3 2 0 1.
    INTERNAL_Core_ObjList_Reverse(list);
    EXPECT_EQ(INTERNAL_Core_ObjList_Count(list), 5);
    const int order[5] = {4, 3, 2, 0, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(INTERNAL_Core_ObjList_Get(list, i), nodes[order[i]]) << i;
    EXPECT_EQ(INTERNAL_Core_ObjList_IndexOf(list, nodes[2]), 2);
    INTERNAL_Core_ObjList_Clear(list);
    EXPECT_FALSE(INTERNAL_Core_ObjList_Contains(list, nodes[2]));
    // Clearing gives back the list's references without destroying the nodes, so the test still
    // has to release each node and the list itself.
    EXPECT_EQ(INTERNAL_Engine_SharedObj_GetRefCount(nodes[0]), 1);
    for (KvObj node : nodes) INTERNAL_Engine_SharedObj_RemoveRef(node);
    INTERNAL_Engine_SharedObj_RemoveRef(list);
}

TEST_F(SceneTest, APlaySessionHasTheChosenCarItsPartsAndFixedPoolsParkedOutOfSight) {
    INTERNAL_Game_SetPlayerVehicleType(6);
    OneStage(eStage_City, 0, INF);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    KvObj players = Find(u"PlaySession/Player");
    ASSERT_EQ(INTERNAL_Engine_SceneObject_GetChildCount(players), 1);
    EXPECT_EQ(Name(INTERNAL_Engine_SceneObject_GetChildAt(players, 0)), u"Snakehipster");
    for (const char16_t* part : {u"Body", u"SuspensionFL/WheelFL/Rim/FixFL", u"SuspensionRR/WheelRR/Rim/FixRR",
                                 u"FX_Headlight_L", u"FX_RearLight_R"}) {
        std::u16string path = std::u16string(u"PlaySession/Player/Snakehipster/") + part;
        // The path is narrowed one character at a time for the failure message, which works
        // because these names are plain ASCII.
        EXPECT_NE(Find(path.c_str()), nullptr) << std::string(path.begin(), path.end());
    }
    EXPECT_NE(INTERNAL_Engine_SceneObject_GetComponent(Find(u"MainCamera"), KV_TYPEID_CAMERA), nullptr);
    // The main camera has to be the very component on the MainCamera node, not another one like
    // it.
    EXPECT_EQ(INTERNAL_Engine_Components_Camera_GetMain(),
              INTERNAL_Engine_SceneObject_GetComponent(Find(u"MainCamera"), KV_TYPEID_CAMERA));
    EXPECT_NE(INTERNAL_Engine_SceneObject_GetComponent(Find(u"DirectionalLight"), KV_TYPEID_LIGHT), nullptr);

    KvObj traffic = Find(u"PlaySession/TrafficController");
    KvObj blockers = Find(u"PlaySession/StaticObjectController");
    EXPECT_EQ(INTERNAL_Engine_SceneObject_GetChildCount(traffic), 16);
    EXPECT_EQ(INTERNAL_Engine_SceneObject_GetChildCount(blockers), 12);
    // The pools are built in a fixed order, so an index always names the same model. Code that
    // looks up a child by index depends on this.
    EXPECT_EQ(Name(INTERNAL_Engine_SceneObject_GetChildAt(traffic, 9)), u"truck01_tanker01");
    EXPECT_EQ(Name(INTERNAL_Engine_SceneObject_GetChildAt(blockers, 2)), u"Roadworks");
    for (KvObj parent : {traffic, blockers}) {
        EXPECT_EQ(WorldPos(parent).x, 0.0f);
        // Unused objects stay in the scene far below the road. A height under -100 is how these
        // tests tell a parked object from one in use.
        for (int i = 0; i < INTERNAL_Engine_SceneObject_GetChildCount(parent); ++i)
            EXPECT_LT(WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(parent, i)).y, -100.0f);  // nothing in use yet
    }
}

// Cars are reused by moving a node to a new place, so a node either drives on by a small step or
// jumps. A movement in between would be a visible glitch.
TEST_F(SceneTest, ReusedTrafficJumpsAndClassicHasNone) {
    EndlessTree(eStage_City, 2);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    KvObj traffic = Find(u"PlaySession/TrafficController");
    sVector3 last[16];
    for (int i = 0; i < 16; ++i) last[i] = WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(traffic, i));
    int reused = 0, maxActive = 0, lastPassed = 0;
    for (int step = 0; step < 60 * 60; ++step) {
        AutoStep(pilot);
        int active = 0;
        for (int i = 0; i < 16; ++i) {
            sVector3 now = WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(traffic, i));
            float moved = Distance(now, last[i]);
            // Driving stays under 2 m in a step, which would be 120 m/s, while a placement or a
            // parking moves a car by more than 30 m.
            ASSERT_TRUE(moved < 2.0f || moved > 30.0f) << "car " << i << " moved " << moved;
            reused += moved > 30.0f;
            active += now.y > -100.0f;
            last[i] = now;
        }
        maxActive = std::max(maxActive, active);
        ASSERT_GE(INTERNAL_Game_GetTrafficPassedCount(), lastPassed);
        lastPassed = INTERNAL_Game_GetTrafficPassedCount();
    }
    // With 16 nodes, more than 16 jumps mean that at least one node jumped more than once.
    EXPECT_GT(reused, 16);
    EXPECT_GT(lastPassed, 20);
    // No more than 10 of the 16 cars are out of their parking place at once, so some are left over
    // for the next placement.
    EXPECT_LE(maxActive, 10);

    OneStage(eStage_Classic, 1, INF);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    // The new drive has replaced the session, so the controller must be looked up again. The
    // earlier handle belonged to the old one.
    traffic = Find(u"PlaySession/TrafficController");
    for (int step = 0; step < 60 * 30; ++step) {
        Step(true);
        for (int i = 0; i < 16; ++i) ASSERT_LT(WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(traffic, i)).y, -100.0f);
    }
}

TEST_F(SceneTest, TheAttractDriveMovesItsWalkerCameraAlongTheRoadWithTraffic) {
    OneStage(eStage_City, 0, INF);
    // The front end drive builds its own session in place of PlaySession, with the camera hanging
    // below a walker node.
    INTERNAL_Game_StartAutoTrans(eDriveMode_Frontend);
    EXPECT_EQ(Find(u"PlaySession"), nullptr);
    KvObj camera = Find(u"FrontendSession/Walker/MainCamera");
    ASSERT_NE(camera, nullptr);
    sVector3 start = WorldPos(camera);
    // Nothing is pressed for 20 seconds, so the walker moves on its own. Passing 400 m takes an
    // average of over 20 m/s.
    Steps(60 * 20, false);
    EXPECT_GT(Distance(WorldPos(camera), start), 400.0f);
    // The road's tail has to move on with the camera, otherwise the walker would run off the end
    // of the built road.
    EXPECT_GT(INTERNAL_Game_GetSplineInfo().TailM, 400.0f);
    KvObj traffic = Find(u"FrontendSession/TrafficControllerFE");
    int active = 0;
    for (int i = 0; i < INTERNAL_Engine_SceneObject_GetChildCount(traffic); ++i)
        active += WorldPos(INTERNAL_Engine_SceneObject_GetChildAt(traffic, i)).y > -100.0f;
    EXPECT_GE(active, 4);
}

TEST_F(SceneTest, SkiesHoldsOneNormalTexturePerStageAndTheBuildNumberRoundTrips) {
    KvObj skies = INTERNAL_Game_GetPackage(U(u"Skies"));
    ASSERT_NE(skies, nullptr);
    // A package name that is not known gives null and not an empty package.
    EXPECT_EQ(INTERNAL_Game_GetPackage(U(u"Test")), nullptr);
    EXPECT_EQ(INTERNAL_Engine_Resources_Package_GetNumberOf(skies, KV_TYPEID_TEXTURE2D), 10);
    for (const char16_t* name : {u"Casino", u"City", u"Rural", u"Split"}) {
        KvObj texture = INTERNAL_Engine_Resources_Package_FindTexture2D(skies, U(name));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(INTERNAL_Engine_Resources_Texture2D_GetType(texture), eTextureType_Normal);
        EXPECT_EQ(INTERNAL_Engine_Resources_Texture2D_GetFormat(texture), eImageFormat_R8G8B8A8);
        EXPECT_GT(INTERNAL_Engine_Resources_Texture2D_GetWidth(texture), 0);
        EXPECT_EQ(INTERNAL_Engine_Resources_Texture2D_GetNativeApiPtr(texture), 0u);  // no GL context here
    }
    EXPECT_EQ(INTERNAL_Engine_Resources_Package_FindTexture2D(skies, U(u"OnBoarding")), nullptr);
    // The returned string is handed over to the caller and goes back through
    // INTERNAL_Misc_FreeCString8, not through free or delete.
    char* build = INTERNAL_Misc_GetBuildNumberAsCString();
    EXPECT_GT(std::strlen(build), 0u);
    INTERNAL_Misc_FreeCString8(build);
}

TEST_F(SceneTest, ObjectsStayFlatOverALongDrive) {
    EndlessTree(eStage_City, 5);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    // The count is taken after 10 seconds, so objects created while the drive gets going are part
    // of the baseline.
    Steps(60 * 10, true);
    int objects = sim::Object::LiveCount();
    for (int step = 0; step < 60 * 60 * 5; ++step) AutoStep(pilot);
    // Equality is exact, so even one object gained over the five minutes fails. Traffic and road
    // have to reuse what they already hold.
    EXPECT_EQ(sim::Object::LiveCount(), objects);
    // This asks for an average of about 48 m/s, which makes sure the flat count was measured over
    // a drive that really went somewhere.
    EXPECT_GT(INTERNAL_Game_GetTotalDistMeters(), 15000.0f);
}

}  // namespace
}  // namespace simtest

namespace simtest {
namespace {

// Near 100000 a float moves in steps of 1/128 m, about 0.008. Positions built from plain float
// distances would begin to jitter, and this test looks for that in the car's movement.
TEST_F(SceneTest, MotionStaysSmoothAndObjectsFlatAfterAHundredKilometres) {
    OneStage(eStage_Classic, 7, INF);
    INTERNAL_Game_SetIsClassicMap(true);
    INTERNAL_Game_SetPlayerVehicleStats(1.0f, 1.0f, 1.0f, 1.0f);
    INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
    INTERNAL_Game_SetAllowDamage(false);
    autopilot::Autopilot pilot(DirectApi());
    pilot.SetMode(autopilot::Mode::Drive);
    Steps(60 * 5, true);
    int objects = sim::Object::LiveCount();
    // The limit is 30 minutes of steps, so the distance needs an average of about 56 m/s. The
    // assertion after the loop tells a slow drive from a finished one.
    for (int step = 0; step < 60 * 60 * 30 && INTERNAL_Game_GetTotalDistMeters() < 100000.0f; ++step) AutoStep(pilot);
    ASSERT_GE(INTERNAL_Game_GetTotalDistMeters(), 100000.0f);
    EXPECT_EQ(sim::Object::LiveCount(), objects);
    KvObj car = INTERNAL_Engine_SceneObject_GetChildAt(Find(u"PlaySession/Player"), 0);
    sVector3 last = WorldPos(car);
    float worst = 0.0f;
    for (int step = 0; step < 120; ++step) {
        AutoStep(pilot);
        sVector3 now = WorldPos(car);
        // In one step the car should move its speed divided by 60, for example 1.5 m at 90 m/s.
        // The largest difference over 120 steps is kept, so one uneven step cannot be hidden by an
        // average.
        worst = std::max(worst, std::abs(Distance(now, last) - INTERNAL_Game_GetSpeed() / 60.0f));
        last = now;
    }
    EXPECT_LT(worst, 0.03f);  // metres of unevenness in a step
}

}  // namespace
}  // namespace simtest
