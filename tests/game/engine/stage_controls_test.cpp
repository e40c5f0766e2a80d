#include "game/engine/stage_controls.h"

#include <gmock/gmock.h>

#include "game/engine/stand_in_session.h"
#include "platform/core/run_scope.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine {
namespace {

using FakeSession = StandInSession;

// The controller's state is shared by the whole program, so it is reset after each test, before
// the run ends.
struct StageListTest : testing::Test {
    StageListTest() {
        Controller::Init();
        Controller::CreateRoot(0);
    }
    ~StageListTest() override {
        Controller::Reset();
        platform::EndRun();
    }
    FakeSession session;
};

TEST_F(StageListTest, AnEndlessRaceBuildsBothRouteTreesFromCityWhereverItStarts) {
    session.start = eStage_Desert;
    ASSERT_TRUE(PlayStageControl::BuildStageList(session));
    EXPECT_EQ(Controller::StageCount(), 20);
    // The start stage shows once the transition begins: section 0 is then Desert, although the
    // trees were built from City.
    Controller::StartAutoTrans(Controller::eMode::Play);
    EXPECT_EQ(Controller::GetSectionInfo(0).Stage, eStage_Desert);
}

TEST_F(StageListTest, ChallengesHaveFixedRoadsAndAMissingOneFallsBackToClassic) {
    session.kind = IRaceStageSession::eKind::Challenge;
    session.challenge = eStage_City;
    session.index = 3;
    PlayStageControl::BuildStageList(session);
    EXPECT_EQ(Controller::StageCount(), 2);  // an endless City, then the finish

    test::ErrorLog errors;
    // Building again replaces the earlier list, so the count is 2 and not 4. The fallback is
    // logged with the stage and index that had no road.
    session.challenge = eStage_Classic;
    session.index = 4;
    PlayStageControl::BuildStageList(session);
    EXPECT_EQ(Controller::StageCount(), 2);
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("No challenge setup for: Classic|4"));
}

TEST_F(StageListTest, ARaceWithoutAKindIsABrokenPrecondition) {
    session.kind = IRaceStageSession::eKind::None;
    EXPECT_THROW(PlayStageControl::BuildStageList(session), std::logic_error);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine

namespace Tessarine::Game::KVEngine {
namespace {

using NearMissSession = StandInSession;

TEST(NearMissTest, CloseThenAwayCountsOnceAndAnImpactSpoilsThePass) {
    platform::Node& player = platform::Node::Create("Player");
    platform::Node& car = platform::Node::Create("saloon01");
    std::vector<platform::Ref<TrafficEntity>> traffic = {&car.Add<TrafficEntity>()};
    NearMissSession session;
    // The player stays at the origin, so zApart is the distance between the two cars.
    const auto step = [&](float zApart, bool zImpact) {
        car.SetLocalPosition({zApart, 0.0f, 0.0f});
        PlayStageControl::NearMissPass(player, traffic, zImpact, &session);
    };
    // The car is close at 4.9 m, still undecided at 8.0 m and away at 9.1 m, where the miss is
    // raised. The gap between the two limits keeps a car that hovers near one of them from
    // counting repeatedly, and going on to 12 m adds nothing.
    step(4.9f, false);
    step(8.0f, false);
    EXPECT_EQ(session.nearMisses, 0);
    step(9.1f, false);
    step(12.0f, false);
    EXPECT_EQ(session.nearMisses, 1);

    traffic[0]->m_hasGotCloseToPlayer = traffic[0]->m_hasHadNearMiss = false;  // as a recycled car
    step(4.9f, true);  // close in the very step of an impact: still counts as close, but the pass is spoiled
    step(4.9f, true);
    step(20.0f, false);
    EXPECT_EQ(session.nearMisses, 1);
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
