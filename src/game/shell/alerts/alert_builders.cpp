/*
 * Turns the game's fixed messages into alert records. Each public builder picks its localized
 * strings and passes them, with the caller's callbacks, to one of two helpers: Simple for a single
 * button, Dual for a choice of two. The helpers copy the texts into a new shared record, so a
 * record does not depend on the localized strings once it is built. Nothing is shown from here.
 */
#include "game/shell/alerts/alert_builders.h"

#include "game/services/localization.h"

namespace Tessarine {

namespace {
using L = Localization;

// Takes the message as a finished string, so a text with values filled in can use it too. The
// callback is moved along unchecked, and an empty one, which is the default in the declarations,
// goes into the record as it is.
AlertParamsPtr Simple(const LocString& zTitle, std::string zMessage, const LocString& zButton,
                      AlertCallback zCallback) {
    return std::make_shared<SimpleAlertParams>(std::string(zTitle.Str), std::move(zMessage), std::string(zButton.Str),
                                               std::move(zCallback));
}

// For a message that needs no filling in. The explicit std::string is what selects the overload
// above; passing the LocString itself would make this function call itself without end.
AlertParamsPtr Simple(const LocString& zTitle, const LocString& zMessage, const LocString& zButton,
                      AlertCallback zCallback) {
    return Simple(zTitle, std::string(zMessage.Str), zButton, std::move(zCallback));
}

// Captions and callbacks both go left first, then right. The two callbacks have the same type, so
// swapping them still compiles and would run the wrong action for a button.
AlertParamsPtr Dual(const LocString& zTitle, const LocString& zMessage, const LocString& zLeft, const LocString& zRight,
                    AlertCallback zLeftCallback, AlertCallback zRightCallback) {
    return std::make_shared<DualChoiceAlertParams>(std::string(zTitle.Str), std::string(zMessage.Str),
                                                   std::string(zLeft.Str), std::string(zRight.Str),
                                                   std::move(zLeftCallback), std::move(zRightCallback));
}
}  // namespace

// The single-button builders from here on share this form and differ in the strings they pick,
// except that GetChallengesUnlockedAlert also formats its message.
AlertParamsPtr GameAlertHelper::GetOfflineAlert(Callback zCallback) {
    return Simple(L::Alert_Offline_Title, L::Alert_Offline_Message, L::Alert_Offline_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetNotEnoughBlueprintsAlert(Callback zCallback) {
    return Simple(L::Alert_NotEnoughBlueprints_Title, L::Alert_NotEnoughBlueprints_Message,
                  L::Alert_NotEnoughBlueprints_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetNotEnoughSparkPlugsAlert(Callback zCallback) {
    return Simple(L::Alert_NotEnoughSparkPlugs_Title, L::Alert_NotEnoughSparkPlugs_Message,
                  L::Alert_NotEnoughSparkPlugs_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetReachedMaxLevelAlert(Callback zCallback) {
    return Simple(L::Alert_ReachedMaxLevel_Title, L::Alert_ReachedMaxLevel_Message, L::Alert_ReachedMaxLevel_Button,
                  std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetNotEnoughTravelTokensAlert(Callback zCallback) {
    return Simple(L::Alert_NotEnoughTravelTokens_Title, L::Alert_NotEnoughTravelTokens_Message,
                  L::Alert_NotEnoughTravelTokens_Button, std::move(zCallback));
}
// Has its own strings, separate from those of GetNotEnoughTravelTokensAlert, so the two can be
// worded independently.
AlertParamsPtr GameAlertHelper::GetFastTravelTokensAlert(Callback zCallback) {
    return Simple(L::Alert_GetFastTravelTokens_Title, L::Alert_GetFastTravelTokens_Message,
                  L::Alert_GetFastTravelTokens_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetClassicTokensAlert(Callback zCallback) {
    return Simple(L::Alert_GetClassicTokens_Title, L::Alert_GetClassicTokens_Message, L::Alert_GetClassicTokens_Button,
                  std::move(zCallback));
}
// Shares its title and button with GetClassicModeUnavailableOfflineAlert, so a change to those two
// strings shows in both alerts; the message is its own.
AlertParamsPtr GameAlertHelper::GetChallengeModeUnavailableOfflineAlert(Callback zCallback) {
    return Simple(L::Alert_ModeUnavailableOffline_Title, L::Alert_ChallengeModeUnavailableOffline_Message,
                  L::Alert_ModeUnavailableOffline_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetClassicModeUnavailableOfflineAlert(Callback zCallback) {
    return Simple(L::Alert_ModeUnavailableOffline_Title, L::Alert_ClassicModeUnavailableOffline_Message,
                  L::Alert_ModeUnavailableOffline_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetClassicModeRequirementAlert(Callback zCallback) {
    return Simple(L::Alert_ClassicModeRequirement_Title, L::Alert_ClassicModeRequirement_Message,
                  L::Alert_ClassicModeRequirement_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetUnlockChallengeInstructionAlert(Callback zCallback) {
    return Simple(L::Alert_ChallengeLocked_Title, L::Alert_ChallengeLocked_Message, L::Alert_ChallengeLocked_Button,
                  std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetFailIAPAlert(Callback zCallback) {
    return Simple(L::Alert_FailIAP_Title, L::Alert_FailIAP_Message, L::Alert_FailIAP_Button, std::move(zCallback));
}
// The stage name is put into the localized format before the record is made, so the view has to
// stay valid only for the length of this call.
AlertParamsPtr GameAlertHelper::GetChallengesUnlockedAlert(std::string_view zStageName, Callback zCallback) {
    return Simple(L::Alert_ChallengeUnlocked_Title, L::Format(L::Alert_ChallengeUnlocked_Message_Format, zStageName),
                  L::Alert_ChallengeUnlocked_Button_Ok, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetNoInternetAlert(Callback zCallback) {
    return Simple(L::Network_SessionExpired_Title, L::Network_NoInternetFound_Message,
                  L::Network_NoInternetFound_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetNowOfflineInGameAlert(Callback zCallback) {
    return Simple(L::Alert_NowOfflineInGame_Title, L::Alert_NowOfflineInGame_Message, L::Alert_NowOfflineInGame_Button,
                  std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetNoAdvertAvailableAlert(Callback zCallback) {
    return Simple(L::Alert_NoAdvertAvailable_Title, L::Alert_NoAdvertAvailable_Message,
                  L::Alert_NoAdvertAvailable_Button, std::move(zCallback));
}
AlertParamsPtr GameAlertHelper::GetIAPsRetrieveFailAlert(Callback zCallback) {
    return Simple(L::Alert_IAPRetrieveFailed_Title, L::Alert_IAPRetrieveFailed_Message,
                  L::Alert_IAPRetrieveFailed_Button, std::move(zCallback));
}

// Declining is the left button and the store the right. Unlike the single-button builders, the
// two-button ones declare no default callbacks, so the caller has to pass something for each
// answer.
AlertParamsPtr GameAlertHelper::GetNotEnoughGoldAlert(Callback zDecline, Callback zStore) {
    return Dual(L::Alert_NotEnoughGold_Title, L::Alert_NotEnoughGold_Message, L::Alert_NotEnoughGold_ButtonLeft,
                L::Alert_NotEnoughGold_ButtonRight, std::move(zDecline), std::move(zStore));
}
// Keeps the button order of the gold alert, so the same pair of callbacks fits either currency.
AlertParamsPtr GameAlertHelper::GetNotEnoughCashAlert(Callback zDecline, Callback zStore) {
    return Dual(L::Alert_NotEnoughCash_Title, L::Alert_NotEnoughCash_Message, L::Alert_NotEnoughCash_ButtonLeft,
                L::Alert_NotEnoughCash_ButtonRight, std::move(zDecline), std::move(zStore));
}
// Cancel goes left and quit goes right, so the first argument is the one that keeps the player in
// the game.
AlertParamsPtr GameAlertHelper::GetConfirmQuitAlert(Callback zCancel, Callback zQuit) {
    return Dual(L::Alert_ConfirmQuit_Title, L::Alert_ConfirmQuit_Message, L::Alert_ConfirmQuit_ButtonLeft,
                L::Alert_ConfirmQuit_ButtonRight, std::move(zCancel), std::move(zQuit));
}
// The parameters come positive first, but Dual takes the left button first, so they are crossed
// over here. With GetAppRaterAlert(rate, later), the right button runs rate and the left one runs
// later. A change to the order in either signature has to keep this crossing in step.
AlertParamsPtr GameAlertHelper::GetAppRaterAlert(Callback zPositive, Callback zNegative) {
    return Dual(L::Alert_AppRater_Title, L::Alert_AppRater_Message, L::Alert_AppRater_ButtonLeft,
                L::Alert_AppRater_ButtonRight, std::move(zNegative), std::move(zPositive));
}
// Staying offline is the left answer and restarting the right. GetNowOfflineInGameAlert is the
// single-button counterpart, which offers no restart callback.
AlertParamsPtr GameAlertHelper::GetNowOfflineAlert(Callback zOffline, Callback zRestart) {
    return Dual(L::Alert_NowOffline_Title, L::Alert_NowOffline_Message, L::Alert_NowOffline_ButtonLeft,
                L::Alert_NowOffline_ButtonRight, std::move(zOffline), std::move(zRestart));
}

}  // namespace Tessarine
