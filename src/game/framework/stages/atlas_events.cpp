#include "game/framework/stages/atlas_events.h"

#include <algorithm>
#include <array>

#include "game/framework/core/console_out.h"
#include "game/framework/stages/assets.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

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
