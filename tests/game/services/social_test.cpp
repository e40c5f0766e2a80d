// The social-network and microblog log-ins through their stand-ins, with the social upload sent to the real service.
#include "game/services/social.h"
#include "game/backend/backend_fixture.h"
#include "game/frontend/settings/settings_mode.h"
#include "game/services/analytics.h"
#include "platform/sdk/social_services.h"

namespace Tessarine::test {
namespace {

using SocialNet::FacebookHandler;
using SocialNet::TwitterHandler;

// Starts each test with an authenticated user whose profile is loaded, which the social upload
// needs, and counts the answers of each log-in.
class SocialTest : public BackendTest {
protected:
    SocialTest() {
        // Expectations that don't abort are used here, because the aborting kind can't be used in
        // a constructor.
        EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
        EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
        FacebookHandler::Instance()->Init();
        Frame();
    }
    // Logs in and runs frames until the upload has answered or clearly never will.
    void LogIn() {
        FacebookHandler::Instance()->FacebookLogin([this] { ++successes; }, [this] { ++failures; },
                                                   [this](const FacebookHandler::Outcome& zOutcome) {
                                                       // The count tells whether the upload ran at all or
                                                       // more than once, while the flag keeps only the
                                                       // latest outcome.
                                                       ++uploads;
                                                       uploaded = zOutcome.Success;
                                                   });
        Frames(12);
    }
    platform::SocialNetwork& Network() { return platform::SocialNetwork::Instance(); }
    int successes = 0, failures = 0, uploads = 0;
    bool uploaded = false;
};

TEST_F(SocialTest, EitherGraphAnswerMayComeFirstAndTheUploadRunsOnceAfterTheSecond) {
    // The sign of the lag decides which graph answer arrives first. Both passes share one fixture,
    // so only the upload count is reset and the successes run on to 2.
    for (const int lag : {2, -2}) {
        uploads = 0;
        Network().SetFriendsLag(lag);
        LogIn();
        EXPECT_EQ(successes, lag == 2 ? 1 : 2) << "before the graph answers";
        EXPECT_EQ(uploads, 1) << "lag " << lag;
        EXPECT_TRUE(uploaded);
        EXPECT_EQ(FacebookHandler::Instance()->FacebookId(), "100000000000001");
        // Two ids after the second pass as well, so a new log-in replaces the list and doesn't
        // append to it.
        EXPECT_THAT(FacebookHandler::Instance()->FriendList(),
                    testing::ElementsAre("100000000000002", "100000000000003"));
    }
    EXPECT_EQ(Network().LogOuts(), 1) << "the second log-in logs out first";
    EXPECT_THAT(Network().LastPermissions(), testing::ElementsAre("public_profile", "email", "user_friends"));
}

TEST_F(SocialTest, AFriendWithoutIdIsSkipped) {
    // The list is held by reference, so the insertion changes what the network will answer. The
    // entry goes first because a handler that stopped at it would lose both valid friends.
    auto& list = std::get<platform::GraphList>(Network().Friends()["data"].value);
    list.insert(list.begin(), platform::GraphValue{platform::GraphMap{{"name", {std::string("Nobody")}}}});
    LogIn();
    EXPECT_THAT(FacebookHandler::Instance()->FriendList(), testing::ElementsAre("100000000000002", "100000000000003"));
}

TEST_F(SocialTest, AFailedGraphAnswerOrARefusedLogInUploadsNothing) {
    // Only the friends request fails. The log-in itself still reports success, but the upload
    // needs both graph answers.
    Network().FailGraph("/me/friends");
    LogIn();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(uploads, 0) << "an empty friends list is never sent";
    // Emptiness is tested first, since reading the front of an empty queue is undefined.
    EXPECT_TRUE(MetaEngineManager::Instance()->State().RequestQueueList().empty() ||
                MetaEngineManager::Instance()->State().RequestQueueList().front()->IsEmpty());

    Network().RefuseNextLogIn();
    LogIn();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(uploads, 0);
}

TEST_F(SocialTest, TheMicroblogAnswersItsFirstLogInOnlyAndRefusalsTellTheFailure) {
    TwitterHandler& blog = *TwitterHandler::Instance();
    blog.Init();
    // These hide the fixture's counters of the same names, so the callbacks below count into the
    // locals.
    int successes = 0, failures = 0;
    platform::Microblog::Instance().RefuseNextLogIn();
    blog.StartLogin([&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(failures, 0) << "never inside the call";
    Frame();
    EXPECT_EQ(failures, 1);
    blog.StartLogin([&] { ++successes; }, [&] { ++failures; });
    Frame();
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(blog.IsLoggedIn());
    // Already logged in, so neither callback runs in three frames and the sum stays at one refusal
    // plus one success.
    blog.StartLogin([&] { ++successes; }, [&] { ++failures; });
    Frames(3);
    EXPECT_EQ(successes + failures, 2) << "no answer at all once logged in";
}

TEST_F(SocialTest, TheSettingsScreensLogInsReachBothHandlers) {
    InstallSocialServices();
    WireSettingsScreen();
    // A copy is taken and the shared object reset before the assertion, so that a failure can't
    // leave these handlers installed for later tests.
    const SocialLogins logins = SocialLogins::Instance();
    SocialLogins::Instance() = SocialLogins{};
    ASSERT_TRUE(logins.facebookLogin && logins.twitterLogin);
    int network = 0, friends = 0, microblog = 0, refused = 0;
    // The refusal counter is shared with the microblog calls below, so its final value of 1 also
    // shows that this log-in wasn't refused.
    logins.facebookLogin([&] { ++network; }, [&] { ++refused; }, [&] { ++friends; });
    Frames(12);
    EXPECT_EQ(network, 1);
    EXPECT_EQ(friends, 1);
    platform::Microblog::Instance().RefuseNextLogIn();
    logins.twitterLogin([&] { ++microblog; }, [&] { ++refused; });
    Frame();
    // The refusal was used up by the first call, so this one succeeds.
    logins.twitterLogin([&] { ++microblog; }, [&] { ++refused; });
    Frame();
    EXPECT_EQ(microblog, 1);
    EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace Tessarine::test
