/*
 * Tests how events reach their processors: at once through TriggerEvent, or on the next frame
 * through the single user input slot. PingEvent and PingProcessor form a private pair hung under
 * the game processor, and the processor's list shows the order in which handlers start and end.
 * The last tests follow real game events, a restart and the offline switch, into the state they
 * change.
 */
#include "framework_fixture.h"
#include "game/framework/events/korvane_events.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;

// The event's base names the processor and the processor's handler takes the event. Declaring the
// event first breaks that circle, and HandleEvent is defined once PingEvent is complete.
struct PingEvent;

class PingProcessor final : public EventProcessorNode {
public:
    void HandleEvent(PingEvent& zEvent);
    std::vector<std::string> handled;
};

using PingEventBase = EventArea<GameEventBase, PingProcessor>;

// During runs inside the handler, which lets a test raise a further event while this one is still
// being handled. It may be empty.
struct PingEvent final : UserInput<PingEvent, PingEventBase> {
    explicit PingEvent(std::string zName, std::function<void()> zDuring = {})
        : Name(std::move(zName)), During(std::move(zDuring)) {}
    const std::string Name;
    const std::function<void()> During;
};

void PingProcessor::HandleEvent(PingEvent& zEvent) {
    // "+" marks the entry and "-" the exit, so a nested event shows up between the two.
    handled.push_back(zEvent.Name + "+");
    if (zEvent.During) zEvent.During();
    handled.push_back(zEvent.Name + "-");
}

class EventsTest : public FrameworkTest {
protected:
    EventsTest() : pings(KorvaneEventProcessor::GameInstance->GameProcessor().AddChild<PingProcessor>()) { Settle(); }
    PingProcessor& pings;
};

TEST_F(EventsTest, AnEventRaisedByAHandlerIsCompleteBeforeTheHandlerGoesOn) {
    EventProcessor::TriggerEvent(PingEvent("outer", [] { EventProcessor::TriggerEvent(PingEvent("inner")); }));
    // A queue would have given outer+, outer-, inner+, inner- instead.
    EXPECT_THAT(pings.handled, ElementsAre("outer+", "inner+", "inner-", "outer-"));
}

TEST_F(EventsTest, UserInputWaitsForTheNextFrameAndTheLastOneWins) {
    EventProcessor::TriggerUserInputEvent(PingEvent("first"));
    // The slot holds one event, so this replaces "first", which never runs.
    EventProcessor::TriggerUserInputEvent(PingEvent("second"));
    EXPECT_TRUE(pings.handled.empty());
    Frame();
    EXPECT_THAT(pings.handled, ElementsAre("second+", "second-"));
    // A second frame shows that the slot was emptied and the event is not repeated.
    Frame();
    EXPECT_EQ(pings.handled.size(), 2u);
}

TEST_F(EventsTest, UserInputRaisedWhileTheSlotsEventRunsIsLost) {
    EventProcessor::TriggerUserInputEvent(
        PingEvent("pressed", [] { EventProcessor::TriggerUserInputEvent(PingEvent("raised inside")); }));
    // The first frame runs "pressed". The second would run the inner event if it had been kept,
    // but the slot is cleared after the handler returns.
    Frames(2);
    EXPECT_THAT(pings.handled, ElementsAre("pressed+", "pressed-"));
    EXPECT_EQ(Game().Inputs().UserInputEvent(), nullptr);
}

TEST_F(EventsTest, AnEventWithoutItsProcessorIsLoggedAndDropped) {
    struct Orphan;
    struct OrphanProcessor final : EventProcessorNode {
        // Reaching this handler is itself the failure, as OrphanProcessor is never added to the
        // tree.
        void HandleEvent(Orphan&) { ADD_FAILURE() << "reached a processor nobody wired"; }
    };
    struct Orphan final : Event<Orphan, EventArea<GameEventBase, OrphanProcessor>> {};
    EventProcessor::TriggerEvent(Orphan());
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_THAT(errors.Lines()[0], testing::HasSubstr("OrphanProcessor is wired"));
}

TEST_F(EventsTest, ARestartEmptiesTheSlotAndGoesBackThroughLoadingToBoot) {
    Go(eMode::Home);
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PopupParams>(ePopupTypes::buyCrate, true)));
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // Input still waiting when the restart comes must not run afterwards, which the empty handled
    // list confirms at the end.
    EventProcessor::TriggerUserInputEvent(PingEvent("pressed before the restart"));
    EventProcessor::TriggerEvent(RestartGameEvent());

    const KorvaneGameState& game = KorvaneStateManager::Game();
    EXPECT_TRUE(game.IsRebooting());
    EXPECT_FALSE(game.IsWaitingForNetwork());
    EXPECT_EQ(game.Inputs().UserInputEvent(), nullptr);
    // No frame has run yet, so the popup is marked as dismissed but still in the list, and index 0
    // is valid.
    EXPECT_EQ(game.Popups().ActivePopups()[0]->Phase(), ePopupPhase::DISMISSED);
    EXPECT_EQ(game.Stages().RequestedStage(), StagesState::eStages::frontend);
    EXPECT_EQ(game.Transitions().WantedModeID(), eMode::Loading);

    // Loading waits for the stage layer, whose pending restart request loads the front end, then opens Boot.
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Boot);
    EXPECT_EQ(game.Stages().CurrentStage(), StagesState::eStages::frontend);
    EXPECT_FALSE(game.Transitions().HasPreviousScreen());
    EXPECT_TRUE(pings.handled.empty());
    EXPECT_FALSE(game.Popups().HasActivePopups());
}

TEST_F(EventsTest, TheOfflineAlertShowsOncePerSwitchAndDependsOnTheScreen) {
    Go(eMode::Home);
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Frame();
    // The value is already true, so this repeat must not add a second alert.
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Frame();
    const AlertsState& alerts = Game().Alerts();
    ASSERT_EQ(alerts.ActiveAlerts().size(), 1u);
    EXPECT_EQ(alerts.ActiveAlerts()[0]->AlertType(), eAlertType::dual_choice);

    // Going back online arms the alert again. The first one was never dismissed, so the next is
    // found at index 1.
    EventProcessor::TriggerEvent(SetGameOfflineEvent(false));
    Go(eMode::EndlessPlay);
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Frame();
    ASSERT_EQ(alerts.ActiveAlerts().size(), 2u);
    EXPECT_EQ(alerts.ActiveAlerts()[1]->AlertType(), eAlertType::simple);
}

}  // namespace
}  // namespace Tessarine::test
