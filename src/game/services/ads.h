// Adverts: the rewarded videos that continue a race and the offerwall's answer, turned from the ad-mediation
// service's events into one success or failure per request.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace Tessarine {

class Ads {
public:
    using AdCallback = std::function<void()>;
    // The offerwall request's success path: reply text and its callback object.
    using ReplyHandler = std::function<void(const std::string& zReply, const std::any& zCallbackObject)>;

    static constexpr std::string_view APP_KEY = "5c0e7a19";  // the service's key for this game
    static constexpr std::string_view ENDLESS_CONTINUE = "ENDLESS_CONTINUE";

    // Starts the service; each log-in starts it again.
    static void Init();
    // False, with the failure answered at once, while no video is available.
    static bool ShowAdvert(std::string_view zPlacement, AdCallback zSuccess, AdCallback zFailure);
    static void SetCallback(ReplyHandler zHandler, std::any zCallbackObject);
    static void SetUserId(const std::string& zUserId);
    static bool IsRewardedVideoAvailable();

    // Takes the offerwall's lifetime credits as the player's tokens to collect; the player data fills it. Unset, the
    // credits are only logged.
    static inline std::function<void(int zLifetimeCredits)> CreditsToCollect;
};

}  // namespace Tessarine
