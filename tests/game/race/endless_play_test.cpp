// The Endless race display against a real race: the display score, the continue offer and its three answers, the
// boost button, the fork's panel, the messages, and where the boost button sits on screens of every size.
#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/services/ads.h"
#include "game/shell/currency_view.h"
#include "game/title/korvane_app_root.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "race_fixture.h"

namespace Tessarine::Game::test {
namespace {

using eScoreType = ScoreHelper::eScoreType;
using eBoost = BoostGameData::eBoost;
using eMessageType = GameMessageTypes::eMessageType;

// The play screen is built by hand and most tests refresh its panels themselves, so a panel shows
// a changed session only after the test calls its refresh. The tests write session fields directly
// to reach a state without driving to it.
class EndlessPlayTest : public RaceTest {
protected:
    EndlessPlayTest() {
        SignIn();
        Settle();
        errors.Take();
        m_screen = &BuildEndlessPlayScreen();  // after the settling, which may load a scene over it
    }
    // The screen's whole tree goes with the fixture, so nothing of it is left for the next test.
    // The root can already be gone, hence the check.
    ~EndlessPlayTest() override {
        if (platform::Node* root = m_screen->Root()) root->DestroyNow();
    }

    // A race on the road, then wrecked: the continue is on offer.
    void Wreck() {
        // Takes all the health the car has once the race runs; the step then turns the wreck into
        // the continue offer and not yet into the game over.
        BeginEndless();
        DriveToGame();
        Controller::AdjustHealth(-Controller::GetVehicleHP());
        Step();
        ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    }
    static int Price() { return GameData::Instance().BuyPrices.GetGoldPrice(RewardsGameData::eRewards::continueGame); }
    void SetGold(int zGold) { User().Gold.Balance = zGold; }
    // The user-input slot and the backend's queues, a frame at a time.
    void Pump(int zFrames = 8) {
        // Frame comes first because it delivers the waiting input event, which may send a request;
        // PumpBackend then works on the reply. A payment therefore needs several rounds, while an
        // alert that needs no backend shows within two.
        for (int i = 0; i < zFrames; ++i) {
            Frame();
            PumpBackend();
        }
    }
    // The newest alert is the last in the list. The result is null both when no alert is open and
    // when the top one is of another kind.
    const DualChoiceAlertState* TopDualChoice() const {
        const auto& alerts = Game().Alerts().ActiveAlerts();
        return alerts.empty() ? nullptr : dynamic_cast<const DualChoiceAlertState*>(alerts.back().get());
    }
    EndlessPlayMode& Screen() { return *m_screen; }
    EndlessContinuePanelView& Offer() { return *Screen().m_continuePanel.Get(); }
    EndlessGamePanelView& GamePanel() { return *Screen().m_gamePanel.Get(); }
    static bool Shown(const platform::Ref<platform::Node>& zNode) { return zNode.Get()->IsActive(); }

    EndlessPlayMode* m_screen = nullptr;
};

TEST_F(EndlessPlayTest, TravelBuildsTheBaseAndEachRestingPopUpBanksItsPointsOnce) {
    BeginEndless();
    // This display state stands apart from the navigation, so only the update calls below move its
    // pop-ups on, by exactly the seconds given.
    EndlessPlayModeState display(std::make_shared<EndlessPlayModeParams>());
    IWritableGameSessionStateBase& race = Endless()->Writable();
    const auto update = [&](float zSeconds) { display.Writable().UpdateScore(*Endless(), zSeconds); };

    race.m_travelDistance = 100.0;
    race.m_driftDistance = 10.0;
    race.m_nearMisses = 2;
    // Drift and near misses each open a pop-up of their own, while the travelled distance goes to
    // the base score and opens none.
    update(STEP);
    ASSERT_EQ(display.BonusStates().size(), 2u);
    race.m_driftDistance = 20.0;  // still growing: the same pop-up
    update(0.5f);
    ASSERT_EQ(display.BonusStates().size(), 2u);
    EXPECT_EQ(display.BonusStates()[0].Value(), Endless()->DriftDistanceFeet());

    race.m_travelDistance = 250.0;
    update(0.9f);  // the drift has rested 1.4 s, the near misses a little more: both are spent
    // The update that uses up a pop-up's time doesn't bank it yet. The points arrive with the next
    // update, so the sum stays 0 here and holds both amounts one step later.
    EXPECT_EQ(display.BonusScore(), 0);
    update(STEP);
    const int drift = ScoreHelper::GetDriftScore(Endless()->DriftDistanceFeet());
    const int nearMisses = ScoreHelper::GetNearMissesScore(2);
    EXPECT_EQ(display.BonusScore(), drift + nearMisses);
    EXPECT_TRUE(display.BonusStates().empty());
    // A whole second without new drift or near misses must add nothing, which shows that the spent
    // pop-ups are gone and their amounts remembered as counted.
    update(1.0f);
    EXPECT_EQ(display.BonusScore(), drift + nearMisses) << "banked once";

    race.m_driftDistance = 25.0;  // growth after a rest opens a new pop-up with the new feet alone
    // LastDrift holds the drift feet that pop-ups have shown so far. It has to be read before the
    // update, which moves it on to the new total.
    const int counted = display.LastDrift;
    update(STEP);
    ASSERT_EQ(display.BonusStates().size(), 1u);
    EXPECT_EQ(display.BonusStates()[0].Value(), Endless()->DriftDistanceFeet() - counted);

    // The live base score has to agree with the travel component of the final score, or the figure
    // would jump when the results appear.
    const ScoreHelper::Score final = ScoreHelper::GetScoreForSession(*Endless(), true);
    EXPECT_EQ(display.BaseScore(), final.ScoreComponents.front().Value) << "the travel part of the final score";
    EXPECT_EQ(final.ScoreComponents.front().ScoreType, eScoreType::TravelDistance);
}

TEST_F(EndlessPlayTest, TheOfferShowsAfterTheWreckWithThePriceReadUntilItShows) {
    // Until the skip time has passed, the panel shows the skip container in place of the offer,
    // and each update compares the gold with the price again.
    Wreck();
    SetGold(Price());
    Offer().UpdateContinuePanel(*Endless());
    EXPECT_TRUE(Shown(Offer().m_skipContainer));
    EXPECT_FALSE(Shown(Offer().m_panelContainer));
    SetGold(Price() - 1);  // read again while the offer has not shown
    Offer().UpdateContinuePanel(*Endless());
    EXPECT_FALSE(Shown(Offer().m_buyContinueButton));
    EXPECT_TRUE(Shown(Offer().m_buyContinueButtonUnaffordable));

    SetGold(Price());  // exactly the price affords it
    // One step past the skip time brings the offer up on the next update. From then on its choice
    // of buttons is fixed, so a change in gold can't swap a button under the player's finger.
    EndlessFields().m_continueTimer = EndlessContinuePanelView::SKIP_SECONDS + STEP;
    Offer().UpdateContinuePanel(*Endless());
    EXPECT_TRUE(Shown(Offer().m_panelContainer));
    EXPECT_FALSE(Shown(Offer().m_skipContainer));
    EXPECT_TRUE(Shown(Offer().m_buyContinueButton));
    EXPECT_FALSE(Shown(Offer().m_buyContinueButtonUnaffordable));
    EXPECT_EQ(Offer().m_continueCostView.Get()->m_valueLabel.Get()->GetText(), Extensions::ToNumberString(Price()));
    SetGold(0);  // kept while it shows
    Offer().UpdateContinuePanel(*Endless());
    EXPECT_TRUE(Shown(Offer().m_buyContinueButton));
    // BeforeFirstRefresh drops that fixed choice. With the gold now at 0 the offer stays open but
    // changes to the unaffordable button.
    Offer().BeforeFirstRefresh(*Endless());  // back from the store: read afresh
    EXPECT_TRUE(Shown(Offer().m_panelContainer));
    EXPECT_TRUE(Shown(Offer().m_buyContinueButtonUnaffordable));

    EndlessGameInfoView& info = *Screen().m_infoPanel.Get();
    const EndlessPlayModeState display(std::make_shared<EndlessPlayModeParams>());
    info.RefreshView(*Endless(), display, STEP);
    EXPECT_TRUE(Shown(info.m_container)) << "the figures stay through the offer";
    EXPECT_FALSE(info.m_healthPanel.Get()->GetNode().IsActive()) << "the currency bar takes the hearts' place";
}

TEST_F(EndlessPlayTest, TheWreckEmptiesTheHeartsAndTheLastHeartsAlarmEndsWithTheContinue) {
    BeginEndless();
    DriveToGame();
    EndlessGameInfoView& info = *Screen().m_infoPanel.Get();
    const HealthPanel& hearts = *info.m_healthPanel.Get();
    const platform::anim::Animator& alarm = *hearts.m_lowHPAnimator.Get();
    const EndlessPlayModeState display(std::make_shared<EndlessPlayModeParams>());
    // The view takes its starting values here, before the first RefreshView of the race.
    info.BeforeFirstRefresh(*Endless());
    const auto frame = [&] {
        Step();
        info.RefreshView(*Endless(), display, STEP);
    };
    // Leaves exactly one heart. If the car had 6 points and a heart were worth 2, this would take
    // 4 and leave 2.
    Controller::AdjustHealth(-(Controller::GetVehicleHP() - HealthPanelBase::HIT_POINTS_PER_HEART));
    frame();
    frame();
    ASSERT_TRUE(alarm.IsInState(HealthPanelBase::LOW_HP_STATE)) << "one heart left";

    Controller::AdjustHealth(-Controller::GetVehicleHP());
    frame();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    // Read in the frame of the wreck, while the hearts are still on view; once the offer stands
    // they are hidden.
    EXPECT_EQ(hearts.LastScaledHP(), 0.0f) << "the wrecked car shows no heart left";
    while (Endless()->ContinueTimer() <= EndlessContinuePanelView::SKIP_SECONDS) frame();
    frame();  // the offer stands and the hearts are hidden
    ASSERT_FALSE(hearts.GetNode().IsActive());

    // Raises the result of a watched advert directly, so no video has to run for this test.
    EventProcessor::TriggerEvent(EndlessContinueEvent(EndlessContinueEvent::eContinueType::advert));
    frame();
    frame();
    EXPECT_TRUE(hearts.GetNode().IsActive());
    // The scaled value counts in hearts, so full health equals the number of heart sprites.
    EXPECT_FLOAT_EQ(hearts.LastScaledHP(), static_cast<float>(hearts.NumHeartSprites()));
    // The alarm was sounding when the hearts were hidden. Being shown again at full health has to
    // take the animator out of that state too.
    EXPECT_FALSE(alarm.IsInState(HealthPanelBase::LOW_HP_STATE)) << "the full hearts still sound the alarm";
}

TEST_F(EndlessPlayTest, TheDisplayScoreComesBackFromAStackedScreenAsItWent) {
    // The mode has to be registered before the change event, as here the navigation itself builds
    // the state and restores it.
    RegisterEndlessPlayState();
    BeginEndless();
    DriveToGame();
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<EndlessPlayModeParams>()));
    Settle();
    // Looks the state up at each use, because stacking another screen makes a different state
    // current. It is null while any other mode is on top.
    const auto display = [this] { return dynamic_cast<const EndlessPlayModeState*>(Game().Modes().CurrentState()); };
    Steps(120);
    // Drift added at one stroke opens a pop-up that is still unbanked when the race is left, the
    // part of the score that could most easily get lost.
    Endless()->Writable().m_driftDistance += 50.0;
    Step();
    ASSERT_TRUE(display());
    ASSERT_GT(display()->BaseScore(), 0);
    ASSERT_FALSE(display()->BonusStates().empty()) << "a drift pop-up still showing";
    Controller::AdjustHealth(-Controller::GetVehicleHP());  // the offer, where the store is one tap away
    Step();
    ASSERT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);
    // The total as the player sees it, including points still in pop-ups. With a base of 300, 40
    // banked and a pop-up of 25 it is 365, and the restored display has to reach 365 with nothing
    // pending.
    int shown = display()->BaseScore() + display()->BonusScore();
    for (const ScoreBonusState& popUp : display()->BonusStates()) shown += popUp.GetScore();

    Go(eMode::Settings, eNavStackAction::STACK);  // stacked over the race as the store is
    EventProcessor::TriggerEvent(BackEvent());
    Settle();
    ASSERT_EQ(CurrentMode(), eMode::EndlessPlay);
    ASSERT_TRUE(display());
    EXPECT_EQ(display()->BaseScore() + display()->BonusScore(), shown);
    // One update after the return shows whether the counted amounts were restored too. If they
    // started at zero, the race's whole drift would open a pop-up again and be added twice.
    Step();
    EXPECT_TRUE(display()->BonusStates().empty()) << "what was counted before is not counted again";
}

TEST_F(EndlessPlayTest, GoldAtThePriceContinuesAndTooLittleOffersTheStoreOverTheRace) {
    Wreck();
    int storeOpened = 0;
    SetGold(Price() - 1);
    // The second callback is the way to the store. It runs only when the player picks that button
    // on the alert, so the counter is still 0 after the event.
    EventProcessor::TriggerUserInputEvent(EndlessPlayPayToContinueEvent([] {}, [&storeOpened] { ++storeOpened; }));
    Pump(2);
    const DualChoiceAlertState* alert = TopDualChoice();
    ASSERT_TRUE(alert);
    alert->Params().RightButtonCallback();
    EXPECT_EQ(storeOpened, 1) << "the alert's store button is the offer's way to the store";
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);

    // Exactly the price is enough. The race goes on only after the backend has answered the
    // payment, hence the longer pump.
    SetGold(Price());
    EventProcessor::TriggerUserInputEvent(EndlessPlayPayToContinueEvent([] {}, [] {}));
    Pump();
    ASSERT_TRUE(Endless());
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::game);
    EXPECT_TRUE(Endless()->UsedContinue());
}

TEST_F(EndlessPlayTest, APaymentWhoseReplyOutlivesItsRaceDoesNotContinueTheNextOne) {
    // Gold for two continues, so a lack of gold can't be what keeps the second race waiting.
    SetGold(2 * Price());
    Wreck();
    EventProcessor::TriggerEvent(EndlessContinueEvent(EndlessContinueEvent::eContinueType::gold));
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));  // left before the reply
    // The new race stands in the same phase as the one that paid. A late reply that looked only at
    // the phase would therefore continue this one.
    Wreck();
    Pump();
    ASSERT_TRUE(Endless());
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::continue_game) << "the old race's payment is not this one's";
    EXPECT_FALSE(Endless()->UsedContinue());
}

TEST_F(EndlessPlayTest, AnAdvertsSuccessContinuesOnALaterFrameAndAFailureShowsTheNoAdvertAlert) {
    Ads::Init();
    Frame();
    Wreck();
    // With no video to show, the press must lead to an alert and leave the offer open.
    platform::AdMediation::Instance().SetVideoAvailable(false);
    Frame();
    EndlessPlayModeInputs::OnWatchAdToContinuePressed();
    Pump(2);
    EXPECT_TRUE(Game().Alerts().HasActiveAlerts()) << "no video: the no-advert alert";
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::continue_game);

    platform::AdMediation::Instance().SetVideoAvailable(true);
    Frame();
    EndlessPlayModeInputs::OnWatchAdToContinuePressed();
    bool continuedInItsFrame = false;
    // The loop allows the video's full length and ten more frames for the result to come through,
    // and stops as soon as the race runs.
    for (int i = 0; i < platform::AdMediation::VIDEO_FRAMES + 10 && Endless()->GamePhase() != eGamePhase::game; ++i) {
        const bool before = Endless()->GamePhase() == eGamePhase::continue_game;
        Frame();
        // Only the first frame after the press can set this flag, because of the i == 0 test. A
        // continue in any later frame leaves it false, which is what the check below wants.
        continuedInItsFrame |= before && Endless()->GamePhase() == eGamePhase::game && i == 0;
    }
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::game);
    EXPECT_FALSE(continuedInItsFrame);
    EXPECT_TRUE(Endless()->UsedContinue());
}

TEST_F(EndlessPlayTest, GivingUpEndsTheRaceWithTheGameOverPanelAtOnce) {
    Wreck();
    EventProcessor::TriggerUserInputEvent(EndlessPlayDontContinueEvent());
    Frame();
    ASSERT_TRUE(Endless());
    EXPECT_EQ(Endless()->GamePhase(), eGamePhase::gameover);
    // The step lets the race move on in its new phase before the panel reads it; the panel then
    // shows on its first refresh.
    Step();
    Screen().m_gameOverPanel.Get()->Refresh(*Endless(), STEP);
    EXPECT_TRUE(Shown(Screen().m_gameOverPanel.Get()->m_container));
    EXPECT_FALSE(EndlessGameInfoView::ContainerShown(*Endless()));
}

TEST_F(EndlessPlayTest, TheBoostButtonShowsOnlyWhileABoostWaitsInPlay) {
    struct Case {
        const char* name;
        eBoost boost;
        bool used, paused;
        eGamePhase phase;
        bool shown;
    };
    // The first row meets every condition, and each other row breaks just one of them, so a
    // failure names the condition that went unheeded.
    const Case cases[] = {
        {"armed", eBoost::nitrous, false, false, eGamePhase::game, true},
        {"fired", eBoost::nitrous, true, false, eGamePhase::game, false},
        {"paused", eBoost::nitrous, false, true, eGamePhase::game, false},
        {"none chosen", eBoost::none, false, false, eGamePhase::game, false},
        {"intro", eBoost::nitrous, false, false, eGamePhase::intro, false},
        {"wrecked", eBoost::nitrous, false, false, eGamePhase::continue_game, false},
    };
    BeginEndless();
    for (const Case& c : cases) {
        // Each pass writes all four inputs, so no row depends on the one before it.
        EndlessFields().m_selectedBoost = c.boost;
        EndlessFields().m_usedBoost = c.used;
        Endless()->Writable().m_paused = c.paused;
        Endless()->Writable().m_gamePhase = c.phase;
        GamePanel().Refresh(*Endless());
        EXPECT_EQ(Shown(GamePanel().m_boostContainer), c.shown) << c.name;
    }
    EXPECT_EQ(GamePanel().m_boostIcon.Get()->m_spriteName,
              GameDataHelper::GetBoostSpriteNameForID(eBoost::nitrous).SpriteName);
}

TEST_F(EndlessPlayTest, TheBoostButtonLiesInTheInputExclusionAreaAtEverySize) {
    platform::Node& button = *GamePanel().m_boostButton.Get();
    for (const platform::Vec2& size :
         {platform::Vec2(540, 960), platform::Vec2(1080, 1920), platform::Vec2(720, 1280), platform::Vec2(320, 480),
          platform::Vec2(1280, 720), platform::Vec2(1600, 2560)}) {
        platform::ui::UiScreen::Set(static_cast<int>(size.x), static_cast<int>(size.y), 160.0f);
        // The button is fitted for the new size first and the layouts are brought up to date next.
        // Read before that, the rectangle would still be the one from the previous size.
        EndlessGamePanelView::FitToInputExcludeArea(button);
        platform::ui::Canvas::UpdateAllLayouts();
        // The area follows from the screen width alone and is the region where a touch doesn't
        // steer the car, so a button reaching out of it would turn a tap into steering.
        const auto area = KorvaneGameManagerObject::InputExcludeAreaFor(static_cast<int>(size.x));
        const platform::ui::Rect rect = platform::ui::RectOf(button).ScreenRect();
        const platform::ui::Rect allowed =
            platform::ui::Rect::FromPositionSize({static_cast<float>(area.x), static_cast<float>(area.y)},
                                                 {static_cast<float>(area.width), static_cast<float>(area.height)});
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        // Half a pixel of slack absorbs rounding between the whole-number area and the laid-out
        // rectangle: with a left edge at 100, 99.5 still passes.
        EXPECT_GE(rect.min.x, allowed.min.x - 0.5f) << at;
        EXPECT_GE(rect.min.y, allowed.min.y - 0.5f) << at;
        EXPECT_LE(rect.max.x, allowed.max.x + 0.5f) << at;
        EXPECT_LE(rect.max.y, allowed.max.y + 0.5f) << at;
        EXPECT_GT(rect.Width(), 60.0f) << at << ": large enough for a thumb";
    }
}

TEST_F(EndlessPlayTest, TheForkPanelStaysThreeSecondsOfWallClockAfterTheChoice) {
    // A simulated clock moves only when told to, so the three seconds can be measured to the
    // millisecond.
    platform::Clock::Simulate(platform::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 29)));
    BeginEndless();
    EndlessSplitPanelView& split = *GamePanel().m_splitPanel.Get();
    IWritableEndlessSessionState& fork = EndlessFields();
    fork.m_inSplitRoute = true;
    fork.m_leftStage = eStage::Casino;
    fork.m_rightStage = eStage::Marina;
    // The car is on the right, so before any choice the right card is highlighted and the left one
    // shrinks to OTHER_SCALE.
    fork.m_carOnLeftSideOfTrack = false;
    split.UpdateSplitRoute(*Endless());
    ASSERT_TRUE(split.Shown());
    EXPECT_TRUE(Shown(split.m_rightHighlight));
    EXPECT_FALSE(Shown(split.m_leftHighlight));
    EXPECT_FLOAT_EQ(split.m_leftContainer.Get()->LocalScale().x, EndlessSplitPanelView::OTHER_SCALE);
    EXPECT_EQ(split.m_leftStageName.Get()->GetText(), GameDataHelper::GetStageDisplayName(eStage::Casino));

    // The choice goes to the side the car was not on, so the scale and the marks have to change
    // over: left grows to CHOSEN_SCALE and right gets the no-entry sign.
    fork.m_splitChoice = EndlessSessionState::eSplitChoice::left;
    fork.m_choiceTime = platform::Clock::LocalNow();
    Endless()->Writable().m_paused = true;  // the wall clock runs on
    split.UpdateSplitRoute(*Endless());
    EXPECT_TRUE(Shown(split.m_rightNoEntry));
    EXPECT_FALSE(Shown(split.m_leftNoEntry));
    EXPECT_TRUE(Shown(split.m_splitLeftIconContainer));
    EXPECT_FALSE(Shown(split.m_splitIconContainer));
    EXPECT_FLOAT_EQ(split.m_leftContainer.Get()->LocalScale().x, EndlessSplitPanelView::CHOSEN_SCALE);
    // At 2900 ms the panel still shows. The 100 ms added below make exactly 3000, which already
    // counts as over.
    platform::Clock::Advance(std::chrono::milliseconds(2900));
    split.UpdateSplitRoute(*Endless());
    EXPECT_TRUE(split.Shown());
    platform::Clock::Advance(std::chrono::milliseconds(100));
    split.UpdateSplitRoute(*Endless());
    EXPECT_FALSE(split.Shown());
    // The clock is shared by the whole test program, so it has to go back to real time.
    platform::Clock::UseSystemClock();
}

TEST_F(EndlessPlayTest, EachMessageIsTakenOnceAndItsAnimationStartsAndEndsUnseen) {
    BeginEndless();
    EndlessGameMessagePanelView& panel = *Screen().m_messagePanel.Get();
    platform::anim::Animator& animator = *panel.m_animator.Get();
    const auto alpha = [&panel] { return panel.GetNode().Get<platform::ui::CanvasGroup>()->Alpha(); };
    for (const eMessageType type : {eMessageType::simple, eMessageType::pulse, eMessageType::delayPulse}) {
        EventProcessor::TriggerEvent(GameMessageEvent(true, type, "EXTRA TIME 40s"));
        // Taking the message clears it from the session, so a second update would not start the
        // same animation again.
        panel.UpdateMessage(*Endless());
        EXPECT_FALSE(Endless()->HasGameMessage()) << "taken: " << platform::EnumName(type);
        EXPECT_EQ(panel.m_messageLabel.Get()->GetText(), "EXTRA TIME 40s");
        // Applies the pose at the animation's start without moving time on. The label must be
        // invisible there, or it would flash up for a frame.
        animator.Sample();
        EXPECT_FLOAT_EQ(alpha(), 0.0f) << platform::EnumName(type) << " at its start";
        float brightest = 0.0f;
        // The brightest value is kept over the whole run because the three types peak at different
        // moments. The 240 steps have to outlast the longest of them, since the last check wants
        // the label faded out again.
        for (int frame = 0; frame < 240; ++frame) {
            animator.Advance(STEP);
            brightest = std::max(brightest, alpha());
        }
        EXPECT_FLOAT_EQ(brightest, 1.0f) << platform::EnumName(type);
        EXPECT_FLOAT_EQ(alpha(), 0.0f) << platform::EnumName(type) << " at its end";
    }
}

// The checkpoint's extra time comes as the car enters the fork, just before the stage cards show: at the fork a
// message keeps clear of the cards; on a stage it shows on the horizon, in the middle of the screen.
TEST_F(EndlessPlayTest, AMessageAtTheForkKeepsClearOfTheStageCards) {
    BeginEndless();
    EndlessGameMessagePanelView& panel = *Screen().m_messagePanel.Get();
    EndlessSplitPanelView& split = *GamePanel().m_splitPanel.Get();
    IWritableEndlessSessionState& fork = EndlessFields();
    struct Case {
        const char* name;
        // The first two are written to the session; atFork is the expected outcome. The second row
        // matters most: the car has entered the fork, but the cards' own flag isn't up yet.
        bool inSplit, inSplitRoute, atFork;
    };
    for (const platform::Vec2& size : {platform::Vec2(720, 1280), platform::Vec2(1080, 2340)}) {
        platform::ui::UiScreen::Set(static_cast<int>(size.x), static_cast<int>(size.y), 160.0f);
        for (const Case& c : {Case{"on a stage", false, false, false}, Case{"entering the fork", true, false, true},
                              Case{"in the fork", true, true, true}, Case{"past the fork", false, false, false}}) {
            const std::string at = fmt::format("{} at {}x{}", c.name, size.x, size.y);
            // These have to be set before UpdateMessage, which picks the message's place from
            // them.
            fork.LastStageWasSplit = c.inSplit;
            fork.m_inSplitRoute = c.inSplitRoute;
            EventProcessor::TriggerEvent(GameMessageEvent(true, eMessageType::pulse, "EXTRA TIME 110s"));
            panel.UpdateMessage(*Endless());
            // Raised only after the message has been placed, so the cards are laid out for the
            // comparison without influencing where the message went.
            fork.m_inSplitRoute = true;  // the cards as they show in the fork
            split.UpdateSplitRoute(*Endless());
            platform::ui::Canvas::UpdateAllLayouts();
            const platform::ui::Rect message = platform::ui::RectOf(panel.GetNode()).ScreenRect();
            if (!c.atFork) {
                // On a stage the middle of the message lies at half the height, within a pixel:
                // 640 on the 1280 screen and 1170 on the 2340 one.
                EXPECT_NEAR(message.Center().y, size.y / 2.0f, 1.0f) << at;
                continue;
            }
            // An empty intersection means that message and card share no area. Both cards are
            // checked, as the message could clear one and still cover the other.
            for (const platform::Ref<platform::Node>& card : {split.m_leftContainer, split.m_rightContainer}) {
                EXPECT_TRUE(message.Intersect(platform::ui::RectOf(*card.Get()).ScreenRect()).IsEmpty()) << at;
            }
            // Staying clear of the cards isn't enough by itself, since a message pushed off the
            // screen would manage that as well.
            EXPECT_LT(message.max.y, size.y) << at << ": on the screen";
            EXPECT_GT(message.min.y, 0.0f) << at << ": on the screen";
        }
    }
}

}  // namespace
}  // namespace Tessarine::Game::test
