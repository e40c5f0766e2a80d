/* The plain C entry points of libAndroid_Korvane.so, the driving simulation, as the game resolves them by name. */
#pragma once

#include <stdbool.h>
#include <stdint.h>

/* Every entry point is exported from the library; the rest of it stays hidden. */
#define KV_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Conventions: bool is one byte; strings going in are null-terminated UTF-16 valid for the call only; node names
   coming out are UTF-16 owned by the library. Native objects are opaque pointers counted by AddRef/RemoveRef.
   Distances are metres of road distance, speeds metres per second, angles degrees unless a name says otherwise.
   Space is left-handed, y up, +z forward. Touch positions are pixels with the origin at the bottom left. */

typedef uint16_t KvChar16;
typedef void* KvObj;

/* ---- Value types (the same layout as the game's core value types) ---- */

typedef struct sVector2 {
    float x, y;
} sVector2;

typedef struct sVector3 {
    float x, y, z;
} sVector3;

typedef struct sQuaternion {
    float x, y, z, w;
} sQuaternion;

/* Row-major: M12 is row 1, column 2. */
typedef struct sMatrix4x4 {
    float M11, M12, M13, M14;
    float M21, M22, M23, M24;
    float M31, M32, M33, M34;
    float M41, M42, M43, M44;
} sMatrix4x4;

typedef struct sColor {
    float r, g, b, a;
} sColor;

/* 128-bit identifier of a component or resource kind. */
typedef struct sTypeID {
    uint64_t lo, hi;
} sTypeID;

/* ---- Enumerations ---- */

typedef enum eStage {
    eStage_Casino = 0,
    eStage_City = 1,
    eStage_Classic = 2,
    eStage_Desert = 3,
    eStage_Harbour = 4,
    eStage_Industrial = 5,
    eStage_Marina = 6,
    eStage_NeonHighway = 7,
    eStage_Rural = 8,
    eStage_Split = 9,
    eStage_Finish = 10,
    eStage_OnBoarding = 11,
    eStage__NotSet = 12
} eStage;

typedef enum eSegmentType {
    eSegmentType_Road = 0,
    eSegmentType_RoadEndless = 1,
    eSegmentType_Split = 2,
    eSegmentType_Finish = 3
} eSegmentType;

/* The drive mode of INTERNAL_Game_StartAutoTrans. */
typedef enum eDriveMode { eDriveMode_Idle = 0, eDriveMode_Frontend = 1, eDriveMode_Play = 2 } eDriveMode;

typedef enum eTouchState { eTouchState_Down = 0, eTouchState_Cont = 1, eTouchState_Up = 2 } eTouchState;

/* Boost values of INTERNAL_Game_ActivateBoost; none (-1) and health (3) do nothing. */
typedef enum eBoost {
    eBoost_None = -1,
    eBoost_Nitrous = 0,
    eBoost_Shield = 1,
    eBoost_Repellent = 2,
    eBoost_Health = 3
} eBoost;

typedef enum eChallengeType {
    eChallengeType_None = -1,
    eChallengeType_BeatTheClock = 0,
    eChallengeType_Survival = 1,
    eChallengeType_Collection = 2
} eChallengeType;

typedef enum eTextureType { eTextureType_Normal = 0, eTextureType_Array = 1, eTextureType_Cube = 2 } eTextureType;

typedef enum eLightType { eLightType_Directional = 0, eLightType_Point = 1, eLightType_Spot = 2 } eLightType;

/* Native image formats (only R8G8B8A8 is produced by this library). */
typedef enum eImageFormat { eImageFormat__NOTSET_ = -1, eImageFormat_R8G8B8A8 = 1 } eImageFormat;

/* ---- Records ---- */

/* The road window. Sections below CurBuildingSectionIndex exist; TailM..HeadM is the built road. */
typedef struct sSplineInfo {
    int32_t CurBuildingSectionIndex;
    float DrawDistanceM;
    float MaxSplineLookAheadM;
    float TailM; /* stands in for the car: at most 10 m behind it, on the scale of GetTotalDistMeters */
    float HeadM;
    int32_t SplitDirectionTaken; /* -1 left, 1 right, 0 before the first split is decided */
    int32_t PlayerSectionIndex;
} sSplineInfo;

/* One section: even indexes are stages, odd ones a Split or the Finish. Unbuilt sections read Stage = _NotSet. */
typedef struct sSectionInfo {
    int32_t Stage; /* eStage */
    float StartM;
    float EndM; /* final once the section begins; start + 1e7 for an endless one */
    int32_t NextLeftStage;
    int32_t NextRightStage;
} sSectionInfo;

/* Which environment the camera is in and how far it has blended into the next (0..1), in eStage order. */
typedef struct sEnvBlendState {
    int32_t from;
    int32_t to;
    float blend;
} sEnvBlendState;

typedef struct sRawTouchInput {
    int32_t state; /* eTouchState */
    int32_t fingerID;
    sVector2 pointPos;
    sVector2 pixelPos;
    int32_t downID;
    float pressure;
} sRawTouchInput;

/* ---- Kinds of components and resources ---- */

static const sTypeID KV_TYPEID_CAMERA = {0x4b56436d43616d31ull, 0x0000000000000001ull};
static const sTypeID KV_TYPEID_LIGHT = {0x4b56436d4c697431ull, 0x0000000000000002ull};
static const sTypeID KV_TYPEID_MESH = {0x4b5652734d736831ull, 0x0000000000000011ull};
static const sTypeID KV_TYPEID_MODEL = {0x4b5652734d646c31ull, 0x0000000000000012ull};
static const sTypeID KV_TYPEID_SHADER = {0x4b56527353687231ull, 0x0000000000000013ull};
static const sTypeID KV_TYPEID_SPLINE = {0x4b56527353706c31ull, 0x0000000000000014ull};
static const sTypeID KV_TYPEID_TEXTURE2D = {0x4b56527354783231ull, 0x0000000000000015ull};

/* ---- Names the game reads in the native scene ----
   Root "KVGame"; its children "PlaySession" or "FrontendSession", "MainCamera" (play; in the front end it is
   "FrontendSession/Walker/MainCamera"), "DirectionalLight" (with a Light component).
   Under "PlaySession": "Player/<model>" (one of "AmericanFerrigno", "BuckRogairer", "Lamberani", "Lemons",
   "MUSCLECAR_GT", "Panthertura", "Snakehipster", "Vetaweta"), "TrafficController" and "StaticObjectController".
   Under "FrontendSession": "Walker", "TrafficControllerFE".
   A car node's children: "Body", "Suspension<c>/Wheel<c>/Rim/Fix<c>" for c in FL FR RL RR, "FX_Headlight_L",
   "FX_Headlight_R", "FX_RearLight_L", "FX_RearLight_R". Traffic nodes are named like their templates ("saloon01",
   "suv01", "coupe01", "van01_minibus", "van01_panel", "truck01_box01", "truck01_flatbed01", "truck01_dump01",
   "truck01_mixer01", "truck01_tanker01"); blockers are "Barrier", "Cones" and "Roadworks". Pools of both exist as
   soon as the session node does, under parents at the origin; unused ones are parked far below the road. */

/* ---- Start-up, stage list and drive ---- */

KV_API void INTERNAL_Game_First(void);
KV_API void INTERNAL_Game_CreateRoot(const KvChar16* zName);
KV_API void INTERNAL_Game_CreateScene(KvObj zRoot);
KV_API KvObj INTERNAL_Game_GetPackage(const KvChar16* zName); /* null when there is none; "Skies" holds ten textures */
KV_API bool INTERNAL_Game_IsRenderPluginAvailable(void);

KV_API void INTERNAL_Game_ClearStages(int32_t zFirstStage);
KV_API int32_t INTERNAL_Game_StageCount(void);
KV_API void INTERNAL_Game_AddStage(bool zLeft, int32_t zSeed, int32_t zStage, bool zStartWithStraightaway,
                                   float zLength, bool zEndless);
KV_API void INTERNAL_Game_AddStage2(bool zLeft, int32_t zSegmentType);
KV_API void INTERNAL_Game_AddStage3(bool zLeft, int32_t zSegmentType, int32_t zStage);
KV_API int32_t INTERNAL_Game_GetRealRandomNumber(void);  /* a stage seed from the library's own seeded sequence */
KV_API void INTERNAL_Game_StartAutoTrans(int32_t zMode); /* eDriveMode */

/* ---- Road readings ---- */

KV_API sSplineInfo INTERNAL_Game_GetSplineInfo(void);
KV_API sSectionInfo INTERNAL_Game_GetSectionInfo(int32_t zIndex);
KV_API sSectionInfo INTERNAL_Game_GetLastSplitSection(void); /* the latest split behind the car, else zeros */
KV_API void INTERNAL_Game_GetCenterSplineDataAtTimeM(float zTimeM, sVector3* oPosition, sVector3* oTangent);
/* metres from that centre line to the asphalt's edge on either side: past it lie the kerb and the slow verge */
KV_API float INTERNAL_Game_GetDrivableHalfWidthAtTimeM(float zTimeM);
/* from/to are looks in eStage order: a split blends from the stage before it to the branch's stage; a finish keeps the
   stage before it; the tutorial reads OnBoarding (11), which has no texture in "Skies". */
KV_API sEnvBlendState INTERNAL_Game_GetEnvBlendState(void);

/* ---- Car set-up and race switches (kept across drives unless a drive start resets them) ---- */

KV_API void INTERNAL_Game_SetPlayerVehicleType(int32_t zModel); /* 0 AmericanFerrigno .. 7 Vetaweta */
KV_API void INTERNAL_Game_SetPlayerVehicleStats(float zEngine, float zTyres, float zWeight, float zNitrous); /* 0..1 */
KV_API float INTERNAL_Game_GetPlayerVehicleMaxSpeed(void);
KV_API void INTERNAL_Game_InitHealth(int32_t zHealth); /* 0 or less means 4 */
KV_API void INTERNAL_Game_AdjustHealth(int32_t zDelta);
KV_API void INTERNAL_Game_SetMaxPlayTraffic(int32_t zCount);
KV_API void INTERNAL_Game_SetTrafficCountOverride(int32_t zCount); /* counts only in the tutorial */
KV_API void INTERNAL_Game_SetStraightOnly(bool zOn);
KV_API void INTERNAL_Game_SetAllowDamage(bool zOn);
KV_API void INTERNAL_Game_SetAllowDrifting(bool zOn);
KV_API void INTERNAL_Game_SetIsTutorial(bool zOn);
KV_API void INTERNAL_Game_SetIsClassicMap(bool zOn);
KV_API void INTERNAL_Game_SetIncreaseMinSpeed(bool zOn);
KV_API void INTERNAL_Game_SetChallengeType(int32_t zType); /* eChallengeType */
KV_API void INTERNAL_Game_SetInvertedControl(bool zOn);
KV_API void INTERNAL_Game_SetDisabledControl(bool zOn);

/* ---- Car actions ---- */

KV_API void INTERNAL_Game_ResetNow(bool zRestoreHealth, bool zResetCamera);
KV_API void INTERNAL_Game_ActivateBoost(int32_t zBoost); /* eBoost */

/* ---- Car readings ---- */

KV_API int32_t INTERNAL_Game_GetVehicleHP(void);
KV_API int32_t INTERNAL_Game_GetVehicleMaxHP(void);
KV_API int32_t INTERNAL_Game_GetDamageLevel(void); /* 0, 1, 2 show smoke; 3 is unhurt */
KV_API int32_t INTERNAL_Game_GetCrashCount(void);
KV_API bool INTERNAL_Game_HasCrashed(void);
KV_API float INTERNAL_Game_GetSpeed(void);
KV_API float INTERNAL_Game_GetTotalDistMeters(void);
KV_API float INTERNAL_Game_GetCurrentDriftMeters(void);
KV_API float INTERNAL_Game_GetTotalDriftMeters(void);
KV_API bool INTERNAL_Game_IsDrifting(void);
KV_API bool INTERNAL_Game_IsInSlowZone(void);
KV_API bool INTERNAL_Game_IsSparking(void);
KV_API bool INTERNAL_Game_IsBoostActive(void);
KV_API bool INTERNAL_Game_IsAllowingDrifting(void);
KV_API bool INTERNAL_Game_IsAccelerating(void);
KV_API bool INTERNAL_Game_IsEnteringCorner(void);
KV_API bool INTERNAL_Game_IsExitingCorner(void);
KV_API bool INTERNAL_Game_IsInIntro(void);
KV_API bool INTERNAL_Game_UseInvertedControl(void);
KV_API sVector3 INTERNAL_Game_GetLastCollisionPoint(void);
KV_API int32_t INTERNAL_Game_GetPlayerWhichSideOfRoad(void); /* -1 left of the centre line, 1 right */
KV_API int32_t INTERNAL_Game_GetTrafficPassedCount(void);
KV_API int32_t INTERNAL_Game_GetTracker(void);

/* ---- Raw touches: each Begin..End is the whole set of fingers of one physics step ---- */

KV_API void INTERNAL_Core_Input_RawTouchInput_Begin(void);
KV_API void INTERNAL_Core_Input_RawTouchInput_Add(sRawTouchInput zTouch);
KV_API void INTERNAL_Core_Input_RawTouchInput_End(void);

/* ---- Reference counts and lists ---- */

KV_API void INTERNAL_Engine_SharedObj_AddRef(KvObj zObj);
KV_API void INTERNAL_Engine_SharedObj_RemoveRef(KvObj zObj);
KV_API int32_t INTERNAL_Engine_SharedObj_GetRefCount(KvObj zObj);

KV_API KvObj INTERNAL_Core_ObjList_Constructor(void);
KV_API int32_t INTERNAL_Core_ObjList_Count(KvObj zList);
KV_API KvObj INTERNAL_Core_ObjList_Get(KvObj zList, int32_t zIndex);
KV_API void INTERNAL_Core_ObjList_Set(KvObj zList, int32_t zIndex, KvObj zItem);
KV_API void INTERNAL_Core_ObjList_Add(KvObj zList, KvObj zItem);
KV_API void INTERNAL_Core_ObjList_Clear(KvObj zList);
KV_API void INTERNAL_Core_ObjList_Insert(KvObj zList, int32_t zIndex, KvObj zItem);
KV_API void INTERNAL_Core_ObjList_RemoveAt(KvObj zList, int32_t zIndex);
KV_API bool INTERNAL_Core_ObjList_Contains(KvObj zList, KvObj zItem);
KV_API int32_t INTERNAL_Core_ObjList_IndexOf(KvObj zList, KvObj zItem);
KV_API void INTERNAL_Core_ObjList_Reverse(KvObj zList);

/* ---- Scene nodes ---- */

KV_API KvObj INTERNAL_Engine_SceneObject_Constructor(void);
KV_API int32_t INTERNAL_Engine_SceneObject_GetInstanceID(KvObj zNode);
KV_API int32_t INTERNAL_Engine_SceneObject_GetChildCount(KvObj zNode);
KV_API void INTERNAL_Engine_SceneObject_ValidateComponents(KvObj zNode);
KV_API const KvChar16* INTERNAL_Engine_SceneObject_GetName(KvObj zNode);
KV_API void INTERNAL_Engine_SceneObject_SetName(KvObj zNode, const KvChar16* zName);
KV_API KvObj INTERNAL_Engine_SceneObject_GetParent(KvObj zNode);
KV_API void INTERNAL_Engine_SceneObject_AddChild(KvObj zNode, KvObj zChild);
KV_API KvObj INTERNAL_Engine_SceneObject_GetChildAt(KvObj zNode, int32_t zIndex);
KV_API KvObj INTERNAL_Engine_SceneObject_GetChildByName(KvObj zNode,
                                                        const KvChar16* zPath); /* "Player/Lemons"; or null */
KV_API KvObj INTERNAL_Engine_SceneObject_GetTransform(KvObj zNode);
KV_API void INTERNAL_Engine_SceneObject_FixedStep(KvObj zNode, float zDT);
KV_API void INTERNAL_Engine_SceneObject_Update(KvObj zNode, float zDT);
KV_API KvObj INTERNAL_Engine_SceneObject_GetGlobalRootLst(void); /* list of global roots, or null */
KV_API KvObj INTERNAL_Engine_SceneObject_AddComponent(KvObj zNode, sTypeID zType);
KV_API KvObj INTERNAL_Engine_SceneObject_GetComponent(KvObj zNode, sTypeID zType); /* null when absent */

/* ---- Transforms (a node's transform is a component object of its own) ---- */

KV_API void STATIC_Engine_Components_Transform_GetLocalPosition(KvObj zTransform, sVector3* oPosition);
KV_API void STATIC_Engine_Components_Transform_GetLocalRotation(KvObj zTransform, sQuaternion* oRotation);
KV_API sVector3 STATIC_Engine_Components_Transform_GetWorldPosition(KvObj zTransform);
KV_API sQuaternion STATIC_Engine_Components_Transform_GetWorldRotation(KvObj zTransform);
KV_API void STATIC_Engine_Components_Transform_SetLocalPosition(KvObj zTransform, sVector3 zPosition);
KV_API void STATIC_Engine_Components_Transform_SetLocalRotation(KvObj zTransform, sQuaternion zRotation);
KV_API void STATIC_Engine_Components_Transform_SetWorldPosition(KvObj zTransform, sVector3 zPosition);
KV_API void STATIC_Engine_Components_Transform_SetWorldRotation(KvObj zTransform, sQuaternion zRotation);

/* ---- Camera and light components ---- */

KV_API KvObj INTERNAL_Engine_Components_Camera_GetMain(void); /* null when there is no main camera */
KV_API void INTERNAL_Engine_Components_Camera_TmpSetDefaultProj(KvObj zCamera);
KV_API float INTERNAL_Engine_Components_Camera_GetFovDegs(KvObj zCamera); /* vertical */
KV_API sMatrix4x4 INTERNAL_Engine_Components_Camera_GetProjMatrix(KvObj zCamera);
/* The GL clip matrix of a left-handed, +z-forward view, transposed into the record (M11..M14 is its first column);
   the drawing uses it with the camera node's world pose. TmpSetDefaultProj makes one from FovDegs and the pixel size.
 */
KV_API void INTERNAL_Engine_Components_Camera_SetProjMatrix(KvObj zCamera, sMatrix4x4 zMatrix);

KV_API int32_t INTERNAL_Engine_Components_Light_GetType(KvObj zLight); /* eLightType */
KV_API sColor INTERNAL_Engine_Components_Light_GetColor(KvObj zLight);
KV_API void INTERNAL_Engine_Components_Light_SetColor(KvObj zLight, sColor zColor);
KV_API float INTERNAL_Engine_Components_Light_GetIntensity(KvObj zLight);
KV_API void INTERNAL_Engine_Components_Light_SetIntensity(KvObj zLight, float zIntensity);

/* ---- Resources ---- */

KV_API KvObj INTERNAL_Engine_Resources_Mesh_Constructor(void);
KV_API KvObj INTERNAL_STATIC_Engine_Resources_Model_Constructor(void);
KV_API KvObj dllEngineResources_Shader_Constructor(void);
KV_API KvObj INTERNAL_Engine_Resources_Spline_Constructor(void);
KV_API KvObj INTERNAL_STATIC_Engine_Resources_Texture2D_Constructor(void);
KV_API KvObj INTERNAL_STATIC_Engine_Resources_Package_Constructor(void);

KV_API int32_t INTERNAL_Engine_Resources_Package_GetNumberOf(KvObj zPackage, sTypeID zType);
KV_API KvObj INTERNAL_Engine_Resources_Package_Get(KvObj zPackage, sTypeID zType, int32_t zIndex);
KV_API void INTERNAL_Engine_Resources_Package_Add(KvObj zPackage, KvObj zResource);
KV_API KvObj INTERNAL_Engine_Resources_Package_FindTexture2D(KvObj zPackage, const KvChar16* zNameID); /* null: none */
KV_API void INTERNAL_Engine_Resources_Package_Validate(KvObj zPackage);
KV_API void INTERNAL_Engine_Resources_Package_StripAllRenderStuff(KvObj zPackage);

KV_API int32_t INTERNAL_Engine_Resources_Texture2D_GetType(KvObj zTexture); /* eTextureType */
KV_API int32_t INTERNAL_Engine_Resources_Texture2D_GetWidth(KvObj zTexture);
KV_API int32_t INTERNAL_Engine_Resources_Texture2D_GetHeight(KvObj zTexture);
KV_API int32_t INTERNAL_Engine_Resources_Texture2D_GetArraySize(KvObj zTexture);
KV_API int32_t INTERNAL_Engine_Resources_Texture2D_GetNumMips(KvObj zTexture);
KV_API int32_t INTERNAL_Engine_Resources_Texture2D_GetFormat(KvObj zTexture); /* eImageFormat */
/* The GL texture name, made on first call while a GL context is current; 0 without one. */
KV_API uintptr_t INTERNAL_Engine_Resources_Texture2D_GetNativeApiPtr(KvObj zTexture);
KV_API bool INTERNAL_Engine_Resources_Texture2D_HasImageFileData(KvObj zTexture);
KV_API bool INTERNAL_Engine_Resources_Texture2D_HasImageData(KvObj zTexture);
KV_API void INTERNAL_Engine_Resources_Texture2D_AllocImageFromFileData(KvObj zTexture);
KV_API void INTERNAL_Engine_Resources_Texture2D_UnlockImageRectangle(KvObj zTexture);
KV_API const KvChar16* INTERNAL_Engine_Resources_Texture2D_GetName(KvObj zTexture);

/* ---- Drawing ---- */

/* The function the camera's pre-opaque hook calls with its event id; it draws road, ground and sky with GL. */
typedef void (*KvRenderEventFunc)(int32_t zEventID);
KV_API KvRenderEventFunc INTERNAL_GetRenderEventFunc(void);
KV_API KvRenderEventFunc INTERNAL_GetRenderEventFunc_Nothing(void);
KV_API void INTERNAL_STATIC_Host_RenderSceneObject_SetPixelWidthAndHeight(int32_t zPixelWidth, int32_t zPixelHeight);

/* ---- Misc ---- */

KV_API char* INTERNAL_Misc_GetBuildNumberAsCString(void); /* hand it back to INTERNAL_Misc_FreeCString8 */
KV_API void INTERNAL_Misc_FreeCString8(char* zText);

#ifdef __cplusplus
}
#endif
