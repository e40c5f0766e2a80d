/*
 * Holds the state of three services in memory and answers their requests through callbacks posted
 * to the scene. A request usually fixes its outcome when it is made, and the posted step then
 * changes the login state and calls back. Posted steps look the service up again through
 * Instance() instead of keeping a pointer to it. Test controls have to be set before the request
 * they are meant to steer.
 */
#include "platform/sdk/social_services.h"

#include <algorithm>
#include <utility>

#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// The parameter type picks the variant alternative: Integer(21) widens the literal to int64_t, the
// type that GraphValue::Integer() looks for.
GraphValue Text(std::string zText) { return {std::move(zText)}; }
GraphValue Integer(int64_t zValue) { return {zValue}; }

GraphMap Friend(std::string zId, std::string zName) {
    return {{"id", Text(std::move(zId))}, {"name", Text(std::move(zName))}};
}

}  // namespace

SocialNetwork& SocialNetwork::Instance() { return RunScoped<SocialNetwork>(); }

SocialNetwork::SocialNetwork() {
    // A made-up player with two friends who also play, out of 41.
    m_profile = {{"id", Text("100000000000001")}, {"first_name", Text("Alex")},
                 {"last_name", Text("Driver")},   {"email", Text("alex@example.invalid")},
                 {"gender", Text("female")},      {"age_range", {GraphMap{{"min", Integer(21)}}}}};
    m_friends = {{"data", {GraphList{{Friend("100000000000002", "Sam")}, {Friend("100000000000003", "Kim")}}}},
                 {"summary", {GraphMap{{"total_count", Integer(41)}}}}};
}

// Each remaining frame costs one post. With zFrames 2, three posts follow one another, and the
// third runs the action.
void SocialNetwork::PostAfter(int zFrames, std::function<void()> zAction) {
    if (zFrames <= 0) {
        Scene::Instance().Post(std::move(zAction));
        return;
    }
    // The lambda is mutable so that the action can be moved onward instead of copied, which means
    // each posted step may run only once.
    Scene::Instance().Post(
        [zFrames, zAction = std::move(zAction)]() mutable { PostAfter(zFrames - 1, std::move(zAction)); });
}

void SocialNetwork::Init(InitCallback zOnInitComplete, HideCallback) {
    // The flag is set before the callback runs, so IsInitialised() is already true inside it and
    // still false when Init returns.
    PostAfter(0, [zOnInitComplete = std::move(zOnInitComplete)] {
        Instance().m_initialised = true;
        if (zOnInitComplete) zOnInitComplete();
    });
}

void SocialNetwork::LogOut() {
    // Logging out while logged out changes nothing and is not counted.
    if (!std::exchange(m_loggedIn, false)) return;
    ++m_logOuts;
    m_token.clear();
}

void SocialNetwork::LogIn(std::vector<std::string> zPermissions, LoginCallback zCallback) {
    m_permissions = std::move(zPermissions);
    // The refusal is used up by the call, not by the answer, so of two logins made in one frame
    // only the first is refused.
    const bool refuse = std::exchange(m_refuseNext, false);
    PostAfter(0, [refuse, zCallback = std::move(zCallback)] {
        SocialNetwork& network = Instance();
        if (!refuse) {
            network.m_loggedIn = true;
            // Only successful logins advance the number: the first gives "local-token-1", the next
            // "local-token-2". A refused one leaves the existing login and token as they were.
            network.m_token = "local-token-" + std::to_string(++network.m_logIns);
        }
        if (zCallback) zCallback();
    });
}

// The answer is a copy taken at the time of the call, so later edits to Profile() or Friends() do
// not reach it.
void SocialNetwork::GraphRequest(const std::string& zPath, const std::string& zMethod, GraphCallback zCallback) {
    auto result = std::make_shared<GraphResult>();
    // Failing entries are prefixes: "/me" fails both requests, "/me/friends" only that one.
    const bool failing = std::any_of(m_failing.begin(), m_failing.end(),
                                     [&](const std::string& zStart) { return zPath.rfind(zStart, 0) == 0; });
    // This path also begins with "/me", so it has to be tested before the profile.
    const bool friends = zPath.rfind("/me/friends", 0) == 0;
    if (!m_loggedIn || zMethod != "GET" || failing) {
        result->error = "request refused";
    } else if (friends) {
        result->values = m_friends;
    } else if (zPath.rfind("/me", 0) == 0) {
        result->values = m_profile;
    } else {
        result->error = "unknown path";
    }
    // A negative lag holds the profile back instead, so either answer can come first.
    const int lag = friends ? std::max(m_friendsLag, 0) : std::max(-m_friendsLag, 0);
    // A lag of 2 delays friends by 2 frames and the profile by 0; a lag of -2 does the reverse.
    PostAfter(lag, [result, zCallback = std::move(zCallback)] {
        if (zCallback) zCallback(result);
    });
}

Microblog& Microblog::Instance() { return RunScoped<Microblog>(); }

void Microblog::LogIn(std::function<void(const Session&)> zSuccess, std::function<void(const std::string&)> zFailure) {
    const bool refuse = std::exchange(m_refuseNext, false);
    Scene::Instance().Post([refuse, zSuccess = std::move(zSuccess), zFailure = std::move(zFailure)] {
        Microblog& blog = Instance();
        // Initialisation is checked when the answer runs, so an Init() made after LogIn but before
        // the answer still counts. A requested refusal takes precedence in the message.
        if (refuse || !blog.m_initialised) {
            if (zFailure) zFailure(refuse ? "refused" : "not initialised");
            return;
        }
        blog.m_session = Session{"local_player"};
        // The callback receives a reference to the stored session, so a caller that needs it for
        // longer must copy it.
        if (zSuccess) zSuccess(*blog.m_session);
    });
}

GamesService& GamesService::Instance() { return RunScoped<GamesService>(); }

// This must come before Activate(), which copies the flag. Without it the service stays inactive
// and sign-in is refused.
void GamesService::InitializeInstance(Configuration) { m_initialised = true; }

// The setting holds for every later Authenticate until it is changed; it is not used up by one
// call.
void GamesService::AllowSignIn(std::string zUserId, int zAfterFrames) {
    m_allow = true;
    m_userId = std::move(zUserId);
    m_answerAfter = zAfterFrames;
}

void GamesService::RefuseSignIn(int zAfterFrames) {
    m_allow = false;
    m_answerAfter = zAfterFrames;
}

void GamesService::Authenticate(AuthenticateCallback zCallback) {
    if (m_answerAfter < 0) return;  // the sign-in never answers
    const bool allow = m_allow && m_active;
    auto answer = [allow, zCallback = std::move(zCallback)] {
        // A refused answer also signs out a user who was signed in.
        Instance().m_signedIn = allow;
        if (zCallback) zCallback(allow);
    };
    std::function<void()> post = answer;
    // Each pass wraps the step in one more post: m_answerAfter 2 gives two wrappers, and the
    // answer runs from the third post.
    for (int i = 0; i < m_answerAfter; ++i) {
        post = [inner = std::move(post)] { Scene::Instance().Post(inner); };
    }
    Scene::Instance().Post(std::move(post));
}

void GamesService::LoadAchievements(std::function<void(int)> zCallback) {
    Scene::Instance().Post([zCallback = std::move(zCallback)] {
        // The count is read when the answer runs, so progress reported in the meantime is
        // included.
        if (zCallback) zCallback(Instance().m_signedIn ? static_cast<int>(Instance().m_progress.size()) : 0);
    });
}

void GamesService::ReportProgress(std::string zAchievementId, double zPercent, std::function<void(bool)> zCallback) {
    const bool kept = m_signedIn;
    // Progress is stored at once and only the answer waits. A later report replaces the earlier
    // one, even with a lower percentage.
    if (kept) m_progress[std::move(zAchievementId)] = zPercent;
    Scene::Instance().Post([kept, zCallback = std::move(zCallback)] {
        if (zCallback) zCallback(kept);
    });
}

std::optional<double> GamesService::ReportedProgress(const std::string& zAchievementId) const {
    const auto found = m_progress.find(zAchievementId);
    return found == m_progress.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
