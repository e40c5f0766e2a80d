// The boost and token purchase popups against the real service: price and balance checks, the not-enough alert with
// its way to the store, what a success and a failure do, and replies that arrive after the popup has gone.
#include "game/frontend/purchase/purchase_popups.h"

#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/events/korvane_events.h"
#include "game/services/localization.h"

namespace Tessarine::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens the two purchase popups over the Endless screen, presses their buttons through the input
// components and runs frames until the service has answered. The hooks of PurchaseLinks are
// replaced by lambdas that record which boosts were selected, which drives were started and which
// stores were opened, so a test sees what the popups ask of other screens. That instance is shared
// and the lambdas capture the fixture, so the destructor puts a default one back. Tests compare
// these lists with the balances, the open popups, the network wait and the error log.
class PurchasePopupsTest : public BackendTest {
protected:
    PurchasePopupsTest() : boostPopup(BuildPurchaseBoostPopup()), tokensPopup(BuildPurchaseTokensPopup()) {
        SignIn();
        PurchaseLinks& links = PurchaseLinks::Instance();
        links.selectEndlessBoost = [this](eBoost zBoost) { selected.push_back(zBoost); };
        links.endlessDrive = [this] { drives.push_back("Endless"); };
        links.classicDrive = [this] { drives.push_back("Classic"); };
        links.openStore = [this](eCurrency zCurrency) { stores.push_back(zCurrency); };
        Settle();
        Go(eMode::Endless);
        // Drops whatever the setup logged; from here each Take returns only what was logged since
        // the one before.
        errors.Take();
    }
    ~PurchasePopupsTest() override { PurchaseLinks::Instance() = PurchaseLinks{}; }

    void Open(PopupParamsPtr zParams) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::move(zParams)));
        Frames(2);
    }
    bool IsOpen(ePopupTypes zType) const { return Game().Popups().GetActiveState(zType) != nullptr; }
    // Enough frames for the press to be handled and the service's reply to come back.
    void Press(const std::function<void()>& zPress) {
        zPress();
        Frames(8);
    }
    // Takes the last alert in the list. The result is null when no alert is up and also when the
    // last one is not a dual-choice alert.
    const DualChoiceAlertState* TopAlert() const {
        const auto& alerts = Game().Alerts().ActiveAlerts();
        return alerts.empty() ? nullptr : dynamic_cast<const DualChoiceAlertState*>(alerts.back().get());
    }
    PurchaseBoostPopupInputs& BoostInputs() { return *boostPopup.GetNode().Get<PurchaseBoostPopupInputs>(); }
    PurchaseTokensPopupInputs& TokenInputs() { return *tokensPopup.GetNode().Get<PurchaseTokensPopupInputs>(); }
    int BoostsOwned(eBoost zBoost) { return User().Inventory().GetBoostQuantity(zBoost); }
    bool Waiting() const { return KorvaneStateManager::Game().IsWaitingForNetwork(); }

    PurchaseBoostPopup& boostPopup;
    PurchaseTokensPopup& tokensPopup;
    std::vector<eBoost> selected;
    std::vector<std::string> drives;
    std::vector<eCurrency> stores;
};

TEST_F(PurchasePopupsTest, TheBoostStateShowsItsNameIconAndPriceInTheRightCurrency) {
    // One boost sold for cash and one sold for gold, so a state that always named the same
    // currency would fail.
    for (auto [boost, currency, price] :
         {std::tuple{eBoost::shield, eCurrency::Cash, 500}, std::tuple{eBoost::health, eCurrency::Gold, 8}}) {
        // Built straight from its parameters: the name, icon and price are filled in without the
        // popup being opened.
        PurchaseBoostPopupState state(std::make_shared<PurchaseBoostPopupParams>(boost));
        EXPECT_EQ(state.BoostCostCurrency, currency) << platform::EnumName(boost);
        EXPECT_EQ(state.BoostCost, price) << platform::EnumName(boost);
        EXPECT_FALSE(state.BoostIcon.SpriteName.empty()) << platform::EnumName(boost);
        EXPECT_FALSE(state.BoostName.empty()) << platform::EnumName(boost);
    }
    Open(std::make_shared<PurchaseBoostPopupParams>(eBoost::shield));
    EXPECT_EQ(boostPopup.m_titleLabel->GetText(),
              Localization::Format(Localization::Popup_PurchaseBoost_Title_Format,
                                   Game::GameDataHelper::GetBoostName(eBoost::shield)));
}

TEST_F(PurchasePopupsTest, ABoostPricedAtTheBalanceIsBoughtSelectedAndClosed) {
    const int before = BoostsOwned(eBoost::health);
    // Exactly the price of the health boost, so this is the edge where a balance equal to the
    // price must still be enough.
    User().Gold.Balance = 8;
    Open(std::make_shared<PurchaseBoostPopupParams>(eBoost::health));
    Press([&] { BoostInputs().OnConfirmPressed(); });
    EXPECT_EQ(BoostsOwned(eBoost::health), before + 1);
    EXPECT_THAT(selected, ElementsAre(eBoost::health));
    EXPECT_FALSE(IsOpen(ePopupTypes::purchaseBoost));
    EXPECT_FALSE(Waiting());
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(PurchasePopupsTest, TooLittleMoneyShowsTheNotEnoughAlertWhoseStoreButtonClosesThePopup) {
    struct Case {
        eBoost boost;
        eCurrency currency;
        const LocString& title;
    };
    for (const Case& c : {Case{eBoost::shield, eCurrency::Cash, Localization::Alert_NotEnoughCash_Title},
                          Case{eBoost::health, eCurrency::Gold, Localization::Alert_NotEnoughGold_Title}}) {
        // Both cases run on one fixture, so the store opened by the first must not be counted in
        // the second.
        stores.clear();
        User().Cash.Balance = 499;  // a cent short of the shield
        // Gold is one short as well, at 7 against the 8 of the health boost, so both prices are
        // missed by the smallest amount.
        User().Gold.Balance = 7;
        Open(std::make_shared<PurchaseBoostPopupParams>(c.boost));
        Press([&] { BoostInputs().OnConfirmPressed(); });
        ASSERT_NE(TopAlert(), nullptr) << platform::EnumName(c.boost);
        EXPECT_EQ(TopAlert()->Params().TitleString, c.title.Str);
        EXPECT_FALSE(Waiting()) << "nothing was sent";
        // The right button leads to the store and the left one declines. The callback is called
        // directly, as a press on the alert would end in it.
        TopAlert()->Params().RightButtonCallback();
        Frames(2);
        EXPECT_THAT(stores, ElementsAre(c.currency));
        // The way to the store has to close the purchase popup too, or the next case would open
        // its popup over this one.
        EXPECT_FALSE(IsOpen(ePopupTypes::purchaseBoost));
        EXPECT_TRUE(selected.empty());
    }
}

TEST_F(PurchasePopupsTest, AFailedBoostPurchaseClosesThePopupSilentlyAndAFailedTokenPurchaseStaysOpen) {
    const int boosts = BoostsOwned(eBoost::shield);
    const int tokens = User().TravelTokens.Balance;
    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));  // every request fails at once
    Frame();
    Open(std::make_shared<PurchaseBoostPopupParams>(eBoost::shield));
    Press([&] { BoostInputs().OnConfirmPressed(); });
    EXPECT_EQ(BoostsOwned(eBoost::shield), boosts);
    EXPECT_TRUE(selected.empty());
    EXPECT_FALSE(IsOpen(ePopupTypes::purchaseBoost));
    EXPECT_FALSE(Waiting());
    // A failed boost purchase leaves nothing in the log, while the failed token purchase below
    // logs one error.
    EXPECT_THAT(errors.Take(), IsEmpty());

    // Opened with the flag that starts a drive after a purchase, so the empty list of drives below
    // is due to the failure and not to the flag.
    Open(std::make_shared<PurchaseTokensPopupParams>(eCurrency::TravelTokens, true));
    Press([&] { TokenInputs().OnPurchasePressed(); });
    EXPECT_EQ(User().TravelTokens.Balance, tokens);
    EXPECT_TRUE(IsOpen(ePopupTypes::purchaseTokens)) << "open for another try";
    EXPECT_FALSE(Waiting());
    EXPECT_THAT(drives, IsEmpty());
    EXPECT_THAT(errors.Take(), ElementsAre("Fail to purchase token of type fastTravelToken"));
}

TEST_F(PurchasePopupsTest, AReplyAfterThePopupHasGoneSkipsWhatIsGone) {
    User().Gold.Balance = 8;
    Open(std::make_shared<PurchaseBoostPopupParams>(eBoost::health));
    // Called without Press, whose eight frames would bring the reply in before the popup could be
    // removed.
    BoostInputs().OnConfirmPressed();
    Frame();  // sent
    EXPECT_TRUE(Waiting());
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::purchaseBoost));
    // The reply comes in during these frames and finds the popup gone. It must still end the
    // network wait, or the game would stay waiting.
    Frames(8);
    EXPECT_FALSE(Waiting());
    // Selecting the boost does not depend on the popup; only the attempt to dismiss it does, and
    // that is what gets logged.
    EXPECT_THAT(selected, ElementsAre(eBoost::health)) << "the boost was bought all the same";
    EXPECT_THAT(errors.Take(), ElementsAre("Trying to dismiss purchase popup when it is already dismissed"));

    // The token popup treats a late reply differently: although it is opened with the drive flag
    // set, the drive is skipped once the popup has gone.
    Open(std::make_shared<PurchaseTokensPopupParams>(eCurrency::ClassicTokens, true));
    TokenInputs().OnPurchasePressed();
    Frame();
    EXPECT_TRUE(Waiting());
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::purchaseTokens));
    Frames(8);
    EXPECT_FALSE(Waiting());
    EXPECT_THAT(drives, IsEmpty()) << "no drive without the popup that asked for it";
}

TEST_F(PurchasePopupsTest, ATokenIsSoldForCashOverGoldAndOnlyTypesOfTokenAreAccepted) {
    // The second parameter is what the state later gives as ExitToGame. Both kinds of token have
    // their own price, 1500 cash for travel and 1000 for classic.
    PurchaseTokensPopupState travel(std::make_shared<PurchaseTokensPopupParams>(eCurrency::TravelTokens, false));
    EXPECT_EQ(travel.CostCurrency, eCurrency::Cash);
    EXPECT_EQ(travel.Cost, 1500);
    EXPECT_EQ(travel.RewardID, eRewards::fastTravelToken);
    EXPECT_EQ(travel.Title, Localization::Popup_Purchase_TravelToken_Title.Str);
    PurchaseTokensPopupState classic(std::make_shared<PurchaseTokensPopupParams>(eCurrency::ClassicTokens, true));
    EXPECT_EQ(classic.Cost, 1000);
    EXPECT_EQ(classic.RewardID, eRewards::classicEntryToken);
    EXPECT_TRUE(classic.ExitToGame);

    // Gold is not a token. The state can still be built, but its currency, reward and title stay
    // empty and one error is logged, so code that reads it must cope with None.
    PurchaseTokensPopupState wrong(std::make_shared<PurchaseTokensPopupParams>(eCurrency::Gold, false));
    EXPECT_EQ(wrong.CostCurrency, eCurrency::None);
    EXPECT_EQ(wrong.RewardID, eRewards::none);
    EXPECT_TRUE(wrong.Title.empty());
    EXPECT_THAT(errors.Take(), ElementsAre("Trying to purchase not supported token type Gold"));
}

TEST_F(PurchasePopupsTest, ABoughtTokenDrivesOnlyWhenOpenedFromDrive) {
    struct Case {
        eCurrency type;
        bool exitToGame;
        // Null stands for no drive at all, as in the third case, where the same travel token is
        // bought without the flag.
        const char* drive;
    };
    for (const Case& c :
         {Case{eCurrency::TravelTokens, true, "Endless"}, Case{eCurrency::ClassicTokens, true, "Classic"},
          Case{eCurrency::TravelTokens, false, nullptr}}) {
        // The cases share one fixture, so drives recorded for the case before would otherwise be
        // counted again.
        drives.clear();
        // A reference to the player's own balance, so the read after the purchase sees the new
        // amount; a copy would still hold the old one.
        Game::CurrencyData& tokens = c.type == eCurrency::TravelTokens ? User().TravelTokens : User().ClassicTokens;
        const int before = tokens.Balance;
        Open(std::make_shared<PurchaseTokensPopupParams>(c.type, c.exitToGame));
        Press([&] { TokenInputs().OnPurchasePressed(); });
        EXPECT_EQ(tokens.Balance, before + 1) << platform::EnumName(c.type);
        EXPECT_FALSE(IsOpen(ePopupTypes::purchaseTokens));
        if (c.drive) {
            EXPECT_THAT(drives, ElementsAre(c.drive));
        } else {
            EXPECT_THAT(drives, IsEmpty());
        }
    }
}

TEST_F(PurchasePopupsTest, TooLittleCashForATokenOffersTheStoreForCash) {
    // One short of the 1000 cash that a classic token costs.
    User().Cash.Balance = 999;
    Open(std::make_shared<PurchaseTokensPopupParams>(eCurrency::ClassicTokens, true));
    Press([&] { TokenInputs().OnPurchasePressed(); });
    ASSERT_NE(TopAlert(), nullptr);
    EXPECT_EQ(TopAlert()->Params().TitleString, Localization::Alert_NotEnoughCash_Title.Str);
    // The left button declines. The purchase popup stays as it was, so the same button can be
    // pressed again and raise the alert a second time.
    TopAlert()->Params().LeftButtonCallback();
    Frames(2);
    EXPECT_TRUE(IsOpen(ePopupTypes::purchaseTokens)) << "declining keeps the popup";
    Press([&] { TokenInputs().OnPurchasePressed(); });
    TopAlert()->Params().RightButtonCallback();
    Frames(2);
    // A single entry: declining the first alert opened no store, and accepting the second opened
    // the one for cash.
    EXPECT_THAT(stores, ElementsAre(eCurrency::Cash));
    EXPECT_FALSE(IsOpen(ePopupTypes::purchaseTokens));
    EXPECT_THAT(drives, IsEmpty());
}

}  // namespace
}  // namespace Tessarine::test
