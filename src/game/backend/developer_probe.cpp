/*
 * Sets up the backend client with the probe's own values and ties a button to an anonymous log-in
 * whose outcome is only logged. OnStart must have run before a press, since it initialises the
 * client.
 */
#include "game/backend/developer_probe.h"

#include <string>

#include "platform/core/log.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine {
namespace {

void SetIfDifferent(std::string& oStored, std::string_view zValue) {
    if (oStored != zValue) oStored = zValue;
}

}  // namespace

void BackendTest::OnCreate() {
    if (platform::ui::Button* button = m_authButton) button->AddOnClick([this] { OnAuthPressed(); });
}

void BackendTest::OnStart() {
    platform::BackendClient& client = platform::BackendClient::Instance();
    // These settings belong to the same client instance that MetaEngineManager configures, so
    // starting the probe replaces the game's values.
    platform::BackendSettings& settings = client.Settings();
    SetIfDifferent(settings.appSecret, APP_SECRET);
    SetIfDifferent(settings.appId, APP_ID);
    SetIfDifferent(settings.gameVersion, GAME_VERSION);
    client.Initialise();
}

void BackendTest::OnAuthPressed() {
    platform::BackendClient::Instance().AuthenticateAnonymous(
        [](const std::string&, const std::any&) { platform::Log::Info("Authenticate Success!"); },
        [](int, int, const std::string&, const std::any&) { platform::Log::Info("Authenticate Failed!"); });
}

}  // namespace Tessarine
