/*
 * Checks the scoring rules against a small catalogue whose factors can be worked out by hand. The
 * fixture loads that catalogue into the shared game data, and ScoreHelper reads its factors from
 * there, first for single quantities and then for a whole endless session with its bonuses. The
 * remaining tests cover the car snapshot that a session carries, how score rows are named and
 * formatted, and when a challenge record counts as beaten. Several also read the error log, since
 * an unsupported type is reported there and not by a failure.
 */
#include "game/data/data_fixture.h"
#include "game/data/game_data_helper.h"
#include "game/race/endless_session.h"
#include "game/race/score_helper.h"

namespace Tessarine::Game::test {
namespace {

using T = ScoreHelper::eScoreType;

// The catalogue of the worked example: each rule is easy to see in the numbers.
constexpr std::string_view SCORING = R"({"PointPerFeet": 2, "DriftPointPerFeet": 3, "PickupPoint": 100,
    "NearMissPoint": 50, "BoostUsedPoint": 500, "CleanRunPointPerSecond": 1.5,
    "StageMultipliers": [0.5, 0.2],
    "VehicleMultipliers": [{"VehicleID": "Car1", "BaseMultiplier": 0.1, "StarRatingMultiplier": [0, 0.25]}]})";

class ScoringTest : public DataFixture {
protected:
    // Runs after DataFixture's own constructor, so this catalogue replaces any score data set
    // there. GoogleTest builds a new fixture for each test, so the factors are set afresh every
    // time.
    ScoringTest() { GameData::Instance().Score.SetFromData(platform::FromJson<ScoreDeserialisedJsonData>(SCORING)); }
};

TEST_F(ScoringTest, EachQuantityScoresByItsRule) {
    struct Case {
        T type;
        int value;
        int points;
    };
    // Clean run time is in milliseconds and the product is floored, not the seconds: 999 gives
    // 0.999 x 1.5 = 1.4985, so 1 point, where whole seconds would give 0. A negative time scores 0
    // and doesn't subtract. Time taken, speed bonus and corner drift pass through unchanged.
    for (const Case& c : {Case{T::TravelDistance, 10, 20}, Case{T::DriftDistance, 10, 30}, Case{T::Pickups, 3, 300},
                          Case{T::NearMisses, 6, 300}, Case{T::CleanRun, 999, 1}, Case{T::CleanRun, 4000, 6},
                          Case{T::CleanRun, -5000, 0}, Case{T::TimeTaken, 1234, 1234}, Case{T::SpeedBonus, 7, 7},
                          Case{T::CornerDrift, 9, 9}}) {
        EXPECT_EQ(ScoreHelper::GetScore(c.type, c.value), c.points) << platform::EnumName(c.type) << " " << c.value;
    }
    EXPECT_THAT(m_errors.Lines(), testing::IsEmpty());
    // A type without a rule returns its value as it came and logs one line. This follows the check
    // for an empty log, as the lines accumulate.
    EXPECT_EQ(ScoreHelper::GetScore(T::TimeRemaining, 5), 5);
    EXPECT_THAT(m_errors.Lines(), testing::ElementsAre("Couldn't evaluate score of type TimeRemaining"));
}

TEST_F(ScoringTest, EndlessBonusesAllGrowFromTheSubtotal) {
    EndlessSessionState session;
    IWritableGameSessionStateBase& fields = session.Writable();
    fields.m_travelDistance = 152.5;  // 500 ft: 1000 points
    fields.m_currentStage = StageGameData::eStage::City;
    fields.m_vehicleState = std::make_shared<VehicleSessionState>(VehicleTypes::eVehicle::Car1);  // not owned: star 1
    const ScoreHelper::Score score = ScoreHelper::GetScoreForSession(session, true);
    std::vector<std::pair<T, int>> rows;
    for (const auto& field : score.ScoreComponents) rows.emplace_back(field.ScoreType, field.Value);
    // The subtotal is 1000, and every bonus is taken from it, not from a running total: car 0.1
    // gives 100, star rating 0.25 gives 250 and stage 0.5 gives 500, adding up to 1850. Rows worth
    // 0 are still listed.
    EXPECT_EQ(rows, (std::vector<std::pair<T, int>>{{T::TravelDistance, 1000},
                                                    {T::SpeedBonus, 0},
                                                    {T::DriftDistance, 0},
                                                    {T::NearMisses, 0},
                                                    {T::CleanRun, 0},
                                                    {T::CarBonus, 100},
                                                    {T::StarRatingBonus, 250},
                                                    {T::StageBonus, 500}}));
    EXPECT_EQ(score.TotalScore, 1850);

    session.WritableEndless().m_usedBoost = true;
    fields.m_speedBonus = 99.9f;
    const ScoreHelper::Score boosted = ScoreHelper::GetScoreForSession(session, true);
    EXPECT_EQ(boosted.ScoreComponents[1].Value, 99);
    // The boost row appears just when a boost was used and sits ahead of the car bonus, so it
    // belongs to the subtotal: 1000 + 99 + 500 = 1599. A tenth of that is 159.9, floored to 159.
    EXPECT_EQ(boosted.ScoreComponents[5].ScoreType, T::BoostBonus);
    EXPECT_EQ(boosted.TotalScore, 1599 + 159 + 399 + 799);  // each bonus floored on its own
}

TEST_F(ScoringTest, TheCarSnapshotKeepsTheOwnedCarAsTheRaceFoundIt) {
    using V = VehicleTypes::eVehicle;
    ASSERT_FALSE(User().Garage().GetVehicle(V::Car1));
    // A car missing from the garage still yields a usable snapshot, with star level 1 and the
    // parts numbered 0.
    const VehicleSessionState stranger(V::Car1);
    EXPECT_EQ(stranger.VehicleStarLevel(), 1);
    EXPECT_EQ(stranger.RimID(), 0);
    EXPECT_EQ(stranger.WheelModel(), GameDataHelper::GetCarWheel(0));

    ApplyOnline(StartingProfile());
    VehicleData* car = User().Garage().GetVehicle(V::Car1);
    ASSERT_TRUE(car);
    car->Rim = 2;
    car->Decal = 3;
    // Must be taken between the two sets of edits: it copies the rim and decal, so the later
    // changes through the garage pointer don't reach it.
    const VehicleSessionState snapshot(V::Car1);
    car->Rim = 1;  // refitted in the garage while racing
    car->Decal = 0;
    EXPECT_EQ(snapshot.RimID(), 2);
    EXPECT_EQ(snapshot.DecalID(), 3);
    EXPECT_EQ(snapshot.WheelModel(), GameDataHelper::GetCarWheel(2));
    EXPECT_EQ(snapshot.Painjob(), GameDataHelper::GetCarPaintjob(3));
    EXPECT_EQ(snapshot.VehicleStarLevel(), car->GetStarLevel());
    EXPECT_THAT(m_errors.Lines(), testing::IsEmpty());
}

TEST_F(ScoringTest, OnlyATimeTakenShowsAsATime) {
    // The third argument is set against the expected result in both lines, showing that the score
    // type decides the time format and the flag doesn't.
    EXPECT_TRUE(ScoreHelper::ScoreField(T::TimeTaken, 1, false).UseTimeFormat);
    EXPECT_FALSE(ScoreHelper::ScoreField(T::TimeRemaining, 1, true).UseTimeFormat);
    EXPECT_EQ(ScoreHelper::GetScoreResultDisplayName(T::TravelDistance), "DISTANCE");
    // A type with no name gives a visible error key ending in the type, though the in-game bonus
    // name for Accelerate is deliberately empty.
    EXPECT_EQ(ScoreHelper::GetScoreResultDisplayName(T::DodgeObject), "error_score_displayname_DodgeObject");
    EXPECT_EQ(ScoreHelper::GetScoreBonusGameDisplayName(T::Accelerate), "");
    EXPECT_EQ(ScoreHelper::GetScoreBonusGameDisplayName(T::CarBonus), "error_bonus_displayname_CarBonus");
}

TEST_F(ScoringTest, ChallengeHighScoresCompareByTheirKind) {
    using C = ChallengeGameData::eChallengeType;
    struct Case {
        C type;
        int now, before;
        bool beaten;
    };
    // On the clock a lower time wins, so 50000 doesn't beat a stored 0. The other kinds need a
    // strictly higher score, a tie isn't a record, and None is not beaten even by a higher number.
    for (const Case& c : {Case{C::BeatTheClock, 50000, 0, false}, Case{C::BeatTheClock, 40000, 50000, true},
                          Case{C::Survival, 10, 10, false}, Case{C::Survival, 11, 10, true},
                          Case{C::Collection, 3, 2, true}, Case{C::None, 3, 2, false}}) {
        EXPECT_EQ(ScoreHelper::HasBeatenChallengeHighscore(c.type, c.now, c.before), c.beaten)
            << platform::EnumName(c.type) << " " << c.now << " " << c.before;
    }
}

}  // namespace
}  // namespace Tessarine::Game::test
