// The service's accounts, sessions, transactions and damaged files, through the client.
#include <fstream>

#include "cloud/accounts.h"
#include "cloud_fixture.h"
#include "platform/core/backend_wire.h"
#include "platform/core/random.h"

namespace {

using namespace std::chrono_literals;
namespace wire = platform::wire;

// Counts its calls in the profile's state, and refuses after writing when asked, so that a test sees what stays.
class ServiceTest : public test::CloudTest {
protected:
    // The script is added as Count and called as Count_v2. Each run appends one x to the stored
    // state, so the length of the text tells how often it was applied. The text need not stay
    // valid JSON, since nothing in these tests parses it.
    void OnServiceStarted(cloud::Service& zService) override {
        zService.AddScript("Count", [](cloud::ScriptCall& zCall) {
            cloud::Statement add = zCall.database.Prepare("UPDATE profiles SET state = state || 'x' WHERE id = ?");
            add.Bind(1, zCall.profileId);
            add.Run();
            // Thrown after the update has run, so only a rollback by the service can leave the
            // state unchanged.
            if (zCall.arguments == R"({"refuse":true})") throw cloud::ScriptRefusal("asked to refuse");
            return std::string(R"({"counted":true})");
        });
    }

    // Reads the first row without asking for an id, so it suits tests with a single profile. The
    // fallback text tells a missing row from an empty state.
    std::string State() {
        cloud::Statement read = m_service->GetDatabase()->Prepare("SELECT state FROM profiles");
        return read.Step() ? read.Text(0) : std::string("no profile");
    }
};

TEST_F(ServiceTest, AnonymousLogInCreatesAProfileThatTheNextStartLoads) {
    const test::Answer first = LogInAnonymously();
    ASSERT_TRUE(first.succeeded) << first.text;
    // newUser is sent as the text "true", not as a JSON boolean.
    EXPECT_NE(first.text.find(R"("newUser":"true")"), std::string::npos);
    const std::string profile = m_client->ProfileId();
    EXPECT_FALSE(profile.empty());

    // Starting the service also drops the client, so a new client must follow. Both then read what
    // the first run stored in the folder.
    StartService();
    StartClient();
    const test::Answer second = LogInAnonymously();
    ASSERT_TRUE(second.succeeded);
    EXPECT_EQ(m_client->ProfileId(), profile);
    EXPECT_NE(second.text.find(R"("newUser":"false")"), std::string::npos);
}

TEST_F(ServiceTest, RepliesComeOnALaterFrameAsCompactJson) {
    std::optional<test::Answer> answer;
    m_client->AuthenticateAnonymous(Succeed(answer), Fail(answer));
    // Replies are held until Update, so game code is not called back while it is still making the
    // request.
    EXPECT_FALSE(answer) << "answered inside the call";
    m_client->Update();
    ASSERT_TRUE(answer);
    // The reply must not hold a single space, and the next check fixes the order of its first
    // members.
    EXPECT_EQ(answer->text.find(' '), std::string::npos);
    EXPECT_TRUE(answer->text.starts_with(R"({"status":200,"data":{)"));
}

TEST_F(ServiceTest, AScriptNeedsALiveSession) {
    EXPECT_EQ(Run("Count_v2", "{}").reason, wire::REASON_NO_SESSION);
    LogInAnonymously();
    EXPECT_TRUE(Run("Count_v2", "{}").succeeded);
    // The session is live here, so the unknown name is what gets reported.
    EXPECT_EQ(Run("Nothing_v2", "{}").reason, wire::REASON_UNKNOWN_SCRIPT);

    // Two idle hours are longer than a session lasts when no race is registered.
    ASSERT_TRUE(m_client->MoveServerClock(2h));
    const test::Answer expired = Run("Count_v2", "{}");
    EXPECT_EQ(expired.reason, wire::REASON_SESSION_EXPIRED);
    // The client gives up its authenticated state when the service reports the expiry, without a
    // call to LogOut.
    EXPECT_FALSE(m_client->IsAuthenticated());

    LogInAnonymously();
    std::optional<test::Answer> out;
    m_client->LogOut(Succeed(out), Fail(out));
    ASSERT_TRUE(Await(out).succeeded);
    EXPECT_FALSE(m_client->IsAuthenticated());
}

TEST_F(ServiceTest, ALoggedOutSessionAnswers40356) {
    LogInAnonymously();
    const std::string session = [&] {
        // There has been one log-in, so the table's first row is this client's session.
        cloud::Statement read = m_service->GetDatabase()->Prepare("SELECT id FROM sessions");
        read.Step();
        return read.Text(0);
    }();
    // The session is ended directly on the service. The client does not know and still sends the
    // old id, which a log-out through the client would prevent.
    cloud::LogOut(*m_service->GetDatabase(), session);
    EXPECT_EQ(Run("Count_v2", "{}").reason, wire::REASON_SESSION_LOGGED_OUT);
}

TEST_F(ServiceTest, ARefusalChangesNothingAndAResentMessageAppliesOnce) {
    LogInAnonymously();
    const std::string before = State();
    const test::Answer refused = Run("Count_v2", R"({"refuse":true})");
    // A refusal is an answered call: the success callback runs, and only the success member inside
    // the reply is false.
    EXPECT_TRUE(refused.succeeded);
    EXPECT_NE(refused.text.find(R"("success":false)"), std::string::npos);
    EXPECT_EQ(State(), before);

    bool networkError = false;
    // With caching on, a message without a reply is kept for a retry, and the network error
    // callback runs in place of its failure callback.
    m_client->EnableNetworkErrorMessageCaching(true);
    m_client->SetNetworkErrorCallback([&] { networkError = true; });
    m_client->LoseNextReply();
    std::optional<test::Answer> answer;
    m_client->RunScript("Count_v2", "{}", Succeed(answer), Fail(answer));
    // Moves the device's clock to the limit, so the next Update treats the reply as overdue
    // without any real waiting.
    platform::BackendClient::MoveDeviceClock(platform::BackendClient::REPLY_TIMEOUT);
    m_client->Update();
    EXPECT_TRUE(networkError);
    // The call is still open: neither callback has run, and the retry below fills this same
    // optional.
    EXPECT_FALSE(answer);
    EXPECT_EQ(State(), before + "x") << "the service acted on the message whose reply was lost";

    // The service recognises the message and answers it with the first result. Applied twice, the
    // state would end in xx.
    m_client->RetryCachedMessages();
    ASSERT_TRUE(Await(answer).succeeded);
    EXPECT_NE(answer->text.find(R"("counted":true)"), std::string::npos);
    EXPECT_EQ(State(), before + "x") << "the resent message was applied again";
}

// A run seeded like the one before it draws the same numbers; its messages must still be new to the service.
TEST_F(ServiceTest, TheNextRunsMessagesAreNeverTakenForResentOnes) {
    // Both clients start from seed 7 and draw the same numbers. An identity for messages built on
    // those numbers alone would repeat, and the second Count would get the first one's reply.
    platform::Random::Shared().Seed(7);
    StartClient();
    LogInAnonymously();
    const std::string before = State();
    ASSERT_TRUE(Run("Count_v2", "{}").succeeded);
    platform::Random::Shared().Seed(7);
    StartClient();
    LogInAnonymously();
    ASSERT_TRUE(Run("Count_v2", "{}").succeeded);
    // Two x mean that both runs were applied; one would mean the second was taken for a resend.
    EXPECT_EQ(State(), before + "xx");
}

TEST_F(ServiceTest, ACutLinkFailsOrHoldsMessages) {
    LogInAnonymously();
    m_client->SetLinkUp(false);
    // Caching is still off, so the cut link reaches the failure callback.
    const test::Answer failed = Run("Count_v2", "{}");
    EXPECT_EQ(failed.status, platform::STATUS_NETWORK_ERROR);
    EXPECT_EQ(failed.reason, platform::REASON_NETWORK_TIMEOUT);

    int networkErrors = 0;
    m_client->EnableNetworkErrorMessageCaching(true);
    m_client->SetNetworkErrorCallback([&] { ++networkErrors; });
    std::optional<test::Answer> held;
    m_client->RunScript("Count_v2", "{}", Succeed(held), Fail(held));
    m_client->Update();
    // The held message raises the error once and waits in the cache.
    EXPECT_EQ(networkErrors, 1);
    EXPECT_EQ(m_client->CachedMessageCount(), 1u);
    // Giving up the held messages fails each through its own callback, so a waiting caller still
    // gets an answer.
    m_client->FlushCachedMessages();
    EXPECT_EQ(Await(held).reason, platform::REASON_NETWORK_TIMEOUT);
}

TEST_F(ServiceTest, ASlowLinkAnswersWhenItsTimeHasCome) {
    m_client->SetLinkDelay(3s);
    std::optional<test::Answer> answer;
    m_client->AuthenticateAnonymous(Succeed(answer), Fail(answer));
    // This frame comes too early, as no device time has passed since the call.
    m_client->Update();
    EXPECT_FALSE(answer);
    // Exactly three seconds is enough: the reply is due when the delay is reached, not only after
    // it.
    platform::BackendClient::MoveDeviceClock(3s);
    m_client->Update();
    EXPECT_TRUE(answer);
}

TEST_F(ServiceTest, PlatformIdentitiesAttachToTheDevicesProfileOrSwitchProfiles) {
    LogInAnonymously();
    const std::string anonymousProfile = m_client->ProfileId();
    std::optional<test::Answer> answer;
    m_client->AuthenticatePlatform("player-one", true, Succeed(answer), Fail(answer));
    // An identity that is attached to no profile cannot log in on a device that already has one.
    EXPECT_EQ(Await(answer).reason, wire::REASON_MISSING_IDENTITY);

    // Await returns at once if the optional still holds a reply, so it is emptied before each new
    // call.
    answer.reset();
    m_client->AttachPlatformIdentity("player-one", Succeed(answer), Fail(answer));
    ASSERT_TRUE(Await(answer).succeeded);
    answer.reset();
    m_client->AttachPlatformIdentity("player-two", Succeed(answer), Fail(answer));
    // A profile takes one identity of a platform. The second is turned down with status 202, and
    // the list below still shows the first.
    EXPECT_EQ(Await(answer).status, 202);
    EXPECT_EQ(answer->reason, wire::REASON_DUPLICATE_IDENTITY);
    answer.reset();
    m_client->ListIdentities(Succeed(answer), Fail(answer));
    EXPECT_NE(Await(answer).text.find(R"("GameCenter":"player-one")"), std::string::npos);

    answer.reset();
    m_client->AuthenticatePlatform("player-one", true, Succeed(answer), Fail(answer));
    ASSERT_TRUE(Await(answer).succeeded);
    // The device's stored profile and the identity's profile are the same one, so this log-in
    // switches nothing.
    EXPECT_EQ(m_client->ProfileId(), anonymousProfile);

    // A second device that played anonymously first: the identity belongs to the first device's profile.
    platform::Files::SetDataFolder(m_folder.Path() / "second-device");
    // The new folder has no stored profile, so the anonymous log-in below creates a second one on
    // the same service.
    StartClient();
    LogInAnonymously();
    answer.reset();
    m_client->AuthenticatePlatform("player-one", true, Succeed(answer), Fail(answer));
    // The device holds its own profile while the identity leads to another, and the service
    // reports this without switching.
    EXPECT_EQ(Await(answer).reason, wire::REASON_SWITCHING_PROFILES);
    // Once the stored id is forgotten there is nothing to conflict with, and the same log-in leads
    // to the first device's profile.
    m_client->ResetStoredProfileId();
    answer.reset();
    m_client->AuthenticatePlatform("player-one", true, Succeed(answer), Fail(answer));
    ASSERT_TRUE(Await(answer).succeeded);
    EXPECT_EQ(m_client->ProfileId(), anonymousProfile);
}

TEST_F(ServiceTest, AUniversalPasswordIsKeptOnlyAsASaltedHash) {
    const std::string password = platform::DeriveUniversalPassword("someone");
    // The password depends on the name alone, so it can be derived again and need not be stored.
    EXPECT_EQ(password, platform::DeriveUniversalPassword("someone"));
    std::optional<test::Answer> answer;
    m_client->AuthenticateUniversal("someone", password, true, Succeed(answer), Fail(answer));
    ASSERT_TRUE(Await(answer).succeeded);
    EXPECT_EQ(answer->text.find(password), std::string::npos);

    cloud::Statement read = m_service->GetDatabase()->Prepare("SELECT password_hash FROM identities");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Text(0).find(password), std::string::npos);
    // The stored text begins with the name of its hash method, Argon2id.
    EXPECT_TRUE(read.Text(0).starts_with("$argon2id$"));

    // With the stored profile id forgotten, the refusal below comes from the password and not from
    // a profile conflict.
    m_client->ResetStoredProfileId();
    answer.reset();
    m_client->AuthenticateUniversal("someone", "not it", true, Succeed(answer), Fail(answer));
    EXPECT_EQ(Await(answer).reason, wire::REASON_WRONG_PASSWORD);
}

TEST_F(ServiceTest, ADamagedDatabaseIsLeftAsItWasUntilThePlayerStartsAfresh) {
    // An emptied file would otherwise open as a new database, in which the player's profile is gone.
    for (const std::string& damaged : {std::string(4096, 'k'), std::string()}) {
        // Both are closed before the file is replaced, since a running service holds the database
        // open.
        m_client.reset();
        m_service.reset();
        const platform::Path file = m_folder.Path() / "Cloud.db";
        // Clears the database and the copy set aside by the round before. Removing a file that
        // does not exist is no error here.
        for (const char* suffix : {"", ".damaged"}) std::filesystem::remove(platform::Path(file) += suffix);
        ASSERT_TRUE(platform::Files::Write(file, damaged));

        StartService();
        StartClient();
        // Text that is no database and a file of zero bytes must both be recognised as damage.
        EXPECT_EQ(m_service->Health(), cloud::Service::eHealth::damaged) << damaged.size() << " bytes";
        EXPECT_NE(m_service->Problem().find("Cloud.db"), std::string::npos);
        // The service still answers when its database is unusable, and says that it is down.
        EXPECT_EQ(LogInAnonymously().reason, wire::REASON_SERVICE_DOWN);
        // Neither the start nor the log-in attempt may have written to the file, which could still
        // be recovered.
        EXPECT_EQ(platform::Files::Read(file), damaged);

        ASSERT_TRUE(m_service->StartAfresh());
        // The old bytes are set aside under another name before the new database takes their
        // place.
        EXPECT_EQ(platform::Files::Read(platform::Path(file) += ".damaged"), damaged);
        // The same client can log in at once, with no restart of either side.
        EXPECT_TRUE(LogInAnonymously().succeeded);
    }
}

TEST_F(ServiceTest, WrongApplicationSettingsAndTestControlsAreRefused) {
    // Only the secret is changed, so the log-in fails at the check of the application.
    m_client->Settings().appSecret = "wrong";
    EXPECT_EQ(LogInAnonymously().reason, wire::REASON_BAD_APP);

    std::filesystem::create_directories(m_folder.Path() / "other");
    // Default settings are used here, without the acceptTestControls that TestSettings turns on.
    // The separate folder keeps this service away from the fixture's database.
    cloud::Service player(cloud::ServiceSettings{}, m_folder.Path() / "other");
    test::ServiceTransport transport(player);
    // The request is written by hand and given to the transport directly, so no client takes part.
    const std::string reply = transport.Handle(R"({"op":"control","appId":"10001",)"
                                               R"("secret":"00000000-0000-4000-8000-000000000000","seed":4})");
    EXPECT_NE(reply.find("40305"), std::string::npos);
}

}  // namespace
