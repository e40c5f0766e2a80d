// The outside identity services: the games-service sign-in whose id becomes the universal login, the social-network
// log-in that uploads the player's social id and friends, and the microblog log-in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct GraphResult;
}

namespace Tessarine {

class GameCenter {
public:
    // Starts the sign-in; the Login screen waits while it is connecting.
    static void StartSocial();
    static bool IsConnecting();
    static bool IsAuthenticated();
    // A sign-in that succeeds after this is ignored.
    static void TreatAsBroken();
    static bool HasUniversalIdLogin();
    static std::string GetUniversalIdLogin();
    // The id's first letter, the signed decimal of a fixed 32-bit hash of the id, the id's last letter. Profiles made
    // with it can only be reached with the same hash, so it never changes.
    static std::string GetUniversalIdLoginPassword();
    static std::string GetSocialId();
    static void ProcessAuthentication(bool zSuccess);
};

namespace SocialNet {

class FacebookHandler {
public:
    using SimpleCallback = std::function<void()>;
    // The upload's completion, as the backend reports it.
    struct Outcome {
        bool Success = false;
        std::string Info;
    };
    using GotFriendsCallback = std::function<void(const Outcome&)>;
    // Sends the player's social id and friends on, and reports the outcome; the backend provides it.
    using FriendsUpload = std::function<void(const std::string& zSocialId, const std::vector<std::string>& zFriends,
                                             GotFriendsCallback zDone)>;
    static FriendsUpload& UploadFriends();

    // Null while the instance is being made.
    static FacebookHandler* Instance();

    void Init();
    void FacebookLogin(SimpleCallback zSuccess, SimpleCallback zFailure, GotFriendsCallback zGotFriends);

    const std::string& FacebookId() const { return mFacebookID; }
    const std::vector<std::string>& FriendList() const { return mFriendList; }

private:
    friend class HandlerStore;
    FacebookHandler() = default;
    void AuthCallback();
    void APIProfileCallback(const std::shared_ptr<platform::GraphResult>& zResult);
    void APIFriendsCallback(const std::shared_ptr<platform::GraphResult>& zResult);
    void FinishedBothCallbacks();

    std::string mFacebookID;
    std::vector<std::string> mFriendList;
    std::string mFacebookToken;
    SimpleCallback mFacebookSuccessCallback;
    SimpleCallback mFacebookFailureCallback;
    GotFriendsCallback mGotFriendsCallback;
    bool mDoubleCallbackInProgress = false;
    bool mFinishedCallback1 = false;  // profile read
    bool mFinishedCallback2 = false;  // friends read
    int mLogIn = 0;                   // tells a late graph answer of an earlier log-in from this one's
};

class TwitterHandler {
public:
    using TwitterCallback = std::function<void()>;

    static TwitterHandler* Instance();

    void Init();
    // Does nothing, and answers nothing, once logged in.
    void StartLogin(TwitterCallback zSuccess, TwitterCallback zFailure);
    bool IsLoggedIn() const { return m_loggedIn; }

private:
    friend class HandlerStore;
    TwitterHandler() = default;
    void LoginComplete();
    void LoginFailure();

    bool m_loggedIn = false;
    TwitterCallback m_successCallback;
    TwitterCallback m_failureCallback;
};

}  // namespace SocialNet

// Starts the social network's and the microblog's SDKs with the app root's plug-ins, after whatever else starts there.
void InstallSocialServices();

}  // namespace Tessarine
