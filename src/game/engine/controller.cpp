/*
 * Drives the native game library: holds the wrapper of its root object, steps and updates it and
 * feeds it touches, while most other methods pass straight on to one native call. CreateRoot must
 * come before CreateTestScene, which also gathers the sky textures, and FixedStep and Update do
 * nothing without a root. Those two share the touch handling: a step hands the touches over, and
 * Update covers frames in which no step ran. Both work on the list of held-back fingers, the
 * unseen presses and the number of the last frame that a step read.
 */
#include "game/engine/controller.h"

#include <cmath>
#include <limits>

#include "game/framework/core/console_out.h"
#include "game/services/audio.h"
#include "platform/render/borrowed_texture.h"
#include "platform/render/material.h"
#include "platform/scene/time.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr std::string_view ROOT_NAME = "KVGame";
constexpr std::string_view SKY_GLOBAL = "g_SkyCube0";
constexpr float MPH_PER_METRE_PER_SECOND = 2.2369363f;

// The names of the library's stages, which its packages use for their textures.
constexpr std::array<std::string_view, eStage__NotSet + 1> STAGE_NAMES = {
    "Casino",      "City",  "Classic", "Desert", "Harbour",    "Industrial", "Marina",
    "NeonHighway", "Rural", "Split",   "Finish", "OnBoarding", "_NotSet"};

std::u16string NativeName(std::string_view zName) { return Core::ToNativeText(zName); }
// The pointer is into zText, so the string must outlive the native call; that is why callers keep
// the name in a local variable.
const KvChar16* Chars(const std::u16string& zText) { return reinterpret_cast<const KvChar16*>(zText.c_str()); }

}  // namespace

sRawTouchInput::eState sRawTouchInput::GetStateFromPhase(platform::eTouchPhase zPhase) {
    switch (zPhase) {
        case platform::eTouchPhase::began: return eState::Down;
        case platform::eTouchPhase::ended:
        // A cancelled touch counts as a release, so its finger does not stay held back or pressed.
        case platform::eTouchPhase::cancelled: return eState::Up;
        default: return eState::Cont;
    }
}

std::string_view Controller::StageName(eStage zStage) {
    // Any value outside the enum's range gets the name of the _NotSet entry, so the table is never
    // read out of bounds.
    return zStage >= 0 && zStage <= eStage__NotSet ? STAGE_NAMES[zStage] : STAGE_NAMES[eStage__NotSet];
}

void Controller::Init() {
    NATIVE(INTERNAL_Game_First)();
    s_excludeArea = {};
    s_excludeFingerIDs.clear();
}

void Controller::SetInputExcludeArea(int zX, int zY, int zWidth, int zHeight) {
    s_excludeArea = {zX, zY, zWidth, zHeight};
}

void Controller::SetExcludeAreaActive(bool zActive) { s_excludeAreaActive = zActive; }

void Controller::CreateRoot(int /*zID*/) {
    const std::u16string name = NativeName(ROOT_NAME);
    NATIVE(INTERNAL_Game_CreateRoot)(Chars(name));
    // Cleared first, so that a failed search ends with no root and not with the one from an
    // earlier call.
    s_Root = nullptr;
    if (const auto roots = Engine::SceneObject::GlobalRootLst()) {
        for (const auto& root : *roots) {
            if (root->Name() == ROOT_NAME) s_Root = root;  // the last match wins
        }
    }
    if (!s_Root) ConsoleOut::LogError("s_Root is null");
}

void Controller::CreateTestScene() {
    if (!s_Root) return ConsoleOut::LogError("CreateTestScene before the root exists");
    NATIVE(INTERNAL_Game_CreateScene)(s_Root->Ptr());
    const auto skies = GetPackage("Skies");
    if (!skies) return;
    m_SkyCubemaps.clear();
    // The stages are loaded in enum order because Update picks a sky by its position in this list.
    // The textures in the package must carry the names in STAGE_NAMES.
    for (int stage = eStage_Casino; stage <= eStage_Split; ++stage) {
        const auto texture = skies->FindTexture2D(STAGE_NAMES[stage]);
        if (texture->Type() != Engine::Resources::ITexture2D::eType::Normal) {
            throw Core::NativeError(fmt::format("The sky of {} is not a normal texture", STAGE_NAMES[stage]));
        }
        // Bilinear and clamped; the texture stays the library's.
        m_SkyCubemaps.push_back(platform::BorrowedTexture::Create(
            static_cast<uint32_t>(texture->NativeApiPtr()), texture->Width(), texture->Height(),
            platform::eTextureFilter::linear, platform::eTextureWrap::clamp));
    }
}

std::shared_ptr<Engine::Resources::Package> Controller::GetPackage(std::string_view zName) {
    const std::u16string name = NativeName(zName);
    KvObj package = NATIVE(INTERNAL_Game_GetPackage)(Chars(name));
    // Null when the library has no such package, so callers must check, as CreateTestScene does.
    return package ? Core::Obj::WrapperMightExist<Engine::Resources::Package>(package) : nullptr;
}

// The first call fetches a function and the second runs it with -1.
void Controller::InitRenderPlugin() { NATIVE(INTERNAL_GetRenderEventFunc_Nothing)()(-1); }

bool Controller::IsRenderPluginAvailable() { return NATIVE(INTERNAL_Game_IsRenderPluginAvailable)(); }

void Controller::FixedStep() {
    if (!s_Root) return;
    // The touches go in before the step, so that this step already acts on them.
    ReadRawTouches();
    s_Root->FixedStep(STEP_SECONDS);
}

void Controller::Update() {
    if (!s_Root) return;
    // A frame that ran no physics step still keeps the exclusion's books: otherwise a finger that went down on the
    // boost button in it would reach the simulation a step later as a finger that began elsewhere.
    if (platform::Time::FrameCount() != s_lastTouchFrame) {
        // This relies on the frame's steps running before Update. Were Update first, it would take
        // a held-back finger off the list on release, and the step after it would pass that
        // release on.
        for (const platform::Touch& touch : platform::Input::Touches()) {
            const auto state = sRawTouchInput::GetStateFromPhase(touch.phase);
            // A finger that merely stays down changes nothing in the list of held-back fingers, so
            // only presses and releases matter here.
            if (state == sRawTouchInput::eState::Cont) continue;
            HandleInputExclusion(touch.fingerId, state, touch.position);
            // The simulation never sees this press begin, nor the release before it.
            std::erase_if(s_unseenPresses,
                          [&](const UnseenPress& zPress) { return zPress.fingerId == touch.fingerId; });
            // Noted even when the press falls in the excluded area; ReadRawTouches checks the
            // exclusion before it looks here, so such a press is not replayed.
            if (state == sRawTouchInput::eState::Down) s_unseenPresses.push_back({touch.fingerId, touch.position});
        }
    }
    s_Root->Update(STEP_SECONDS);
    // The sky is changed only while the root has one of these two sessions as a child.
    if (!s_Root->GetChild("FrontendSession") && !s_Root->GetChild("PlaySession")) return;
    const sEnvBlendState blend = GetEnvBlendState();
    // Out of range, as when the package had no skies, leaves the sky as it is.
    if (blend.from < 0 || blend.from >= std::ssize(m_SkyCubemaps)) return;
    platform::Material::Globals().SetTexture(std::string(SKY_GLOBAL), m_SkyCubemaps[blend.from]);
}

void Controller::PauseGame(bool zPause) {
    // A repeated call leaves the time scale untouched, so it does not overwrite a value set
    // elsewhere in the meantime.
    if (zPause == m_isPaused) return;
    m_isPaused = zPause;
    platform::Time::SetScale(zPause ? 0.0f : 1.0f);
}

void Controller::ClearStages(eStage zFirstStage) { NATIVE(INTERNAL_Game_ClearStages)(zFirstStage); }

int Controller::StageCount() { return NATIVE(INTERNAL_Game_StageCount)(); }

void Controller::AddStageForLeftRoutes(int zSeed, eStage zStage, bool zStartWithStraightaway, float zLength) {
    // The last argument tells the library that the stage is endless: true for a length of plus
    // infinity, false for 500 or for minus infinity.
    NATIVE(INTERNAL_Game_AddStage)
    (true, zSeed, zStage, zStartWithStraightaway, zLength, std::isinf(zLength) && zLength > 0);
}

void Controller::AddStageForRightRoutes(int zSeed, eStage zStage, bool zStartWithStraightaway, float zLength) {
    NATIVE(INTERNAL_Game_AddStage)
    (false, zSeed, zStage, zStartWithStraightaway, zLength, std::isinf(zLength) && zLength > 0);
}

void Controller::AddStageForLeftRoutes(eSegmentType zSegment) { NATIVE(INTERNAL_Game_AddStage2)(true, zSegment); }
void Controller::AddStageForRightRoutes(eSegmentType zSegment) { NATIVE(INTERNAL_Game_AddStage2)(false, zSegment); }

void Controller::AddStageForLeftRoutes(eSegmentType zSegment, eStage zStage) {
    NATIVE(INTERNAL_Game_AddStage3)(true, zSegment, zStage);
}

void Controller::AddStageForRightRoutes(eSegmentType zSegment, eStage zStage) {
    NATIVE(INTERNAL_Game_AddStage3)(false, zSegment, zStage);
}

int Controller::GetRealRandomNumber() { return NATIVE(INTERNAL_Game_GetRealRandomNumber)(); }

void Controller::StartAutoTrans(eMode zMode) {
    Core::Obj::ClearRegistered();
    NATIVE(INTERNAL_Game_StartAutoTrans)(static_cast<int32_t>(zMode));
    // The root's wrapper went with the registry; look it up again so that later lookups agree with it.
    const std::shared_ptr<Engine::SceneObject> root = s_Root;
    // A root whose native pointer is already null is left as it is, since there is nothing to look
    // up.
    if (root && root->Ptr()) s_Root = Core::Obj::WrapperMightExist<Engine::SceneObject>(root->Ptr());
}

sSplineInfo Controller::GetSplineInfo() { return NATIVE(INTERNAL_Game_GetSplineInfo)(); }

sSectionInfo Controller::GetSectionInfo(int zIndex) { return {NATIVE(INTERNAL_Game_GetSectionInfo)(zIndex)}; }

sSectionInfo Controller::GetNextPlayerSection() {
    const sSplineInfo spline = GetSplineInfo();
    const int built = spline.CurBuildingSectionIndex;
    // With a building index of 0 or less there are no sections to search, and the caller gets an
    // empty section.
    if (built <= 0) return {};
    int kept = 0;
    for (int i = 0; i < built; ++i) {
        if (GetSectionInfo(i).EndM > spline.TailM) kept = i;
    }
    return GetSectionInfo(kept + 1);
}

sSectionInfo Controller::GetLastSplitSection() { return {NATIVE(INTERNAL_Game_GetLastSplitSection)()}; }

void Controller::GetCenterSplineDataAtTimeM(float zTimeM, platform::Vec3& oPosition, platform::Vec3& oTangent) {
    sVector3 position{};
    sVector3 tangent{};
    // Both locals start at zero, so the outputs are zero vectors if the library writes nothing.
    // They are copied because the native vector is a different type from the platform's.
    NATIVE(INTERNAL_Game_GetCenterSplineDataAtTimeM)(zTimeM, &position, &tangent);
    oPosition = {position.x, position.y, position.z};
    oTangent = {tangent.x, tangent.y, tangent.z};
}

float Controller::GetDrivableHalfWidthAtTimeM(float zTimeM) {
    return NATIVE(INTERNAL_Game_GetDrivableHalfWidthAtTimeM)(zTimeM);
}

sEnvBlendState Controller::GetEnvBlendState() { return NATIVE(INTERNAL_Game_GetEnvBlendState)(); }

void Controller::SetPlayerVehicleModel(VehicleTypes::eVehicleModel zModel) {
    // The library's numbering lies one below the enum's: model 1 is sent as 0.
    NATIVE(INTERNAL_Game_SetPlayerVehicleType)(static_cast<int32_t>(zModel) - 1);
}

void Controller::SetPlayerVehicleStats(float zEngine, float zTyres, float zWeight, float zNitrous) {
    NATIVE(INTERNAL_Game_SetPlayerVehicleStats)(zEngine, zTyres, zWeight, zNitrous);
}

float Controller::GetPlayerVehicleMaxSpeed(float zEngine, float zWeight) {
    constexpr float BASE_MPH = 150.0f, ENGINE_MPH = 60.0f, WEIGHT_MPH = 40.0f;
    // Worked out in miles per hour and returned in metres per second. With both stats at 0 that is
    // 150 mph, about 67.1 m/s; with both at 1 it is 250 mph, about 111.8 m/s.
    return (BASE_MPH + ENGINE_MPH * zEngine + WEIGHT_MPH * zWeight) / MPH_PER_METRE_PER_SECOND;
}

void Controller::InitHealth(int zHealth) { NATIVE(INTERNAL_Game_InitHealth)(zHealth); }
void Controller::AdjustHealth(int zHealth) { NATIVE(INTERNAL_Game_AdjustHealth)(zHealth); }
void Controller::SetMaxPlayTraffic(int zCount) { NATIVE(INTERNAL_Game_SetMaxPlayTraffic)(zCount); }
void Controller::SetTrafficCountOverride(int zCount) { NATIVE(INTERNAL_Game_SetTrafficCountOverride)(zCount); }
void Controller::SetStraightOnly(bool zOn) { NATIVE(INTERNAL_Game_SetStraightOnly)(zOn); }
void Controller::SetAllowDamage(bool zOn) { NATIVE(INTERNAL_Game_SetAllowDamage)(zOn); }
void Controller::SetAllowDrifting(bool zOn) { NATIVE(INTERNAL_Game_SetAllowDrifting)(zOn); }
void Controller::SetIsTutorial(bool zOn) { NATIVE(INTERNAL_Game_SetIsTutorial)(zOn); }
void Controller::SetIsClassicMap(bool zOn) { NATIVE(INTERNAL_Game_SetIsClassicMap)(zOn); }
void Controller::SetIncreaseMinSpeed(bool zOn) { NATIVE(INTERNAL_Game_SetIncreaseMinSpeed)(zOn); }
void Controller::SetChallengeType(ChallengeGameData::eChallengeType zType) {
    NATIVE(INTERNAL_Game_SetChallengeType)(static_cast<int32_t>(zType));
}
void Controller::SetInvertedControl(bool zOn) { NATIVE(INTERNAL_Game_SetInvertedControl)(zOn); }
void Controller::SetDisabledControl(bool zOn) { NATIVE(INTERNAL_Game_SetDisabledControl)(zOn); }

void Controller::ResetNow(bool zRestoreHealth, bool zResetCamera) {
    NATIVE(INTERNAL_Game_ResetNow)(zRestoreHealth, zResetCamera);
}

void Controller::ActivateBoost(BoostGameData::eBoost zBoost) {
    // Only these three boosts have a sound of their own; the others still reach the library below.
    switch (zBoost) {
        case BoostGameData::eBoost::nitrous: Audio::ActivateNitro(); break;
        case BoostGameData::eBoost::shield: Audio::ActivateShields(); break;
        case BoostGameData::eBoost::repellent: Audio::ActivateRepellent(); break;
        default: break;
    }
    NATIVE(INTERNAL_Game_ActivateBoost)(static_cast<int32_t>(zBoost));
}

int Controller::GetVehicleHP() { return NATIVE(INTERNAL_Game_GetVehicleHP)(); }
int Controller::GetVehicleMaxHP() { return NATIVE(INTERNAL_Game_GetVehicleMaxHP)(); }
int Controller::GetDamageLevel() { return NATIVE(INTERNAL_Game_GetDamageLevel)(); }
int Controller::GetCrashCount() { return NATIVE(INTERNAL_Game_GetCrashCount)(); }
float Controller::GetTotalDistMeters() { return NATIVE(INTERNAL_Game_GetTotalDistMeters)(); }
float Controller::GetCurrentDriftMeters() { return NATIVE(INTERNAL_Game_GetCurrentDriftMeters)(); }
float Controller::GetTotalDriftMeters() { return NATIVE(INTERNAL_Game_GetTotalDriftMeters)(); }
bool Controller::IsDrifting() { return NATIVE(INTERNAL_Game_IsDrifting)(); }
bool Controller::IsInSlowZone() { return NATIVE(INTERNAL_Game_IsInSlowZone)(); }
bool Controller::IsSparking() { return NATIVE(INTERNAL_Game_IsSparking)(); }
bool Controller::IsBoostActive() { return NATIVE(INTERNAL_Game_IsBoostActive)(); }
bool Controller::IsAllowingDrifting() { return NATIVE(INTERNAL_Game_IsAllowingDrifting)(); }
bool Controller::IsAccelerating() { return NATIVE(INTERNAL_Game_IsAccelerating)(); }
bool Controller::IsEnteringCorner() { return NATIVE(INTERNAL_Game_IsEnteringCorner)(); }
bool Controller::IsExitingCorner() { return NATIVE(INTERNAL_Game_IsExitingCorner)(); }
bool Controller::IsInIntro() { return NATIVE(INTERNAL_Game_IsInIntro)(); }
bool Controller::UseInvertedControl() { return NATIVE(INTERNAL_Game_UseInvertedControl)(); }
platform::Vec3 Controller::GetLastCollisionPoint() {
    const sVector3 point = NATIVE(INTERNAL_Game_GetLastCollisionPoint)();
    return {point.x, point.y, point.z};
}
int Controller::GetPlayerWhichSideOfRoad() { return NATIVE(INTERNAL_Game_GetPlayerWhichSideOfRoad)(); }
int Controller::GetTrafficPassedCount() { return NATIVE(INTERNAL_Game_GetTrafficPassedCount)(); }
int Controller::GetTracker() { return NATIVE(INTERNAL_Game_GetTracker)(); }

void Controller::ReadRawTouches() {
    // The device reports the mouse as finger 0, so the simulation sees one finger for it, never a second.
    // A frame that runs several steps hands its presses and releases to the first step only.
    const bool isFirstStepOfFrame = platform::Time::FrameCount() != s_lastTouchFrame;
    // Set after the comparison above, which would otherwise never find a first step. It also tells
    // Update that this frame's touches are dealt with.
    s_lastTouchFrame = platform::Time::FrameCount();

    // Begin and End enclose the list even when no finger is down, so the step then gets an empty
    // one.
    NATIVE(INTERNAL_Core_Input_RawTouchInput_Begin)();
    for (const platform::Touch& touch : platform::Input::Touches()) {
        auto state = sRawTouchInput::GetStateFromPhase(touch.phase);
        if (!isFirstStepOfFrame) {
            // Releases are dropped in later steps, not turned into Cont: the first step has
            // already taken a held-back finger off the list, so as Cont it would pass the
            // exclusion.
            if (state == sRawTouchInput::eState::Up) continue;
            // A press from the first step continues in the later ones, so one tap does not count
            // as several.
            state = sRawTouchInput::eState::Cont;
        }
        // Called even for touches that are not passed on, because it also keeps the list of
        // held-back fingers up to date.
        if (!HandleInputExclusion(touch.fingerId, state, touch.position)) continue;
        const auto add = [&touch](sRawTouchInput::eState zState, platform::Vec2 zAt) {
            sRawTouchInput raw{};
            raw.state = static_cast<int32_t>(zState);
            raw.fingerID = touch.fingerId;
            raw.pointPos = raw.pixelPos = {zAt.x, zAt.y};
            raw.downID = -1;
            raw.pressure = 0.0f;
            NATIVE(INTERNAL_Core_Input_RawTouchInput_Add)(raw);
        };
        // A press made while no step ran reaches the simulation as a press where it went down, so that it steers
        // from there and not from where an earlier press began.
        const auto unseen = std::ranges::find(s_unseenPresses, touch.fingerId, &UnseenPress::fingerId);
        // Say finger 2 goes down at (100, 50) in a frame without a step and is at (120, 50) in the
        // next: the step gets Down at (100, 50), then Cont at (120, 50).
        if (state == sRawTouchInput::eState::Cont && unseen != s_unseenPresses.end()) {
            add(sRawTouchInput::eState::Down, unseen->downAt);
        }
        add(state, touch.position);
    }
    NATIVE(INTERNAL_Core_Input_RawTouchInput_End)();
    // By now each noted press has been replayed, held back or overtaken by a newer event, so
    // keeping it would press the finger a second time in the next frame.
    if (isFirstStepOfFrame) s_unseenPresses.clear();
}

// Returns whether the simulation may see the touch. Where the finger went down decides for its
// whole stay: one that began inside the area is held back wherever it moves, and one that began
// outside is let through even when it slides in.
bool Controller::HandleInputExclusion(int zFingerId, sRawTouchInput::eState zState, platform::Vec2 zPosition) {
    const auto held = std::ranges::find(s_excludeFingerIDs, zFingerId);
    const bool isHeld = held != s_excludeFingerIDs.end();
    switch (zState) {
        case sRawTouchInput::eState::Down:
            // A press starts afresh, so a finger held back before never swallows a later press.
            if (isHeld) s_excludeFingerIDs.erase(held);
            if (!IsInputInExclusionArea(static_cast<int>(zPosition.x), static_cast<int>(zPosition.y))) return true;
            s_excludeFingerIDs.push_back(zFingerId);
            return false;
        case sRawTouchInput::eState::Cont: return !isHeld;
        case sRawTouchInput::eState::Up:
            if (!isHeld) return true;
            // The release is held back too, since the simulation never saw the press; taking the
            // id off the list frees it for the next touch.
            s_excludeFingerIDs.erase(held);
            return false;
    }
    return true;
}

bool Controller::IsInputInExclusionArea(int zX, int zY) {
    if (!s_excludeAreaActive) return false;
    const auto [left, bottom, width, height] = s_excludeArea;
    // Both edges count as inside: with left 10 and width 20, x from 10 to 30 matches. An area of
    // zero size therefore still covers one point.
    return zX >= left && zX <= left + width && zY >= bottom && zY <= bottom + height;
}

void Controller::Reset() {
    s_Root = nullptr;
    m_SkyCubemaps.clear();
    s_excludeAreaActive = false;
    s_excludeFingerIDs.clear();
    s_unseenPresses.clear();
    m_isPaused = false;
    // No frame has this number, so the next step counts as the first of its frame and passes
    // presses and releases on.
    s_lastTouchFrame = -1;
}

}  // namespace Tessarine::Game::KVEngine
