// The Endless screens around the race: the stage and boost pickers, the pre-race choices and Drive, the reward
// tiles and their reveal, and the results screen's skip, tally and quit.
#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/layers/popups.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/purchase/purchase_popups.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/endless_results/results_mode.h"
#include "game/race/race_modes.h"
#include "game/race/rewards/reward_items.h"
#include "game/shell/startup/startup_modes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "race_fixture.h"
#include "support/canvas_boxes.h"

namespace Tessarine::Game::test {
namespace {

using testing::ElementsAre;
using eBoost = BoostGameData::eBoost;
using eRewards = RewardsGameData::eRewards;

// Drives the Endless screens without a player: tests call controllers and views directly or
// trigger events, then read records, popups, labels and sprites. Most build on this fixture, which
// signs in, restores the real mode states and starts with an empty error log. Controllers change
// the session or mode state, and views show the change at their next refresh, so tests refresh or
// run frames before looking. Backend replies wait for PumpBackend, which lets a test act while a
// request is still under way. The reveal tests share a second fixture that adds a race with its
// rewards already in.
class EndlessScreensTest : public RaceTest {
protected:
    EndlessScreensTest() {
        SignIn();
        // The framework's stand-in screens take these modes; the real states come back for these tests.
        RegisterEndlessModeState();
        RegisterEndlessResultsState();
        claimPopup = &BuildClaimRewardPopup();  // before the first frame, which collects the popups
        Settle();
        // Drops whatever the setup logged, so a test that compares errors.Take() with an exact
        // list sees the messages of its own steps.
        errors.Take();
    }

    // Sets the four counts in one record, so a zero is what makes a boost unowned: OwnBoosts(2, 0,
    // 0, 0) leaves nitrous at two and the other three with nothing to arm.
    void OwnBoosts(int zNitrous, int zShield, int zRepellent, int zHealth) {
        OneShotCallbackData boosts;
        boosts.nitrous = zNitrous;
        boosts.shield = zShield;
        boosts.repellent = zRepellent;
        boosts.health = zHealth;
        User().Inventory().Edit().SetOneShots(boosts);
    }
    // Starts from a copy of the current progress and replaces just the list of stages played,
    // because SetDataFromCallback takes a whole record and a blank one would carry none of the
    // other progress.
    void PlayedStages(std::vector<int> zStages) {
        ProgressCallbackData progress = User().Progress().Progress();
        progress.endlessStagesPlayed = std::move(zStages);
        User().Progress().Edit().SetDataFromCallback(progress);
    }
    // The pre-race screen as Home opens it: the session first, then the screen.
    EndlessModeState& OpenPreRace() {
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Endless));
        Go(eMode::Endless, eNavStackAction::STACK);
        auto* state = dynamic_cast<EndlessModeState*>(Game().Modes().CurrentState());
        EXPECT_TRUE(state);
        return *state;
    }
    // Dereferences the controller without a check, so each test calls OpenPreRace before its first
    // use.
    static EndlessModeController& PreRace() { return *EndlessmodeController(); }
    // Asks the popup manager for an active state of the type, so it answers for the logic and says
    // nothing about what has been drawn.
    bool IsOpen(ePopupTypes zType) const { return Game().Popups().GetActiveState(zType) != nullptr; }

    ClaimRewardPopup* claimPopup = nullptr;
};

// The pickers, with the screen's own tile templates.

TEST_F(EndlessScreensTest, ALockedStageIsGreyUntappableAndNeverLitAndTheTilesFollowTheSelection) {
    PlayedStages({0, 1});  // City and Casino
    EndlessModeState& state = OpenPreRace();
    EndlessMode& screen = BuildEndlessScreen();
    StageSelectScrollView& picker = *screen.m_stageSelectView;
    std::vector<eRaceStage> taps;
    // The callback just records taps. It does not pass them to the controller, so the selection
    // moves in this test by SelectStage or by a direct edit.
    picker.SetSelectCallback([&taps](eRaceStage zStage) { taps.push_back(zStage); });
    // A locked stage chosen anyway, as a stale record could be.
    state.Edit().Stages()[2].Edit().SetSelected(true);
    // BeforeFirstRefresh builds the tiles and RefreshView then applies the selection to them.
    // StageViews() can be dereferenced from here until AfterLastRefresh.
    picker.BeforeFirstRefresh(state.StagesStates());
    picker.RefreshView(state);

    const auto& tiles = *picker.StageViews();
    ASSERT_EQ(tiles.size(), StageGameData::StageOrder.size());
    EXPECT_EQ(tiles[0]->GetNode().Name(), "StageItem1");
    const StageItemView& locked = *tiles[2];
    // The lock wins over the selection: the record marks this stage as selected, yet the tile
    // stays tinted, badged and without its highlight.
    EXPECT_EQ(locked.m_stagePreview->GetColor(), StageItemView::LOCKED_TINT);
    EXPECT_FALSE(locked.m_button->Interactable());
    EXPECT_FALSE(locked.m_highlightImage->IsActive());
    EXPECT_TRUE(locked.m_lockedBadge->IsActive());
    EXPECT_EQ(tiles[1]->m_stagePreview->GetColor(), platform::Color(1.0f));

    // The controller changes the record, and the refresh on the next line carries it to the tiles.
    // The highlight must leave the forced third stage's record as well as light Casino's tile,
    // while City stays dark.
    PreRace().SelectStage(eRaceStage::Casino);
    picker.RefreshView(state);
    EXPECT_THAT(std::vector<bool>({tiles[0]->m_highlightImage->IsActive(), tiles[1]->m_highlightImage->IsActive()}),
                ElementsAre(false, true));
    tiles[1]->OnTogglePressed();
    // A single entry shows that neither SelectStage nor the refreshes report through the callback;
    // the press on the tile does.
    EXPECT_THAT(taps, ElementsAre(eRaceStage::Casino));

    // Building again without AfterLastRefresh in between breaks the order the picker needs, and it
    // reports that in the log.
    picker.BeforeFirstRefresh(state.StagesStates());
    EXPECT_THAT(errors.Take(),
                ElementsAre("Error generating StageItemViews, they aren't destroyed from previous usage"));
    EXPECT_EQ(picker.StageViews()->size(), tiles.size());
    // Ends the tiles' life: StageViews() is null afterwards, so the tiles reference taken above
    // must not be used past this point.
    picker.AfterLastRefresh();
    EXPECT_EQ(picker.StageViews(), nullptr);
}

TEST_F(EndlessScreensTest, ABoostTapNamesTheBoostOnceAndTheRecordDecidesWhatIsArmed) {
    OwnBoosts(2, 0, 0, 0);
    EndlessModeState& state = OpenPreRace();
    BoostSelectView& selector = *BuildEndlessScreen().m_boostSelectView;
    std::vector<eBoost> taps;
    // As the callback only notes the tap and arms nothing, the record stays unarmed, and that is
    // what makes the next refresh turn the toggle back off.
    selector.SetSelectCallback([&taps](eBoost zBoost) { taps.push_back(zBoost); });
    selector.BeforeFirstFrame(state.BoostsStates());
    const auto& tiles = *selector.Boosts();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->m_itemQuantityLabel->GetText(), "x2");
    EXPECT_EQ(tiles[1]->m_itemQuantityLabel->GetText(), "x0");
    EXPECT_FALSE(tiles[1]->m_costView->GetNode().IsActive());

    platform::ui::Toggle& toggle = *tiles[0]->m_boostToggle;
    toggle.SetIsOn(true);  // the player's tap flips the toggle at once
    EXPECT_THAT(taps, ElementsAre(eBoost::nitrous));
    // The view must set the toggle from the record without reporting the change. Were the change
    // reported, a refresh would count as a tap, and since a second tap on an armed boost disarms
    // it, the selection could flip by itself.
    selector.RefreshView(state);  // the record still says unarmed
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_THAT(taps, ElementsAre(eBoost::nitrous)) << "the refresh reports no second tap";
    toggle.SetIsOn(true);
    EXPECT_THAT(taps, ElementsAre(eBoost::nitrous, eBoost::nitrous)) << "the next real tap is heard";
}

// The pre-race controller.

TEST_F(EndlessScreensTest, AtMostOneOwnedBoostIsArmedAndAnUnownedOneOffersThePurchase) {
    OwnBoosts(2, 1, 0, 0);
    EndlessModeState& state = OpenPreRace();
    struct Case {
        eBoost tap;
        eBoost armed;
        bool offer;
    };
    // The rows run in order on one session, each tap acting on what the last one left. Nitrous is
    // armed, disarmed and armed again, shield then takes its place, and repellent, of which none
    // is owned, clears the arming and opens the purchase.
    const Case cases[] = {
        {eBoost::nitrous, eBoost::nitrous, false},
        {eBoost::nitrous, eBoost::none, false},  // the armed boost tapped again
        {eBoost::nitrous, eBoost::nitrous, false},
        {eBoost::shield, eBoost::shield, false},
        {eBoost::repellent, eBoost::none, true},
    };
    for (const Case& c : cases) {
        PreRace().SelectBoost(c.tap);
        EXPECT_EQ(state.GetSelectedBoost(), c.armed) << platform::EnumName(c.tap);
        // Checked on every row, so a purchase offered too early fails as well. The offering row
        // comes last because nothing in the loop closes the popup, and a row after it could find
        // it still open.
        EXPECT_EQ(IsOpen(ePopupTypes::purchaseBoost), c.offer) << platform::EnumName(c.tap);
    }
}

TEST_F(EndlessScreensTest, TheBumpersLightOnTheSidesWithStagesOutOfViewAndTheBoardHidesTheControls) {
    OpenPreRace();
    EndlessMode& screen = BuildEndlessScreen();
    // The viewport gets its width from the layout, so this has to run before the width is read.
    // The assertion below stops the test if it is still zero, as every row width is a multiple of
    // it.
    platform::ui::Canvas::UpdateAllLayouts();
    platform::ui::ScrollRect& scroll = *screen.m_stageScrollRect;
    platform::ui::RectTransform& content = *scroll.Content();
    const float viewport = platform::ui::RectOf(scroll.GetNode()).Size().x;
    ASSERT_GT(viewport, 0.0f);
    struct Case {
        const char* name;
        float width;  // of the row of stages, in viewports
        float position;
        bool left, right;
    };
    // A row three viewports wide has two of them out of view. At position 0 both lie to the right,
    // at 1 both to the left, and at 0.5 one lies on each side, so both bumpers light. A row of
    // half a viewport has nothing to scroll to.
    for (const Case& c :
         {Case{"a row that fits", 0.5f, 0.0f, false, false}, Case{"at the left end", 3.0f, 0.0f, false, true},
          Case{"in the middle", 3.0f, 0.5f, true, true}, Case{"at the right end", 3.0f, 1.0f, true, false}}) {
        content.SetWidth(c.width * viewport);
        scroll.SetHorizontalNormalizedPosition(c.position);
        // Called directly after the position is set, so the sprites are checked without running
        // the screen's own update.
        screen.RefreshScrollIndicators();
        EXPECT_EQ(screen.m_leftBar->m_spriteName, c.left ? "scroll_bumper_lit_left" : "scroll_bumper_unlit_left")
            << c.name;
        EXPECT_EQ(screen.m_leftArrow->m_spriteName, c.left ? "icon_arrow" : "icon_arrow_unlit") << c.name;
        EXPECT_EQ(screen.m_rightBar->m_spriteName, c.right ? "scroll_bumper_lit_right" : "scroll_bumper_unlit_right")
            << c.name;
        EXPECT_EQ(screen.m_rightArrow->m_spriteName, c.right ? "icon_arrow" : "icon_arrow_unlit") << c.name;
    }

    screen.BeforeFirstUpdate();
    EXPECT_TRUE(screen.m_bottomContainer->IsActive());
    EventProcessor::TriggerEvent(EndlessToggleLeaderboardEvent());
    // The event alone is not checked for an effect; the screen is given an update after it before
    // the container is read. A second event brings the controls back, so it works as a toggle.
    screen.UpdateWhenFullyActive(STEP, STEP);
    EXPECT_FALSE(screen.m_bottomContainer->IsActive()) << "the board covers the choices";
    EventProcessor::TriggerEvent(EndlessToggleLeaderboardEvent());
    screen.UpdateWhenFullyActive(STEP, STEP);
    EXPECT_TRUE(screen.m_bottomContainer->IsActive());
}

TEST_F(EndlessScreensTest, DriveFromCityStartsTheRaceAndAFastTravelWithoutTokensOffersThemFirst) {
    PlayedStages({0, 1});
    // An empty balance makes the cost of one token for Casino unaffordable, while City at a cost
    // of zero can still be driven from.
    User().TravelTokens.Balance = 0;
    EndlessModeState& state = OpenPreRace();
    PreRace().SelectStage(eRaceStage::Casino);
    EXPECT_EQ(state.CostOfFastTravel(), 1);
    EventProcessor::TriggerEvent(EndlessDriveEvent());
    ASSERT_TRUE(IsOpen(ePopupTypes::purchaseTokens));
    const auto* offer =
        dynamic_cast<const PurchaseTokensPopupState*>(Game().Popups().GetActiveState(ePopupTypes::purchaseTokens));
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->ExitToGame);
    // The offer interrupts Drive before the race begins: the session exists and is still in setup,
    // so the player can choose another stage and press Drive again, as the next step does.
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::setup);

    PreRace().SelectStage(eRaceStage::City);
    EXPECT_EQ(state.CostOfFastTravel(), 0);
    EventProcessor::TriggerEvent(EndlessDriveEvent());
    // Drive sends the registration and waits. The phase and the wanted mode are checked after
    // PumpBackend has delivered the reply, which also ends the wait.
    EXPECT_TRUE(KorvaneStateManager::Game().IsWaitingForNetwork());
    PumpBackend();
    EXPECT_FALSE(KorvaneStateManager::Game().IsWaitingForNetwork());
    ASSERT_TRUE(Endless());
    EXPECT_EQ(Endless()->StartingStage(), eRaceStage::City);
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::intro);
    EXPECT_EQ(Game().Transitions().WantedModeID(), eMode::Loading);
}

TEST_F(EndlessScreensTest, ARegistrationThatLandsAfterBackingOutStartsNothing) {
    OpenPreRace();
    EventProcessor::TriggerEvent(EndlessDriveEvent());
    // Must come between Drive and PumpBackend: it ends the session while the registration is under
    // way, so the reply finds no race to start.
    PreRace().OnBack();  // the framework's back step, while the reply travels
    ASSERT_FALSE(Endless());
    PumpBackend();
    EXPECT_FALSE(Endless());
    // The wait has to end even though the reply is of no use, or the game would go on waiting for
    // a request that has already been answered.
    EXPECT_FALSE(KorvaneStateManager::Game().IsWaitingForNetwork());
    EXPECT_NE(Game().Transitions().WantedModeID(), eMode::Loading);
    EXPECT_THAT(errors.Take(), ElementsAre("The race was registered after its Endless session ended"));
}

TEST_F(EndlessScreensTest, ARaceRunWithoutABoostIsRewarded) {
    BeginEndless();
    bool registered = false;
    // The callback writes to the local flag when the reply is delivered, so PumpBackend has to run
    // before the flag is read and while this test is still on the stack.
    EventProcessor::TriggerEvent(RegisterRaceMetaEvent(
        GameDataTypes::eRaceType::Endless, [&registered](bool zSuccess) { registered = zSuccess; }, 0));
    PumpBackend();
    ASSERT_TRUE(registered);
    DriveToGame();
    Steps(240);
    // Taking away exactly the current health brings it to zero whatever the 240 steps have cost
    // the vehicle. The step after it lets the race notice and move to continue_game.
    Controller::AdjustHealth(-Controller::GetVehicleHP());
    Step();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    EventProcessor::TriggerEvent(GameEndEvent());  // the continue declined
    PumpBackend();
    ASSERT_TRUE(Endless()->AreRewardsReceived());
    // A received reply is not enough by itself, so the list is checked too: it has to hold at
    // least one reward.
    EXPECT_FALSE(Endless()->Rewards().empty()) << "the service refused the race";
}

// Reward tiles.

TEST_F(EndlessScreensTest, ARewardRecordTakesItsIconAndTheCrateBarsStartFromTheSession) {
    BeginEndless();
    EndlessFields();
    // The shard record reads its base from the session as it is constructed, so this is set first.
    // With 3 held and 2 won, the record keeps 3 as the start of the bar and 2 as the quantity.
    Endless()->Writable().m_startCrateShards = 3;
    const RewardItemState shard(0, eRewards::crateShard, 2);
    EXPECT_EQ(shard.BaseValue, 3);
    EXPECT_EQ(shard.Quantity, 2);
    EXPECT_EQ(shard.Icon.SpriteName, GameDataHelper::GetCrateSprite(Endless()->NextCrateType()).SpriteName);
    const RewardItemState crate(1, eRewards::crate2, 1);
    // A whole crate has the full shard count as its base, so its bar starts full whatever number
    // of shards the session began with.
    EXPECT_EQ(crate.BaseValue, CratesGameData::SHARDS_PER_CRATE);
    for (eRewards plain : {eRewards::cash, eRewards::gold, eRewards::engineParts}) {
        const RewardItemState tile(2, plain, 40);
        EXPECT_EQ(tile.BaseValue, 0);
        EXPECT_EQ(tile.Icon.SpriteName, GameDataHelper::GetRewardSprite(plain).SpriteName);
    }
    // Empties the log so that the exact comparison below sees just the message from the reward
    // that has no icon.
    errors.Take();
    // An unexpected reward is still built as a record: it logs its name and leaves the icon's
    // sprite name empty.
    const RewardItemState odd(3, eRewards::blueprint4, 1);
    EXPECT_TRUE(odd.Icon.SpriteName.empty());
    EXPECT_THAT(errors.Take(), ElementsAre("UNEXPECTED REWARD: blueprint4"));
}

// A finished race whose reply is already in, shown on a real results screen. The player held 2
// shards and won 2 more, and a crate takes 5, so the bar starts at 2/5 = 0.4 and ends at 4/5 =
// 0.8. Cash and gold come before the shards, which gives the reveal two plain tiles ahead of the
// crate.
class RewardsRevealTest : public EndlessScreensTest {
protected:
    RewardsRevealTest() : results(BuildEndlessResultsScreen()), rewards(*results.m_rewardsView) {
        BeginEndless();
        auto& fields = Endless()->Writable();
        fields.m_startCrateShards = 2;
        fields.m_rewards = {RewardItemState(0, eRewards::cash, 500), RewardItemState(1, eRewards::gold, 5),
                            RewardItemState(2, eRewards::crateShard, 2)};
        fields.m_areRewardsReceived = true;
        Frame();
    }
    // One frame of the screen: the panel's refresh, then the frame that runs the tiles' animators.
    void Reveal(bool zScoreDone, bool zSkipped = false) {
        rewards.RefreshView(*Endless(), zScoreDone, zSkipped, Tessarine::test::FRAME);
        Frame();
    }
    RewardItemView& Tile(size_t zIndex) { return *rewards.RewardViews().at(zIndex); }
    CrateResultRewardItemView& Crate() { return *rewards.m_crateRewardItemView; }

    // Has to stay declared before rewards: members are initialised in declaration order, and
    // rewards is bound to a view reached through this one.
    EndlessResultsMode& results;
    RewardsView& rewards;
};

TEST_F(RewardsRevealTest, TilesPlayOneAtATimeAfterTheScoreAndTheCrateBarFillsWithTheShardsWon) {
    rewards.BeforeFirstRefresh(*Endless(), 0);
    ASSERT_EQ(rewards.RewardViews().size(), 3u) << "cash, gold, then the crate tile last";
    EXPECT_EQ(&Tile(2), static_cast<RewardItemView*>(&Crate()));
    EXPECT_FLOAT_EQ(Crate().FillProgress(), 0.4f);
    // Thirty frames with the score unfinished, enough to show that time passing does not start the
    // first tile by itself.
    for (int i = 0; i < 30; ++i) Reveal(false);
    EXPECT_FALSE(Tile(0).Played()) << "nothing before the score has counted up";

    int frames = 0;
    // The cap of 600 frames turns a reveal that never finishes into a failed assertion instead of
    // an endless loop. The second tile is checked after every frame, including the one in which
    // the first completes.
    for (; frames < 600 && !Tile(0).IntroComplete(); ++frames) {
        Reveal(true);
        EXPECT_FALSE(Tile(1).Played()) << "frame " << frames;
    }
    ASSERT_TRUE(Tile(0).IntroComplete());
    EXPECT_TRUE(Tile(0).CompleteAndHidden());
    EXPECT_EQ(Tile(0).m_rewardQuantityLabel->GetText(), "+500");
    EXPECT_TRUE(rewards.m_rewardTitle->IsActive());
    // This loop also plays the gold tile, which comes between the cash and the crate.
    for (int i = 0; i < 600 && !Crate().IntroComplete(); ++i) Reveal(true);
    ASSERT_TRUE(Crate().IntroComplete());
    // One more refresh after the crate's intro lets the panel see that every tile is done. The
    // plain tiles hide on completion, while the crate's tile stays with its bar at 0.8 and the
    // title goes.
    Reveal(true);
    EXPECT_FLOAT_EQ(Crate().FillProgress(), 0.8f);
    EXPECT_TRUE(Crate().GetNode().IsActive());
    EXPECT_FALSE(rewards.m_rewardTitle->IsActive()) << "every tile has rested";
}

// The crate bar fills across the inside of its rim, and with no shard held yet it shows the same sliver as every bar.
TEST_F(RewardsRevealTest, TheCrateBarDrawsItsShareInsideItsRimAndAnEmptyOneAFivePercentSliver) {
    // Gives a node's left and right edges in canvas units, so that the bar and its fill can be
    // compared although each has its own local space.
    const auto across = [](platform::Node& zNode) {
        const platform::ui::RectTransform& rect = platform::ui::RectOf(zNode);
        const platform::ui::Rect local = rect.LocalRect();
        return std::pair{rect.LocalToCanvas(local.min).x, rect.LocalToCanvas(local.max).x};
    };
    struct Case {
        int shards;
        float share;
    };
    for (const Case& c : {Case{0, 0.05f}, Case{2, 0.4f}, Case{5, 1.0f}}) {
        SCOPED_TRACE(c.shards);
        // Set before BeforeFirstRefresh, which starts the bar from the shards held. None held
        // would be a share of 0, but the bar shows 0.05; 2 give 0.4, and 5 fill it.
        Endless()->Writable().m_startCrateShards = c.shards;
        rewards.BeforeFirstRefresh(*Endless(), 0);
        Frame();
        platform::Node& bar = Crate().m_fillSlider->GetNode();
        platform::Node* fill = bar.FindDescendant("Fill");
        ASSERT_TRUE(fill);
        platform::ui::Canvas::UpdateAllLayouts();
        const auto [left, right] = across(bar);
        const auto [fillLeft, fillRight] = across(*fill);
        const float rim = fillLeft - left;
        EXPECT_GT(rim, 0.0f) << "the track shows round the fill";
        // The rim is measured on the left and taken to be as wide on the right, so the share is
        // the fill's width over the track's width less two rims.
        EXPECT_NEAR((fillRight - fillLeft) / (right - left - 2 * rim), c.share, 0.002f);
        // Closes this round's tiles, so the next BeforeFirstRefresh starts as it would for a new
        // race.
        rewards.AfterLastRefresh();
    }
}

// The end-of-race crate opens over the results, whose button stays at their foot, dimmed: no text of the popup lies
// over it, in any phase of the opening, and the hint stays clear of a full summary's cards too.
TEST_F(RewardsRevealTest, TheCratePopupsTextsStandClearOfTheResultsButtonBeneath) {
    const auto refit = [](platform::Node& zRoot) {
        platform::Node& panel = *zRoot.Find("Canvas/Panel");
        panel.SetActive(false);  // it fits itself to the screen as it comes back
        panel.SetActive(true);
    };
    OpenCratePopup& popup = BuildOpenCratePopup();
    platform::Node& quit = *results.m_quitButton.Get();
    quit.SetActive(true);
    // UiScreen is shared by the whole process, so the size and density are kept here and put back
    // at the end for the tests that follow.
    const platform::Vec2 screen = platform::ui::UiScreen::Pixels();
    const float dpi = platform::ui::UiScreen::Dpi();
    for (const platform::Vec2& size : {platform::Vec2(540, 960), platform::Vec2(1080, 2340)}) {
        platform::ui::UiScreen::Set(static_cast<int>(size.x), static_cast<int>(size.y), 160.0f);
        // Both screens are fitted again after each size change, or the texts and the button would
        // be compared in layouts made for different screens.
        refit(*results.GetNode().Parent());
        refit(popup.GetNode());
        OpenCratePopupState state(std::make_shared<OpenCratePopupParams>(CratesGameData::eCrate::legendary, 1, false));
        // Refreshes the popup in its present phase and compares each visible, non-empty text with
        // the button. The count guards against a phase that shows no text, in which the loop would
        // pass without comparing anything.
        const auto check = [&](const char* zPhase) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", zPhase, size.x, size.y));
            popup.RefreshView(state);
            platform::ui::Canvas::UpdateAllLayouts();
            const platform::ui::Rect button = ::test::OnCanvas(quit);
            int texts = 0;
            for (platform::ui::Text* text : popup.GetNode().GetAllInChildren<platform::ui::Text>()) {
                if (!platform::ui::IsShown(text->GetNode()) || text->GetText().empty()) continue;
                ++texts;
                EXPECT_TRUE(::test::Apart(::test::OnCanvas(text->GetNode()), button))
                    << '"' << text->GetText() << "\" over the button";
            }
            EXPECT_GT(texts, 0);
        };
        check("waiting");
        // The state is built up rather than reset: each setter adds to the ones before, so the
        // phases have to be checked in the order waiting, closed, opened, summary.
        state.SetHasReceivedRewards(true);
        // Six rewards make the full summary, where the cards leave the hint the least room.
        state.SetRewards(std::make_shared<const std::vector<CrateRewardItemState>>(
            std::vector<CrateRewardItemState>(6, CrateRewardItemState("cash", 500))));
        check("closed");
        state.SetHasOpenedBox(true);
        check("opened");
        state.SetShowSummary(true);
        check("summary");
        const platform::Node* hint = popup.GetNode().FindDescendant("Hint");
        ASSERT_TRUE(hint);
        for (const auto& card : popup.GetNode().FindDescendant("Summary")->Children()) {
            if (card->Name() != "SummaryItem") continue;
            EXPECT_TRUE(::test::Apart(::test::OnCanvas(*hint), ::test::OnCanvas(*card))) << "the hint over a card";
        }
    }
    platform::ui::UiScreen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), dpi);
}

TEST_F(RewardsRevealTest, SkippingCompletesEveryTileAtOnceAndTheCrateStaysWithAnEmptyLabel) {
    rewards.BeforeFirstRefresh(*Endless(), 0);
    // One frame with the score done and the skip set is all the reveal gets, so each tile must
    // complete at once instead of taking turns. The bar must also reach its final 0.8 without the
    // intro being played through.
    Reveal(true, true);
    for (const auto& view : rewards.RewardViews()) EXPECT_TRUE(view->IntroComplete() && view->Skipped());
    EXPECT_TRUE(Crate().m_container->IsActive());
    EXPECT_EQ(Crate().m_rewardQuantityLabel->GetText(), "");
    EXPECT_FLOAT_EQ(Crate().FillProgress(), 0.8f);
    EXPECT_FALSE(rewards.m_rewardTitle->IsActive());
}

TEST_F(RewardsRevealTest, TheCrateTileStartsEachRaceAfreshWhateverTheLastOneRevealedOnIt) {
    rewards.BeforeFirstRefresh(*Endless(), 0);
    Reveal(true, true);
    ASSERT_TRUE(Crate().m_container->IsActive()) << "the revealed crate rests on screen";
    // The crate tile is a lasting part of the view and is reused from race to race, so what the
    // last reveal left on it must be cleared by the time the next BeforeFirstRefresh returns.
    rewards.AfterLastRefresh();

    Endless()->Writable().m_rewards = {RewardItemState(0, eRewards::cash, 100)};  // no shard this time
    rewards.BeforeFirstRefresh(*Endless(), 0);
    EXPECT_FALSE(Crate().m_container->IsActive());
    EXPECT_FALSE(Crate().Played());
    // With no shard among the rewards the crate tile is left out of the list, so the reveal does
    // not wait for it.
    EXPECT_EQ(rewards.RewardViews().size(), 1u);
}

TEST_F(RewardsRevealTest, UntilTheReplyTheWaitRunsAndOfflineShowsTheNoticeInsteadOfTiles) {
    Endless()->Writable().m_areRewardsReceived = false;
    rewards.BeforeFirstRefresh(*Endless(), 0);
    Reveal(true);
    EXPECT_TRUE(rewards.m_waitingObj->IsActive());
    EXPECT_TRUE(rewards.RewardViews().empty());

    // Goes offline before the reply is marked as received. The session still holds three rewards,
    // so the empty list below shows that being offline decides against tiles, not a lack of
    // rewards.
    SetOffline(true);
    Endless()->Writable().m_areRewardsReceived = true;
    Reveal(false);
    EXPECT_FALSE(rewards.m_waitingObj->IsActive());
    EXPECT_FALSE(rewards.m_offlineContainer->IsActive()) << "not before the score has counted up";
    Reveal(true);
    EXPECT_TRUE(rewards.m_offlineContainer->IsActive());
    EXPECT_TRUE(rewards.RewardViews().empty());
    EXPECT_FALSE(Crate().GetNode().IsActive());
    // Puts the connection back, so that the fixture is torn down online.
    SetOffline(false);
}

// The results screen.

TEST(ResultsSkipTest, TheFirstTapSkipsTheCountTheSecondTheRevealAndAThirdNothing) {
    // Serves as both the readable and the writable state over the same four flags, so what one
    // call to SkipResultsAnimation writes is what the next call reads.
    struct Flags final : IGameResultsModeState, IWritableGameResultModeState {
        bool skipped = false, rewardSkipped = false, scoreComplete = false, rewardComplete = false;
        bool Skipped() const override { return skipped; }
        bool RewardSkipped() const override { return rewardSkipped; }
        float ScoreAnimationProgress() const override { return 0.0f; }
        bool ScoreAnimationComplete() const override { return scoreComplete; }
        float ScoreAnimationDuration() const override { return 1.0f; }
        float RewardAnimationProgress() const override { return 0.0f; }
        bool RewardAnimationComplete() const override { return rewardComplete; }
        float RewardAnimationDuration() const override { return 1.0f; }
        void RaiseResultsUpdate(float, bool, float, bool) override {}
        void SetSkipped(bool z) override { skipped = z; }
        void SetRewardSkipped(bool z) override { rewardSkipped = z; }
        void SetScoreAnimationProgress(float) override {}
        void SetScoreAnimationComplete(bool z) override { scoreComplete = z; }
        void SetRewardAnimationProgress(float) override {}
        void SetRewardAnimationComplete(bool z) override { rewardComplete = z; }
    };
    Flags flags;
    SkipResultsAnimation(flags, flags);
    EXPECT_TRUE(flags.skipped);
    EXPECT_FALSE(flags.rewardSkipped);
    // The score is still not marked complete here: having been skipped is enough for the next tap
    // to go on to the reveal.
    SkipResultsAnimation(flags, flags);
    EXPECT_TRUE(flags.rewardSkipped);

    Flags counted;  // the count-up finished by itself: the tap goes to the reveal
    counted.scoreComplete = true;
    SkipResultsAnimation(counted, counted);
    EXPECT_FALSE(counted.skipped);
    EXPECT_TRUE(counted.rewardSkipped);
    // With both phases complete there is nothing left to skip, so a tap must leave both flags as
    // they are.
    Flags done;
    done.scoreComplete = done.rewardComplete = true;
    SkipResultsAnimation(done, done);
    EXPECT_FALSE(done.skipped || done.rewardSkipped);
}

TEST_F(EndlessScreensTest, TheTallyCountsRowByRowOrAllAtOnceWhenSkipped) {
    BeginEndless();
    const std::vector<ScoreEntryState> scores = {{0, "DISTANCE", 1000, false}, {1, "DRIFT", 300, false}};
    ScoresView& view = *BuildEndlessResultsScreen().m_scoresView;
    view.BeforeFirstRefresh(scores);
    // A refresh with no time passed starts the first row alone; the second waits for its turn.
    view.RefreshView(false, 0.0f);
    EXPECT_TRUE(view.ScoreViews()[0]->Played());
    EXPECT_FALSE(view.ScoreViews()[1]->Played());
    // Half of a row's time counts half of its score, so 1000 shows as 500 with the second row's
    // 300 not yet begun.
    view.RefreshView(false, ScoresView::ROW_COUNT_SECONDS / 2.0f);
    EXPECT_EQ(view.DisplayScore(), 500);
    EXPECT_TRUE(view.IsCountingUp());
    // Skipping completes both rows in a refresh that adds no time: 1000 + 300 = 1300, which the
    // label groups as "1,300".
    view.RefreshView(true, 0.0f);
    EXPECT_TRUE(view.AnimationComplete());
    EXPECT_EQ(view.DisplayScore(), 1300);
    EXPECT_EQ(view.m_totalScore->GetText(), "1,300");
    EXPECT_TRUE(view.ScoreViews()[1]->Skipped());

    view.BeforeFirstRefresh({});
    view.RefreshView(false, 0.0f);
    EXPECT_TRUE(view.AnimationComplete()) << "a race without rows is counted at once";
    EXPECT_FALSE(view.m_highscoreObject->IsActive());
}

TEST_F(EndlessScreensTest, ResultsTimeTheirPhasesByTheRaceAndContinueEndsTheSessionForHome) {
    // The score phase lasts one second a row, so 0 rows give 0 and 3 give 3, and the single reward
    // gives one second. The case without rows shows that an empty race still opens its results and
    // can be left.
    for (size_t rows : {size_t{0}, size_t{3}}) {
        BeginEndless();
        Endless()->Writable().m_scores.assign(rows, ScoreEntryState{});
        Endless()->Writable().m_rewards = {RewardItemState(0, eRewards::cash, 5)};
        Go(eMode::EndlessResults);
        const auto* state = dynamic_cast<const EndlessResultsModeState*>(Game().Modes().CurrentState());
        ASSERT_TRUE(state);
        EXPECT_FLOAT_EQ(state->ScoreAnimationDuration(), static_cast<float>(rows));
        EXPECT_FLOAT_EQ(state->RewardAnimationDuration(), 1.0f);

        EventProcessor::TriggerEvent(EndlessQuitResultsEvent());
        // Quitting ends the session at once, while the way home goes through Loading, whose
        // parameters name the frontend stage to load and Home as the mode to enter afterwards.
        EXPECT_FALSE(Endless());
        EXPECT_EQ(Game().Transitions().WantedModeID(), eMode::Loading);
        const auto* loading = dynamic_cast<const LoadingModeParams*>(Game().Transitions().WantedModeParams().get());
        ASSERT_TRUE(loading);
        EXPECT_EQ(loading->StageToLoad, StagesState::eStages::frontend);
        ASSERT_TRUE(loading->ModeOnExit);
        EXPECT_EQ(loading->ModeOnExit->ModeID(), eMode::Home);
        // Lets the transition finish before the next round begins a new session.
        Settle();
    }
}

TEST_F(EndlessScreensTest, ThePacingWaitsForTheRewardsAndOnlyAWholeCrateCallsForTheCrateHint) {
    int hints = 0;
    // Always allows the hint, so that the kind of reward alone decides whether it is called for.
    ResultsMonitor::s_canShowFirstCrateHint = [] { return true; };
    ResultsMonitor::s_showFirstCrateHint = [&hints] { ++hints; };
    for (const eRewards reward : {eRewards::crateShard, eRewards::crate2}) {
        BeginEndless();
        Endless()->Writable().m_rewards = {RewardItemState(0, reward, 1)};
        Go(eMode::EndlessResults);
        const auto* state = dynamic_cast<const EndlessResultsModeState*>(Game().Modes().CurrentState());
        ASSERT_TRUE(state);
        // The reply has not been marked as received yet, so these frames must leave the score's
        // progress at exactly zero.
        Frames(5);
        EXPECT_EQ(state->ScoreAnimationProgress(), 0.0f) << "nothing moves before the reward reply";
        EXPECT_FALSE(state->ScoreAnimationComplete());

        Endless()->Writable().m_areRewardsReceived = true;
        // Runs until the reveal is complete, which comes after the score. The cap of 200 frames
        // keeps a stalled screen from hanging the test.
        for (int frame = 0; frame < 200 && !state->RewardAnimationComplete(); ++frame) Frame();
        EXPECT_TRUE(state->ScoreAnimationComplete()) << platform::EnumName(reward);
        EXPECT_TRUE(state->RewardAnimationComplete()) << platform::EnumName(reward);
        EventProcessor::TriggerEvent(EndlessQuitResultsEvent());
        Settle();
    }
    // Both hooks are static and the second holds a reference to the local counter, so they are
    // cleared before the test returns.
    ResultsMonitor::s_canShowFirstCrateHint = nullptr;
    ResultsMonitor::s_showFirstCrateHint = nullptr;
    EXPECT_EQ(hints, 1) << "a crate shard is not a crate";
}

TEST(ClaimRewardPopupTest, TheTitleNamesTheMedalAndTheRewardIsCopied) {
    using eMedal = ClaimRewardPopupParams::eMedal;
    // Holds pointers to the localized strings, so each text is read when its case runs rather than
    // when the table is built.
    const std::pair<eMedal, const LocString*> cases[] = {{eMedal::gold, &Localization::Popup_ClaimReward_Gold},
                                                         {eMedal::silver, &Localization::Popup_ClaimReward_Silver},
                                                         {eMedal::bronze, &Localization::Popup_ClaimReward_Bronze}};
    for (const auto& [medal, title] : cases) {
        const ClaimRewardPopupState state(
            std::make_shared<ClaimRewardPopupParams>(medal, GameDataTypes::eCurrency::Gold, 25));
        EXPECT_EQ(state.RewardTitle, title->Str);
        EXPECT_EQ(state.Quantity, 25);
        EXPECT_EQ(state.MedalIcon.SpriteName, GameDataHelper::GetMedalSprite(medal).SpriteName);
    }
    // Without a medal the state has no title to look up and leaves it empty.
    const ClaimRewardPopupState none(
        std::make_shared<ClaimRewardPopupParams>(eMedal::none, GameDataTypes::eCurrency::Gold, 0));
    EXPECT_TRUE(none.RewardTitle.empty());
}

TEST_F(EndlessScreensTest, AChallengeClaimOpensThePopupWithItsGoldAndTheBackKeyClosesIt) {
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<ClaimRewardPopupParams>(
        ChallengeGameData::eChallengeMedals::gold, GameDataTypes::eCurrency::Gold, 40)));
    // Gives the popup time to become active and fill its view. The checks then cover both sides:
    // the state holds the amount and currency, and the fixture's popup shows the title.
    Frames(2);
    const auto* state =
        dynamic_cast<const ClaimRewardPopupState*>(Game().Popups().GetActiveState(ePopupTypes::claimReward));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Quantity, 40);
    EXPECT_EQ(state->Currency, GameDataTypes::eCurrency::Gold);
    EXPECT_EQ(claimPopup->m_titleLabel->GetText(), Localization::Popup_ClaimReward_Gold.Str);
    PressBack();
    Frames(3);
    EXPECT_FALSE(IsOpen(ePopupTypes::claimReward));
}

}  // namespace
}  // namespace Tessarine::Game::test
