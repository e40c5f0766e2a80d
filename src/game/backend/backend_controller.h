// The title's backend events, their processor and the controller that turns each into a queued request, with the
// game's answer to network errors: retry, or cancel and play offline.
#pragma once

#include <string>

#include "game/backend/meta_engine.h"
#include "game/framework/events/korvane_events.h"

namespace Tessarine {

// Backend work starts as an event here: the area named in MetaEngineEventBase ties an event to the
// processor, whose HandleEvent overload for that type passes it to the single controller. The
// controller turns most of them into requests on the queues of MetaEngineManager and a few into
// changes of local data. An event may carry a callback for the outcome, which arrives on a later
// frame and not during the handling. The processor is declared first because the event base names
// it before it can be defined.
class KorvaneMetaEngineEventProcessor;

// Every backend request event carries an optional completion callback.
struct MetaEngineEventFields : KorvaneGameEventBase {
    // Empty when the sender wants no answer; the request tests for that before calling. It
    // receives a success flag with the reply text, or with the error text on a failure. A restart
    // that drops the request also drops the callback uncalled.
    MetaEngineRequestBase::RequestCallback CallbackMethod;
    // Taken by value and moved, so a temporary is not copied again. A second call replaces the
    // first callback; callbacks do not add up.
    void SetCallbackMethod(MetaEngineRequestBase::RequestCallback zCallback) { CallbackMethod = std::move(zCallback); }
};
using MetaEngineEventBase = EventArea<MetaEngineEventFields, KorvaneMetaEngineEventProcessor>;

// The handlers of this event and of the cancel event pass nothing on, so a callback set on either
// does not reach the controller.
struct MetaEngineRetryRequestEvent final : Event<MetaEngineRetryRequestEvent, MetaEngineEventBase> {};
struct MetaEngineCancelRequestEvent final : Event<MetaEngineCancelRequestEvent, MetaEngineEventBase> {};

// Two controller methods accept this event, so its handler has a choice to make and is not the
// one-line forward that its neighbours are.
struct AuthenticateUserMetaEvent final : UserInput<AuthenticateUserMetaEvent, MetaEngineEventBase> {
    // Explicit, so that a bare bool does not turn into a log-in event by conversion.
    explicit AuthenticateUserMetaEvent(bool zAnonymous) : IsAnonymous(zAnonymous) {}
    // Fixed at construction: the kind of log-in cannot change between raising the event and
    // handling it.
    const bool IsAnonymous;
};

struct CreateOrLoadUserMetaEvent final : Event<CreateOrLoadUserMetaEvent, MetaEngineEventBase> {
    // The name is const, so it has to be made in the initialiser list. It belongs to the event:
    // handling the same event again would use the same name, while a new event makes its own.
    CreateOrLoadUserMetaEvent();
    // "A" and the device's local month, day, hour and minute: A03-09:14:05.
    const std::string GeneratedUsername;
};

struct CheckServerTimeMetaEvent final : Event<CheckServerTimeMetaEvent, MetaEngineEventBase> {};

// The request events of requests.h.
struct BuyUpgradeMetaEvent;
struct AccelerateUpgradeMetaEvent;
struct UnlockCarMetaEvent;
struct BuyCustomisationMetaEvent;
struct BuyMiscMetaEvent;
struct OpenCrateMetaEvent;
struct RegisterRaceMetaEvent;
struct RewardRaceMetaEvent;
struct DailyLoyaltyMetaEvent;
struct DailyTaskMetaEvent;
struct AchievementMetaEvent;
struct ClaimOneOffRewardMetaEvent;
struct ClaimOfferwallTokensMetaEvent;
struct OfferwallEvent;
struct OnBoardingMetaEvent;
struct SetNameMetaEvent;
struct SetPrefsMetaEvent;
struct FacebookMetaEvent;
struct CheatMetaEvent;
struct MergeMetaEvent;
struct OutOfDateMetaEvent;
struct InAppMetaEvent;
struct InitLocalUserEvent;
struct SelectVehicleMetaEvent;
struct SelectCustomizationEvent;
struct RequestAppRaterMetaEvent;
struct CancelAppRaterMetaEvent;

// Has no data members: the queues live in the manager's state, reached through the inherited
// State(), which creates the manager when there is none. Queueing therefore works before an
// explicit CreateManager call, and also after Destroy, on a new and empty set of queues.
class KorvaneMetaEngineController final : public MetaEngineController {
public:
    static KorvaneMetaEngineController& Instance();

    void AuthenticateAnonymousUser(AuthenticateUserMetaEvent& zEvent);
    void AuthenticateGameCenter(AuthenticateUserMetaEvent& zEvent);
    void CreateUser(CreateOrLoadUserMetaEvent& zEvent);
    void CheckServerTime(CheckServerTimeMetaEvent& zEvent);
    // One request for each event: its fields, its completion callback, the default queue; the last five only
    // change the player data on this device.
    void BuyUpgrade(BuyUpgradeMetaEvent& zEvent);
    void AccelerateUpgrade(AccelerateUpgradeMetaEvent& zEvent);
    void UnlockCar(UnlockCarMetaEvent& zEvent);
    void BuyCustom(BuyCustomisationMetaEvent& zEvent);
    void BuyMisc(BuyMiscMetaEvent& zEvent);
    void OpenCrate(OpenCrateMetaEvent& zEvent);
    void RegisterRace(RegisterRaceMetaEvent& zEvent);
    void RewardRace(RewardRaceMetaEvent& zEvent);
    void ClaimDailyLoyaltyReward(DailyLoyaltyMetaEvent& zEvent);
    void ClaimDailyTaskReward(DailyTaskMetaEvent& zEvent);
    void ClaimAchievementReward(AchievementMetaEvent& zEvent);
    void ClaimOneOffReward(ClaimOneOffRewardMetaEvent& zEvent);
    void ClaimOfferwallTokens(ClaimOfferwallTokensMetaEvent& zEvent);
    void GoToOfferwall(OfferwallEvent& zEvent);
    void CompleteOnBoarding(OnBoardingMetaEvent& zEvent);
    void SetNameMeta(SetNameMetaEvent& zEvent);
    void SetPrefs(SetPrefsMetaEvent& zEvent);
    void FacebookMeta(FacebookMetaEvent& zEvent);
    void CheatMeta(CheatMetaEvent& zEvent);
    void MergeProfiles(MergeMetaEvent& zEvent);
    void CheckOutOfDate(OutOfDateMetaEvent& zEvent);
    void BuyInApp(InAppMetaEvent& zEvent);
    void InitLocalUser(InitLocalUserEvent& zEvent);
    void SelectVehicle(SelectVehicleMetaEvent& zEvent);
    void SetCustomization(SelectCustomizationEvent& zEvent);
    void RequestAppRater(RequestAppRaterMetaEvent& zEvent);
    void CancelAppRater(CancelAppRaterMetaEvent& zEvent);
    // Neither this nor OnNetworkError has a HandleEvent overload in the processor below; they are
    // reached by another route than the backend events.
    void SetOfflineState(bool zOffline);
    void OnNetworkError();
    // Nothing tells this method or CancelRequest which request is meant: the handlers call them
    // without arguments.
    void RetryRequest();
    void CancelRequest();
};

// Stateless dispatch by static type. A new backend event needs three things in step:
// MetaEngineEventBase as its base, a controller method, and an overload here. The overloads take
// non-const references, so a temporary cannot be passed to them directly.
class KorvaneMetaEngineEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(MetaEngineRetryRequestEvent&) { Controller().RetryRequest(); }
    void HandleEvent(MetaEngineCancelRequestEvent&) { Controller().CancelRequest(); }
    void HandleEvent(AuthenticateUserMetaEvent& zEvent);
    void HandleEvent(CreateOrLoadUserMetaEvent& zEvent) { Controller().CreateUser(zEvent); }
    void HandleEvent(CheckServerTimeMetaEvent& zEvent) { Controller().CheckServerTime(zEvent); }
    // From here on the event types are only declared. Handing on a reference needs no definition,
    // so this header does without requests.h; reading a field in one of these bodies would need
    // the complete type.
    void HandleEvent(BuyUpgradeMetaEvent& zEvent) { Controller().BuyUpgrade(zEvent); }
    void HandleEvent(AccelerateUpgradeMetaEvent& zEvent) { Controller().AccelerateUpgrade(zEvent); }
    void HandleEvent(UnlockCarMetaEvent& zEvent) { Controller().UnlockCar(zEvent); }
    void HandleEvent(BuyCustomisationMetaEvent& zEvent) { Controller().BuyCustom(zEvent); }
    void HandleEvent(BuyMiscMetaEvent& zEvent) { Controller().BuyMisc(zEvent); }
    void HandleEvent(OpenCrateMetaEvent& zEvent) { Controller().OpenCrate(zEvent); }
    void HandleEvent(RegisterRaceMetaEvent& zEvent) { Controller().RegisterRace(zEvent); }
    void HandleEvent(RewardRaceMetaEvent& zEvent) { Controller().RewardRace(zEvent); }
    // The pairing goes by event type, and method names may differ from it, as here and for
    // OfferwallEvent, which ends in GoToOfferwall.
    void HandleEvent(DailyLoyaltyMetaEvent& zEvent) { Controller().ClaimDailyLoyaltyReward(zEvent); }
    void HandleEvent(DailyTaskMetaEvent& zEvent) { Controller().ClaimDailyTaskReward(zEvent); }
    void HandleEvent(AchievementMetaEvent& zEvent) { Controller().ClaimAchievementReward(zEvent); }
    void HandleEvent(ClaimOneOffRewardMetaEvent& zEvent) { Controller().ClaimOneOffReward(zEvent); }
    void HandleEvent(ClaimOfferwallTokensMetaEvent& zEvent) { Controller().ClaimOfferwallTokens(zEvent); }
    void HandleEvent(OfferwallEvent& zEvent) { Controller().GoToOfferwall(zEvent); }
    void HandleEvent(OnBoardingMetaEvent& zEvent) { Controller().CompleteOnBoarding(zEvent); }
    void HandleEvent(SetNameMetaEvent& zEvent) { Controller().SetNameMeta(zEvent); }
    void HandleEvent(SetPrefsMetaEvent& zEvent) { Controller().SetPrefs(zEvent); }
    void HandleEvent(FacebookMetaEvent& zEvent) { Controller().FacebookMeta(zEvent); }
    void HandleEvent(CheatMetaEvent& zEvent) { Controller().CheatMeta(zEvent); }
    void HandleEvent(MergeMetaEvent& zEvent) { Controller().MergeProfiles(zEvent); }
    void HandleEvent(OutOfDateMetaEvent& zEvent) { Controller().CheckOutOfDate(zEvent); }
    void HandleEvent(InAppMetaEvent& zEvent) { Controller().BuyInApp(zEvent); }
    void HandleEvent(InitLocalUserEvent& zEvent) { Controller().InitLocalUser(zEvent); }
    void HandleEvent(SelectVehicleMetaEvent& zEvent) { Controller().SelectVehicle(zEvent); }
    void HandleEvent(SelectCustomizationEvent& zEvent) { Controller().SetCustomization(zEvent); }
    void HandleEvent(RequestAppRaterMetaEvent& zEvent) { Controller().RequestAppRater(zEvent); }
    void HandleEvent(CancelAppRaterMetaEvent& zEvent) { Controller().CancelAppRater(zEvent); }

private:
    // Looked up anew for each event, so the processor holds no pointer that would have to be kept
    // valid.
    static KorvaneMetaEngineController& Controller() { return KorvaneMetaEngineController::Instance(); }
};

// Plugs the backend into the title: its processor, the manager at start-up, the per-frame pump (the client's answers,
// then the queues), the offline switch, the restart and the network alert's two buttons.
void InstallBackend();

}  // namespace Tessarine
