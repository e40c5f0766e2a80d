// Logging in through the title's backend events against the real service: a fresh start creates the profile and saves
// it, a later log-in loads it, and with the link cut the saved state is played offline.
#include "cloud/embedded.h"
#include "game/backend/backend_controller.h"
#include "game/data/user_data.h"
#include "game/framework/framework_fixture.h"
#include "game/framework/title/title_hooks.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine::test {
namespace {

using Callback = MetaEngineRequestBase::RequestCallbackData;

class LoginTransport final : public platform::BackendTransport {
public:
    explicit LoginTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override { return m_service.Handle(zRequest); }

private:
    cloud::Service& m_service;
};

class LoginTest : public FrameworkTest {
protected:
    LoginTest() {
        platform::Files::SetDataFolder(m_folder.Path());
        std::string problem;
        m_service = cloud::StartEmbeddedService(cloud::ServiceSettings{}, m_folder.Path(), problem);
        EXPECT_TRUE(m_service) << problem;
        platform::BackendClient::Instance().SetTransport(std::make_shared<LoginTransport>(*m_service));
        InstallBackend();
        TitleHooks::Call(&TitleHooks::createBackend);
    }
    ~LoginTest() override {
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

    Game::UserData& User() { return Game::MetaData::Instance().User(); }

    ::test::TemporaryFolder m_folder;
    std::unique_ptr<cloud::Service> m_service;
};

TEST_F(LoginTest, AFreshStartCreatesTheProfileALaterLogInLoadsItAndACutLinkPlaysTheSavedState) {
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    const std::string profile = Game::MetaData::Instance().Session().GetProfileId();
    EXPECT_NE(profile, "NO_PROFILE_ID");
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
    EXPECT_TRUE(Game::MetaData::Instance().Session().HasCreatedData());
    EXPECT_EQ(User().Cash.Balance, 5000);
    EXPECT_TRUE(platform::Files::Exists(m_folder.Path() / "Offline_v2.json"));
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

}  // namespace
}  // namespace Tessarine::test
