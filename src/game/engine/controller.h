// The one door from the game to the driving simulation: start-up, the stage list, race switches, car readings, the
// raw touches with their exclusion rectangle, the pause and the sky of the current environment.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "game/data/records/game_types.h"
#include "game/engine/native/resources.h"
#include "game/engine/native/scene_object.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

namespace Tessarine::Game::KVEngine {

using eStage = ::eStage;
using eSegmentType = ::eSegmentType;
using sSplineInfo = ::sSplineInfo;
using sEnvBlendState = ::sEnvBlendState;

struct sSectionInfo : ::sSectionInfo {
    float LengthM() const { return EndM - StartM; }
};

struct sRawTouchInput : ::sRawTouchInput {
    NAMED_ENUM(eState, Down, Cont, Up);
    static eState GetStateFromPhase(platform::eTouchPhase zPhase);
};

inline float CurDistanceBeyondTailCalcM(const sSplineInfo& zInfo) { return zInfo.HeadM - zInfo.TailM; }

class Controller {
public:
    NAMED_ENUM(eMode, Idle, Frontend, Play);

    static constexpr int MOUSE_EXCLUDE_ID = 99;
    static constexpr float STEP_SECONDS = 1.0f / 60.0f;  // both step lengths, whatever the real frame time

    // Start-up, frame and pause.
    static void Init();
    static void SetInputExcludeArea(int zX, int zY, int zWidth, int zHeight);
    static void SetExcludeAreaActive(bool zActive);
    static void CreateRoot(int zID);
    static void CreateTestScene();
    static std::shared_ptr<Engine::Resources::Package> GetPackage(std::string_view zName);
    static void InitRenderPlugin();
    static bool IsRenderPluginAvailable();
    static void FixedStep();
    static void Update();
    static void PostUpdate() {}
    static void PauseGame(bool zPause);
    static bool IsPaused() { return m_isPaused; }
    static const std::shared_ptr<Engine::SceneObject>& Root() { return s_Root; }

    // The stage list of the next drive.
    static void ClearStages(eStage zFirstStage);
    static int StageCount();
    static void AddStageForLeftRoutes(int zSeed, eStage zStage, bool zStartWithStraightaway, float zLength);
    static void AddStageForRightRoutes(int zSeed, eStage zStage, bool zStartWithStraightaway, float zLength);
    static void AddStageForLeftRoutes(eSegmentType zSegment);
    static void AddStageForRightRoutes(eSegmentType zSegment);
    static void AddStageForLeftRoutes(eSegmentType zSegment, eStage zStage);
    static void AddStageForRightRoutes(eSegmentType zSegment, eStage zStage);
    static int GetRealRandomNumber();
    static void StartAutoTrans(eMode zMode);

    // The road.
    static sSplineInfo GetSplineInfo();
    static sSectionInfo GetSectionInfo(int zIndex);
    static sSectionInfo GetCurrentPlayerSection() { return GetSectionInfo(GetSplineInfo().PlayerSectionIndex); }
    static sSectionInfo GetNextPlayerSection();
    static sSectionInfo GetLastSplitSection();
    static void GetCenterSplineDataAtTimeM(float zTimeM, platform::Vec3& oPosition, platform::Vec3& oTangent);
    // Metres from that centre line to the asphalt's edge on either side.
    static float GetDrivableHalfWidthAtTimeM(float zTimeM);
    static sEnvBlendState GetEnvBlendState();

    // The car and the race's rules.
    static void SetPlayerVehicleModel(VehicleTypes::eVehicleModel zModel);
    // Engine, tyres, weight and nitrous, each an effective upgrade level from 0 to 1.
    static void SetPlayerVehicleStats(float zEngine, float zTyres, float zWeight, float zNitrous);
    static void SetDefaultPlayerVehicleStats() { SetPlayerVehicleStats(0.5f, 0.5f, 0.5f, 0.5f); }
    // Metres a second, from a top speed in miles an hour that engine and weight raise.
    static float GetPlayerVehicleMaxSpeed(float zEngine, float zWeight);
    static void InitHealth(int zHealth);
    static void AdjustHealth(int zHealth);
    static void SetMaxPlayTraffic(int zCount);
    static void SetTrafficCountOverride(int zCount);
    static void SetStraightOnly(bool zOn);
    static void SetAllowDamage(bool zOn);
    static void SetAllowDrifting(bool zOn);
    static void SetIsTutorial(bool zOn);
    static void SetIsClassicMap(bool zOn);
    static void SetIncreaseMinSpeed(bool zOn);
    static void SetChallengeType(ChallengeGameData::eChallengeType zType);
    static void SetInvertedControl(bool zOn);
    static void SetDisabledControl(bool zOn);

    // What the car does.
    static void ResetNow(bool zRestoreHealth, bool zResetCamera);
    // Plays the boost's sound and starts it; none and health do nothing in the simulation.
    static void ActivateBoost(BoostGameData::eBoost zBoost);
    static void DectivateBoost() {}

    // What the car reads.
    static int GetVehicleHP();
    static int GetVehicleMaxHP();
    static int GetDamageLevel();
    static int GetCrashCount();
    static float GetTotalDistMeters();
    static float GetCurrentDriftMeters();
    static float GetTotalDriftMeters();
    static bool IsDrifting();
    static bool IsInSlowZone();
    static bool IsSparking();
    static bool IsBoostActive();
    static bool IsAllowingDrifting();
    static bool IsAccelerating();
    static bool IsEnteringCorner();
    static bool IsExitingCorner();
    static bool IsInIntro();
    static bool UseInvertedControl();
    static platform::Vec3 GetLastCollisionPoint();
    static int GetPlayerWhichSideOfRoad();
    static int GetTrafficPassedCount();
    static int GetTracker();

    // Raw touches, for each physics step.
    static void ReadRawTouches();
    // Whether a touch goes on to the simulation, keeping track of the fingers that began in the rectangle.
    static bool HandleInputExclusion(int zFingerId, sRawTouchInput::eState zState, platform::Vec2 zPosition);
    static bool IsInputInExclusionArea(int zX, int zY);

    // The simulation's name of a stage, which its packages and the scenery folders use.
    static std::string_view StageName(eStage zStage);

    // Forgets the run's native objects and sky textures; for a restart within one process.
    static void Reset();

private:
    static inline std::shared_ptr<Engine::SceneObject> s_Root;
    static inline bool s_excludeAreaActive = false;
    static inline std::array<int, 4> s_excludeArea{};  // x, y, width, height; pixels from the bottom left
    static inline std::vector<int> s_excludeFingerIDs;
    static inline std::vector<std::shared_ptr<platform::Texture>> m_SkyCubemaps;  // in eStage order
    static inline bool m_isPaused = false;
    static inline int64_t s_lastTouchFrame = -1;  // the frame whose touches the last step passed on
    struct UnseenPress {
        int fingerId;
        platform::Vec2 downAt;  // pixels from the bottom left
    };
    static inline std::vector<UnseenPress> s_unseenPresses;  // fingers put down in frames without a step
};

}  // namespace Tessarine::Game::KVEngine
