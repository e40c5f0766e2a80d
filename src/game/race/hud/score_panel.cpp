/*
 * Shows the running score and, below it, a stack of pop-up rows for the bonuses being earned. On
 * each RefreshView the panel updates the figure, finds a row for every bonus state that has a
 * score, then hides the rows left over and restacks the others. Rows are kept and reused, and new
 * ones are made from m_bonusTemplate when none is free. Each row plays an intro, rests, and holds
 * the start of its outro until its state can no longer grow. BeforeFirstRefresh must run before a
 * new race, as it clears the score and the rows.
 */
#include "game/race/hud/score_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/services/localization.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::Game {

namespace {
// Does not ask whether the node is active, because RefreshView starts a row's intro just before it
// switches the row on.
bool IsLive(const platform::anim::Animator* zAnimator) { return zAnimator && zAnimator->IsEnabled(); }
}  // namespace

// Starts a pop-up on a new or reused row. The score type is kept so that RowFor can find this row
// again on the next refresh.
void ScoreBonusView::BeforeFirstRefresh(const ScoreBonusState& zState) {
    m_scoreType = zState.ScoreType();
    if (!m_animator.Get()) {
        ConsoleOut::LogError("ScoreBonusView {} has no animator.", GetNode().Name());
        m_animator = &GetNode().Add<platform::anim::Animator>();
    }
    platform::anim::Animator* animator = m_animator.Get();
    if (IsLive(animator)) {
        // A reused row may have been stopped at speed 0 while its last outro was waiting, and the
        // intro would then stand still.
        animator->speed = 1.0f;
        animator->Play(INTRO_STATE, 0.0f);
    }
    m_active = true;  // shown from now on, until its pop-up rests
    Refresh(zState);
}

void ScoreBonusView::Refresh(const ScoreBonusState& zState) {
    m_canBeUpdated = zState.CanBeUpdated();
    platform::anim::Animator* animator = m_animator.Get();
    if (m_active && IsLive(animator)) {
        // Idle is reached when the intro has run out. The outro's first frame looks just like
        // Idle, at full alpha and with no slide, so holding it there shows no change.
        if (animator->IsInState(IDLE_STATE)) {
            animator->speed = 0.0f;  // the outro waits at its start while the quantity may still grow
            animator->Play(OUTRO_STATE, 0.0f);
        }
        // Lets a held outro run. If the quantity is already final when the intro ends, the speed
        // goes to 0 and back to 1 within this call, and the outro starts at once.
        if (!m_canBeUpdated) animator->speed = 1.0f;
    }
    // Set after the animation step, so the refresh in which the state expires still treats the row
    // as active. The caller reads Active() afterwards to hide it.
    m_active = !zState.IsExpired();
    if (platform::ui::Text* name = m_nameLabel.Get()) name->SetText(zState.Name());
    if (platform::ui::Text* value = m_valueLabel.Get()) {
        value->SetText(fmt::format("+{0}", Extensions::ToNumberString(zState.GetScore())));
    }
}

void ScoreBonusPanel::BeforeFirstRefresh(const GameSessionStateBase&) {
    // The list is rebuilt from the container, so rows made in an earlier race are taken up again
    // and not made twice.
    m_bonusViews.clear();
    if (platform::Node* container = m_viewsContainer.Get()) {
        for (ScoreBonusView* row : container->GetAllInChildren<ScoreBonusView>()) {
            row->Deactivate();
            row->SetNodeActive(false);
            m_bonusViews.emplace_back(row);
        }
    }
    m_baseScore = 0;
    m_bonus = BonusScoreEase{};
    if (platform::ui::Text* label = m_scoreLabel.Get()) label->SetText(Extensions::ToNumberString(0));
}

// Picks a row in three steps: an active one already showing this score type, then a resting one,
// then a new one from the template. The first step comes first so that a running pop-up goes on
// and does not start its intro again. Returns null when a new row is needed but the container or
// the template is not set.
ScoreBonusView* ScoreBonusPanel::RowFor(const ScoreBonusState& zState, const std::vector<ScoreBonusView*>& zTaken) {
    // A row serves one state per refresh. With two states of the same type and one active row, the
    // first state gets that row and the second goes on to a resting or new one.
    const auto free = [&zTaken](ScoreBonusView* zRow) {
        return zRow && std::find(zTaken.begin(), zTaken.end(), zRow) == zTaken.end();
    };
    for (const auto& ref : m_bonusViews) {
        ScoreBonusView* row = ref.Get();
        if (free(row) && row->Active() && row->ScoreType() == zState.ScoreType()) return row;
    }
    for (const auto& ref : m_bonusViews) {
        ScoreBonusView* row = ref.Get();
        if (free(row) && !row->Active()) return row;
    }
    platform::Node* container = m_viewsContainer.Get();
    if (!container || !m_bonusTemplate) return nullptr;
    ScoreBonusView& made = m_bonusTemplate(*container);
    made.GetNode().SetName("BonusEntry");
    // Stays off until RefreshView has filled in its text and started its intro.
    made.SetNodeActive(false);
    m_bonusViews.emplace_back(&made);
    return &made;
}

void ScoreBonusPanel::RefreshView(const GameSessionStateBase&, int zCurrentScore, int zBonusScore,
                                  const std::vector<ScoreBonusState>& zStates, float zDeltaTime) {
    m_baseScore = zCurrentScore;
    // The base score is taken as it is, while the bonus passes through m_bonus with the frame's
    // time. Both are stored before ShownScore() is read for the label.
    m_bonus.Refresh(zBonusScore, zDeltaTime);
    if (platform::ui::Text* label = m_scoreLabel.Get()) label->SetText(Extensions::ToNumberString(ShownScore()));

    std::vector<ScoreBonusView*> taken;
    for (const ScoreBonusState& state : zStates) {
        if (state.GetScore() <= 0) continue;  // a quantity too small to score yet, such as a clean run's first moment
        ScoreBonusView* row = RowFor(state, taken);
        if (!row) continue;
        // Noted in list order, because a row's place in this list later sets its height in the
        // stack.
        taken.push_back(row);
        if (row->Active()) {
            row->Refresh(state);
            // The state may expire during this very refresh, and the row then goes dark at once.
            if (!row->Active()) row->SetNodeActive(false);
        } else {
            // Text and intro are set before the row is switched on, so it does not appear with the
            // words of its last pop-up.
            row->BeforeFirstRefresh(state);
            row->SetNodeActive(true);
        }
    }
    // A row whose pop-up has gone from the list has nothing left to show.
    for (size_t i = 0; i < m_bonusViews.size(); ++i) {
        ScoreBonusView* row = m_bonusViews[i].Get();
        if (!row) continue;
        if (std::find(taken.begin(), taken.end(), row) == taken.end()) {
            row->Deactivate();
            row->SetNodeActive(false);
        }
        // The newest pop-ups stack below the older ones, in list order.
        const auto at = std::find(taken.begin(), taken.end(), row);
        // The place comes from the taken list, not from m_bonusViews, so the third row in use sits
        // two row heights down whichever row object it is. States skipped for having no score
        // leave no gap.
        if (at != taken.end()) {
            platform::ui::RectOf(row->GetNode())
                .SetAnchoredPosition({0.0f, -ROW_HEIGHT * static_cast<float>(at - taken.begin())});
        }
    }
}

namespace {
using platform::Node;
using namespace theme;
using namespace platform::anim;
using Anchor = platform::ui::eTextAnchor;

constexpr float PANEL_WIDTH = 760.0f;
constexpr float SCORE_HEIGHT = 150.0f;
constexpr float ROW_WIDTH = 640.0f;
constexpr float POP_SECONDS = ScoreBonusState::INTRO_DURATION_MS;  // seconds
// Both lengths come from ScoreBonusState, so the clips follow the state's own timing if it is
// changed there.
constexpr float FADE_SECONDS = ScoreBonusState::OUTRO_DURATION_MS;
constexpr float SLIDE = 80.0f;  // canvas units the row slides in from the right
constexpr platform::Color CAPTION_SHADOW = Rgb(0x000000, 0.75f);

// One controller shared by all rows. Alpha is animated on the row itself, but the slide on its
// child "Slide", because RefreshView sets the row's own position on every call and would undo the
// movement.
std::shared_ptr<const AnimatorController> BonusRowAnimation() {
    static const auto s_controller = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(ScoreBonusView::IDLE_STATE,
                             ClipBuilder("BonusIdle", 0.1f)
                                 .Curve("", eProperty::alpha, Curve::Constant(1.0f))
                                 .Curve("Slide", eProperty::positionX, Curve::Constant(0.0f))
                                 .Build());
        // Starts and ends unseen: nothing else hides a row between its pop-ups.
        controller->AddState(ScoreBonusView::INTRO_STATE,
                             ClipBuilder("BonusIntro", POP_SECONDS)
                                 .Curve("", eProperty::alpha, Curve::Linear(0.0f, 0.0f, POP_SECONDS, 1.0f))
                                 .Curve("Slide", eProperty::positionX, Curve::EaseInOut(0.0f, SLIDE, POP_SECONDS, 0.0f))
                                 .Build(),
                             ScoreBonusView::IDLE_STATE);
        // No following state is given, unlike for the intro: going on to Idle would bring the
        // faded row back at full alpha.
        controller->AddState(ScoreBonusView::OUTRO_STATE,
                             ClipBuilder("BonusOutro", FADE_SECONDS)
                                 .Curve("", eProperty::alpha, Curve::Linear(0.0f, 1.0f, FADE_SECONDS, 0.0f))
                                 .Curve("Slide", eProperty::positionX, Curve::Constant(0.0f))
                                 .Build());
        return controller;
    }();
    return s_controller;
}

// The panel's row template, called by RowFor when it runs out of rows. The child must keep the
// name "Slide", which the clips look up.
ScoreBonusView& BonusRow(Node& zContainer) {
    Node& row = Placed(zContainer, "BonusEntry", {0.5f, 1.0f}, {ROW_WIDTH, ScoreBonusPanel::ROW_HEIGHT});
    auto& group = row.Add<platform::ui::CanvasGroup>();
    // Unseen until the intro raises the alpha.
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    Node& slide = Stretched(row, "Slide");
    auto& view = row.Add<ScoreBonusView>();
    // The name is right-aligned in the left 55 percent and the value left-aligned in the right 42,
    // so they meet at a gap of 3 percent, about 19 units, however long the texts are.
    view.m_nameLabel = &Label(Placed(slide, "Name", {0.0f, 0.5f}, {ROW_WIDTH * 0.55f, 80.0f}), "", eType::body,
                              Anchor::middleRight, TEXT);
    view.m_valueLabel = &Label(Placed(slide, "Value", {1.0f, 0.5f}, {ROW_WIDTH * 0.42f, 80.0f}), "", eType::caption,
                               Anchor::middleLeft, ACCENT);
    view.m_nameLabel.Get()->SetEffect(platform::ui::eTextEffect::shadow, CAPTION_SHADOW, {3.0f, -4.0f});
    view.m_valueLabel.Get()->SetEffect(platform::ui::eTextEffect::shadow, CAPTION_SHADOW, {3.0f, -4.0f});
    auto& animator = row.Add<Animator>();
    animator.SetController(BonusRowAnimation());
    // Without this link BeforeFirstRefresh would log an error and add an animator that has no
    // clips.
    view.m_animator = &animator;
    return view;
}
}  // namespace

ScoreBonusPanel& BuildScoreBonusPanel(Node& zParent) {
    Node& root = Placed(zParent, "Score", {0.5f, 1.0f}, {PANEL_WIDTH, SCORE_HEIGHT});
    auto& panel = root.Add<ScoreBonusPanel>();
    // Bright and shadowed like the figure below it: the sky and the scenery race past behind both.
    platform::ui::Text& caption =
        Label(Placed(root, "Caption", {0.5f, 1.0f}, {PANEL_WIDTH, 56.0f}),
              std::string(Localization::Score_Game_Title.Str), eType::small, Anchor::middleCenter, TEXT);
    caption.SetEffect(platform::ui::eTextEffect::shadow, CAPTION_SHADOW, {3.0f, -4.0f});
    panel.m_scoreLabel = &Label(Placed(root, "Figure", {0.5f, 0.0f}, {PANEL_WIDTH, 110.0f}), "0", eType::title);
    // The rows hang from this thin node just under the score panel, so the stack grows downwards
    // and the figure stays where it is.
    Node& rows = Placed(root, "Bonuses", {0.5f, 0.0f}, {ROW_WIDTH, 10.0f}, {0.0f, -12.0f});
    panel.m_viewsContainer = &rows;
    // No rows are built here; the first bonuses of a race make them through this function.
    panel.m_bonusTemplate = &BonusRow;
    return panel;
}

}  // namespace Tessarine::Game
