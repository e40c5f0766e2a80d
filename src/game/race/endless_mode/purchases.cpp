// The purchase popups that the pre-race screen opens, and their links back to it.
#include "game/frontend/purchase/purchase_popups.h"
#include "game/race/endless_mode/endless_mode.h"

namespace Tessarine {

void EndlessPurchases::OfferBoost(eRaceBoost zBoost) {
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PurchaseBoostPopupParams>(zBoost)));
}

void EndlessPurchases::OfferTravelTokens(bool zExitToGame) {
    EventProcessor::TriggerEvent(
        ShowPopupEvent(std::make_shared<PurchaseTokensPopupParams>(eCurrency::TravelTokens, zExitToGame)));
}

// Each link finds its target when it is called, not when it is wired. A boost chosen while no
// controller exists is dropped, and nothing here holds a controller that could have gone.
void WireEndlessMode() {
    PurchaseLinks& purchases = PurchaseLinks::Instance();
    purchases.selectEndlessBoost = [](eRaceBoost zBoost) {
        if (EndlessModeController* controller = FindEndlessModeController()) controller->SelectBoost(zBoost);
    };
    // Driving off needs no controller here, since the event carries the request.
    purchases.endlessDrive = [] { EventProcessor::TriggerEvent(EndlessDriveEvent()); };
}

}  // namespace Tessarine
