// The title's backend wired to a real service in a temporary folder, with events raised and queues pumped.
#pragma once

#include "cloud/embedded.h"
#include "game/backend/backend_controller.h"
#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/framework_fixture.h"
#include "platform/core/backend_wire.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine::test {

using Callback = MetaEngineRequestBase::RequestCallbackData;

class EmbeddedTransport final : public platform::BackendTransport {
public:
    explicit EmbeddedTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override { return m_service.Handle(zRequest); }

private:
    cloud::Service& m_service;
};

class BackendTest : public FrameworkTest {
protected:
    static constexpr uint64_t DICE_SEED = 7;
    BackendTest() {
        platform::Files::SetDataFolder(m_folder.Path());
        Game::GameData::Instance().LoadData();  // the cars of the replies are matched with the catalogue's
        std::string problem;
        cloud::ServiceSettings settings;
        settings.acceptTestControls = true;
        m_service = cloud::StartEmbeddedService(settings, m_folder.Path(), problem);
        EXPECT_TRUE(m_service) << problem;
        // The service's draws (crate contents, rewards) are the same in every run, as a test needs them.
        if (m_service) m_service->Dice().Seed(DICE_SEED);
        platform::BackendClient::Instance().SetTransport(std::make_shared<EmbeddedTransport>(*m_service));
        InstallBackend();
        TitleHooks::Call(&TitleHooks::createBackend);
    }
    ~BackendTest() override {
        KorvaneMetaEngineController::Instance().Restart();
        MetaEngineManager::Destroy();
        TitleHooks::Instance() = TitleHooks{};
    }

    template <class E>
    Callback Raise(E&& zEvent) {
        std::optional<Callback> answer;
        zEvent.SetCallbackMethod([&answer](const Callback& zData) { answer = zData; });
        EventProcessor::TriggerEvent(zEvent);
        for (int pump = 0; pump < 6 && !answer; ++pump) TitleHooks::Call(&TitleHooks::updateBackendQueues);
        EXPECT_TRUE(answer);
        return answer.value_or(Callback{});
    }

    // Signs in and loads the profile, then takes its data as the device's, as the end of the log-in does.
    void SignIn() {
        EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
        EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
        User().Edit().SetLocalData();
    }
    // Makes the signed-in profile a tester's, so that the service grants its cheats.
    void MakeTester() {
        platform::wire::Request control;
        control.op = "control";
        control.appId = std::string(MetaEngineManager::GAME_ID);
        control.secret = std::string(MetaEngineManager::SECRET_KEY);
        control.profileId = platform::BackendClient::Instance().ProfileId();
        m_service->Handle(platform::ToJson(control));
    }

    Game::UserData& User() { return Game::MetaData::Instance().User(); }

    ::test::TemporaryFolder m_folder;
    std::unique_ptr<cloud::Service> m_service;
};

}  // namespace Tessarine::test
