// The daily log-in reward popup: which day is lit and which are spent, what each tile shows, and the claim.
#include "game/frontend/daily_login/loyalty_popup.h"
#include "game/backend/backend_fixture.h"
#include "game/data/game_data_helper.h"
#include "game/frontend/daily_login/layout.h"

namespace Tessarine::test {
namespace {

namespace G = Tessarine::Game;

// The tile tests build reward states directly from a day index, an item, a run of successive days
// and a cycle of seven, and read back what the tile would show. The popup test then opens the
// built popup for a signed-in player and follows one claim from the press, through the network
// wait, to the closed popup and the changed balances.
TEST(LoyaltyTileTest, TodayIsTheRunOfSuccessiveDaysRoundTheCycle) {
    struct Case {
        int successive;
        int focused;
    };
    const G::DailyLoyaltyItem cash{"Cash", 500};
    // The lit tile is the run modulo 7 and the tiles before it are spent. A run of 9 lights tile 2
    // with 0 and 1 spent, 7 wraps to tile 0 with none spent, and 13 lights tile 6, the last.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{9, 2}, Case{7, 0}, Case{13, 6}}) {
        for (int i = 0; i < 7; ++i) {
            const LoyaltyRewardItemState tile(i, cash, c.successive, 7);
            EXPECT_EQ(tile.Focused(), i == c.focused) << c.successive << " day " << i;
            EXPECT_EQ(tile.Collected(), i < c.focused) << c.successive << " day " << i;
        }
    }
}

TEST(LoyaltyTileTest, ACrateShowsItsSpriteOnceAndACurrencyItsAmount) {
    const LoyaltyRewardItemState crate(3, G::DailyLoyaltyItem{"SupplyCrate", 2}, 0, 7);
    // The item carries a 2 but the tile shows a quantity of 1: for a crate the number goes with
    // the epic sprite and is not an amount, unlike the 3 of the currencies below.
    EXPECT_EQ(crate.Quantity(), 1);
    EXPECT_EQ(crate.Sprite().SpriteName, G::GameDataHelper::GetCrateSprite(G::CratesGameData::eCrate::epic).SpriteName);
    const std::tuple<const char*, G::GameDataTypes::eCurrency> currencies[] = {
        {"TravelToken", G::GameDataTypes::eCurrency::TravelTokens},
        {"ClassicToken", G::GameDataTypes::eCurrency::ClassicTokens},
        {"Gold", G::GameDataTypes::eCurrency::Gold},
    };
    for (const auto& [type, currency] : currencies) {
        const LoyaltyRewardItemState tile(1, G::DailyLoyaltyItem{type, 3}, 0, 7);
        EXPECT_EQ(tile.Quantity(), 3) << type;
        EXPECT_EQ(tile.Sprite().SpriteName, G::GameDataHelper::GetSpriteForCurrency(currency).SpriteName) << type;
    }
}

class LoyaltyPopupTest : public BackendTest {
protected:
    LoyaltyPopupTest() : view(BuildLoyaltyPopup()) { SignIn(); }
    LoyaltyPopup& view;
};

TEST_F(LoyaltyPopupTest, TheTilesShowTheCycleAndTheButtonClaimsTodayAndCloses) {
    ASSERT_TRUE(User().IsDailyLoyaltyCollectable());
    const int goldBefore = User().Gold.Balance + User().Cash.Balance;
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<LoyaltyPopupParams>()));
    Frame();
    const auto* state = dynamic_cast<const LoyaltyPopupState*>(Game().Popups().GetActiveState(ePopupTypes::loyalty));
    ASSERT_TRUE(state);
    ASSERT_EQ(state->Rewards().size(), 7u);
    LoyaltyRewardItemView& first = *view.m_rewardViews.at(0);
    EXPECT_EQ(first.m_dayLabel->GetText(), "DAY 1") << "in the capitals of the captions around it";
    EXPECT_EQ(first.m_quantityLabel->GetText(), "x500");
    EXPECT_TRUE(first.m_focusBackground->IsActive());
    EXPECT_FALSE(view.m_rewardViews.at(1)->m_focusBackground->IsActive());

    PressBack();
    Frames(2);
    ASSERT_TRUE(Game().Popups().GetActiveState(ePopupTypes::loyalty)) << "the back key does not close it";

    EventProcessor::TriggerUserInputEvent(LoyaltyPopupCollectEvent());
    Frame();
    // Looked at before the queues are pumped, while the claim is out and its reply has not been
    // handled.
    EXPECT_TRUE(Game().IsWaitingForNetwork());
    for (int pump = 0; pump < 6; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
    EXPECT_FALSE(Game().IsWaitingForNetwork());
    // The wait ends with the reply; this frame lets the popup's closing go through before it is
    // looked up.
    Frame();
    EXPECT_FALSE(Game().Popups().GetActiveState(ePopupTypes::loyalty));
    EXPECT_FALSE(User().IsDailyLoyaltyCollectable());
    EXPECT_GT(User().Gold.Balance + User().Cash.Balance, goldBefore) << "day one's cash arrived";
}

}  // namespace
}  // namespace Tessarine::test
