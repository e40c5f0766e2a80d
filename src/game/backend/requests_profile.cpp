// Profile requests, in-app purchases and the local player-data events.
#include "game/backend/request_support.h"
#include "game/data/user_data.h"
#include "game/framework/state/korvane_state.h"
#include "platform/sdk/store_service.h"

namespace Tessarine {
namespace {

using G::IdArguments;
using G::OutOfDateCallbackData;
using G::PurchaseArguments;
using G::RefreshAllCallbackData;
using eOnBoarding = G::OnBoardingTypes::eOnBoarding;

// The step is sent under the key "which".
struct OnBoardingRequestJsonData {
    eOnBoarding which = eOnBoarding::none;
    JSON_RECORD(which)
};
struct SetPrefsRequestJsonData {
    std::optional<std::vector<SetPrefsMetaEvent::PrefsPair>> pairs;
    // Written as null when no pair was added, which the plain writer would leave out.
    void WriteJson(platform::Json& oJson) const {
        platform::json::MakeObject(oJson);
        // The member is added before pairs is tested, so the key is present either way: one added
        // pair gives a one-element array under "pairs", and no pair leaves null.
        platform::Json& value = platform::json::AddMember(oJson, "pairs");
        if (pairs) platform::json::Write(value, *pairs);
    }
};
// CheatMeta sends this record exactly as it is default-constructed, so these initial values are
// the request: all is true and the amounts are zero. Changing a default here changes what the
// script receives.
struct CheatRequestJsonData {
    bool all = true;
    double hours = 0.0;
    int crates = 0;
    int StarParts = 0;
    int ClassicToken = 0;
    int TravelToken = 0;
    int Gold = 0;
    int Cash = 0;
    platform::RawJson Special;  // null
    JSON_RECORD(all, hours, crates, StarParts, ClassicToken, TravelToken, Gold, Cash, Special)
};

using SetNameRequestJsonData = G::NameArguments;
using FacebookRequestJsonData = G::FacebookArguments;

// The profile scripts' requests, each named for its script and reply.
using OnBoardingMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using SetNameMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using SetPrefsMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using FacebookMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using CheatMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using MergeMetaRequest = ScriptRequest<G::CreateOrLoadUserCallbackData>;

// The null test comes first because Game() needs an instance; before one exists the game counts as
// online.
bool InOfflineMode() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

// Marks the step in the progress data and then saves it to the offline progress. The offline event
// constructor and the CompleteOnBoarding request both use this, so the two routes record a step
// alike.
void MarkOnBoardingLocally(eOnBoarding zStep) {
    User().Progress().SetOnBoardingCompleteLocal(zStep);
    User().UpdateAndSaveOfflineProgressFromSeenOnBoarding(zStep);
}

// Sells the product through the store, then has the backend grant it. Every failure carries purchase data.
class InAppMetaRequest final : public CloudScriptRequest<RefreshAllCallbackData> {
public:
    explicit InAppMetaRequest(std::string zID)
        : CloudScriptRequest("PurchaseProduct", "Tessarine::InAppMetaRequest"), m_id(std::move(zID)) {}
    // The transaction is empty until the store confirms, so this body is meaningful after the
    // purchase and not before.
    std::string BuildJson() override { return platform::ToJson(PurchaseArguments{m_id, m_transaction}); }
    // Sending has two stages: the store purchase, then the backend script from inside the store's
    // callback. A store error ends the request without the script being run.
    void SendRequest() override {
        std::shared_ptr<MetaEngineRequestBase> self = shared_from_this();
        AwaitPlayer();  // the store's confirmation is the player's to answer
        // self keeps the request alive until the store answers, while this gives access to the
        // members that the base pointer lacks.
        platform::StoreService::Instance().Purchase(
            m_id, [this, self](platform::StoreService::ePurchaseError zError, const std::string& zTransaction) {
                // This ends the wait begun by AwaitPlayer, and it comes before the branch so that
                // success and failure both end it.
                PlayerAnswered();
                if (zError != platform::StoreService::none) {
                    // The error is stored before the failure call because OnRequestFailure reads
                    // it from the member; the text "store" is dropped there.
                    m_storeError = zError;
                    OnRequestFailure(0, 0, "store", std::any(GetCallbackObject()));
                    return;
                }
                m_transaction = zTransaction;
                // The qualified call runs the base version. A plain SendRequest() would come back
                // to this override and start a second purchase.
                CloudScriptRequest::SendRequest();
            });
    }
    // A reply can arrive as a success and still report that the script failed. The raw text is
    // searched for the failure marker first, and a match is passed on as a failure with status
    // 200, since the exchange itself worked.
    void OnRequestSuccess(const std::string& zReply, const std::any& zObject) override {
        if (zReply.find(SCRIPT_FAILED) != std::string::npos)
            return OnRequestFailure(200, 0, std::string(SCRIPT_ERROR), zObject);
        CloudScriptRequest::OnRequestSuccess(zReply, zObject);
    }
    // The incoming message is replaced by purchase data in JSON. A stored store error takes
    // precedence; otherwise the backend error is used. For example, a script failure after a
    // confirmed purchase has m_storeError still at none, so it reports PURCHASE_ERROR_BACKEND with
    // status 200.
    void OnRequestFailure(int zStatus, int zReasonCode, const std::string&, const std::any& zObject) override {
        const int error = m_storeError != platform::StoreService::none ? m_storeError : PURCHASE_ERROR_BACKEND;
        Fail(zStatus, zReasonCode, platform::ToJson(InAppCallbackData{false, error, m_id}), zObject);
    }

protected:
    void Apply(const RefreshAllCallbackData& zReply) override {
        FullRefresh(zReply);
        m_callbackData.Info.clear();  // a granted purchase carries no purchase data
    }

private:
    std::string m_id;
    std::string m_transaction;
    // The value none means the store did not cause the failure. It is not reset, so each purchase
    // needs its own request object.
    platform::StoreService::ePurchaseError m_storeError = platform::StoreService::none;
};

}  // namespace

// Constructing the event has a side effect offline: the step is marked and saved at once, before
// the event is raised.
OnBoardingMetaEvent::OnBoardingMetaEvent(eOnBoarding zWhich) : which(zWhich) {
    if (InOfflineMode()) MarkOnBoardingLocally(zWhich);
}

// The list comes into being with the first pair, which keeps "no pairs" distinct from a list.
// Pairs stay in the order added, and a repeated name is kept twice.
void SetPrefsMetaEvent::AddPair(std::string zName, platform::RawJson zValue) {
    if (!pairs) pairs.emplace();
    pairs->push_back({std::move(zName), std::move(zValue)});
}

void KorvaneMetaEngineController::CompleteOnBoarding(OnBoardingMetaEvent& zEvent) {
    // The step is copied out because the local marking function outlives this call and must not
    // refer to the event.
    const eOnBoarding step = zEvent.which;
    QueueOnDefault(MakeScriptRequest<OnBoardingMetaRequest>("OnboardingComplete",
                                                            Fixed(platform::ToJson(OnBoardingRequestJsonData{step})),
                                                            FullRefresh, [step] { MarkOnBoardingLocally(step); }),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::SetNameMeta(SetNameMetaEvent& zEvent) {
    // The local name comes from the text that was sent, not from the reply, and is set before the
    // refresh so that the reply's data is applied last.
    const auto apply = [name = zEvent.name](const RefreshAllCallbackData& zReply) {
        User().SetName(name);
        FullRefresh(zReply);
    };
    QueueOnDefault(MakeScriptRequest<SetNameMetaRequest>(
                       "SetName", Fixed(platform::ToJson(SetNameRequestJsonData{zEvent.name})), apply),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::SetPrefs(SetPrefsMetaEvent& zEvent) {
    QueueOnDefault(MakeScriptRequest<SetPrefsMetaRequest>(
                       "SetPrefs", Fixed(platform::ToJson(SetPrefsRequestJsonData{zEvent.pairs})), FullRefresh),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::FacebookMeta(FacebookMetaEvent& zEvent) {
    const std::string arguments = platform::ToJson(FacebookRequestJsonData{zEvent.mMyFacebookId, zEvent.mFriendIds});
    QueueOnDefault(MakeScriptRequest<FacebookMetaRequest>("UpdateFacebookIDs", Fixed(arguments), FullRefresh),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::CheatMeta(CheatMetaEvent& zEvent) {
    // The event contributes just its callback; the arguments are the record's defaults.
    QueueOnDefault(
        MakeScriptRequest<CheatMetaRequest>("SuperCheat", Fixed(platform::ToJson(CheatRequestJsonData{})), FullRefresh),
        zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::MergeProfiles(MergeMetaEvent& zEvent) {
    // Currencies are applied first and the rest of the merged profile follows through FullRefresh.
    const auto apply = [](const G::CreateOrLoadUserCallbackData& zReply) {
        User().UpdateCurrenciesFromCallback(zReply.currency.get());
        FullRefresh(zReply);
    };
    QueueOnDefault(
        MakeScriptRequest<MergeMetaRequest>("MergeProfiles", Fixed(platform::ToJson(IdArguments{zEvent.mID})), apply),
        zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::CheckOutOfDate(OutOfDateMetaEvent& zEvent) {
    // Sent without the version suffix; nothing reads the answer.
    class OutOfDateMetaRequest final : public CloudScriptRequest<OutOfDateCallbackData> {
    public:
        OutOfDateMetaRequest() : CloudScriptRequest("CheckOutOfDate", "Tessarine::OutOfDateMetaRequest") {}
        // The body is a constant, so this request does not depend on the player or the event.
        std::string BuildJson() override { return R"({"version": 0.1})"; }
        void SendRequest() override { RunScript("CheckOutOfDate", BuildJson(), false); }

    protected:
        void Apply(const OutOfDateCallbackData&) override {}
    };
    QueueOnDefault(std::make_shared<OutOfDateMetaRequest>(), zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::BuyInApp(InAppMetaEvent& zEvent) {
    QueueOnDefault(std::make_shared<InAppMetaRequest>(zEvent.mID), zEvent.CallbackMethod);
}

// The local events change the player data within the raising call.

void KorvaneMetaEngineController::InitLocalUser(InitLocalUserEvent&) {
    // The local data is set before the garage updates its customisation, the same order
    // SetCustomization keeps.
    User().Edit().SetLocalData();
    User().Garage().Edit().UpdateCustomisationData();
}

void KorvaneMetaEngineController::SelectVehicle(SelectVehicleMetaEvent& zEvent) {
    // Like the other local handlers, this queues nothing and does not use the event's callback
    // method.
    User().Local().Edit().SelectedVehicle(zEvent.SelectVehicle);
}

void KorvaneMetaEngineController::SetCustomization(SelectCustomizationEvent& zEvent) {
    // The choice is stored per vehicle and customisation type; the garage update must follow it,
    // or the garage would be refreshed before the change.
    User().Local().Edit().SetCustomization(zEvent.VehicleID, zEvent.CustomizationType, zEvent.CustomizationID);
    User().Garage().Edit().UpdateCustomisationData();
}

void KorvaneMetaEngineController::RequestAppRater(RequestAppRaterMetaEvent&) { User().RequestAppRater(); }

void KorvaneMetaEngineController::CancelAppRater(CancelAppRaterMetaEvent&) { User().CancelAppRater(); }

}  // namespace Tessarine
