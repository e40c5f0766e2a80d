#include "game/race/endless_screens.h"

#include "game/framework/layers/popups.h"
#include "game/framework/title/korvane_controller.h"
#include "game/framework/title/korvane_events.h"
#include "game/race/endless_mode/endless_mode.h"

namespace Tessarine {

void BuildEndlessScreens() { BuildEndlessScreen(); }

void RegisterEndlessScreenStates() { RegisterEndlessModeState(); }

void AddEndlessScreenProcessors(GameEventProcessor& zGame) {
    ModeEventProcessor& modes = *zGame.Child<ModeEventProcessor>();
    AddEndlessModeProcessor(modes);
}

void AddEndlessScreenControllers(KorvaneGameController& zGame) { AddEndlessModeController(zGame.GameModes()); }

void WireEndlessScreens() { WireEndlessMode(); }

}  // namespace Tessarine
