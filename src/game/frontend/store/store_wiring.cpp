#include "game/frontend/store/store_wiring.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/purchase/purchase_popups.h"
#include "game/frontend/store/store_mode.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/overlays/top_bar.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/store_service.h"

namespace Tessarine {

using Game::GameDataHelper;

namespace {
// The purchase confirmation on screen and the answer it owes the store. A confirmation that closes without an answer
// (the back key, or a restart that drops every alert) is a no: otherwise the purchase would wait for good and the
// store would refuse every later one as busy.
struct OpenConfirmation {
    int alertID = -1;
    std::function<void(bool)> answer;  // empty once given
};

OpenConfirmation& Confirmation() { return platform::RunScoped<OpenConfirmation>(); }

bool IsAlertShown(int zAlertID) {
    if (!StateManager::Instance) return false;
    for (const AlertStatePtr& alert : StateManager::Common().Alerts().ActiveAlerts()) {
        if (alert->UniqueID() == zAlertID) return alert->Phase() != eAlertPhase::DISMISSED;
    }
    return false;
}

void SettleClosedConfirmation() {
    OpenConfirmation& open = Confirmation();
    if (!open.answer || IsAlertShown(open.alertID)) return;
    const std::function<void(bool)> answer = std::exchange(open.answer, {});
    answer(false);
}

// The platform's store answers from its own per-frame processing.
class StoreServicePump final : public MonitorBase {
public:
    bool IsActive() override { return true; }
    void Update() override {
        SettleClosedConfirmation();
        platform::StoreService::Instance().Update();
    }
};

void OpenStoreStacked(eStoreCurrency zCurrency) {
    EventProcessor::TriggerUserInputEvent(
        ChangeModeEvent(std::make_shared<StoreModeParams>(zCurrency), eNavStackAction::STACK));
}

eStoreCurrency FromTopBar(TopBarLinks::eStoreFocus zFocus) {
    switch (zFocus) {
        case TopBarLinks::eStoreFocus::Gold: return eStoreCurrency::Gold;
        case TopBarLinks::eStoreFocus::Cash: return eStoreCurrency::Cash;
        default: return eStoreCurrency::None;
    }
}

// The player confirms each purchase on the device: the product, its price, and that no money is taken here.
void ConfirmOnDevice(const platform::StoreProduct& zProduct, const std::string& zPriceText,
                     std::function<void(bool)> zAnswer) {
    const auto item = platform::ParseEnum<eStoreItem>(zProduct.id);
    const std::string name = item ? GameDataHelper::GetStoreItemDisplayNameForID(*item) : zProduct.id;
    // Each button gives the answer once; the pump gives a no for a confirmation closed without one.
    const auto give = [](bool zYes) {
        if (const std::function<void(bool)> answer = std::exchange(Confirmation().answer, {})) answer(zYes);
    };
    auto params = std::make_shared<DualChoiceAlertParams>(
        std::string(Localization::Alert_ConfirmPurchase_Title.Str),
        Localization::Format(Localization::Alert_ConfirmPurchase_Message_Format, name, zPriceText),
        std::string(Localization::Button_Cancel.Str), std::string(Localization::Button_Buy.Str),
        [give] { give(false); }, [give] { give(true); });
    // The store asks one at a time, so an answer still owed here belongs to a confirmation that is gone.
    if (const std::function<void(bool)> owed = std::exchange(Confirmation().answer, {})) owed(false);
    Confirmation() = {params->AlertID, std::move(zAnswer)};
    EventProcessor::TriggerEvent(ShowAlertEvent(std::move(params)));
}
}  // namespace

void RegisterStoreState() { ModeStateFactory::Register(eMode::Store, &ModeStateFactory::Create<StoreModeState>); }

void AddStoreProcessor(ModeEventProcessor& zModes) { zModes.AddChild<StoreModeEventProcessor>(); }

void AddStoreController(KorvaneModesControllerHolder& zHolder) { zHolder.CreateController<StoreModeController>(); }

void WireStoreScreen(MonitorsManager& zMonitors) {
    zMonitors.RegisterMonitor(std::make_unique<StoreMonitor>());
    zMonitors.RegisterMonitor(std::make_unique<StoreServicePump>());
    TopBarLinks& topBar = TopBarLinks::Instance();
    topBar.openStore = [](TopBarLinks::eStoreFocus zFocus) { OpenStoreStacked(FromTopBar(zFocus)); };
    topBar.focusStore = [](TopBarLinks::eStoreFocus zFocus) {
        EventProcessor::TriggerUserInputEvent(FocusOnItemStoreEvent(FromTopBar(zFocus)));
    };
    PurchaseLinks::Instance().openStore = [](eCurrency zCurrency) { OpenStoreStacked(zCurrency); };
    platform::StoreService& store = platform::StoreService::Instance();
    // The platform's store sells what the catalogue lists, at its reference prices.
    std::vector<platform::StoreProduct> products;
    for (const Game::ProductDeserialisedJsonData& product : Game::GameData::Instance().InAppPurchases.All()) {
        products.push_back({product.ID, product.USD});
    }
    if (!products.empty()) store.SetProducts(std::move(products));
    store.SetConfirmation(&ConfirmOnDevice);
}

}  // namespace Tessarine
