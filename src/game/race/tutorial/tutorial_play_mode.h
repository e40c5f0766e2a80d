// The tutorial drive's play screen, over the play scene: one instruction card per phase with its gesture and goal
// badge, a touch anywhere to begin the task, the score strip, the praise messages and the end-of-training banner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/state/korvane_controller.h"
#include "game/race/hud/score_panel.h"
#include "game/race/score_tally.h"
#include "game/race/tutorial/tutorial_session.h"
#include "platform/anim/animator.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

struct OnBoardingPlayModeParams final : ModeParams {
    OnBoardingPlayModeParams() : ModeParams(eMode::OnBoardingPlay) {}
};

class IWritableOnBoardingPlayModeState {
public:
    virtual int& BaseScore() = 0;
    virtual int& BonusScore() = 0;
    virtual std::vector<ScoreBonusState>& BonusStates() = 0;
    // Banks the expired pop-ups into the bonus and ages the rest by the frame's time.
    virtual void UpdateScore() = 0;

protected:
    ~IWritableOnBoardingPlayModeState() = default;
};

// The tutorial awards no points: nothing adds pop-ups, so both scores stay 0.
class OnBoardingPlayModeState final : public ModeState<eMode::OnBoardingPlay, OnBoardingPlayModeParams>,
                                      private IWritableOnBoardingPlayModeState {
public:
    explicit OnBoardingPlayModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}
    IWritableOnBoardingPlayModeState& Edit() { return *this; }

    int BaseScore() const { return m_baseScore; }
    int BonusScore() const { return m_bonusScore; }
    const std::vector<ScoreBonusState>& BonusStates() const { return m_bonusStates; }

private:
    int& BaseScore() override { return m_baseScore; }
    int& BonusScore() override { return m_bonusScore; }
    std::vector<ScoreBonusState>& BonusStates() override { return m_bonusStates; }
    void UpdateScore() override;

    int m_baseScore = 0;
    int m_bonusScore = 0;
    std::vector<ScoreBonusState> m_bonusStates;
};

class OnBoardingPlayModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::OnBoardingPlay; }
    OnBoardingPlayModeState* State() const { return dynamic_cast<OnBoardingPlayModeState*>(ModeController::State()); }
    // The tutorial cannot be left by the back key.
    void OnBack() override {}
    void UpdateDisplayScore();
};

struct OnBoardingPlayUpdateEvent;

class OnBoardingPlayModeEventProcessor final : public EventProcessorNode {
public:
    OnBoardingPlayModeController* Controller() const;
    void HandleEvent(OnBoardingPlayUpdateEvent& zEvent);
};

using OnBoardingPlayEventBase = EventArea<ModeEventBase, OnBoardingPlayModeEventProcessor>;

// Raised by the tutorial's feed after each update of the drive itself.
struct OnBoardingPlayUpdateEvent final : Event<OnBoardingPlayUpdateEvent, OnBoardingPlayEventBase> {};

// A card's dismiss area: the first touch that begins while it is shown calls back, and the area hides itself. A
// finger already down when the card came up does not count.
class OnBoardingDismissView final : public platform::Component {
public:
    void SetListener(std::function<void()> zCallback) { m_callback = std::move(zCallback); }
    void SetActive(bool zActive) { GetNode().SetActive(zActive); }
    void OnUpdate() override;

private:
    std::function<void()> m_callback;
};

class OnBoardingPlayModeInputs final : public platform::Component {
public:
    void Bind(OnBoardingDismissView* zAcceleration, OnBoardingDismissView* zObstacle, OnBoardingDismissView* zDrift,
              OnBoardingDismissView* zDeceleration);
    static void OnDismissOnBoarding();

    platform::Ref<OnBoardingDismissView> m_dismissAccelerationButton;
    platform::Ref<OnBoardingDismissView> m_dismissObstacleButton;
    platform::Ref<OnBoardingDismissView> m_dismissDriftButton;
    platform::Ref<OnBoardingDismissView> m_dismissDecelerationButton;
};

// One phase's card: the instruction with its gesture, the dismiss area, and the goal badge with its progress.
class OnBoardingView final : public platform::Component {
public:
    static constexpr float INSTRUCTION_STEP = 1.0f / 60.0f;  // seconds the gesture advances per refresh

    void SetActive(bool zActive) { GetNode().SetActive(zActive); }
    bool IsActive() const { return GetNode().IsActive(); }
    void UpdateView(const OnBoardingSessionState& zSession);
    void RefreshView(const OnBoardingSessionState& zSession) { UpdateView(zSession); }

    platform::Ref<platform::Node> m_dismissButton;
    platform::Ref<platform::Node> m_onBoardingPrompt;
    platform::Ref<platform::anim::Animator> m_onBoardingGoal;
    platform::Ref<platform::Node> m_onBoardingGoalContainer;
    platform::Ref<platform::ui::Text> m_goalLabel;
    platform::Ref<platform::anim::Animator> m_animator;

private:
    bool m_animPlaying = false;
    float m_animTimer = 0.0f;     // seconds
    float m_animDuration = 1.0f;  // seconds, the current clip's length
};

class OnBoardingPlayGamePanelView final : public platform::Component {
public:
    void Refresh(const OnBoardingSessionState& zSession);

    platform::Ref<platform::Node> m_container;
    platform::Ref<OnBoardingView> m_accelerationOnBoardingContainer;
    platform::Ref<OnBoardingView> m_obstaclesOnBoardingContainer;
    platform::Ref<OnBoardingView> m_driftOnBoardingContainer;
    platform::Ref<OnBoardingView> m_deccelerationOnBoardingContainer;
};

class OnBoardingPlayGameInfoView final : public platform::Component {
public:
    void BeforeFirstRefresh(const OnBoardingSessionState& zSession, const OnBoardingPlayModeState& zScreen);
    void RefreshView(const OnBoardingSessionState& zSession, const OnBoardingPlayModeState& zScreen);

    platform::Ref<platform::Node> m_container;
    platform::Ref<ScoreBonusPanel> m_scorePanel;
};

class OnBoardingPlayGameMessagePanelView final : public platform::Component {
public:
    void UpdateMessage(const OnBoardingSessionState& zSession);

    platform::Ref<platform::anim::Animator> m_animator;
    platform::Ref<platform::ui::Text> m_messageLabel;
    platform::Ref<platform::Node> m_goalMessage;
};

class OnBoardingPlayGameOverPanelView final : public platform::Component {
public:
    void Refresh(const OnBoardingSessionState& zSession);
    platform::Ref<platform::Node> m_container;
};

class OnBoardingPlayMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::OnBoardingPlay; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override { ModeBase::AfterLastUpdate(); }

    platform::Ref<OnBoardingPlayGamePanelView> m_gamePanel;
    platform::Ref<OnBoardingPlayGameInfoView> m_infoPanel;
    platform::Ref<OnBoardingPlayGameOverPanelView> m_gameOverPanel;
    platform::Ref<OnBoardingPlayGameMessagePanelView> m_messagePanel;

private:
    void Refresh(bool zFirst);
};

// The screen's objects, built into the root scene, with the tutorial's feed beside them.
OnBoardingPlayMode& BuildOnBoardingPlayScreen();
// Puts the on-boarding and the tutorial session into the title, before the app root is made.
void InstallTutorial();
// Puts the screen into the title: its state, controller and processor, and the login's way of opening it.
void RegisterOnBoardingPlayState();
void AddOnBoardingPlayController(KorvaneModesControllerHolder& zHolder);
void AddOnBoardingPlayProcessor(EventProcessorNode& zModes);

}  // namespace Tessarine::Game
