// The results screen of every race kind, once: the result panel slides in, the race's score rows count up one after
// another into the total, a new best blinks, then the rewards are revealed one by one; skip first skips the
// count-up, then the reveal; once both are done Continue ends the session and goes home. The Endless, Classic and
// Challenge screens name their mode, session and update event, and differ only in a few overrides.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/anim/timeline.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/state/korvane_controller.h"
#include "game/race/rewards/reward_items.h"
#include "game/race/score_tally.h"
#include "game/race/session_events.h"
#include "game/services/localization.h"
#include "platform/anim/animator.h"

namespace Tessarine {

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

// How a results screen starts: one second for each score row and each reward tile that it shows.
struct ResultsStart {
    bool skipped = false;         // the count-up starts skipped
    float scoreDuration = 0.0f;   // seconds
    float rewardDuration = 0.0f;  // seconds; 0 completes the reveal at once
    // A row for each score entry and a tile for each reward of the session; none without one.
    static ResultsStart Of(const Game::GameSessionStateBase* zSession);
};

template <class Kind>
struct ResultsUpdateEvent;

// The state every results screen shares; Kind names its mode and its update event.
template <class Kind, class P>
class GameResultsModeState : public ModeState<Kind::MODE, P>,
                             public Game::IGameResultsModeState,
                             public IWritableGameResultModeState {
public:
    GameResultsModeState(ModeParamsPtr zParams, ResultsStart zStart)
        : ModeState<Kind::MODE, P>(std::move(zParams)),
          m_skipped(zStart.skipped),
          m_scoreAnimationDuration(zStart.scoreDuration),
          m_rewardAnimationDuration(zStart.rewardDuration) {}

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

    void RaiseResultsUpdate(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                            bool zRewardComplete) override {
        EventProcessor::TriggerEvent(
            ResultsUpdateEvent<Kind>(zScoreProgress, zScoreComplete, zRewardProgress, zRewardComplete));
    }

private:
    bool m_skipped;                // the score count-up
    bool m_rewardSkipped = false;  // the reward reveal
    float m_scoreAnimationProgress = 0.0f;
    bool m_scoreAnimationComplete = false;
    float m_scoreAnimationDuration;  // seconds
    float m_rewardAnimationProgress = 0.0f;
    bool m_rewardAnimationComplete = false;
    float m_rewardAnimationDuration;  // seconds
};

// The skip button's two steps: first the count-up, then the reveal, then nothing.
void SkipResultsAnimation(IWritableGameResultModeState& zWritable, const Game::IGameResultsModeState& zState);

template <eMode Mode>
class GameResultsModeController final : public ModeController {
public:
    eMode getMode() const override { return Mode; }
    void UpdateResults(float zScoreProgress, bool zScoreComplete, float zRewardProgress, bool zRewardComplete) {
        auto* state = dynamic_cast<IWritableGameResultModeState*>(State());
        if (!state) return;
        state->SetScoreAnimationProgress(zScoreProgress);
        state->SetScoreAnimationComplete(zScoreComplete);
        state->SetRewardAnimationProgress(zRewardProgress);
        state->SetRewardAnimationComplete(zRewardComplete);
    }
    void SkipAnimation() {
        auto* write = dynamic_cast<IWritableGameResultModeState*>(State());
        const auto* read = dynamic_cast<const Game::IGameResultsModeState*>(State());
        if (write && read) SkipResultsAnimation(*write, *read);
    }
    void OnBack() override {}
};

// Ends the session and goes home through the loading screen for the front end, the navigation stack cleared.
void QuitResults(Game::eSession zSession, bool zWithSound);

template <class Kind>
struct SkipResultsEvent;
template <class Kind>
struct QuitResultsEvent;

template <class Kind>
class GameResultsModeEventProcessor final : public EventProcessorNode {
public:
    using Controller = GameResultsModeController<Kind::MODE>;
    void HandleEvent(ResultsUpdateEvent<Kind>& zEvent);
    void HandleEvent(SkipResultsEvent<Kind>&) {
        if (Controller* controller = Find()) controller->SkipAnimation();
    }
    void HandleEvent(QuitResultsEvent<Kind>&) { QuitResults(Kind::SESSION, Kind::QUIT_SOUND); }

private:
    static Controller* Find() {
        KorvaneGameController* game = KorvaneGameController::GameInstance;
        return game ? game->GameModes().template GetController<Controller>(Kind::MODE) : nullptr;
    }
};

template <class Kind>
using GameResultsModeEventBase = EventArea<ModeEventBase, GameResultsModeEventProcessor<Kind>>;

template <class Kind>
struct ResultsUpdateEvent final : Event<ResultsUpdateEvent<Kind>, GameResultsModeEventBase<Kind>> {
    ResultsUpdateEvent(float zScoreProgress, bool zScoreComplete, float zRewardProgress, bool zRewardComplete)
        : ScoreProgress(zScoreProgress),
          ScoreComplete(zScoreComplete),
          RewardProgress(zRewardProgress),
          RewardComplete(zRewardComplete) {}
    const float ScoreProgress;
    const bool ScoreComplete;
    const float RewardProgress;
    const bool RewardComplete;
};
template <class Kind>
struct SkipResultsEvent final : UserInput<SkipResultsEvent<Kind>, GameResultsModeEventBase<Kind>> {};
template <class Kind>
struct QuitResultsEvent final : UserInput<QuitResultsEvent<Kind>, GameResultsModeEventBase<Kind>> {};

template <class Kind>
void GameResultsModeEventProcessor<Kind>::HandleEvent(ResultsUpdateEvent<Kind>& zEvent) {
    if (Controller* controller = Find()) {
        controller->UpdateResults(zEvent.ScoreProgress, zEvent.ScoreComplete, zEvent.RewardProgress,
                                  zEvent.RewardComplete);
    }
}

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

// The score list: its rows, the running total and the new-best badge. As it stands it is the Endless list; the
// Classic and Challenge lists override whose best it is and how the total reads.
class ScoresView : public platform::Component {
public:
    static constexpr float ROW_COUNT_SECONDS = 0.7f;  // how long one row counts into the total

    void BeforeFirstRefresh(const std::vector<Game::ScoreEntryState>& zScores);
    // The skip flag is the screen's state's, passed in by the screen.
    void RefreshView(bool zSkipped, float zDeltaTime);
    // The count-up sound plays while this holds.
    bool IsCountingUp() const;
    bool AnimationComplete() const { return m_tally.AnimationComplete(); }
    int DisplayScore() const { return m_tally.DisplayScore(); }
    void AfterLastRefresh();
    const std::vector<platform::Ref<ScoreEntryView>>& ScoreViews() const { return m_scoreViews; }

    platform::Template m_scoreViewTemplate;
    platform::Ref<platform::Node> m_scoreContainer;
    platform::Ref<platform::ui::Text> m_totalScore;
    platform::Ref<platform::Node> m_highscoreObject;
    platform::Ref<platform::anim::Animator> m_highscoreAnimation;
    platform::Ref<Atlas::UISprite> m_medalIcon;  // the Challenge list's

protected:
    // Once the tally is complete: the reward reply has already raised the player's best.
    virtual bool HasNewHighscore(const Game::GameSessionStateBase& zSession) const;
    virtual bool TotalAsTime(const Game::GameSessionStateBase&) const { return false; }
    virtual Game::ChallengeGameData::eChallengeMedals Medal(const Game::GameSessionStateBase&) const {
        return Game::ChallengeGameData::eChallengeMedals::none;
    }
    // The Endless list counts while the row has points; the others while the total has.
    bool m_countsWhileTotal = false;

private:
    Game::ScoresTally m_tally;
    std::vector<platform::Ref<ScoreEntryView>> m_scoreViews;
};

class ClassicScoresView final : public ScoresView {
public:
    ClassicScoresView() { m_countsWhileTotal = true; }

protected:
    bool HasNewHighscore(const Game::GameSessionStateBase& zSession) const override;
};

class ChallengeScoresView final : public ScoresView {
public:
    ChallengeScoresView() { m_countsWhileTotal = true; }

protected:
    bool HasNewHighscore(const Game::GameSessionStateBase& zSession) const override;
    bool TotalAsTime(const Game::GameSessionStateBase& zSession) const override;
    Game::ChallengeGameData::eChallengeMedals Medal(const Game::GameSessionStateBase& zSession) const override;
};

// The screen of every kind. The offer button (Endless: open the earned crate; Challenge: claim the medal's gold)
// takes Continue's place until it has been used.
class GameResultsMode : public ModeBase {
public:
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;

    platform::Ref<UIAnimationController> m_slideIconAnimation;
    platform::Ref<platform::Node> m_resultPanel;
    platform::Ref<ScoresView> m_scoresView;
    platform::Ref<RewardsView> m_rewardsView;
    platform::Ref<platform::Node> m_quitButton;
    platform::Ref<platform::Node> m_offerButton;
    platform::Ref<platform::Node> m_skipButton;

protected:
    virtual const Game::GameSessionStateBase* Session() const = 0;
    // Whether the session holds what the offer button gives.
    virtual bool Offers(const Game::GameSessionStateBase&) const { return false; }

private:
    bool m_playingScoreSoundLoop = false;
};

// The screen's buttons, each raising its event as user input; the offer's event is the kind's.
template <class Kind>
class GameResultsModeInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zQuit, platform::ui::Button* zSkip, platform::ui::Button* zOffer = nullptr) {
        m_quitButton = zQuit;
        m_skipButton = zSkip;
        m_offerButton = zOffer;
        if (zQuit) zQuit->SetOnClick([] { EventProcessor::TriggerUserInputEvent(QuitResultsEvent<Kind>()); });
        if (zSkip) zSkip->SetOnClick([] { EventProcessor::TriggerUserInputEvent(SkipResultsEvent<Kind>()); });
        if (zOffer) zOffer->SetOnClick([] { Kind::RaiseOffer(); });
    }

private:
    platform::Ref<platform::ui::Button> m_quitButton;
    platform::Ref<platform::ui::Button> m_skipButton;
    platform::Ref<platform::ui::Button> m_offerButton;
};

// How one kind's screen looks and what it is made of; everything else about the layout is shared.
struct ResultsLook {
    const char* name = nullptr;  // the screen's object
    const LocString* title = nullptr;
    bool retro = false;  // Classic's flat arcade colours
    const LocString* offer = nullptr;
    const char* offerName = nullptr;  // the offer button's object name
    bool crateTile = false;           // the Endless crate tile beside the reward tiles
    bool medal = false;               // the Challenge medal beside the total
    GameResultsMode& (*addMode)(platform::Node&) = nullptr;
    ScoresView& (*addScores)(platform::Node&) = nullptr;
    RewardsView& (*addRewards)(platform::Node&) = nullptr;
};
struct ResultsScreen {
    GameResultsMode& mode;
    platform::Node& screen;  // where the inputs go
    platform::ui::Button* quit = nullptr;
    platform::ui::Button* skip = nullptr;
    platform::ui::Button* offer = nullptr;
};
ResultsScreen BuildResultsScreen(const ResultsLook& zLook);

}  // namespace Tessarine
