/*
 * Measures what the interface shows once it has been laid out. All tests but the last build a
 * screen or raise an alert and then call ExpectReadable, which takes one snapshot of the shown
 * texts and controls and compares their rectangles with the screen and with each other. The
 * fixture fixes the screen size first, and a test that raises an alert or resizes the screen runs
 * a frame before it measures. The last test reads no rectangles: it puts a timeline at its start
 * and checks the alpha of a button.
 */
#include <algorithm>
#include <vector>

#include "framework_fixture.h"
#include "game/framework/anim/timeline.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/overlays/layout.h"
#include "game/shell/overlays/pause_overlay.h"
#include "game/shell/startup/layout.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspect.h"

namespace Tessarine::test {
namespace {

constexpr float SMALLEST_TARGET = 60.0f;  // pixels at 540 x 960, about 9 mm on a phone

// What a player would see at 540 x 960: every text on the screen, none over another, none too small,
// and every target large enough for a thumb.
class LayoutTest : public FrameworkTest {
protected:
    LayoutTest() {
        // The size comes before Settle, so that boot already settles at 540 x 960.
        platform::ui::UiScreen::Set(540, 960, 160.0f);
        Settle();
    }

    void ExpectReadable() {
        // Layouts are brought up to date here because callers may have built a screen just before,
        // without running a frame, as BootAndLoadingFit does.
        platform::ui::Canvas::UpdateAllLayouts();
        const platform::ui::UiSnapshot shown = platform::ui::Inspect();
        // With no texts the loops below would pass without checking anything. The assertion leaves
        // this method only; the calling test goes on.
        ASSERT_FALSE(shown.texts.empty());
        const platform::Vec2 screen = platform::ui::UiScreen::Pixels();
        for (size_t i = 0; i < shown.texts.size(); ++i) {
            const auto& a = shown.texts[i];
            EXPECT_GE(a.rect.x, 0.0f) << a.text;
            EXPECT_GE(a.rect.y, 0.0f) << a.text;
            // The far edges get half a pixel for rounding, the near ones none: on a 540 wide
            // screen a text ending at 540.4 passes and one ending at 540.6 fails.
            EXPECT_LE(a.rect.x + a.rect.width, screen.x + 0.5f) << a.text;
            EXPECT_LE(a.rect.y + a.rect.height, screen.y + 0.5f) << a.text;
            for (size_t j = i + 1; j < shown.texts.size(); ++j) {
                const auto& b = shown.texts[j];
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Touching counts as apart: a line that ends at y 140 and another that starts at y
                // 140 pass.
                const bool apart = a.rect.x + a.rect.width <= b.rect.x || b.rect.x + b.rect.width <= a.rect.x ||
                                   a.rect.y + a.rect.height <= b.rect.y || b.rect.y + b.rect.height <= a.rect.y;
                EXPECT_TRUE(apart) << '"' << a.text << "\" overlaps \"" << b.text << '"';
            }
        }
        // Targets are measured as on a 540 x 960 picture that fits in this one, and none covers another.
        const float toNarrowest = 1.0f / std::min(screen.x / 540.0f, screen.y / 960.0f);
        for (size_t i = 0; i < shown.controls.size(); ++i) {
            const auto& a = shown.controls[i];
            // At 1080 x 2340 the smaller ratio is 2, so toNarrowest is 0.5 and the shorter side
            // must be 120 pixels. At 1536 x 2048 the height decides with 2.13, and 128 pixels are
            // needed.
            EXPECT_GE(std::min(a.rect.width, a.rect.height) * toNarrowest, SMALLEST_TARGET) << a.name;
            EXPECT_GE(a.rect.x, -0.5f) << a.name;
            EXPECT_LE(a.rect.x + a.rect.width, screen.x + 0.5f) << a.name;
            for (size_t j = i + 1; j < shown.controls.size(); ++j) {
                const auto& b = shown.controls[j];
                // Unlike texts, controls may overlap by up to half a pixel, so that neighbours in
                // a row do not fail on rounding.
                const bool apart =
                    a.rect.x + a.rect.width <= b.rect.x + 0.5f || b.rect.x + b.rect.width <= a.rect.x + 0.5f ||
                    a.rect.y + a.rect.height <= b.rect.y + 0.5f || b.rect.y + b.rect.height <= a.rect.y + 0.5f;
                EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
            }
        }
        // The type size is read from the components themselves, so hidden and empty ones must be
        // skipped here.
        for (platform::ui::Text* text : platform::Scene::Instance().FindAll<platform::ui::Text>()) {
            if (!platform::ui::IsShown(text->GetNode()) || text->GetText().empty()) continue;
            EXPECT_GE(text->ShownSize(), theme::TypeSize(theme::eType::small) - 0.5f) << text->GetText();
        }
    }
};

TEST_F(LayoutTest, TheLongestStandardAlertsFit) {
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNowOfflineInGameAlert()));
    Frame();
    ExpectReadable();
    // The first alert is not closed before this one is raised.
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNowOfflineAlert({}, {})));
    Frame();
    ExpectReadable();
}

TEST_F(LayoutTest, TheNetworkAlertsFit) {
    EventProcessor::TriggerEvent(ShowAlertEvent(std::make_shared<NetworkRetryOfflineAlertParams>()));
    Frame();
    ExpectReadable();
}

TEST_F(LayoutTest, BootAndLoadingFit) {
    BootMode& boot = BuildBootScreen();
    boot.CreateManual();
    ExpectReadable();
    // Boot is switched off first; otherwise its texts would be compared with those of the loading
    // screen.
    boot.Root()->SetActive(false);
    BuildLoadingScreen();
    ExpectReadable();
}

TEST_F(LayoutTest, TheTopBarAndThePauseMenuFit) {
    BuildTopBar();
    ExpectReadable();
    platform::Node& pause = BuildPauseOverlay().GetNode();
    // The top bar from the first check is still there, so the pause menu is measured together with
    // it, this time without the pause button.
    pause.Find("Canvas/Panel/PauseButton")->SetActive(false);
    ExpectReadable();
}

// Phones taller than 9:16 and tablets wider: the bar's buttons stay apart and on the screen, and an alert's card
// with its longest text stays whole.
TEST_F(LayoutTest, TheTopBarAndAnAlertFitTallAndWideScreens) {
    // Height over width is 2.17 and 2.22 for the two phones and 1.33 for the tablet, against 1.78
    // for 9:16. The list ends with the fixture's own size, so each loop leaves the screen as it
    // was.
    const std::vector<platform::Vec2> sizes = {{1080, 2340}, {720, 1600}, {1536, 2048}, {540, 960}};
    const auto tappable = [](const std::string& zName) {
        const auto controls = platform::ui::Inspect().controls;
        return std::ranges::count_if(controls, [&](const auto& zControl) { return zControl.name == zName; });
    };
    BuildTopBar();
    for (const platform::Vec2& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        platform::ui::UiScreen::Set(int(size.x), int(size.y), 160.0f);
        Frame();
        ExpectReadable();
        // ExpectReadable judges what is shown and would not notice a missing button, so the
        // buttons are counted by name. Two controls share the name Buy.
        EXPECT_EQ(tappable("Back"), 1);
        EXPECT_EQ(tappable("Settings"), 1);
        EXPECT_EQ(tappable("Buy"), 2);
    }
    // The alert is raised once and the screen resized under it, so an open card has to follow each
    // new size.
    EventProcessor::TriggerEvent(ShowAlertEvent(GameAlertHelper::GetNowOfflineAlert({}, {})));
    for (const platform::Vec2& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        platform::ui::UiScreen::Set(int(size.x), int(size.y), 160.0f);
        Frame();
        ExpectReadable();
    }
}

// Time stands still while the race is paused, so the overlay may have to be used at the very start of its way in.
TEST_F(LayoutTest, ThePauseOverlayIsFullySeenAtTheStartOfItsIncomingTimeline) {
    PauseOverlay& pause = BuildPauseOverlay();
    pause.CreateManual();
    UIAnimationController* in = pause.GetAnimation(eAnimationType::Default_In);
    ASSERT_NE(in, nullptr);
    in->Initialise();
    // Proportion 0 is the state a player would be left with if the timeline never advanced. A fade
    // that starts from alpha 0 would fail the check below.
    in->UpdateProportion(0.0f);
    const platform::Node& button = *pause.GetNode().Find("Canvas/Panel/PauseButton");
    EXPECT_EQ(platform::ui::CanvasGroup::AlphaAt(button), 1.0f);
}

}  // namespace
}  // namespace Tessarine::test
