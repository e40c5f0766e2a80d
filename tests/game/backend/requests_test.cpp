// The game's requests against the real service and the shipped catalogues: what each sends and what its reply changes.
#include "game/backend/requests.h"
#include "backend_fixture.h"
#include "game/framework/events/korvane_events.h"
#include "game/services/ads.h"
#include "platform/core/backend_wire.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/social_services.h"
#include "platform/sdk/store_service.h"

namespace Tessarine::test {
namespace {

namespace G = Tessarine::Game;

// Every test here starts with a signed-in player, so each one that needs the offline state has to
// switch to it itself.
class RequestsTest : public BackendTest {
protected:
    RequestsTest() { SignIn(); }
};

// Registering comes before the reward, and one registration pays once: the same result sent again
// is refused. Offline, registering is accepted so that the race can start, while the reward
// request fails.
TEST_F(RequestsTest, ARaceIsRegisteredAndRewardedOnceOnlineAndNotSentOffline) {
    std::optional<bool> registered;
    EXPECT_TRUE(Raise(RegisterRaceMetaEvent(
                          G::GameDataTypes::eRaceType::Classic, [&](bool zOk) { registered = zOk; }, 0))
                    .Success);
    EXPECT_EQ(registered, true);
    EXPECT_EQ(User().ClassicTokens.Balance, 4);

    RewardRaceRequestJsonData result;
    result.m_type = "Classic";
    result.m_distanceInFeet = 2640;
    result.m_score = 20000;
    std::optional<std::vector<G::RewardItem>> rewards;
    EXPECT_TRUE(Raise(RewardRaceMetaEvent(result, [&](bool zOk, const auto& zItems) {
                    if (zOk) rewards = zItems;
                })).Success);
    ASSERT_TRUE(rewards);
    EXPECT_FALSE(rewards->empty());
    EXPECT_EQ(User().Progress().GetNumClassicPlays(), 1);
    EXPECT_EQ(User().GetClassicHighScore(), 20000);
    // Looked up straight after the reward, because the check is on the last event sent.
    const platform::AnalyticsEvent& race = platform::AnalyticsService::Instance().Sent().back();
    EXPECT_EQ(race.name, "Race");
    EXPECT_NE(std::ranges::find(race.parameters, platform::AnalyticsParameter{"RaceType", std::string("Classic")}),
              race.parameters.end());
    EXPECT_FALSE(Raise(RewardRaceMetaEvent(result, nullptr)).Success) << "one reward per registration";

    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    registered.reset();
    // Triggered without Raise, so that nothing is pumped: the callback must have run by the time
    // TriggerEvent returns.
    EventProcessor::TriggerEvent(RegisterRaceMetaEvent(
        G::GameDataTypes::eRaceType::Endless, [&](bool zOk) { registered = zOk; }, 1));
    EXPECT_EQ(registered, true) << "answered inside the raising call";
    result.m_type = "Endless";
    std::optional<bool> offlineReward;
    // The request fails and its callback gets false, yet the race is not lost: its distance is
    // added to the offline progress, in feet, so 2640 comes back unchanged.
    EXPECT_FALSE(Raise(RewardRaceMetaEvent(result, [&](bool zOk, const auto&) { offlineReward = zOk; })).Success);
    EXPECT_EQ(offlineReward, false);
    EXPECT_DOUBLE_EQ(User().GetOfflineProgress().mDistanceTravelled, 2640.0);
}

// Car3 is unlocked while Car2 stays locked, which leaves a gap in the garage. A list made from the
// first two cars would give Car1 and Car2 and fail here. The tester's right comes first, as the
// cheat request is refused without it.
TEST_F(RequestsTest, TheLooksSentWithPurchasesAndRacesAreThoseOfTheUnlockedCars) {
    MakeTester();
    EXPECT_TRUE(Raise(CheatMetaEvent()).Success);
    EXPECT_TRUE(Raise(UnlockCarMetaEvent("Car3", true)).Success);
    const std::vector<UpdatedCustom> custom = UnlockedCarsCustom();
    ASSERT_EQ(custom.size(), 2u);
    EXPECT_EQ(custom[0].ID, "Car1");
    EXPECT_EQ(custom[1].ID, "Car3") << "the unlocked cars, not the first cars of the garage";
}

TEST_F(RequestsTest, ItemsAndCratesReachTheInventory) {
    const int cash = User().Cash.Balance;
    EXPECT_TRUE(Raise(BuyMiscMetaEvent("nitrous")).Success);
    EXPECT_EQ(User().Inventory().GetBoostQuantity(G::BoostGameData::eBoost::nitrous), 1);
    EXPECT_LT(User().Cash.Balance, cash);

    std::optional<bool> opened;
    // A crate that the player does not hold fails the request, but the caller's own callback is
    // still run, with false, so a screen waiting on it is not left hanging.
    EXPECT_FALSE(
        Raise(OpenCrateMetaEvent(G::CratesGameData::eCrate::legendary, false, true, [&](bool zOk, const auto&) {
            opened = zOk;
        })).Success);
    EXPECT_EQ(opened, false) << "no crate of that kind to open";
}

TEST_F(RequestsTest, APurchaseIsConfirmedThenGrantedAndEveryFailureCarriesPurchaseData) {
    platform::StoreService& store = platform::StoreService::Instance();
    store.SetProducts({{"H99", 0.99}});
    store.Retrieve(nullptr);
    store.Update();
    store.AnswerConfirmations(true);
    const int gold = User().Gold.Balance;
    // A purchase needs two answers, the store's confirmation and the service's grant, so each
    // frame steps the store and then the backend queues. The loop ends at the first answer. Eight
    // frames are only a limit, and without an answer a default Callback is returned for the checks
    // to judge.
    const auto pump = [&](InAppMetaEvent zEvent) {
        std::optional<Callback> answer;
        zEvent.SetCallbackMethod([&](const Callback& zData) { answer = zData; });
        EventProcessor::TriggerEvent(zEvent);
        for (int frame = 0; frame < 8 && !answer; ++frame) {
            store.Update();
            TitleHooks::Call(&TitleHooks::updateBackendQueues);
        }
        return answer.value_or(Callback{});
    };
    const Callback granted = pump(InAppMetaEvent("H99", false));
    EXPECT_TRUE(granted.Success);
    // Info is empty on success and holds an InAppCallbackData as JSON on failure, so it may be
    // parsed only once Success has been found false.
    EXPECT_TRUE(granted.Info.empty());
    EXPECT_GT(User().Gold.Balance, gold);

    store.AnswerConfirmations(false);
    const Callback cancelled = pump(InAppMetaEvent("H99", false));
    EXPECT_FALSE(cancelled.Success);
    const auto data = platform::TryFromJson<InAppCallbackData>(cancelled.Info);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->PurchaseError, platform::StoreService::cancelled);

    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    const Callback offline = pump(InAppMetaEvent("H99", false));
    // The store is still set to refuse, so the error code is what tells the two failures apart. If
    // the text does not parse, value_or gives a default record to compare, where reading an empty
    // result would be undefined.
    EXPECT_EQ(platform::TryFromJson<InAppCallbackData>(offline.Info).value_or(InAppCallbackData{}).PurchaseError,
              PURCHASE_ERROR_BACKEND);
}

TEST_F(RequestsTest, ClaimsAndProfileRequestsApplyTheirReplies) {
    EXPECT_TRUE(Raise(DailyLoyaltyMetaEvent()).Success);
    EXPECT_TRUE(User().DailyLoyalty().HasBeenCollected());
    {
        // The claim's arguments and reply carry the profile's secret log code: neither may reach the log.
        std::vector<std::string> lines;
        // The listener writes into the list by reference, so the list is declared first and
        // destroyed last. The enclosing block ends the listening before the later requests run.
        const platform::LogListener listener(
            [&lines](platform::eLogLevel, std::string_view zLine) { lines.emplace_back(zLine); });
        // Kept under a name so that its check value can be searched for after the claim. A copy is
        // raised, and it carries the same value.
        const ClaimOfferwallTokensMetaEvent claim(12);
        EXPECT_TRUE(Raise(ClaimOfferwallTokensMetaEvent(claim)).Success) << "the check value agrees with the service";
        const std::string secrets[] = {std::to_string(User().Profile().GetLogCode()), std::to_string(claim.checkSum)};
        // Without this the search below would pass just as well when nothing had been logged at
        // all.
        EXPECT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    EXPECT_EQ(User().Profile().GetOfferwallTokensClaimed(), 12);
    EXPECT_TRUE(Raise(SetNameMetaEvent("Night Rider")).Success);
    EXPECT_EQ(User().PlayerName, "Night Rider");
    EXPECT_TRUE(Raise(SetPrefsMetaEvent()).Success);
    EXPECT_TRUE(Raise(OnBoardingMetaEvent(G::OnBoardingTypes::eOnBoarding::intro_level)).Success);
    EXPECT_TRUE(User().Progress().IsOnBoardingComplete(G::OnBoardingTypes::eOnBoarding::intro_level));
    EXPECT_TRUE(Raise(OutOfDateMetaEvent()).Success);
    // This test never makes the player a tester, so the refusal comes from the service and not
    // from a missing connection.
    EXPECT_FALSE(Raise(CheatMetaEvent()).Success) << "only testers may cheat";
}

}  // namespace
}  // namespace Tessarine::test

namespace Tessarine::test {
namespace {

// The first call comes before the ads are started and fails with its own text, while later the
// same event opens the wall. The wall and the claim then go into the queue together, and the order
// of the answers shows that the claim ran only after the wall was closed.
TEST_F(RequestsTest, TheOfferwallHoldsTheQueueUntilItClosesAndFailsWhenItCannotShow) {
    const Callback unavailable = Raise(OfferwallEvent());
    EXPECT_FALSE(unavailable.Success);
    EXPECT_EQ(unavailable.Info, "unavailable");

    Ads::Init();
    Frame();
    std::vector<std::string> answers;
    OfferwallEvent show;
    show.SetCallbackMethod([&](const Callback& zData) { answers.push_back("wall " + zData.Info); });
    EventProcessor::TriggerEvent(show);
    DailyLoyaltyMetaEvent claim;
    claim.SetCallbackMethod([&](const Callback& zData) { answers.push_back(zData.Success ? "claim" : "no claim"); });
    EventProcessor::TriggerEvent(claim);
    // Both steps are needed in each round: the frame moves the scene's services on, and the hook
    // moves the backend queues.
    const auto pump = [this](int zTimes) {
        for (int i = 0; i < zTimes; ++i) {
            Frame();
            TitleHooks::Call(&TitleHooks::updateBackendQueues);
        }
    };
    pump(4);
    EXPECT_TRUE(platform::AdMediation::Instance().IsOfferwallOpen());
    EXPECT_TRUE(answers.empty()) << "the claim waits behind the open offerwall";
    platform::AdMediation::Instance().CloseOfferwall();
    // These rounds cover the end of the wall's request and then the whole of the claim behind it.
    // The wall's answer reads "wall {}" because its Info is an empty JSON object.
    pump(8);
    EXPECT_EQ(answers, (std::vector<std::string>{"wall {}", "claim"}));

    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    const Callback offline = Raise(OfferwallEvent());
    EXPECT_FALSE(offline.Success);
    EXPECT_EQ(offline.Info, "Offline");
    // Offline the request must fail before the wall opens, not open it and then report an error.
    EXPECT_FALSE(platform::AdMediation::Instance().IsOfferwallOpen());
}

// Each stage of the test claims a different achievement, so a report can be traced to the claim
// that made it. The first claim is checked again after the sign-in: a claim made while signed out
// is not sent on later.
TEST_F(RequestsTest, AClaimedAchievementIsReportedToTheGamesServiceOnlyWhileItsUserIsSignedIn) {
    platform::GamesService& games = platform::GamesService::Instance();
    EXPECT_TRUE(Raise(AchievementMetaEvent("reach_casino")).Success);
    EXPECT_FALSE(games.ReportedProgress("reach_casino")) << "nobody is signed in to the games service";

    games.InitializeInstance(platform::GamesService::DefaultConfiguration());
    games.Activate();
    games.AllowSignIn("G42");
    games.Authenticate(nullptr);
    platform::Scene::Instance().Run(platform::ePhase::update);  // the sign-in answers on the next frame
    ASSERT_TRUE(games.IsSignedIn());
    EXPECT_TRUE(Raise(AchievementMetaEvent("reach_marina")).Success);
    // The claim is reported as full progress, 100, and not as the number the achievement asked
    // for.
    EXPECT_EQ(games.ReportedProgress("reach_marina"), 100.0);
    EXPECT_FALSE(games.ReportedProgress("reach_casino"));

    EventProcessor::TriggerEvent(SetGameOfflineEvent(true));
    EXPECT_FALSE(Raise(AchievementMetaEvent("reach_desert")).Success);
    EXPECT_FALSE(games.ReportedProgress("reach_desert")) << "a failed claim reports nothing";
}

// Nothing is pumped between an event and its check, so each change must be made inside
// TriggerEvent. The link is cut first, so no change can be owed to an answer from the service.
TEST_F(RequestsTest, LocalEventsChangeTheChoicesAtOnceAndSendNothing) {
    platform::BackendClient::Instance().SetLinkUp(false);
    EventProcessor::TriggerEvent(SelectVehicleMetaEvent(G::VehicleTypes::eVehicle::Car2));
    EXPECT_EQ(User().GetCurrentVehicle(), G::VehicleTypes::eVehicle::Car2);
    // Car2 is the current car by now, and the look goes to Car1: the event changes the car it
    // names, not the one in use.
    EventProcessor::TriggerEvent(
        SelectCustomizationEvent(G::VehicleTypes::eVehicle::Car1, G::GameDataTypes::eCustomisation::Rim, 2));
    EXPECT_EQ(User().Garage().GetVehicle(G::VehicleTypes::eVehicle::Car1)->Rim, 2);
    EventProcessor::TriggerEvent(RequestAppRaterMetaEvent());
    EXPECT_TRUE(User().IsAppRaterRequested);
    EXPECT_FALSE(MetaEngineManager::CreateManager().State().IsQueueWaitingForResponse("Default"));
}

}  // namespace
}  // namespace Tessarine::test
