/*
 * Runs the games-service log-in as a chain of client calls inside one queued request. SendRequest
 * tries the identity directly; two refusal reasons lead on to an anonymous log-in, after which the
 * identity is either attached to that profile or the client logs out and the whole log-in runs
 * again. The anonymous profile's id travels between the steps in mVeryImportantBackupID. The queue
 * counts the request once, at its start, so each path has to register exactly one end, whether
 * directly, through Fail or through the base's OnRequestSuccess.
 */
#include "game/backend/games_service_login.h"

#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "platform/core/backend_wire.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

namespace wire = platform::wire;
using Game::MetaData;

constexpr int STATUS_IDENTITY = 202;
// The quotes and the colon are part of the search, so it finds a JSON key and not a value:
// {"GameCenter":1} matches, {"type":"GameCenter"} does not. A space before the colon would also
// prevent a match.
constexpr std::string_view HAS_PLATFORM_IDENTITY = R"("GameCenter":)";

platform::BackendClient& Client() { return platform::BackendClient::Instance(); }

}  // namespace

GamesServiceIdentity& GamesServiceIdentity::Instance() { return platform::RunScoped<GamesServiceIdentity>(); }

void AuthenticateGameCenterMetaRequest::SendRequest() {
    // This also runs for the second round after a log-out. The id of the first round has been
    // handed to RequestMerge by then and must not be carried into the new one.
    mVeryImportantBackupID.clear();
    const GamesServiceIdentity& identity = GamesServiceIdentity::Instance();
    // Calling an empty std::function throws, so all four have to be set before any is used. The
    // failure is reported during the send, after the start was counted, and the next pump finds
    // the count back at zero.
    if (!identity.IsSet()) {
        OnRequestFailure(0, 0, "The games service is not signed in", std::any(GetCallbackObject()));
        return;
    }
    // The request lives until its last step has answered.
    auto self = std::static_pointer_cast<AuthenticateGameCenterMetaRequest>(shared_from_this());
    // Only the direct log-in's answer takes the base's success path, which reads the envelope,
    // calls OnSuccess and registers the end.
    auto success = [self](const std::string& zReply, const std::any& zObject) {
        self->OnRequestSuccess(zReply, zObject);
    };
    // Refusals come to this class's own handler first, because two of the reasons are not the end
    // of the log-in.
    auto failure = [self](int zStatus, int zReason, const std::string& zError, const std::any& zObject) {
        self->OnAuthenticateGameCenterRequestFailure(zStatus, zReason, zError, zObject);
    };
    if (identity.HasUniversalIdLogin()) {
        Client().AuthenticateUniversal(identity.GetUniversalIdLogin(), identity.GetUniversalIdLoginPassword(), true,
                                       success, failure, std::any(GetCallbackObject()));
    } else {
        Client().AuthenticatePlatform(identity.GetSocialId(), true, success, failure, std::any(GetCallbackObject()));
    }
}

// A reply without data leaves session and player as they were. The request still counts as a
// success, because the base sets the outcome before calling this.
void AuthenticateGameCenterMetaRequest::OnSuccess(const Reply& zReply, const std::any&) {
    if (!zReply.data) return;
    MetaData::Instance().Session().Edit().SetWithAuthenticationData(*zReply.data);
    MetaData::Instance().User().Edit().SetWithAuthenticationData(*zReply.data);
}

// Reached from any failed end of the chain, early or late: the time difference goes back to zero
// and the player data is taken from the device.
void AuthenticateGameCenterMetaRequest::OnFailure(int, int, const std::string&, const std::any&) {
    Utils::StoreServerTimeDifference(0);
    MetaData::Instance().User().LoadLocal();
}

// The replies of the middle steps do not pass through OnRequestSuccess, so its search for a script
// failure is made here. On true the end is already registered; the caller must return at once, or
// the count would drop twice.
bool AuthenticateGameCenterMetaRequest::EndedByScriptError(const std::string& zReply, const std::any& zObject) {
    if (zReply.find(SCRIPT_FAILED) == std::string::npos) return false;
    Fail(200, 0, std::string(SCRIPT_ERROR), zObject);
    return true;
}

void AuthenticateGameCenterMetaRequest::OnAuthenticateGameCenterRequestFailure(int zStatus, int zReasonCode,
                                                                               const std::string& zError,
                                                                               const std::any& zObject) {
    auto self = std::static_pointer_cast<AuthenticateGameCenterMetaRequest>(shared_from_this());
    // A failure of the anonymous log-in ends the request directly. It does not come back to this
    // method, so its reason code cannot start another branch.
    const auto failure = [self](int zFailStatus, int zReason, const std::string& zText, const std::any& zFailObject) {
        self->OnRequestFailure(zFailStatus, zReason, zText, zFailObject);
    };
    if (zReasonCode == wire::REASON_MISSING_IDENTITY) {
        // The service knows no profile with this identity: it joins the profile this device played anonymously.
        Client().AuthenticateAnonymous(
            [self](const std::string& zReply, const std::any& zNext) {
                self->OnAuthenticateAnonymousForAttachRequestSuccess(zReply, zNext);
            },
            failure, zObject);
    } else if (zReasonCode == wire::REASON_SWITCHING_PROFILES) {
        // The identity has a profile of its own: the anonymous one is to be merged into it.
        Client().AuthenticateAnonymous(
            [self](const std::string& zReply, const std::any& zNext) {
                self->OnAuthenticateAnonymousToGetIdRequestSuccess(zReply, zNext);
            },
            failure, zObject);
    } else {
        Fail(zStatus, zReasonCode, zError, zObject);
    }
}

void AuthenticateGameCenterMetaRequest::OnAuthenticateAnonymousForAttachRequestSuccess(const std::string& zReply,
                                                                                       const std::any& zObject) {
    if (EndedByScriptError(zReply, zObject)) return;
    auto self = std::static_pointer_cast<AuthenticateGameCenterMetaRequest>(shared_from_this());
    const auto attached = [self](const std::string& zAttached, const std::any& zNext) {
        self->OnSuccess_Attach(zAttached, zNext);
    };
    // The attach calls are given no callback object, so the one from this step is captured and
    // passed on.
    const auto refused = [self, zObject](int zStatus, int zReason, const std::string&, const std::any&) {
        self->OnError_Attach(zStatus, zReason, zObject);
    };
    const GamesServiceIdentity& identity = GamesServiceIdentity::Instance();
    // The same test as in SendRequest, so the kind of identity attached is the kind that was just
    // refused as unknown.
    if (identity.HasUniversalIdLogin()) {
        Client().AttachUniversalIdentity(identity.GetUniversalIdLogin(), identity.GetUniversalIdLoginPassword(),
                                         attached, refused);
    } else {
        Client().AttachPlatformIdentity(identity.GetSocialId(), attached, refused);
    }
    // The anonymous reply is the outcome; it is not applied to the session or the player data.
    m_callbackData = {true, zReply};
    // The pointer form of any_cast gives null for another type instead of throwing; the second
    // test covers an empty holder.
    if (const auto holder = std::any_cast<CallbackObject>(&zObject); holder && *holder) {
        (*holder)->CallbackData = m_callbackData;
    }
}

void AuthenticateGameCenterMetaRequest::OnSuccess_Attach(const std::string&, const std::any&) { RegisterProcessEnd(); }

void AuthenticateGameCenterMetaRequest::OnError_Attach(int zStatus, int zReasonCode, const std::any& zObject) {
    // Status and reason must both match. The backup id is still empty on this path, since
    // SendRequest cleared it and only the switching branch fills it, so the new round starts
    // without a merge request.
    if (zStatus == STATUS_IDENTITY && zReasonCode == wire::REASON_DUPLICATE_IDENTITY) {
        LogOutAndStartOver(zObject);
        return;
    }
    RegisterProcessEnd();  // ends as a success, with the anonymous reply
}

void AuthenticateGameCenterMetaRequest::OnAuthenticateAnonymousToGetIdRequestSuccess(const std::string& zReply,
                                                                                     const std::any& zObject) {
    if (EndedByScriptError(zReply, zObject)) return;
    const auto reply = platform::TryFromJson<Reply>(zReply);
    // An unreadable reply, or one without data, gives an empty id. The chain goes on all the same,
    // only without a merge.
    mVeryImportantBackupID = reply && reply->data ? reply->data->id : std::string();
    auto self = std::static_pointer_cast<AuthenticateGameCenterMetaRequest>(shared_from_this());
    Client().ListIdentities([self, zObject](const std::string& zList,
                                            const std::any&) { self->OnGetIdentitiesRequestSuccess(zList, zObject); },
                            [self, zObject](int zStatus, int zReason, const std::string& zText, const std::any&) {
                                self->OnRequestFailure(zStatus, zReason, zText, zObject);
                            });
}

void AuthenticateGameCenterMetaRequest::OnGetIdentitiesRequestSuccess(const std::string& zReply,
                                                                      const std::any& zObject) {
    if (EndedByScriptError(zReply, zObject)) return;
    // A profile that already has a platform identity is not a purely anonymous one, so its id is
    // dropped and no merge is requested.
    if (zReply.find(HAS_PLATFORM_IDENTITY) != std::string::npos) mVeryImportantBackupID.clear();
    LogOutAndStartOver(zObject);
}

void AuthenticateGameCenterMetaRequest::LogOutAndStartOver(const std::any& zObject) {
    auto self = std::static_pointer_cast<AuthenticateGameCenterMetaRequest>(shared_from_this());
    // Done before the log-out is sent, so the stored id is reset even when the log-out then fails.
    Client().ResetStoredProfileId();
    Client().LogOut([self](const std::string& zReply, const std::any& zNext) { self->OnLogOutSuccess(zReply, zNext); },
                    [self](int zStatus, int zReason, const std::string& zText, const std::any& zNext) {
                        self->OnLogOutFailure(zStatus, zReason, zText, zNext);
                    },
                    zObject);
}

// Ends the request with neither a merge request nor a second log-in.
void AuthenticateGameCenterMetaRequest::OnLogOutFailure(int zStatus, int zReasonCode, const std::string& zError,
                                                        const std::any& zObject) {
    Fail(zStatus, zReasonCode, zError, zObject);
}

void AuthenticateGameCenterMetaRequest::OnLogOutSuccess(const std::string& zReply, const std::any& zObject) {
    if (EndedByScriptError(zReply, zObject)) return;
    // Must come before SendRequest, which clears the id.
    if (!mVeryImportantBackupID.empty()) MetaData::Instance().RequestMerge(mVeryImportantBackupID);
    SendRequest();  // the whole log-in again, inside this request
}

}  // namespace Tessarine
