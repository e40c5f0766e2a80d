/*
 * Builds the node tree of the Classic play screen and hands its changing parts to the mode. Info,
 * Game, Message and GameOverPanel are sibling groups under the frame's panel, so each can be shown
 * or faded without touching the others. The mode component is added on a separate node after them,
 * because its references point at nodes that must exist first. From then on the mode writes the
 * labels and toggles the containers.
 */
#include "game/framework/anim/timeline.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/race_feed.h"
#include "game/race/race_screen_kit.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

// Canvas units; the pause button holds the top right corner.
constexpr float HUD_TOP = 56.0f;
constexpr float HEART = 130.0f;                 // the score plate's height
constexpr float HEART_ROW = 118.0f;             // the hud's heart
constexpr float HEART_ALARM_CLEARANCE = 60.0f;  // the heart's alarm glow swells past it
constexpr float SCORE_WIDTH = 620.0f;
constexpr float READOUT_WIDTH = 440.0f;
constexpr float READOUT_HEIGHT = 120.0f;
constexpr float READOUT_BOTTOM = 60.0f;
constexpr float ICON = 90.0f;

// Copies the wording as it stands when the screen is built; nothing here updates a caption later.
std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// A flat retro plate with a coloured border.
Node& Plate(Node& zParent, std::string zName, Vec2 zAnchor, Vec2 zSize, Vec2 zAt, platform::Color zRim) {
    // The border is made of two fills: the whole plate takes the rim colour, then a child inset by
    // retro::RIM covers all but the edge.
    Node& plate = Placed(zParent, std::move(zName), zAnchor, zSize, zAt);
    Fill(plate, zRim);
    Fill(Stretched(plate, "Inside", retro::RIM), retro::INK);
    return plate;
}

// A readout at the foot of the screen: an icon and a number.
platform::ui::Text& Readout(Node& zParent, const char* zName, const char* zIcon, Vec2 zAnchor, float zX) {
    // Returns the number's label alone, since the plate and icon stay as built. The sign of zX
    // must suit the anchor: the left readout passes MARGIN and the right one -MARGIN, so that both
    // stand in from their edges.
    Node& plate = Plate(zParent, zName, zAnchor, {READOUT_WIDTH, READOUT_HEIGHT}, {zX, READOUT_BOTTOM}, retro::CYAN);
    Icon(Placed(plate, "Icon", {0.0f, 0.5f}, {ICON, ICON}, {20.0f, 0.0f}), zIcon);
    // The number gets 440 - 90 - 60 = 290 units, which leaves 150 for the icon, the insets and the
    // gap between them.
    return Label(Placed(plate, "Value", {1.0f, 0.5f}, {READOUT_WIDTH - ICON - 60.0f, READOUT_HEIGHT}, {-24.0f, 0.0f}),
                 "0", eType::figure, Anchor::middleRight, retro::YELLOW);
}
}  // namespace

ClassicPlayMode& BuildClassicPlayScreen() {
    Frame frame = ModeFrame("ClassicPlayScreen");
    Node& panel = frame.panel;

    // Info and Game stay separate nodes because their visibility differs: early in a game over
    // only Info shows, and late in continue_game only Game does.
    Node& info = Stretched(panel, "Info");
    HealthPanelClassic& hearts = BuildHealthPanelClassic(info);
    // The heart is 12 units shorter than the score plate, so it drops by half of that: y is -56 -
    // 6 = -62, which lines up their middles.
    platform::ui::RectOf(hearts.GetNode()).SetAnchoredPosition({MARGIN, -HUD_TOP - (HEART - HEART_ROW) / 2.0f});
    // The plate starts 130 + 60 = 190 units past the margin, which keeps it clear of the heart's
    // glow.
    Node& scorePlate = Plate(info, "Score", {0.0f, 1.0f}, {SCORE_WIDTH, HEART},
                             {MARGIN + HEART + HEART_ALARM_CLEARANCE, -HUD_TOP}, retro::PINK);
    Label(Placed(scorePlate, "Caption", {0.0f, 0.5f}, {200.0f, HEART}, {24.0f, 0.0f}), Text(L::Score_Game_Title),
          eType::small, Anchor::middleLeft, retro::CYAN);
    auto& score = Label(Placed(scorePlate, "Value", {1.0f, 0.5f}, {SCORE_WIDTH - 230.0f, HEART}, {-24.0f, 0.0f}), "0",
                        eType::figure, Anchor::middleRight, retro::YELLOW);

    Node& game = Stretched(panel, "Game");
    auto& distance = Readout(game, "Distance", "icon_distance", {0.0f, 0.0f}, MARGIN);
    auto& drift = Readout(game, "Drift", "icon_drift", {1.0f, 0.0f}, -MARGIN);

    // Messages start and end unseen: their animations alone show and hide them.
    Node& messages = Placed(panel, "Message", {0.5f, 0.62f}, {1000.0f, 160.0f});
    auto& messageGroup = messages.Add<platform::ui::CanvasGroup>();
    messageGroup.SetAlpha(0.0f);
    // The group stays in the tree while transparent, so it must let touches through to whatever
    // lies beneath.
    messageGroup.SetBlocksRaycasts(false);
    auto& message = Label(Stretched(messages, "Label"), "", eType::title, Anchor::middleCenter, retro::YELLOW);
    auto& messageAnimator = messages.Add<platform::anim::Animator>();
    // ClassicPlayMode plays this controller's states through the EndlessGameMessagePanelView
    // constants, so a replacement has to offer the same states.
    messageAnimator.SetController(GameMessageAnimations());

    Node& overHolder = Stretched(panel, "GameOverPanel");
    // The nesting separates two jobs: the mode shows and hides this inner node, while the holder
    // goes to the timeline and is not toggled by the mode.
    Node& overRoot = Stretched(overHolder, "GameOver");
    auto& overGroup = overRoot.Add<platform::ui::CanvasGroup>();
    // The card starts transparent, so showing its container is not enough to reveal it; the
    // timeline is given this group to fade.
    overGroup.SetAlpha(0.0f);
    Node& over = Plate(overRoot, "Card", {0.5f, 0.55f}, {900.0f, 420.0f}, {0.0f, 0.0f}, retro::PINK);
    Label(Placed(over, "Mode", {0.5f, 1.0f}, {840.0f, 130.0f}, {0.0f, -30.0f}), Text(L::Screen_Classic_Title),
          eType::title, Anchor::middleCenter, retro::PINK);
    Label(Placed(over, "Caption", {0.5f, 0.5f}, {840.0f, 80.0f}, {0.0f, -10.0f}), Text(L::Score_Results_TotalScore),
          eType::caption, Anchor::middleCenter, retro::CYAN);
    auto& overScore = Label(Placed(over, "Value", {0.5f, 0.0f}, {840.0f, 130.0f}, {0.0f, 40.0f}), "0", eType::title,
                            Anchor::middleCenter, retro::YELLOW);
    UIAnimationController& overTimeline = GameOverTimeline(overHolder, overGroup, over);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ClassicPlayMode>();
    screen.Add<ClassicPlayDebugView>();  // the race's clock
    mode.m_gamePanel.m_container = &game;
    mode.m_gamePanel.m_distanceLabel = &distance;
    mode.m_gamePanel.m_driftLabel = &drift;
    mode.m_infoView.m_container = &info;
    mode.m_infoView.m_scoreLabel = &score;
    mode.m_infoView.m_healthPanel = &hearts;
    mode.m_gameOverPanel.m_container = &overRoot;
    mode.m_gameOverPanel.m_gameOverAnimation = &overTimeline;
    mode.m_gameOverPanel.m_gameOverScore = &overScore;
    mode.m_messagePanel.m_animator = &messageAnimator;
    mode.m_messagePanel.m_messageLabel = &message;
    return mode;
}

}  // namespace Tessarine::Game
