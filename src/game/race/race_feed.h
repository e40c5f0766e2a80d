// The clock of an Endless, Classic or Challenge race: each frame it reads the simulated car, turns the readings into
// the session's per-frame update, turns lost hit points into impacts and, after the game-over delay, moves on to the
// results.
#pragma once

#include <functional>
#include <string>

#include "game/race/endless_session.h"
#include "platform/scene/component.h"

namespace Tessarine::Game {

class EndlessPlayDebugView final : public platform::Component, public RaceFeedActions {
public:
    void OnEnable() override;
    void OnUpdate() override;
    void OnFocusChanged(bool zHasFocus) override;

    // One frame of the feed, whatever screen is showing; OnUpdate calls it only on the fully shown play screen.
    void Step(float zDeltaTime);
    // Coming back from the background pauses a race that is being driven.
    static void OnResume();

    // Developer actions beside the shared ones.
    static void UseBoost();
    static void ReachNextStage();
    // The stage the reach-stage action would reach, none past the last.
    static StageGameData::eStage NextStage();
    // The developer read-outs, one line each.
    static std::string DeveloperReadout();

    // The Endless play screen refreshes its score after each update; it fills this in. The Classic and Challenge
    // play screens hear their own score events.
    static inline std::function<void()> s_refreshScore;

private:
    static void RefreshScore();

    int m_lastVehicleHP = 0;
    float m_lastDriftDistance = 0.0f;  // metres
    float m_lastTotalDist = 0.0f;      // metres
};

// The Classic and Challenge feeds are the Endless one: the session each serves makes the difference.
using ClassicPlayDebugView = EndlessPlayDebugView;
using ChallengePlayDebugView = EndlessPlayDebugView;

}  // namespace Tessarine::Game
