// The Endless results screen: the shared results screen with the Endless score list, the crate tile beside the
// reward tiles, the sound of leaving, and Open Crate in Continue's place while an earned crate waits.
#pragma once

#include "game/race/results/results_screen.h"

namespace Tessarine {

struct EndlessResultsModeParams final : ModeParams {
    EndlessResultsModeParams() : ModeParams(eMode::EndlessResults) {}
};

struct EndlessResultsKind {
    static constexpr eMode MODE = eMode::EndlessResults;
    static constexpr Game::eSession SESSION = Game::eSession::Endless;
    static constexpr bool QUIT_SOUND = true;
    // Opens the crate the race earned.
    static void RaiseOffer();
};

class EndlessResultsModeState final : public GameResultsModeState<EndlessResultsKind, EndlessResultsModeParams> {
public:
    explicit EndlessResultsModeState(ModeParamsPtr zParams);
};

using EndlessResultsModeController = GameResultsModeController<eMode::EndlessResults>;
using EndlessResultsModeEventProcessor = GameResultsModeEventProcessor<EndlessResultsKind>;
using EndlessResultsModeEventBase = GameResultsModeEventBase<EndlessResultsKind>;
using EndlessResultsUpdateEvent = ResultsUpdateEvent<EndlessResultsKind>;
using EndlessSkipResultsEvent = SkipResultsEvent<EndlessResultsKind>;
using EndlessQuitResultsEvent = QuitResultsEvent<EndlessResultsKind>;
using EndlessResultsModeInputs = GameResultsModeInputs<EndlessResultsKind>;

class EndlessResultsMode final : public GameResultsMode {
public:
    eMode getMode() const override { return eMode::EndlessResults; }

protected:
    const Game::GameSessionStateBase* Session() const override;
    bool Offers(const Game::GameSessionStateBase& zSession) const override { return zSession.HasFreeCrate(); }
};

EndlessResultsMode& BuildEndlessResultsScreen();
void RegisterEndlessResultsState();
void AddEndlessResultsController(class KorvaneModesControllerHolder& zHolder);
void AddEndlessResultsProcessor(ModeEventProcessor& zModes);
// Where a finished Endless race goes: this screen, or home after a quit.
void WireEndlessResults();

}  // namespace Tessarine
