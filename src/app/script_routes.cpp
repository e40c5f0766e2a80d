// The front end's screens and popups by name, for the scripted player.
#include <functional>
#include <map>

#include "app/title.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/frontend/app_rater/app_rater_popup.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/credits/credits_popup.h"
#include "game/frontend/goals/goals_popups.h"
#include "game/frontend/purchase/purchase_popups.h"
#include "game/frontend/settings/settings_mode.h"
#include "game/frontend/store/store_mode.h"

namespace app {

namespace {
using namespace Tessarine;

// Both helpers raise a user input event and return, so the screen is asked for by the same kind of
// event as a player's action and not built here.
void Popup(PopupParamsPtr zParams) { EventProcessor::TriggerUserInputEvent(ShowPopupEvent(std::move(zParams))); }
void Mode(ModeParamsPtr zParams) {
    EventProcessor::TriggerUserInputEvent(ChangeModeEvent(std::move(zParams), eNavStackAction::STACK));
}

// The part after the first colon, parsed as E.
template <class E>
std::optional<E> Argument(const std::string& zName) {
    // "openCrate:regular:bought" leaves "regular:bought" after the first colon and "regular"
    // before the next. Without a second colon find gives npos and substr takes all the rest. A
    // name with no colon yields nullopt, which lets the caller choose its default.
    const size_t colon = zName.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string rest = zName.substr(colon + 1);
    return platform::ParseEnum<E>(rest.substr(0, rest.find(':')));
}
}  // namespace

// Returns whether the verb is known, not whether the screen opened. Verbs are matched exactly,
// with their case, and a missing argument falls back to the default given at each route.
bool OpenForScript(const std::string& zName) {
    // With no colon, find gives npos and the whole name is the verb.
    const std::string verb = zName.substr(0, zName.find(':'));
    using eCurrency = Game::GameDataTypes::eCurrency;
    if (verb == "Store") {
        Mode(std::make_shared<StoreModeParams>(Argument<eCurrency>(zName).value_or(eCurrency::None)));
    } else if (verb == "Settings") {
        Mode(std::make_shared<SettingsModeParams>());
    } else if (verb == "dailyTasks") {
        Popup(std::make_shared<DailyTasksPopupParams>());
    } else if (verb == "achievements") {
        Popup(std::make_shared<AchievementsPopupParams>());
    } else if (verb == "appRaterFeedback") {
        Popup(std::make_shared<AppRaterFeedbackPopupParams>());
    } else if (verb == "credits") {
        Popup(std::make_shared<CreditsPopupParams>());
    } else if (verb == "buyCrate") {
        Popup(std::make_shared<BuyCratePopupParams>(Argument<eCrate>(zName).value_or(eCrate::regular)));
    } else if (verb == "openCrate") {
        // The last flag looks at the end of the whole name, apart from the crate kind:
        // "openCrate:regular:bought" sets it and "openCrate:regular" does not.
        Popup(std::make_shared<OpenCratePopupParams>(Argument<eCrate>(zName).value_or(eCrate::regular), 1,
                                                     zName.ends_with(":bought")));
    } else if (verb == "purchaseBoost") {
        Popup(std::make_shared<PurchaseBoostPopupParams>(Argument<eBoost>(zName).value_or(eBoost::nitrous)));
    } else if (verb == "purchaseTokens") {
        Popup(std::make_shared<PurchaseTokensPopupParams>(Argument<eCurrency>(zName).value_or(eCurrency::TravelTokens),
                                                          false));
    } else {
        // No event has been raised at this point, so the caller can report the name or try it
        // elsewhere.
        return false;
    }
    return true;
}

}  // namespace app
