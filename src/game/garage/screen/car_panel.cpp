// The garage's car panel: the showroom car with the previewed variants, and the level-up or equip and buy offer;
// and the unlock panel of a locked car, which stands in the level-up's place.
#include "game/garage/screen/garage_screen.h"

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/garage/screen/view_refs.h"
#include "game/garage/showroom/showroom.h"
#include "game/services/localization.h"

namespace Tessarine {
namespace {

using L = Localization;
using Helper = Game::GameDataHelper;
using ePin = Game::Notifications::eType;

using namespace GarageViews;

// The result can be null, so callers test it before use.
const Game::VehicleData* PlayerCar(eVehicle zVehicleID) {
    return Game::MetaData::Instance().User().Garage().GetVehicle(zVehicleID);
}

}  // namespace

// The handlers read the callbacks when a button is pressed, not here, so the callbacks may be set
// or replaced after wiring.
void GarageCarSelectView::Wire() {
    Listen(m_levelUpButton, [this] { OnLevelUpPressed(); });
    Listen(m_skipLevelUpButton, [this] { OnSkipLevelUpPressed(); });
    Listen(m_equipButton, [this] { OnEquipPressed(); });
    Listen(m_buyButton, [this] { OnBuyPressed(); });
    if (platform::ui::RawImage* image = m_carDisplay) CarDrag::Wire(image->GetNode());
}

void GarageCarSelectView::OnLevelUpPressed() {
    // The callback is copied before the call, so a handler that replaces m_callback does not
    // destroy the function it is running in.
    if (const auto callback = m_callback) callback(eCarUpgrade::Star);
}

void GarageCarSelectView::OnSkipLevelUpPressed() {
    // A skip sends the same value as a level-up, so the call itself does not tell the receiver
    // which button was pressed.
    if (const auto callback = m_callback) callback(eCarUpgrade::Star);
}

void GarageCarSelectView::OnEquipPressed() { CustomItemPressed(eCustomizationAction::Equip); }
void GarageCarSelectView::OnBuyPressed() { CustomItemPressed(eCustomizationAction::Buy); }

void GarageCarSelectView::CustomItemPressed(eCustomizationAction zAction) {
    const GarageModeState* state = CurrentGarageState();
    // The item is taken from the state at the moment of the press, so the kind and id sent are
    // those now on screen. With no garage or no item the press is dropped.
    const CustomItemStateBase* item = state ? state->GetOnScreenCustomisationItemState() : nullptr;
    if (!item) return;
    if (const auto callback = m_customisationItemCallback) callback(zAction, item->CustomType, item->ItemID);
}

// Both records must describe the same car: the model, name and stars come from zStar, while the
// smoke and light colours are looked up with the id in zData.
void GarageCarSelectView::UpdateData(const VehicleGameData& zData, const VehicleStarUpgradeState& zStar) {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    const eVehicle id = zStar.VehicleID;
    const auto model = Helper::GetCarModel(id);
    const auto paintJob = Helper::GetCarPaintjob(state->SelectedDecalID());
    const auto wheel = Helper::GetCarWheel(state->SelectedRimID());
    const platform::Color smoke = Helper::GetCarSmoke(zData.VehicleID(), state->SelectedSmokeID());
    const platform::Color light = Helper::GetCarLighting(zData.VehicleID(), state->SelectedLightingID());
    // For the car already on show only its parts and colours are set again. A change of car also
    // switches the display on, attaches the showroom picture and may clear the unlock pin.
    if (id == m_lastVehicleID) {
        UIVehicleDisplayManager::SetVehicle(model, wheel, paintJob, light);
        UIVehicleDisplayManager::SetSmoke(smoke);
    } else {
        UIVehicleDisplayManager::SetActive(true);
        UIVehicleDisplayManager::SetVehicle(model, wheel, paintJob, light);
        UIVehicleDisplayManager::SetSmoke(smoke);
        ShowShowroomPicture(m_carDisplay);
        const Game::VehicleData* car = PlayerCar(id);
        if (car && car->CanUnlockByBlueprints()) {
            Pins().ClearNotification(ePin::CarToUnlock);
            Show(m_notificatioPin, false);
        }
    }
    UpdateStarLevel(zStar);
    SetText(m_vehicleName, Helper::GetVehicleDisplayNameFromID(id));
    UpdateUpgradeContainer(*state, zStar);
    UpdateCustomisationContainer(*state);
    // Stored last, because the comparison above needs the id from the previous call.
    m_lastVehicleID = id;
}

void GarageCarSelectView::UpdateStarLevel(const VehicleStarUpgradeState& zStar) {
    if (StarLevelView* stars = m_starLevelViewDisplay) stars->SetStarLevel(zStar.Level);
}

void GarageCarSelectView::UpdateUpgradeContainer(const GarageModeState& zState, const VehicleStarUpgradeState& zStar) {
    const bool shown = zState.CurrentLayout() == eGarageLayout::Upgrade;
    Show(m_upgradeContainer, shown);
    // While the container is hidden its buttons keep their old state. They are all worked out
    // again on the first call that shows it.
    if (!shown) return;
    const bool unlocked = zState.IsVehicleUnlocked();
    const bool open = unlocked && !zStar.IsMaxLevel;
    const bool canUp = zStar.CanUpgrade(true);
    const bool running = zStar.IsUpgrading;
    bool offer = open && canUp && !running;
    Show(m_skipLevelUpButton, open && running);
    Show(m_levelUpInfo, open && !canUp);
    // The label is written anew on each call, so the countdown moves only as often as this view is
    // updated.
    if (running) {
        SetText(m_skipLevelUpLabel,
                L::Format(L::Screen_Garage_LevelingUpFormat,
                          Helper::GetStringFromUpgradeTimeLeft(Utils::GetTimeLeftShown(zStar.UpgradeEndDate))));
    } else if (!canUp) {
        // With a requirement of 5 and 3 upgrades done, the label asks for 2 more.
        const int missing = zStar.UpgradeRequirement - zStar.CurrentUpgrades;
        if (missing <= 0) {
            offer = !zStar.IsMaxLevel;
            Show(m_levelUpInfo, false);
        } else {
            SetText(m_levelUpLabel, L::Format(L::Screen_Garage_LevelUpUpgradeFormat, missing));
        }
    }
    Show(m_levelUpButton, offer);
    // The offer is on screen, so the pin that points to it has done its work.
    if (offer) Pins().ClearNotification(ePin::LevelUpCar);
}

void GarageCarSelectView::UpdateCustomisationContainer(const GarageModeState& zState) {
    const bool shown = zState.CurrentLayout() == eGarageLayout::Customise;
    Show(m_customisationContainer, shown);
    if (!shown) return;
    const CustomItemStateBase* item = zState.GetOnScreenCustomisationItemState();
    if (!item) {
        // With no item, all four parts are hidden by hand, otherwise the offer for the previous
        // item would stay on screen.
        Show(m_equipButton, false);
        Show(m_buyButton, false);
        Show(m_lockedContainer, false);
        Show(m_installedContainer, false);
        return;
    }
    // The four conditions exclude one another: unavailable shows the lock, available but not owned
    // shows buy, owned but not equipped shows equip, and equipped shows installed. An equipped
    // item on a locked car shows none of them.
    Show(m_equipButton, item->Available && item->Owned && !item->Equipped);
    Show(m_buyButton, item->Available && !item->Owned);
    Show(m_lockedContainer, !item->Available);
    // Only a car of the player's has something installed; a locked one shows its stock parts as they come.
    Show(m_installedContainer, zState.IsVehicleUnlocked() && item->Available && item->Owned && item->Equipped);
    // The cost and blueprint figures are set whichever part is visible, so they already match the
    // item when theirs appears.
    if (CurrencyView* cost = m_buyCostView) cost->Set(CurrencyView::eCurrency::Cash, item->Cost);
    if (CurrencyView* blueprints = m_blueprintsRequirements) {
        blueprints->SetForSprite(item->IconSprite, item->BlueprintOwned, item->BlueprintNeeded);
    }
}

void GarageCarSelectView::AfterLastRefresh() {
    if (platform::ui::RawImage* image = m_carDisplay) image->SetTexture(std::shared_ptr<platform::Texture>());
    // Forgetting the car goes with dropping the texture. The next update then takes the full path
    // and attaches the picture again, even for the same car; without this the display would stay
    // empty.
    m_lastVehicleID = eVehicle::none;
    UIVehicleDisplayManager::DestroySmoke();
}

void GarageCarSelectView::SetActive(bool zActive) {
    Show(m_container, zActive);
    Show(m_navigationButtonsContainer, zActive);
    // The pin needs both an active panel and an active notification, so hiding the panel hides the
    // pin without clearing the notification.
    Show(m_notificatioPin, zActive && Pins().IsNotificationActive(ePin::CarToUnlock));
}

void GarageUnlockCarView::UpdateView(const VehicleUnlockState& zState) {
    // Having exactly enough counts as enough: 10 of 10 offers the blueprint unlock, 9 of 10 the
    // gold one. The underscore is there because short is a keyword.
    const bool short_ = zState.CurrentBlueprints < zState.BlueprintsCost;
    Show(m_unlockGoldContainer, short_);
    Show(m_unlockBlueprintsContainer, !short_);
    if (CurrencyView* cost = m_unlockGoldCostView) cost->Set(CurrencyView::eCurrency::Gold, zState.GoldCost);
    SetText(m_blueprintRequirement,
            L::Format(L::Unlock_Button_Format, zState.CurrentBlueprints, zState.BlueprintsCost));
}

}  // namespace Tessarine
