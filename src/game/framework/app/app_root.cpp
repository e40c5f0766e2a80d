/*
 * Brings the game up in a fixed sequence and then passes the scene's frame times on to the title's
 * own steps. OnCreate publishes the root through Instance, then runs the virtual steps from time
 * settings to StartGame, with the containers made before data and managers. From then on OnUpdate
 * feeds Frame. Apart from that, a focus listener asks the backend for a server time check, through
 * function pointers it shares statically.
 */
#include "game/framework/app/app_root.h"

#include <algorithm>
#include <cmath>

#include "game/framework/core/utils.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine {

namespace {
constexpr float EXCLUDE_AREA_LEFT = 0.05f;  // share of the screen width
constexpr int EXCLUDE_AREA_BOTTOM = 20;     // pixels
constexpr int EXCLUDE_AREA_SIZE = 200;      // pixels
constexpr int BASE_DRAG_THRESHOLD = 14;     // pixels at the reference density
constexpr float REFERENCE_DPI = 160.0f;
}  // namespace

platform::Node& GameManagerContainerHelper::CreateContainer(const std::string& zName, bool zPersistent,
                                                            platform::Node* zNode) {
    const std::string fullName = (zPersistent ? "ContainerPersistent_" : "ContainerTransient_") + zName;
    platform::Node* node = zNode;
    if (!node) {
        // The leading slash limits the search to top-level nodes. A match is returned as it is, so
        // a repeated call for the same name makes no second container.
        if (platform::Node* existing = platform::Scene::Instance().Find("/" + fullName)) return *existing;
        node = &platform::Node::Create(fullName);
    } else {
        // A supplied node is detached first, so that it ends up top-level like a newly created
        // one.
        if (node->Parent()) node->SetParent(nullptr);
        node->SetName(fullName);
    }
    if (zPersistent) node->KeepAcrossSceneLoads();
    return *node;
}

GameManagerObject::~GameManagerObject() {
    // Only the current root clears the pointer; a root that has been replaced must not wipe out
    // its successor.
    if (Instance == this) Instance = nullptr;
}

int GameManagerObject::DragThresholdForDpi(float zDpi) {
    // Scales with density but never falls below the base: 320 dpi gives 28 pixels, while 80 dpi,
    // or a density reported as 0, gives 14.
    return std::max(BASE_DRAG_THRESHOLD, static_cast<int>(std::trunc(zDpi * BASE_DRAG_THRESHOLD / REFERENCE_DPI)));
}

void GameManagerObject::OnCreate() {
    Instance = this;
    // The topmost ancestor is kept, since this component's node may sit below others.
    Utils::GetRootParent(GetNode()).KeepAcrossSceneLoads();
    GetVersionning();
    SetTimeSettings();
    SetTargetFrameRate();
    SetGameConfiguration();
    InitGameEventProcessor();
    InitGameController();
    InitPlugins();
    InitGameContainers();
    LoadGameData();
    InitManagers();
    StartGame();
}

void GameManagerObject::GetVersionning() {}

void GameManagerObject::SetTimeSettings() {
    platform::Time::SetFixedStep(FIXED_STEP);
    platform::Time::SetScale(1.0f);
}

// The Container accessors dereference these references, so they may be used only after this step.
// An override has to fill them too. The templates container carries the name
// "ContainerPersistent_Prefabs" in the scene.
void GameManagerObject::InitGameContainers() {
    m_containerTheGame = GameManagerContainerHelper::CreateContainer("TheGame", true);
    m_containerPopups = GameManagerContainerHelper::CreateContainer("Popups", true);
    m_containerTemplates = GameManagerContainerHelper::CreateContainer("Prefabs", true);
    m_containerActiveAlert = GameManagerContainerHelper::CreateContainer("ActiveAlert", true);
    m_containerOther = GameManagerContainerHelper::CreateContainer("Other", true);
    m_containerOverlays = GameManagerContainerHelper::CreateContainer("Overlays", true);
}

void GameManagerObject::OnUpdate() { Frame(platform::Time::Delta(), platform::Time::UnscaledDelta()); }

void GameManagerObject::Frame(float zDt, float zRdt) {
    UpdateManual(zDt, zRdt);
    // Counted after the update, so code running inside the first one still reads 0.
    ++m_updateCount;
}

void FocusManager::SetBackend(SessionCheck zIsAuthenticated, ServerTimeCheck zCheckServerTime) {
    s_isAuthenticated = zIsAuthenticated;
    s_checkServerTime = zCheckServerTime;
}

void FocusManager::OnFocusChanged(bool zHasFocus) {
    // Both pointers are tested before the session call, and losing focus does nothing.
    if (zHasFocus && s_isAuthenticated && s_checkServerTime && s_isAuthenticated()) s_checkServerTime();
}

GameManagerObject::ExcludeArea GameManagerObject::InputExcludeAreaFor(int zScreenWidth) {
    // The left edge is rounded down to a whole pixel: a width of 1334 gives 66.7, hence 66.
    return {static_cast<int>(std::floor(EXCLUDE_AREA_LEFT * static_cast<float>(zScreenWidth))), EXCLUDE_AREA_BOTTOM,
            EXCLUDE_AREA_SIZE, EXCLUDE_AREA_SIZE};
}

}  // namespace Tessarine
