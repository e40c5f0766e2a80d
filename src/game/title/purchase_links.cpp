// Apart from the other links: the purchase popups' header brings a currency badge of its own.
#include "game/frontend/purchase/purchase_popups.h"
#include "game/race/classic_prerace/classic_mode.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/race_modes.h"
#include "game/title/screen_links.h"

namespace Tessarine {

// Nothing is shown or triggered here: the links are given callables, and the events and popup
// parameters are built when a screen calls one. Running this again simply replaces the callables.
void WirePurchaseLinks() {
    EndlessPurchases::OfferBoost = [](eRaceBoost zBoost) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PurchaseBoostPopupParams>(zBoost)));
    };
    EndlessPurchases::OfferTravelTokens = [](bool zExitToGame) {
        EventProcessor::TriggerEvent(
            ShowPopupEvent(std::make_shared<PurchaseTokensPopupParams>(eCurrency::TravelTokens, zExitToGame)));
    };
    // Both token links open the same popup type; the currency is what tells them apart, and
    // zExitToGame passes through unchanged.
    Game::RaceModeScreens::Instance().openClassicTokens = [](bool zExitToGame) {
        EventProcessor::TriggerEvent(
            ShowPopupEvent(std::make_shared<PurchaseTokensPopupParams>(eCurrency::ClassicTokens, zExitToGame)));
    };
    PurchaseLinks& purchases = PurchaseLinks::Instance();
    purchases.selectEndlessBoost = [](eRaceBoost zBoost) {
        // The controller is looked up at the moment of the choice, not at wiring, and with none
        // there the choice is dropped.
        if (EndlessModeController* controller = EndlessmodeController()) controller->SelectBoost(zBoost);
    };
    purchases.endlessDrive = [] { EventProcessor::TriggerEvent(EndlessDriveEvent()); };
    purchases.classicDrive = [] { EventProcessor::TriggerEvent(Game::ClassicDriveEvent()); };
}

}  // namespace Tessarine
