// The store against the real service: which products make which tiles, a purchase granted or refused, a limited
// bundle leaving the list once bought, the time left of an offer, and a second press while one purchase runs.
#include "game/frontend/store/store_mode.h"

#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "platform/sdk/store_service.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Built before the app root, so that the navigation collects it as the game's own screen.
struct StoreScreenBuilt {
    StoreMode& screen = BuildStoreScreen();
};

// Base classes are constructed in the order they are listed, so StoreScreenBuilt must stay ahead
// of BackendTest: swapped, the fixture would set itself up before the screen exists and the
// navigation would have no store to collect.
class StoreTest : protected StoreScreenBuilt, public BackendTest {
protected:
    // Purchases are confirmed by default, so a test that wants a refusal or an open question sets
    // its own answer. The errors logged during sign-in are taken last, which lets a test count
    // only the errors it caused.
    StoreTest() {
        SignIn();
        store.AnswerConfirmations(true);
        Settle();
        errors.Take();
    }

    // The store's list as the platform gives it, ready at once.
    void List(std::vector<platform::StoreProduct> zProducts) {
        store.SetProducts(std::move(zProducts));
        store.Retrieve(nullptr);
        // The update delivers the answer to the retrieval here, before the screen is entered. A
        // test that calls only SetProducts leaves the asking to the screen.
        store.Update();
    }
    // Sets when a bundle's offer ends, counted from the estimated server time. The profile is
    // copied, one expiry is changed and the whole is written back, so the other fields keep their
    // values. Any name but the two below changes no expiry.
    void OfferUntil(platform::TimeSpan zLeft, const char* zBundle) {
        Game::ProfileCallbackData profile = User().Profile().Profile();
        const int64_t expiry = Utils::GetJavaScriptTimeFromDateTime(Utils::GetEstimatedServerTimeNow() + zLeft);
        if (std::string_view(zBundle) == "BVETERAN") profile.expiryDateBVETERAN = expiry;
        if (std::string_view(zBundle) == "BSTARTER") profile.expiryDateBSTARTER = expiry;
        User().Profile().Edit().SetDataFromCallback(profile);
    }
    // Null when the current mode is not the store, so tests assert it before reading through it.
    const StoreModeState* State() const { return dynamic_cast<const StoreModeState*>(Game().Modes().CurrentState()); }
    static std::vector<eStoreItem> Ids(const std::vector<StoreItemState>& zItems) {
        std::vector<eStoreItem> ids;
        for (const StoreItemState& item : zItems) ids.push_back(item.ItemID());
        return ids;
    }
    // Reads the tiles the screen has built, while Ids reads the state behind them. Checking both
    // shows that the screen followed the state.
    std::vector<eStoreItem> BundleTiles() const {
        std::vector<eStoreItem> ids;
        for (const auto& view : screen.BundleViews()) ids.push_back(view->ItemID());
        return ids;
    }
    // Goes to the store by the same event the game uses. The mode is stacked, so a BackEvent can
    // leave it again and a test can enter twice.
    void Enter(eStoreCurrency zFocus = eStoreCurrency::None) {
        EventProcessor::TriggerEvent(
            ChangeModeEvent(std::make_shared<StoreModeParams>(zFocus), eNavStackAction::STACK));
        Settle();
        Frames(4);
    }
    StoreModeInputs& Inputs() { return *screen.GetNode().Get<StoreModeInputs>(); }
    size_t AlertCount() const { return Game().Alerts().ActiveAlerts().size(); }

    platform::StoreService& store = platform::StoreService::Instance();
};

TEST_F(StoreTest, TheStoresListMakesBundleTilesThenGoldAndCashGroupsAndDropsWhatTheCatalogueLacks) {
    // The ids match in either case: "b99" becomes B99 and "H299" stays H299. BSTARTER is listed
    // last yet must come first among the bundles, and x1 has no store item.
    List({{"b99", 0.99}, {"h99", 0.99}, {"s99", 0.99}, {"x1", 0.99}, {"H299", 2.99}, {"BSTARTER", 1.99}});
    OfferUntil(std::chrono::hours(72), "BSTARTER");
    Enter();
    ASSERT_TRUE(State());
    EXPECT_THAT(Ids(State()->Bundles()), ElementsAre(eStoreItem::BSTARTER, eStoreItem::B99)) << "limited first";
    ASSERT_EQ(State()->Groups().size(), 2u);
    EXPECT_EQ(State()->Groups()[0].GroupCurrency(), eStoreCurrency::Gold);
    EXPECT_THAT(Ids(State()->Groups()[0].Items()), ElementsAre(eStoreItem::H99, eStoreItem::H299));
    EXPECT_THAT(Ids(State()->Groups()[1].Items()), ElementsAre(eStoreItem::S99));
    EXPECT_EQ(errors.Take().size(), 1u) << "x1 is logged and left out";

    // The list is built: a pack tile without a product is hidden rather than left selling its template's.
    EXPECT_THAT(BundleTiles(), ElementsAre(eStoreItem::BSTARTER, eStoreItem::B99));
    ASSERT_EQ(screen.GroupViews().size(), 2u);
    const StoreGroupView& cash = *screen.GroupViews()[1];
    int shown = 0;
    for (const auto& tile : cash.m_itemViews) shown += tile->GetNode().IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cash.m_itemViews[0]->ItemID(), eStoreItem::S99);
    EXPECT_EQ(cash.m_itemViews[0]->m_costLabel->GetText(), "$0.99");
}

TEST_F(StoreTest, AnOfferShowsItsTimeLeftUntilNinetyNineDaysAndNeverLessThanZero) {
    List({{"BVETERAN", 4.99}});
    struct Case {
        platform::TimeSpan left;
        bool empty;
    };
    // 72 hours is 3 days, under the limit, so the label has text; 24 * 120 hours is 120 days, over
    // it, so the label is empty. Each pass goes back out of the store, so the next entry starts
    // from the new expiry.
    for (const Case& c : {Case{std::chrono::hours(72), false}, Case{std::chrono::hours(24 * 120), true}}) {
        OfferUntil(c.left, "BVETERAN");
        Enter();
        ASSERT_EQ(screen.BundleViews().size(), 1u);
        EXPECT_EQ(screen.BundleViews()[0]->m_timeLeftLabel->GetText().empty(), c.empty);
        EventProcessor::TriggerEvent(BackEvent());
        Settle();
    }
    // Simulated time lets the test step past the expiry: 30 seconds are left and 5 minutes pass,
    // which is 270 seconds too many. The label must read as it does for a zero time span, not a
    // negative one.
    platform::Clock::Simulate(platform::Clock::UtcNow());
    OfferUntil(std::chrono::seconds(30), "BVETERAN");
    Enter();
    ASSERT_EQ(screen.BundleViews().size(), 1u);
    platform::Clock::Advance(std::chrono::minutes(5));  // the offer ends while the store is shown
    Frame();
    const std::string shown = screen.BundleViews()[0]->m_timeLeftLabel->GetText();
    EXPECT_EQ(shown, Localization::Format(Localization::Screen_Store_TimeleftFormat,
                                          Game::GameDataHelper::GetStringFromUpgradeTimeLeft({})));
    // The clock is shared by the whole process, so real time is put back for the tests that
    // follow.
    platform::Clock::UseSystemClock();
}

TEST_F(StoreTest, OnlyASuccessGrantsAndAFailureShowsTheAlertAndFreesTheNextPress) {
    List({{"H99", 0.99}});
    Enter();
    const int gold = User().Gold.Balance;
    Inputs().OnStoreItemPressed(eStoreItem::H99);
    Inputs().OnStoreItemPressed(eStoreItem::H99);  // ignored while the first runs
    EXPECT_TRUE(Inputs().IsProcessingRequest());
    Frames(10);
    EXPECT_FALSE(Inputs().IsProcessingRequest());
    // One H99 pack is worth 50 gold; had the second press counted, the balance would be up by 100.
    EXPECT_EQ(User().Gold.Balance, gold + 50) << "one pack, not two";
    EXPECT_EQ(AlertCount(), 0u);

    store.AnswerConfirmations(false);  // the player cancels
    Inputs().OnStoreItemPressed(eStoreItem::H99);
    Frames(10);
    EXPECT_EQ(User().Gold.Balance, gold + 50);
    EXPECT_EQ(AlertCount(), 1u);
    EXPECT_FALSE(Inputs().IsProcessingRequest());

    // A failure that came back without purchase data is still no grant.
    const size_t before = AlertCount();
    // The completion handler is called directly, with no purchase running. The cancel's alert is
    // still active, so the count is compared with the one taken before.
    Inputs().OnPurchaseComplete({false, ""});
    Frame();
    EXPECT_EQ(AlertCount(), before + 1);
}

TEST_F(StoreTest, AConfirmationClosedWithoutAnAnswerIsACancelAndTheNextPurchaseGoesThrough) {
    List({{"H99", 0.99}});
    Enter();
    const int gold = User().Gold.Balance;
    // Counts only the two-button alerts, because the failure alert joins the same list once the
    // purchase ends.
    const auto confirmations = [this] {
        int shown = 0;
        for (const auto& alert : Game().Alerts().ActiveAlerts()) shown += alert->AlertType() == eAlertType::dual_choice;
        return shown;
    };
    // With no answer set, the confirmation stays on screen as an alert, and the back press below
    // has something to close.
    store.AnswerConfirmations(std::nullopt);  // the player answers the device's confirmation
    Inputs().OnStoreItemPressed(eStoreItem::H99);
    Frames(4);
    ASSERT_EQ(confirmations(), 1);
    PressBack();
    Frames(10);
    EXPECT_EQ(confirmations(), 0);
    EXPECT_FALSE(Inputs().IsProcessingRequest()) << "the purchase ended as cancelled";
    EXPECT_EQ(User().Gold.Balance, gold);
    EXPECT_EQ(AlertCount(), 1u) << "the failure alert";

    store.AnswerConfirmations(true);
    Inputs().OnStoreItemPressed(eStoreItem::H99);
    Frames(10);
    EXPECT_EQ(User().Gold.Balance, gold + 50) << "the store is not left busy with the first";
}

TEST_F(StoreTest, AConfirmationLeftOpenForTenSecondsIsNeverCoveredAndItsBuyStillBuys) {
    List({{"H99", 0.99}});
    Enter();
    const int gold = User().Gold.Balance;
    platform::Clock::Simulate(platform::Clock::UtcNow());
    store.AnswerConfirmations(std::nullopt);  // the player reads the device's confirmation
    Inputs().OnStoreItemPressed(eStoreItem::H99);
    const DualChoiceAlertState* confirmation = nullptr;
    // 600 steps of 16667 microseconds make just over ten simulated seconds. The spinner is looked
    // for after every frame, so one that came and went would still fail the test.
    for (int frame = 0; frame < 600; ++frame) {  // ten seconds
        platform::Clock::Advance(std::chrono::microseconds(16667));
        Frame();
        ASSERT_FALSE(Game().Alerts().IsShowingAlertOfType(eAlertType::network_spinner))
            << "after " << frame << " frames";
    }
    for (const auto& alert : Game().Alerts().ActiveAlerts()) {
        if (!confirmation) confirmation = dynamic_cast<const DualChoiceAlertState*>(alert.get());
    }
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(AlertCount(), 1u) << "the confirmation alone";
    // Runs what the right button runs. The alert list owns this state, so the pointer is not used
    // again once later frames may have removed it.
    confirmation->Params().RightButtonCallback();  // BUY
    Frames(10);
    EXPECT_FALSE(Inputs().IsProcessingRequest());
    EXPECT_EQ(User().Gold.Balance, gold + 50);
    platform::Clock::UseSystemClock();
}

TEST_F(StoreTest, ARestartDropsThePurchaseThatWasRunningSoTheNextPressWorks) {
    List({{"H99", 0.99}});
    Enter();
    store.AnswerConfirmations(std::nullopt);
    // This confirmation drops its callback without calling it, so no number of frames ends the
    // purchase and only the restart can clear it.
    store.SetConfirmation([](const platform::StoreProduct&, const std::string&, std::function<void(bool)>) {});
    Inputs().OnStoreItemPressed(eStoreItem::H99);  // the player never answers the store
    Frames(4);
    ASSERT_TRUE(Inputs().IsProcessingRequest());
    EventProcessor::TriggerEvent(RestartGameEvent());
    Frames(4);
    EXPECT_FALSE(Inputs().IsProcessingRequest());
}

TEST_F(StoreTest, ABoughtLimitedBundleLeavesTheListAndAnOrdinaryPackLeavesItAlone) {
    List({{"BSTARTER", 1.99}, {"B99", 0.99}});
    OfferUntil(std::chrono::hours(72), "BSTARTER");
    Enter();
    ASSERT_THAT(BundleTiles(), ElementsAre(eStoreItem::BSTARTER, eStoreItem::B99));
    // The ordinary pack is bought first, to show that a purchase alone does not remove a tile.
    Inputs().OnStoreItemPressed(eStoreItem::B99);
    Frames(10);
    EXPECT_THAT(BundleTiles(), ElementsAre(eStoreItem::BSTARTER, eStoreItem::B99));
    Inputs().OnStoreItemPressed(eStoreItem::BSTARTER);
    Frames(10);
    EXPECT_THAT(BundleTiles(), ElementsAre(eStoreItem::B99));
    EXPECT_THAT(Ids(State()->Bundles()), ElementsAre(eStoreItem::B99));
}

TEST_F(StoreTest, TheListIsAskedForOnceOnArrivalAndAFocusScrollsToItsGroup) {
    // The products are set but not retrieved, so the list can only become available if the screen
    // asks for it.
    store.SetProducts({{"B99", 0.99}, {"B999", 9.99}, {"B1999", 19.99}, {"H99", 0.99}, {"S99", 0.99}});
    Enter(eStoreCurrency::Cash);
    ASSERT_TRUE(State());
    EXPECT_TRUE(State()->IAPsAvailable()) << "retrieved on arrival and answered on a later frame";
    EXPECT_EQ(State()->FocusCurrency(), eStoreCurrency::None) << "the focus asked for before the list is dropped";
    EXPECT_FALSE(screen.IsScrollingToFocus());

    // Now that the list is there, the focus is taken. At sixty frames a second 0.2 s is twelve
    // frames, so the scroll is still running after two and over after twenty more.
    EventProcessor::TriggerUserInputEvent(FocusOnItemStoreEvent(eStoreCurrency::Cash));
    Frames(2);
    EXPECT_TRUE(screen.IsScrollingToFocus());
    Frames(20);
    EXPECT_FALSE(screen.IsScrollingToFocus()) << "over 0.2 s";
    EXPECT_LT(screen.m_storeScrollView->VerticalNormalizedPosition(), 0.5f) << "the cash group is at the foot";
}

TEST_F(StoreTest, OfflineOnlyTheOfflinePanelShowsAndNothingIsAsked) {
    store.SetProducts({{"H99", 0.99}});
    // The game goes offline before the store is entered, so the arrival itself must skip the
    // retrieval. The service has a product to give, so its not being ready shows that it was not
    // asked.
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    Enter();
    EXPECT_TRUE(screen.m_offlineContainer->IsActive());
    EXPECT_FALSE(screen.m_checkingIAPContainer->IsActive());
    EXPECT_FALSE(screen.m_storeScrollView->GetNode().IsActive());
    EXPECT_FALSE(store.IsReady());
}

}  // namespace
}  // namespace Tessarine::test
