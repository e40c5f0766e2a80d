// The request pipeline against the real service: queue order, callbacks two pumps later, offline, script errors,
// ended sessions and a restart while a reply is on its way.
#include "cloud/embedded.h"
#include "game/backend/meta_engine.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/framework_fixture.h"
#include "game/framework/state/korvane_state.h"
#include "platform/sdk/backend_client.h"

namespace Tessarine::test {
namespace {

using namespace std::chrono_literals;
using eEventStatus = MetaEngineRequestBase::eEventStatus;
using Callback = MetaEngineRequestBase::RequestCallbackData;

// Answers inside Handle, with no thread or delay, so the waiting that the tests count in pumps
// comes from the client and the queues and not from here. The service is held by reference and not
// owned: it has to be alive whenever a request is passed on.
class ServiceTransport final : public platform::BackendTransport {
public:
    explicit ServiceTransport(cloud::Service& zService) : m_service(zService) {}
    std::string Handle(std::string_view zRequest) override { return m_service.Handle(zRequest); }

private:
    cloud::Service& m_service;
};

// Runs one script and keeps what reached it.
class ScriptRequest final : public MetaEngineRequest<ScriptCallbackData<platform::RawJson>> {
public:
    ScriptRequest(std::string zScript, std::string zArguments)
        : m_script(std::move(zScript)), m_arguments(std::move(zArguments)) {}
    std::string TypeName() const override { return "Tessarine::test::ScriptRequest"; }
    std::string BuildJson() override { return m_arguments; }
    void SendRequest() override { RunScript(m_script, BuildJson()); }
    // A reply counts only if it carries data and the script's response in that data is true. An
    // answer that arrives without data leaves the flag false.
    void OnSuccess(const Reply& zReply, const std::any&) override { succeeded = zReply.data && zReply.data->response; }
    // Each failure is appended, so a test that compares the whole list also proves that the
    // failure was reported once.
    void OnFailure(int zStatus, int zReasonCode, const std::string&, const std::any&) override {
        failures.push_back({zStatus, zReasonCode});
    }

    bool succeeded = false;
    std::vector<std::pair<int, int>> failures;

private:
    std::string m_script;
    std::string m_arguments;
};

class PipelineTest : public FrameworkTest {
protected:
    // The order matters: the data folder is set before the service starts in it, and the transport
    // is in place before the sign-in needs it. The sign-in is answered by Update, not by the call
    // that asks for it, so IsAuthenticated is checked only after one Update.
    PipelineTest() {
        platform::Files::SetDataFolder(m_folder.Path());
        cloud::ServiceSettings settings;
        settings.durable = false;
        settings.acceptTestControls = true;
        std::string problem;
        m_service = cloud::StartEmbeddedService(settings, m_folder.Path(), problem);
        EXPECT_TRUE(m_service) << problem;
        platform::BackendClient::Instance().SetTransport(std::make_shared<ServiceTransport>(*m_service));
        MetaEngineManager::CreateManager();
        platform::BackendClient& client = platform::BackendClient::Instance();
        client.AuthenticateAnonymous(nullptr, nullptr);
        client.Update();
        EXPECT_TRUE(client.IsAuthenticated());
    }
    // This body runs before the members are destroyed, so the queues are emptied and the manager
    // is gone while the service and its folder still exist.
    ~PipelineTest() override {
        m_controller.Restart();
        MetaEngineManager::Destroy();
    }

    // The vector is captured by reference, so it must live as long as the request can still
    // answer. The returned pointer lets a test read the request's status after the queue has let
    // go of it.
    std::shared_ptr<ScriptRequest> Queue(std::string zScript, std::string zArguments, std::vector<Callback>& oCalls) {
        auto request = std::make_shared<ScriptRequest>(std::move(zScript), std::move(zArguments));
        request->SetCallback([&oCalls](const Callback& zData) { oCalls.push_back(zData); });
        m_controller.QueueRequest(request, MetaEngineManager::eQueueID::Default);
        return request;
    }

    // One frame of the backend: the client's answers, then the queues.
    void Pump() {
        // The client goes first, so a reply reaches its request before the queues look at that
        // request in the same frame. The pump counts expected by the tests are for this order.
        platform::BackendClient::Instance().Update();
        MetaEngineManager::UpdateEventQueues();
    }

    ::test::TemporaryFolder m_folder;
    // Declared after the folder and therefore destroyed before it, so the service never outlives
    // the files it was started on.
    std::unique_ptr<cloud::Service> m_service;
    MetaEngineController m_controller;
};

// Two requests take five pumps in all: the first is finished in pump 1 and calls back in pump 2,
// the second starts in pump 3, is answered in pump 4 and calls back in pump 5.
TEST_F(PipelineTest, ARequestWaitsBehindAnotherAndEachCallbackComesTwoPumpsAfterItsReply) {
    std::vector<Callback> first;
    std::vector<Callback> second;
    const auto one = Queue("CreateOrLoadUser", R"({"username":"A"})", first);
    const auto two = Queue("CheckOutOfDate", "{}", second);
    EXPECT_EQ(one->Status, eEventStatus::InProgress) << "started inside the call that queued it";
    EXPECT_EQ(two->Status, eEventStatus::Pending);

    Pump();  // the reply is handled, and the request marked finished
    EXPECT_TRUE(one->succeeded);
    EXPECT_EQ(one->Status, eEventStatus::Finished);
    EXPECT_TRUE(first.empty());
    Pump();  // its callback runs and it leaves the queue
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].Success);
    EXPECT_NE(first[0].Info.find(R"("serverTime":)"), std::string::npos);
    EXPECT_EQ(two->Status, eEventStatus::Pending);
    Pump();
    EXPECT_EQ(two->Status, eEventStatus::InProgress);
    Pump();
    Pump();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(second[0].Success);
    EXPECT_FALSE(m_controller.State().IsQueueWaitingForResponse("Default"));
}

TEST_F(PipelineTest, AScriptErrorAndAnOfflineStartFailWithTheirTexts) {
    std::vector<Callback> calls;
    const auto refused = Queue("SuperCheat", R"({"all":true})", calls);
    Pump();
    Pump();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Info, "script error");
    // The pair is the status and then the reason code. The status is 200 because the call itself
    // went through and only the script refused.
    EXPECT_EQ(refused->failures, (std::vector<std::pair<int, int>>{{200, 0}}));

    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    calls.clear();
    const auto offline = Queue("CreateOrLoadUser", R"({"username":"A"})", calls);
    // OnFailure has run before QueueRequest returns, with 0 for both codes as nothing was sent.
    // The callback still keeps to the usual two pumps, which is why the list is empty after the
    // first one below.
    EXPECT_EQ(offline->failures, (std::vector<std::pair<int, int>>{{0, 0}})) << "failed inside the call";
    Pump();
    EXPECT_TRUE(calls.empty());
    Pump();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].Success);
    EXPECT_EQ(calls[0].Info, "Offline");
}

// An ended session does not follow the two-pump rule: the request is killed and not finished, and
// its callback runs in the first pump. The second pump shows that it is not called again and that
// the queue is free.
TEST_F(PipelineTest, AnExpiredSessionEndsTheRequestAtOnceAndTheGameGoesOffline) {
    ASSERT_TRUE(platform::BackendClient::Instance().MoveServerClock(2h));
    std::vector<Callback> calls;
    const auto request = Queue("CreateOrLoadUser", R"({"username":"A"})", calls);
    Pump();
    ASSERT_EQ(calls.size(), 1u) << "the callback runs in the pump that handles the reason code";
    EXPECT_FALSE(calls[0].Success);
    EXPECT_NE(calls[0].Info.find(R"("reason_code":40303)"), std::string::npos);
    EXPECT_EQ(request->Status, eEventStatus::Killed);
    EXPECT_TRUE(KorvaneStateManager::Game().InOfflineMode());
    Pump();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(m_controller.State().IsQueueWaitingForResponse("Default"));
}

// Both requests share one list of calls, so an empty list covers the one already sent and the one
// still waiting. Two pumps are enough to tell, since the sent request would have called back in
// the second.
TEST_F(PipelineTest, ARestartDropsTheQueuesWhileASentRequestStillGetsItsReply) {
    std::vector<Callback> calls;
    const auto sent = Queue("CreateOrLoadUser", R"({"username":"A"})", calls);
    Queue("CheckOutOfDate", "{}", calls);
    m_controller.Restart();
    EXPECT_TRUE(m_controller.State().RequestQueueList().empty());
    Pump();
    Pump();
    EXPECT_TRUE(sent->succeeded) << "the reply is still applied";
    EXPECT_TRUE(calls.empty()) << "no callback runs after a restart";
}

TEST_F(PipelineTest, ACallbackMayQueueAnotherRequestOrRestartTheGame) {
    std::vector<Callback> later;
    std::shared_ptr<ScriptRequest> queuedByCallback;
    std::vector<Callback> first;
    const auto one = Queue("CheckOutOfDate", "{}", first);
    // This replaces the callback that Queue installed, so nothing is added to the first list. It
    // runs while the queues are being updated, which means the queue must bear a new entry in the
    // middle of its own update.
    one->SetCallback([&](const Callback&) { queuedByCallback = Queue("CheckOutOfDate", "{}", later); });
    for (int pump = 0; pump < 6 && later.empty(); ++pump) Pump();
    ASSERT_TRUE(queuedByCallback);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(later[0].Success);

    std::vector<Callback> ignored;
    const auto restarting = Queue("CheckOutOfDate", "{}", ignored);
    Queue("CheckOutOfDate", "{}", ignored);
    restarting->SetCallback([&](const Callback&) { m_controller.Restart(); });
    // Without the restart the second request would call back in pump 5, so six pumps are enough to
    // show that it was dropped.
    for (int pump = 0; pump < 6; ++pump) Pump();
    EXPECT_TRUE(m_controller.State().RequestQueueList().empty());
    EXPECT_TRUE(ignored.empty()) << "the request dropped by the restart never answers";
}

}  // namespace
}  // namespace Tessarine::test
