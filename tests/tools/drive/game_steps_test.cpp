// The scripted player's outside world: the backend's link and clocks, and the monkey's random play.
#include <gmock/gmock.h>

#include "cloud/embedded.h"
#include "drive/game_steps.h"
#include "drive/runner.h"
#include "drive/steps.h"
#include "game/shell/startup/obb_loader.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/render_fixture.h"
#include "platform/sdk/backend_client.h"

namespace drive {
namespace {

using namespace platform;
using namespace std::chrono_literals;

// Passes each request straight to a service in the same process and hands back its reply. It holds
// only a reference, so the service has to outlive it.
class ServiceTransport final : public BackendTransport {
public:
    explicit ServiceTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override { return m_service.Handle(zRequest); }

private:
    cloud::Service& m_service;
};

// Every touch the frames carried, as "began x y", "moved", "ended", and each back press.
struct TouchLog : Component {
    // Reads the touches of the current frame, so one finger leaves a "began", a "moved" for each
    // frame reported in that phase, and an "ended". Other phases leave no line.
    void OnUpdate() override {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == eTouchPhase::began) {
                lines.push_back(fmt::format("began {:.0f} {:.0f}", touch.position.x, touch.position.y));
            }
            if (touch.phase == eTouchPhase::moved) lines.emplace_back("moved");
            if (touch.phase == eTouchPhase::ended) lines.emplace_back("ended");
        }
        if (Input::BackPressed()) lines.emplace_back("back");
    }
    // Matches by prefix, so "began" counts the presses whatever their coordinates.
    int Count(std::string_view zPrefix) const {
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& zLine) { return zLine.starts_with(zPrefix); }));
    }
    std::vector<std::string> lines;
};

class GameStepsTest : public test_render::RenderTest {
public:
    // Hides the base fixture's function of the same name, so it has to call that one itself. The
    // steps are registered once for the suite, not for each test.
    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        RegisterPlatformSteps();
        RegisterGameSteps();
    }
    // The client is a singleton, so a link cut or slowed by one test would carry over into the
    // next. This body runs before the members are destroyed, so the transport is taken off the
    // client while its service still exists.
    ~GameStepsTest() override {
        BackendClient::Instance().SetLinkUp(true);
        BackendClient::Instance().SetLinkDelay(TimeSpan::zero());
        BackendClient::Instance().SetTransport(nullptr);
    }

    // Returns the runner's result, 0 for a script that passed and 1 for one that failed. Each call
    // replaces the output, while the runner is kept from one call to the next.
    int Play(const std::string& zText) {
        testing::internal::CaptureStdout();
        const int result = runner.Play(ParseScript(zText, "test.play"));
        output = testing::internal::GetCapturedStdout();
        return result;
    }
    // A service in a fresh folder, taking the scripted player's controls or not.
    void ConnectService(bool zAcceptsControls) {
        cloud::ServiceSettings settings;
        settings.acceptTestControls = zAcceptsControls;
        std::string problem;
        service = cloud::StartEmbeddedService(settings, folder.Path(), problem);
        // A fatal failure leaves only this function, not the test that called it.
        ASSERT_TRUE(service) << problem;
        BackendClient& client = BackendClient::Instance();
        // Both ends take the id and secret from the same settings, so they agree.
        client.Settings().appId = settings.appId;
        client.Settings().appSecret = settings.appSecret;
        client.SetTransport(std::make_shared<ServiceTransport>(*service));
    }

    Runner runner;
    std::string output;
    ::test::TemporaryFolder folder;
    std::unique_ptr<cloud::Service> service;
};

TEST_F(GameStepsTest, NetworkCutsSlowsAndRestoresTheBackendsLink) {
    const BackendClient& client = BackendClient::Instance();
    const struct {
        const char* step;
        bool up;
        // The order of the cases counts: "off" after a slow link shows that the delay is cleared,
        // and "slow 0" after "off" shows that slowing also brings the link back up.
        TimeSpan delay;
    } cases[] = {
        {"network slow 2.5", true, 2500ms},
        {"network off", false, TimeSpan::zero()},
        {"network slow 0", true, TimeSpan::zero()},
        {"network on", true, TimeSpan::zero()},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Play(std::string(c.step) + "\n"), 0) << c.step << output;
        EXPECT_EQ(client.IsLinkUp(), c.up) << c.step;
        EXPECT_EQ(client.LinkDelay(), c.delay) << c.step;
    }
    for (const char* bad : {"network\n", "network sideways\n", "network slow\n", "network slow -1\n"}) {
        EXPECT_EQ(Play(bad), 1) << bad;
        EXPECT_THAT(output, testing::HasSubstr("usage: network on|off|lose|slow S")) << bad;
    }
}

TEST_F(GameStepsTest, ALostReplyIsGivenUpOnlyAfterTheClientsTimeout) {
    // Takes the clock into the test's hands, so the timeout runs out only when the test moves the
    // time on.
    Clock::Simulate(Clock::UtcNow());
    ConnectService(false);
    BackendClient& client = BackendClient::Instance();
    ASSERT_EQ(Play("network lose\n"), 0) << output;
    int answers = 0;
    // Serves as both the success and the failure callback, so the count rises whichever way a
    // request ends.
    const auto answered = [&answers](auto&&...) { ++answers; };
    client.RunScript("CheckOutOfDate", "{}", answered, answered);
    // Five updates are enough for an answer that does arrive, as the second request below shows,
    // so a count of 0 here means the reply is missing and not merely late.
    for (int frame = 0; frame < 5; ++frame) client.Update();
    EXPECT_EQ(answers, 0) << "the reply was lost";
    Clock::Simulate(Clock::UtcNow() + BackendClient::REPLY_TIMEOUT + 1s);
    client.Update();
    EXPECT_EQ(answers, 1);

    client.RunScript("CheckOutOfDate", "{}", answered, answered);
    for (int frame = 0; frame < 5; ++frame) client.Update();
    EXPECT_EQ(answers, 2) << "only the next reply is lost";
}

TEST_F(GameStepsTest, ClockMovesDeviceAndServerTogetherByTheSpanGiven) {
    Clock::Simulate(Clock::UtcNow());
    // This service accepts the test controls, because the step has to move the server's time as
    // well as the device's.
    ConnectService(true);
    BackendClient& client = BackendClient::Instance();
    // The server's own time, as its authentication reply gives it, in milliseconds since 1970.
    const auto serverTime = [&client] {
        // The reply comes in during the update. Without one the string stays empty, the search
        // fails and the result is -1, which the check on the first reading catches.
        std::string reply;
        client.AuthenticateAnonymous([&reply](const std::string& zReply, const std::any&) { reply = zReply; },
                                     [](auto&&...) {});
        client.Update();
        const size_t at = reply.find("\"serverTime\":");
        // The searched text, with its quotes and colon, is 13 characters long, so the number
        // starts right after it.
        return at == std::string::npos ? int64_t{-1} : std::stoll(reply.substr(at + 13));
    };
    const DateTime before = Clock::UtcNow();
    const int64_t serverBefore = serverTime();
    ASSERT_GT(serverBefore, 0);
    ASSERT_EQ(Play("clock +3600\n"), 0) << output;
    EXPECT_EQ(Clock::UtcNow() - before, TimeSpan(1h));
    // A span applied twice would show as 7,200,000 ms instead of 3,600,000.
    EXPECT_EQ(serverTime() - serverBefore, 3600 * 1000) << "the server is one hour on, not two";
    EXPECT_EQ(Play("clock 60\n"), 1) << "the time is written as +S";
}

TEST_F(GameStepsTest, OnlyTheExpansionGatesStartUpLineIsAlwaysAllowed) {
    // The step reports no failure of its own, so a script that fails here does so because the
    // runner saw the error in the log.
    RegisterStep("log", "log \"TEXT\"", [](Runner&, const Step& zStep) -> StepResult {
        Log::Error(zStep.words.at(0));
        return std::nullopt;
    });
    EXPECT_EQ(Play(fmt::format("log \"{}\"\n", Tessarine::ObbLoader::DESKTOP_NOTICE)), 0) << output;
    EXPECT_EQ(Play("log \"External storage is not available!\"\n"), 1) << output;
    EXPECT_THAT(output, testing::HasSubstr("error in the log: External storage"));
}

// With no game to ask whether the back key would leave it, the monkey never presses it.
TEST_F(GameStepsTest, TheMonkeyTapsAndDragsAtRandomRepeatablyAndNeverQuits) {
    TouchLog& log = Node::Create("Log").Add<TouchLog>();
    const auto play = [&](uint64_t zSeed) {
        log.lines.clear();
        // The monkey draws from the shared generator, so seeding it just before the script fixes
        // the whole run.
        Random::Shared().Seed(zSeed);
        EXPECT_EQ(Play("monkey 4\n"), 0) << output;
        // Returns a copy, which is why the first run's lines survive the clearing at the next one.
        return log.lines;
    };
    const std::vector<std::string> first = play(7);
    // These counts read the log itself, so they have to come before the next run clears it.
    EXPECT_GT(log.Count("began"), 5);
    EXPECT_GT(log.Count("moved"), 0) << "some of it drags";
    EXPECT_EQ(log.Count("began"), log.Count("ended")) << "every finger is lifted";
    EXPECT_EQ(log.Count("back"), 0);
    EXPECT_FALSE(Device::IsQuitting());
    EXPECT_EQ(play(7), first) << "the same seed, the same moves";
    EXPECT_NE(play(8), first);
    EXPECT_EQ(Play("monkey\n"), 1);
}

}  // namespace
}  // namespace drive
