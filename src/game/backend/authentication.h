// Logging in and loading the profile: the anonymous authentication, the create-or-load script and the server-time
// re-sync on regaining focus.
#pragma once

#include "game/backend/meta_engine.h"
#include "game/data/records/refresh_records.h"
#include "game/data/records/script_arguments.h"

namespace Tessarine {

// Tried even while the game is offline; a failure loads the saved server state so that the game plays on offline.
class AuthenticateAnonymousMetaRequest final : public MetaEngineRequest<Game::AuthenticateCallbackData> {
public:
    std::string TypeName() const override { return "Tessarine::AuthenticateAnonymousMetaRequest"; }
    std::string BuildJson() override { return {}; }
    void SendOfflineRequest() override { SendRequest(); }
    void SendRequest() override;
    void OnSuccess(const Reply& zReply, const std::any& zCallbackObject) override;
    void OnFailure(int zStatus, int zReasonCode, const std::string& zError, const std::any& zCallbackObject) override;
};

class CreateOrLoadUserMetaRequest final
    : public MetaEngineRequest<ScriptCallbackData<Game::CreateOrLoadUserCallbackData>> {
public:
    using RequestJsonData = Game::CreateArguments;

    explicit CreateOrLoadUserMetaRequest(std::string zUserName) : m_userName(std::move(zUserName)) {}
    std::string TypeName() const override { return "Tessarine::CreateOrLoadUserMetaRequest"; }
    std::string BuildJson() override;
    void SendRequest() override { RunScript("CreateOrLoadUser", BuildJson()); }
    void OnSuccess(const Reply& zReply, const std::any& zCallbackObject) override;
    void OnFailure(int, int, const std::string&, const std::any&) override {
    }  // the queue reports the failure to the caller

    // The device's offset from UTC in whole hours, truncated toward zero.
    static int DeviceOffsetHours();

private:
    std::string m_userName;
};

class CheckServerTimeMetaRequest final
    : public MetaEngineRequest<ScriptCallbackData<Game::CreateOrLoadUserCallbackData>> {
public:
    std::string TypeName() const override { return "Tessarine::CheckServerTimeMetaRequest"; }
    std::string BuildJson() override { return {}; }
    void SendRequest() override { RunScript("RegainFocus", "{}"); }
    void OnSuccess(const Reply& zReply, const std::any& zCallbackObject) override;
    void OnFailure(int, int, const std::string&, const std::any&) override {
    }  // the queue reports the failure to the caller
};

}  // namespace Tessarine
