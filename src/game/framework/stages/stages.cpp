#include "game/framework/stages/stages.h"

#include <algorithm>
#include <array>

#include "game/framework/core/console_out.h"
#include "game/framework/state/controllers.h"
#include "platform/scene/scene.h"

namespace Tessarine {

using eStages = StagesState::eStages;
using eStagePhase = StagesState::eStagePhase;

std::string StagesState::SceneNameFor(eStages zStage) {
    switch (zStage) {
        case eStages::boot: return "BootStage";
        case eStages::play: return "PlayStage";
        case eStages::frontend: return "FrontEndStage";
        default: ConsoleOut::LogError("Scene name not found for stage {}", zStage); return "frontEndStage";
    }
}

void StagesController::RequestStage(eStages zStage, bool zWithLoading) {
    StagesState& state = State();
    if (state.m_requestedStage != eStages::none) {
        ConsoleOut::LogError("Requesting stage {} but stage {} is already requested.", zStage, state.m_requestedStage);
        return;
    }
    state.m_requestedStage = zStage;
    state.m_requestLoading = zWithLoading;
}

void StagesController::ChangeStagePhase(eStagePhase zPhase) {
    StagesState& state = State();
    switch (zPhase) {
        case eStagePhase::none:
        case eStagePhase::loading: state.m_stagePhase = zPhase; break;
        case eStagePhase::loaded:
            // The notification for the scene the game started in arrives with no load of ours running.
            if (state.m_stagePhase != eStagePhase::loading) break;
            state.m_currentStage = state.m_requestedStage;
            state.m_requestedStage = eStages::none;
            state.m_requestLoading = false;
            state.m_stagePhase = eStagePhase::loaded;
            break;
    }
}

void StagesEventProcessor::HandleEvent(StageRequestEvent& zEvent) {
    GameController::Instance->Stages().RequestStage(zEvent.RequestStage, zEvent.UseLoading);
}

void StagesEventProcessor::HandleEvent(StagePhaseChangeEvent& zEvent) {
    GameController::Instance->Stages().ChangeStagePhase(zEvent.NewPhase);
}

StagesManager::StagesManager() : m_alive(std::make_shared<char>()) {
    // The scene keeps its listeners as long as it lives, which may be longer than this manager.
    platform::Scene::Instance().AddLoadListener([this, alive = std::weak_ptr<char>(m_alive)](const std::string& zName) {
        if (!alive.expired()) OnSceneLoaded(zName);
    });
}

void StagesManager::Update(const StagesState& zState) {
    if (zState.StagePhase() == eStagePhase::loading || zState.RequestedStage() == eStages::none) return;
    const std::string sceneName = StagesState::SceneNameFor(zState.RequestedStage());
    EventProcessor::TriggerEvent(StagePhaseChangeEvent(eStagePhase::loading));
    platform::Scene::Instance().Load(sceneName);
}

void StagesManager::OnSceneLoaded(const std::string&) {
    EventProcessor::TriggerEvent(StagePhaseChangeEvent(eStagePhase::loaded));
}

void AssetBase::Load() {
    if (!IsLoaded()) LoadAsset();
    ++m_referenceCount;
}

void AssetBase::Unload() {
    if (m_referenceCount-- == 1) UnloadAsset();
}

AssetBase* AssetState::GetAsset(std::string_view zID) const {
    for (const auto& asset : m_loadedAssets) {
        if (asset->ID == zID) return asset.get();
    }
    return nullptr;
}

void AssetState::LoadAsset(const std::shared_ptr<AssetBase>& zAsset) {
    zAsset->Load();
    if (!zAsset->IsLoaded()) {
        ConsoleOut::LogError("Failed to load asset {} of type {}", zAsset->ID, zAsset->Type);
        return;
    }
    m_loadedAssets.push_back(zAsset);
}

void AssetState::UnloadAsset(const std::shared_ptr<AssetBase>& zAsset) {
    auto found = std::find(m_loadedAssets.begin(), m_loadedAssets.end(), zAsset);
    if (found != m_loadedAssets.end()) m_loadedAssets.erase(found);
    zAsset->Unload();
}

void AssetController::LoadAtlases(const AtlasList& zAtlases) {
    for (eAtlases atlas : zAtlases) {
        if (!s_atlasRegistry || !s_atlasRegistry->LoadAtlas(atlas))
            ConsoleOut::LogError("Couldn't load atlas {}", atlas);
    }
}

void AssetController::UnloadAtlases(const AtlasList& zAtlases) {
    for (eAtlases atlas : zAtlases) {
        if (!s_atlasRegistry || !s_atlasRegistry->UnloadAtlas(atlas)) {
            ConsoleOut::LogError("Couldn't unload atlas {}", atlas);
        }
    }
}

void AssetController::Restart() {
    for (size_t i = 0; i < State().m_loadedAssets.size(); ++i) State().m_loadedAssets[i]->Unload();
}

void AssetEventProcessor::HandleEvent(LoadAtlasesEvent& zEvent) {
    GameController::Instance->Assets().LoadAtlases(zEvent.AtlasesToLoad);
}

void AssetEventProcessor::HandleEvent(UnloadAtlasesEvent& zEvent) {
    GameController::Instance->Assets().UnloadAtlases(zEvent.AtlasesToUnload);
}

void AssetEventProcessor::HandleEvent(LoadGameAssetEvent& zEvent) {
    GameController::Instance->Assets().LoadAsset(*zEvent.Asset);
}

void AssetEventProcessor::HandleEvent(UnloadGameAssetEvent& zEvent) {
    GameController::Instance->Assets().UnloadAsset(*zEvent.Asset);
}

namespace {

using enum eAtlases;
const AtlasList s_empty{};
const std::array<AtlasList, MODE_COUNT> s_atlasesByMode{{
    {},                                                                    // Boot
    {LayoutAtlas},                                                         // Login
    {IconAtlas, LayoutAtlas, CrateAtlas},                                  // Home
    {IconAtlas, BoostAtlas, StageAtlas, LayoutAtlas},                      // Endless
    {IconAtlas, BoostAtlas, LayoutAtlas, StageAtlas},                      // EndlessPlay
    {IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas},  // EndlessResults
    {IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas},  // Garage
    {IconAtlas, LayoutAtlas},                                              // Classic
    {IconAtlas, LayoutAtlas},                                              // ClassicPlay
    {IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas},  // ClassicResults
    {IconAtlas, LayoutAtlas, StageAtlas},                                  // ChallengeSelect
    {IconAtlas, LayoutAtlas},                                              // ChallengePlay
    {IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas},  // ChallengeResults
    {IconAtlas, LayoutAtlas, StageAtlas},                                  // Challenge
    {IconAtlas, LayoutAtlas},                                              // Settings
    {IconAtlas, StoreAtlas, LayoutAtlas, CrateAtlas, BoostAtlas},          // Store
    {},                                                                    // Loading
    {IconAtlas, LayoutAtlas},                                              // OnBoardingPlay
    {LayoutAtlas, IconAtlas},                                              // Test
}};

}  // namespace

const AtlasList* AtlasHelper::GetListOfAtlasesForMode(eMode zModeID) {
    if (zModeID == eMode::NONE) return &s_empty;
    const int index = ToInt(zModeID);
    if (index < 0 || index >= MODE_COUNT) {
        ConsoleOut::LogError("Requesting list of atlas for non-supported mode {}", zModeID);
        return nullptr;
    }
    return &s_atlasesByMode[index];
}

AtlasList AtlasHelper::GetAtlasesForMode(eMode zToModeID) {
    const AtlasList* list = GetListOfAtlasesForMode(zToModeID);
    return list ? *list : AtlasList{};
}

AtlasList AtlasHelper::GetAtlasesToUnload(eMode zFromModeID, eMode zToModeID) {
    const AtlasList* from = GetListOfAtlasesForMode(zFromModeID);
    const AtlasList* to = GetListOfAtlasesForMode(zToModeID);
    AtlasList unload;
    if (!from) return unload;
    for (eAtlases atlas : *from) {
        if (!to || std::find(to->begin(), to->end(), atlas) == to->end()) unload.push_back(atlas);
    }
    return unload;
}

}  // namespace Tessarine
