// The backend probe logs in with its own application's settings and logs the outcome.
#include "game/backend/developer_probe.h"

#include <gmock/gmock.h>

#include "cloud/embedded.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/sdk/backend_client.h"
#include "support/test_support.h"

namespace {

class ServiceTransport final : public platform::BackendTransport {
public:
    explicit ServiceTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override { return m_service.Handle(zRequest); }

private:
    cloud::Service& m_service;
};

// Runs the probe against a service that knows the given application, and gives what the probe logged.
std::vector<std::string> PressAgainst(std::string_view zServiceSecret) {
    ::test::TemporaryFolder folder;
    platform::Files::SetDataFolder(folder.Path());
    cloud::ServiceSettings settings;
    settings.appSecret = zServiceSecret;
    settings.appId = Tessarine::BackendTest::APP_ID;
    std::string problem;
    const auto service = cloud::StartEmbeddedService(settings, folder.Path(), problem);
    EXPECT_TRUE(service) << problem;
    platform::BackendClient::Instance().SetTransport(std::make_shared<ServiceTransport>(*service));

    std::vector<std::string> lines;
    platform::LogListener listener([&lines](platform::eLogLevel, std::string_view zLine) {
        if (zLine.starts_with("Authenticate")) lines.emplace_back(zLine);
    });
    // As a scene sets it up: the button is set before the probe first comes to life.
    platform::Node& node = platform::Node::Create("Probe");
    node.SetActive(false);
    auto& button = node.AddChild("Login").Add<platform::ui::Button>();
    auto& probe = node.Add<Tessarine::BackendTest>();
    probe.m_authButton = &button;
    node.SetActive(true);
    probe.OnStart();  // what its first frame runs
    EXPECT_EQ(platform::BackendClient::Instance().Settings().appSecret, Tessarine::BackendTest::APP_SECRET);
    button.Click();
    for (int i = 0; i < 4; ++i) platform::BackendClient::Instance().Update();
    platform::EndRun();
    return lines;
}

TEST(DeveloperProbe, LogsInWithItsOwnApplicationAndLogsTheOutcome) {
    EXPECT_THAT(PressAgainst(Tessarine::BackendTest::APP_SECRET), testing::ElementsAre("Authenticate Success!"));
    EXPECT_THAT(PressAgainst("00000000-0000-4000-8000-000000000000"), testing::ElementsAre("Authenticate Failed!"));
}

}  // namespace
