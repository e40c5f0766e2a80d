/*
 * Answers which atlases a mode needs and passes asset events on to the asset controller. The
 * lookups read one fixed table indexed by mode and change nothing; the handlers hold no state and
 * need GameController::Instance to be set before an event arrives. The two halves meet only in
 * AtlasList, which the helper returns and the atlas events carry.
 */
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

// The asset is dereferenced here, so the event must carry a non-null one.
void AssetEventProcessor::HandleEvent(LoadGameAssetEvent& zEvent) {
    GameController::Instance->Assets().LoadAsset(*zEvent.Asset);
}

void AssetEventProcessor::HandleEvent(UnloadGameAssetEvent& zEvent) {
    GameController::Instance->Assets().UnloadAsset(*zEvent.Asset);
}

namespace {

using enum eAtlases;
// One list per screen; a mode without atlases of its own shares the empty list.
const AtlasList EmptyList{};
const AtlasList LoginScreen{LayoutAtlas};
const AtlasList HomeScreenAtlases{IconAtlas, LayoutAtlas, CrateAtlas};
const AtlasList EndlessScreenAtlases{IconAtlas, BoostAtlas, StageAtlas, LayoutAtlas};
const AtlasList EndlessPlayScreenAtlases{IconAtlas, BoostAtlas, LayoutAtlas, StageAtlas};
const AtlasList EndlessResultsScreenAtlases{IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas};
const AtlasList GarageScreenAtlases{IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas};
const AtlasList ClassicScreenAtlases{IconAtlas, LayoutAtlas};
const AtlasList ClassicPlayScreenAtlases{IconAtlas, LayoutAtlas};
const AtlasList ClassicResultsScreenAtlases{IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas};
const AtlasList ChallengeSelectScreenAtlases{IconAtlas, LayoutAtlas, StageAtlas};
const AtlasList ChallengePlayScreenAtlases{IconAtlas, LayoutAtlas};
const AtlasList ChallengeResultsScreenAtlases{IconAtlas, CrateAtlas, BoostAtlas, LayoutAtlas, CustomizationAtlas};
const AtlasList ChallengeScreenAtlases{IconAtlas, LayoutAtlas, StageAtlas};
const AtlasList SettingsScreenAtlases{IconAtlas, LayoutAtlas};
const AtlasList StoreScreenAtlases{IconAtlas, StoreAtlas, LayoutAtlas, CrateAtlas, BoostAtlas};
// Being empty, it puts every atlas of the mode being left on the unload list when the move is to
// Loading, and none when the move is from it.
const AtlasList LoadingScreenAtlases{};
const AtlasList OnBoardingPlayAtlases{IconAtlas, LayoutAtlas};
const AtlasList TestScreenAtlases{LayoutAtlas, IconAtlas};
// Rows must stand in the order of eMode, as the mode's value is the index: Home is 2 and takes the
// third row. A mode added to the enum without a row here still compiles, but shifts the rows after
// it or leaves the last slot null.
const std::array<const AtlasList*, MODE_COUNT> s_atlasesByMode{{
    &EmptyList,
    &LoginScreen,
    &HomeScreenAtlases,
    &EndlessScreenAtlases,
    &EndlessPlayScreenAtlases,
    &EndlessResultsScreenAtlases,
    &GarageScreenAtlases,
    &ClassicScreenAtlases,
    &ClassicPlayScreenAtlases,
    &ClassicResultsScreenAtlases,
    &ChallengeSelectScreenAtlases,
    &ChallengePlayScreenAtlases,
    &ChallengeResultsScreenAtlases,
    &ChallengeScreenAtlases,
    &SettingsScreenAtlases,
    &StoreScreenAtlases,
    &LoadingScreenAtlases,
    &OnBoardingPlayAtlases,
    &TestScreenAtlases,
}};

}  // namespace

const AtlasList* AtlasHelper::GetListOfAtlasesForMode(eMode zModeID) {
    // NONE is -1 and would fail the range check below, so it is answered first, with an empty list
    // and no log line.
    if (zModeID == eMode::NONE) return &EmptyList;
    const int index = ToInt(zModeID);
    if (index < 0 || index >= MODE_COUNT) {
        ConsoleOut::LogError("Requesting list of atlas for non-supported mode {}", zModeID);
        return nullptr;
    }
    return s_atlasesByMode[index];
}

AtlasList AtlasHelper::GetAtlasForMode(eMode zToModeID) {
    const AtlasList* list = GetListOfAtlasesForMode(zToModeID);
    // Returns a copy, with null turned into an empty list, so callers need no null check.
    return list ? *list : AtlasList{};
}

AtlasList AtlasHelper::GetAtlasToUnloadBetweenModes(eMode zFromModeID, eMode zToModeID) {
    const AtlasList* from = GetListOfAtlasesForMode(zFromModeID);
    const AtlasList* to = GetListOfAtlasesForMode(zToModeID);
    AtlasList unload;
    if (!from) return unload;
    for (eAtlases atlas : *from) {
        // From Store to Home, IconAtlas, LayoutAtlas and CrateAtlas are in both lists and stay, so
        // the result is StoreAtlas, BoostAtlas. With no list for the target mode, everything in
        // the from-mode's list is unloaded.
        if (!to || std::find(to->begin(), to->end(), atlas) == to->end()) unload.push_back(atlas);
    }
    return unload;
}

}  // namespace Tessarine
