/*
 * Plays the part of an ad service by keeping its state in a run-scoped object and posting each
 * answer to the scene, so that listeners hear of it after the call has returned. Init stores the
 * listener and reports availability; a shown video then counts down through TickVideo, one posted
 * tick after another, until EndVideo reports the reward and the close. The offerwall opens,
 * credits and closes through direct calls, while the presenters are told at once.
 */
#include "platform/sdk/ad_mediation.h"

#include <utility>

#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"

namespace platform {

AdMediation& AdMediation::Instance() { return RunScoped<AdMediation>(); }

template <class F, class... Args>
void AdMediation::Tell(F Listener::*zEvent, const Args&... zArgs) {
    // The listener is read when the answer is due, so a start in between is told instead.
    Scene::Instance().Post([zEvent, zArgs...] {
        // A copy, because the handler may call Init, which replaces m_listener while the function
        // is still running.
        const F handler = Instance().m_listener.*zEvent;
        if (handler) handler(zArgs...);
    });
}

void AdMediation::Init(std::string zAppKey, std::vector<eAdUnit> zUnits, Listener zListener) {
    m_appKey = std::move(zAppKey);
    m_started = true;
    ++m_starts;
    m_listener = std::move(zListener);
    for (const eAdUnit unit : zUnits) {
        if (unit == eAdUnit::rewardedVideo) Tell(&Listener::videoAvailabilityChanged, m_videoAvailable);
        if (unit == eAdUnit::offerwall) Tell(&Listener::offerwallAvailable, m_offerwallAvailable);
    }
}

void AdMediation::SetVideoAvailable(bool zAvailable) {
    m_videoAvailable = zAvailable;
    if (m_started) Tell(&Listener::videoAvailabilityChanged, zAvailable);
}

void AdMediation::ShowRewardedVideo(std::string zPlacement) {
    m_placement = zPlacement.empty() ? std::string(DEFAULT_PLACEMENT) : std::move(zPlacement);
    // A refused show also uses up a pending FailNextShow, whichever condition refused it, and is
    // still answered with a close, so a game that waits for videoClosed goes on.
    if (!m_started || !m_videoAvailable || m_failNextShow || IsShowingVideo()) {
        m_failNextShow = false;
        Tell(&Listener::videoShowFailed, std::string("no fill"));
        Tell(&Listener::videoClosed);
        return;
    }
    m_videoFramesLeft = VIDEO_FRAMES;
    ++m_videoRun;
    if (m_presenter) m_presenter(true);
    Tell(&Listener::videoOpened);
    Tell(&Listener::videoStarted);
    const int run = m_videoRun;
    Scene::Instance().Post([run] {
        if (Instance().m_videoRun == run) Instance().TickVideo();
    });
}

void AdMediation::TickVideo() {
    if (m_videoFramesLeft <= 0) return;
    // The first tick comes from ShowRewardedVideo, so a video of 90 frames ends on its 90th tick.
    if (--m_videoFramesLeft == 0) {
        EndVideo();
        return;
    }
    const int run = m_videoRun;
    Scene::Instance().Post([run] {
        if (Instance().m_videoRun == run) Instance().TickVideo();
    });
}

void AdMediation::FinishVideo() {
    // One frame is left rather than none, so that the tick already posted ends the video by the
    // usual path.
    if (m_videoFramesLeft > 0) m_videoFramesLeft = 1;
}

void AdMediation::EndVideo() {
    m_videoFramesLeft = 0;
    if (m_presenter) m_presenter(false);
    // Any tick still posted for this video now carries an old run number and does nothing.
    ++m_videoRun;
    Tell(&Listener::videoEnded);
    if (!std::exchange(m_skipNextReward, false)) Tell(&Listener::videoRewarded, m_placement);
    Tell(&Listener::videoClosed);
}

void AdMediation::ShowOfferwall(std::string) {
    if (!IsOfferwallAvailable() || m_offerwallOpen) {
        Tell(&Listener::offerwallShowFailed, std::string("offerwall unavailable"));
        return;
    }
    m_offerwallOpen = true;
    if (m_offerwallPresenter) m_offerwallPresenter(true);
    Tell(&Listener::offerwallOpened);
}

void AdMediation::CompleteOffer(int zCredits) {
    if (!m_offerwallOpen || zCredits <= 0) return;
    m_totalCredits += zCredits;
    if (m_clientSideCallbacks) {
        Tell(&Listener::offerwallCredited,
             std::map<std::string, int>{{"credits", zCredits}, {"totalCredits", m_totalCredits}});
    }
}

void AdMediation::CloseOfferwall() {
    if (!std::exchange(m_offerwallOpen, false)) return;
    if (m_offerwallPresenter) m_offerwallPresenter(false);
    Tell(&Listener::offerwallClosed);
}

}  // namespace platform
