#include "game/framework/theme/frames.h"
#include "game/framework/theme/theme.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/race_feed.h"
#include "game/race/race_screen_kit.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

// Canvas units; the pause button holds the top right corner.
constexpr float HUD_TOP = 56.0f;
constexpr float HEART = 130.0f;
constexpr float SCORE_WIDTH = 620.0f;
constexpr float READOUT_WIDTH = 440.0f;
constexpr float READOUT_HEIGHT = 120.0f;
constexpr float READOUT_BOTTOM = 60.0f;
constexpr float ICON = 90.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

Atlas::UISprite& Icon(Node& zNode, const char* zSprite) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetPreserveAspect(true);
    sprite.SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, zSprite);
    return sprite;
}

// A flat retro plate with a coloured border.
Node& Plate(Node& zParent, std::string zName, Vec2 zAnchor, Vec2 zSize, Vec2 zAt, platform::Color zRim) {
    Node& plate = Placed(zParent, std::move(zName), zAnchor, zSize, zAt);
    Fill(plate, zRim);
    Fill(Stretched(plate, "Inside", retro::RIM), retro::INK);
    return plate;
}

// A readout at the foot of the screen: an icon and a number.
platform::ui::Text& Readout(Node& zParent, const char* zName, const char* zIcon, Vec2 zAnchor, float zX) {
    Node& plate = Plate(zParent, zName, zAnchor, {READOUT_WIDTH, READOUT_HEIGHT}, {zX, READOUT_BOTTOM}, retro::CYAN);
    Icon(Placed(plate, "Icon", {0.0f, 0.5f}, {ICON, ICON}, {20.0f, 0.0f}), zIcon);
    return Label(Placed(plate, "Value", {1.0f, 0.5f}, {READOUT_WIDTH - ICON - 60.0f, READOUT_HEIGHT}, {-24.0f, 0.0f}),
                 "0", eType::figure, Anchor::middleRight, retro::YELLOW);
}
}  // namespace

ClassicPlayMode& BuildClassicPlayScreen() {
    Frame frame = ModeFrame("ClassicPlayScreen");
    Node& panel = frame.panel;

    Node& info = Stretched(panel, "Info");
    Node& heartNode = Placed(info, "Heart", {0.0f, 1.0f}, {HEART, HEART}, {MARGIN, -HUD_TOP});
    Node& full = Stretched(heartNode, "Full");
    Icon(full, "icon_heart_full_classic");
    Node& empty = Stretched(heartNode, "Empty");
    Icon(empty, "icon_heart_empty_classic");
    Node& scorePlate =
        Plate(info, "Score", {0.0f, 1.0f}, {SCORE_WIDTH, HEART}, {MARGIN + HEART + 24.0f, -HUD_TOP}, retro::PINK);
    Label(Placed(scorePlate, "Caption", {0.0f, 0.5f}, {200.0f, HEART}, {24.0f, 0.0f}), Text(L::Score_Game_Title),
          eType::small, Anchor::middleLeft, retro::CYAN);
    auto& score = Label(Placed(scorePlate, "Value", {1.0f, 0.5f}, {SCORE_WIDTH - 230.0f, HEART}, {-24.0f, 0.0f}), "0",
                        eType::figure, Anchor::middleRight, retro::YELLOW);

    Node& game = Stretched(panel, "Game");
    auto& distance = Readout(game, "Distance", "icon_distance", {0.0f, 0.0f}, MARGIN);
    auto& drift = Readout(game, "Drift", "icon_drift", {1.0f, 0.0f}, -MARGIN);

    auto& message = Label(Placed(panel, "Message", {0.5f, 0.62f}, {1000.0f, 160.0f}), "", eType::title,
                          Anchor::middleCenter, retro::YELLOW);

    Node& over = Plate(panel, "GameOver", {0.5f, 0.55f}, {900.0f, 420.0f}, {0.0f, 0.0f}, retro::PINK);
    Label(Placed(over, "Mode", {0.5f, 1.0f}, {840.0f, 130.0f}, {0.0f, -30.0f}), Text(L::Screen_Classic_Title),
          eType::title, Anchor::middleCenter, retro::PINK);
    Label(Placed(over, "Caption", {0.5f, 0.5f}, {840.0f, 80.0f}, {0.0f, -10.0f}), Text(L::Score_Results_TotalScore),
          eType::caption, Anchor::middleCenter, retro::CYAN);
    auto& overScore = Label(Placed(over, "Value", {0.5f, 0.0f}, {840.0f, 130.0f}, {0.0f, 40.0f}), "0", eType::title,
                            Anchor::middleCenter, retro::YELLOW);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ClassicPlayMode>();
    screen.Add<EndlessPlayDebugView>();  // the race's clock
    mode.m_gameContainer = &game;
    mode.m_distanceLabel = &distance;
    mode.m_driftLabel = &drift;
    mode.m_infoContainer = &info;
    mode.m_scoreLabel = &score;
    mode.m_heartFull = &full;
    mode.m_heartEmpty = &empty;
    mode.m_gameOverContainer = &over;
    mode.m_gameOverScore = &overScore;
    mode.m_messageLabel = &message;
    return mode;
}

}  // namespace Tessarine::Game
