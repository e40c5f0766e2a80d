// A real service on a database in a temporary folder, reached through the real client, as the game reaches it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cloud/service.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/sdk/backend_client.h"
#include "support/test_support.h"

namespace test {

// Runs the real client against a real service inside one process. ServiceTransport hands a request
// string straight to the service and returns its reply, so no network is involved. CloudTest
// starts the service first and the client second, because the transport keeps a plain reference to
// the service. A call leaves its result in an optional Answer through callbacks, and Await runs
// client frames until that is filled. Device data and service data share one temporary folder,
// which is how a restarted service finds earlier profiles.
class ServiceTransport : public platform::BackendTransport {
public:
    explicit ServiceTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequestJson) override { return m_service.Handle(zRequestJson); }

private:
    cloud::Service& m_service;
};

// What one call answered.
struct Answer {
    bool succeeded = false;
    int status = 0;
    int reason = 0;
    std::string text;
};

class CloudTest : public ::testing::Test {
protected:
    // The constructor runs before SetUp, so the data folder and the fixed time of 14:00 on 9 March
    // 2026 are in place before the service or the client starts.
    CloudTest() {
        platform::Files::SetDataFolder(m_folder.Path() / "device");
        platform::Clock::Simulate(platform::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 9)) +
                                  std::chrono::hours(14));
    }
    void SetUp() override {
        StartService();
        StartClient();
    }
    ~CloudTest() override { platform::Clock::UseSystemClock(); }

    static cloud::ServiceSettings TestSettings() {
        cloud::ServiceSettings settings;
        settings.acceptTestControls = true;
        settings.durable = false;
        return settings;
    }

    // A new service on the same folder, as after a restart of the game.
    void StartService() {
        // The client goes first because its transport refers to the service. The old service is
        // then destroyed before the new one is built, so that two never share the folder.
        m_client.reset();
        m_service.reset();
        m_service = std::make_unique<cloud::Service>(TestSettings(), m_folder.Path());
        OnServiceStarted(*m_service);
    }
    // Called on each StartService, so a restarted service gets its scripts again.
    virtual void OnServiceStarted(cloud::Service&) {}

    void StartClient() {
        m_client = std::make_unique<platform::BackendClient>();
        m_client->SetTransport(std::make_shared<ServiceTransport>(*m_service));
        const cloud::ServiceSettings settings = TestSettings();
        m_client->Settings() = {settings.appSecret, settings.appId, "1.0"};
        m_client->Initialise();
    }

    // The callback writes through a reference: the optional must outlive the pending call.
    platform::BackendClient::SuccessCallback Succeed(std::optional<Answer>& oAnswer) {
        return [&oAnswer](const std::string& zReply, const std::any&) { oAnswer = Answer{true, 200, 0, zReply}; };
    }
    platform::BackendClient::FailureCallback Fail(std::optional<Answer>& oAnswer) {
        return [&oAnswer](int zStatus, int zReason, const std::string& zText, const std::any&) {
            oAnswer = Answer{false, zStatus, zReason, zText};
        };
    }

    // Runs frames until the answer comes.
    Answer Await(std::optional<Answer>& zAnswer) {
        // An optional that is already filled runs no frame, so reset it before reusing it for
        // another call.
        for (int frame = 0; frame < 5 && !zAnswer; ++frame) m_client->Update();
        EXPECT_TRUE(zAnswer) << "no answer after five frames";
        return zAnswer.value_or(Answer{});
    }

    Answer LogInAnonymously() {
        std::optional<Answer> answer;
        m_client->AuthenticateAnonymous(Succeed(answer), Fail(answer));
        return Await(answer);
    }

    Answer Run(std::string_view zScript, std::string_view zArguments) {
        std::optional<Answer> answer;
        m_client->RunScript(zScript, zArguments, Succeed(answer), Fail(answer));
        return Await(answer);
    }

    // Members are destroyed in reverse order: client, service, then the folder they use.
    TemporaryFolder m_folder;
    std::unique_ptr<cloud::Service> m_service;
    std::unique_ptr<platform::BackendClient> m_client;
};

}  // namespace test
