// The Endless results screen: the result panel slides in, the race's score rows count up one after another into
// the total, a new best blinks, then the rewards are revealed one by one; skip jumps each phase to its end, and
// Continue (or first Open Crate, for an earned crate) ends the session and goes home.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/anim/timeline.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/race/rewards/reward_items.h"
#include "game/race/score_tally.h"
#include "game/race/session_events.h"
#include "platform/anim/animator.h"

namespace Tessarine {

struct EndlessResultsModeParams final : ModeParams {
    EndlessResultsModeParams() : ModeParams(eMode::EndlessResults) {}
};

// What a results screen's controller writes: the skips and the pacing that the results monitor hands back.
class IWritableGameResultModeState {
public:
    virtual void SetSkipped(bool zSkipped) = 0;
    virtual void SetRewardSkipped(bool zSkipped) = 0;
    virtual void SetScoreAnimationProgress(float zProgress) = 0;
    virtual void SetScoreAnimationComplete(bool zComplete) = 0;
    virtual void SetRewardAnimationProgress(float zProgress) = 0;
    virtual void SetRewardAnimationComplete(bool zComplete) = 0;

protected:
    ~IWritableGameResultModeState() = default;
};

// The state every results screen shares; each race kind's screen names its mode and its update event.
template <eMode Mode, class P>
class GameResultsModeState : public ModeState<Mode, P>,
                             public Game::IGameResultsModeState,
                             public IWritableGameResultModeState {
public:
    // One second for each score row and each reward of the current session, as it is when the screen opens.
    explicit GameResultsModeState(ModeParamsPtr zParams);

    bool Skipped() const override { return m_skipped; }
    bool RewardSkipped() const override { return m_rewardSkipped; }
    float ScoreAnimationProgress() const override { return m_scoreAnimationProgress; }
    bool ScoreAnimationComplete() const override { return m_scoreAnimationComplete; }
    float ScoreAnimationDuration() const override { return m_scoreAnimationDuration; }
    float RewardAnimationProgress() const override { return m_rewardAnimationProgress; }
    bool RewardAnimationComplete() const override { return m_rewardAnimationComplete; }
    float RewardAnimationDuration() const override { return m_rewardAnimationDuration; }

    void SetSkipped(bool zSkipped) override { m_skipped = zSkipped; }
    void SetRewardSkipped(bool zSkipped) override { m_rewardSkipped = zSkipped; }
    void SetScoreAnimationProgress(float zProgress) override { m_scoreAnimationProgress = zProgress; }
    void SetScoreAnimationComplete(bool zComplete) override { m_scoreAnimationComplete = zComplete; }
    void SetRewardAnimationProgress(float zProgress) override { m_rewardAnimationProgress = zProgress; }
    void SetRewardAnimationComplete(bool zComplete) override { m_rewardAnimationComplete = zComplete; }

private:
    bool m_skipped = false;        // the score count-up
    bool m_rewardSkipped = false;  // the reward reveal
    float m_scoreAnimationProgress = 0.0f;
    bool m_scoreAnimationComplete = false;
    float m_scoreAnimationDuration = 0.0f;  // seconds
    float m_rewardAnimationProgress = 0.0f;
    bool m_rewardAnimationComplete = false;
    float m_rewardAnimationDuration = 0.0f;  // seconds
};

// The current session's score rows and rewards, one second each.
float CurrentScoreAnimationDuration();
float CurrentRewardAnimationDuration();

template <eMode Mode, class P>
GameResultsModeState<Mode, P>::GameResultsModeState(ModeParamsPtr zParams)
    : ModeState<Mode, P>(std::move(zParams)),
      m_scoreAnimationDuration(CurrentScoreAnimationDuration()),
      m_rewardAnimationDuration(CurrentRewardAnimationDuration()) {}

// The skip button's two steps: first the count-up, then the reveal, then nothing.
void SkipResultsAnimation(IWritableGameResultModeState& zWritable, const Game::IGameResultsModeState& zState);

class EndlessResultsModeState final : public GameResultsModeState<eMode::EndlessResults, EndlessResultsModeParams> {
public:
    using GameResultsModeState::GameResultsModeState;
    void RaiseResultsUpdate(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                            bool zRewardComplete) override;
};

class EndlessResultsModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::EndlessResults; }
    EndlessResultsModeState* State() const { return dynamic_cast<EndlessResultsModeState*>(ModeController::State()); }
    void UpdateResults(float zScoreProgress, bool zScoreComplete, float zRewardProgress, bool zRewardComplete);
    void SkipAnimation();
    void OnBack() override {}
};

struct EndlessResultsUpdateEvent;
struct EndlessSkipResultsEvent;
struct EndlessQuitResultsEvent;

class EndlessResultsModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(EndlessResultsUpdateEvent& zEvent);
    void HandleEvent(EndlessSkipResultsEvent& zEvent);
    void HandleEvent(EndlessQuitResultsEvent& zEvent);
};

using EndlessResultsModeEventBase = EventArea<ModeEventBase, EndlessResultsModeEventProcessor>;

struct EndlessResultsUpdateEvent final : Event<EndlessResultsUpdateEvent, EndlessResultsModeEventBase> {
    EndlessResultsUpdateEvent(float zScoreProgress, bool zScoreComplete, float zRewardProgress, bool zRewardComplete)
        : ScoreProgress(zScoreProgress),
          ScoreComplete(zScoreComplete),
          RewardProgress(zRewardProgress),
          RewardComplete(zRewardComplete) {}
    const float ScoreProgress;
    const bool ScoreComplete;
    const float RewardProgress;
    const bool RewardComplete;
};
struct EndlessSkipResultsEvent final : UserInput<EndlessSkipResultsEvent, EndlessResultsModeEventBase> {};
struct EndlessQuitResultsEvent final : UserInput<EndlessQuitResultsEvent, EndlessResultsModeEventBase> {};

// One score row; it mirrors a row of the tally and plays the reveal states as the tally reaches it.
class ScoreEntryView final : public platform::Component {
public:
    void BeforeFirstRefresh(const Game::ScoreEntryState& zEntry);
    void RefreshView(const Game::ScoresTally::Row& zRow);

    int BonusScore() const { return m_bonusScore; }
    bool Played() const { return m_played; }
    bool Skipped() const { return m_skipped; }
    bool IsUpdating() const { return m_isUpdating; }
    float GetProgress() const { return m_progress; }
    bool IntroComplete() const { return m_isIntroComplete; }

    platform::Ref<platform::Node> m_container;  // the glow while the row counts
    platform::Ref<platform::ui::Text> m_nameLabel;
    platform::Ref<platform::ui::Text> m_scoreValueLabel;
    platform::Ref<platform::anim::Animator> m_introAnimation;

private:
    void Play(const char* zState, float zTime, float zSpeed);

    int m_bonusScore = 0;
    bool m_played = false;
    bool m_skipped = false;
    bool m_isUpdating = false;
    float m_progress = 0.0f;
    bool m_isIntroComplete = false;
};

// The Endless score list: its rows, the running total and the new-best badge.
class ScoresView final : public platform::Component {
public:
    static constexpr float ROW_COUNT_SECONDS = 0.7f;  // how long one row counts into the total

    void BeforeFirstRefresh(const std::vector<Game::ScoreEntryState>& zScores);
    // The skip flag is the screen's state's, passed in by the screen.
    void RefreshView(bool zSkipped, float zDeltaTime);
    bool IsCountingUp() const { return m_tally.IsCountingUp(); }
    bool AnimationComplete() const { return m_tally.AnimationComplete(); }
    int DisplayScore() const { return m_tally.DisplayScore(); }
    void AfterLastRefresh();
    const std::vector<platform::Ref<ScoreEntryView>>& ScoreViews() const { return m_scoreViews; }

    platform::Template m_scoreViewTemplate;
    platform::Ref<platform::Node> m_scoreContainer;
    platform::Ref<platform::ui::Text> m_totalScore;
    platform::Ref<platform::Node> m_highscoreObject;
    platform::Ref<platform::anim::Animator> m_highscoreAnimation;

private:
    Game::ScoresTally m_tally;
    std::vector<platform::Ref<ScoreEntryView>> m_scoreViews;
};

class EndlessResultsMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::EndlessResults; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;

    platform::Ref<UIAnimationController> m_slideIconAnimation;
    platform::Ref<platform::Node> m_resultPanel;
    platform::Ref<ScoresView> m_scoresView;
    platform::Ref<RewardsView> m_rewardsView;
    platform::Ref<platform::Node> m_quitButton;
    platform::Ref<platform::Node> m_openButton;
    platform::Ref<platform::Node> m_skipButton;

private:
    bool m_playingScoreSoundLoop = false;
};

class EndlessResultsModeInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zQuit, platform::ui::Button* zOpenCrate, platform::ui::Button* zSkip);

private:
    platform::Ref<platform::ui::Button> m_quitButton;
    platform::Ref<platform::ui::Button> m_openCrateButton;
    platform::Ref<platform::ui::Button> m_skipButton;
};

EndlessResultsMode& BuildEndlessResultsScreen();
void RegisterEndlessResultsState();
void AddEndlessResultsController(class KorvaneModesControllerHolder& zHolder);
void AddEndlessResultsProcessor(ModeEventProcessor& zModes);
// Where a finished Endless race goes: this screen, or home after a quit.
void WireEndlessResults();

}  // namespace Tessarine
