// The platform's in-app store, stood in for: it lists products with price texts and sells one once the player has
// confirmed, taking no money. Answers come on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StoreProduct {
    std::string id;
    double usd = 0.0;  // the reference price, from which the price text is made
};

class StoreService {
public:
    // Why a purchase was not made; 0 is none.
    enum ePurchaseError { none = 0, cancelled = 1, unknownProduct = 2, unavailable = 3, busy = 4 };

    using RetrieveCallback = std::function<void(bool zSuccess)>;
    // A granted purchase carries a transaction id that no other purchase shares.
    using PurchaseCallback = std::function<void(ePurchaseError zError, const std::string& zTransactionId)>;
    // Shows the player the product and its price, says that no money is taken, and answers yes or no.
    using Confirmation =
        std::function<void(const StoreProduct& zProduct, const std::string& zPriceText, std::function<void(bool)>)>;

    static StoreService& Instance();

    // The products the store offers, in its order; the game fills them from its product catalogue.
    void SetProducts(std::vector<StoreProduct> zProducts) { m_products = std::move(zProducts); }
    bool IsReady() const { return m_ready; }
    bool IsRetrieving() const { return m_retrieving.has_value(); }
    // Does nothing when the list is ready or on its way.
    void Retrieve(RetrieveCallback zDone);
    int ProductCount() const { return m_ready ? static_cast<int>(m_products.size()) : 0; }
    const std::string& ProductId(int zIndex) const { return m_products.at(static_cast<size_t>(zIndex)).id; }
    // Empty for a product the store does not offer.
    std::string PriceText(std::string_view zId) const;

    void SetConfirmation(Confirmation zConfirmation) { m_confirmation = std::move(zConfirmation); }
    void Purchase(std::string_view zId, PurchaseCallback zDone);

    // The store's per-frame processing, from which every answer comes.
    void Update();

    // Controls for tests and the scripted player.
    void SetAvailable(bool zAvailable) { m_available = zAvailable; }
    // Answers every confirmation at once with zYes, in place of the player; empty asks the player again.
    void AnswerConfirmations(std::optional<bool> zYes) { m_autoAnswer = zYes; }

private:
    const StoreProduct* Find(std::string_view zId) const;
    void Later(std::function<void()> zAnswer) { m_pending.push_back(std::move(zAnswer)); }

    std::vector<StoreProduct> m_products;
    bool m_ready = false;
    bool m_available = true;
    std::optional<RetrieveCallback> m_retrieving;
    bool m_purchasing = false;
    Confirmation m_confirmation;
    std::optional<bool> m_autoAnswer;
    std::vector<std::function<void()>> m_pending;
    int m_nextTransaction = 1;
    std::string m_nonce;
};

}  // namespace platform
