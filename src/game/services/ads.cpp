/*
 * Turns the mediation service's events into answers for whoever asked for an advert. Init
 * registers a listener whose functions write to one run-scoped state: availability, a failure flag
 * and the stored callbacks. ShowAdvert reads the availability and stores its two callbacks, and
 * the closing of the video picks one of them by the flag. The offerwall goes the other way round:
 * SetCallback stores a handler first, and the wall's closing or failure to show uses it up.
 */
#include "game/services/ads.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/ad_mediation.h"

namespace Tessarine {
namespace {

using platform::AdMediation;

// What the wrapper remembers between the service's events; a restart of the game starts afresh.
struct AdsState {
    bool mIsRewardedAdVideosAvailable = false;
    bool m_failed = false;
    Ads::AdCallback m_SuccessCallback;
    Ads::AdCallback m_FailureCallback;
    Ads::ReplyHandler m_callback;
    std::any m_callbackData;
};
AdsState& State() { return platform::RunScoped<AdsState>(); }

void OnVideoClosed() {
    AdsState& state = State();
    // Copied before the call, because the callback may ask for another advert, and ShowAdvert
    // would then overwrite the stored function while it runs.
    const Ads::AdCallback answer = state.m_failed ? state.m_FailureCallback : state.m_SuccessCallback;
    if (answer) answer();
}

// The wall's one answer; the request then reads the balance itself.
void OnOfferwallDone() {
    AdsState& state = State();
    // Both slots are emptied before the handler runs. A second closing or failure event then finds
    // nothing to answer, and a handler that calls SetCallback keeps its new registration.
    const Ads::ReplyHandler handler = std::exchange(state.m_callback, nullptr);
    const std::any object = std::exchange(state.m_callbackData, {});
    if (handler) handler("{}", object);
}

void OnOfferwallCredited(const std::map<std::string, int>& zCredits) {
    const auto credits = zCredits.find("credits");
    const auto total = zCredits.find("totalCredits");
    // A missing key counts as 0. With credits 5 and totalCredits 120 the log shows both, but the
    // sink gets 120, the total and not the increase.
    const int current = credits == zCredits.end() ? 0 : credits->second;
    const int lifetime = total == zCredits.end() ? 0 : total->second;
    platform::Log::Info(fmt::format("Offerwall credits {} of {} in total", current, lifetime));
    const auto sink = Ads::CreditsToCollect;  // a copy: the sink may replace itself
    if (sink) sink(lifetime);
}

AdMediation::Listener MakeListener() {
    AdMediation::Listener listener;
    listener.videoAvailabilityChanged = [](bool zAvailable) { State().mIsRewardedAdVideosAvailable = zAvailable; };
    listener.videoOpened = [] { State().m_failed = false; };
    listener.videoRewarded = [](const std::string&) { State().m_failed = false; };
    listener.videoShowFailed = [](const std::string&) { State().m_failed = true; };
    listener.videoClosed = &OnVideoClosed;
    listener.offerwallClosed = &OnOfferwallDone;
    listener.offerwallShowFailed = [](const std::string&) { OnOfferwallDone(); };
    listener.offerwallCredited = &OnOfferwallCredited;
    return listener;
}

}  // namespace

void Ads::Init() {
    AdMediation& service = AdMediation::Instance();
    service.SetClientSideCallbacks(true);
    service.Init(std::string(APP_KEY), {AdMediation::eAdUnit::rewardedVideo, AdMediation::eAdUnit::offerwall},
                 MakeListener());
    service.ValidateIntegration();
}

bool Ads::ShowAdvert(std::string_view zPlacement, AdCallback zSuccess, AdCallback zFailure) {
    AdsState& state = State();
    if (!state.mIsRewardedAdVideosAvailable) {
        // The failure runs inside this call, before the caller sees false, and the callbacks of an
        // earlier request stay as they are.
        if (zFailure) zFailure();
        return false;
    }
    // Stored before the show call, so that an event raised from within it already finds the new
    // pair.
    state.m_SuccessCallback = std::move(zSuccess);
    state.m_FailureCallback = std::move(zFailure);
    AdMediation::Instance().ShowRewardedVideo(std::string(zPlacement));
    return true;
}

void Ads::SetCallback(ReplyHandler zHandler, std::any zCallbackObject) {
    State().m_callback = std::move(zHandler);
    State().m_callbackData = std::move(zCallbackObject);
}

void Ads::SetUserId(const std::string& zUserId) { AdMediation::Instance().SetUserId(zUserId); }

bool Ads::IsRewardedVideoAvailable() { return State().mIsRewardedAdVideosAvailable; }

}  // namespace Tessarine
