// Ready-made standard alerts for the fixed things the game has to say; the caller raises ShowAlertEvent with them.
#pragma once

#include <string_view>

#include "game/shell/alerts/standard_alerts.h"

namespace Tessarine {

// Each call makes a new record, so each alert has its own id. Callbacks run after their button closed the alert.
struct GameAlertHelper {
    using Callback = AlertCallback;

    static AlertParamsPtr GetOfflineAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetNotEnoughBlueprintsAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetNotEnoughSparkPlugsAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetReachedMaxLevelAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetNotEnoughTravelTokensAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetFastTravelTokensAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetClassicTokensAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetChallengeModeUnavailableOfflineAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetClassicModeUnavailableOfflineAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetClassicModeRequirementAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetUnlockChallengeInstructionAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetFailIAPAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetChallengesUnlockedAlert(std::string_view zStageName, Callback zDismissCallback = {});
    static AlertParamsPtr GetNoInternetAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetNowOfflineInGameAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetNoAdvertAvailableAlert(Callback zDismissedCallback = {});
    static AlertParamsPtr GetIAPsRetrieveFailAlert(Callback zDismissedCallback = {});

    static AlertParamsPtr GetNotEnoughGoldAlert(Callback zDeclineCallback, Callback zStoreCallback);
    static AlertParamsPtr GetNotEnoughCashAlert(Callback zDeclineCallback, Callback zStoreCallback);
    static AlertParamsPtr GetConfirmQuitAlert(Callback zCancelCallback, Callback zQuitCallback);
    // The positive answer sits on the right-hand button.
    static AlertParamsPtr GetAppRaterAlert(Callback zPositiveCallback, Callback zNegativeCallback);
    static AlertParamsPtr GetNowOfflineAlert(Callback zOfflineCallback, Callback zRestartCallback);
};

}  // namespace Tessarine
