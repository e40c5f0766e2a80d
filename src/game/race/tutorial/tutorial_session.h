// The tutorial drive: four phases on a fixed road with a fixed car (accelerate, dodge traffic, drift, slow down),
// each opened by an instruction card that holds the simulation still until a touch, then a goal to reach. After the
// last phase the first-drive step is complete and the race ends without rewards.
#pragma once

#include <climits>
#include <string>

#include "game/data/onboarding_game_data.h"
#include "game/race/session_controller.h"
#include "platform/scene/component.h"

namespace Tessarine::Game {

struct IWritableOnBoardingSessionState {
    using ePhase = OnBoardingGameData::eOnBoardingLevelPhases;

    ePhase m_currentOnBoardingPhase = ePhase::acceleration;
    bool m_showOnBoarding = false;     // the phase's card is up, and the simulation holds still
    bool m_performOnBoarding = false;  // the card was dismissed and the player is at the task
    int m_onboardingGoal = 0;
    std::string m_onboardingStringFormat;    // {0} the progress, {1} the goal
    int m_onboardingProgress = 0;            // never above the goal
    float m_onBoardingCompleteDelay = 0.0f;  // seconds since the goal was reached
    float m_accelerationDistance = 0.0f;     // feet
    float m_decelerationDistance = 0.0f;     // feet
    float m_cornerDriftDistance = 0.0f;      // feet
    int m_dodgedObstacles = 0;
    int m_dodgedObstaclesStart = 0;  // the simulation's passed-traffic count when the dodge phase began
    float m_startDelayTimer = 0.0f;  // seconds waited for the card
    bool m_accelerating = false;
    bool m_enteringCorner = false;
    bool m_isInCorner = false;
    bool m_exitingCorner = false;

    // The phase's goal and goal text, and a fresh start at it.
    void TakePhase(ePhase zPhase);

protected:
    ~IWritableOnBoardingSessionState() = default;
};

class OnBoardingSessionState final : public GameSessionStateBase, private IWritableOnBoardingSessionState {
public:
    using ePhase = IWritableOnBoardingSessionState::ePhase;

    OnBoardingSessionState();
    eSession SessionType() const override { return eSession::OnBoarding; }
    GameDataTypes::eRaceType RaceType() const override { return GameDataTypes::eRaceType::Endless; }
    IWritableOnBoardingSessionState& WritableOnBoarding() { return *this; }

    ePhase CurrentOnBoardingPhase() const { return m_currentOnBoardingPhase; }
    bool ShowOnBoarding() const { return m_showOnBoarding; }
    bool PerformOnBoarding() const { return m_performOnBoarding; }
    int OnBoardingGoal() const { return m_onboardingGoal; }
    const std::string& OnBoardingStringFormat() const { return m_onboardingStringFormat; }
    int OnBoardingProgress() const { return m_onboardingProgress; }
    float OnBoardingCompleteDelay() const { return m_onBoardingCompleteDelay; }
    float AccelerationDistance() const { return m_accelerationDistance; }
    float DecelerationDistance() const { return m_decelerationDistance; }
    float CornerDriftDistance() const { return m_cornerDriftDistance; }
    int DodgedObstacles() const { return m_dodgedObstacles; }
    int DodgedObstaclesStart() const { return m_dodgedObstaclesStart; }
    float StartDelayTimer() const { return m_startDelayTimer; }
    bool Accelerating() const { return m_accelerating; }
    bool EnteringCorner() const { return m_enteringCorner; }
    bool IsInCorner() const { return m_isInCorner; }
    bool ExitingCorner() const { return m_exitingCorner; }
};

class OnBoardingSessionController final : public GameSessionControllerBase {
public:
    using ePhase = OnBoardingSessionState::ePhase;
    static constexpr int DODGE_TRAFFIC = 5;  // traffic cars on the road while dodging; none in the other phases

    eSession Kind() const override { return eSession::OnBoarding; }
    OnBoardingSessionState* State() const;
    IWritableOnBoardingSessionState* WritableOnBoarding() const;

    void BeginSession() override;
    void Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) override;
    void ChangePhase(eGamePhase zPhase) override;
    void RegisterImpact(eImpactType zType) override;
    void OnGameOver() override {}
    void RequestRewards() override {}  // the tutorial gives none
    int GetHighscore() const override { return INT_MAX; }
    void GoToResultsScreen() override;

    void UpdateOnboarding(bool zAccelerating, bool zEnteringCorner, bool zExitingCorner);
    void PassObstacle();
    void CompleteOnBoardingPhase();
    void DismissOnBoardingPhase();

    // The praise shown when a phase's goal is reached; empty for the others.
    static std::string_view PraiseFor(ePhase zPhase);

private:
    void UpdateProgress(float zDeltaDist, float zDeltaDrift);
};

struct OnBoardingSessionUpdateEvent;
struct OnBoardingSessionDismissPhaseEvent;
struct OnBoardingSessionCompletePhaseEvent;
struct OnBoardingSessionPassObstacleEvent;

class OnBoardingSessionEventProcessor final : public GameSessionEventProcessorBase {
public:
    OnBoardingSessionController& Controller() override;
    // The same controller by its own class; null if another class were registered for the kind.
    OnBoardingSessionController* OnBoardingController();
    using GameSessionEventProcessorBase::HandleEvent;
    void HandleEvent(OnBoardingSessionUpdateEvent& zEvent);
    void HandleEvent(OnBoardingSessionDismissPhaseEvent& zEvent);
    void HandleEvent(OnBoardingSessionCompletePhaseEvent& zEvent);
    void HandleEvent(OnBoardingSessionPassObstacleEvent& zEvent);
};

using OnBoardingSessionEventBase = EventArea<SessionEventBase, OnBoardingSessionEventProcessor>;

struct OnBoardingSessionUpdateEvent final : Event<OnBoardingSessionUpdateEvent, OnBoardingSessionEventBase> {
    OnBoardingSessionUpdateEvent(bool zAccelerating, bool zEnteringCorner, bool zExitingCorner)
        : Accelerating(zAccelerating), EnteringCorner(zEnteringCorner), ExitingCorner(zExitingCorner) {}
    const bool Accelerating;
    const bool EnteringCorner;
    const bool ExitingCorner;
};
struct OnBoardingSessionDismissPhaseEvent final
    : UserInput<OnBoardingSessionDismissPhaseEvent, OnBoardingSessionEventBase> {};
struct OnBoardingSessionCompletePhaseEvent final
    : Event<OnBoardingSessionCompletePhaseEvent, OnBoardingSessionEventBase> {};
struct OnBoardingSessionPassObstacleEvent final
    : Event<OnBoardingSessionPassObstacleEvent, OnBoardingSessionEventBase> {};

struct OnBoardingSessionHelper {
    static bool HasSession();
    static OnBoardingSessionState* ObtainSessionState();
    static OnBoardingSessionController* Controller();
};

// The tutorial's clock: each frame it reads the simulated car and drives the session, while the tutorial's play
// screen is fully shown. It counts no hit points (damage is off) and does not prime the distance in the intro.
class OnBoardingPlayDebugView final : public platform::Component, public RaceFeedActions {
public:
    void OnEnable() override;
    void OnUpdate() override;
    void OnFocusChanged(bool zHasFocus) override;

    void Step(float zDeltaTime);
    // Coming back from the background pauses the drive in any phase.
    static void OnResume();

    // The developer action beside the shared ones.
    static void NextPhase();
    // Whether the developer next-phase button shows, and the phase read-out.
    static bool ShowsNextPhaseButton();
    static std::string DeveloperReadout();

    // The play screen's score refresh after each game-phase update; the screen fills this in.
    static inline std::function<void()> s_refreshScore;

private:
    float m_lastDriftDistance = 0.0f;  // metres
    float m_lastTotalDist = 0.0f;      // metres
};

// Registers the tutorial kind with the race sessions, and the login's start of the tutorial.
void InstallTutorialSession();
// The processor alone, for a title already running (InstallTutorialSession does it at creation).
void AttachTutorialSession();

}  // namespace Tessarine::Game
