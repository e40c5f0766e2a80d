// The C entry points: thin shims over the library's objects and the drive.
#include "sim/entry_points.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "sim/library.h"

using namespace sim;

namespace {

// Turns an opaque handle into the wanted type. Null or an object of another kind gives null, which
// callers use to ignore the call; a handle whose object is already gone is not detected. The
// handle is read as an Object pointer, so Object must lie at the start of every type handed out.
template <class T>
T* As(KvObj zObj) {
    return dynamic_cast<T*>(static_cast<Object*>(zObj));
}

// Accepts a node or one of its parts, and for a part gives the node it belongs to.
[[maybe_unused]] Node* NodeOf(KvObj zObj) {
    if (Node* node = As<Node>(zObj)) return node;
    if (NodePart* part = As<NodePart>(zObj)) return &part->GetNode();
    return nullptr;
}

sVector3 V(const glm::vec3& zV) { return {zV.x, zV.y, zV.z}; }
[[maybe_unused]] glm::vec3 G(const sVector3& zV) { return {zV.x, zV.y, zV.z}; }
// The C record keeps w last, while the glm constructor below takes it first, so the two
// conversions must not copy the order blindly.
[[maybe_unused]] sQuaternion Q(const glm::quat& zQ) { return {zQ.x, zQ.y, zQ.z, zQ.w}; }
[[maybe_unused]] glm::quat G(const sQuaternion& zQ) { return glm::quat(zQ.w, zQ.x, zQ.y, zQ.z); }

// The one drive that all entry points share, looked up through the library on each call instead of
// being kept in a pointer here.
Drive& D() { return Lib().m_drive; }

}  // namespace

extern "C" {

// ---- Start-up, stage list and drive ----

void INTERNAL_Game_First(void) { ResetLibrary(); }

void INTERNAL_Game_CreateRoot(const KvChar16* zName) {
    Node* root = new Node(FromC16(zName));
    Lib().m_roots->Add(root);
    // Drops the reference that came with construction, so the roots list is what keeps the node
    // alive.
    root->RemoveRef();
}

// A handle that is not a node changes nothing. Calling again with the same root is harmless: the
// light is added only when missing and the skies are made only once.
void INTERNAL_Game_CreateScene(KvObj zRoot) {
    Node* root = As<Node>(zRoot);
    if (!root) return;
    Library& library = Lib();
    library.m_drive.SetRoot(root);
    if (!root->Child(u"DirectionalLight")) {
        Node* light = root->NewChild("DirectionalLight", glm::vec3(0.0f, 200.0f, 0.0f));
        light->AddLight();
        // A low sun ahead and to the left, so the road and cars catch long light.
        light->GetTransform().m_localRotation =
            glm::quatLookAtLH(glm::normalize(glm::vec3(0.45f, -0.35f, 0.8f)), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    if (!library.m_skies) library.m_skies = MakeSkies();
}

// Only the skies package can be found, and only after CreateScene has made it. No reference is
// added for the caller here, so one who keeps the package has to call AddRef.
KvObj INTERNAL_Game_GetPackage(const KvChar16* zName) {
    Library& library = Lib();
    if (library.m_skies && library.m_skies->m_name == FromC16(zName)) return library.m_skies;
    return nullptr;
}

bool INTERNAL_Game_IsRenderPluginAvailable(void) { return true; }

void INTERNAL_Game_ClearStages(int32_t zFirstStage) { D().m_road.ClearStages(zFirstStage); }
int32_t INTERNAL_Game_StageCount(void) { return D().m_road.StageCount(); }

// Mind the order: the caller passes the seed before the stage, but StageEntry takes the stage
// first. Both are int32_t, so a swap would compile without complaint.
void INTERNAL_Game_AddStage(bool zLeft, int32_t zSeed, int32_t zStage, bool zStartWithStraightaway, float zLength,
                            bool zEndless) {
    StageEntry entry{zEndless ? eSegmentType_RoadEndless : eSegmentType_Road, zStage, zSeed, zStartWithStraightaway,
                     zLength};
    D().m_road.AddEntry(zLeft, entry);
}

// Meant for segments that need no details of their own: the stage is City, the seed 0, the
// straight start on and the length 0.
void INTERNAL_Game_AddStage2(bool zLeft, int32_t zSegmentType) {
    D().m_road.AddEntry(zLeft, StageEntry{zSegmentType, eStage_City, 0, true, 0.0f});
}

// Fills in the same fixed values as AddStage2, except that the caller chooses the stage.
void INTERNAL_Game_AddStage3(bool zLeft, int32_t zSegmentType, int32_t zStage) {
    D().m_road.AddEntry(zLeft, StageEntry{zSegmentType, zStage, 0, true, 0.0f});
}

// The shift keeps a 32-bit draw within the positive range of int32_t: 4294967295 becomes
// 2147483647.
int32_t INTERNAL_Game_GetRealRandomNumber(void) { return static_cast<int32_t>(Lib().m_realRandom.Next() >> 1); }

void INTERNAL_Game_StartAutoTrans(int32_t zMode) { D().Start(zMode); }

// ---- Road readings ----

sSplineInfo INTERNAL_Game_GetSplineInfo(void) { return D().SplineInfo(); }
sSectionInfo INTERNAL_Game_GetSectionInfo(int32_t zIndex) { return D().m_road.Section(zIndex); }
// Measured from the tail of the road window, not from the car, so a split can show up as much as
// 10 m after the car has passed it.
sSectionInfo INTERNAL_Game_GetLastSplitSection(void) { return D().m_road.LastSplitAtOrBefore(D().SplineInfo().TailM); }

// A NaN or infinite distance is read as 0. Either output pointer may be null when the caller wants
// only the other value. The car's present side goes into the lookup, so the same distance can give
// another answer once the car changes sides.
void INTERNAL_Game_GetCenterSplineDataAtTimeM(float zTimeM, sVector3* oPosition, sVector3* oTangent) {
    glm::vec3 position, tangent;
    D().m_road.CentreAt(std::isfinite(zTimeM) ? zTimeM : 0.0f, D().Side(), position, tangent);
    if (oPosition) *oPosition = V(position);
    if (oTangent) *oTangent = V(tangent);
}

float INTERNAL_Game_GetDrivableHalfWidthAtTimeM(float zTimeM) { return D().m_road.DrivableHalfWidthAt(zTimeM); }

// Uses the window's tail as the place to read, as the split lookup above does.
sEnvBlendState INTERNAL_Game_GetEnvBlendState(void) { return D().m_road.BlendAt(D().SplineInfo().TailM); }

// ---- Car set-up and race switches ----

void INTERNAL_Game_SetPlayerVehicleType(int32_t zModel) { D().m_setup.model = zModel; }
void INTERNAL_Game_SetPlayerVehicleStats(float zEngine, float zTyres, float zWeight, float zNitrous) {
    // The finite test has to come first, because std::clamp would hand a NaN straight back. So 1.7
    // becomes 1 and -0.2 becomes 0, while NaN and both infinities become 0.
    auto unit = [](float zValue) { return std::isfinite(zValue) ? std::clamp(zValue, 0.0f, 1.0f) : 0.0f; };
    D().m_setup.stats = CarStats{unit(zEngine), unit(zTyres), unit(zWeight), unit(zNitrous)};
}
// Worked out from the set-up, so it answers before a drive has started and follows each new set of
// stats at once.
float INTERNAL_Game_GetPlayerVehicleMaxSpeed(void) { return D().m_setup.stats.TopSpeed(); }
void INTERNAL_Game_InitHealth(int32_t zHealth) { D().InitHealth(zHealth); }
void INTERNAL_Game_AdjustHealth(int32_t zDelta) { D().AdjustHealth(zDelta); }
// Stored as given; no range is applied at this point.
void INTERNAL_Game_SetMaxPlayTraffic(int32_t zCount) { D().m_setup.maxTraffic = zCount; }
void INTERNAL_Game_SetTrafficCountOverride(int32_t zCount) { D().m_setup.trafficOverride = zCount; }
// Goes through a Drive method, unlike the neighbouring switches, which only store a flag.
void INTERNAL_Game_SetStraightOnly(bool zOn) { D().SetStraightOnly(zOn); }
// Lives in the rules, which a drive start resets, so set it after StartAutoTrans for it to hold in
// that drive. The same goes for the drifting, minimum speed and disabled control switches.
void INTERNAL_Game_SetAllowDamage(bool zOn) { D().m_rules.allowDamage = zOn; }
void INTERNAL_Game_SetAllowDrifting(bool zOn) { D().m_rules.allowDrifting = zOn; }
// Lives in the set-up, which a drive start leaves alone, so it stays on for later drives until it
// is switched off.
void INTERNAL_Game_SetIsTutorial(bool zOn) { D().m_setup.tutorial = zOn; }
void INTERNAL_Game_SetIsClassicMap(bool zOn) { D().m_setup.classicMap = zOn; }
void INTERNAL_Game_SetIncreaseMinSpeed(bool zOn) { D().m_rules.increaseMinSpeed = zOn; }
void INTERNAL_Game_SetChallengeType(int32_t zType) { D().m_setup.challengeType = zType; }
void INTERNAL_Game_SetInvertedControl(bool zOn) { D().m_setup.inverted = zOn; }
void INTERNAL_Game_SetDisabledControl(bool zOn) { D().m_rules.disabledControl = zOn; }

// ---- Car actions and readings ----

void INTERNAL_Game_ResetNow(bool zRestoreHealth, bool zResetCamera) { D().ResetNow(zRestoreHealth, zResetCamera); }
void INTERNAL_Game_ActivateBoost(int32_t zBoost) { D().ActivateBoost(zBoost); }

int32_t INTERNAL_Game_GetVehicleHP(void) { return D().HP(); }
int32_t INTERNAL_Game_GetVehicleMaxHP(void) { return D().MaxHP(); }
int32_t INTERNAL_Game_GetDamageLevel(void) { return D().DamageLevel(); }
// Derived from the crashed flag, so it is 0 or 1 and never adds up over several crashes.
int32_t INTERNAL_Game_GetCrashCount(void) { return D().Crashed() ? 1 : 0; }
bool INTERNAL_Game_HasCrashed(void) { return D().Crashed(); }
float INTERNAL_Game_GetSpeed(void) { return D().Speed(); }
float INTERNAL_Game_GetTotalDistMeters(void) { return D().TotalDist(); }
float INTERNAL_Game_GetCurrentDriftMeters(void) { return D().CurrentDrift(); }
float INTERNAL_Game_GetTotalDriftMeters(void) { return D().TotalDrift(); }
bool INTERNAL_Game_IsDrifting(void) { return D().Drifting(); }
bool INTERNAL_Game_IsInSlowZone(void) { return D().InSlowZone(); }
bool INTERNAL_Game_IsSparking(void) { return D().Sparking(); }
bool INTERNAL_Game_IsBoostActive(void) { return D().BoostActive(); }
// Reads the rule, not the car: it can be true while IsDrifting is false.
bool INTERNAL_Game_IsAllowingDrifting(void) { return D().m_rules.allowDrifting; }
bool INTERNAL_Game_IsAccelerating(void) { return D().Accelerating(); }
bool INTERNAL_Game_IsEnteringCorner(void) { return D().EnteringCorner(); }
bool INTERNAL_Game_IsExitingCorner(void) { return D().ExitingCorner(); }
bool INTERNAL_Game_IsInIntro(void) { return D().InIntro(); }
// Gives back the stored preference, whether or not control is disabled at the moment.
bool INTERNAL_Game_UseInvertedControl(void) { return D().m_setup.inverted; }
sVector3 INTERNAL_Game_GetLastCollisionPoint(void) { return V(D().LastCollision()); }
int32_t INTERNAL_Game_GetPlayerWhichSideOfRoad(void) { return D().Side(); }
// Adds the drive's own base to the pools' count, so use this and not the pools alone.
int32_t INTERNAL_Game_GetTrafficPassedCount(void) { return D().PassedCount(); }
int32_t INTERNAL_Game_GetTracker(void) { return D().Tracker(); }

// ---- Raw touches ----

void INTERNAL_Core_Input_RawTouchInput_Begin(void) { D().m_finger.Begin(); }
// Call between Begin and End. Begin rewinds the set, so touches added before it are dropped from
// the count.
void INTERNAL_Core_Input_RawTouchInput_Add(sRawTouchInput zTouch) { D().m_finger.Add(zTouch); }
void INTERNAL_Core_Input_RawTouchInput_End(void) { D().m_finger.End(); }

// ---- Reference counts and lists ----

void INTERNAL_Engine_SharedObj_AddRef(KvObj zObj) {
    // Null is ignored. There is no check of the kind, because counting works on any Object; the
    // handle must still be live.
    if (zObj) static_cast<Object*>(zObj)->AddRef();
}
void INTERNAL_Engine_SharedObj_RemoveRef(KvObj zObj) {
    // Treat the handle as gone after giving up your last reference.
    if (zObj) static_cast<Object*>(zObj)->RemoveRef();
}
// Null reads as 0, so a result of 0 does not prove that an object was there.
int32_t INTERNAL_Engine_SharedObj_GetRefCount(KvObj zObj) { return zObj ? static_cast<Object*>(zObj)->RefCount() : 0; }

// The caller holds the reference from construction and ends it with SharedObj_RemoveRef.
KvObj INTERNAL_Core_ObjList_Constructor(void) { return new ObjList(); }
int32_t INTERNAL_Core_ObjList_Count(KvObj zList) {
    ObjList* list = As<ObjList>(zList);
    // An empty list and a handle that is no list both read 0.
    return list ? list->Count() : 0;
}
KvObj INTERNAL_Core_ObjList_Get(KvObj zList, int32_t zIndex) {
    ObjList* list = As<ObjList>(zList);
    // No reference is added here; a caller who keeps the item beyond the list's hold on it needs
    // AddRef.
    return list ? list->Get(zIndex) : nullptr;
}
void INTERNAL_Core_ObjList_Set(KvObj zList, int32_t zIndex, KvObj zItem) {
    // The list handle is checked for its kind but the item is not, so zItem must be null or a real
    // object handle. The same holds for Add, Insert, Contains and IndexOf.
    if (ObjList* list = As<ObjList>(zList)) list->Set(zIndex, static_cast<Object*>(zItem));
}
void INTERNAL_Core_ObjList_Add(KvObj zList, KvObj zItem) {
    if (ObjList* list = As<ObjList>(zList)) list->Add(static_cast<Object*>(zItem));
}
void INTERNAL_Core_ObjList_Clear(KvObj zList) {
    if (ObjList* list = As<ObjList>(zList)) list->Clear();
}
void INTERNAL_Core_ObjList_Insert(KvObj zList, int32_t zIndex, KvObj zItem) {
    if (ObjList* list = As<ObjList>(zList)) list->Insert(zIndex, static_cast<Object*>(zItem));
}
void INTERNAL_Core_ObjList_RemoveAt(KvObj zList, int32_t zIndex) {
    if (ObjList* list = As<ObjList>(zList)) list->RemoveAt(zIndex);
}
bool INTERNAL_Core_ObjList_Contains(KvObj zList, KvObj zItem) {
    ObjList* list = As<ObjList>(zList);
    // A handle that is no list contains nothing, so the answer is false.
    return list && list->IndexOf(static_cast<Object*>(zItem)) >= 0;
}
int32_t INTERNAL_Core_ObjList_IndexOf(KvObj zList, KvObj zItem) {
    ObjList* list = As<ObjList>(zList);
    // -1 stands both for an item that is absent and for a handle that is no list.
    return list ? list->IndexOf(static_cast<Object*>(zItem)) : -1;
}
void INTERNAL_Core_ObjList_Reverse(KvObj zList) {
    if (ObjList* list = As<ObjList>(zList)) list->Reverse();
}

}  // extern "C"
