/*
 * Checks the life of a stage request and the counting of asset loads. A request is an event that
 * StagesState holds until an update starts the load; the stage becomes current when the load has
 * been reported. The asset tests go through the shared AssetState with an asset that counts its
 * own calls, so that a counted reference can be told from a real load.
 */
#include "framework_fixture.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;
using eStages = StagesState::eStages;
using eStagePhase = StagesState::eStagePhase;

class StagesTest : public FrameworkTest {
protected:
    StagesTest() { Settle(); }  // the boot stage has loaded
    const StagesState& Stages() const { return Game().Stages(); }
};

TEST_F(StagesTest, TheFirstRequestWinsAndALoadStartsOnceOnTheNextUpdate) {
    ASSERT_EQ(Stages().CurrentStage(), eStages::boot);
    ASSERT_EQ(Stages().StagePhase(), eStagePhase::loaded);
    EventProcessor::TriggerEvent(StageRequestEvent(eStages::play, false));
    // Play is still waiting, so this request is refused and not queued.
    EventProcessor::TriggerEvent(StageRequestEvent(eStages::frontend, true));
    EXPECT_THAT(errors.Take(), ElementsAre("Requesting stage frontend but stage play is already requested."));
    EXPECT_EQ(Stages().RequestedStage(), eStages::play);

    Frame();  // the manager starts the load
    EXPECT_EQ(Stages().StagePhase(), eStagePhase::loading);
    // The request stays set for the whole load and goes back to none once the stage is current.
    EXPECT_EQ(Stages().RequestedStage(), eStages::play);
    EventProcessor::TriggerEvent(StageRequestEvent(eStages::frontend, false));
    EXPECT_EQ(errors.Take().size(), 1u);  // refused while loading
    Frame();                              // the scene replaces the old one between frames and reports
    EXPECT_EQ(Stages().CurrentStage(), eStages::play);
    EXPECT_EQ(Stages().RequestedStage(), eStages::none);
    EXPECT_EQ(platform::Scene::Instance().LoadedName(), "PlayStage");
}

TEST_F(StagesTest, AStrayLoadedNoticeChangesNothing) {
    // No load is running, so there is no request for this notice to complete.
    EventProcessor::TriggerEvent(StagePhaseChangeEvent(eStagePhase::loaded));
    EXPECT_EQ(Stages().CurrentStage(), eStages::boot);
    EXPECT_EQ(Stages().StagePhase(), eStagePhase::loaded);
}

TEST_F(StagesTest, ARestartWhileARequestWaitsKeepsThatRequest) {
    EventProcessor::TriggerEvent(StageRequestEvent(eStages::play, false));
    GameController::Instance->Stages().Restart();
    EXPECT_EQ(Stages().RequestedStage(), eStages::play);
    EXPECT_FALSE(Stages().RequestLoading());
}

// Counts the calls that reach the asset itself, not the requests made to AssetState. With failing
// set, a load is still counted but leaves no object behind, which is reported as a failure.
struct CountingAsset final : GenericAsset<int> {
    CountingAsset() : GenericAsset("Counted", eAssetType::Sprite) {}
    void LoadAsset() override {
        ++loads;
        if (!failing) SetObjectAsset(std::make_shared<int>(7));
    }
    void UnloadAsset() override {
        ++unloads;
        SetObjectAsset(nullptr);
    }
    int loads = 0;
    int unloads = 0;
    bool failing = false;
};

TEST_F(StagesTest, AssetsCountTheirLoadsAndUnloadOnTheLast) {
    auto asset = std::make_shared<CountingAsset>();
    AssetState& assets = StateManager::Common().Assets();
    assets.LoadAsset(asset);
    assets.LoadAsset(asset);
    // Two requests raise the count to 2 but load once.
    EXPECT_EQ(asset->loads, 1);
    EXPECT_EQ(*asset->Asset(), 7);
    EXPECT_EQ(assets.GetAsset("Counted"), asset.get());
    // Names are matched with their case.
    EXPECT_EQ(assets.GetAsset("counted"), nullptr);
    assets.UnloadAsset(asset);
    // The count went from 2 to 1, so the object stays; the next unload brings it to 0 and frees
    // it.
    EXPECT_TRUE(asset->IsLoaded());
    EXPECT_EQ(asset->ReferenceCount(), 1);
    assets.UnloadAsset(asset);
    EXPECT_EQ(asset->unloads, 1);
    asset->Unload();
    // An unload too many takes the count below zero but does not unload a second time.
    EXPECT_EQ(asset->ReferenceCount(), -1);
    EXPECT_EQ(asset->unloads, 1);
}

TEST_F(StagesTest, AnAssetThatFailsIsCountedButNotListed) {
    auto asset = std::make_shared<CountingAsset>();
    asset->failing = true;
    StateManager::Common().Assets().LoadAsset(asset);
    // The failed load holds a reference all the same, though the asset is missing from the list of
    // loaded ones.
    EXPECT_EQ(asset->ReferenceCount(), 1);
    EXPECT_TRUE(StateManager::Common().Assets().LoadedAssets().empty());
    EXPECT_THAT(errors.Take(), ElementsAre("Failed to load asset Counted of type Sprite"));
}

}  // namespace
}  // namespace Tessarine::test
