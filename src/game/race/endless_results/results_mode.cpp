/*
 * Fits the shared results screen to the Endless race and plugs it into the mode system. The hook
 * set by WireEndlessResults changes to the results mode, whose registered factory creates the
 * state, while BuildEndlessResultsScreen assembles the nodes from a ResultsLook. State, mode and
 * crate offer all take the race's session from EndlessSessionHelper, so it has to be still there
 * after the race.
 */
#include "game/race/endless_results/results_mode.h"

#include "game/framework/state/korvane_state.h"
#include "game/race/endless_session.h"
#include "game/race/game_sessions.h"

namespace Tessarine {

void EndlessResultsKind::RaiseOffer() {
    const Game::EndlessSessionState* session = Game::EndlessSessionHelper::ObtainSessionState();
    // Without a session there is no crate type to ask for, so the tap does nothing.
    if (!session) return;
    EventProcessor::TriggerUserInputEvent(Game::GameOpenCrateEvent(session->NextCrateType()));
}

EndlessResultsModeState::EndlessResultsModeState(ModeParamsPtr zParams)
    : GameResultsModeState(std::move(zParams), ResultsStart::Of(Game::EndlessSessionHelper::ObtainSessionState())) {}

const Game::GameSessionStateBase* EndlessResultsMode::Session() const {
    // Looked up afresh on each call, and can be null.
    return Game::EndlessSessionHelper::ObtainSessionState();
}

EndlessResultsMode& BuildEndlessResultsScreen() {
    const ResultsLook look{
        .name = "EndlessResultsScreen",
        .title = &Localization::Screen_Results_Endless,
        .offer = &Localization::Screen_Results_OpenCrate,
        .offerName = "OpenCrate",
        .crateTile = true,
        .addMode = [](platform::Node& zNode) -> GameResultsMode& { return zNode.Add<EndlessResultsMode>(); },
        .addScores = [](platform::Node& zNode) -> ScoresView& { return zNode.Add<ScoresView>(); },
        .addRewards = [](platform::Node& zNode) -> RewardsView& { return zNode.Add<RewardsView>(); },
    };
    ResultsScreen built = BuildResultsScreen(look);
    built.screen.Add<EndlessResultsModeInputs>().Bind(built.quit, built.skip, built.offer);
    // Valid only because addMode above adds an EndlessResultsMode; change both together.
    return static_cast<EndlessResultsMode&>(built.mode);
}

void RegisterEndlessResultsState() {
    ModeStateFactory::Register(eMode::EndlessResults, &ModeStateFactory::Create<EndlessResultsModeState>);
}

void AddEndlessResultsController(KorvaneModesControllerHolder& zHolder) {
    zHolder.CreateController<EndlessResultsModeController>();
}

void AddEndlessResultsProcessor(ModeEventProcessor& zModes) { zModes.AddChild<EndlessResultsModeEventProcessor>(); }

void WireEndlessResults() {
    Game::EndlessScreens& screens = Game::EndlessScreens::Instance();
    // Only stores the hook; the mode changes when it is called.
    screens.openResults = [] {
        EventProcessor::TriggerEvent(
            ChangeModeEvent(std::make_shared<EndlessResultsModeParams>(), eNavStackAction::CLEAR));
    };
}

}  // namespace Tessarine
