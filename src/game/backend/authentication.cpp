/*
 * Signs the player in, loads or creates the profile, and re-reads the server's state later.
 * Authentication fills the session and user data, or falls back to the local save when it fails.
 * The create-or-load request sends the progress made offline and, on a usable reply, replaces the
 * player's data with the server's. That request and the server-time check share ApplyWholeState,
 * so both set the clock difference before refreshing the data.
 */
#include "game/backend/authentication.h"

#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/services/analytics.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

using Game::MetaData;

// Applies a whole server state, as log-in and the re-sync do, and keeps the server's clock.
void ApplyWholeState(const Game::CreateOrLoadUserCallbackData& zState) {
    // Stored ahead of the refresh, so that whatever reads the estimated server time during it uses
    // the new value.
    Utils::StoreServerTimeDifference(zState.serverTime);
    // Only the RefreshAllCallbackData part of the state is copied, into an object of its own that
    // does not depend on the reply's lifetime.
    MetaData::Instance().User().RefreshAllData(
        std::make_shared<Game::RefreshAllCallbackData>(static_cast<const Game::RefreshAllCallbackData&>(zState)), true,
        false);
}

}  // namespace

void AuthenticateAnonymousMetaRequest::SendRequest() {
    // Both callbacks hold this shared pointer, which keeps the request alive until the client lets
    // go of them, even if the queue drops it first.
    std::shared_ptr<MetaEngineRequestBase> self = shared_from_this();
    platform::BackendClient::Instance().AuthenticateAnonymous(
        [self](const std::string& zReply, const std::any& zObject) { self->OnRequestSuccess(zReply, zObject); },
        [self](int zStatus, int zReason, const std::string& zError, const std::any& zObject) {
            self->OnRequestFailure(zStatus, zReason, zError, zObject);
        },
        std::any(GetCallbackObject()));
}

void AuthenticateAnonymousMetaRequest::OnSuccess(const Reply& zReply, const std::any&) {
    // A reply without data changes neither the session nor the user.
    if (!zReply.data) return;
    MetaData::Instance().Session().Edit().SetWithAuthenticationData(*zReply.data);
    MetaData::Instance().User().Edit().SetWithAuthenticationData(*zReply.data);
}

void AuthenticateAnonymousMetaRequest::OnFailure(int, int, const std::string&, const std::any&) {
    // The estimated server time then counts from 1970, so that no server-timed timer ends while offline.
    Utils::StoreServerTimeDifference(0);
    MetaData::Instance().User().LoadLocal();
}

// Part hours are dropped: an offset of +5:30 gives 5, and -3:30 gives -3.
int CreateOrLoadUserMetaRequest::DeviceOffsetHours() {
    // One reading: the difference of two would come out a tick short of a whole hour and lose that hour.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(platform::Clock::LocalOffset()).count());
}

std::string CreateOrLoadUserMetaRequest::BuildJson() {
    Game::UserData& user = MetaData::Instance().User();
    // The saved progress must be loaded before it is read below. It is not cleared here, because
    // the request may still fail; OnSuccess resets it.
    user.LoadOfflineProgress();
    const Game::UserData::OfflineProgress& progress = user.GetOfflineProgress();
    return platform::ToJson(
        RequestJsonData{m_userName, DeviceOffsetHours(), progress.mDistanceTravelled, progress.mOnBoarding});
}

void CreateOrLoadUserMetaRequest::OnSuccess(const Reply& zReply, const std::any&) {
    // Both levels can be missing. Returning here keeps the offline progress, so the next log-in
    // can send it again.
    if (!zReply.data || !zReply.data->response) return;
    const Game::CreateOrLoadUserCallbackData& state = *zReply.data->response;
    MetaData& meta = MetaData::Instance();
    // ApplyWholeState stores the same value again, but the steps before it should already run on
    // the server's clock.
    Utils::StoreServerTimeDifference(state.serverTime);
    meta.Notification().ClearAll();
    meta.Session().SetHasCreatedData();
    ApplyWholeState(state);
    if (state.updatedData) Game::GameData::Instance().SetUpdatedDataFromServer(*state.updatedData);
    // Reset only now that the server has answered with a state; earlier, a failed log-in would
    // lose the distance travelled offline.
    meta.User().ResetOfflineProgress();

    // The references are read after the refresh, so the event reports the balances and play counts
    // the server sent, not those from before log-in.
    const Game::UserData& user = meta.User();
    const Game::InventoryData& inventory = meta.User().Inventory();
    const Game::ProgressData& progress = meta.User().Progress();
    Analytics& analytics = Analytics::Instance();
    // Properties left from an earlier event of this name are cleared before new ones are added,
    // and SendEvent below must use the same name.
    analytics.ResetProperties("LogIn", true);
    analytics.AddProperty("BackendProfileId", meta.Session().GetProfileId());
    analytics.AddProperty("AttributionId", platform::AttributionService::Instance().AttributionId().value_or(""));
    analytics.AddProperty("PlayerName", user.PlayerName);
    analytics.AddProperty("Cash", user.Cash.Balance);
    analytics.AddProperty("Gold", user.Gold.Balance);
    analytics.AddProperty("NitrousParts", inventory.GetNitrousParts());
    analytics.AddProperty("EngineParts", inventory.GetEngineParts());
    analytics.AddProperty("WeightParts", inventory.GetWeightParts());
    analytics.AddProperty("TiresParts", inventory.GetTiresParts());
    analytics.AddProperty("TotalDistance", progress.GetTotalDistanceTravelled());
    analytics.AddProperty("EndlessPlays", progress.GetNumEndlessPlays());
    analytics.AddProperty("ClassicPlays", progress.GetNumClassicPlays());
    analytics.AddProperty("BeatTheClockPlays", progress.GetNumBeatTheClockPlays());
    analytics.AddProperty("SurvivalPlays", progress.GetNumSurvivalPlays());
    analytics.AddProperty("CollectionPlays", progress.GetNumCollectionPlays());
    analytics.SendEvent("LogIn", true);
}

void CheckServerTimeMetaRequest::OnSuccess(const Reply& zReply, const std::any&) {
    // Unlike log-in, a re-sync leaves notifications, offline progress and analytics alone. A reply
    // without a state is ignored.
    if (zReply.data && zReply.data->response) ApplyWholeState(*zReply.data->response);
}

}  // namespace Tessarine
