#include "game/frontend/home/layout.h"

#include "game/framework/ui_kit/gated_controls.h"
#include "game/frontend/home/home_mode.h"
#include "game/services/localization.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/anim/animator.h"

namespace Tessarine {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

constexpr float TOP_BAR_CLEARANCE = 250.0f;  // below the shared top bar
constexpr float DOCK_WIDTH = WIDE_BUTTON_WIDTH + 2 * MARGIN;
constexpr float MAIN_BUTTON_HEIGHT = 230.0f;
constexpr float HALF_BUTTON_WIDTH = (WIDE_BUTTON_WIDTH - SPACING) / 2.0f;
constexpr float DOCK_BOTTOM = 110.0f;
constexpr float SIDE_BUTTON_GAP = 24.0f;
constexpr float RECONNECT_WIDTH = 420.0f;
constexpr platform::Color GREYED_TEXT = Rgb(0x6B768F);
constexpr float LOCK_SIZE = 56.0f;
constexpr float GLOW_SPREAD = 18.0f;  // how far the main action's glow reaches past its button
constexpr float GLOW_SECONDS = 1.8f;  // one breath of the glow
constexpr float PIN_PULSE_SECONDS = 1.2f;
constexpr float PIN_PULSE_SCALE = 1.18f;

using platform::anim::Animator;
using platform::anim::AnimatorController;
using platform::anim::ClipBuilder;
using platform::anim::Curve;
using platform::anim::eProperty;

// Plays zState of a controller that holds it alone, from the screen's first frame.
void Loop(Node& zNode, std::shared_ptr<const platform::anim::Clip> zClip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(zClip->name, zClip);
    zNode.Add<Animator>().SetController(std::move(controller));
}

// A smooth rise to zPeak at half time and back, over zSeconds.
Curve Breath(float zSeconds, float zRest, float zPeak) {
    Curve curve;
    curve.Add(0.0f, zRest).Add(zSeconds / 2.0f, zPeak).Add(zSeconds, zRest);
    return curve.Smooth();
}

// The warm halo behind the main action, breathing so that the eye finds it first.
void Glow(Node& zDock, Vec2 zSize, Vec2 zOffset) {
    Node& glow = Placed(zDock, "EndlessGlow", {0.5f, 0.0f}, zSize + Vec2(2 * GLOW_SPREAD, 2 * GLOW_SPREAD),
                        zOffset - Vec2(0.0f, GLOW_SPREAD));
    Panel(glow, Rgb(0xFF8A1F, 0.35f));
    Loop(glow, ClipBuilder("Idle", GLOW_SECONDS, true)
                   .Curve("", eProperty::colorA, Breath(GLOW_SECONDS, 0.12f, 0.45f))
                   .Build());
}

// A pin that beats, so that a waiting reward is not missed.
Node& Pin(Node& zButton) {
    Node& pin = NotificationPin(zButton);
    Loop(pin, ClipBuilder("Pulse", PIN_PULSE_SECONDS, true)
                  .Scale("", Breath(PIN_PULSE_SECONDS, 1.0f, PIN_PULSE_SCALE))
                  .Build());
    return pin;
}

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

struct Twin {
    platform::ui::Button& live;
    platform::ui::Button& greyed;
};

// A mode button and its greyed twin in the same place; exactly one of them shows.
Twin ModeButtons(Node& zDock, const char* zName, const LocString& zCaption, Vec2 zOffset) {
    Node& live = Placed(zDock, zName, {0.5f, 0.0f}, {HALF_BUTTON_WIDTH, BUTTON_HEIGHT}, zOffset);
    ButtonParts liveParts = Button(live, Text(zCaption), eButton::neutral);
    Node& greyed =
        Placed(zDock, std::string(zName) + "Disabled", {0.5f, 0.0f}, {HALF_BUTTON_WIDTH, BUTTON_HEIGHT}, zOffset);
    ButtonParts greyedParts = Button(greyed, Text(zCaption), eButton::neutral);
    greyedParts.caption.SetColor(GREYED_TEXT);
    greyed.Get<platform::ui::Image>()->SetColor(Rgb(0x1A2033, 0.9f));
    Node& lock = Placed(greyed, "Lock", {0.0f, 1.0f}, {LOCK_SIZE, LOCK_SIZE}, {16.0f, -16.0f});
    Icon(lock, "icon_locked").SetColor(GREYED_TEXT);
    return {liveParts.button, greyedParts.button};
}

// The slanted name of the game, high on the screen where the road shows behind it.
void Title(Node& zPanel) {
    Node& title = Placed(zPanel, "Title", {0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -TOP_BAR_CLEARANCE - 330.0f});
    Label(title, "KORVANE", eType::title);
    title.SetLocalScale({1.6f, 1.6f, 1.0f});
    Node& rule = Placed(zPanel, "TitleRule", {0.5f, 1.0f}, {420.0f, 10.0f}, {0.0f, -TOP_BAR_CLEARANCE - 610.0f});
    Fill(rule, ACCENT);
}
}  // namespace

HomeMode& BuildHomeScreen() {
    Frame frame = ModeFrame("HomeScreen");
    Title(frame.panel);

    // The side column: the daily tasks, achievements and offerwall, under the top bar on the left.
    const float column = -TOP_BAR_CLEARANCE;
    auto& tasks = IconButton(frame.panel, "DailyTasks", "icon_daily_tasks", {0.0f, 1.0f}, {MARGIN, column});
    auto& achievements = IconButton(frame.panel, "Achievements", "icon_achievement", {0.0f, 1.0f},
                                    {MARGIN, column - ICON_BUTTON - SIDE_BUTTON_GAP});
    auto& offerwall = IconButton(frame.panel, "Offerwall", "icon_offerwall_button", {0.0f, 1.0f},
                                 {MARGIN, column - 2 * (ICON_BUTTON + SIDE_BUTTON_GAP)});

    // Reconnect, on the right while offline.
    Node& reconnectNode =
        Placed(frame.panel, "Reconnect", {1.0f, 1.0f}, {RECONNECT_WIDTH, ICON_BUTTON}, {-MARGIN, column});
    ButtonParts reconnect = Button(reconnectNode, Text(L::Screen_Home_Button_Reconnect), eButton::neutral);
    platform::ui::RectOf(reconnect.caption.GetNode()).Stretch(ICON_BUTTON - 20.0f, 0.0f, 20.0f, 0.0f);
    reconnect.caption.SetFontSize(TypeSize(eType::small));
    Node& wifi = Placed(reconnectNode, "Icon", {0.0f, 0.5f}, {100.0f, 100.0f}, {24.0f, 0.0f});
    auto& wifiIcon = Icon(wifi, "icon_wifi_off");

    // The dock: every race and the garage low on the screen, the main action lowest and warm.
    Node& dock = Placed(frame.panel, "Dock", {0.5f, 0.0f}, {DOCK_WIDTH, 0.0f}, {0.0f, DOCK_BOTTOM - MARGIN});
    const float dockHeight = MAIN_BUTTON_HEIGHT + 2 * BUTTON_HEIGHT + 2 * SPACING + 2 * MARGIN;
    platform::ui::RectOf(dock).SetSize({DOCK_WIDTH, dockHeight});
    Panel(dock);
    Glow(dock, {WIDE_BUTTON_WIDTH, MAIN_BUTTON_HEIGHT}, {0.0f, MARGIN});
    Node& endlessNode = Placed(dock, "Endless", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, MAIN_BUTTON_HEIGHT}, {0.0f, MARGIN});
    ButtonParts endless = Button(endlessNode, Text(L::Screen_Home_Button_Endless), eButton::accent);
    endless.caption.SetFontSize(TypeSize(eType::title));
    const float garageY = MARGIN + MAIN_BUTTON_HEIGHT + SPACING;
    Node& garageNode = Placed(dock, "Garage", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, garageY});
    ButtonParts garage = Button(garageNode, Text(L::Screen_Home_Button_Garage), eButton::neutral);
    const float raceY = garageY + BUTTON_HEIGHT + SPACING;
    const float halfX = (HALF_BUTTON_WIDTH + SPACING) / 2.0f;
    Twin challenge = ModeButtons(dock, "Challenge", L::Screen_Home_Button_Challenge, {-halfX, raceY});
    Twin classic = ModeButtons(dock, "Classic", L::Screen_Home_Button_Classic, {halfX, raceY});

    // Developer controls: built, hidden, and bound to nothing.
    Node& toggleNode = Placed(frame.panel, "ToggleOffline", {0.5f, 0.5f}, {BUTTON_WIDTH, BUTTON_HEIGHT});
    auto& toggle = Button(toggleNode, "OFFLINE", eButton::neutral).button;
    Node& debugNode = Placed(frame.panel, "Debug", {0.5f, 0.5f}, {BUTTON_WIDTH, BUTTON_HEIGHT});
    auto& debug = Button(debugNode, "CHEAT", eButton::neutral).button;

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<HomeMode>();
    mode.m_challengeButton = &challenge.live.GetNode();
    mode.m_challengeButtonDisabled = &challenge.greyed.GetNode();
    mode.m_classicButton = &classic.live.GetNode();
    mode.m_classicButtonDisabled = &classic.greyed.GetNode();
    mode.m_toggleOfflineButton = &toggleNode;
    mode.m_reconnectButton = &reconnectNode;
    mode.m_reconnectIcon = &wifiIcon;
    mode.m_reconnectLabel = &reconnect.caption;
    mode.m_garageNotificationPin = &Pin(garageNode);
    mode.m_dailyTaskNotificationPin = &Pin(tasks.GetNode());
    mode.m_challengeNotificationPin = &Pin(challenge.live.GetNode());
    mode.m_achievementNotificationPin = &Pin(achievements.GetNode());

    HomeButtons buttons;
    buttons.endless = &endless.button;
    buttons.garage = &garage.button;
    buttons.challenge = &challenge.live;
    buttons.challengeOffline = &challenge.greyed;
    buttons.classic = &classic.live;
    buttons.classicOffline = &classic.greyed;
    buttons.dailyTasks = &tasks;
    buttons.achievements = &achievements;
    buttons.offerwall = &offerwall;
    buttons.reconnect = &reconnect.button;
    buttons.toggleOffline = &toggle;
    buttons.debug = &debug;
    screen.Add<HomeModeInputs>().Bind(buttons);
    return mode;
}

}  // namespace Tessarine
