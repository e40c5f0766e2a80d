// The Endless race display over the play scene: score with its bonus pop-ups, hearts, checkpoint distance,
// countdown, the boost button, the fork's choice, messages, the continue offer after a wreck and the game-over card.
// It reads the Endless session each frame and only raises events; its own state is the display score alone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/race/endless_session.h"
#include "game/race/hud/race_hud.h"
#include "game/race/hud/score_panel.h"
#include "game/race/score_tally.h"
#include "game/services/engine_sound.h"
#include "game/shell/alerts/standard_alerts.h"
#include "platform/ui/controls.h"

namespace platform::ui {
class CanvasGroup;
}
namespace Tessarine {
class CurrencyView;
class KorvaneModesControllerHolder;
class UIAnimationController;
}  // namespace Tessarine

namespace Tessarine::Game {

struct EndlessPlayModeParams final : ModeParams {
    EndlessPlayModeParams() : ModeParams(eMode::EndlessPlay) {}
    // A screen stacked over the race (the store, from the continue offer) rebuilds this screen's state on the way
    // back: the display score goes with these parameters, so it does not count again from 0.
    void SyncBeforeStack() override;

    struct DisplayScore {
        int baseScore = 0;
        int bonusScore = 0;  // with the pop-ups still showing banked
        int lastTravel = 0, lastSpeedBonus = 0, lastDrift = 0, lastNearMisses = 0, lastCleanRun = 0;
    };
    std::optional<DisplayScore> m_keptScore;
};

class IWritableEndlessPlayModeState {
public:
    virtual void SetBaseScore(int zScore) = 0;
    virtual void SetBonusScore(int zScore) = 0;
    virtual ScoreBonusList& BonusList() = 0;
    // One step of the display score from the session's totals; zDeltaTime ages the pop-ups.
    virtual void UpdateScore(const GameSessionStateBase& zSession, float zDeltaTime) = 0;

protected:
    ~IWritableEndlessPlayModeState() = default;
};

// Made fresh each time the screen opens, so the display score starts at 0; the results score the race from the
// session, never from this.
class EndlessPlayModeState final : public ModeState<eMode::EndlessPlay, EndlessPlayModeParams>,
                                   private IWritableEndlessPlayModeState {
public:
    explicit EndlessPlayModeState(ModeParamsPtr zParams);
    IWritableEndlessPlayModeState& Writable() { return *this; }

    int BaseScore() const { return m_baseScore; }
    int BonusScore() const { return m_bonusScore; }
    const std::vector<ScoreBonusState>& BonusStates() const { return m_bonusStates.States(); }

    // The session values already counted: feet, points, feet, near-miss units, milliseconds.
    int LastTravel = 0;
    int LastSpeedBonus = 0;
    int LastDrift = 0;
    int LastNearMisses = 0;
    int LastCleanRun = 0;

private:
    void SetBaseScore(int zScore) override { m_baseScore = zScore; }
    void SetBonusScore(int zScore) override { m_bonusScore = zScore; }
    ScoreBonusList& BonusList() override { return m_bonusStates; }
    void UpdateScore(const GameSessionStateBase& zSession, float zDeltaTime) override;

    int m_baseScore = 0;   // earned by distance
    int m_bonusScore = 0;  // banked from finished pop-ups
    ScoreBonusList m_bonusStates;
};

class EndlessPlayModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::EndlessPlay; }
    EndlessPlayModeState* PlayState() const;
    void UpdateDisplayScore();
    void OnBack() override {}
};

struct EndlessPlayUpdateScoreEvent;
struct EndlessPlayPayToContinueEvent;
struct EndlessPlayWatchAdEvent;
struct EndlessPlayDontContinueEvent;

class EndlessPlayModeEventProcessor final : public EventProcessorNode {
public:
    static constexpr int ENGINE_PAUSE_ADVERT = EngineSoundManager::CONTINUE_VIDEO;
    static constexpr const char* ADVERT_PLACEMENT = "ENDLESS_CONTINUE";

    void HandleEvent(EndlessPlayUpdateScoreEvent& zEvent);
    void HandleEvent(EndlessPlayDontContinueEvent& zEvent);
    void HandleEvent(EndlessPlayPayToContinueEvent& zEvent);
    void HandleEvent(EndlessPlayWatchAdEvent& zEvent);

private:
    FakeWatchAdParams::AdvertCallback mAdEvent;  // the callback of the advert request in progress
};

using EndlessPlayModeEventBase = EventArea<ModeEventBase, EndlessPlayModeEventProcessor>;

struct EndlessPlayUpdateScoreEvent final : Event<EndlessPlayUpdateScoreEvent, EndlessPlayModeEventBase> {};
struct EndlessPlayPayToContinueEvent final : UserInput<EndlessPlayPayToContinueEvent, EndlessPlayModeEventBase> {
    EndlessPlayPayToContinueEvent(std::function<void()> zLater, std::function<void()> zNow)
        : BuyGoldLaterCallback(std::move(zLater)), BuyGoldNowCallback(std::move(zNow)) {}
    const std::function<void()> BuyGoldLaterCallback;
    const std::function<void()> BuyGoldNowCallback;  // opens the store on its gold, over this screen
};
struct EndlessPlayWatchAdEvent final : UserInput<EndlessPlayWatchAdEvent, EndlessPlayModeEventBase> {
    using AdvertCallback = FakeWatchAdParams::AdvertCallback;
    explicit EndlessPlayWatchAdEvent(AdvertCallback zCallback) : Callback(std::move(zCallback)) {}
    const AdvertCallback Callback;
};
struct EndlessPlayDontContinueEvent final : UserInput<EndlessPlayDontContinueEvent, EndlessPlayModeEventBase> {};

// The panels; each is driven by the screen with the session of the frame.

class EndlessSplitPanelView final : public platform::Component {
public:
    static constexpr double SHOW_AFTER_CHOICE_SECONDS = 3.0;  // wall clock, paused or not
    static constexpr float CHOSEN_SCALE = 1.0f;
    static constexpr float OTHER_SCALE = 0.8f;

    void UpdateSplitRoute(const EndlessSessionState& zSession);
    bool Shown() const;

    platform::Ref<platform::Node> m_root;  // the whole panel
    platform::Ref<platform::Node> m_leftContainer, m_leftHighlight, m_leftNoEntry;
    platform::Ref<Atlas::UISprite> m_leftStageIcon;
    platform::Ref<platform::ui::Text> m_leftStageName;
    platform::Ref<platform::Node> m_rightContainer, m_rightHighlight, m_rightNoEntry;
    platform::Ref<Atlas::UISprite> m_rightStageIcon;
    platform::Ref<platform::ui::Text> m_rightStageName;
    platform::Ref<platform::Node> m_onlyStateContainer;
    platform::Ref<Atlas::UISprite> m_onlyStageIcon;
    platform::Ref<platform::ui::Text> m_onlyStageName;
    platform::Ref<platform::Node> m_splitIconContainer, m_splitLeftIconContainer, m_splitRightIconContainer;
};

class EndlessGamePanelView final : public platform::Component {
public:
    static constexpr float BOOST_BUTTON_UNITS = 330.0f;  // canvas units, when the exclusion area has room for it
    static constexpr float BOOST_INSET = 0.06f;          // share of the area left free round the button

    void Refresh(const EndlessSessionState& zSession);
    // Touches that begin in the input exclusion area never steer, so the boost button stays inside it, whatever the
    // window's size: zButton is anchored at the bottom left of a full-screen container.
    static void FitToInputExcludeArea(platform::Node& zButton);

    platform::Ref<platform::Node> m_container;
    platform::Ref<CountdownPanel> m_countdownPanel;
    platform::Ref<platform::Node> m_boostContainer;
    platform::Ref<platform::Node> m_boostButton;
    platform::Ref<Atlas::UISprite> m_boostIcon;
    platform::Ref<platform::ui::Text> m_distanceLabel;
    platform::Ref<platform::ui::Text> m_driftLabel;
    platform::Ref<EndlessSplitPanelView> m_splitPanel;
};

class EndlessGameInfoView final : public platform::Component {
public:
    void BeforeFirstRefresh(const EndlessSessionState& zSession);
    void RefreshView(const EndlessSessionState& zSession, const EndlessPlayModeState& zState, float zDeltaTime);
    static bool ContainerShown(const EndlessSessionState& zSession);

    platform::Ref<platform::Node> m_container;
    platform::Ref<ScoreBonusPanel> m_scorePanel;
    platform::Ref<HealthPanel> m_healthPanel;
    platform::Ref<CheckpointPanel> m_checkpointPanel;
};

class EndlessContinuePanelView final : public platform::Component {
public:
    static constexpr float SKIP_SECONDS = 2.5f;  // the wreck plays out before the offer

    // Coming back to the offer (from the store, say) reads the price and the balance afresh.
    void BeforeFirstRefresh(const EndlessSessionState& zSession);
    void UpdateContinuePanel(const EndlessSessionState& zSession);

    platform::Ref<platform::Node> m_skipContainer;
    platform::Ref<platform::Node> m_panelContainer;
    platform::Ref<platform::Node> m_buyContinueButton;
    platform::Ref<platform::Node> m_buyContinueButtonUnaffordable;
    platform::Ref<CurrencyView> m_continueCostView;
    platform::Ref<CurrencyView> m_continueCostViewUnaffordable;
};

class EndlessGameOverPanelView final : public platform::Component {
public:
    static constexpr float SHOW_AFTER = GameSessionStateBase::GAMEOVER_END_DELAY;  // seconds of game over

    void BeforeFirstRefresh(const EndlessSessionState& zSession, float zDeltaTime);
    void Refresh(const EndlessSessionState& zSession, float zDeltaTime);

    platform::Ref<platform::Node> m_skipContainer;
    platform::Ref<platform::Node> m_container;
    platform::Ref<UIAnimationController> m_gameOverAnimation;
    platform::Ref<platform::ui::Text> m_scoreLabel;  // the race's final score, as the results will count it
};

class EndlessGameMessagePanelView final : public platform::Component {
public:
    static constexpr const char* SIMPLE_STATE = "Simple";
    static constexpr const char* PULSE_STATE = "Pulse";
    static constexpr const char* DELAY_PULSE_STATE = "DelayPulse";

    // Takes the session's message once: shows it and clears it from the session. A message that comes at a fork
    // shows below the car, clear of the fork's stage cards; any other on the horizon.
    void UpdateMessage(const EndlessSessionState& zSession);

    platform::Ref<platform::anim::Animator> m_animator;
    platform::Ref<platform::ui::Text> m_messageLabel;
    float m_forkHeight = 0.5f;  // where a message at a fork stands: the share of the screen's height from its foot
};

// Shared by the race displays: the message panel's "Simple", "Pulse" and "DelayPulse" animations, which alone show
// and hide it, and the game-over card's way in, which fades zGroup and grows zCard.
std::shared_ptr<const platform::anim::AnimatorController> GameMessageAnimations();
UIAnimationController& GameOverTimeline(platform::Node& zHolder, platform::ui::CanvasGroup& zGroup,
                                        platform::Node& zCard);

class EndlessPlayMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::EndlessPlay; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override { ModeBase::AfterLastUpdate(); }

    platform::Ref<EndlessGamePanelView> m_gamePanel;
    platform::Ref<EndlessGameInfoView> m_infoPanel;
    platform::Ref<EndlessContinuePanelView> m_continuePanel;
    platform::Ref<EndlessGameOverPanelView> m_gameOverPanel;
    platform::Ref<EndlessGameMessagePanelView> m_messagePanel;
};

class EndlessPlayModeInputs final : public platform::Component {
public:
    struct Buttons {
        platform::ui::Button* boost;
        platform::ui::Button* skipGameOver;
        platform::ui::Button* skipContinue;
        platform::ui::Button* spendGold;  // both the affordable and the unaffordable one
        platform::ui::Button* spendGoldUnaffordable;
        platform::ui::Button* watchAdvert;
        platform::ui::Button* quit;
    };
    void Bind(const Buttons& zButtons);

    static void OnBoostPressed();
    static void OnSkipPressed();
    static void OnQuitPressed();
    static void OnSpendGoldPressed();
    static void OnWatchAdToContinuePressed();
    static void OnAdvertCallback(FakeWatchAdParams::eAdvertResult zResult);

private:
    platform::Ref<platform::ui::Button> m_boostButton, m_skipGameOver, m_skipContinue, m_spendGoldToContinueButton,
        m_watchAdToContinueButton, m_quitButton;
};

EndlessPlayMode& BuildEndlessPlayScreen();
// The title's lines: the screen's state, its controller and its processor, and the race feed's score refresh.
void RegisterEndlessPlayState();
void AddEndlessPlayController(KorvaneModesControllerHolder& zHolder);
void AddEndlessPlayProcessor(EventProcessorNode& zModes);

}  // namespace Tessarine::Game
