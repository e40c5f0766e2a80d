// Reward claims: the daily log-in reward, daily tasks, achievements, one-off rewards and offerwall tokens.
#include "game/backend/request_support.h"
#include "game/data/user_data.h"
#include "game/services/ads.h"
#include "platform/core/backend_wire.h"
#include "platform/core/log.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/social_services.h"

namespace Tessarine {

using G::IdArguments;
using G::OfferwallArguments;
using G::RefreshAllCallbackData;
using G::TaskArguments;

namespace {

// Progress goes to the games service as a percentage; a claimed achievement is reported as
// finished, whatever number it required.
constexpr double ACHIEVEMENT_DONE_PERCENT = 100.0;

// The claim scripts' requests, each named for its script and reply.
using DailyLoyaltyMetaRequest = ScriptRequest<G::ClaimDailyLoyaltyCallbackData>;
using DailyTaskMetaRequest = ScriptRequest<G::ClaimDailyTaskCallbackData>;
using AchievementMetaRequest = ScriptRequest<G::ClaimAchievementCallbackData>;
using ClaimOneOffRewardMetaRequest = ScriptRequest<RefreshAllCallbackData>;
using ClaimOneOffRewardRequestJsonData = G::OneOffArguments;
using ClaimOfferwallTokensMetaRequest = ScriptRequest<RefreshAllCallbackData>;

}  // namespace

// The checksum ties the token count to the profile's log code and its claimed and consumed totals
// as they stand when the event is constructed. If those totals change before the event is raised,
// the checksum still reflects the old ones, so build the event when claiming. It is computed from
// the parameter rather than from tokensNow, so it does not depend on the order in which the
// members are declared.
ClaimOfferwallTokensMetaEvent::ClaimOfferwallTokensMetaEvent(int zTokensNow)
    : tokensNow(zTokensNow),
      checkSum(platform::wire::OfferwallCheckSum(zTokensNow, User().Profile().GetLogCode(),
                                                 User().Profile().GetOfferwallTokensClaimed(),
                                                 User().Profile().GetOfferwallTokensConsumed())) {}

// The claim sends an empty argument object; the reply then updates currencies, crates and the
// log-in reward state.
void KorvaneMetaEngineController::ClaimDailyLoyaltyReward(DailyLoyaltyMetaEvent& zEvent) {
    const auto apply = [](const G::ClaimDailyLoyaltyCallbackData& zReply) {
        User().UpdateCurrenciesFromCallback(zReply.currency.get());
        // A reply without crates leaves the inventory as it is.
        if (zReply.supplyCrates) User().Inventory().Edit().SetSupplyCrates(zReply.supplyCrates);
        User().DailyLoyalty().Edit().SetDataFromCallback(zReply.dailyRewards);
        // The check for new content comes last so that it sees the balances and rewards just
        // written.
        G::MetaData::Instance().Notification().CheckForNewContent();
    };
    QueueOnDefault(MakeScriptRequest<DailyLoyaltyMetaRequest>("ClaimDailyLoginReward", Fixed("{}"), apply),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::ClaimDailyTaskReward(DailyTaskMetaEvent& zEvent) {
    const auto apply = [](const G::ClaimDailyTaskCallbackData& zReply) {
        User().UpdateCurrenciesFromCallback(zReply.currency.get());
        if (zReply.profile) User().Profile().Edit().SetDataFromCallback(zReply.profile);
        User().DailyTasks().Edit().SetDataFromCallback(zReply.dailyTasks);
        G::MetaData::Instance().Notification().CheckForNewContent();
    };
    // The task ID is turned into JSON here, while the event is alive, so the queued request keeps
    // no reference to it.
    QueueOnDefault(MakeScriptRequest<DailyTaskMetaRequest>(
                       "ClaimDailyTaskReward", Fixed(platform::ToJson(TaskArguments{zEvent.mTaskID})), apply),
                   zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::ClaimAchievementReward(AchievementMetaEvent& zEvent) {
    // The ID is captured by value because the reply can arrive after the referenced event has
    // gone.
    const auto apply = [id = zEvent.mID](const G::ClaimAchievementCallbackData& zReply) {
        User().UpdateCurrenciesFromCallback(zReply.currency.get());
        // The games service keeps its own list of the player's achievements; what it answers changes nothing here.
        platform::GamesService& games = platform::GamesService::Instance();
        // A player who is not signed in skips this report, and the rest of the claim is applied
        // all the same.
        if (games.IsSignedIn()) games.ReportProgress(id, ACHIEVEMENT_DONE_PERCENT, nullptr);
        if (zReply.achievements) User().Achievements().Edit().SetDataFromCallback(zReply.achievements);
        G::MetaData::Instance().Notification().CheckForNewContent();
    };
    QueueOnDefault(MakeScriptRequest<AchievementMetaRequest>("ClaimAchievementReward",
                                                             Fixed(platform::ToJson(IdArguments{zEvent.mID})), apply),
                   zEvent.CallbackMethod);
}

// This reply has the full refresh shape, so FullRefresh is the whole apply step.
void KorvaneMetaEngineController::ClaimOneOffReward(ClaimOneOffRewardMetaEvent& zEvent) {
    QueueOnDefault(
        MakeScriptRequest<ClaimOneOffRewardMetaRequest>(
            "ClaimOneOffReward", Fixed(platform::ToJson(ClaimOneOffRewardRequestJsonData{zEvent.mId})), FullRefresh),
        zEvent.CallbackMethod);
}

namespace {

// An empty record gives the request template a reply type that "{}" can fill.
struct NoReplyData {
    JSON_RECORD()
};

// Not a script: the advertising layer answers "{}" when the offerwall closes or fails to show.
class OfferwallEventMetaRequest final : public MetaEngineRequest<NoReplyData> {
public:
    std::string TypeName() const override { return "Tessarine::OfferwallEventMetaRequest"; }
    std::string BuildJson() override { return "{}"; }
    void SendRequest() override {
        // The stored callback holds this pointer, which keeps the request alive while the
        // offerwall is open.
        std::shared_ptr<MetaEngineRequestBase> self = shared_from_this();
        const std::any object = std::any(GetCallbackObject());
        // With no offerwall to show, the request fails at once instead of waiting for a callback.
        // Both codes are 0 because no server was asked.
        if (!platform::AdMediation::Instance().IsOfferwallAvailable()) {
            OnRequestFailure(0, 0, "unavailable", object);
            return;
        }
        // The callback is registered before the offerwall is shown, so an answer that comes
        // straight away still finds it.
        Ads::SetCallback(
            [self](const std::string& zReply, const std::any& zObject) { self->OnRequestSuccess(zReply, zObject); },
            object);
        platform::AdMediation::Instance().ShowOfferwall(std::string(PLACEMENT));
    }
    // Closing the offerwall changes no player data here; tokens are credited through
    // ClaimOfferwallTokens.
    void OnSuccess(const Reply&, const std::any&) override {}
    void OnFailure(int, int, const std::string&, const std::any&) override {}

private:
    static constexpr std::string_view PLACEMENT = "Main_Menu";
};

}  // namespace

void KorvaneMetaEngineController::GoToOfferwall(OfferwallEvent& zEvent) {
    QueueOnDefault(std::make_shared<OfferwallEventMetaRequest>(), zEvent.CallbackMethod);
}

void KorvaneMetaEngineController::ClaimOfferwallTokens(ClaimOfferwallTokensMetaEvent& zEvent) {
    // The count and the checksum travel as the event holds them; altering one without the other
    // would break their match.
    const std::string arguments = platform::ToJson(OfferwallArguments{zEvent.tokensNow, zEvent.checkSum});
    // Only the fixed texts reach the log: the arguments and the reply carry the profile's secret log code.
    const auto build = [arguments] {
        // Logging inside the builder ties this line to the moment the body is built, which Fixed
        // would not allow.
        platform::Log::Info("ClaimOfferwalltokensMetaRequest with params: ");
        return arguments;
    };
    const auto apply = [](const RefreshAllCallbackData& zReply) {
        platform::Log::Info("On ClaimOfferwalltokensMetaRequest success ");
        FullRefresh(zReply);
    };
    QueueOnDefault(MakeScriptRequest<ClaimOfferwallTokensMetaRequest>("ClaimOfferwallTokens", build, apply),
                   zEvent.CallbackMethod);
}

}  // namespace Tessarine
