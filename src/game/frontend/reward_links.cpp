#include "game/frontend/reward_links.h"

#include "game/frontend/app_rater/app_rater_popup.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/goals/goals_popups.h"
#include "game/frontend/home/home_mode.h"
#include "game/garage/garage_controller.h"
#include "game/race/onboarding/onboarding.h"
#include "game/race/session_controller.h"

namespace Tessarine {

RewardLinks& RewardLinks::Instance() {
    static RewardLinks s_links;
    return s_links;
}

void WireRewardScreens() {
    RewardLinks& links = RewardLinks::Instance();
    links.refreshHomeNotifications = [] { EventProcessor::TriggerEvent(HomeRefreshNotificationsEvent()); };
    links.refreshGarageVehicle = [](bool zAfterPurchase) {
        EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(zAfterPurchase));
    };
    links.refreshGarageInventory = [] { EventProcessor::TriggerEvent(GarageModeRefreshInventoryEvent()); };
    links.syncOnBoarding = [] { EventProcessor::TriggerEvent(Game::OnBoardingSyncEvent()); };

    HomeLinks& home = HomeLinks::Instance();
    home.popupParams = [fallback = home.popupParams](ePopupTypes zType) -> PopupParamsPtr {
        switch (zType) {
            case ePopupTypes::dailyTasks: return std::make_shared<DailyTasksPopupParams>();
            case ePopupTypes::achievements: return std::make_shared<AchievementsPopupParams>();
            case ePopupTypes::appRaterFeedback: return std::make_shared<AppRaterFeedbackPopupParams>();
            default: return fallback ? fallback(zType) : std::make_shared<PopupParams>(zType, true);
        }
    };

    // The end-of-race crate: one, earned.
    Game::GameSessionControllerBase::s_showOpenCratePopup = [](eCrate zCrate) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<OpenCratePopupParams>(zCrate, 1, false)));
    };
}

}  // namespace Tessarine
