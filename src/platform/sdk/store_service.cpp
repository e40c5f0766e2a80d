/*
 * Sells products one at a time, with every answer queued until Update() runs it. A successful
 * Retrieve has to be answered before prices or purchases work. A purchase then passes its checks,
 * asks for confirmation and queues its result.
 */
#include "platform/sdk/store_service.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/core/run_scope.h"

namespace platform {

StoreService& StoreService::Instance() { return RunScoped<StoreService>(); }

const StoreProduct* StoreService::Find(std::string_view zId) const {
    for (const StoreProduct& product : m_products) {
        if (product.id == zId) return &product;
    }
    return nullptr;
}

void StoreService::Retrieve(RetrieveCallback zDone) {
    if (m_ready || m_retrieving) return;
    m_retrieving = std::move(zDone);
    Later([this] {
        // The callback is taken out and the request cleared before it runs, so after a failure it
        // can call Retrieve again.
        RetrieveCallback done = std::move(*m_retrieving);
        m_retrieving.reset();
        m_ready = m_available;
        if (done) done(m_ready);
    });
}

std::string StoreService::PriceText(std::string_view zId) const {
    const StoreProduct* product = m_ready ? Find(zId) : nullptr;
    // A price of 1.5 becomes "$1.50".
    return product ? fmt::format("${:.2f}", product->usd) : std::string();
}

void StoreService::Purchase(std::string_view zId, PurchaseCallback zDone) {
    const StoreProduct* product = Find(zId);
    const auto answer = [this, zDone](ePurchaseError zError, std::string zTransaction) {
        Later([zDone, zError, zTransaction] {
            if (zDone) zDone(zError, zTransaction);
        });
    };
    if (!m_available || !m_ready) return answer(unavailable, {});
    if (!product) return answer(unknownProduct, {});
    if (m_purchasing) return answer(busy, {});
    m_purchasing = true;
    // The nonce is drawn once and then kept; only confirmed purchases advance the counter, giving
    // T-0000002a-1, then T-0000002a-2.
    if (m_nonce.empty()) m_nonce = fmt::format("{:08x}", Random::Shared().Next());
    const auto decide = [this, answer](bool zYes) {
        m_purchasing = false;
        if (!zYes) return answer(cancelled, {});
        answer(none, fmt::format("T-{}-{}", m_nonce, m_nextTransaction++));
    };
    if (m_autoAnswer) {
        decide(*m_autoAnswer);
    } else if (m_confirmation) {
        // Until the confirmation calls decide, further purchases are answered with busy.
        m_confirmation(*product, PriceText(zId), decide);
    } else {
        decide(false);  // nobody to ask
    }
}

void StoreService::Update() {
    // The queue is swapped out first, so answers added by a callback wait for the next Update()
    // and cannot disturb this loop.
    for (auto& answer : std::exchange(m_pending, {})) answer();
}

}  // namespace platform
