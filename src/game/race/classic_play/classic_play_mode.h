// The Classic play screen: the distance score, one heart and the drift over the retro road, with no buttons; the
// race ends through the session alone.
#pragma once

#include "game/framework/navigation/navigation_manager.h"
#include "game/race/classic_session.h"
#include "game/race/hud/race_hud.h"
#include "game/race/race_modes.h"
#include "game/race/score_tally.h"
#include "platform/ui/text.h"

namespace Tessarine {
class UIAnimationController;
}

namespace Tessarine::Game {

class IWritableClassicPlayModeState {
public:
    virtual void UpdateScore() = 0;

protected:
    ~IWritableClassicPlayModeState() = default;
};

class ClassicPlayModeState final : public ModeState<eMode::ClassicPlay, ClassicPlayModeParams>,
                                   public IWritableClassicPlayModeState {
public:
    explicit ClassicPlayModeState(ModeParamsPtr zParams) : ModeState(std::move(zParams)) {}

    int BaseScore() const { return m_baseScore; }
    int BonusScore() const { return m_bonusScore; }
    const std::vector<ScoreBonusState>& BonusStates() const { return m_bonusStates.States(); }

    // Adds the travel the session gained since the last call; Classic has no pop-ups, so the bonus stays 0.
    void UpdateScore() override;

private:
    int m_baseScore = 0;
    int m_bonusScore = 0;
    ScoreBonusList m_bonusStates;
    int m_lastTravel = 0;  // feet
};

class ClassicPlayModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::ClassicPlay; }
    ClassicPlayModeState* PlayState() const { return dynamic_cast<ClassicPlayModeState*>(State()); }
    void UpdateDisplayScore();
    void OnBack() override {}
};

struct ClassicPlayUpdateScoreEvent;
struct ClassicContineToResultsEvent;

class ClassicPlayModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ClassicPlayUpdateScoreEvent& zEvent);
    void HandleEvent(ClassicContineToResultsEvent& zEvent);
};

using ClassicPlayModeEventBase = EventArea<ModeEventBase, ClassicPlayModeEventProcessor>;
struct ClassicPlayUpdateScoreEvent final : Event<ClassicPlayUpdateScoreEvent, ClassicPlayModeEventBase> {};
// Nothing raises it: the session opens the results screen.
struct ClassicContineToResultsEvent final : UserInput<ClassicContineToResultsEvent, ClassicPlayModeEventBase> {};

// The screen's panels: the parts of the screen that the mode refreshes together.
struct ClassicGamePanelView {
    platform::Ref<platform::Node> m_container;
    platform::Ref<platform::ui::Text> m_distanceLabel;
    platform::Ref<platform::ui::Text> m_driftLabel;
};
struct ClassicGameInfoView {
    platform::Ref<platform::Node> m_container;
    platform::Ref<platform::ui::Text> m_scoreLabel;
    platform::Ref<HealthPanelClassic> m_healthPanel;
};
struct ClassicGameOverPanelView {
    platform::Ref<platform::Node> m_container;
    platform::Ref<UIAnimationController> m_gameOverAnimation;
    platform::Ref<platform::ui::Text> m_gameOverScore;
};
struct ClassicGameMessagePanelView {
    platform::Ref<platform::anim::Animator> m_animator;
    platform::Ref<platform::ui::Text> m_messageLabel;
};

class ClassicPlayMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::ClassicPlay; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;

    ClassicGamePanelView m_gamePanel;
    ClassicGameInfoView m_infoView;
    ClassicGameOverPanelView m_gameOverPanel;
    ClassicGameMessagePanelView m_messagePanel;

private:
    void RefreshPanels(const ClassicSessionState& zSession, float zDeltaTime);
};

ClassicPlayMode& BuildClassicPlayScreen();

}  // namespace Tessarine::Game
