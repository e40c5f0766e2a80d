// The Classic and Challenge results screens, twins: the result panel slides in, the score rows count up one by one
// into the total, a new best is marked, and once the reward reply is in its tiles show one by one. Skip first skips
// the count-up, then the tiles; Continue ends the session. Challenge adds its medal and the claim of a gold reward.
#pragma once

#include <functional>

#include "game/framework/navigation/navigation_manager.h"
#include "game/race/race_modes.h"
#include "game/race/score_tally.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

// The pacing both screens share; the results monitor advances it once the rewards are in.
class IWritableGameResultModeState {
public:
    virtual void SetSkipped(bool zValue) = 0;
    virtual void SetRewardSkipped(bool zValue) = 0;
    virtual void SetProgress(float zScore, bool zScoreComplete, float zReward, bool zRewardComplete) = 0;

protected:
    ~IWritableGameResultModeState() = default;
};

template <eMode Mode, class P>
class RaceResultsModeState : public ModeState<Mode, P>,
                             public IGameResultsModeState,
                             public IWritableGameResultModeState {
public:
    RaceResultsModeState(ModeParamsPtr zParams, bool zSkipped, float zScoreDuration, float zRewardDuration)
        : ModeState<Mode, P>(std::move(zParams)),
          m_skipped(zSkipped),
          m_scoreAnimationDuration(zScoreDuration),
          m_rewardAnimationDuration(zRewardDuration) {}

    bool Skipped() const override { return m_skipped; }
    bool RewardSkipped() const override { return m_rewardSkipped; }
    float ScoreAnimationProgress() const override { return m_scoreAnimationProgress; }
    bool ScoreAnimationComplete() const override { return m_scoreAnimationComplete; }
    float ScoreAnimationDuration() const override { return m_scoreAnimationDuration; }
    float RewardAnimationProgress() const override { return m_rewardAnimationProgress; }
    bool RewardAnimationComplete() const override { return m_rewardAnimationComplete; }
    float RewardAnimationDuration() const override { return m_rewardAnimationDuration; }

    void SetSkipped(bool zValue) override { m_skipped = zValue; }
    void SetRewardSkipped(bool zValue) override { m_rewardSkipped = zValue; }
    void SetProgress(float zScore, bool zScoreComplete, float zReward, bool zRewardComplete) override {
        m_scoreAnimationProgress = zScore;
        m_scoreAnimationComplete = zScoreComplete;
        m_rewardAnimationProgress = zReward;
        m_rewardAnimationComplete = zRewardComplete;
    }

private:
    bool m_skipped;
    bool m_rewardSkipped = false;
    float m_scoreAnimationProgress = 0.0f;
    bool m_scoreAnimationComplete = false;
    float m_scoreAnimationDuration;  // seconds, one for each score row
    float m_rewardAnimationProgress = 0.0f;
    bool m_rewardAnimationComplete = false;
    float m_rewardAnimationDuration;  // seconds, one for each tile shown
};

class ClassicResultsModeState final : public RaceResultsModeState<eMode::ClassicResults, ClassicResultsModeParams> {
public:
    explicit ClassicResultsModeState(ModeParamsPtr zParams);
    void RaiseResultsUpdate(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                            bool zRewardComplete) override;
    int CrateShards = 0;  // carried, not shown
    CratesGameData::eCrate CrateType = CratesGameData::eCrate::regular;
};

class ChallengeResultsModeState final
    : public RaceResultsModeState<eMode::ChallengeResults, ChallengeResultsModeParams> {
public:
    // A race that earned no medal starts with its count-up skipped.
    explicit ChallengeResultsModeState(ModeParamsPtr zParams);
    void RaiseResultsUpdate(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                            bool zRewardComplete) override;
};

// The rule of the skip button: the first press skips the count-up, the second the tiles, a third nothing.
void SkipResultsAnimation(IGameResultsModeState& zRead, IWritableGameResultModeState& zWrite);

template <eMode Mode>
class RaceResultsModeController final : public ModeController {
public:
    eMode getMode() const override { return Mode; }
    void UpdateResults(float zScore, bool zScoreComplete, float zReward, bool zRewardComplete) {
        if (auto* state = dynamic_cast<IWritableGameResultModeState*>(State())) {
            state->SetProgress(zScore, zScoreComplete, zReward, zRewardComplete);
        }
    }
    void SkipAnimation() {
        auto* read = dynamic_cast<IGameResultsModeState*>(State());
        auto* write = dynamic_cast<IWritableGameResultModeState*>(State());
        if (read && write) SkipResultsAnimation(*read, *write);
    }
    void OnBack() override {}
};
using ClassicResultsModeController = RaceResultsModeController<eMode::ClassicResults>;
using ChallengeResultsModeController = RaceResultsModeController<eMode::ChallengeResults>;

struct ResultsProgress {
    float scoreProgress = 0.0f;
    bool scoreComplete = false;
    float rewardProgress = 0.0f;
    bool rewardComplete = false;
};

struct ClassicResultsUpdateEvent;
struct ClassicSkipResultsEvent;
struct ClassicQuitResultsEvent;
class ClassicResultsModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ClassicResultsUpdateEvent& zEvent);
    void HandleEvent(ClassicSkipResultsEvent& zEvent);
    void HandleEvent(ClassicQuitResultsEvent& zEvent);
};
using ClassicResultsModeEventBase = EventArea<ModeEventBase, ClassicResultsModeEventProcessor>;
struct ClassicResultsUpdateEvent final : Event<ClassicResultsUpdateEvent, ClassicResultsModeEventBase> {
    explicit ClassicResultsUpdateEvent(ResultsProgress zProgress) : Progress(zProgress) {}
    const ResultsProgress Progress;
};
struct ClassicSkipResultsEvent final : UserInput<ClassicSkipResultsEvent, ClassicResultsModeEventBase> {};
struct ClassicQuitResultsEvent final : UserInput<ClassicQuitResultsEvent, ClassicResultsModeEventBase> {};

struct ChallengeResultsUpdateEvent;
struct ChallengeSkipResultsEvent;
struct ChallengeQuitResultsEvent;
class ChallengeResultsModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ChallengeResultsUpdateEvent& zEvent);
    void HandleEvent(ChallengeSkipResultsEvent& zEvent);
    void HandleEvent(ChallengeQuitResultsEvent& zEvent);
};
using ChallengeResultsModeEventBase = EventArea<ModeEventBase, ChallengeResultsModeEventProcessor>;
struct ChallengeResultsUpdateEvent final : Event<ChallengeResultsUpdateEvent, ChallengeResultsModeEventBase> {
    explicit ChallengeResultsUpdateEvent(ResultsProgress zProgress) : Progress(zProgress) {}
    const ResultsProgress Progress;
};
struct ChallengeSkipResultsEvent final : UserInput<ChallengeSkipResultsEvent, ChallengeResultsModeEventBase> {};
struct ChallengeQuitResultsEvent final : UserInput<ChallengeQuitResultsEvent, ChallengeResultsModeEventBase> {};

// One score row: its name and its value, counting up.
class ScoreRowView final : public platform::Component {
public:
    platform::Ref<platform::ui::Text> m_name;
    platform::Ref<platform::ui::Text> m_value;
    bool m_asTime = false;
};

// One reward tile: its picture and its quantity, shown when its turn comes.
class RewardTileView final : public platform::Component {
public:
    static constexpr float INTRO_SECONDS = 0.35f;
    platform::Ref<platform::ui::Image> m_icon;
    platform::Ref<platform::ui::Text> m_quantity;
    RewardItemState m_reward;
    float m_introTime = 0.0f;  // seconds into the intro
    bool IntroComplete() const { return m_introTime >= INTRO_SECONDS; }
};

// The screen of both kinds; the kinds say how their session, their best and their medal read.
class RaceResultsMode : public ModeBase {
public:
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;

    std::function<ScoreRowView&(platform::Node&)> m_scoreRowTemplate;
    std::function<RewardTileView&(platform::Node&)> m_rewardTileTemplate;
    platform::Ref<platform::Node> m_resultPanel;
    platform::Ref<platform::Node> m_scoreContainer;
    platform::Ref<platform::ui::Text> m_totalScore;
    platform::Ref<platform::Node> m_highscoreObject;
    platform::Ref<platform::ui::Image> m_medalIcon;
    platform::Ref<platform::Node> m_waitingObj;
    platform::Ref<platform::Node> m_offlineContainer;
    platform::Ref<platform::Node> m_rewardTitle;
    platform::Ref<platform::Node> m_rewardContainer;
    platform::Ref<platform::Node> m_quitButton;
    platform::Ref<platform::Node> m_skipButton;
    platform::Ref<platform::Node> m_claimButton;  // Challenge only

protected:
    virtual const GameSessionStateBase* Session() const = 0;
    virtual bool TotalAsTime() const { return false; }
    // Once the count-up is complete: the reward reply has already raised the player's best.
    virtual bool HasNewHighscore(const GameSessionStateBase& zSession) const = 0;
    virtual ChallengeGameData::eChallengeMedals Medal() const { return ChallengeGameData::eChallengeMedals::none; }
    virtual bool ShowsClaim(const GameSessionStateBase&) const { return false; }
    // The tiles the screen shows: the Challenge screen leaves out the gold, which is claimed.
    virtual bool ShowsTile(const RewardItemState&) const { return true; }

private:
    void RefreshScores(bool zSkipped, float zDT);
    bool RefreshRewards(const GameSessionStateBase& zSession, bool zScoreComplete, bool zRewardSkipped, float zDT);
    void CreateTiles(const GameSessionStateBase& zSession);
    void TearDown();

    ScoresTally m_tally;
    std::vector<platform::Ref<ScoreRowView>> m_scoreViews;
    std::vector<platform::Ref<RewardTileView>> m_rewardViews;
    bool m_areRewardsGenerated = false;
    bool m_playingScoreSoundLoop = false;
    float m_slideTime = 0.0f;                // seconds into the panel's slide
    platform::Vec2 m_panelRest{0.0f, 0.0f};  // where the panel stands once in
};

class ClassicResultsMode final : public RaceResultsMode {
public:
    eMode getMode() const override { return eMode::ClassicResults; }

protected:
    const GameSessionStateBase* Session() const override;
    bool HasNewHighscore(const GameSessionStateBase& zSession) const override;
};

class ChallengeResultsMode final : public RaceResultsMode {
public:
    eMode getMode() const override { return eMode::ChallengeResults; }

protected:
    const GameSessionStateBase* Session() const override;
    bool TotalAsTime() const override;
    bool HasNewHighscore(const GameSessionStateBase& zSession) const override;
    ChallengeGameData::eChallengeMedals Medal() const override;
    bool ShowsClaim(const GameSessionStateBase& zSession) const override;
    bool ShowsTile(const RewardItemState& zTile) const override;
};

ClassicResultsMode& BuildClassicResultsScreen();
ChallengeResultsMode& BuildChallengeResultsScreen();

}  // namespace Tessarine::Game
