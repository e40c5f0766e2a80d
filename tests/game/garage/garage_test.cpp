// The garage against the real service and the shipped catalogues: its records, the controller's moves, and the
// upgrade, skip, unlock and custom-item popups, including replies that arrive after the popup or the garage has gone.
#include "game/backend/backend_fixture.h"
#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/state/korvane_controller.h"
#include "game/garage/custom_item/custom_item_popup.h"
#include "game/garage/garage_controller.h"
#include "game/garage/screen/garage_screen.h"
#include "game/garage/screen/layout.h"
#include "game/garage/skip_upgrade/skip_upgrade_popup.h"
#include "game/garage/unlock_car/unlock_car_popup.h"
#include "game/garage/upgrade/upgrade_popups.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/currency_view.h"
#include "game/shell/onboarding/onboarding.h"
#include "platform/core/backend_wire.h"
#include "platform/core/log.h"

namespace Tessarine::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using eLayout = GarageMode::eLayout;
using eStoreFocus = TopBarLinks::eStoreFocus;

// Puts the real garage state and controller in place of the fixture's, signs in, and leaves the
// player settled before a test opens the garage. The popups are built first of all, and store
// requests are collected in a list rather than opening a store, so that tests can compare which
// focus was asked for.
class GarageTest : public BackendTest {
protected:
    // The garage's hints are seen already unless a test asks for them.
    explicit GarageTest(bool zHintsSeen = true)
        : propertyPopup(BuildVehiclePropertyUpgradePopup()),
          starPopup(BuildVehicleStarUpgradePopup()),
          skipPopup(BuildSkipPropertyUpgradePopup()),
          unlockPopup(BuildVehicleUnlockPopup()),
          customPopup(BuildPurchaseCustomItemPopup()) {
        // The fixture's stand-in gives way to the garage's own state and controller.
        ModeStateFactory::Register(eMode::Garage, &ModeStateFactory::Create<GarageModeState>);
        // The controllers already there for this mode are removed first, so that a garage event is
        // handled by the new controller alone.
        KorvaneGameController::GameInstance->GameModes().RemoveControllers(eMode::Garage);
        KorvaneGameController::GameInstance->GameModes().CreateController<GarageModeController>();
        SignIn();
        // The callback holds this fixture, so the destructor puts the links back to their
        // defaults; a later call would otherwise reach an object that is gone.
        TopBarLinks::Instance().openStore = [this](eStoreFocus zFocus) { stores.push_back(zFocus); };
        Game::AttachOnBoarding();  // the garage's hints are the game's on-boarding alerts
        // A hint left undone would come up as an alert of its own, and TopAlert() might then
        // return the hint in place of the alert a test expects.
        if (zHintsSeen) {
            for (eOnBoarding step : {eOnBoarding::unlock_car, eOnBoarding::upgrade_car, eOnBoarding::levelup_car}) {
                Game::OnBoardingController::Instance().CompleteOnBoarding(step);
            }
            Frames(12);  // the completions reach the service before anything else is asked
        }
        Settle();
        // Takes away whatever signing in has logged, so that a test's own check of the errors sees
        // only what the test caused.
        errors.Take();
    }
    ~GarageTest() override { TopBarLinks::Instance() = TopBarLinks{}; }

    // Cash, gold and parts enough for anything, granted by the service.
    void Rich() {
        MakeTester();
        EXPECT_TRUE(Raise(CheatMetaEvent()).Success);
    }
    void OpenGarage(eVehicle zCar = eVehicle::none, eLayout zLayout = eLayout::Upgrade) {
        auto params = std::make_shared<GarageModeParams>();
        // With no car named, the params keep their own default, and the garage opens on the
        // player's current car.
        if (zCar != eVehicle::none) params->DisplayVehicleID = zCar;
        params->Layout = zLayout;
        EventProcessor::TriggerEvent(ChangeModeEvent(params));
        Settle();
    }
    void Open(PopupParamsPtr zParams) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::move(zParams)));
        Frames(2);
    }
    // Enough frames for the press to be handled and the service's reply to come back.
    void Press(void (*zPress)()) {
        zPress();
        Frames(8);
    }
    // The state is looked up anew at each call, so a test that leaves the garage and opens it
    // again reads the new state. References to records taken from an earlier call may be out of
    // date after a refresh.
    const GarageModeState& Garage() const {
        const GarageModeState* state = CurrentGarageState();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    GarageModeController& Controller() { return *GarageModeController::Find(); }
    bool IsOpen(ePopupTypes zType) const { return Game().Popups().GetActiveState(zType) != nullptr; }
    bool Waiting() const { return KorvaneStateManager::Game().IsWaitingForNetwork(); }
    template <class S>
    const S* TopAlert() const {
        // Only the newest alert is looked at. Null means either that there is none or that it is
        // of another type, so a null result for one alert type does not by itself prove that no
        // alert is up.
        const auto& alerts = Game().Alerts().ActiveAlerts();
        return alerts.empty() ? nullptr : dynamic_cast<const S*>(alerts.back().get());
    }
    Game::VehicleData& Car(eVehicle zCar) { return *User().Garage().GetVehicle(zCar); }
    // Built from the engine record as it stands at the call, so the garage has to be open and any
    // change to the car made and refreshed before this is used.
    std::shared_ptr<VehiclePropertyUpgradePopupParams> EngineParams() {
        return std::make_shared<VehiclePropertyUpgradePopupParams>(
            *Garage().GetVehicleUpgradeState(eCarUpgrade::Engine));
    }
    void Offline(bool zOffline) {
        EventProcessor::TriggerEvent(SetGameOfflineEvent(zOffline));
        Frame();
    }

    VehiclePropertyUpgradePopup& propertyPopup;
    VehicleStarUpgradePopup& starPopup;
    SkipPropertyUpgradePopup& skipPopup;
    VehicleUnlockPopup& unlockPopup;
    PurchaseCustomItemPopup& customPopup;
    std::vector<eStoreFocus> stores;
};

// Model

TEST_F(GarageTest, DefaultParamsOpenOnTheCurrentCarWithItsRecordsBuilt) {
    OpenGarage();
    const GarageModeState& garage = Garage();
    EXPECT_EQ(garage.VehicleID(), User().GetCurrentVehicle());
    EXPECT_EQ(garage.CurrentLayout(), eLayout::Upgrade);
    EXPECT_EQ(garage.CurrentCustomization(), eCustomisation::None);
    EXPECT_TRUE(garage.IsVehicleUnlocked());
    // Exactly the four kinds bought with parts. The star level is not in this list but has a
    // record of its own, which is why the lookup for it below finds nothing.
    ASSERT_EQ(garage.VehicleUpgrades().size(), 4u);
    EXPECT_EQ(garage.VehicleUpgrades()[0]->UpgradeID, eCarUpgrade::Engine) << "engine, nitrous, tyres, weight";
    EXPECT_EQ(garage.VehicleUpgrades()[3]->UpgradeID, eCarUpgrade::Weight);
    EXPECT_EQ(garage.CratesStates().size(), 5u);
    // The first item of every kind is the stock one: owned from the start, at no price and without
    // blueprints. Other tests lean on this when they equip item 0.
    for (const CustomItemList* list :
         {&garage.RimsStates(), &garage.DecalsStates(), &garage.LightingStates(), &garage.SmokesStates()}) {
        ASSERT_FALSE(list->empty());
        const CustomItemStateBase& first = *list->front();
        EXPECT_TRUE(first.Owned && first.Available) << platform::EnumName(first.CustomType);
        EXPECT_EQ(first.Cost, 0);
        EXPECT_EQ(first.BlueprintNeeded, 0);
        EXPECT_FALSE(first.IconSprite.SpriteName.empty());
    }
    // Two lookups that must fail. Each returns null and logs one line, so callers have to check
    // the result; the log is compared in the order of the two calls.
    EXPECT_EQ(garage.GetVehicleUpgradeState(eCarUpgrade::Star), nullptr);
    EXPECT_EQ(garage.GetRimState(999), nullptr);
    EXPECT_THAT(errors.Take(),
                ElementsAre("Failed to find vehicle upgrade state for upgrade Star", "Couldn't find rim with ID 999"));
}

TEST_F(GarageTest, EachPropertyRecordTracesItsQualityToTheDebugLogNotTheErrorLog) {
    OpenGarage();
    std::vector<std::string> traces;
    // Installed only after the garage has opened, so the traces from building it the first time
    // are not counted. It refers to the vector declared above it, which therefore outlives it.
    const platform::LogListener listener([&traces](platform::eLogLevel zLevel, std::string_view zLine) {
        if (zLevel == platform::eLogLevel::info && zLine.find(" QUALITY: ") != std::string_view::npos) {
            traces.emplace_back(zLine);
        }
    });
    // Rebuilds the records once without changing anything, which must give exactly one trace for
    // each property, in the order of the records.
    Controller().RefreshVehicle(false);
    const Game::VehicleData& car = Car(Garage().VehicleID());
    std::vector<std::string> expected;
    for (const auto& upgrade : Garage().VehicleUpgrades()) {
        expected.push_back(fmt::format("{} QUALITY: {}", platform::EnumName(upgrade->UpgradeID),
                                       car.GetEffectiveUpgrades01(upgrade->UpgradeID)));
    }
    EXPECT_THAT(traces, testing::ElementsAreArray(expected));
    // A search from position 0 that returns 0 means the line starts with this text. It pins down
    // the name as written in the log, independently of the function used for the expected lines.
    EXPECT_EQ(traces.front().rfind("Engine QUALITY: ", 0), 0u);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(GarageTest, StackingAScreenAndComingBackKeepsCarLayoutAndTabButDropsThePreviews) {
    OpenGarage();
    Controller().NextVehicle();
    const eVehicle shown = Garage().VehicleID();
    Controller().ChangeLayout(eLayout::Customise);
    Controller().ChangeCustomization(eCustomisation::Decal, true);
    // A preview only: the variant is shown on the car but not equipped. It is the one thing that
    // must be lost on the way back.
    Controller().SelectCustomItem(eCustomisation::Decal, 2);
    // Stacked, not replaced, so that the back event further down has a garage to return to.
    EventProcessor::TriggerEvent(
        ChangeModeEvent(std::make_shared<ModeParams>(eMode::Settings), eNavStackAction::STACK));
    Settle();
    EventProcessor::TriggerUserInputEvent(BackEvent());
    Settle();
    const GarageModeState& garage = Garage();
    EXPECT_EQ(garage.VehicleID(), shown);
    EXPECT_EQ(garage.CurrentLayout(), eLayout::Customise);
    EXPECT_EQ(garage.CurrentCustomization(), eCustomisation::Decal);
    EXPECT_EQ(garage.SelectedDecalID(), Car(shown).Decal) << "back on the equipped decal";
}

// Controller

TEST_F(GarageTest, CyclingWrapsAndSelectsOnlyUnlockedCars) {
    // Starts on the first place in the display order, so a single step back has to wrap to the
    // last one and a single step forward must return to 0.
    OpenGarage(Game::GameDataHelper::GetVehicleForDisplayIndex(0));
    const eVehicle current = User().GetCurrentVehicle();
    const int last = static_cast<int>(Game::GameDataHelper::VehicleDisplayOrder.size()) - 1;
    Controller().PreviousVehicle();
    EXPECT_EQ(Garage().DisplayVehicleIndex(), last);
    EXPECT_FALSE(Garage().IsVehicleUnlocked()) << "the last car starts locked";
    EXPECT_EQ(User().GetCurrentVehicle(), current) << "a locked car is only shown";
    // The unlock record has to follow the car on show, or the unlock panel would give the price of
    // another one.
    EXPECT_EQ(Garage().GetVehicleUnlockState().VehicleID, Garage().VehicleID());
    Controller().NextVehicle();
    EXPECT_EQ(Garage().DisplayVehicleIndex(), 0);
    EXPECT_EQ(User().GetCurrentVehicle(), Garage().VehicleID());
}

TEST_F(GarageTest, LayoutChangesEnterTheRimsTabAndLeavingCustomisePutsBackWhatIsNotOwned) {
    OpenGarage();
    // Asking for the layout already on screen is answered with a logged error. Taking the log here
    // also keeps that line out of any later check.
    Controller().ChangeLayout(eLayout::Upgrade);
    EXPECT_THAT(errors.Take(), ElementsAre("Trying to change garage layout to Upgrade which is already on screen"));
    Controller().ChangeLayout(eLayout::Customise);
    // No tab was chosen before, so entering the customise layout picks the rims by itself.
    EXPECT_EQ(Garage().CurrentCustomization(), eCustomisation::Rim);
    const eVehicle car = Garage().VehicleID();
    const int equipped = Car(car).Rim;
    // Rim 3 is selected without being owned. On leaving the customise layout the selection falls
    // back to the equipped rim, and its record must be marked as selected too, not just the ID.
    Controller().SelectCustomItem(eCustomisation::Rim, 3);
    EXPECT_EQ(Garage().SelectedRimID(), 3);
    EXPECT_TRUE(Garage().GetRimState(3)->Selected);
    Controller().ChangeLayout(eLayout::Crates);
    EXPECT_EQ(Garage().SelectedRimID(), equipped) << "the unowned rim is not kept";
    EXPECT_TRUE(Garage().GetRimState(equipped)->Selected);
}

TEST_F(GarageTest, EquippingChangesThePlayersCarAndTheRecords) {
    OpenGarage();
    const eVehicle car = Garage().VehicleID();
    Controller().EquipCustomItem(eCustomisation::Rim, 0);
    EXPECT_EQ(Car(car).Rim, 0);
    // Fetched only after equipping, so that it is the record as the garage holds it now; both
    // flags have to agree with the player's data checked above.
    const CustomItemStateBase* rim = Garage().GetRimState(0);
    ASSERT_NE(rim, nullptr);
    EXPECT_TRUE(rim->Equipped && rim->Selected);
}

TEST_F(GarageTest, UnlockingChecksGoldOrBlueprintsFirstAndOpensTheConfirmationAtTheExactPrice) {
    OpenGarage();
    const eVehicle locked = Game::GameDataHelper::GetVehicleForDisplayIndex(1);
    const auto* entry = Game::GameData::Instance().Blueprints.GetBlueprintGameData(locked);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(Car(locked).IsUnlocked);

    // One gold short of the price is the closest refusal. The balance is changed in the game's own
    // data, which is what the controller compares before it opens anything.
    User().Gold.Balance = entry->GetRequiredGoldToUnlock() - 1;
    Controller().UnlockVehicle(locked, true);
    Frame();
    const auto* gold = TopAlert<DualChoiceAlertState>();
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Params().TitleString, Localization::Alert_NotEnoughGold_Title.Str);
    // The right button is the one that leads to the store. The request lands in the fixture's
    // list, with no particular focus for gold.
    gold->Params().RightButtonCallback();
    Frame();
    EXPECT_THAT(stores, ElementsAre(eStoreFocus::None));
    EXPECT_FALSE(IsOpen(ePopupTypes::vehicleUnlock));

    // One blueprint short gives the plain alert, since blueprints are not sold in the store. With
    // exactly the number required, the same call opens the confirmation.
    Car(locked).Blueprints = entry->GetRequiredBlueprintsToUnlock() - 1;
    Controller().UnlockVehicle(locked, false);
    Frame();
    const auto* blueprints = TopAlert<SimpleAlertState>();
    ASSERT_NE(blueprints, nullptr);
    EXPECT_FALSE(IsOpen(ePopupTypes::vehicleUnlock));

    Car(locked).Blueprints = entry->GetRequiredBlueprintsToUnlock();
    Controller().UnlockVehicle(locked, false);
    Frames(2);
    EXPECT_TRUE(IsOpen(ePopupTypes::vehicleUnlock));
}

TEST_F(GarageTest, ACrateKindWithNoneHeldOffersItsPurchase) {
    OpenGarage(eVehicle::none, eLayout::Crates);
    // The test depends on the player holding no such crate, so this is asserted before the event
    // is sent.
    ASSERT_EQ(User().Inventory().GetTotalCratesOwned(eCrate::epic), 0) << "epic crates are never free";
    // The event says open, whatever the player holds. The choice between opening and buying is
    // made when it is handled, and with none held it has to be the purchase.
    EventProcessor::TriggerUserInputEvent(GarageModeOpenCrateEvent(eCrate::epic));
    Frames(2);
    EXPECT_TRUE(IsOpen(ePopupTypes::buyCrate));
    EXPECT_FALSE(IsOpen(ePopupTypes::openCrate));
}

// The same event carries either an alert or a popup's params. The handler shows whichever it was
// given and does not decide again, so the decision has to be right when the button is pressed.
TEST_F(GarageTest, AnUpgradeEventShowsWhatTheButtonsDecided) {
    OpenGarage();
    EventProcessor::TriggerUserInputEvent(GarageModeUpgradeEvent(GameAlertHelper::GetReachedMaxLevelAlert()));
    Frames(2);
    EXPECT_NE(TopAlert<SimpleAlertState>(), nullptr);
    EventProcessor::TriggerUserInputEvent(GarageModeUpgradeEvent(EngineParams()));
    Frames(2);
    EXPECT_TRUE(IsOpen(ePopupTypes::vehiclePropertyUpgrade));
}

// What an upgrade button's press opens: offline the offline alert whatever the car; a running timer its skip popup,
// also at the top level; a kind at its maximum the maximum-level alert; otherwise the kind's own popup.
TEST_F(GarageTest, AnUpgradePressOpensTheOfflineAlertTheSkipPopupTheMaximumAlertOrTheUpgradePopup) {
    OpenGarage();
    const eVehicle car = Garage().VehicleID();
    const auto table = Game::GameData::Instance().Vehicles.GetVehicle(car)->Upgrades();
    ASSERT_NE(table, nullptr);
    const int maxEngine = table->GetMaxUpgradesAvailable(eCarUpgrade::Engine, 0);
    ASSERT_GT(maxEngine, 0);
    const std::string offline(Localization::Alert_Offline_Title.Str);
    const std::string maximum(Localization::Alert_ReachedMaxLevel_Title.Str);
    struct Case {
        const char* name;
        bool offline;
        eCarUpgrade kind;
        int engineLevel;
        bool engineRunning;
        std::string alert;  // the title of the alert shown, or empty
        ePopupTypes popup;  // the popup opened, or none
    };
    // The rows set the checks against each other to fix their order: offline beats a running
    // timer, and a timer beats the top level. The row with the tyres presses one kind while the
    // engine is at its maximum, so the maximum must be looked up for the kind pressed and not for
    // the car.
    const Case cases[] = {
        {"offline", true, eCarUpgrade::Engine, 0, false, offline, ePopupTypes::none},
        {"offline, running", true, eCarUpgrade::Engine, 0, true, offline, ePopupTypes::none},
        {"running", false, eCarUpgrade::Engine, 0, true, "", ePopupTypes::skipPropertyUpgrade},
        {"running at the top", false, eCarUpgrade::Engine, maxEngine, true, "", ePopupTypes::skipPropertyUpgrade},
        {"at the top", false, eCarUpgrade::Engine, maxEngine, false, maximum, ePopupTypes::none},
        {"below the top", false, eCarUpgrade::Engine, maxEngine - 1, false, "", ePopupTypes::vehiclePropertyUpgrade},
        {"another kind than the one at the top", false, eCarUpgrade::Tires, maxEngine, false, "",
         ePopupTypes::vehiclePropertyUpgrade},
        {"the star level", false, eCarUpgrade::Star, 0, false, "", ePopupTypes::vehicleStarUpgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a whole record, so the level and the timer of the case before are
        // replaced together. A finish of 0 means that no timer is running.
        Game::VehicleCallbackData record;
        record.ID = Game::GameDataHelper::GetVehicleNameFromID(car);
        record.Blueprints = Game::OWNED_BLUEPRINTS;
        record.EngineUpgrades = c.engineLevel;
        record.EngineUpgradeFinish = c.engineRunning ? Utils::GetEstimatedServerTimeTicksNow() + 3'600'000 : 0;
        User().Garage().Edit().UpdateVehicle(record);
        // The car was changed behind the garage's back, so its records are rebuilt before the
        // press. The game goes offline only after that.
        EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(false));
        Offline(c.offline);
        GarageModeInputs::OnUpgradePressed(c.kind);
        Frames(3);
        const auto* alert = TopAlert<SimpleAlertState>();
        // Without an alert the title counts as empty, which lets one line check both the right
        // alert and the absence of one.
        EXPECT_EQ(alert ? alert->Params().Title : "", c.alert);
        for (ePopupTypes type :
             {ePopupTypes::skipPropertyUpgrade, ePopupTypes::vehiclePropertyUpgrade, ePopupTypes::vehicleStarUpgrade}) {
            EXPECT_EQ(IsOpen(type), type == c.popup) << platform::EnumName(type);
            // Whatever has opened is dismissed before the next case, the alert below likewise by
            // its ID. Left open, it would be taken for the next press's result.
            if (IsOpen(type)) EventProcessor::TriggerEvent(ChangePopupPhaseEvent(type, ePopupPhase::DISMISSED));
        }
        if (alert) EventProcessor::TriggerEvent(ChangeAlertPhaseEvent(alert->UniqueID(), eAlertPhase::DISMISSED));
        Offline(false);
        Frames(3);
    }
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(GarageTest, TheBackKeyClosesEveryGaragePopupButTheCustomItemOne) {
    OpenGarage();
    const eVehicle car = Garage().VehicleID();
    struct Case {
        PopupParamsPtr params;
        bool closes;
    };
    // The two popups that close and the one that stays go through the same steps. The purchase of
    // a custom item must ignore the back key, so it is expected to be open still after the frames
    // have run.
    for (const Case& c :
         {Case{EngineParams(), true},
          Case{std::make_shared<VehicleUnlockPopupParams>(Game::GameDataHelper::GetVehicleForDisplayIndex(1), false),
               true},
          Case{std::make_shared<PurchaseCustomItemPopupParams>(car, eCustomisation::Rim, 1), false}}) {
        const ePopupTypes type = c.params->PopupType;
        Open(c.params);
        PressBack();
        Frames(3);
        EXPECT_EQ(IsOpen(type), !c.closes) << platform::EnumName(type);
        // Only the popup that ignored the key gets here. It is dismissed by event, so that the
        // final look at the log covers its closing as well.
        if (IsOpen(type)) EventProcessor::TriggerEvent(ChangePopupPhaseEvent(type, ePopupPhase::DISMISSED));
        Frames(3);
    }
    EXPECT_THAT(errors.Take(), IsEmpty());
}

class HintsTest : public GarageTest {
protected:
    // Leaves the on-boarding steps undone, which is what lets the hints appear at all.
    HintsTest() : GarageTest(false) {}
};

TEST_F(HintsTest, TheHintsComeOneAtATimeForWhatTheGarageShows) {
    const Game::OnBoardingState& hints = Game::OnBoardingState::Instance();
    // Reads the hint on screen and closes it, which completes its step.
    const auto readHint = [&]() {
        const auto* alert = TopAlert<SimpleAlertState>();
        EXPECT_NE(alert, nullptr);
        // The hint is closed through its own callback, since that is what completes the step. The
        // frames after it give the service time to receive the completion.
        if (alert) alert->Params().Callback();
        Frames(8);
    };
    // The upgrade hint appears only when parts and cash suffice, so they are granted before the
    // garage opens.
    Rich();
    // A locked car on the customise layout: the unlock hint must come here, although the upgrade
    // hint waits for its own layout.
    OpenGarage(Game::GameDataHelper::GetVehicleForDisplayIndex(1), eLayout::Customise);
    Frames(2);
    EXPECT_EQ(hints.OnBoardingInProgress(), eOnBoarding::unlock_car) << "a locked car first, on any layout";
    readHint();
    EXPECT_TRUE(hints.IsOnBoardingDone(eOnBoarding::unlock_car));
    Frames(3);
    EXPECT_EQ(hints.OnBoardingInProgress(), eOnBoarding::none) << "no upgrade hint outside the upgrade layout";
    // The change of layout is what makes the next hint due. The unlock step is complete by now, so
    // it cannot come up again in its place.
    Controller().ChangeLayout(eLayout::Upgrade);
    Frames(2);
    EXPECT_EQ(hints.OnBoardingInProgress(), eOnBoarding::upgrade_car) << "parts and cash enough for an upgrade";
    readHint();
    EXPECT_TRUE(hints.IsOnBoardingDone(eOnBoarding::upgrade_car));
}

// Popups

TEST_F(GarageTest, ThePropertyPopupShowsBothBarsWithAFloorAndPulsesTheNextOne) {
    OpenGarage();
    const VehicleUpgradeState& engine = *Garage().GetVehicleUpgradeState(eCarUpgrade::Engine);
    // The level must be 0 for the first bar to show its floor, and the maximum above 0 because it
    // is the divisor for the second.
    ASSERT_EQ(engine.Level, 0);
    ASSERT_GT(engine.MaxLevel, 0);
    Open(EngineParams());
    EXPECT_FLOAT_EQ(propertyPopup.m_currentLevelSlider->Value(), 0.05f) << "an empty bar stays in sight";
    EXPECT_FLOAT_EQ(propertyPopup.m_nextLevelSlider->Value(), 1.0f / static_cast<float>(engine.MaxLevel));
    EXPECT_EQ(propertyPopup.m_costView->m_valueLabel->GetText(), Extensions::ToNumberString(engine.CashCost));

    // The frames that opened the popup have already moved the pulse on, so the timer is set back
    // to 0 to give the rows a known start.
    propertyPopup.m_timer = 0.0f;
    struct Case {
        float seconds;
        float alpha;
    };
    float elapsed = 0.0f;
    // The rows give the time since the start, while AdvancePulse takes a step, so the time already
    // spent is subtracted: the steps are 0, 0.25, 0.25 and 0.5 s. The alpha rises from 0.3 to 0.7
    // in half a second and is back at 0.3 after a whole one.
    for (const Case c : {Case{0.0f, 0.3f}, Case{0.25f, 0.5f}, Case{0.5f, 0.7f}, Case{1.0f, 0.3f}}) {
        propertyPopup.AdvancePulse(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_NEAR(propertyPopup.m_nextLevelForegroundImage->GetColor().a, c.alpha, 1e-4f) << c.seconds << " s";
    }
}

TEST_F(GarageTest, AnUpgradeBoughtAtTheExactPriceRebuildsTheGarageAndCloses) {
    Rich();
    OpenGarage();
    const VehicleUpgradeState& engine = *Garage().GetVehicleUpgradeState(eCarUpgrade::Engine);
    // Copied out, because the purchase rebuilds the records and the reference above should not be
    // read after that; the record is looked up again below for the same reason.
    const int price = engine.CashCost;
    ASSERT_GT(price, 0);
    User().Cash.Balance = price;  // the service has more; the popup's check is against what the game shows
    Open(EngineParams());
    Press(&VehiclePropertyUpgradePopupInputs::OnUpgradePressed);
    EXPECT_FALSE(IsOpen(ePopupTypes::vehiclePropertyUpgrade));
    EXPECT_FALSE(Waiting());
    const VehicleUpgradeState& after = *Garage().GetVehicleUpgradeState(eCarUpgrade::Engine);
    // Whether a level takes time depends on the catalogue, so either a running timer or the
    // finished level 1 counts as bought.
    EXPECT_TRUE(after.IsUpgrading || after.Level == 1) << "the garage shows the bought level";
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(GarageTest, TooLittleCashAlertsAndAFailedRequestLeavesThePopupOpenForAnotherTry) {
    Rich();
    OpenGarage();
    const int price = Garage().GetVehicleUpgradeState(eCarUpgrade::Engine)->CashCost;
    // One below the price, to show that the comparison is made before anything is sent and offers
    // the store instead.
    User().Cash.Balance = price - 1;
    Open(EngineParams());
    Press(&VehiclePropertyUpgradePopupInputs::OnUpgradePressed);
    const auto* alert = TopAlert<DualChoiceAlertState>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Params().TitleString, Localization::Alert_NotEnoughCash_Title.Str);
    EXPECT_FALSE(Waiting()) << "nothing was sent";
    // The left button declines. The popup stays, so the player can try again without finding the
    // upgrade anew.
    alert->Params().LeftButtonCallback();
    Frames(2);
    EXPECT_TRUE(IsOpen(ePopupTypes::vehiclePropertyUpgrade)) << "the decline keeps the popup";

    // Now the cash suffices and the request itself fails, because the game is offline. The popup
    // must stop waiting, log the failure, stay open and leave the garage's record without a
    // running upgrade.
    User().Cash.Balance = price;
    Offline(true);
    Press(&VehiclePropertyUpgradePopupInputs::OnUpgradePressed);
    EXPECT_TRUE(IsOpen(ePopupTypes::vehiclePropertyUpgrade));
    EXPECT_FALSE(Waiting());
    EXPECT_THAT(errors.Take(), Contains("Purchase Failure"));
    EXPECT_FALSE(Garage().GetVehicleUpgradeState(eCarUpgrade::Engine)->IsUpgrading);
}

TEST_F(GarageTest, TheStarPopupComparesGoldWithTheCashPriceOver120) {
    OpenGarage();
    const auto star = Garage().VehicleStarUpgrade();
    // At 240 or more the gold price is at least 2, so a balance one below it is still a positive
    // amount. The division drops the remainder: a cash price of 1000 would come to 8 gold.
    ASSERT_GE(star->CashCost, 240);
    Open(std::make_shared<VehicleStarUpgradePopupParams>(*star));
    EXPECT_EQ(starPopup.m_goldCostView->m_valueLabel->GetText(), Extensions::ToNumberString(star->CashCost / 120));
    struct Case {
        void (*press)();
        const LocString& title;
    };
    for (const Case& c :
         {Case{&VehicleStarUpgradePopupInputs::OnUpgradeGoldPressed, Localization::Alert_NotEnoughGold_Title},
          Case{&VehicleStarUpgradePopupInputs::OnUpgradeCashPressed, Localization::Alert_NotEnoughCash_Title}}) {
        // Both balances are one short in both rounds, so the title of the alert shows that each
        // button compares its own currency.
        User().Gold.Balance = star->CashCost / 120 - 1;
        User().Cash.Balance = star->CashCost - 1;
        Press(c.press);
        const auto* alert = TopAlert<DualChoiceAlertState>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->Params().TitleString, c.title.Str);
        EXPECT_FALSE(Waiting());
        alert->Params().RightButtonCallback();
        Frames(2);
        EXPECT_FALSE(IsOpen(ePopupTypes::vehicleStarUpgrade)) << "the store closes the popup";
        // Taking the offer of the store closes the popup, so it is opened again for the next
        // button.
        Open(std::make_shared<VehicleStarUpgradePopupParams>(*star));
    }
    EXPECT_THAT(stores, ElementsAre(eStoreFocus::None, eStoreFocus::None));
}

TEST_F(GarageTest, TheSkipPriceCountsEveryStartedMinute) {
    const float perMinute = Game::GameData::Instance().BuyPrices.Data().accelerateUpgradeSparkPlugCostPerMinute;
    struct Case {
        int milliseconds;
        int minutes;
    };
    // Fractions of a second are dropped before the minutes are rounded up: 60.5 s counts as 60 s
    // and stays at 1 minute, while 61 s already makes 2.
    for (const Case c : {Case{59'900, 1}, Case{60'500, 1}, Case{61'000, 2}, Case{3 * 60'000, 3}, Case{0, 0}}) {
        // The price is cut to a whole number and is never below 1, so even 0 minutes left costs
        // something. At a rate of 0.5, for example, 3 minutes would come to 1.5 and so to 1.
        const int expected = std::max(1, static_cast<int>(static_cast<float>(c.minutes) * perMinute));
        EXPECT_EQ(SkipCost(std::chrono::milliseconds(c.milliseconds)), expected) << c.milliseconds << " ms";
    }
}

// Starts every test with an engine upgrade in progress, bought with a request to the service
// rather than through the popup, so that the popups under test have not been opened before.
class SkipTest : public GarageTest {
protected:
    // A running engine upgrade, bought from the service.
    SkipTest() {
        // The clock is simulated from the present moment on, so a test can move it to the end of a
        // timer. This comes before the purchase, so that the upgrade's end date is set by the same
        // clock; the destructor goes back to the system's.
        platform::Clock::Simulate(platform::Clock::UtcNow());
        Rich();
        OpenGarage();
        car = Garage().VehicleID();
        EXPECT_TRUE(
            Raise(BuyUpgradeMetaEvent(Game::GameDataHelper::GetVehicleNameFromID(car), eCarUpgrade::Engine, false))
                .Success);
        EXPECT_TRUE(Car(car).IsBeingUpgraded(eCarUpgrade::Engine)) << "the engine upgrade runs on a timer";
        // The purchase went past the garage, whose records still show an idle engine until they
        // are rebuilt.
        EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(false));
    }
    ~SkipTest() override { platform::Clock::UseSystemClock(); }
    // Worked out from the time left at the moment of the call, so tests ask for it right before
    // they set a balance and press.
    int Price() const {
        return SkipCost(Car(car).GetUpgradeEndDate(eCarUpgrade::Engine) - platform::Clock::LocalNow());
    }
    // Hides the base's function of the same name with one that is const, which Price() needs
    // because it is const itself.
    Game::VehicleData& Car(eVehicle zCar) const { return *Game::MetaData::Instance().User().Garage().GetVehicle(zCar); }
    eVehicle car = eVehicle::none;
};

// Offline the server time is taken as 0 so that no timer ends; the garage then shows a running upgrade, its
// finish-now price and the free crate's countdown as they stood at the saved server state, and keeps them there
// however long the game plays offline.
TEST_F(SkipTest, OfflineTheTimersAndThePriceReadAsAtTheSavedStateAndNoneEnds) {
    using namespace std::chrono_literals;
    // Both times are read while the game is still online. Everything shown offline is compared
    // with these two, not with times worked out later.
    const platform::TimeSpan left = Car(car).GetUpgradeTimeRemaining(eCarUpgrade::Engine);
    const platform::TimeSpan crateLeft = User().Inventory().GetTimeToNextCrate(eCrate::regular);
    ASSERT_GT(left, 0s);
    ASSERT_GT(crateLeft, 0s);
    GarageModeView& view = BuildGarageScreen();
    GarageUpgradeButton& engine = *view.m_upgradeLayoutView->GetUpgradeButton(eCarUpgrade::Engine);
    GarageCrateButtonView& regular = *view.m_cratesLayoutView->m_crateButtons[0];

    // A failed log-in a while after the last reply: the server time is taken as 0 and the saved state is loaded.
    platform::Clock::Advance(5min);
    Utils::StoreServerTimeDifference(0);
    User().LoadLocal();
    Offline(true);
    // The second pass adds 30 days, so a countdown that still followed the device's clock would
    // have run out or changed its text.
    for (const platform::TimeSpan offline : {platform::TimeSpan(0s), platform::TimeSpan(30 * 24h)}) {
        SCOPED_TRACE(fmt::format("{} s offline", platform::ToSeconds(offline)));
        platform::Clock::Advance(offline);
        EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(false));
        Frame();
        const VehicleUpgradeState& record = *Garage().GetVehicleUpgradeState(eCarUpgrade::Engine);
        ASSERT_TRUE(record.IsUpgrading);
        engine.SetViewForState(record);
        EXPECT_EQ(engine.m_upgradingLabel->GetText(), Game::GameDataHelper::GetStringFromUpgradeTimeLeft(left));
        EXPECT_EQ(engine.m_costView->m_valueLabel->GetText(), Extensions::ToNumberString(SkipCost(left)));
        CrateButtonState crate(eCrate::regular);
        // Updated twice on purpose: the first update after a countdown ends only sets the flag,
        // and the label would go with the second. A label still readable after both shows that the
        // countdown has not ended.
        regular.UpdateView(crate);
        regular.UpdateView(crate);
        EXPECT_FALSE(crate.IsFreeReady) << "no free crate comes offline";
        EXPECT_EQ(regular.m_timeLeftLabel->GetText(),
                  Localization::Format(Localization::Screen_Garage_NextFreeCrate_Format,
                                       Game::GameDataHelper::GetStringFromNextCrateTimeLeft(crateLeft)));
    }
    EXPECT_TRUE(Car(car).IsBeingUpgraded(eCarUpgrade::Engine)) << "and no upgrade ends";
}

TEST_F(SkipTest, SkipIsDecidedAtThePressSoGoldGainedWhileOpenIsSpent) {
    // No gold at the opening, so the state records that skipping is not possible. The press must
    // not rely on this stored answer but compare the balance again.
    User().Gold.Balance = 0;
    Open(std::make_shared<SkipPropertyUpgradePopupParams>(car, eCarUpgrade::Engine));
    const auto* state = dynamic_cast<const SkipPropertyUpgradePopupState*>(
        Game().Popups().GetActiveState(ePopupTypes::skipPropertyUpgrade));
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->CanSkip) << "no gold when it opened";
    // An engine upgrade uses the container for parts; the one for the star level has to stay
    // hidden.
    EXPECT_TRUE(skipPopup.m_partsUpgradeContainer->IsActive());
    EXPECT_FALSE(skipPopup.m_starUpgradeContainer->IsActive());

    // Exactly the price at this moment is enough, as the skip must go through at equality.
    User().Gold.Balance = Price();
    Press(&SkipPropertyUpgradePopupInputs::OnSkipPressed);
    EXPECT_FALSE(Car(car).IsBeingUpgraded(eCarUpgrade::Engine)) << "skipped";
    EXPECT_FALSE(IsOpen(ePopupTypes::skipPropertyUpgrade));
    EXPECT_FALSE(Garage().GetVehicleUpgradeState(eCarUpgrade::Engine)->IsUpgrading) << "the garage was rebuilt";
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(SkipTest, AnUpgradeWhoseTimerRunsIsRefusedWithoutAskingTheService) {
    Open(EngineParams());
    // Called directly and followed by a single frame. Press() runs enough frames for a reply to
    // come back, which would hide a request that should not have been sent.
    VehiclePropertyUpgradePopupInputs::OnUpgradePressed();
    Frame();  // handled
    EXPECT_FALSE(Waiting()) << "nothing was sent";
    Frames(4);
    EXPECT_TRUE(IsOpen(ePopupTypes::vehiclePropertyUpgrade));
    EXPECT_EQ(TopAlert<DualChoiceAlertState>(), nullptr) << "the fail sound alone";
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(SkipTest, TooLittleGoldAtThePressOffersTheStore) {
    Open(std::make_shared<SkipPropertyUpgradePopupParams>(car, eCarUpgrade::Engine));
    // Set after the popup has opened, the reverse of the test above: whatever the popup found at
    // its opening, the balance at the press decides.
    User().Gold.Balance = Price() - 1;
    Press(&SkipPropertyUpgradePopupInputs::OnSkipPressed);
    const auto* alert = TopAlert<DualChoiceAlertState>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Params().TitleString, Localization::Alert_NotEnoughGold_Title.Str);
    EXPECT_TRUE(Car(car).IsBeingUpgraded(eCarUpgrade::Engine));
    // Choosing the store leaves the upgrade running and closes the popup, so nothing stays behind
    // the store.
    alert->Params().RightButtonCallback();
    Frames(2);
    EXPECT_FALSE(IsOpen(ePopupTypes::skipPropertyUpgrade));
    EXPECT_THAT(stores, ElementsAre(eStoreFocus::None));
}

TEST_F(SkipTest, WhenTheTimerRunsOutTheButtonGoesAndTheLabelSaysSo) {
    Open(std::make_shared<SkipPropertyUpgradePopupParams>(car, eCarUpgrade::Engine));
    EXPECT_TRUE(skipPopup.m_skipButton->IsActive());
    // Moves the clock by exactly the time left, so the remaining time is zero and not below: the
    // popup has to treat that moment as finished already.
    platform::Clock::Advance(Car(car).GetUpgradeEndDate(eCarUpgrade::Engine) - platform::Clock::LocalNow());
    Frame();
    EXPECT_FALSE(skipPopup.m_skipButton->IsActive());
    EXPECT_EQ(skipPopup.m_timeLeftLabel->GetText(), Localization::Popup_SkipUpgrade_Complete.Str);
    // The popup reacts in the first frame by itself. Completing the upgrade is the garage's part,
    // and two more frames are allowed for it.
    Frames(2);
    EXPECT_FALSE(Garage().GetVehicleUpgradeState(eCarUpgrade::Engine)->IsUpgrading)
        << "the garage's monitor completed it";
    EXPECT_EQ(Garage().GetVehicleUpgradeState(eCarUpgrade::Engine)->Level, 1);
}

TEST_F(GarageTest, RepliesAfterThePopupOrTheGarageHasGoneSkipWhatIsGoneAndThePurchaseCounts) {
    Rich();
    OpenGarage();
    const eVehicle car = Garage().VehicleID();
    Open(EngineParams());
    // Only one frame is run after the press, so the request is on its way while its reply is not
    // yet handled. Press() would let the reply come in before the popup could be removed.
    VehiclePropertyUpgradePopupInputs::OnUpgradePressed();
    Frame();  // handled and sent
    // First the popup goes, then the garage itself, so the reply finds neither of the objects it
    // would update. It must still end the waiting and record the purchase in the player's data.
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::vehiclePropertyUpgrade));
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<ModeParams>(eMode::Settings)));
    Settle();
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(CurrentGarageState(), nullptr);
    EXPECT_TRUE(Car(car).IsBeingUpgraded(eCarUpgrade::Engine) ||
                Car(car).GetNumCompletedUpgrades(eCarUpgrade::Engine) == 1)
        << "the upgrade was bought all the same";

    OpenGarage();
    const eVehicle locked = Game::GameDataHelper::GetVehicleForDisplayIndex(1);
    // The same for an unlock, here paid for in gold as the second argument says. The car must end
    // up unlocked although nothing on screen is left to show it.
    Open(std::make_shared<VehicleUnlockPopupParams>(locked, true));
    VehicleUnlockPopupInputs::OnUnlockPressed();
    Frame();
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::vehicleUnlock));
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<ModeParams>(eMode::Settings)));
    Settle();
    EXPECT_TRUE(Car(locked).IsUnlocked);
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(GarageTest, AnUnlockForGoldSelectsTheNewCarAndBlueprintsShowTheCarsIcon) {
    Rich();
    const eVehicle locked = Game::GameDataHelper::GetVehicleForDisplayIndex(1);
    OpenGarage(locked);
    // Opened for blueprints first, just to read the icon, and removed without a purchase. The
    // second opening is for gold and is the one that buys.
    Open(std::make_shared<VehicleUnlockPopupParams>(locked, false));
    EXPECT_EQ(unlockPopup.m_costView->m_currencyIcon->m_spriteName,
              Game::GameDataHelper::GetBlueprintSpriteForVehicleID(locked).SpriteName);
    EventProcessor::TriggerEvent(RemovePopupEvent(ePopupTypes::vehicleUnlock));
    Frames(2);
    Open(std::make_shared<VehicleUnlockPopupParams>(locked, true));
    Press(&VehicleUnlockPopupInputs::OnUnlockPressed);
    EXPECT_FALSE(IsOpen(ePopupTypes::vehicleUnlock));
    EXPECT_TRUE(Garage().IsVehicleUnlocked());
    // The locked car was only on show until now. Once it is owned, rebuilding the garage makes it
    // the player's current car, as cycling onto an unlocked car does.
    EXPECT_EQ(User().GetCurrentVehicle(), locked) << "the refresh after a purchase selects it";
}

TEST_F(GarageTest, TheInventoryListsEveryKindAlsoWhenNoneIsHeldButTheBlueprintsOfACarOnceItIsOwned) {
    using eRewards = Game::RewardsGameData::eRewards;
    const eVehicle locked = Game::GameDataHelper::GetVehicleForDisplayIndex(1);
    // Finds the car's blueprint by its distance from the second car: a car whose value is one
    // above Car2 gives the reward one above blueprint2. This holds only while the two enums list
    // the cars in the same order.
    const auto blueprint = static_cast<eRewards>(static_cast<int>(eRewards::blueprint2) + static_cast<int>(locked) -
                                                 static_cast<int>(eVehicle::Car2));
    // Reads the kinds in the order in which the garage lists them, so comparing two such lists
    // also notices a change of order.
    const auto listed = [this] {
        std::vector<eRewards> kinds;
        for (const auto& item : Garage().InventoryStates()) kinds.push_back(item->RewardID);
        return kinds;
    };
    OpenGarage(locked, eLayout::Inventory);
    const std::vector<eRewards> before = listed();
    EXPECT_THAT(before, testing::Contains(blueprint));
    // Looks for an entry that is listed although its quantity is 0, which shows that holding none
    // does not take a kind off the list.
    const auto nothingHeld = std::ranges::find_if(Garage().InventoryStates(), [](const auto& zItem) {
        return zItem->RewardID == eRewards::crate4 && zItem->Quantity == 0;
    });
    EXPECT_NE(nothingHeld, Garage().InventoryStates().end()) << "a new player's legendary crates: none, still listed";
    // Only the two cheap crates ever come free.
    for (const auto& crate : Garage().CratesStates()) {
        const bool free = crate->CrateID == eCrate::regular || crate->CrateID == eCrate::special;
        EXPECT_EQ(crate->CanHaveFree, free) << platform::EnumName(crate->CrateID);
        if (!free) {
            EXPECT_FALSE(crate->IsFreeReady);
            // A crate that never comes free keeps a default date, so no countdown can be started
            // from it by mistake.
            EXPECT_EQ(crate->NextFreeDate, platform::DateTime{});
        }
    }

    Rich();
    Open(std::make_shared<VehicleUnlockPopupParams>(locked, true));
    Press(&VehicleUnlockPopupInputs::OnUnlockPressed);
    ASSERT_TRUE(Car(locked).IsUnlocked);
    // The expected list is the earlier one without this car's blueprints. Since whole lists are
    // compared, any other entry added, lost or moved by the purchase would fail the test.
    std::vector<eRewards> expected = before;
    std::erase(expected, blueprint);
    EXPECT_EQ(listed(), expected) << "the owned car's blueprints leave the list, and nothing else does";
}

TEST_F(GarageTest, TheCustomItemCheckPassesAtTheExactPriceAndARefusalClosesThePopupToo) {
    OpenGarage(eVehicle::none, eLayout::Customise);
    const eVehicle car = Garage().VehicleID();
    const CustomItemStateBase* rim = Garage().GetRimState(1);
    ASSERT_NE(rim, nullptr);
    ASSERT_FALSE(rim->Available) << "the service refuses a rim whose blueprints are missing";
    const int price = rim->Cost;
    const auto params = std::make_shared<PurchaseCustomItemPopupParams>(car, eCustomisation::Rim, 1);
    // Made by hand without opening the popup, to compare its title, sprite and price with the
    // garage's own record of the rim.
    PurchaseCustomItemPopupState state(params);
    EXPECT_EQ(state.Title, Localization::Popup_BuyCustomItemTitle_Rim.Str);
    EXPECT_EQ(state.Sprite.SpriteName, rim->IconSprite.SpriteName);
    EXPECT_EQ(state.Cost, price);

    User().Cash.Balance = price - 1;
    Open(params);
    Press(&PurchaseCustomItemPopupInputs::OnBuyPressed);
    const auto* alert = TopAlert<DualChoiceAlertState>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Params().TitleString, Localization::Alert_NotEnoughCash_Title.Str);
    // For a custom item, which is paid for in cash, the store opens at the cash offers, unlike the
    // unfocused request after too little gold.
    alert->Params().RightButtonCallback();
    Frames(2);
    EXPECT_THAT(stores, ElementsAre(eStoreFocus::Cash));
    EXPECT_FALSE(IsOpen(ePopupTypes::purchaseCustomItem));

    User().Cash.Balance = price;
    Open(params);
    // Pressed directly and run for one frame, so the request can be seen waiting before its reply.
    // One cash less had stopped at the alert above, so the check passes from the exact price on.
    PurchaseCustomItemPopupInputs::OnBuyPressed();
    Frame();
    EXPECT_TRUE(Waiting()) << "the exact price is enough to ask";
    Frames(8);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(IsOpen(ePopupTypes::purchaseCustomItem)) << "closed whatever the outcome";
    // The game's own check compares the cash alone, and the refusal comes from the service.
    // Afterwards the rim must still be unowned and the balance untouched, although the popup has
    // closed.
    EXPECT_FALSE(Garage().GetRimState(1)->Owned);
    EXPECT_EQ(User().Cash.Balance, price) << "nothing was spent";
}

}  // namespace
}  // namespace Tessarine::test
