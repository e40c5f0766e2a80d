// What the shell's race overlays ask of the race session and the driving engine. The race modes and the
// engine bridge fill it in; until then there is no session and nothing to pause.
#pragma once

#include <functional>

#include "platform/core/enum_names.h"

namespace Tessarine {

struct RaceLink {
    NAMED_ENUM(eSession, None, Challenge, Classic, Endless, OnBoarding);
    NAMED_ENUM(eGamePhase, setup, intro, game, continue_game, results, gameover);

    std::function<bool()> hasCurrentSession;
    std::function<eGamePhase()> currentPhase;
    std::function<float()> continueTime;  // seconds into the continue phase
    std::function<eSession()> activeSessionType;
    std::function<void()> toggleSessionPause;  // the current session flips its paused flag
    std::function<void()> endSessionAsQuit;    // how-ended quit, then the race ends
    std::function<void(bool)> pauseEngine;     // also stops or restarts the engine's time

    static RaceLink& Instance();

    static bool HasCurrentSession() { return Instance().hasCurrentSession && Instance().hasCurrentSession(); }
    static eGamePhase CurrentPhase() { return Instance().currentPhase ? Instance().currentPhase() : eGamePhase::setup; }
    static eSession ActiveSessionType() {
        return Instance().activeSessionType ? Instance().activeSessionType() : eSession::None;
    }
};

}  // namespace Tessarine
