// Games-service log-ins against the real service: a new identity joins the anonymous profile; an identity with its
// own profile takes over and the anonymous profile is merged into it once.
#include "backend_fixture.h"
#include "game/backend/games_service_login.h"
#include "game/backend/requests.h"

namespace Tessarine::test {
namespace {

// Plays log-ins of one device through the fixture's Raise. AuthenticateUserMetaEvent takes true
// for the anonymous log-in and false for the one by the identity that SignInAs sets. The tests
// compare profile ids before and after to tell a joined profile from a replaced one.
class GamesServiceTest : public BackendTest {
protected:
    void SignInAs(std::string zId) {
        GamesServiceIdentity& identity = GamesServiceIdentity::Instance();
        identity.HasUniversalIdLogin = [] { return false; };
        identity.GetUniversalIdLogin = [] { return std::string(); };
        identity.GetUniversalIdLoginPassword = [] { return std::string(); };
        // Held by copy, because the identity keeps this function after SignInAs has returned.
        identity.GetSocialId = [zId] { return zId; };
    }
    std::string SessionProfile() { return platform::BackendClient::Instance().ProfileId(); }
    // A device that has never logged in.
    void FreshDevice() {
        // Both stored ids go, so the next anonymous log-in makes a new profile. The identity set
        // by SignInAs stays.
        platform::BackendClient::Instance().ResetStoredProfileId();
        platform::BackendClient::Instance().ResetStoredAnonymousId();
    }
};

TEST_F(GamesServiceTest, ANewIdentityJoinsTheProfileTheDevicePlayedAnonymously) {
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    const std::string anonymous = SessionProfile();
    SignInAs("player-one");
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(false)).Success);
    // The identity had no profile yet, so the session keeps the anonymous one and there is nothing
    // to merge.
    EXPECT_EQ(SessionProfile(), anonymous);
    EXPECT_FALSE(Game::MetaData::Instance().WantToDoMerge());
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);

    // From now on the identity logs straight in to that profile.
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(false)).Success);
    EXPECT_EQ(Game::MetaData::Instance().Session().GetProfileId(), anonymous);
}

TEST_F(GamesServiceTest, AnIdentityWithItsOwnProfileTakesOverAndTheAnonymousOneIsMergedOnce) {
    SignInAs("player-two");
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(false)).Success);
    // This log-in has no anonymous profile before it, so the identity gets a profile of its own.
    const std::string own = SessionProfile();
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);

    FreshDevice();
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    const std::string anonymous = SessionProfile();
    // The rest means nothing unless there are two profiles.
    ASSERT_NE(anonymous, own);
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);

    // The identity is still player-two, so the session moves from the anonymous profile back to
    // its own, and the one left behind is remembered as the merge id.
    EXPECT_TRUE(Raise(AuthenticateUserMetaEvent(false)).Success);
    EXPECT_EQ(SessionProfile(), own);
    ASSERT_TRUE(Game::MetaData::Instance().WantToDoMerge());
    EXPECT_EQ(Game::MetaData::Instance().GetMergeId(), anonymous);
    // The identity's own profile is loaded before the other is merged into it.
    EXPECT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
    EXPECT_TRUE(Raise(MergeMetaEvent(anonymous)).Success);
    EXPECT_FALSE(Raise(MergeMetaEvent(anonymous)).Success) << "a profile merges once";
}

TEST_F(GamesServiceTest, WithoutAGamesServiceTheLogInFailsAndTheSavedStateIsPlayed) {
    const Callback failed = Raise(AuthenticateUserMetaEvent(false));
    EXPECT_FALSE(failed.Success);
    // No CreateOrLoadUser is raised in this test, so these values don't come from a loaded
    // profile.
    EXPECT_EQ(User().Cash.Balance, 5000) << "the built-in starting profile";
    EXPECT_EQ(User().PlayerName, "OFFLINE");
}

}  // namespace
}  // namespace Tessarine::test
