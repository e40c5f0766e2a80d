// Apart from the screen's other sources: the purchase popups' header brings a currency badge of its own.
#include "game/frontend/purchase/purchase_popups.h"
#include "game/race/classic_prerace/classic_mode.h"

namespace Tessarine::Game {

void WireClassicPurchases() {
    RaceModeScreens::Instance().openClassicTokens = [](bool zExitToGame) {
        EventProcessor::TriggerEvent(
            ShowPopupEvent(std::make_shared<PurchaseTokensPopupParams>(eCurrency::ClassicTokens, zExitToGame)));
    };
    PurchaseLinks::Instance().classicDrive = [] { EventProcessor::TriggerEvent(ClassicDriveEvent()); };
}

}  // namespace Tessarine::Game
