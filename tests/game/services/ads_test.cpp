// Adverts through the stand-in mediation service: one answer per video request, and the offerwall's single reply.
#include "game/services/ads.h"
#include "game/data/data_wiring.h"
#include "game/data/user_data.h"
#include "game/framework/framework_fixture.h"
#include "platform/sdk/ad_mediation.h"

namespace Tessarine::test {
namespace {

using platform::AdMediation;

class AdsTest : public FrameworkTest {
protected:
    // Shows a video after the service has started and reports which answers came, once the placeholder is over.
    std::string Watch() {
        // The callbacks hold this local by reference, so the wait below must outlast the answer:
        // one arriving after the return would write to a dead string.
        std::string answers;
        const bool shown = Ads::ShowAdvert(
            Ads::ENDLESS_CONTINUE, [&answers] { answers += "success "; }, [&answers] { answers += "failure "; });
        Frames(AdMediation::VIDEO_FRAMES + 5);
        return (shown ? "shown " : "refused ") + answers;
    }
};

TEST_F(AdsTest, BeforeTheServiceReportsAVideoTheRequestFailsAtOnce) {
    int failures = 0;
    // With no frame stepped before the count is read, the failure callback must have run before
    // ShowAdvert returned false.
    EXPECT_FALSE(Ads::ShowAdvert(
        Ads::ENDLESS_CONTINUE, [] { FAIL() << "no video was shown"; }, [&] { ++failures; }));
    EXPECT_EQ(failures, 1) << "inside the call";
    Ads::Init();
    EXPECT_FALSE(Ads::IsRewardedVideoAvailable()) << "availability comes a frame later";
    Frame();
    EXPECT_TRUE(Ads::IsRewardedVideoAvailable());
}

TEST_F(AdsTest, EachVideoRequestGetsOneAnswer) {
    struct Case {
        const char* name;
        std::function<void()> steer;
        std::string answers;
    };
    // The expected text is Watch's prefix plus one word per callback, so a second answer would
    // show up as "shown success success " and fail. A video closed without its reward still
    // answers success.
    const std::vector<Case> cases = {
        {"watched to the end", [] {}, "shown success "},
        {"closed without the reward", [] { AdMediation::Instance().SkipRewardOfNextVideo(); }, "shown success "},
        {"failed to show, then closed", [] { AdMediation::Instance().FailNextShow(); }, "shown failure "},
        {"none to show", [] { AdMediation::Instance().SetVideoAvailable(false); }, "refused failure "},
    };
    Ads::Init();
    Frame();
    for (const Case& each : cases) {
        // The last steer may have left no video available, so availability is restored first. The
        // frame after each change lets the new state reach Ads before Watch asks for a video.
        AdMediation::Instance().SetVideoAvailable(true);
        Frame();
        each.steer();
        Frame();
        EXPECT_EQ(Watch(), each.answers) << each.name;
    }
}

TEST_F(AdsTest, TheVideoIsOnScreenUntilItCloses) {
    Ads::Init();
    Frame();
    bool answered = false;
    ASSERT_TRUE(Ads::ShowAdvert(
        Ads::ENDLESS_CONTINUE, [&] { answered = true; }, nullptr));
    Frames(AdMediation::VIDEO_FRAMES / 2);
    EXPECT_TRUE(AdMediation::Instance().IsShowingVideo());
    EXPECT_FALSE(answered);
    // Closes the video from the test at half its length, so the answer has to follow the close and
    // not a fixed running time.
    AdMediation::Instance().FinishVideo();
    Frames(3);
    EXPECT_FALSE(AdMediation::Instance().IsShowingVideo());
    EXPECT_TRUE(answered);
}

TEST_F(AdsTest, TheOfferwallSetsTheLifetimeTotalAndAnswersItsRequestOnce) {
    Game::InstallDataHooks();  // the player data takes the wall's credits, as in the game
    Ads::Init();
    Frame();
    // Tokens already waiting must stay out of the lifetime total: 20 + 15 gives 35, not 42.
    Game::MetaData::Instance().User().Profile().SetTokensToCollect(7);
    int replies = 0;
    std::string reply;
    Ads::SetCallback(
        [&](const std::string& zReply, const std::any& zObject) {
            ++replies;
            reply = zReply;
            // The cast throws unless the object comes back holding exactly an int, as it was
            // registered.
            EXPECT_EQ(std::any_cast<int>(zObject), 42);
        },
        std::any(42));
    AdMediation& wall = AdMediation::Instance();
    wall.ShowOfferwall("Home");
    Frame();
    wall.CompleteOffer(20);
    wall.CompleteOffer(15);
    Frame();
    EXPECT_EQ(Game::MetaData::Instance().User().Profile().GetOfferwallTokensEarned(), 35);
    wall.CloseOfferwall();
    Frame();
    // Neither a repeated close nor a whole new visit brings another reply, because SetCallback was
    // called once and its callback is spent on the first close.
    wall.CloseOfferwall();
    wall.ShowOfferwall("Home");
    wall.CloseOfferwall();
    Frames(2);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(reply, "{}");
}

}  // namespace
}  // namespace Tessarine::test
