// The logic under the score displays: the in-race score pop-ups, and the pacing of the results tally once the
// race's rewards have arrived. The views that draw them are built on top.
#pragma once

#include <functional>
#include <string>

#include "game/framework/state/controllers.h"
#include "game/race/score_helper.h"

namespace Tessarine::Game {

// One in-race pop-up: a quantity that keeps growing feeds it; one that rests for a second starts a new one.
class IWritableScoreBonusState {
public:
    virtual void SetValue(int zValue) = 0;
    virtual void Update(float zDeltaTime) = 0;

protected:
    ~IWritableScoreBonusState() = default;
};

class ScoreBonusState final : public IWritableScoreBonusState {
public:
    static constexpr float INTRO_DURATION_MS = 0.2f;  // seconds, whatever the names say
    static constexpr float ONSCREEN_DURATION_MS = 1.0f;
    static constexpr float OUTRO_DURATION_MS = 0.2f;

    ScoreBonusState(ScoreHelper::eScoreType zType, int zValue)
        : m_scoreType(zType), m_name(ScoreHelper::GetScoreBonusGameDisplayName(zType)), m_value(zValue) {}
    IWritableScoreBonusState& Edit() { return *this; }

    ScoreHelper::eScoreType ScoreType() const { return m_scoreType; }
    const std::string& Name() const { return m_name; }
    int Value() const { return m_value; }
    bool CanBeUpdated() const { return m_lastUpdatedTimer < ONSCREEN_DURATION_MS; }
    bool IsExpired() const { return m_lastUpdatedTimer >= ONSCREEN_DURATION_MS + OUTRO_DURATION_MS; }
    int GetScore() const { return ScoreHelper::GetScore(m_scoreType, m_value); }

    void SetValue(int zValue) override {
        m_value = zValue;
        m_lastUpdatedTimer = 0.0f;
    }
    void Update(float zDeltaTime) override {
        m_createdTimer += zDeltaTime;
        m_lastUpdatedTimer += zDeltaTime;
    }

private:
    ScoreHelper::eScoreType m_scoreType;
    std::string m_name;
    int m_value;                      // the quantity gathered: feet, near-miss units, milliseconds or points
    float m_createdTimer = 0.0f;      // seconds
    float m_lastUpdatedTimer = 0.0f;  // seconds since the value last changed
};

// The pop-ups of a play screen: feeds growth into the live pop-up of its kind, ages them, drops the expired.
class ScoreBonusList {
public:
    void AddGrowth(ScoreHelper::eScoreType zType, int zAmount);
    void Update(float zDeltaTime);
    // The play screens' upkeep: each pop-up that had already expired gives its points once and leaves; the others
    // age by zDeltaTime. Returns the points given.
    int UpdateBonusStates(float zDeltaTime);
    const std::vector<ScoreBonusState>& States() const { return m_states; }

private:
    // The pop-up of that type that still takes growth, or -1.
    int GetActiveStateIndex(ScoreHelper::eScoreType zType) const;

    std::vector<ScoreBonusState> m_states;
};

// The bonus shown beside the race score: the first one shows at once, each later change eases in and lands
// within a second of its last change.
class BonusScoreEase {
public:
    static constexpr float EASE_TIME = 1.0f;  // seconds

    int Refresh(int zBonus, float zDeltaTime);
    int Shown() const { return m_bonusScore; }

private:
    int m_bonusScore = 0;
    int m_lastBonusScore = 0;
    float m_bonusScoreTimer = 0.0f;  // seconds since the target last changed
};

// The results tally of the score rows: one row counts up at a time into the running total, or all jump to their
// end when the player skips. The results view drives it with its row animation's progress.
class ScoresTally {
public:
    struct Row {
        int bonusScore = 0;
        bool played = false;
        bool skipped = false;
        bool introComplete = false;
        float progress = 0.0f;  // 0..1 through the row's count-up
    };

    void BeforeFirstRefresh(const std::vector<ScoreEntryState>& zScores);
    // zProgressStep is how far the current row's count-up moved this frame.
    void RefreshView(bool zSkipped, float zProgressStep);
    void AfterLastRefresh() { m_rows.clear(); }

    int DisplayScore() const { return m_displayScore; }
    bool AnimationComplete() const;
    // The count-up sound plays while this holds.
    bool IsCountingUp() const;
    int CurrentIndex() const { return m_currentIndex; }
    const std::vector<Row>& Rows() const { return m_rows; }
    // Once the tally is complete: the reward reply has already raised the player's best.
    static bool ShowsNewEndlessHighscore(const GameSessionStateBase& zSession);

private:
    std::vector<Row> m_rows;
    int m_currentIndex = 0;
    int m_displayScore = 0;
};

// What the results pacing reads of a results screen's state, and how it hands back the new progress. The Endless,
// Classic and Challenge results states implement it; their update events store the values.
class IGameResultsModeState {
public:
    virtual bool Skipped() const = 0;
    virtual bool RewardSkipped() const = 0;
    virtual float ScoreAnimationProgress() const = 0;
    virtual bool ScoreAnimationComplete() const = 0;
    virtual float ScoreAnimationDuration() const = 0;  // seconds; 0 shows the whole tally at once
    virtual float RewardAnimationProgress() const = 0;
    virtual bool RewardAnimationComplete() const = 0;
    virtual float RewardAnimationDuration() const = 0;
    virtual void RaiseResultsUpdate(float zScoreProgress, bool zScoreComplete, float zRewardProgress,
                                    bool zRewardComplete) = 0;

protected:
    ~IGameResultsModeState() = default;
};

// One step of the pacing, apart from the screens so that it can be judged on its own.
struct ResultsPacing {
    static constexpr float SKIPPED_PROGRESS = 1.1f;  // past the end, so the next frame counts it complete
    float scoreProgress = 0.0f;
    bool scoreComplete = false;
    float rewardProgress = 0.0f;
    bool rewardComplete = false;
    bool showFirstCrateHint = false;

    static ResultsPacing Step(const IGameResultsModeState& zState, float zDeltaTime);
};

class ResultsMonitor final : public MonitorBase {
public:
    bool IsActive() override;
    void Update() override;

    // The on-boarding hints show the first-crate hint; they fill this in. True when the hint may show now.
    static inline std::function<bool()> s_canShowFirstCrateHint;
    static inline std::function<void()> s_showFirstCrateHint;
};

}  // namespace Tessarine::Game
