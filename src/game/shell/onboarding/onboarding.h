// Which one-time hints and first-use explanations the player has seen, the one showing now, and the hint alerts.
// Screens and monitors raise a step when its moment comes; the controller shows its hint, and the dismissal
// completes it on the backend.
#pragma once

#include <string_view>
#include <vector>

#include "game/data/onboarding_game_data.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/state/controllers.h"

namespace Tessarine::Game {

class IWritableOnBoardingState {
public:
    using eOnBoarding = OnBoardingGameData::eOnBoarding;
    virtual std::vector<eOnBoarding>& CompletedOnBoarding() = 0;
    virtual void SetOnBoardingInProgress(eOnBoarding zStep) = 0;

protected:
    ~IWritableOnBoardingState() = default;
};

class OnBoardingState final : private IWritableOnBoardingState {
public:
    using eOnBoarding = OnBoardingGameData::eOnBoarding;

    // The run's one record, beside the title's state tree.
    static OnBoardingState& Instance();

    const std::vector<eOnBoarding>& CompletedOnBoarding() const { return m_completeOnBoarding; }
    eOnBoarding OnBoardingInProgress() const { return m_inProgressOnBoarding; }
    bool IsOnBoardingDone(eOnBoarding zStep) const;

private:
    friend class OnBoardingController;
    std::vector<eOnBoarding>& CompletedOnBoarding() override { return m_completeOnBoarding; }
    void SetOnBoardingInProgress(eOnBoarding zStep) override { m_inProgressOnBoarding = zStep; }

    std::vector<eOnBoarding> m_completeOnBoarding;  // may hold a step twice until the next sync
    eOnBoarding m_inProgressOnBoarding = eOnBoarding::none;
};

class OnBoardingController final {
public:
    using eOnBoarding = OnBoardingGameData::eOnBoarding;

    static OnBoardingController& Instance();
    IWritableOnBoardingState& State() const { return OnBoardingState::Instance(); }

    // Shows the step's hint alert, if it has one, and marks it in progress.
    void BeginOnBoarding(eOnBoarding zStep);
    // Sends the step to the backend (stored on the device when offline or refused) and marks it done at once.
    void CompleteOnBoarding(eOnBoarding zStep);
    // The completed list becomes the player's progress list.
    void SyncOnBoarding();
    // A game restart: nothing in progress, the completed list kept.
    void Restart();
};

struct OnBoardingShowEvent;
struct OnBoardingCompleteEvent;
struct OnBoardingSyncEvent;

class OnBoardingEventProcessor final : public EventProcessorNode {
public:
    OnBoardingController& Controller() const { return OnBoardingController::Instance(); }
    void HandleEvent(OnBoardingShowEvent& zEvent);
    void HandleEvent(OnBoardingCompleteEvent& zEvent);
    void HandleEvent(OnBoardingSyncEvent& zEvent);
};

using OnBoardingEventBase = EventArea<KorvaneGameEventBase, OnBoardingEventProcessor>;

struct OnBoardingShowEvent final : UserInput<OnBoardingShowEvent, OnBoardingEventBase> {
    explicit OnBoardingShowEvent(OnBoardingGameData::eOnBoarding zStep) : OnBoardingToShow(zStep) {}
    const OnBoardingGameData::eOnBoarding OnBoardingToShow;
};
struct OnBoardingCompleteEvent final : Event<OnBoardingCompleteEvent, OnBoardingEventBase> {
    explicit OnBoardingCompleteEvent(OnBoardingGameData::eOnBoarding zStep) : OnBoardingToComplete(zStep) {}
    const OnBoardingGameData::eOnBoarding OnBoardingToComplete;
};
struct OnBoardingSyncEvent final : Event<OnBoardingSyncEvent, OnBoardingEventBase> {};

// Raises the hints of the Home, Classic and Endless pre-race and Challenge select screens once each arrives.
class GameModeOnBoardingMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;
};

// Puts the on-boarding into the title: its processor, the monitor, the restart hook and the login's questions.
void InstallOnBoarding();
// The processor and the monitor alone, for a title already running (InstallOnBoarding does it at creation).
void AttachOnBoarding();

}  // namespace Tessarine::Game
