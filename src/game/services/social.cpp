/*
 * Signs the player in to three outside services and keeps what they answer in run-scoped state.
 * The games service supplies an id from which a login and password are derived. The social-network
 * log-in sends two requests, for profile and friends, and whichever answer arrives second sends
 * the analytics event and the friends upload. The microblog log-in pauses the music until it
 * succeeds or fails. Answers come back through callbacks that look their handler up again instead
 * of holding a pointer to it.
 */
#include "game/services/social.h"

#include <fmt/format.h>

#include <cstdint>

#include "game/framework/app/title_hooks.h"
#include "game/services/analytics.h"
#include "game/services/audio.h"
#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/social_services.h"

namespace Tessarine {
namespace {

using platform::GraphMap;
using platform::GraphResult;

struct GameCenterState {
    bool mIsConnecting = false;
    bool mAuthentic = false;
    // Makes ProcessAuthentication ignore a success; nothing here sets it back to false.
    bool s_TreatAsBroken = false;
    std::string mUniversalId;
};
GameCenterState& Sign() { return platform::RunScoped<GameCenterState>(); }

// 32-bit FNV-1a over the id's bytes.
int32_t UniversalIdHash(std::string_view zText) {
    // Unsigned, so the multiplication wraps modulo 2^32 as the hash requires. The cast to uint8_t
    // keeps bytes above 127 from being sign-extended into the upper bits. The result is
    // reinterpreted as signed, so it can be negative: an empty text would give 2166136261,
    // returned as -2128831035.
    uint32_t hash = 2166136261u;
    for (const char letter : zText) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int32_t>(hash);
}

constexpr std::string_view PROFILE_PATH =
    "/me?fields=gender,email,age_range,birthday,first_name,last_name,hometown,install_type,languages,locale,location,"
    "relationship_status,religion";
constexpr std::string_view FRIENDS_PATH = "/me/friends";

}  // namespace

void GameCenter::StartSocial() {
    // Set before Authenticate, so that an answer given during that call can still clear it.
    Sign().mIsConnecting = true;
    platform::GamesService& service = platform::GamesService::Instance();
    service.InitializeInstance(platform::GamesService::DefaultConfiguration());
    service.SetDebugLog(true);
    service.Activate();
    service.Authenticate(&GameCenter::ProcessAuthentication);
}

void GameCenter::ProcessAuthentication(bool zSuccess) {
    GameCenterState& state = Sign();
    // A failed or ignored sign-in leaves the id empty, so HasUniversalIdLogin stays false unless
    // an earlier sign-in filled it.
    if (zSuccess && !state.s_TreatAsBroken) {
        state.mAuthentic = true;
        state.mUniversalId = platform::GamesService::Instance().LocalUserId();
        platform::GamesService::Instance().LoadAchievements(nullptr);  // the answer is not used
    }
    // Cleared on success and failure alike; otherwise whoever polls IsConnecting would wait
    // forever.
    state.mIsConnecting = false;
}

bool GameCenter::IsConnecting() { return Sign().mIsConnecting; }
bool GameCenter::IsAuthenticated() { return Sign().mAuthentic; }
void GameCenter::TreatAsBroken() { Sign().s_TreatAsBroken = true; }
bool GameCenter::HasUniversalIdLogin() { return !Sign().mUniversalId.empty(); }
std::string GameCenter::GetUniversalIdLogin() { return Sign().mUniversalId; }

std::string GameCenter::GetUniversalIdLoginPassword() {
    const std::string& id = Sign().mUniversalId;
    // front() and back() need at least one character, so no id means no password.
    if (id.empty()) return {};
    // For the id "7" the hash is 839689206, and the result is "7" + "839689206" + "7", that is
    // "78396892067". A one-character id therefore appears at both ends.
    return id.front() + std::to_string(UniversalIdHash(id)) + id.back();
}

std::string GameCenter::GetSocialId() { return platform::GamesService::Instance().LocalUserId(); }

namespace SocialNet {

// Both handlers are made on first use and last for the run; making one must not ask for itself.
class HandlerStore {
public:
    // Returns the handler in the slot, making it on the first call. The slot keeps ownership;
    // callers get a plain pointer and must not delete it.
    template <class H>
    static H* Get(std::unique_ptr<H>& zSlot, bool& zBuilding, std::string_view zName) {
        if (zSlot) return zSlot.get();
        // The slot is still empty while the constructor runs, so this flag is what stops a
        // constructor that calls Instance() from recursing. That inner call gets null, which is
        // why callers test the result.
        if (zBuilding) {
            platform::Log::Warning(
                fmt::format("INFINITE LOOP WARNING DO NOT REFERENCE {} instance INSIDE CONSTRUCTOR", zName));
            return nullptr;
        }
        zBuilding = true;
        // Made with new inside this class because the constructors are private and the friendship
        // is granted to HandlerStore, which std::make_unique does not share.
        zSlot.reset(new H());
        zBuilding = false;
        return zSlot.get();
    }
    std::unique_ptr<FacebookHandler> facebook;
    std::unique_ptr<TwitterHandler> twitter;
    bool buildingFacebook = false;
    bool buildingTwitter = false;
};

FacebookHandler* FacebookHandler::Instance() {
    HandlerStore& store = platform::RunScoped<HandlerStore>();
    return HandlerStore::Get(store.facebook, store.buildingFacebook, "FacebookHandler");
}

void FacebookHandler::Init() {
    platform::SocialNetwork& network = platform::SocialNetwork::Instance();
    if (network.IsInitialised()) {
        network.ActivateApp();
        return;
    }
    network.Init(
        [] {
            // The completion carries no result, so the network is asked again whether it really
            // initialised.
            if (platform::SocialNetwork::Instance().IsInitialised()) platform::SocialNetwork::Instance().ActivateApp();
        },
        [](bool) {});
}

void FacebookHandler::FacebookLogin(SimpleCallback zSuccess, SimpleCallback zFailure, GotFriendsCallback zGotFriends) {
    platform::SocialNetwork& network = platform::SocialNetwork::Instance();
    // An existing session is ended first, so that each call goes through a new log-in.
    if (network.IsInitialised() && network.IsLoggedIn()) network.LogOut();
    // Init must have completed before this. Otherwise the call returns before the callbacks are
    // stored, and neither of them is called.
    if (!network.IsInitialised()) return;
    mFacebookSuccessCallback = std::move(zSuccess);
    mFacebookFailureCallback = std::move(zFailure);
    mGotFriendsCallback = std::move(zGotFriends);
    network.LogIn({"public_profile", "email", "user_friends"}, [] {
        if (FacebookHandler* handler = Instance()) handler->AuthCallback();
    });
}

void FacebookHandler::AuthCallback() {
    platform::SocialNetwork& network = platform::SocialNetwork::Instance();
    if (!network.IsLoggedIn()) {
        // Called through a copy, because the callback may start another log-in and so replace the
        // member while it is running.
        const SimpleCallback failure = mFacebookFailureCallback;
        if (failure) failure();
        return;
    }
    mFacebookToken = network.AccessToken();
    Analytics::Instance().ResetProperties("SocialConnect", true);
    // The flags are reset before the requests go out, since an answer that came during
    // GraphRequest would otherwise meet the previous log-in's values.
    mDoubleCallbackInProgress = true;
    mFinishedCallback1 = false;
    mFinishedCallback2 = false;
    // If log-in 1 is still waiting when log-in 2 starts, mLogIn becomes 2 and the answers that
    // captured 1 are dropped.
    const int logIn = ++mLogIn;
    network.GraphRequest(std::string(PROFILE_PATH), "GET", [logIn](const std::shared_ptr<GraphResult>& zResult) {
        FacebookHandler* handler = Instance();
        if (handler && handler->mLogIn == logIn) handler->APIProfileCallback(zResult);
    });
    network.GraphRequest(std::string(FRIENDS_PATH), "GET", [logIn](const std::shared_ptr<GraphResult>& zResult) {
        FacebookHandler* handler = Instance();
        if (handler && handler->mLogIn == logIn) handler->APIFriendsCallback(zResult);
    });
    // Runs as soon as both requests are sent, without waiting for them, so FacebookId() and
    // FriendList() may not hold this log-in's values yet.
    const SimpleCallback success = mFacebookSuccessCallback;
    if (success) success();
}

void FacebookHandler::APIProfileCallback(const std::shared_ptr<GraphResult>& zResult) {
    // Both early returns leave mFinishedCallback1 false, so the friends answer cannot complete the
    // pair and nothing is uploaded for this log-in.
    if (!zResult) {
        platform::Log::Warning("The social profile answer is missing");
        return;
    }
    if (!zResult->values) {
        platform::Log::Warning("responseObject is null!");
        return;
    }
    const GraphMap& values = *zResult->values;
    Analytics& analytics = Analytics::Instance();
    // Gives null when the key is absent or its value is not text, so each property below is added
    // only when the answer really has it.
    const auto text = [&](const char* zKey) -> const std::string* {
        const auto found = values.find(zKey);
        return found == values.end() ? nullptr : found->second.Text();
    };
    if (const std::string* gender = text("gender")) analytics.AddProperty("FbGender", *gender);
    // The Graph API returns the id although the field list in PROFILE_PATH does not name it. The
    // upload needs it as the player's social id.
    if (const std::string* id = text("id")) {
        analytics.AddProperty("FbConnectID", *id);
        mFacebookID = *id;
    }
    if (const std::string* email = text("email")) analytics.AddProperty("FbEmail", *email);
    if (const std::string* first = text("first_name")) analytics.AddProperty("FbFirstName", *first);
    if (const std::string* last = text("last_name")) analytics.AddProperty("FbLastName", *last);
    if (const auto ages = values.find("age_range"); ages != values.end() && ages->second.Map()) {
        const GraphMap& range = *ages->second.Map();
        // Either bound may be absent: a range with only min 21 adds FbMinAge 21 and no FbMaxAge.
        for (const auto& [key, name] : {std::pair{"min", "FbMinAge"}, std::pair{"max", "FbMaxAge"}}) {
            const auto found = range.find(key);
            if (found == range.end() || !found->second.Integer()) continue;
            analytics.AddProperty(name, static_cast<int32_t>(*found->second.Integer()));
        }
    }
    analytics.AddProperty("SocialPlatform", "FACEBOOK");
    // Each answer tests the other one's flag and then sets its own, so the first to arrive only
    // leaves its mark and the second finishes the log-in.
    if (mFinishedCallback2 && mDoubleCallbackInProgress) FinishedBothCallbacks();
    mFinishedCallback1 = true;
}

void FacebookHandler::APIFriendsCallback(const std::shared_ptr<GraphResult>& zResult) {
    // A failed answer ends this log-in's upload: an empty list would wipe the friends the backend knows.
    if (!zResult || !zResult->values) {
        platform::Log::Warning("The social friends answer failed; nothing is uploaded");
        // Clearing this also stops a profile answer that arrives later from finishing the log-in.
        mDoubleCallbackInProgress = false;
        return;
    }
    const GraphMap& values = *zResult->values;
    Analytics& analytics = Analytics::Instance();
    if (const auto data = values.find("data"); data != values.end() && data->second.List()) {
        const platform::GraphList& list = *data->second.List();
        analytics.AddProperty("FbRegisteredFriends", static_cast<int32_t>(list.size()));
        // The old list is replaced only when the answer carries a new one. Entries without a text
        // id are skipped, so three entries of which one has no id count as 3 in
        // FbRegisteredFriends but leave two ids here.
        mFriendList.clear();
        for (const platform::GraphValue& entry : list) {
            const GraphMap* friendMap = entry.Map();
            if (!friendMap) continue;
            const auto id = friendMap->find("id");
            if (id != friendMap->end() && id->second.Text()) mFriendList.push_back(*id->second.Text());
        }
    }
    if (const auto summary = values.find("summary"); summary != values.end() && summary->second.Map()) {
        const GraphMap& totals = *summary->second.Map();
        const auto count = totals.find("total_count");
        if (count != totals.end() && count->second.Integer()) {
            analytics.AddProperty("FbTotalFriends", static_cast<int32_t>(*count->second.Integer()));
        }
    }
    if (mFinishedCallback1 && mDoubleCallbackInProgress) FinishedBothCallbacks();
    mFinishedCallback2 = true;
}

void FacebookHandler::FinishedBothCallbacks() {
    // Cleared first, so that one log-in sends the event and the upload at most once.
    mDoubleCallbackInProgress = false;
    Analytics::Instance().SendEvent("SocialConnect", true);
    const FriendsUpload upload = UploadFriends();  // a copy: the upload may replace itself
    if (upload) upload(mFacebookID, mFriendList, mGotFriendsCallback);
}

// Gives a reference so that the backend can assign its function; until then it is empty, and
// FinishedBothCallbacks skips the upload.
FacebookHandler::FriendsUpload& FacebookHandler::UploadFriends() { return platform::RunScoped<FriendsUpload>(); }

TwitterHandler* TwitterHandler::Instance() {
    HandlerStore& store = platform::RunScoped<HandlerStore>();
    return HandlerStore::Get(store.twitter, store.buildingTwitter, "TwitterHandler");
}

void TwitterHandler::Init() { platform::Microblog::Instance().Init(); }

void TwitterHandler::StartLogin(TwitterCallback zSuccess, TwitterCallback zFailure) {
    if (m_loggedIn) return;
    m_successCallback = std::move(zSuccess);
    m_failureCallback = std::move(zFailure);
    // Paused before the session check because LoginComplete and LoginFailure both unpause; each
    // path from here ends in one of them once the service answers.
    if (MusicManager* music = MusicManager::Instance()) music->Pause();
    platform::Microblog& blog = platform::Microblog::Instance();
    if (blog.ActiveSession()) {
        LoginComplete();
        return;
    }
    blog.LogIn(
        [](const platform::Microblog::Session&) {
            if (TwitterHandler* handler = Instance()) handler->LoginComplete();
        },
        [](const std::string&) {
            if (TwitterHandler* handler = Instance()) handler->LoginFailure();
        });
}

void TwitterHandler::LoginComplete() {
    // Set before the success callback, so that code called from it already sees IsLoggedIn() as
    // true.
    m_loggedIn = true;
    if (MusicManager* music = MusicManager::Instance()) music->UnPause();
    const TwitterCallback success = m_successCallback;
    if (success) success();
}

void TwitterHandler::LoginFailure() {
    if (MusicManager* music = MusicManager::Instance()) music->UnPause();
    const TwitterCallback failure = m_failureCallback;
    if (failure) failure();
}

}  // namespace SocialNet
void InstallSocialServices() {
    TitleHooks& hooks = TitleHooks::Instance();
    // The capture copies the present hook before the assignment replaces it, so earlier plug-ins
    // still run, and run first. Each further call of this function would add another layer that
    // initialises both services again.
    hooks.initPlugins = [earlier = hooks.initPlugins] {
        if (earlier) earlier();
        if (SocialNet::FacebookHandler* network = SocialNet::FacebookHandler::Instance()) network->Init();
        platform::Microblog::Instance().Init();
    };
}

}  // namespace Tessarine
