/*
 * Tests the popup, alert and overlay layers, which sort above one another: overlays around 500,
 * popups from 1001 and alerts from 2001. A test raises an event, which changes the state at once,
 * and then plays frames so that the views catch up and dismissed entries are removed. Checks made
 * before a frame therefore look at state, and those made after it can also look at canvases,
 * sounds and refresh counts. Popup and alert tests start on Home, overlay tests on the screen
 * where startup settles.
 */
#include "framework_fixture.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/canvas_setup.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;

class LayersTest : public FrameworkTest {
protected:
    LayersTest() {
        Settle();
        Go(eMode::Home);
    }

    // Changes the state only; the view follows in the next frame. Passing false for zBackCloses
    // makes a popup that the back key cannot close.
    void Open(ePopupTypes zType, bool zBackCloses = true) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PopupParams>(zType, zBackCloses)));
    }
    int ShowAlert() {
        auto params = std::make_shared<TestAlertParams>();
        EventProcessor::TriggerEvent(ShowAlertEvent(params));
        // The ID is filled in while the event is handled, so it can be read from the shared
        // parameters as soon as TriggerEvent returns.
        return params->AlertID;
    }
    const PopupsState& Popups() const { return Game().Popups(); }
    const AlertsState& Alerts() const { return Game().Alerts(); }
    bool Drawn(ePopupTypes zType) { return Popup(zType).Canvas()->IsActive(); }
    // Lists the sort orders in the order of the active list.
    std::vector<int> AlertOrders() const {
        std::vector<int> orders;
        for (const auto& alert : Alerts().ActiveAlerts()) orders.push_back(alert->SortOrder());
        return orders;
    }
};

TEST_F(LayersTest, PopupsStackInOpeningOrderAndOnlyTheTopIsDrawn) {
    Open(ePopupTypes::buyCrate);
    Open(ePopupTypes::dailyTasks);
    Open(ePopupTypes::buyCrate);  // already open: ignored
    Frames(2);
    ASSERT_EQ(Popups().ActivePopups().size(), 2u);
    // The ignored second request must not lift buyCrate above dailyTasks either, so it keeps its
    // first number.
    EXPECT_EQ(Popups().GetActiveState(ePopupTypes::buyCrate)->SortOrder(), 1001);
    EXPECT_EQ(Popups().GetTopActiveState()->SortOrder(), 1002);
    EXPECT_FALSE(Drawn(ePopupTypes::buyCrate));
    EXPECT_TRUE(Drawn(ePopupTypes::dailyTasks));
    EXPECT_EQ(CanvasSetup::SortOrder(*Popup(ePopupTypes::dailyTasks).Canvas()), 1002);

    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::dailyTasks, ePopupPhase::DISMISSED));
    Frames(2);
    EXPECT_TRUE(Drawn(ePopupTypes::buyCrate));
    EXPECT_EQ(Popups().CurrentSortOrder(), 1001);
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::buyCrate, ePopupPhase::DISMISSED));
    Frame();
    // With the stack empty, numbering starts again at 1001 and does not go on to 1003.
    Open(ePopupTypes::openCrate);
    EXPECT_EQ(Popups().GetTopActiveState()->SortOrder(), 1001);
    // One sound for each of the two dismissals.
    EXPECT_EQ(sounds.closePopup, 2);
}

TEST_F(LayersTest, APopupDismissedBeforeItsFirstFrameIsNeverDrawn) {
    Open(ePopupTypes::buyCrate);
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::buyCrate, ePopupPhase::DISMISSED));
    Frame();
    // The view was never started, although the popup had been in the state for a moment.
    EXPECT_EQ(Popup(ePopupTypes::buyCrate).firstFrames, 0);
    EXPECT_FALSE(Popups().HasActivePopups());
}

TEST_F(LayersTest, OnePressOfTheBackKeyClosesOnePopupAndOnlyOneThatAllowsIt) {
    Open(ePopupTypes::openCrate, false);
    Open(ePopupTypes::buyCrate);
    Open(ePopupTypes::dailyTasks);
    Frame();
    PressBack();
    // The press lasts one frame. The three frames after it would reveal a press that went on to
    // close the next popup.
    Frames(4);
    ASSERT_EQ(Popups().ActivePopups().size(), 2u);
    EXPECT_EQ(Popups().GetActiveState(ePopupTypes::dailyTasks), nullptr);
    PressBack();
    Frames(3);
    // The third press meets openCrate, which refuses the back key and stays.
    PressBack();
    Frames(3);
    ASSERT_EQ(Popups().ActivePopups().size(), 1u);
    EXPECT_NE(Popups().GetActiveState(ePopupTypes::openCrate), nullptr);
    EXPECT_EQ(CurrentMode(), eMode::Home);
}

TEST_F(LayersTest, TheBackKeyClosesTheAlertBeforeThePopupBelowIt) {
    Open(ePopupTypes::buyCrate);
    Frame();
    ShowAlert();
    Frame();
    PressBack();
    // The extra frames give the popup time to close by mistake if the same press reached it as
    // well.
    Frames(3);
    EXPECT_FALSE(Alerts().HasActiveAlerts());
    EXPECT_TRUE(Popups().HasActivePopups());
}

TEST_F(LayersTest, TheBackKeyClosesAOneButtonAlertAsItsButtonDoes) {
    int settled = 0;
    const int below = ShowAlert();
    // Placed above a plain test alert, so the first press must pick this one and run its callback.
    EventProcessor::TriggerEvent(
        ShowAlertEvent(std::make_shared<SimpleAlertParams>("HINT", "Something new", "OK", [&] { ++settled; })));
    Frame();
    PressBack();
    Frames(3);
    EXPECT_EQ(settled, 1);
    ASSERT_EQ(Alerts().ActiveAlerts().size(), 1u);
    EXPECT_EQ(Alerts().ActiveAlerts()[0]->UniqueID(), below);
    PressBack();
    Frames(3);
    EXPECT_FALSE(Alerts().HasActiveAlerts());
    // The second press closed the lower alert, so the callback count stays at one.
    EXPECT_EQ(settled, 1);
}

TEST_F(LayersTest, WhileAReplyIsAwaitedTheBackKeyReachesNoPopupAndNoAlert) {
    Open(ePopupTypes::buyCrate);
    ShowAlert();
    Frame();
    // While this flag is set both layers ignore the key, so neither the alert nor the popup below
    // it may go.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    PressBack();
    Frames(3);
    EXPECT_TRUE(Popups().HasActivePopups());
    EXPECT_TRUE(Alerts().HasActiveAlerts());
}

TEST_F(LayersTest, TheRetryOrOfflineAlertTakesNoBackKey) {
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<NetworkRetryOfflineAlertParams>()));
    Frame();
    PressBack();
    Frames(3);
    ASSERT_EQ(Alerts().ActiveAlerts().size(), 1u);
    // The phase is checked as well as the count, since a dismissed alert can still be in the list.
    EXPECT_EQ(Alerts().ActiveAlerts()[0]->Phase(), eAlertPhase::ON);
}

TEST_F(LayersTest, AfterALowerAlertGoesTheNextOneStillTopsTheOthers) {
    const int lower = ShowAlert();
    ShowAlert();
    Frame();
    EventProcessor::TriggerEvent(ChangeAlertPhaseEvent(lower, eAlertPhase::DISMISSED));
    Frame();
    // The new alert takes the highest order plus one. With 2001 gone and 2002 left, numbering by
    // count would give 2002 again and a tie.
    ShowAlert();
    Frame();
    EXPECT_THAT(AlertOrders(), ElementsAre(2002, 2003));
    // Only the top one is drawn, so only it takes input.
    const auto& views = root->AlertManager().ActiveViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[0]->Canvas()->IsActive());
    EXPECT_TRUE(views[1]->Canvas()->IsActive());
    // One sound for each alert shown; the dismissal adds none.
    EXPECT_EQ(sounds.alertMessage, 3);
}

TEST_F(LayersTest, AlertsOfOneTypeEachGetTheirOwnCopyAndIdAndAreDestroyedOnRemoval) {
    const int first = ShowAlert();
    const int second = ShowAlert();
    EXPECT_EQ(second, first + 1);
    Frame();
    // A reference to the live list, so its size follows the removal further down.
    const auto& views = root->AlertManager().ActiveViews();
    ASSERT_EQ(views.size(), 2u);
    // A Ref turns false once its alert is destroyed, where a plain pointer would be left dangling.
    const platform::Ref<AlertBase> copy = views[0];
    EventProcessor::TriggerEvent(ChangeAlertPhaseEvent(first, eAlertPhase::DISMISSED));
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(LayersTest, AnAlertWithoutATemplateIsDroppedSoNothingInvisibleHoldsInput) {
    struct UndrawnParams final : AlertParams {
        eAlertType AlertType() const override { return eAlertType::none; }
    };
    using UndrawnState = AlertState<eAlertType::none, UndrawnParams>;
    // The state is registered but no template is, so the alert enters the list and fails only when
    // its view is to be built.
    AlertsStateFactory::Register(eAlertType::none, &AlertsStateFactory::Create<UndrawnState>);
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<UndrawnParams>()));
    Frame();
    // Had the state stayed, it would hold input with nothing on screen to close it.
    EXPECT_FALSE(Alerts().HasActiveAlerts());
    EXPECT_THAT(errors.Lines(), testing::Contains("Failed to find alert prefab of type: none"));
}

TEST_F(LayersTest, TheDualChoiceButtonsCloseFirstAndRunOnlyTheirOwnCallback) {
    std::vector<std::string> ran;
    auto params = std::make_shared<DualChoiceAlertParams>(
        "T", "M", "L", "R", [&] { ran.push_back("left"); },
        [&] { ran.push_back(fmt::format("right after {}", Alerts().ActiveAlerts()[0]->Phase())); });
    EventProcessor::TriggerEvent(ShowAlertEvent(params));
    Frame();
    auto* view = dynamic_cast<DualChoiceAlert*>(root->AlertManager().ActiveViews()[0].Get());
    ASSERT_NE(view, nullptr);
    view->OnRightPressed();
    EXPECT_THAT(ran, ElementsAre("right after DISMISSED"));
}

class OverlaysTest : public FrameworkTest {
protected:
    OverlaysTest() { Settle(); }
    const OverlaysState& Overlays() const { return Game().Overlays(); }
};

TEST_F(OverlaysTest, EachModeBringsItsOverlaysAndASharedOneKeepsItsState) {
    Go(eMode::Home);
    // The pointer is kept so that the next mode can be shown to reuse the same state object, not
    // an equal new one.
    const OverlayStateBase* topBar = Overlays().GetActiveOverlayState(eOverlayType::CommonTopBar);
    ASSERT_NE(topBar, nullptr);
    Go(eMode::Garage);
    EXPECT_EQ(Overlays().GetActiveOverlayState(eOverlayType::CommonTopBar), topBar);
    // Still one after two modes, so the shared overlay was not started again.
    EXPECT_EQ(Overlay(eOverlayType::CommonTopBar).firstRefreshes, 1);
    EXPECT_EQ(CanvasSetup::SortOrder(*Overlay(eOverlayType::CommonTopBar).Canvas()), 501);
    EXPECT_EQ(CanvasSetup::SortOrder(*Overlay(eOverlayType::Pause).Canvas()), 500);

    Go(eMode::Endless);
    Go(eMode::EndlessPlay);
    // The list order is not the drawing order: the top bar comes first here but sorts at 501,
    // above Pause at 500.
    EXPECT_THAT(Overlays().ActiveOverlays(), ElementsAre(eOverlayType::CommonTopBar, eOverlayType::Pause));
    Go(eMode::Home);
    EXPECT_FALSE(Overlays().IsOverlayActive(eOverlayType::Pause));
    // The state is gone once the mode has changed; the view is checked after one more frame.
    Frame();
    EXPECT_FALSE(Overlay(eOverlayType::Pause).IsActive());
}

TEST_F(OverlaysTest, AnOverlayAnimatesInOnScaledTimeAndStillRefreshesWhilePaused) {
    Go(eMode::ClassicPlay);
    EXPECT_EQ(Overlays().GetActiveOverlayState(eOverlayType::Pause)->OverlayPhase(), eOverlayPhase::In);
    Go(eMode::Home);
    // Set before the mode is entered again, so the incoming animation gets no time at all. Go
    // still settles, which means that the change of screen does not wait for scaled time.
    platform::Time::SetScale(0.0f);
    Go(eMode::ClassicPlay);
    TestOverlay& pause = Overlay(eOverlayType::Pause);
    const int refreshes = pause.refreshes;
    Frames(5);
    EXPECT_EQ(Overlays().GetActiveOverlayState(eOverlayType::Pause)->OverlayPhase(), eOverlayPhase::TransitionIn);
    EXPECT_TRUE(pause.IsActive());
    // Five frames bring five refreshes, so refreshing does not depend on the animation moving.
    EXPECT_EQ(pause.refreshes, refreshes + 5);
    // The scale is global, so it is put back for whatever runs next.
    platform::Time::SetScale(1.0f);
}

TEST_F(OverlaysTest, AnOverlayDroppedMidAnimationStartsAfreshWhenItComesBack) {
    platform::Time::SetScale(0.0f);  // the top bar's incoming animation cannot finish
    Go(eMode::Home);
    Go(eMode::Test);  // drops it
    Frame();
    Go(eMode::Home);
    Frame();
    // Counted once per entry into Home. Being dropped in between makes the second a fresh start,
    // even though the first animation never ended.
    EXPECT_EQ(Overlay(eOverlayType::CommonTopBar).firstRefreshes, 2);
    platform::Time::SetScale(1.0f);
}

TEST_F(OverlaysTest, AHiddenOverlayKeepsItsPhaseAndResumes) {
    Go(eMode::Home);
    TestOverlay& topBar = Overlay(eOverlayType::CommonTopBar);
    // Hiding switches off the view but leaves the overlay active in the state, so on its return
    // the first refresh is not repeated.
    topBar.visible = false;
    Frame();
    EXPECT_FALSE(topBar.IsActive());
    topBar.visible = true;
    Frame();
    EXPECT_TRUE(topBar.IsActive());
    EXPECT_EQ(topBar.firstRefreshes, 1);
}

}  // namespace
}  // namespace Tessarine::test
