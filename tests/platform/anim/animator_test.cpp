/*
 * Checks how curves turn time into values, and how an animator moves through its states and writes
 * those values to scene nodes. The fixture builds a small interface tree with a three-state
 * controller on its root, and clip paths such as "Panel/Glow" name nodes below the one that
 * carries the animator. Tests push time forward through Run, which drives the shared clock and
 * scene by hand, then read back both the animator and the components it wrote to. Clock, scene and
 * screen size are global, so the fixture clears the scene, and the test that changes the time
 * scale puts it back.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include "platform/core/run_scope.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform::anim {
namespace {

TEST(CurveTest, InterpolatesByItsKind) {
    struct Case {
        Curve curve;
        float time;
        float expected;
    };
    // In the hump both keys are 0, so only the tangents count: halfway they weigh 0.125 and
    // -0.125, which gives 4 * 0.125 + -4 * -0.125 = 1. The smoothed curve is read exactly on its
    // middle key, where the key's own value must come out whatever tangents Smooth chose.
    const Case cases[] = {
        {Curve::Linear(0, 0, 2, 10), 0.5f, 2.5f},
        {Curve::Linear(0, 0, 2, 10), -1.0f, 0.0f},  // held before the first key
        {Curve::Linear(0, 0, 2, 10), 3.0f, 10.0f},  // and after the last
        {Curve({{0, 1}, {1, 5}}, eInterpolation::constant), 0.99f, 1.0f},
        {Curve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // flat tangents ease in: 3t^2 - 2t^3
        {Curve({{0, 0, 0, 1}, {1, 1, 1, 0}}), 0.5f, 0.5f},
        {Curve({{0, 0, 4, 4}, {1, 0, -4, -4}}), 0.5f, 1.0f},  // tangents alone raise a hump
        {Curve(Curve().Add(0, 0).Add(1, 1).Add(2, 0)).Smooth(), 1.0f, 1.0f},
    };
    for (const Case& test : cases) EXPECT_NEAR(test.curve.Evaluate(test.time), test.expected, 1e-5f);
}

struct AnimatorTest : testing::Test {
    AnimatorTest() {
        ui::UiScreen::Set(540, 960, 160);
        root.Add<ui::RectTransform>();
        root.Add<ui::Canvas>();
        // The panel gets no CanvasGroup here, yet a test reads one from it: animating alpha has to
        // supply it.
        panel.Add<ui::RectTransform>();
        panel.Add<ui::Image>();
        auto controller = std::make_shared<AnimatorController>();
        // After the clip come the next state and the exit time; Out below adds its speed as a last
        // argument.
        controller->AddState("Intro",
                             ClipBuilder("Intro", 1.0f)
                                 .Curve("Panel", eProperty::positionY, Curve::Linear(0, -100, 1, 0))
                                 .Curve("Panel", eProperty::alpha, Curve::Linear(0, 0, 1, 1))
                                 .Build(),
                             "Idle", 1.0f);
        controller->AddState("Idle", ClipBuilder("Idle", 2.0f, true)
                                         .Curve("Panel", eProperty::rotation, Curve::Linear(0, 0, 2, 360))
                                         .Active("Panel/Glow", {{0.0f, false}, {1.0f, true}})
                                         .Build());
        controller->AddState("Out", ClipBuilder("Out", 0.5f).Scale("Panel", Curve::Linear(0, 1, 0.5f, 0)).Build(), "",
                             1.0f, 2.0f);
        animator = &root.Add<Animator>();
        animator->SetController(controller);
    }
    // The nodes belong to the scene singleton and the fixture holds only references, so they must
    // be cleared here or the next test would start with this tree still in place.
    ~AnimatorTest() override {
        Scene::Instance().Clear();
        EndRun();
    }
    // Time moves in whole frames of 0.1 s, so a length between two tenths is rounded up: 0.25 runs
    // three frames. The 1e-4 of slack keeps float error in t from adding a frame: for 0.5 the loop
    // stops at the fifth step, since about 0.5 is not below 0.4999.
    void Run(float zSeconds) {
        for (float t = 0; t < zSeconds - 1e-4f; t += 0.1f) {
            Time::BeginFrame(0.1f);
            Scene::Instance().BeginFrame();
            Scene::Instance().Run(ePhase::update);
            Scene::Instance().EndFrame();
        }
    }

    // Order matters: members are initialised as declared and before the constructor's body, so
    // each parent must stand above its child.
    Node& root = Node::Create("Root");
    Node& panel = root.AddChild("Panel");
    Node& glow = panel.AddChild("Glow");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndMovesOnAtItsExitTime) {
    Time::SetScale(0.0f);  // interface animation runs while the game is paused
    EXPECT_EQ(animator->CurrentState(), "Intro");
    Run(0.5f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    // Halfway through Intro, the line from -100 to 0 is at -50.
    EXPECT_NEAR(ui::RectOf(panel).AnchoredPosition().y, -50.0f, 1e-3f);
    EXPECT_NEAR(panel.Get<ui::CanvasGroup>()->Alpha(), 0.5f, 1e-4f);

    // 0.2 s past the end of Intro is 0.1 of the way into Idle.
    Run(0.7f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4f);
    // Idle has no position curve, so this is Intro's last value, still in place after the change
    // of state.
    EXPECT_NEAR(ui::RectOf(panel).AnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(glow.IsActive());

    // Idle loops: its normalised time keeps counting passes.
    Run(2.0f);
    // 2.2 s into a clip of 2 s is 1.1 passes. Glow follows the time within the pass, 0.2 s, so it
    // is off again; one second later it is past the key at 1.0 and on.
    EXPECT_NEAR(animator->NormalizedTime(), 1.1f, 1e-4f);
    EXPECT_FALSE(glow.IsActive());
    Run(1.0f);
    EXPECT_TRUE(glow.IsActive());
    Time::SetScale(1.0f);
}

TEST_F(AnimatorTest, PlayingTheCurrentStateGoesOnAndPlayAtTimeJumps) {
    Run(0.3f);
    animator->Play("Intro");
    EXPECT_NEAR(animator->NormalizedTime(), 0.3f, 1e-4f);

    animator->Play("Out", 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Out");
    // No frame has run since Play, so the jump itself must write the pose: half of the way from 1
    // to 0.
    EXPECT_NEAR(panel.LocalScale().x, 0.5f, 1e-4f);
    // Out plays at twice the speed, and having no next state it holds its last frame.
    Run(0.1f);
    // 0.1 s at double speed is 0.2 s of a 0.5 s clip, or 0.4, on top of the 0.5 it started from.
    EXPECT_NEAR(animator->NormalizedTime(), 0.9f, 1e-4f);
    Run(1.0f);
    EXPECT_EQ(animator->CurrentState(), "Out");
    EXPECT_NEAR(panel.LocalScale().y, 0.0f, 1e-4f);

    animator->Play("Intro");
    EXPECT_NEAR(animator->NormalizedTime(), 0.0f, 1e-4f);
    EXPECT_TRUE(animator->IsInState("Intro"));
}

TEST_F(AnimatorTest, SwapsSpritesAndReportsCustomValues) {
    auto first = std::make_shared<ui::Sprite>();
    auto second = std::make_shared<ui::Sprite>();
    auto controller = std::make_shared<AnimatorController>();
    // The sprite keys are given out of order on purpose: the later one must not win before its
    // time.
    controller->AddState("Blink", ClipBuilder("Blink", 1.0f, true)
                                      .Sprites("Panel", {{0.5f, second}, {0.0f, first}})
                                      .Custom("", "Glow", Curve::Linear(0, 0, 1, 2))
                                      .Color("Panel", Curve::Constant(1), Curve::Constant(0), Curve::Constant(0),
                                             Curve::Linear(0, 1, 1, 0))
                                      .Build());
    animator->SetController(controller);
    std::vector<std::pair<std::string, float>> custom;
    animator->onCustom = [&](const std::string& zName, float zValue) { custom.emplace_back(zName, zValue); };
    Run(0.3f);
    EXPECT_EQ(panel.Get<ui::Image>()->GetSprite(), first);
    Run(0.3f);
    EXPECT_EQ(panel.Get<ui::Image>()->GetSprite(), second);
    // Two runs of three frames with one report each make six. This is an ASSERT because back() on
    // an empty vector is undefined.
    ASSERT_EQ(custom.size(), 6u);
    EXPECT_EQ(custom.back().first, "Glow");
    // At 0.6 s the custom curve is at 0.6 * 2 = 1.2 and the alpha curve at 1 - 0.6 = 0.4.
    EXPECT_NEAR(custom.back().second, 1.2f, 1e-4f);
    EXPECT_NEAR(panel.Get<ui::Image>()->GetColor().a, 0.4f, 1e-4f);
    EXPECT_NEAR(panel.Get<ui::Image>()->GetColor().g, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace platform::anim
