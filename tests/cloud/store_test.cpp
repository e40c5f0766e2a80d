// The store stand-in and the purchase script together: confirmation, answers on a later frame, one grant per purchase.
#include "platform/sdk/store_service.h"
#include "script_fixture.h"

namespace {

namespace game = Tessarine::Game;
using platform::StoreService;

// Drives the store and the purchase script in turn. The store takes requests at once but hands out
// its results in Update, so each step pumps it before looking. The transaction it gives is then
// passed to the script, which grants the gold.
class StoreTest : public test::ScriptTest {
protected:
    StoreService m_store;
};

TEST_F(StoreTest, APurchaseAsksThePlayerAndIsGrantedOnce) {
    NewPlayer();
    m_store.SetProducts({{"H99", 0.99}, {"BSTARTER", 1.99}});
    bool ready = false;
    m_store.Retrieve([&](bool zSuccess) { ready = zSuccess; });
    EXPECT_FALSE(ready);
    m_store.Update();
    ASSERT_TRUE(ready);
    EXPECT_EQ(m_store.PriceText("H99"), "$0.99");

    // Keeps the store's callback so that the test, as the player, decides when and how to answer.
    std::function<void(bool)> answer;
    std::string shownPrice;
    m_store.SetConfirmation(
        [&](const platform::StoreProduct&, const std::string& zPrice, std::function<void(bool)> zAnswer) {
            shownPrice = zPrice;
            answer = std::move(zAnswer);
        });
    std::optional<std::pair<StoreService::ePurchaseError, std::string>> result;
    const auto done = [&](StoreService::ePurchaseError zError, const std::string& zTransaction) {
        result = std::pair(zError, zTransaction);
    };
    m_store.Purchase("H99", done);
    EXPECT_EQ(shownPrice, "$0.99");
    answer(false);
    m_store.Update();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first, StoreService::cancelled);

    // Cleared so that the earlier cancellation can't pass for the new answer.
    result.reset();
    m_store.Purchase("H99", done);
    answer(true);
    EXPECT_FALSE(result) << "answered inside the call";
    m_store.Update();
    ASSERT_TRUE(result && result->first == StoreService::none);
    // Doubled braces come out single: transaction T gives {"productId":"H99","transactionId":"T"}.
    const std::string purchase = fmt::format(R"({{"productId":"H99","transactionId":"{}"}})", result->second);
    EXPECT_EQ(Call("PurchaseProduct", purchase).currency->Gold->balance, 150);
    Refused("PurchaseProduct", purchase);

    result.reset();
    // S1 is not in SetProducts, so the error comes without the player answering.
    m_store.Purchase("S1", done);
    m_store.Update();
    EXPECT_EQ(result->first, StoreService::unknownProduct);
}

}  // namespace
