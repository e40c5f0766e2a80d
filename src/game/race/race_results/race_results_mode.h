// The Classic and Challenge results screens: the shared results screen, each with its own score list. Classic wears
// its retro look, shows every reward as a plain tile and leaves quietly; Challenge shows its medal, leaves the gold
// out of the tiles and offers its claim in Continue's place.
#pragma once

#include "game/race/race_modes.h"
#include "game/race/results/results_screen.h"

namespace Tessarine::Game {

struct ClassicResultsKind {
    static constexpr eMode MODE = eMode::ClassicResults;
    static constexpr eSession SESSION = eSession::Classic;
    static constexpr bool QUIT_SOUND = false;
    static void RaiseOffer() {}
};

struct ChallengeResultsKind {
    static constexpr eMode MODE = eMode::ChallengeResults;
    static constexpr eSession SESSION = eSession::Challenge;
    static constexpr bool QUIT_SOUND = false;
    // Claims the medal's gold.
    static void RaiseOffer();
};

class ClassicResultsModeState final : public GameResultsModeState<ClassicResultsKind, ClassicResultsModeParams> {
public:
    explicit ClassicResultsModeState(ModeParamsPtr zParams);
    int CrateShards = 0;  // carried, not shown
    CratesGameData::eCrate CrateType = CratesGameData::eCrate::regular;
};

class ChallengeResultsModeState final : public GameResultsModeState<ChallengeResultsKind, ChallengeResultsModeParams> {
public:
    // A race that earned no medal starts with its count-up skipped; the gold is claimed, not revealed.
    explicit ChallengeResultsModeState(ModeParamsPtr zParams);
};

using ClassicResultsModeController = GameResultsModeController<eMode::ClassicResults>;
using ChallengeResultsModeController = GameResultsModeController<eMode::ChallengeResults>;
using ClassicResultsModeEventProcessor = GameResultsModeEventProcessor<ClassicResultsKind>;
using ChallengeResultsModeEventProcessor = GameResultsModeEventProcessor<ChallengeResultsKind>;
using ClassicResultsModeEventBase = GameResultsModeEventBase<ClassicResultsKind>;
using ChallengeResultsModeEventBase = GameResultsModeEventBase<ChallengeResultsKind>;
using ClassicResultsUpdateEvent = ResultsUpdateEvent<ClassicResultsKind>;
using ClassicSkipResultsEvent = SkipResultsEvent<ClassicResultsKind>;
using ClassicQuitResultsEvent = QuitResultsEvent<ClassicResultsKind>;
using ChallengeResultsUpdateEvent = ResultsUpdateEvent<ChallengeResultsKind>;
using ChallengeSkipResultsEvent = SkipResultsEvent<ChallengeResultsKind>;
using ChallengeQuitResultsEvent = QuitResultsEvent<ChallengeResultsKind>;
using ClassicResultsModeInputs = GameResultsModeInputs<ClassicResultsKind>;
using ChallengeResultsModeInputs = GameResultsModeInputs<ChallengeResultsKind>;

class ClassicResultsMode final : public GameResultsMode {
public:
    eMode getMode() const override { return eMode::ClassicResults; }

protected:
    const GameSessionStateBase* Session() const override;
};

class ChallengeResultsMode final : public GameResultsMode {
public:
    eMode getMode() const override { return eMode::ChallengeResults; }

protected:
    const GameSessionStateBase* Session() const override;
    bool Offers(const GameSessionStateBase& zSession) const override;
};

ClassicResultsMode& BuildClassicResultsScreen();
ChallengeResultsMode& BuildChallengeResultsScreen();

}  // namespace Tessarine::Game
