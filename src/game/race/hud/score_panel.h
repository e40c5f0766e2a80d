// The running score of a race display with its bonus pop-ups: one row per live pop-up that slides in, waits while
// its quantity keeps growing, and fades once it rests. The play screens' states hold the pop-ups; this only shows them.
#pragma once

#include <functional>
#include <vector>

#include "game/race/score_tally.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

class ScoreBonusView final : public platform::Component {
public:
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* INTRO_STATE = "ScoreIntro";
    static constexpr const char* OUTRO_STATE = "ScoreOutro";

    void BeforeFirstRefresh(const ScoreBonusState& zState);
    void Refresh(const ScoreBonusState& zState);
    void RefreshView(const ScoreBonusState& zState) { Refresh(zState); }
    void AfterLastRefresh() {}

    bool Active() const { return m_active; }
    void Deactivate() { m_active = false; }
    ScoreHelper::eScoreType ScoreType() const { return m_scoreType; }
    bool CanBeUpdated() const { return m_canBeUpdated; }

    platform::Ref<platform::ui::Text> m_nameLabel;
    platform::Ref<platform::ui::Text> m_valueLabel;
    platform::Ref<platform::anim::Animator> m_animator;

private:
    bool m_active = false;
    bool m_canBeUpdated = false;
    ScoreHelper::eScoreType m_scoreType = ScoreHelper::eScoreType::TravelDistance;
};

class ScoreBonusPanel final : public platform::Component {
public:
    static constexpr float ROW_HEIGHT = 96.0f;  // canvas units between the rows' tops

    void BeforeFirstRefresh(const GameSessionStateBase& zSession);
    // zDeltaTime eases the shown bonus towards zBonusScore.
    void RefreshView(const GameSessionStateBase& zSession, int zCurrentScore, int zBonusScore,
                     const std::vector<ScoreBonusState>& zStates, float zDeltaTime);

    int ShownScore() const { return m_baseScore + m_bonus.Shown(); }
    const std::vector<platform::Ref<ScoreBonusView>>& BonusViews() const { return m_bonusViews; }

    platform::Ref<platform::Node> m_viewsContainer;
    platform::Ref<platform::ui::Text> m_scoreLabel;
    std::function<ScoreBonusView&(platform::Node& zContainer)> m_bonusTemplate;  // makes one "BonusEntry" row

private:
    ScoreBonusView* RowFor(const ScoreBonusState& zState, const std::vector<ScoreBonusView*>& zTaken);

    std::vector<platform::Ref<ScoreBonusView>> m_bonusViews;
    int m_baseScore = 0;
    BonusScoreEase m_bonus;
};

// The score and its pop-up column built in code, on a node of its own under zParent.
ScoreBonusPanel& BuildScoreBonusPanel(platform::Node& zParent);

}  // namespace Tessarine::Game
