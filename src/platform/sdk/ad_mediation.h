// Stand-in for the ad-mediation service: rewarded videos and an offerwall, answered on later frames. Nothing is
// fetched; a video is a short placeholder that a presenter can draw, and tests steer every answer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class AdMediation {
public:
    enum class eAdUnit { rewardedVideo, offerwall };

    // The service's events; each is called on a later frame than the call that caused it.
    struct Listener {
        std::function<void(bool)> videoAvailabilityChanged;
        std::function<void()> videoOpened, videoStarted, videoEnded, videoClosed;
        std::function<void(const std::string& zPlacement)> videoRewarded;
        std::function<void(const std::string& zError)> videoShowFailed;
        std::function<void(bool)> offerwallAvailable;
        std::function<void()> offerwallOpened, offerwallClosed;
        std::function<void(const std::string&zError)> offerwallShowFailed, offerwallCreditsFailed;
        // "credits" and "totalCredits".
        std::function<void(const std::map<std::string, int>& zCredits)> offerwallCredited;
    };

    static constexpr int VIDEO_FRAMES = 90;  // how long the placeholder video stays on screen
    static constexpr std::string_view DEFAULT_PLACEMENT = "DefaultRewardedVideo";

    static AdMediation& Instance();

    void SetClientSideCallbacks(bool zOn) { m_clientSideCallbacks = zOn; }
    // A later start replaces the listener, so that each event is answered once; availability follows a frame later.
    void Init(std::string zAppKey, std::vector<eAdUnit> zUnits, Listener zListener);
    void ValidateIntegration() { ++m_validations; }
    void ShowRewardedVideo(std::string zPlacement = {});
    bool IsOfferwallAvailable() const { return m_started && m_offerwallAvailable; }
    void ShowOfferwall(std::string zPlacement);
    void SetUserId(std::string zId) { m_userId = std::move(zId); }

    // Told when the placeholder video and the offerwall open and close, so that the game can draw them.
    void SetPresenters(std::function<void(bool zShowing)> zVideo, std::function<void(bool zShowing)> zOfferwall) {
        m_presenter = std::move(zVideo);
        m_offerwallPresenter = std::move(zOfferwall);
    }

    // Controls for tests and the scripted player.
    void SetVideoAvailable(bool zAvailable);  // reported on the next frame once started
    void FailNextShow() { m_failNextShow = true; }
    void SkipRewardOfNextVideo() { m_skipNextReward = true; }
    void FinishVideo();  // the running video ends on the next frame
    // The wall credits offers worth zCredits more in total, reported on the next frame while it is open.
    void CompleteOffer(int zCredits);
    void CloseOfferwall();

    const std::string& UserId() const { return m_userId; }
    const std::string& AppKey() const { return m_appKey; }
    bool IsShowingVideo() const { return m_videoFramesLeft > 0; }
    bool IsOfferwallOpen() const { return m_offerwallOpen; }
    int TotalCredits() const { return m_totalCredits; }
    int Starts() const { return m_starts; }
    bool ClientSideCallbacks() const { return m_clientSideCallbacks; }

private:
    template <class F, class... Args>
    void Tell(F Listener::*zEvent, const Args&... zArgs);
    void TickVideo();
    void EndVideo();

    Listener m_listener;
    std::function<void(bool)> m_presenter;
    std::function<void(bool)> m_offerwallPresenter;
    std::string m_appKey;
    std::string m_userId;
    std::string m_placement;
    bool m_started = false;
    bool m_clientSideCallbacks = false;
    bool m_videoAvailable = true;
    bool m_offerwallAvailable = true;
    bool m_offerwallOpen = false;
    bool m_failNextShow = false;
    bool m_skipNextReward = false;
    int m_videoFramesLeft = 0;
    int m_videoRun = 0;  // tells a finished video's pending frames from the next one's
    int m_totalCredits = 0;
    int m_starts = 0;
    int m_validations = 0;
};

}  // namespace platform
