/*
 * Gathers the setup of the Endless screens into steps for the title to call: building the objects,
 * registering the states, adding processors and controllers, and linking a finished race to its
 * results. Both screens hang under the mode parents, while the claim-reward popup gets a state and
 * a controller but no processor here.
 */
#include "game/race/endless_screens.h"

#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/popups.h"
#include "game/framework/state/korvane_controller.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/endless_results/results_mode.h"
#include "game/race/rewards/reward_items.h"

namespace Tessarine {

void BuildEndlessScreens() {
    BuildEndlessScreen();
    BuildEndlessResultsScreen();
    BuildClaimRewardPopup();
}

void RegisterEndlessScreenStates() {
    RegisterEndlessModeState();
    RegisterEndlessResultsState();
    PopupsStateFactory::Register(ePopupTypes::claimReward, &PopupsStateFactory::Create<ClaimRewardPopupState>);
}

void AddEndlessScreenProcessors(GameEventProcessor& zGame) {
    // Dereferenced at once, so zGame must already hold its mode processor.
    ModeEventProcessor& modes = *zGame.Child<ModeEventProcessor>();
    AddEndlessModeProcessor(modes);
    AddEndlessResultsProcessor(modes);
}

void AddEndlessScreenControllers(KorvaneGameController& zGame) {
    AddEndlessModeController(zGame.GameModes());
    AddEndlessResultsController(zGame.GameModes());
    zGame.GamePopups().AddController(std::make_unique<ClaimRewardPopupController>());
}

void WireEndlessScreens() { WireEndlessResults(); }

}  // namespace Tessarine
