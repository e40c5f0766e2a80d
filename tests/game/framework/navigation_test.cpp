/*
 * Drives changes of mode through events and steps the game by frames to see what happens to the
 * screens, the navigation stack, the atlases and the log. A change runs an out phase for the old
 * screen and then an in phase for the new one, and the frame counts in these tests rest on that
 * order. Tests usually reach their starting mode with Go, raise a ChangeModeEvent or BackEvent,
 * and then either count frames or call Settle. The test screens and controllers record what they
 * are told, and the tests compare those records.
 */
#include "framework_fixture.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;

class NavigationTest : public FrameworkTest {
protected:
    NavigationTest() {
        StandIn(eMode::Classic);
        StandIn(eMode::EndlessResults);
        Settle();  // Boot is in
    }
};

TEST_F(NavigationTest, TheFirstScreenSkipsItsIncomingAnimationAndIsInOnTheThirdUpdate) {
    // Start-up ran one navigation update; the first frame then completes, the second goes idle.
    EXPECT_EQ(CurrentMode(), eMode::Boot);
    EXPECT_TRUE(Game().Modes().CurrentState()->IsFullyActive());
    EXPECT_EQ(root->UpdateCount(), 2u);
}

TEST_F(NavigationTest, AChangeSwapsTheScreensInOneFrameAndNeverDrawsBoth) {
    Go(eMode::Home);
    // Drops what the way to Home recorded, so that the exact comparison below sees this change
    // alone.
    trace.clear();
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Garage)));
    int frames = 0;
    while (Game().Transitions().IsTransitioning()) {
        Frame();
        ++frames;
        // Checked after every frame of the change. Both canvases may be off at once, but never
        // both on.
        EXPECT_FALSE(Screen(eMode::Home).CanvasOn() && Screen(eMode::Garage).CanvasOn()) << "frame " << frames;
    }
    // 16 frames to reach the end of each phase and one more to finish it, plus the begin frame and the final idle
    // frame; the out phase's last frame begins the in phase.
    EXPECT_EQ(frames, 1 + 17 + 17 + 1);
    // The order counts: the old screen is finished before the new one prepares its first update.
    EXPECT_THAT(trace, ElementsAre("Home.AfterLastUpdate", "Garage.BeforeFirstUpdate"));
    EXPECT_EQ(CurrentMode(), eMode::Garage);
    EXPECT_TRUE(Screen(eMode::Garage).CanvasOn());
    EXPECT_EQ(Screen(eMode::Garage).FaderAlpha(), 1.0f);
    EXPECT_EQ(Screen(eMode::Home).FaderAlpha(), 0.0f);
}

TEST_F(NavigationTest, ASlowFrameAdvancesATransitionByOneSixtiethAtMost) {
    Go(eMode::Home);
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Garage)));
    Frame(0.1f);  // begins
    Frame(0.1f);
    // The first frame only begins the change, so one step has been counted. It is worth 1/60 s
    // although the frame took 0.1 s; uncapped, the progress would be six times as large.
    EXPECT_FLOAT_EQ(Game().Transitions().TransitionProgress(), (1.0f / 60.0f) / SCREEN_TIMELINE);
}

TEST_F(NavigationTest, BackReturnsToTheStackedScreenWithItsOwnParams) {
    Go(eMode::Home, eNavStackAction::NONE, 7);
    // Kept to compare the pointer itself later: Back has to bring back this very object, not one
    // with equal contents.
    const ModeParamsPtr homeParams = Game().Transitions().CurrentModeParams();
    Go(eMode::Classic, eNavStackAction::STACK);
    EXPECT_TRUE(Game().Transitions().HasPreviousScreen());

    EventProcessor::TriggerUserInputEvent(BackEvent());
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Home);
    EXPECT_EQ(Game().Transitions().CurrentModeParams(), homeParams);
    EXPECT_EQ(Controller(eMode::Classic).backs, 1);
    EXPECT_EQ(sounds.goBack, 1);
    // Going back used up the one entry that the STACK request had made.
    EXPECT_FALSE(Game().Transitions().HasPreviousScreen());
}

TEST_F(NavigationTest, ClearEmptiesTheStackAndBackOnAnEmptyStackStays) {
    Go(eMode::Home);
    Go(eMode::Garage, eNavStackAction::STACK);
    // Garage was entered with Home stacked beneath it. CLEAR drops that entry, so the Back below
    // finds nothing to return to.
    Go(eMode::Classic, eNavStackAction::CLEAR);
    // Empties the log, because the check at the end expects exactly one line.
    errors.Take();
    EventProcessor::TriggerEvent(BackEvent());
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Classic);
    // The controller is told of the Back even though the mode stays.
    EXPECT_EQ(Controller(eMode::Classic).backs, 1);
    EXPECT_THAT(errors.Take(), ElementsAre("Trying to move up empty navigation stack, what are you trying to do?"));
}

TEST_F(NavigationTest, ARequestDuringATransitionIsRefusedWithItsStackAction) {
    Go(eMode::Home);
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Garage)));
    // If the stack action were carried out although the change is refused, Garage would end up
    // with a screen to go back to, which the last check rules out.
    EventProcessor::TriggerEvent(
        ChangeModeEvent(std::make_shared<TestParams>(eMode::Settings), eNavStackAction::STACK));
    EXPECT_THAT(errors.Take(),
                testing::Contains("Trying to start transition to Settings when there is another one from "
                                  "Home to Garage already in progress"));
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Garage);
    EXPECT_FALSE(Game().Transitions().HasPreviousScreen());
}

TEST_F(NavigationTest, BackIsIgnoredDuringATransition) {
    Go(eMode::Home);
    Go(eMode::EndlessResults, eNavStackAction::STACK);
    EventProcessor::TriggerEvent(
        ChangeModeEvent(std::make_shared<TestParams>(eMode::Settings), eNavStackAction::STACK));
    Frame();
    EventProcessor::TriggerEvent(BackEvent());
    EXPECT_EQ(sounds.goBack, 0);
    EXPECT_EQ(Controller(eMode::EndlessResults).backs, 0);
    // Home was stacked on the way to EndlessResults, and EndlessResults by the change now running.
    // A Back that got through would have taken an entry off.
    EXPECT_EQ(Game().Transitions().StackDepth(), 2);
}

TEST_F(NavigationTest, AScreenWithoutAnIncomingTimelineComesInAtOnce) {
    Go(eMode::Home);
    // Garage loses its incoming timeline before the change is requested, so the lookup at the
    // start of the in phase finds none.
    Screen(eMode::Garage).Root()->Find("Canvas/In")->DestroyNow();
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Garage)));
    Frames(1 + 17);  // Home's out phase; Garage's in phase begins with length 0
    EXPECT_THAT(errors.Take(), testing::Contains("Couldn't find animation Default_In duration for mode Garage"));
    Frame();
    // A phase of length 0 counts as complete, with progress 1; the frame after it makes the screen
    // fully active.
    EXPECT_EQ(Game().Transitions().TransitionProgress(), 1.0f);
    Frame();
    EXPECT_TRUE(Game().Modes().CurrentState()->IsFullyActive());
}

TEST_F(NavigationTest, AtlasesFollowTheModesAndThoseSharedStayLoaded) {
    Go(eMode::Home);
    // Cleared so that the last check lists the loads made for Settings alone.
    atlases.loaded.clear();
    Go(eMode::Settings);
    EXPECT_THAT(atlases.unloaded, ElementsAre(eAtlases::CrateAtlas));
    EXPECT_THAT(atlases.loaded, ElementsAre(eAtlases::IconAtlas, eAtlases::LayoutAtlas));
}

TEST_F(NavigationTest, TransitionsRunWhileTimeStandsStillAndTheScreenSeesScaledTime) {
    Go(eMode::Home);
    // Scaled time now stands at zero, so Go can reach Garage only if transitions run on unscaled
    // time.
    platform::Time::SetScale(0.0f);
    Go(eMode::Garage);
    Frame();
    EXPECT_EQ(CurrentMode(), eMode::Garage);
    EXPECT_GT(Screen(eMode::Garage).activeUpdates, 0);
    EXPECT_EQ(Screen(eMode::Garage).lastScaledDt, 0.0f);
    // The scale is static and would carry over into later tests. The checks above are EXPECTs,
    // which do not leave the test, so a failure still gets here.
    platform::Time::SetScale(1.0f);
}

}  // namespace
}  // namespace Tessarine::test

namespace Tessarine::test {
namespace {

TEST_F(NavigationTest, AModeThisBuildCannotMakeIsNeverEntered) {
    std::vector<std::string> warnings;
    // Keeps warnings alone. Each line is copied into a string because a string_view does not own
    // its text.
    platform::LogListener listener([&](platform::eLogLevel zLevel, std::string_view zLine) {
        if (zLevel == platform::eLogLevel::warning) warnings.emplace_back(zLine);
    });
    ModeStateFactory::Register(eMode::Store, nullptr);  // as in a build without the store
    // Two requests, yet a single warning is expected below: the mode is reported once and later
    // requests are dropped silently.
    for (int i = 0; i < 2; ++i)
        EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Store)));
    EXPECT_FALSE(Game().Transitions().IsTransitioning());
    EXPECT_EQ(CurrentMode(), eMode::Boot);
    EXPECT_THAT(warnings, testing::ElementsAre("Mode Store is not part of this build yet; its requests are dropped"));
}

}  // namespace
}  // namespace Tessarine::test
