/*
 * Tests the lookups that turn data ids into display texts, sprites, engine models and stages, and
 * those that build leaderboard rows and inventory counts. The DataFixture tests start with loaded
 * catalogues and an error log. Many lookups answer bad input with a fallback value, some with a
 * logged message as well, and the tests pin both. Taking the log also empties it, so a later check
 * sees only what was logged since. Within a test the order of calls therefore matters wherever
 * messages are compared.
 */
#include "data_fixture.h"
#include "game/data/game_data_helper.h"
#include "game/data/leaderboard_game_data.h"
#include "game/data/onboarding_game_data.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "game/race/session_state.h"

namespace Tessarine::Game::test {
namespace {

using Helper = GameDataHelper;
using eRewards = RewardsGameData::eRewards;
using eAtlases = Atlas::UIAtlas::eAtlases;

// Joins atlas and name so that one comparison covers both. Expected values have to be built with a
// std::string, or the pair types would differ.
std::pair<eAtlases, std::string> Of(const Atlas::UISpriteDetails& zSprite) {
    return {zSprite.AtlasID, zSprite.SpriteName};
}

TEST_F(DataFixture, HelperTurnsIdsIntoTextsSpritesAndOrders) {
    // The eight cars have indexes 0 to 7 and the order is a ring: one after 7 is 0, and one before
    // 0 is 7.
    EXPECT_EQ(Helper::CycleVehicleDisplayIndex(7, Helper::NextDirection), 0);
    EXPECT_EQ(Helper::CycleVehicleDisplayIndex(0, Helper::PreviousDirection), 7);
    EXPECT_EQ(Helper::GetStageDisplayName(StageGameData::eStage::Classic), "LIMITED TIME EVENT");
    EXPECT_EQ(Of(Helper::GetStageSpriteNameForID(StageGameData::eStage::none)),
              std::make_pair(eAtlases::StageAtlas, std::string("error_stage_none")));
    EXPECT_EQ(Of(Helper::GetStageSpriteNameForID(StageGameData::eStage::Marina)),
              std::make_pair(eAtlases::StageAtlas, std::string("stage_7")));
    EXPECT_EQ(Helper::GetStoreItemSpriteNameForID(StoreGameData::eStoreItem::BVETERAN), "store_bundle_2");
    // Two store items may share a picture, so the sprite name does not lead back to a single item.
    EXPECT_EQ(Helper::GetStoreItemSpriteNameForID(StoreGameData::eStoreItem::B999), "store_bundle_2");
    EXPECT_EQ(Of(Helper::GetSpriteForCurrency(GameDataTypes::eCurrency::NitrousParts)).second, "icon_nitrous");
    // The nitrous parts have one icon as a currency and another as a reward, so the two lookups
    // cannot stand in for each other.
    EXPECT_EQ(Of(Helper::GetRewardSprite(eRewards::nitrousParts)).second, "icon_allboosts");
    // A reward without a sprite gets no atlas and a name made from its enum name, which tells
    // which reward was asked for.
    EXPECT_EQ(Of(Helper::GetRewardSprite(eRewards::continueGame)),
              std::make_pair(eAtlases::none, std::string("error_reward_continueGame")));
    EXPECT_EQ(Of(Helper::GetRewardSprite(eRewards::blueprint3)).second, "icon_blueprint_car3");
    EXPECT_EQ(Helper::GetVehicleIDfromRewardID(eRewards::blueprint8), VehicleTypes::eVehicle::Car8);
    EXPECT_EQ(Helper::GetVehicleDisplayNameFromID(VehicleTypes::eVehicle::Car5), "MUSCLE CAR GT");
    EXPECT_EQ(Helper::GetRewardName(eRewards::crate2), "EPIC CRATE");
    // The error sprite names above are given out silently. This has to come before the next call,
    // which does log.
    EXPECT_TRUE(m_errors.Lines().empty());
    // Without a text of its own, the reward falls back to its enum name in lower case, and the log
    // keeps the exact name.
    EXPECT_EQ(Helper::GetRewardName(eRewards::starParts), "starparts");
    EXPECT_THAT(m_errors.Take(), testing::ElementsAre("UNEXPECTED STRING REQUEST: starParts"));
    // Reward names are matched without regard to case.
    EXPECT_EQ(Helper::GetRewardType("FASTTRAVELTOKEN"), eRewards::fastTravelToken);
    EXPECT_EQ(Helper::GetInGameStageFromDataStage(StageGameData::eStage::Casino), eStage_Casino);
    // The split exists for the engine only, so it has no data stage to go back to.
    EXPECT_EQ(Helper::GetDataStageFromInGameStage(eStage_Split), StageGameData::eStage::none);
    EXPECT_EQ(Helper::GetDataStageFromInGameStage(eStage_City), StageGameData::eStage::City);
    EXPECT_FLOAT_EQ(Helper::GetStageLengthMeters(eStage_Split), 1000.0f);
    EXPECT_FLOAT_EQ(Helper::GetStageLengthMeters(eStage_Rural), 13716.0f);
    EXPECT_FLOAT_EQ(Helper::GetStageLengthMeters(eStage_Finish), 0.0f);
}

// A session of any race type, starting where the race would.
class SessionOn final : public GameSessionStateBase {
public:
    SessionOn(GameDataTypes::eRaceType zType, StageGameData::eStage zStart) : m_type(zType) {
        // The starting stage belongs to the base class and is set through its writable state,
        // before the session is handed to the helper.
        Writable().m_startingStage = zStart;
    }
    eSession SessionType() const override { return eSession::None; }
    GameDataTypes::eRaceType RaceType() const override { return m_type; }

private:
    GameDataTypes::eRaceType m_type;
};

TEST_F(DataFixture, HelperGivesTheEngineItsCarLooksAndTheRaceItsStageAndBanner) {
    using Factory = KVEngine::VehicleFactory;
    using eVehicle = VehicleTypes::eVehicle;
    // The data's model list is numbered apart from the engine's, and names the muscle car differently.
    EXPECT_EQ(Helper::GetCarModel(eVehicle::Car1), Factory::eModel::Lemons);
    EXPECT_EQ(Helper::GetCarModel(eVehicle::Car4), Factory::eModel::AmericanFerrigno);
    EXPECT_EQ(Helper::GetCarModel(eVehicle::Car5), Factory::eModel::MuscleGT);
    EXPECT_EQ(Helper::GetCarModel(eVehicle::Car8), Factory::eModel::Vetaweta);
    // Wheel variants map straight to the engine's sets: variant 3 is Set3, and 4 is already one
    // too many.
    EXPECT_EQ(Helper::GetCarWheel(0), Factory::eWheelModel::Set0);
    EXPECT_EQ(Helper::GetCarWheel(3), Factory::eWheelModel::Set3);
    // Paintjobs are shifted by one, because variant 0 is the default look: variant 1 is Job0 and
    // variant 4 is Job3.
    EXPECT_EQ(Helper::GetCarPaintjob(0), Factory::ePaintJob::Default);
    EXPECT_EQ(Helper::GetCarPaintjob(1), Factory::ePaintJob::Job0);
    EXPECT_EQ(Helper::GetCarPaintjob(4), Factory::ePaintJob::Job3);
    EXPECT_TRUE(m_errors.Lines().empty());
    // The fallback is the same model that Car4 has, so the log is the only sign that the lookup
    // failed. Wheels and paintjobs answer _NotSet instead.
    EXPECT_EQ(Helper::GetCarModel(eVehicle::none), Factory::eModel::AmericanFerrigno);
    EXPECT_EQ(Helper::GetCarWheel(4), Factory::eWheelModel::_NotSet);
    EXPECT_EQ(Helper::GetCarPaintjob(-1), Factory::ePaintJob::_NotSet);
    // Four messages from three calls, in this order: the failed car model accounts for the first
    // two.
    EXPECT_THAT(
        m_errors.Take(),
        testing::ElementsAre("Couldn't find car model for vehicle none", "Couldn't find model for vehicle ID none",
                             "Couldn't find wheel for wheel index 4", "Couldn't find paintjob for paintjob index -1"));

    // The tints of the lighting and smoke variants; one past either list is white and logged, not a crash.
    const auto car4 = GameData::Instance().Vehicles.GetVehicle(eVehicle::Car4);
    ASSERT_TRUE(car4);
    const int lights = static_cast<int>(car4->LightsTint().size());
    // Index 2 is read from the tints below, so there must be at least three.
    ASSERT_GT(lights, 2);
    // The last valid index; one higher is tried further down.
    EXPECT_EQ(Helper::GetCarLighting(eVehicle::Car4, lights - 1), car4->LightsTint().back());
    EXPECT_EQ(Helper::GetCarSmoke(eVehicle::Car4, 2), car4->SmokesTint()[2]);
    // Makes the smoke check above mean something: if both lists had the same tint at index 2, a
    // helper that read the wrong list would still pass.
    EXPECT_NE(car4->SmokesTint()[2], car4->LightsTint()[2]);
    EXPECT_TRUE(m_errors.Lines().empty());
    EXPECT_EQ(Helper::GetCarLighting(eVehicle::Car4, lights), platform::WHITE);
    EXPECT_EQ(Helper::GetCarSmoke(eVehicle::Car4, -1), platform::WHITE);
    EXPECT_EQ(Helper::GetCarSmoke(eVehicle::none, 0), platform::WHITE);
    // The unknown vehicle logs twice, once for the vehicle and once for the tint, so three calls
    // leave four lines.
    EXPECT_THAT(m_errors.Take(),
                testing::ElementsAre(fmt::format("Couldn't find lighting tint {} for vehicle Car4", lights),
                                     "Couldn't find smoke tint -1 for vehicle Car4",
                                     "Failed to find vehicle for vehicle ID: none",
                                     "Couldn't find smoke tint 0 for vehicle none"));

    using eRaceType = GameDataTypes::eRaceType;
    using eStage = StageGameData::eStage;
    // Endless and challenge races begin on the session's starting stage. A classic race ignores
    // it, so City still gives eStage_Classic, and a session without a race type gives
    // eStage__NotSet.
    EXPECT_EQ(Helper::GetStageFromData(SessionOn(eRaceType::Endless, eStage::Casino)), eStage_Casino);
    EXPECT_EQ(Helper::GetStageFromData(SessionOn(eRaceType::Challenge, eStage::Rural)), eStage_Rural);
    EXPECT_EQ(Helper::GetStageFromData(SessionOn(eRaceType::Classic, eStage::City)), eStage_Classic);
    EXPECT_EQ(Helper::GetStageFromData(SessionOn(eRaceType::None, eStage::City)), eStage__NotSet);

    using eHowEnded = GameSessionStateBase::eHowEnded;
    EXPECT_EQ(Helper::GetGameOverMessage(eHowEnded::completed), "COMPLETED!");
    EXPECT_EQ(Helper::GetGameOverMessage(eHowEnded::outOfTime), "OUT OF TIME!");
    // Running out of time shows the same text whether or not the run also counts as completed; a
    // crash shows none.
    EXPECT_EQ(Helper::GetGameOverMessage(eHowEnded::outOfTimeCompleted), "OUT OF TIME!");
    EXPECT_EQ(Helper::GetGameOverMessage(eHowEnded::crashed), "");
}

// Needs no catalogues, so it runs without the fixture.
TEST(HelperRarity, TokensByQuantityOthersByKind) {
    using eItemRarity = GameDataTypes::eItemRarity;
    struct Case {
        eRewards reward;
        int quantity;
        eItemRarity rarity;
    };
    // Tokens go by number: 4 are ultra rare, 2 rare and 1 common. For the others the kind decides:
    // 99 blueprints of car 4 stay common, while a single one of car 6 is rare.
    for (const Case& c :
         {Case{eRewards::fastTravelToken, 4, eItemRarity::UltraRare},
          Case{eRewards::fastTravelToken, 2, eItemRarity::Rare},
          Case{eRewards::classicEntryToken, 1, eItemRarity::Common},
          Case{eRewards::blueprint4, 99, eItemRarity::Common}, Case{eRewards::blueprint6, 1, eItemRarity::Rare},
          Case{eRewards::customDecal, 1, eItemRarity::UltraRare}}) {
        EXPECT_EQ(Helper::GetItemRarity(c.reward, c.quantity), c.rarity) << platform::EnumName(c.reward);
    }
    EXPECT_EQ(Helper::GetBackgroundForRarity(eItemRarity::Rare).SpriteName, "button_standard_small_rare");
}

TEST_F(DataFixture, InventoryQuantitiesReadThePlayerData) {
    auto reply = StartingProfile();
    // Owned crates are indexed by crate number, so the 3 belongs to crate2. Vehicles are counted
    // from zero, so index 2 below is the car of blueprint3.
    reply->supplyCrates->owned = {0, 0, 3, 0, 0};
    (*reply->vehicles)[2].Blueprints = 12;
    reply->carParts->TiresParts = 6;
    ApplyOnline(reply);
    EXPECT_EQ(Helper::GetInventoryQuantity(eRewards::crate2), 3);
    EXPECT_EQ(Helper::GetInventoryQuantity(eRewards::blueprint3), 12);
    EXPECT_EQ(Helper::GetInventoryQuantity(eRewards::tiresParts), 6);
    // Not changed above, so this is the starting profile's gold.
    EXPECT_EQ(Helper::GetInventoryQuantity(eRewards::gold), 50);
    // Customisation rewards have no quantity to report: the answer is 0, with a message in the
    // log.
    EXPECT_EQ(Helper::GetInventoryQuantity(eRewards::customRims), 0);
    EXPECT_THAT(m_errors.Take(), testing::Contains("Inventory quantity for reward type customRims is not supported"));
}

TEST_F(DataFixture, TutorialPhasesHaveGoalsAndTexts) {
    using ePhase = OnBoardingGameData::eOnBoardingLevelPhases;
    const auto drift = OnBoardingGameData::GetOnBoardingLevelPhaseData(ePhase::drift);
    EXPECT_EQ(drift.Goal, 750);
    // The text is a format string, and its {1} placeholder must survive any rewording.
    EXPECT_THAT(drift.GoalStringFormat, testing::HasSubstr("{1}"));
    const auto complete = OnBoardingGameData::GetOnBoardingLevelPhaseData(ePhase::complete);
    // The closing phase asks for nothing, so it has neither a goal nor a text.
    EXPECT_EQ(complete.Goal, 0);
    EXPECT_TRUE(complete.GoalStringFormat.empty());
    EXPECT_FALSE(CratesGameData::CanHaveFreeCrate(CratesGameData::eCrate::epic));
    EXPECT_TRUE(CratesGameData::CanHaveFreeCrate(CratesGameData::eCrate::special));
}

}  // namespace
}  // namespace Tessarine::Game::test

namespace Tessarine::Game::test {
namespace {

// Builds a board of ten with scores from 999 down to 990. The player's own row is either a twin of
// the third entry, with 1000 - 3 = 997 points and the id "id3", or lies outside with 50 points and
// the id "me". The last field is 40 in both cases.
LeaderboardCallbackData Board(bool zPlayerInTopTen, bool zPlayerRow) {
    LeaderboardCallbackData board{"ENDLESS", {}, std::nullopt, 40};
    for (int i = 1; i <= 10; ++i)
        board.topTen.push_back({1000 - i, fmt::format("P{}", i), i, i, fmt::format("id{}", i)});
    if (zPlayerRow)
        board.player = LeaderboardEntry{zPlayerInTopTen ? 997 : 50, "Me", 0, zPlayerInTopTen ? 3 : 30,
                                        zPlayerInTopTen ? "id3" : "me"};
    return board;
}

TEST_F(DataFixture, LeaderboardRowsPutThePlayerFirst) {
    const auto inTopTen = Board(true, true);
    // A player within the top ten gets no extra row. The board's own third entry moves to the
    // front, found by its id, which is why the name is "P3" and not "Me" and the row is not marked
    // as the player's.
    auto rows = LeaderboardGameData::GetLeaderboardEntriesForData(&inTopTen, false);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].Username, "P3");
    EXPECT_FALSE(rows[0].IsPlayer);
    // Display indexes count from zero and follow the new order, not the rank.
    EXPECT_EQ(rows[9].DisplayIndex, 9);

    const auto outside = Board(false, true);
    rows = LeaderboardGameData::GetLeaderboardEntriesForData(&outside, false);
    // Outside the top ten, the player's row is put before the ten others.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_TRUE(rows[0].IsPlayer);
    EXPECT_EQ(rows[0].Username, "Me");

    // An empty board has no name to show, so the local one is used.
    User().SetName("LOCAL");
    const LeaderboardCallbackData empty{"ENDLESS", {}, std::nullopt, 0};
    rows = LeaderboardGameData::GetLeaderboardEntriesForData(&empty, false);
    // A board without entries still gives one row for the player, with dashes for rank and score.
    // A missing board, tested below, gives none.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Username, "LOCAL");
    EXPECT_EQ(rows[0].Rank, "--");
    EXPECT_EQ(rows[0].Score, "------");
    EXPECT_TRUE(LeaderboardGameData::GetLeaderboardEntriesForData(nullptr, false).empty());

    // The friends are deliberately not sorted by score: ranks follow the order of the list, so the
    // entry with 900 points in second place gets rank 2.
    const SocialLeaderboardCallbackData friends{"ENDLESS", {{5, "A", "a", ""}, {900, "B", "b", "pic"}}};
    rows = LeaderboardGameData::GetSocialLeaderboardEntriesForData(&friends, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Rank, "2");
    EXPECT_EQ(rows[1].PictureUrl, "pic");
    // The id is built from the kind of challenge and the number of the stage.
    EXPECT_EQ(LeaderboardGameData::GetChallengeLeaderboardID(StageGameData::eStage::City,
                                                             ChallengeGameData::eChallengeType::BeatTheClock),
              "BEATCLOCK_1");
}

}  // namespace
}  // namespace Tessarine::Game::test
