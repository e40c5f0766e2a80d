/*
 * Checks the texts made for times, distances and prices, and the rule that decides which layer may
 * take input. The gating tests open popups, alerts and screen changes through events and then ask
 * InteractivityHelper about a control, given as a layer and a sort order. In these tests screens
 * are asked about at 100, while popups count up from 1001 and alerts from 2001 in the order they
 * open. Later tests look at real buttons and at two widgets, which use the same fixture for its
 * Home canvas.
 */
#include "framework_fixture.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/ui_kit/formats.h"
#include "game/framework/ui_kit/interactivity.h"
#include "game/services/sprite_button.h"
#include "game/services/ui_sprite.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/theme.h"

namespace Tessarine::test {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;
using eLayer = InteractivityConfig::eInteractivityLayer;

TEST(Formats, TimesDistancesAndPrices) {
    struct Case {
        std::string text, expected;
    };
    // Long times let the hours run past 24 and turn negative spans into zero. A countdown has no
    // hours: 1 h 2 min shows as 02:00.000, and 65,250 ms as 01:05.250. The store price has its
    // no-break space turned into a plain one and its colon into a comma.
    const Case cases[] = {
        {GameUtils::FormatInGameLongTime(seconds(45)), "00:00:45"},
        {GameUtils::FormatInGameLongTime(hours(1) + minutes(2) + seconds(3)), "01:02:03"},
        {GameUtils::FormatInGameLongTime(hours(23) + minutes(59) + seconds(59)), "23:59:59"},
        {GameUtils::FormatInGameLongTime(hours(24)), "24:00:00"},
        {GameUtils::FormatInGameLongTime(hours(26) + minutes(3) + seconds(4)), "26:03:04"},
        {GameUtils::FormatInGameLongTime(hours(100)), "100:00:00"},
        {GameUtils::FormatInGameLongTime(-seconds(5)), "00:00:00"},
        {GameUtils::FormatInGameCountdown(milliseconds(65'250)), "01:05.250"},
        {GameUtils::FormatInGameCountdown(seconds(3)), "00:03.000"},
        {GameUtils::FormatInGameCountdown(hours(1) + minutes(2)), "02:00.000"},
        {GameUtils::FormatInGameDistance(12'345), "12,345ft"},
        {GameUtils::FormatInGameDistance(0), "0ft"},
        {GameUtils::ConvertToPriceString(1234.5), "\u00A41,234.50"},
        {GameUtils::FormatAppStorePrice("1\u00A0234:99 kr"), "1 234,99 kr"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    ::test::ErrorLog errors;
    // A missing price gives a visible placeholder and one logged error.
    EXPECT_EQ(GameUtils::FormatAppStorePrice(std::nullopt), "???");
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("FormatAppStorePrice: null string!"));
}

class GatingTest : public FrameworkTest {
protected:
    GatingTest() { Settle(); }
    // Builds the configuration from bare values, so a test can ask about a layer and order without
    // having a view there.
    static bool Allowed(eLayer zLayer, int zOrder, eAlertType zAlert = eAlertType::none) {
        return InteractivityHelper::IsUserInputAllowed(InteractivityConfig::Of(zLayer, zOrder, zAlert));
    }
    void OpenPopup(ePopupTypes zType) {
        EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PopupParams>(zType, true)));
    }
};

TEST_F(GatingTest, NothingReactsDuringATransition) {
    // Shows that the screen does react beforehand, so the refusals below come from the transition.
    EXPECT_TRUE(Allowed(eLayer::none, 100));
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Home)));
    // The frame runs in the loop's step, so the first check comes straight after the event, before
    // any frame.
    for (int i = 0; i < 3; ++i, Frame()) EXPECT_FALSE(Allowed(eLayer::none, 100)) << "frame " << i;
}

// An alert that arrives with a screen change, as the offline alert does on the way from the log-in to Home, is
// answerable while the screens below it wait.
TEST_F(GatingTest, TheTopAlertAnswersDuringATransitionWhileTheScreensBelowWait) {
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<TestAlertParams>()));
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(eMode::Home)));
    for (int i = 0; i < 3; ++i, Frame()) {
        // Ends the test if the change is already over, because an alert that answers then would
        // prove nothing about transitions.
        ASSERT_TRUE(Game().Transitions().IsTransitioning());
        EXPECT_TRUE(Allowed(eLayer::alert, 2001)) << "frame " << i;
        EXPECT_FALSE(Allowed(eLayer::none, 100)) << "frame " << i;
        EXPECT_FALSE(Allowed(eLayer::popup, 1001)) << "frame " << i;
    }
}

TEST_F(GatingTest, OnlyTheTopPopupReactsAndTheScreenWaits) {
    OpenPopup(ePopupTypes::buyCrate);
    OpenPopup(ePopupTypes::dailyTasks);
    EXPECT_FALSE(Allowed(eLayer::none, 100));
    // The first popup is still open at 1001 but no longer on top; the second, at 1002, takes the
    // input.
    EXPECT_FALSE(Allowed(eLayer::popup, 1001));
    EXPECT_TRUE(Allowed(eLayer::popup, 1002));
}

TEST_F(GatingTest, AnOpenAlertTakesTheInputFromPopupsAndScreens) {
    OpenPopup(ePopupTypes::buyCrate);
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<TestAlertParams>()));
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<TestAlertParams>()));
    // This popup is the topmost of its own layer and still has to wait, since any open alert goes
    // before it.
    EXPECT_FALSE(Allowed(eLayer::popup, 1001));
    EXPECT_FALSE(Allowed(eLayer::alert, 2001));
    EXPECT_TRUE(Allowed(eLayer::alert, 2002));
}

TEST_F(GatingTest, WhileWaitingForTheNetworkOnlyTheTopNetworkAlertReacts) {
    OpenPopup(ePopupTypes::buyCrate);
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<TestAlertParams>()));
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<NetworkRetryOfflineAlertParams>()));
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // While the game waits, an alert needs both the network type and the top order. The second
    // alert opened is at 2002; the two checks that follow each break one of these conditions.
    EXPECT_TRUE(Allowed(eLayer::alert, 2002, eAlertType::network_retry_offline));
    EXPECT_FALSE(Allowed(eLayer::alert, 2002, eAlertType::simple));
    EXPECT_FALSE(Allowed(eLayer::alert, 2001, eAlertType::network_retry_offline));
    EXPECT_FALSE(Allowed(eLayer::popup, 1001));
}

TEST_F(GatingTest, AControlFindsItsLayerFromItsParents) {
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<TestAlertParams>()));
    // The alert's view is taken from the manager after a frame has run.
    Frame();
    AlertBase& view = *root->AlertManager().ActiveViews()[0];
    platform::Node& button = view.Canvas()->AddChild("Button");
    // The button carries no layer or order of its own; both have to be found by walking up to the
    // alert's canvas, which is at 2001 as the first alert open.
    const InteractivityConfig config(button);
    EXPECT_TRUE(config.IsInAlert());
    EXPECT_EQ(config.CanvasSortOrder, 2001);
    EXPECT_TRUE(InteractivityHelper::IsUserInputAllowed(config));
}

}  // namespace
}  // namespace Tessarine::test

namespace Tessarine::test {
namespace {

TEST_F(GatingTest, OnlyTheTopAlertsButtonsReact) {
    const auto rightButton = [this](size_t zView) {
        // Views are indexed in the order they opened, 0 being the oldest. at() throws for a
        // missing view instead of reading past the end.
        platform::Node& view = root->AlertManager().ActiveViews().at(zView)->GetNode();
        return view.Find("Canvas/Panel/Card/Buttons/Right")->Get<platform::ui::Button>();
    };
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetConfirmQuitAlert({}, {})));
    // Frames run before the state is read, as the button itself is asked here and not the helper.
    Frames(2);
    EXPECT_TRUE(rightButton(0)->IsInteractable());
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetConfirmQuitAlert({}, {})));
    Frames(2);
    // The same alert is open twice, so nothing but its place in the stack can make the difference.
    EXPECT_FALSE(rightButton(0)->IsInteractable());
    EXPECT_TRUE(rightButton(1)->IsInteractable());
}

}  // namespace
}  // namespace Tessarine::test

namespace Tessarine::test {
namespace {

TEST_F(GatingTest, TheCurrencyWidgetShowsIconAndFigure) {
    // The element hangs on the Home canvas, which the scene already holds although no test step
    // has gone to Home.
    platform::Node& node = theme::Element(*platform::Scene::Instance().Find("Home")->Find("Canvas"), "Price");
    CurrencyView& price = theme::Currency(node);
    price.Set(CurrencyView::eCurrency::Gold, 1234);
    EXPECT_EQ(price.m_valueLabel->GetText(), "1,234");
    EXPECT_EQ(price.m_currencyIcon->m_spriteName, "icon_gold");
    EXPECT_TRUE(price.m_currencyIcon->GetNode().IsActive());
    price.Set(CurrencyView::eCurrency::WeightParts, 5);
    // A currency without an icon turns the icon's node off and logs it, but its figure is still
    // shown.
    EXPECT_FALSE(price.m_currencyIcon->GetNode().IsActive());
    EXPECT_EQ(price.m_valueLabel->GetText(), "5");
    EXPECT_THAT(errors.Lines(), testing::Contains("No icon associated with currency WeightParts, turning off"));
    // Here the caller names the sprite, and the two numbers are shown as an amount out of a total.
    price.SetForSprite({Atlas::UIAtlas::eAtlases::IconAtlas, "icon_blueprint"}, 3, 10);
    EXPECT_EQ(price.m_valueLabel->GetText(), "3/10");
}

}  // namespace
}  // namespace Tessarine::test

namespace Tessarine::test {
namespace {

TEST_F(GatingTest, ASpriteButtonSwapsItsSpriteWithItsState) {
    platform::Node& node = theme::Element(*platform::Scene::Instance().Find("Home")->Find("Canvas"), "Arrow");
    auto& sprite = node.Add<Atlas::UISprite>();
    auto& button = node.Add<platform::ui::Button>();
    button.SetTargetGraphic(&sprite);
    // The names after the atlas are one sprite for each state. The neutral one is given twice, so
    // two states look alike.
    auto& swapper =
        node.Add<UISpriteButton>("IconAtlas", "arrow_neutral", "arrow_pushed", "arrow_neutral", "icon_locked");
    // The state is handed to the swapper directly, without a press on the button.
    swapper.OnStateChanged(platform::ui::eSelectableState::pressed);
    EXPECT_EQ(sprite.m_spriteName, "arrow_pushed");
    // No call to the swapper this time: the button has to pass its change of state on by itself.
    button.SetInteractable(false);
    EXPECT_EQ(sprite.m_spriteName, "icon_locked");
}

}  // namespace
}  // namespace Tessarine::test
