// The backend client's answers, with the link up and cut: each comes from a pump on a later frame than the call.
#include "platform/sdk/backend_client.h"

#include <gtest/gtest.h>

#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class AlwaysOk final : public BackendTransport {
public:
    std::string Handle(std::string_view) override { return R"({"status":200,"data":{}})"; }
};

// The game calls from its screens before the frame's pump and from callbacks inside it; neither call may be answered
// by the pump of the frame that made it.
TEST(BackendClientTest, AReplyOrACutLinksFailureComesFromThePumpOfALaterFrameThanTheCall) {
    struct Case {
        const char* name;
        bool linkUp;
        int reason;  // of the failure, 0 for a reply
    };
    for (const Case& c : {Case{"reply", true, 0}, Case{"cut link", false, REASON_NETWORK_TIMEOUT}}) {
        SCOPED_TRACE(c.name);
        BackendClient client;
        client.SetTransport(std::make_shared<AlwaysOk>());
        client.SetLinkUp(c.linkUp);
        std::vector<int> answers;  // the reason code of each answer, 0 for a reply
        std::function<void()> call;
        const auto answer = [&](int zReason, bool zAgain) {
            answers.push_back(zReason);
            if (zAgain) call();
        };
        bool again = true;  // the first answer's callback sends again, inside the pump
        call = [&] {
            const bool sendsAgain = std::exchange(again, false);
            client.RunScript(
                "Echo_v2", "{}", [&, sendsAgain](const std::string&, const std::any&) { answer(0, sendsAgain); },
                [&, sendsAgain](int, int zReason, const std::string&, const std::any&) {
                    answer(zReason, sendsAgain);
                });
        };
        Time::BeginFrame(FRAME);
        client.Update();  // the client is pumped every frame
        Time::BeginFrame(FRAME);
        call();  // in the frame, before its pump
        client.Update();
        EXPECT_TRUE(answers.empty()) << "answered within the frame of the call";
        Time::BeginFrame(FRAME);
        client.Update();
        ASSERT_EQ(answers, std::vector<int>{c.reason});
        Time::BeginFrame(FRAME);
        client.Update();
        EXPECT_EQ(answers, (std::vector<int>{c.reason, c.reason})) << "the callback's call, on the next frame";
    }
}

}  // namespace
}  // namespace platform
