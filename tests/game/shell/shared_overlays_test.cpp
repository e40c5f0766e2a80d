/*
 * Drives the pause menu, the top bar and the leaderboard rows, and checks the state and the views
 * that come out. The pause and top bar tests put lambdas into the singletons RaceLink and
 * TopBarLinks, so that pausing, quitting and the cash balance go through fields of the fixture,
 * and each fixture empties its singleton again when it goes. Input arrives as events or a back
 * press; a test then steps frames or calls RefreshView by hand and reads the result. The counter
 * and leaderboard tests enter no mode and work on their objects directly.
 */
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/framework_fixture.h"
#include "game/shell/overlays/layout.h"
#include "game/shell/overlays/leaderboards_overlay.h"
#include "game/shell/overlays/pause_overlay.h"
#include "game/shell/overlays/race_link.h"
#include "game/shell/overlays/top_bar.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;

class PauseOverlayTest : public FrameworkTest {
protected:
    PauseOverlayTest() {
        OverlayStateFactory::Register(eOverlayType::Pause, &OverlayStateFactory::Create<PauseOverlayState>);
        RaceLink& race = RaceLink::Instance();
        // The links are filled before the fixture enters a race, so that an overlay state which
        // starts with the race already finds a session to ask about.
        race.hasCurrentSession = [] { return true; };
        race.currentPhase = [] { return RaceLink::eGamePhase::game; };
        race.activeSessionType = [this] { return session; };
        // The session's pause is a flip while the engine's is a set value, so one toggle too many
        // shows up as the two flags disagreeing.
        race.toggleSessionPause = [this] { sessionPaused = !sessionPaused; };
        race.pauseEngine = [this](bool zPaused) { enginePaused = zPaused; };
        race.endSessionAsQuit = [this] { ++quits; };
        Settle();
        Go(eMode::ClassicPlay);
    }
    // The lambdas capture this fixture, and the singleton outlives it: left in place, they would
    // point at a destroyed object in the next test.
    ~PauseOverlayTest() override { RaceLink::Instance() = {}; }
    const PauseOverlayState& Pause() { return *PauseController().State(); }

    // Read through the link at each call, so a test can change the session after the race has
    // begun.
    RaceLink::eSession session = RaceLink::eSession::Classic;
    bool sessionPaused = false;
    bool enginePaused = false;
    int quits = 0;
};

// The first toggle goes in as user input and gets a frame before the checks; the second is
// triggered directly and its effect is read at once, with no frame between.
TEST_F(PauseOverlayTest, TheToggleMovesMenuEngineAndSessionTogether) {
    EXPECT_TRUE(Pause().InClassic());
    EXPECT_FALSE(Pause().InOnBoarding());
    EventProcessor::TriggerUserInputEvent(PauseOverlayTogglePauseEvent());
    Frame();
    EXPECT_TRUE(Pause().InMenu());
    EXPECT_TRUE(enginePaused);
    EXPECT_TRUE(sessionPaused);
    EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
    EXPECT_FALSE(Pause().InMenu() || enginePaused || sessionPaused);
}

TEST_F(PauseOverlayTest, WithoutASessionTheMenuFlipsAndTheMissIsLogged) {
    session = RaceLink::eSession::None;
    EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
    EXPECT_TRUE(Pause().InMenu());
    // ElementsAre wants exactly this one line, so a second complaint in the log would fail the
    // test too.
    EXPECT_THAT(errors.Lines(), ElementsAre("Pause Session None Not Handled"));
}

// The left button of the question backs out and leaves the race paused under its menu; the right
// one closes the menu, lets the engine run and ends the session once.
TEST_F(PauseOverlayTest, QuitAsksFirstAndOnlyTheQuitButtonEndsTheRace) {
    EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
    EventProcessor::TriggerEvent(PauseOverlayQuitEvent());
    Frame();
    // The question is found as the first active alert, and the cast gives null if an alert of
    // another kind is showing.
    auto* confirm = dynamic_cast<DualChoiceAlert*>(root->AlertManager().ActiveViews().at(0).Get());
    ASSERT_NE(confirm, nullptr);
    confirm->OnLeftPressed();
    Frame();
    EXPECT_TRUE(Pause().InMenu());
    EXPECT_EQ(quits, 0);

    EventProcessor::TriggerEvent(PauseOverlayQuitEvent());
    Frame();
    dynamic_cast<DualChoiceAlert*>(root->AlertManager().ActiveViews().at(0).Get())->OnRightPressed();
    EXPECT_FALSE(Pause().InMenu());
    EXPECT_FALSE(enginePaused);
    EXPECT_EQ(quits, 1);
}

// In the tutorial the menu offers no way out, and the one button left sits in the middle of the card.
TEST_F(PauseOverlayTest, ResumeTakesTheWholeRowWhereQuitIsNotOffered) {
    PauseOverlay& view = BuildPauseOverlay();
    platform::Node& card = *view.GetNode().Find("Canvas/Panel/Menu/Card");
    // Signed distance from the card's centre to the Resume button's, positive to the right. The
    // refresh decides which buttons are active, and the layout must run after it, or the
    // rectangles would still be those of the previous mode.
    const auto offCentre = [&] {
        view.RefreshView();
        platform::ui::Canvas::UpdateAllLayouts();
        const auto middle = [](platform::Node& zNode) { return platform::ui::RectOf(zNode).ScreenRect().Center().x; };
        return middle(*view.m_resumeButton.Get()) - middle(card);
    };
    view.BeforeFirstRefresh();
    EXPECT_GT(offCentre(), 50.0f);
    EXPECT_TRUE(view.m_quitButton->IsActive());

    Go(eMode::OnBoardingPlay);
    EXPECT_NEAR(offCentre(), 0.0f, 0.5f);
    EXPECT_FALSE(view.m_quitButton->IsActive());

    // Going back to a race shows that the centred layout is undone again, not just applied once.
    Go(eMode::ClassicPlay);
    EXPECT_GT(offCentre(), 50.0f);
    EXPECT_TRUE(view.m_quitButton->IsActive());
}

// What the menu shows a player: the colour of every word on it, and whether its card wears the arcade rim.
TEST_F(PauseOverlayTest, TheClassicRaceMenuWearsTheClassicLookAndTheOthersTheStandardOne) {
    PauseOverlay& view = BuildPauseOverlay();
    platform::Node& menu = *view.m_pauseMenu.Get();
    // Gathers the colour of each text under the menu, depth first. An inactive node ends the walk
    // for its whole subtree, so words that a player cannot see are not counted. The lambda takes
    // itself as an argument because it cannot name itself inside its own body.
    const auto wordColours = [&menu] {
        std::vector<platform::Color> colours;
        const auto walk = [&colours](const auto& zSelf, platform::Node& zNode) -> void {
            if (!zNode.IsActive()) return;
            if (const auto* text = zNode.Get<platform::ui::Text>()) colours.push_back(text->GetColor());
            for (int i = 0; i < zNode.ChildCount(); ++i) zSelf(zSelf, zNode.Child(i));
        };
        walk(walk, menu);
        return colours;
    };
    const std::vector<platform::Color> arcade = {theme::retro::PINK, theme::retro::CYAN, theme::retro::YELLOW,
                                                 platform::WithAlpha(theme::retro::INK, 1.0f)};
    // Both sides are compared at full opacity, so a palette colour drawn half transparent still
    // counts as arcade.
    const auto isArcade = [&arcade](platform::Color zColour) {
        return std::ranges::find(arcade, platform::WithAlpha(zColour, 1.0f)) != arcade.end();
    };
    // One race mode, with the answer expected both from InClassic and from the look of the menu.
    struct Case {
        eMode race;
        bool classic;
    };
    for (const Case& c : {Case{eMode::EndlessPlay, false}, Case{eMode::ClassicPlay, true}}) {
        SCOPED_TRACE(platform::EnumName(c.race));
        Go(eMode::Home);  // between two races, so that the overlay starts again with the second
        Go(c.race);
        ASSERT_EQ(Pause().InClassic(), c.classic);
        EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
        view.BeforeFirstRefresh();
        ASSERT_TRUE(menu.IsActive());
        const std::vector<platform::Color> words = wordColours();
        // The count guards the loop below, which would pass without checking anything if no words
        // were found.
        EXPECT_EQ(words.size(), 3u) << "the title and the two buttons' captions, once each";
        for (const platform::Color& colour : words) EXPECT_EQ(isArcade(colour), c.classic);
        const platform::Node* rim = menu.Find("Card/ClassicLook");
        // A rim that was never built counts the same as one that is switched off.
        EXPECT_EQ(rim && rim->IsActive(), c.classic) << "the card's arcade rim";
        // Closes the menu and flips the session's pause back, so the next case starts from an
        // unpaused race and its toggle opens the menu.
        EventProcessor::TriggerEvent(PauseOverlayTogglePauseEvent());
    }
}

// Each call moves on from the figure now shown, not from where the rise began, by the part of a
// second gathered so far: 0.25 of 100 gives 125, then 0.5 of the remaining 75 gives 162, and the
// full second lands on 200. Run answers true on the call that starts a rise, and false while the
// rise goes on or when the figure falls.
TEST(TopBarCounter, RunsToItsTargetWithinASecondAndDownAtOnce) {
    TopBarCounter counter;
    counter.Reset(100);
    EXPECT_TRUE(counter.Run(200, 0.25f));
    EXPECT_EQ(counter.shown, 125);
    EXPECT_FALSE(counter.Run(200, 0.25f));
    EXPECT_EQ(counter.shown, 162);  // floor(125 + 75 * 0.5)
    counter.Run(200, 0.5f);
    EXPECT_EQ(counter.shown, 200);
    // The fraction is 0.25 again here: had the fall kept the full second reached by the rise, it
    // would have landed on 150 in this one call.
    EXPECT_FALSE(counter.Run(150, 0.25f));
    EXPECT_EQ(counter.shown, 187);  // floor(200 - 50 * 0.25): a fall moves at once
    // A second rise restarts the timer.
    EXPECT_TRUE(counter.Run(400, 0.1f));
    EXPECT_FLOAT_EQ(counter.timer, 0.1f);
}

class TopBarTest : public FrameworkTest {
protected:
    TopBarTest() {
        TopBarLinks::Instance().quitApplication = [this] { ++quits; };
        // Reads the field at each call, so a test changes the player's balance by assigning to
        // cash.
        TopBarLinks::Instance().cashBalance = [this] { return cash; };
        Settle();
        Go(eMode::Home);
        topBar.BeforeFirstRefresh();
    }
    ~TopBarTest() override { TopBarLinks::Instance() = {}; }

    int quits = 0;
    int64_t cash = 0;
    // A bare bar with no labels or buttons assigned here, enough for the back key and the
    // counters' figures. Tests that look at labels, buttons or sparks use BuildTopBar instead.
    CommonTopBarOverlay& topBar = platform::Node::Create("TopBar").Add<CommonTopBarOverlay>();
};

// Two screens are stacked on Home, so a press that counted twice would go past the Garage and end
// at Home.
TEST_F(TopBarTest, OnePressOfTheBackKeyGoesBackOnce) {
    Go(eMode::Garage, eNavStackAction::STACK);
    Go(eMode::Settings, eNavStackAction::STACK);
    PressBack();
    topBar.RefreshView();
    Frame();
    topBar.RefreshView();  // the next frame of the same press reports nothing
    Settle();
    EXPECT_EQ(CurrentMode(), eMode::Garage);
}

// No frame passes between the two refreshes, so it is the same press that is held back during the
// wait and then acted on. With nothing stacked on Home, going back means quitting.
TEST_F(TopBarTest, TheBackKeyWaitsWhileAReplyIsAwaitedAndQuitsFromAnEmptyHome) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    PressBack();
    topBar.RefreshView();
    EXPECT_EQ(quits, 0);
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    topBar.RefreshView();
    EXPECT_EQ(quits, 1);
}

TEST_F(TopBarTest, TheCountersFollowOnlyTheRefreshEventAndFreezeUnderAPopup) {
    cash = 500;
    topBar.RefreshView();
    // The balance has changed but no event has told the bar, so the counter stays where it was.
    EXPECT_EQ(topBar.Cash().shown, 0);
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
    // Opened before the bar has refreshed even once since the event, so the count towards 500 must
    // not start at all.
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PopupParams>(ePopupTypes::buyCrate, true)));
    topBar.RefreshView();
    EXPECT_EQ(topBar.Cash().shown, 0);
    EventProcessor::TriggerEvent(ChangePopupPhaseEvent(ePopupTypes::buyCrate, ePopupPhase::DISMISSED));
    Frame();
    // Seventy frames at sixty a second are a little over the second that a counter takes to reach
    // its target.
    for (int i = 0; i < 70; ++i, Frame()) topBar.RefreshView();
    EXPECT_EQ(topBar.Cash().shown, 500);
    EXPECT_EQ(topBar.Gold().shown, 0);
}

// The bar that comes in under an open alert, as Home's does under the offline alert, shows its figures and the
// buttons of its screen at once, and its counters wait for the alert to close.
TEST_F(TopBarTest, ABarThatComesInUnderAnAlertShowsItsFiguresAndNoBackButtonAtHome) {
    cash = 5000;
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
    // The alert is up before the bar is built. The 5,000 below can therefore not come from a
    // count, which would also show a lower figure after a single refresh.
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<TestAlertParams>()));
    CommonTopBarOverlay& built = BuildTopBar();
    built.CreateManual();
    built.BeforeFirstRefresh();
    built.RefreshView();
    EXPECT_EQ(built.m_cashLabel->GetText(), "5,000");
    EXPECT_EQ(built.m_goldLabel->GetText(), "0");
    EXPECT_FALSE(built.m_backButton->IsActive()) << "Home has nothing to go back to";

    Go(eMode::Garage, eNavStackAction::STACK);
    // A fall would normally start to show on the first refresh, so an unchanged label means that
    // the counter is held.
    cash = 4000;
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
    built.RefreshView();
    EXPECT_TRUE(built.m_backButton->IsActive()) << "the buttons follow the screen under the alert";
    EXPECT_EQ(built.m_cashLabel->GetText(), "5,000") << "the counter waits for the alert";
}

// Sparks burst from a counter each time its figure rises, and from that counter alone; a fall bursts nothing.
TEST_F(TopBarTest, ARiseBurstsSparksFromItsCounterAndAFallDoesNot) {
    CommonTopBarOverlay& built = BuildTopBar();
    built.CreateManual();
    built.BeforeFirstRefresh();
    built.SetActive(true);
    ASSERT_EQ(built.m_cashBursts.size(), 1u);
    ASSERT_EQ(built.m_goldBursts.size(), 1u);
    UiSparkles& cashSparks = *built.m_cashBursts[0].Get();
    UiSparkles& goldSparks = *built.m_goldBursts[0].Get();
    EXPECT_EQ(cashSparks.Alive(), 0);
    // Each change of balance needs its own refresh event, and the burst is expected within the
    // very next RefreshView, before a frame has passed.
    cash = 500;
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
    built.RefreshView();
    EXPECT_GT(cashSparks.Alive(), 0);
    EXPECT_EQ(goldSparks.Alive(), 0);
    Frames(90);  // a second and a half: the burst has died away
    EXPECT_EQ(cashSparks.Alive(), 0);
    cash = 100;
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
    built.RefreshView();
    EXPECT_EQ(cashSparks.Alive(), 0);
}

// Every balance up to 9,999,999 reads whole inside its counter's field and clear of its "+", at one size, on a short
// and on a tall phone.
TEST_F(TopBarTest, EveryBalanceUpToTenMillionReadsWholeAtOneSizeClearOfThePlus) {
    CommonTopBarOverlay& built = BuildTopBar();
    built.CreateManual();
    built.BeforeFirstRefresh();
    built.SetActive(true);
    // The label and the plus sign each measure in their own local space; both corners are carried
    // over to the canvas so that the two boxes can be compared.
    const auto onCanvas = [](const platform::ui::RectTransform& zRect, const platform::ui::Rect& zLocal) {
        return platform::ui::Rect{zRect.LocalToCanvas(zLocal.min), zRect.LocalToCanvas(zLocal.max)};
    };
    // Finds the first text that reads "+" under the button and returns its parent, whose rectangle
    // stands for the whole sign rather than for the glyph alone.
    const auto plusSign = [](platform::Node& zButton) -> platform::Node* {
        platform::Node* found = nullptr;
        zButton.Walk([&](platform::Node& zNode) {
            const auto* text = zNode.Get<platform::ui::Text>();
            if (!found && text && text->GetText() == "+") found = zNode.Parent();
        });
        return found;
    };
    // The screen's size and density are global, so they are kept here and put back at the end for
    // the tests that follow.
    const platform::Vec2 before = platform::ui::UiScreen::Pixels();
    const float dpi = platform::ui::UiScreen::Dpi();
    float size = -1.0f;
    for (const platform::Vec2& screen : {platform::Vec2(540, 960), platform::Vec2(1080, 2340)}) {
        platform::ui::UiScreen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), 160.0f);
        for (const int64_t balance : {0, 999, 622'852, 1'234'567, 9'999'999}) {
            for (auto [label, button] : {std::pair{built.m_cashLabel.Get(), built.m_cashButton.Get()},
                                         std::pair{built.m_goldLabel.Get(), built.m_goldButton.Get()}}) {
                ASSERT_TRUE(label && button);
                const std::string figure = Extensions::ToNumberString(balance);
                SCOPED_TRACE(fmt::format("{} at {}x{}", figure, screen.x, screen.y));
                label->SetText(figure);
                platform::ui::Canvas::UpdateAllLayouts();
                const platform::ui::Rect field = label->Transform().LocalRect();
                // The bounds of the text as laid out, checked against the field with half a unit
                // of tolerance for rounding.
                const platform::ui::Rect text = label->TextBounds();
                EXPECT_GE(text.min.x, field.min.x - 0.5f);
                EXPECT_LE(text.max.x, field.max.x + 0.5f);
                EXPECT_LE(text.Height(), field.Height() + 0.5f);
                const platform::Node* sign = plusSign(*button);
                ASSERT_TRUE(sign);
                const platform::ui::RectTransform& signRect = platform::ui::RectOf(const_cast<platform::Node&>(*sign));
                const platform::ui::Rect plus = onCanvas(signRect, signRect.LocalRect());
                const platform::ui::Rect shown = onCanvas(label->Transform(), text);
                // Two boxes are clear of each other if they are separated along either axis; edges
                // that just touch still pass.
                const bool apart = shown.max.x <= plus.min.x || plus.max.x <= shown.min.x ||
                                   shown.max.y <= plus.min.y || plus.max.y <= shown.min.y;
                EXPECT_TRUE(apart) << "the figure runs under the +";
                // The first figure measured sets the size, with -1 meaning none yet. The other
                // nineteen of the 2 screens x 5 balances x 2 counters must match it, so a long
                // balance may not shrink to fit.
                if (size < 0.0f) size = label->ShownSize();
                EXPECT_FLOAT_EQ(label->ShownSize(), size);
            }
        }
    }
    EXPECT_GE(size, theme::TypeSize(theme::eType::body)) << "a figure that reads at a glance";
    platform::ui::UiScreen::Set(static_cast<int>(before.x), static_cast<int>(before.y), dpi);
}

// A name is cut to twelve characters, not bytes: each Å takes two bytes in UTF-8, so a cut at
// twelve bytes would leave only six of them. A rank or score of -1 shows dashes. With the fifth
// argument true the score is a time in milliseconds: 65250 is 1 minute, 5 seconds and 250
// thousandths.
TEST(LeaderboardRows, TextsOfRankNameAndScore) {
    const LeaderboardEntryState long_name(false, 1204, "ABCDEFGHIJKLM", 98765, false, "");
    EXPECT_EQ(long_name.Rank, "1,204");
    EXPECT_EQ(long_name.Username, "ABCDEFGHIJKL");
    EXPECT_EQ(long_name.Score, "98,765");
    const LeaderboardEntryState unranked(
        true, -1, "\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5", -1, false, "");
    EXPECT_EQ(unranked.Rank, "--");
    EXPECT_EQ(unranked.Username, "\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5\u00C5");
    EXPECT_EQ(unranked.Score, "------");
    EXPECT_EQ(LeaderboardEntryState(false, 1, "A", 65250, true, "").Score, "01:05.250");
}

// Twelve row views meet five entries: the last seven must hide, and the stripe goes to the even
// display indices 0, 2 and 4.
TEST(LeaderboardRows, RowsBeyondTheListHideAndEveryOtherRowIsStriped) {
    platform::Node& panel = platform::Node::Create("Panel");
    auto& view = panel.Add<LeaderboardView>();
    view.m_entriesContainer = &panel.AddChild("Rows");
    for (int i = 0; i < 12; ++i) {
        platform::Node& row = view.m_entriesContainer->AddChild("Row");
        row.Add<LeaderboardEntryView>().m_background = &row.AddChild("Stripe");
    }
    std::vector<LeaderboardEntryState> rows;
    for (int i = 0; i < 5; ++i) {
        rows.emplace_back(false, i + 1, "P", 100, false, "");
        rows.back().UdpateDisplayIndex(i);
    }
    view.RefreshView(&rows);
    std::vector<bool> shown, striped;
    for (const auto& row : view.GetLeaderboardEntries()) {
        shown.push_back(row->GetNode().IsActive());
        striped.push_back(row->m_background->IsActive());
    }
    EXPECT_THAT(shown, ElementsAre(true, true, true, true, true, false, false, false, false, false, false, false));
    // Only the first five are compared, since the stripe of a hidden row is never seen.
    EXPECT_THAT(std::vector<bool>(striped.begin(), striped.begin() + 5), ElementsAre(true, false, true, false, true));
    // This test has no fixture to end the run for it, so it clears up the nodes it made itself.
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::test
