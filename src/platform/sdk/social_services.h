// Stand-ins for the social network, the microblog and the platform's games service. They answer on a later frame,
// never inside the call, keep everything on this machine, and let tests and the scripted player decide the answers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A value of a graph answer: text, whole number, a list or a map of further values.
struct GraphValue;
using GraphMap = std::map<std::string, GraphValue>;
using GraphList = std::vector<GraphValue>;
struct GraphValue {
    std::variant<std::monostate, std::string, int64_t, GraphList, GraphMap> value;
    const std::string* Text() const { return std::get_if<std::string>(&value); }
    const int64_t* Integer() const { return std::get_if<int64_t>(&value); }
    const GraphList* List() const { return std::get_if<GraphList>(&value); }
    const GraphMap* Map() const { return std::get_if<GraphMap>(&value); }
};

// What a graph request brings back; a failed request holds no map.
struct GraphResult {
    std::optional<GraphMap> values;
    std::string error;
};

class SocialNetwork {
public:
    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool zShown)>;
    using LoginCallback = std::function<void()>;  // read IsLoggedIn afterwards
    using GraphCallback = std::function<void(const std::shared_ptr<GraphResult>& zResult)>;

    static SocialNetwork& Instance();

    bool IsInitialised() const { return m_initialised; }
    void Init(InitCallback zOnInitComplete, HideCallback zOnHideUnity);
    void ActivateApp() { ++m_activations; }
    bool IsLoggedIn() const { return m_loggedIn; }
    void LogOut();
    void LogIn(std::vector<std::string> zPermissions, LoginCallback zCallback);
    const std::string& AccessToken() const { return m_token; }
    // Only "GET" is known; the paths "/me?fields=..." and "/me/friends" are answered.
    void GraphRequest(const std::string& zPath, const std::string& zMethod, GraphCallback zCallback);

    // Controls for tests and the scripted player.
    void RefuseNextLogIn() { m_refuseNext = true; }
    void FailGraph(std::string zPathStart) { m_failing.push_back(std::move(zPathStart)); }
    // Graph answers to "/me/friends" come this many frames after those to "/me?..." (negative: before them).
    void SetFriendsLag(int zFrames) { m_friendsLag = zFrames; }
    GraphMap& Profile() { return m_profile; }
    GraphMap& Friends() { return m_friends; }
    int LogOuts() const { return m_logOuts; }
    int Activations() const { return m_activations; }
    const std::vector<std::string>& LastPermissions() const { return m_permissions; }

    SocialNetwork();

private:
    static void PostAfter(int zFrames, std::function<void()> zAction);

    bool m_initialised = false;
    bool m_loggedIn = false;
    bool m_refuseNext = false;
    std::string m_token;
    int m_logIns = 0;
    int m_logOuts = 0;
    int m_activations = 0;
    int m_friendsLag = 0;
    std::vector<std::string> m_permissions;
    std::vector<std::string> m_failing;
    GraphMap m_profile;
    GraphMap m_friends;
};

class Microblog {
public:
    struct Session {
        std::string userName;
    };

    static Microblog& Instance();

    void Init() { m_initialised = true; }
    bool IsInitialised() const { return m_initialised; }
    const std::optional<Session>& ActiveSession() const { return m_session; }
    void LogIn(std::function<void(const Session&)> zSuccess, std::function<void(const std::string&)> zFailure);

    // Controls for tests and the scripted player.
    void RefuseNextLogIn() { m_refuseNext = true; }
    void SetSession(std::optional<Session> zSession) { m_session = std::move(zSession); }

private:
    bool m_initialised = false;
    bool m_refuseNext = false;
    std::optional<Session> m_session;
};

// The platform's games service: sign-in of the local user and the achievements it keeps.
class GamesService {
public:
    struct Configuration {
        bool savedGames = false;
    };
    using AuthenticateCallback = std::function<void(bool zSuccess)>;

    static GamesService& Instance();

    static Configuration DefaultConfiguration() { return {}; }
    void InitializeInstance(Configuration zConfiguration);
    void SetDebugLog(bool zOn) { m_debugLog = zOn; }
    void Activate() { m_active = m_initialised; }
    bool IsActive() const { return m_active; }
    // Refused on the next frame unless a test lets the user sign in.
    void Authenticate(AuthenticateCallback zCallback);
    const std::string& LocalUserId() const { return m_signedIn ? m_userId : s_noUser; }
    // Answers with the number of achievements the signed-in user has progress on.
    void LoadAchievements(std::function<void(int zCount)> zCallback);
    // Keeps an achievement's progress, in percent, for the signed-in user; refused while nobody is signed in.
    void ReportProgress(std::string zAchievementId, double zPercent, std::function<void(bool zSuccess)> zCallback);

    // Controls for tests and the scripted player. zAfterFrames 0 answers on the next frame; a negative value never.
    void AllowSignIn(std::string zUserId, int zAfterFrames = 0);
    void RefuseSignIn(int zAfterFrames = 0);
    bool IsSignedIn() const { return m_signedIn; }
    std::optional<double> ReportedProgress(const std::string& zAchievementId) const;

private:
    static inline const std::string s_noUser;
    bool m_initialised = false;
    bool m_active = false;
    bool m_debugLog = false;
    bool m_allow = false;
    bool m_signedIn = false;
    int m_answerAfter = 0;
    std::string m_userId;
    std::map<std::string, double> m_progress;  // percent, by achievement id
};

}  // namespace platform
