// Logging in with the games service's identity: attaching it to the device's anonymous profile when the service knows
// it not, or switching to its own profile and asking for a merge of the anonymous one.
#pragma once

#include <functional>
#include <string>

#include "game/backend/meta_engine.h"
#include "game/data/records/refresh_records.h"

namespace Tessarine {

// What the games-service layer tells the log-in; the games-service sign-in fills it. Unset, the games-service log-in
// fails like a service that cannot be reached.
struct GamesServiceIdentity {
    std::function<bool()> HasUniversalIdLogin;
    std::function<std::string()> GetUniversalIdLogin;
    std::function<std::string()> GetUniversalIdLoginPassword;
    std::function<std::string()> GetSocialId;  // the signed-in user's id, read live

    static GamesServiceIdentity& Instance();
    bool IsSet() const {
        return HasUniversalIdLogin && GetUniversalIdLogin && GetUniversalIdLoginPassword && GetSocialId;
    }
};

class AuthenticateGameCenterMetaRequest final : public MetaEngineRequest<Game::AuthenticateCallbackData> {
public:
    std::string TypeName() const override { return "Tessarine::AuthenticateGameCenterMetaRequest"; }
    std::string BuildJson() override { return {}; }
    void SendOfflineRequest() override { SendRequest(); }
    void SendRequest() override;
    void OnSuccess(const Reply& zReply, const std::any& zCallbackObject) override;
    void OnFailure(int zStatus, int zReasonCode, const std::string& zError, const std::any& zCallbackObject) override;

    // The anonymous profile to fold into the games-service one; empty when there is none.
    const std::string& BackupId() const { return mVeryImportantBackupID; }

private:
    void OnAuthenticateGameCenterRequestFailure(int zStatus, int zReasonCode, const std::string& zError,
                                                const std::any& zCallbackObject);
    void OnAuthenticateAnonymousForAttachRequestSuccess(const std::string& zReply, const std::any& zCallbackObject);
    // The attached identity ends the request as a success, with the anonymous reply.
    void OnSuccess_Attach(const std::string& zReply, const std::any& zCallbackObject);
    void OnError_Attach(int zStatus, int zReasonCode, const std::any& zCallbackObject);
    void OnAuthenticateAnonymousToGetIdRequestSuccess(const std::string& zReply, const std::any& zCallbackObject);
    void OnGetIdentitiesRequestSuccess(const std::string& zReply, const std::any& zCallbackObject);
    void OnLogOutSuccess(const std::string& zReply, const std::any& zCallbackObject);
    void OnLogOutFailure(int zStatus, int zReasonCode, const std::string& zError, const std::any& zCallbackObject);
    void LogOutAndStartOver(const std::any& zCallbackObject);
    // A reply that holds a script failure ends the request as a failure; true when it did.
    bool EndedByScriptError(const std::string& zReply, const std::any& zCallbackObject);

    std::string mVeryImportantBackupID;
};

}  // namespace Tessarine
