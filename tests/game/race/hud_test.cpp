/*
 * Builds the race's HUD widgets on a bare canvas and checks their sprites, labels and animator
 * states, with no race running. A panel is set up once by BeforeFirstRefresh and then fed by
 * RefreshView; the heart panels compare each new value with the last to decide which heart pulses.
 * Health arrives as a fraction of the maximum given at setup, and on the standard panel two hit
 * points make one heart. HudTest covers hearts, countdown and distances, while ScorePanelTest
 * covers the total and the bonus rows.
 */
#include "game/framework/framework_fixture.h"
#include "game/race/endless_session.h"
#include "game/race/hud/race_hud.h"
#include "game/race/hud/score_panel.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine::Game::test {
namespace {

using Tessarine::test::FrameworkTest;

// The widgets as the race screens build them, on a canvas of their own.
class HudTest : public FrameworkTest {
protected:
    HudTest() : canvas(platform::Node::Create("HudCanvas")) {}
    ~HudTest() override { canvas.DestroyNow(); }

    static std::vector<std::string> Sprites(const HealthPanelBase& zPanel) {
        std::vector<std::string> names;
        for (const auto& heart : zPanel.m_hearts) names.push_back(heart.Get()->m_spriteName);
        return names;
    }
    // One flag for each heart slot, hidden ones included, so the expected lists below have five
    // entries.
    static std::vector<bool> Pulsing(const HealthPanelBase& zPanel) {
        std::vector<bool> pulsing;
        for (const auto& animator : zPanel.m_heartsAnimator) {
            pulsing.push_back(animator.Get()->IsInState(HealthPanelBase::PULSE_STATE));
        }
        return pulsing;
    }
    // The scene's update pass, where the animators play, without the title's own frames.
    static void Play(int zFrames) {
        for (int i = 0; i < zFrames; ++i) {
            platform::Time::BeginFrame(Tessarine::test::FRAME);
            platform::Scene::Instance().Run(platform::ePhase::update);
        }
    }
    // Lets every pulse play out, so the next one shows.
    static void Settle(HealthPanelBase& zPanel) {
        // Moves each animator on by a second directly, without beginning a frame or running the
        // scene.
        for (const auto& animator : zPanel.m_heartsAnimator) animator.Get()->Advance(1.0f);
    }

    platform::Node& canvas;
};

TEST_F(HudTest, SixHitPointsShowThreeHeartsAndAHitHalvesTheThirdWithAPulse) {
    HealthPanel& hearts = BuildHealthPanel(canvas);
    hearts.BeforeFirstRefresh(1.0f, 6);
    // 6 hit points at two to a heart make 3 hearts; the other two of the five slots are switched
    // off.
    ASSERT_EQ(hearts.NumHeartSprites(), 3);
    for (int i = 0; i < HUD_HEART_SLOTS; ++i) {
        EXPECT_EQ(hearts.m_hearts[static_cast<size_t>(i)].Get()->GetNode().IsActive(), i < 3) << "heart " << i;
    }
    EXPECT_EQ(Sprites(hearts)[2], "icon_heart_full");
    EXPECT_EQ(Pulsing(hearts), (std::vector<bool>{false, false, true, false, false}))
        << "rising from nothing, the last heart fills";

    Settle(hearts);
    // 5 of 6 hit points: two full hearts take 4, and the last point leaves the third heart half
    // full.
    hearts.RefreshView(5.0f / 6.0f);
    // Kept in a variable because both iterators below must come from the same vector; two calls to
    // Sprites would give two different ones.
    const std::vector<std::string> afterHit = Sprites(hearts);
    EXPECT_EQ(std::vector(afterHit.begin(), afterHit.begin() + 3),
              (std::vector<std::string>{"icon_heart_full", "icon_heart_full", "icon_heart_half"}));
    EXPECT_EQ(Pulsing(hearts), (std::vector<bool>{false, false, true, false, false}));

    // Without this the pulse from the hit would still be playing, and the check could not tell it
    // from a new one.
    Settle(hearts);
    hearts.RefreshView(5.0f / 6.0f);
    EXPECT_EQ(Pulsing(hearts), (std::vector<bool>(5, false))) << "unchanged health changes nothing";

    hearts.RefreshView(1.0f);
    EXPECT_EQ(Pulsing(hearts), (std::vector<bool>{false, false, true, false, false})) << "the half heart refills";
    EXPECT_EQ(Sprites(hearts)[2], "icon_heart_full");
}

TEST_F(HudTest, TheFirstHeartSoundsTheAlarmAtOneHeartOrLessButNotAtNone) {
    struct Case {
        int hitPoints;
        bool low;
        const char* first;
    };
    // Out of 8 hit points the alarm covers 1 and 2, one heart or less. At 3 the second heart is
    // still half full, so it stays off; at 0 nothing is left to warn about, and it goes off again.
    const Case cases[] = {
        {4, false, "icon_heart_full"}, {3, false, "icon_heart_full"},  {2, true, "icon_heart_full"},
        {1, true, "icon_heart_half"},  {0, false, "icon_heart_empty"},
    };
    HealthPanel& hearts = BuildHealthPanel(canvas);
    hearts.BeforeFirstRefresh(1.0f, 8);
    for (const Case& c : cases) {
        hearts.RefreshView(static_cast<float>(c.hitPoints) / 8.0f);
        EXPECT_EQ(hearts.LowHP(), c.low) << c.hitPoints << " hit points";
        EXPECT_EQ(hearts.m_lowHPAnimator.Get()->CurrentState(),
                  c.low ? HealthPanelBase::LOW_HP_STATE : HealthPanelBase::IDLE_STATE)
            << c.hitPoints;
        EXPECT_EQ(Sprites(hearts)[0], c.first) << c.hitPoints;
    }
}

// A widget's parts are drawn in the order of a walk of the tree, parents before their children.
TEST_F(HudTest, TheAlarmGlowsUnderTheFirstHeartAndNeverOverIt) {
    // Gives a part's place in the drawing order by counting nodes from the canvas down, or -1 if
    // the part is not under it.
    const auto drawOrder = [this](const platform::Node& zPart) {
        int index = 0, found = -1;
        // A lambda cannot name itself, so it is handed itself as an argument in order to recurse.
        const auto walk = [&](const auto& zSelf, const platform::Node& zNode) -> void {
            // The index is taken before the children are walked, so a parent always gets a lower
            // number than its children.
            if (&zNode == &zPart) found = index;
            ++index;
            for (int i = 0; i < zNode.ChildCount(); ++i) zSelf(zSelf, zNode.Child(i));
        };
        walk(walk, canvas);
        return found;
    };
    HealthPanel& standard = BuildHealthPanel(canvas);
    HealthPanelClassic& classic = BuildHealthPanelClassic(canvas);
    // The two pointers have different types, so the list's base type is spelled out to let one
    // loop test both panels.
    for (HealthPanelBase* hearts : std::initializer_list<HealthPanelBase*>{&standard, &classic}) {
        // Half of 2 hit points is 1, low enough to set off the alarm on both panels.
        hearts->BeforeFirstRefresh(0.5f, 2);
        ASSERT_TRUE(hearts->LowHP());
        const int glow = drawOrder(hearts->m_lowHPAnimator.Get()->GetNode());
        const int heart = drawOrder(hearts->m_hearts[0].Get()->GetNode());
        // A glow outside the canvas would give -1 and pass the comparison below without being
        // drawn at all.
        ASSERT_GE(glow, 0);
        EXPECT_LT(glow, heart) << hearts->m_hearts[0].Get()->m_spriteName;
    }
}

TEST_F(HudTest, TheClassicHeartsKeepOneHeartAndFoldTheSparesAway) {
    HealthPanelClassic& hearts = BuildHealthPanelClassic(canvas);
    // A maximum of a single hit point must still give one heart, drawn full at 1.0 and half at
    // 0.4.
    hearts.BeforeFirstRefresh(1.0f, 1);
    ASSERT_EQ(hearts.NumHeartSprites(), 1);
    EXPECT_EQ(Sprites(hearts)[0], "icon_heart_full_classic");
    const auto expectFolded = [&](const char* zWhen) {
        // Starts at 1 because heart 0 is the one that stays. The spares are active nodes hidden
        // only by their zero scale, so anything that animates the scale would bring them back.
        for (size_t i = 1; i < hearts.m_hearts.size(); ++i) {
            const platform::Node& heart = hearts.m_hearts[i].Get()->GetNode();
            EXPECT_TRUE(heart.IsActive()) << zWhen << ", heart " << i;
            EXPECT_EQ(heart.LocalScale(), platform::Vec3(0.0f)) << zWhen << ", heart " << i;
            EXPECT_EQ(heart.LocalPosition(), platform::Vec3(0.0f)) << zWhen << ", heart " << i;
        }
    };
    expectFolded("set up");
    EXPECT_EQ(hearts.m_hearts[0].Get()->GetNode().LocalScale(), platform::Vec3(1.0f));

    // The spares stay folded while the race runs and the heart is hit: their pulses would unfold them beside it.
    Play(30);
    expectFolded("running");
    hearts.RefreshView(0.4f);
    Play(30);
    expectFolded("after a hit");
    EXPECT_EQ(Sprites(hearts)[0], "icon_heart_half_classic");
}

TEST_F(HudTest, TheCountdownRoundsUpAndWarnsFromFiveSeconds) {
    struct Case {
        float seconds;
        const char* shown;
        bool warning;
    };
    // The label rounds up, so 5.2 shows 6 and 0 appears only when no time is left. The warning
    // includes 5.0 itself. The jump from 0 to 61 shows that added time takes the warning back.
    const Case cases[] = {
        {5.2f, "6", false}, {5.0f, "5", true}, {0.3f, "1", true}, {0.0f, "0", true}, {61.0f, "61", false}};
    CountdownPanel& countdown = BuildCountdownPanel(canvas);
    for (const Case& c : cases) {
        countdown.RefreshView(c.seconds);
        EXPECT_EQ(countdown.m_timeLeftLabel.Get()->GetText(), c.shown) << c.seconds;
        EXPECT_EQ(countdown.ReachingZero(), c.warning) << c.seconds;
        EXPECT_EQ(countdown.m_countdownAnimator.Get()->CurrentState(),
                  c.warning ? CountdownPanel::REACHING_ZERO_STATE : CountdownPanel::IDLE_STATE);
    }
}

TEST_F(HudTest, DistancesShowInFeetAndTheLastStageShowsInfinity) {
    CheckpointPanel& checkpoint = BuildCheckpointPanel(canvas);
    checkpoint.BeforeFirstRefresh(false, 12345);
    EXPECT_EQ(checkpoint.m_nextCheckpointLabel.Get()->GetText(), "12,345 ft");
    EXPECT_TRUE(checkpoint.m_nextCheckpointLabel.Get()->GetNode().IsActive());
    EXPECT_FALSE(checkpoint.m_infinitySign.Get()->IsActive());
    // The flag alone decides: the label is hidden and the sign shown, and the distance of 0
    // appears nowhere.
    checkpoint.RefreshView(true, 0);
    EXPECT_FALSE(checkpoint.m_nextCheckpointLabel.Get()->GetNode().IsActive());
    EXPECT_TRUE(checkpoint.m_infinitySign.Get()->IsActive());
}

TEST_F(HudTest, TheFinishLineShowsWholeFeetRoundedDownWithoutGrouping) {
    struct Case {
        float feet;
        const char* shown;
    };
    // 999.9 gives 999, so the fraction is cut off and not rounded to the nearest foot. From 1000
    // on there is no comma, unlike the checkpoint panel's 12,345 ft.
    const Case cases[] = {{999.9f, "999 ft"}, {1000.0f, "1000 ft"}, {6335.8f, "6335 ft"}, {0.4f, "0 ft"}};
    FinishLinePanel& finish = BuildFinishLinePanel(canvas);
    // The setup call must already fill the label, before any RefreshView.
    finish.BeforeFirstRefresh(cases[0].feet);
    EXPECT_EQ(finish.m_nextCheckpointLabel.Get()->GetText(), cases[0].shown);
    for (const Case& c : cases) {
        finish.RefreshView(c.feet);
        EXPECT_EQ(finish.m_nextCheckpointLabel.Get()->GetText(), c.shown) << c.feet;
    }
}

}  // namespace
}  // namespace Tessarine::Game::test

namespace Tessarine::Game::test {
namespace {

class ScorePanelTest : public Tessarine::test::FrameworkTest {
protected:
    ScorePanelTest() : canvas(platform::Node::Create("ScoreCanvas")), panel(BuildScoreBonusPanel(canvas)) {}
    ~ScorePanelTest() override { canvas.DestroyNow(); }

    // Only rows whose node is active count, in the order of BonusViews; rested rows stay in that
    // list but are left out here.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> rows;
        for (const auto& row : panel.BonusViews()) {
            if (row.Get()->GetNode().IsActive()) rows.push_back(row.Get()->m_valueLabel.Get()->GetText());
        }
        return rows;
    }

    // Must stay declared before panel: members are initialised in this order, and the panel is
    // built on the canvas.
    platform::Node& canvas;
    ScoreBonusPanel& panel;
};

TEST_F(ScorePanelTest, EachScoringPopUpHasARowUntilItRestsAndTheRowsAreReused) {
    using eScoreType = ScoreHelper::eScoreType;
    EndlessSessionState session;
    panel.BeforeFirstRefresh(session);
    EXPECT_EQ(panel.m_scoreLabel.Get()->GetText(), "0");

    ScoreBonusList bonuses;
    bonuses.AddGrowth(eScoreType::SpeedBonus, 1200);
    bonuses.AddGrowth(eScoreType::CleanRun, 10);  // ten milliseconds of clean run: nothing scored, nothing shown
    bonuses.AddGrowth(eScoreType::CornerDrift, 35);
    // The bonus total is still 0 here, so the big label shows the plain 5,000 while the rows
    // already announce their bonuses.
    panel.RefreshView(session, 5000, 0, bonuses.States(), 0.1f);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"+1,200", "+35"}));
    EXPECT_EQ(panel.m_scoreLabel.Get()->GetText(), "5,000");

    // On-screen time plus outro is a pop-up's whole life, so one update of that length brings both
    // to rest.
    bonuses.Update(ScoreBonusState::ONSCREEN_DURATION_MS + ScoreBonusState::OUTRO_DURATION_MS);  // both rest
    // The two bonuses are now in the total: 1200 + 35 = 1235, and 5000 + 1235 = 6235.
    panel.RefreshView(session, 5000, 1235, bonuses.States(), 0.1f);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(panel.m_scoreLabel.Get()->GetText(), "6,235") << "the first bonus shows at once";

    bonuses.AddGrowth(eScoreType::CornerDrift, 7);
    panel.RefreshView(session, 5100, 1235, bonuses.States(), 0.1f);
    EXPECT_EQ(ShownRows(), std::vector<std::string>{"+7"});
    // Two rows were made for the first two pop-ups and none for the clean run; the third pop-up
    // must reuse one, or there would be three.
    EXPECT_EQ(panel.BonusViews().size(), 2u) << "a rested row takes the next pop-up";
}

}  // namespace
}  // namespace Tessarine::Game::test
