/*
 * Fills the links through which the front end, the garage and the race reach one another's
 * screens. WireScreenLinks runs the parts in turn, and the parts here store lambdas in shared
 * instances and static members. When a screen later calls a link, the lambda builds an event with
 * its parameters and hands it to EventProcessor; the link for mode parameters instead returns them
 * to its caller.
 */
#include "game/title/screen_links.h"

#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/home/home_mode.h"
#include "game/frontend/reward_links.h"
#include "game/garage/garage_controller.h"
#include "game/garage/garage_model.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/endless_session.h"
#include "game/race/race_modes.h"
#include "game/race/session_controller.h"
#include "game/race/session_events.h"
#include "game/shell/onboarding/onboarding.h"
#include "game/shell/startup/startup_modes.h"

namespace Tessarine {

void WireScreenLinks() {
    WirePurchaseLinks();
    WireRewardLinks();
    WireHomeLinks();
    WireCarPreviewLinks();
}

void WireRewardLinks() {
    RewardLinks& links = RewardLinks::Instance();
    links.refreshHomeNotifications = [] { EventProcessor::TriggerEvent(HomeRefreshNotificationsEvent()); };
    links.refreshGarageVehicle = [](bool zAfterPurchase) {
        EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(zAfterPurchase));
    };
    links.refreshGarageInventory = [] { EventProcessor::TriggerEvent(GarageModeRefreshInventoryEvent()); };
    links.syncOnBoarding = [] { EventProcessor::TriggerEvent(Game::OnBoardingSyncEvent()); };

    // The garage's crates: one of those owned opened, or one bought.
    GarageLinks::openCrate = [](eCrate zCrate, int zOwned) {
        // The number owned travels with the crate's kind; the end-of-race link below passes a
        // fixed 1 in the same place.
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<OpenCratePopupParams>(zCrate, zOwned, false)));
    };
    GarageLinks::buyCrate = [](eCrate zCrate) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<BuyCratePopupParams>(zCrate)));
    };
    // The end-of-race crate: one, earned.
    Game::GameSessionControllerBase::s_showOpenCratePopup = [](eCrate zCrate) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<OpenCratePopupParams>(zCrate, 1, false)));
    };
}

void WireHomeLinks() {
    HomeLinks& home = HomeLinks::Instance();
    home.beginSession = [](RaceLink::eSession zKind) { EventProcessor::TriggerEvent(Game::SessionBeginEvent(zKind)); };
    home.modeParams = [](eMode zMode) -> ModeParamsPtr {
        switch (zMode) {
            case eMode::Endless: return std::make_shared<EndlessModeParams>();
            case eMode::ChallengeSelect: return std::make_shared<Game::ChallengeSelectModeParams>();
            case eMode::Classic: return std::make_shared<Game::ClassicModeParams>();
            case eMode::Garage: return std::make_shared<GarageModeParams>();
            // A mode without a case above still gets non-null parameters, which carry zMode
            // itself. The cases above do not pass zMode on, as their types stand for the mode, so
            // a mode whose screen needs a type of its own has to have a case here.
            default: return std::make_shared<ModeParams>(zMode);
        }
    };
    // After a race: the front-end scene loads first, and nothing stays to go back to.
    Game::EndlessScreens::Instance().returnHome = [] {
        // Home is nested inside the loading parameters, so one event names both the scene to load
        // and the mode that follows it.
        EventProcessor::TriggerEvent(ChangeModeEvent(
            std::make_shared<LoadingModeParams>(StagesState::eStages::frontend, std::make_shared<HomeModeParams>()),
            eNavStackAction::CLEAR));
    };
}

}  // namespace Tessarine
