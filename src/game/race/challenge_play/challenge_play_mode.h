// The Challenge play screen: the score of the challenge's kind against the medal still in reach, the hearts,
// the distance to the finish line, the session's messages and the game-over panel.
#pragma once

#include "game/framework/navigation/navigation_manager.h"
#include "game/race/challenge_session.h"
#include "game/race/hud/race_hud.h"
#include "game/race/race_modes.h"
#include "game/race/score_tally.h"
#include "platform/ui/text.h"

namespace Tessarine {
class UIAnimationController;
}

namespace Tessarine::Game {

class IWritableChallengePlayModeState {
public:
    virtual void UpdateScore() = 0;

protected:
    ~IWritableChallengePlayModeState() = default;
};

class ChallengePlayModeState final : public ModeState<eMode::ChallengePlay, ChallengePlayModeParams>,
                                     public IWritableChallengePlayModeState {
public:
    using eChallengeMedals = ChallengeGameData::eChallengeMedals;
    explicit ChallengePlayModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}

    bool TargetMedalChanged() const { return m_targetMedalChanged; }
    int BaseScore() const { return m_baseScore; }
    int BonusScore() const { return m_bonusScore; }
    eChallengeMedals TargetMedal() const { return LastTargetMedal; }

    // Adds what the session gained since the last call and follows the medal in reach.
    void UpdateScore() override;

private:
    bool m_targetMedalChanged = false;
    int m_baseScore = 0;
    int m_bonusScore = 0;   // challenges gather no bonus
    int LastBaseScore = 0;  // milliseconds or feet, by the challenge's kind
    int LastPickups = 0;
    eChallengeMedals LastTargetMedal = eChallengeMedals::bronze;
};

class ChallengePlayModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::ChallengePlay; }
    ChallengePlayModeState* PlayState() const { return dynamic_cast<ChallengePlayModeState*>(State()); }
    void UpdateDisplayScore();
    void OnBack() override {}
};

struct ChallengePlayUpdateScoreEvent;
struct ChallengeContinueToResultsEvent;

class ChallengePlayModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ChallengePlayUpdateScoreEvent& zEvent);
    void HandleEvent(ChallengeContinueToResultsEvent& zEvent);
};

using ChallengePlayModeEventBase = EventArea<ModeEventBase, ChallengePlayModeEventProcessor>;
struct ChallengePlayUpdateScoreEvent final : Event<ChallengePlayUpdateScoreEvent, ChallengePlayModeEventBase> {};
// Nothing raises it: the session opens the results screen.
struct ChallengeContinueToResultsEvent final : UserInput<ChallengeContinueToResultsEvent, ChallengePlayModeEventBase> {
};

// The screen's panels: the parts of the screen that the mode refreshes together.

// The score of the challenge's kind against the medal still in reach. The three kinds show it alike, so one view
// serves them all.
struct ChallengeScoreView {
    platform::Ref<platform::ui::Text> m_currentLabel;   // time, distance or pick-ups
    platform::Ref<platform::ui::Text> m_timeLeftLabel;  // collection only
    platform::Ref<platform::Node> m_targetContainer;
    platform::Ref<UIAnimationController> m_targetChangeAnimation;
    platform::Ref<platform::ui::Text> m_targetLabel;
    platform::Ref<platform::ui::Image> m_targetMedalIcon;
};
using ChallengeBeatTheClockScoreView = ChallengeScoreView;
using ChallengeSurvivalScoreView = ChallengeScoreView;
using ChallengeCollectScoreView = ChallengeScoreView;

struct ChallengeGamePanelView {
    platform::Ref<platform::Node> m_container;
    ChallengeScoreView m_scoreView;
    platform::Ref<platform::ui::Image> m_kindIcon;
};
struct ChallengeGameInfoView {
    platform::Ref<platform::Node> m_container;
    platform::Ref<HealthPanel> m_healthPanel;
    platform::Ref<FinishLinePanel> m_finishLinePanel;  // beat the clock only
};
struct ChallengeGameMessagePanelView {
    platform::Ref<platform::anim::Animator> m_animator;
    platform::Ref<platform::ui::Text> m_messageLabel;
    platform::Ref<platform::Node> m_goalMessage;  // instead of the label once the line is reached
};
struct ChallengeGameOverPanelView {
    // Shown, with its score and its animation running, once the race is over.
    void UpdateContainer(bool zOver, const std::string& zScore, float zDeltaTime);

    platform::Ref<platform::Node> m_container;
    platform::Ref<UIAnimationController> m_gameOverAnimation;
    platform::Ref<platform::ui::Text> m_gameOverScore;
};

class ChallengePlayMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::ChallengePlay; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;

    ChallengeGamePanelView m_gamePanel;
    ChallengeGameInfoView m_infoPanel;
    ChallengeGameMessagePanelView m_messagePanel;
    ChallengeGameOverPanelView m_gameOverPanel;

private:
    void RefreshPanels(const ChallengeSessionState& zSession, float zDeltaTime);
    void UpdateMessage(const ChallengeSessionState& zSession);
};

ChallengePlayMode& BuildChallengePlayScreen();

}  // namespace Tessarine::Game
