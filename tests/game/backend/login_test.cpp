// Logging in through the title's backend events against the real service: a fresh start creates the profile and saves
// it, a later log-in loads it, and with the link cut the saved state is played offline.
#include <cstdlib>
#include <ctime>

#include "backend_fixture.h"
#include "game/backend/authentication.h"
#include "platform/sdk/analytics_service.h"

namespace Tessarine::test {
namespace {

using LoginTest = BackendTest;

// The service rolls the player's day by this offset, so a whole hour lost puts the day's change an hour out.
TEST(DeviceOffsetTest, TheOffsetSentAtLogInIsTheZonesHoursCutTowardZero) {
    const char* before = std::getenv("TZ");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    struct Case {
        const char* zone;  // POSIX form: the sign is that of the way back to UTC
        int hours;
    };
    for (const Case& zone : {Case{"UTC0", 0}, Case{"XST-1", 1}, Case{"XST-5:30", 5}, Case{"XST+3:30", -3},
                             Case{"XST-14", 14}, Case{"XST+10", -10}}) {
        setenv("TZ", zone.zone, 1);
        tzset();
        // Read many times: a fault that depends on two readings of the clock shows only now and then.
        for (int reading = 0; reading < 500; ++reading) {
            ASSERT_EQ(CreateOrLoadUserMetaRequest::DeviceOffsetHours(), zone.hours) << zone.zone;
        }
    }
    saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(LoginTest, AFreshStartCreatesTheProfileALaterLogInLoadsItAndACutLinkPlaysTheSavedState) {
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    const std::string profile = Game::MetaData::Instance().Session().GetProfileId();
    EXPECT_NE(profile, "NO_PROFILE_ID");
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
    EXPECT_TRUE(Game::MetaData::Instance().Session().HasCreatedData());
    EXPECT_EQ(User().Cash.Balance, 5000);
    EXPECT_TRUE(platform::Files::Exists(m_folder.Path() / "Offline_v2.json"));
    const auto& sent = platform::AnalyticsService::Instance().Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, platform::AnalyticsService::LOG_IN_EVENT);
    EXPECT_EQ(sent.back().parameters.front(), (platform::AnalyticsParameter{"BackendProfileId", profile}));
    const int log = User().Profile().GetLogCode();

    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    EXPECT_EQ(Game::MetaData::Instance().Session().GetProfileId(), profile);
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
    EXPECT_EQ(User().Profile().GetLogCode(), log) << "the same profile came back";

    platform::BackendClient::Instance().SetLinkUp(false);
    const Callback failed = Raise(AuthenticateUserMetaEvent(true));
    EXPECT_FALSE(failed.Success);
    EXPECT_NE(failed.Info.find(R"("reason_code":90001)"), std::string::npos);
    EXPECT_EQ(User().Cash.Balance, 5000) << "the saved state, not a blank profile";
    EXPECT_EQ(User().Profile().GetLogCode(), log);
}

TEST_F(LoginTest, ANetworkErrorFailsTheLogInButOutsideItOffersARetry) {
    TitleHooks::Call(&TitleHooks::setBackendOffline, false);
    Settle();
    Go(eMode::Login);
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    platform::BackendClient& client = platform::BackendClient::Instance();
    client.SetLinkUp(false);
    EXPECT_FALSE(Raise(CreateOrLoadUserMetaEvent()).Success) << "the request fails instead of waiting for good";
    EXPECT_FALSE(StateManager::Common().Alerts().IsShowingAlertOfType(eAlertType::network_retry_offline));

    Go(eMode::Home);
    std::optional<Callback> answer;
    CreateOrLoadUserMetaEvent event;
    event.SetCallbackMethod([&](const Callback& zData) { answer = zData; });
    EventProcessor::TriggerEvent(event);
    for (int pump = 0; pump < 4; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
    EXPECT_FALSE(answer) << "the message is held";
    EXPECT_TRUE(StateManager::Common().Alerts().IsShowingAlertOfType(eAlertType::network_retry_offline));
    client.SetLinkUp(true);
    NetworkRetryActions::Instance().retry();
    for (int pump = 0; pump < 4 && !answer; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Success);
}

}  // namespace
}  // namespace Tessarine::test
