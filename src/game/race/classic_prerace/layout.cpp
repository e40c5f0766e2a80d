#include "game/race/classic_prerace/classic_mode.h"
#include "game/race/race_screen_kit.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

// Canvas units, from the foot of the screen: the leaderboard stands above all of it.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float DRIVE_BOTTOM = 80.0f;
constexpr float ROW_BOTTOM = 290.0f;
constexpr float CARD_BOTTOM = 500.0f;
constexpr float CARD_HEIGHT = 480.0f;  // up to the foot of the leaderboard
constexpr float CARD_ROW = 110.0f;     // the car's name and the price, under its picture
constexpr float BALANCE_WIDTH = 560.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// A flat card with a border of the accent colour.
Node& RetroCard(Node& zParent, std::string zName, platform::Vec2 zAnchor, platform::Vec2 zSize, platform::Vec2 zAt,
                platform::Color zRim) {
    Node& card = Placed(zParent, std::move(zName), zAnchor, zSize, zAt);
    Fill(card, zRim);
    Fill(Stretched(card, "Inside", retro::RIM), retro::INK);
    return card;
}
}  // namespace

ClassicMode& BuildClassicScreen() {
    Frame frame = ModeFrame("ClassicScreen");
    Node& panel = frame.panel;
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.35f));

    // The car to race, drawn by the garage's preview above its name and the price of a race.
    Node& card = RetroCard(panel, "Car", {0.5f, 0.0f}, {CONTENT_WIDTH, CARD_HEIGHT}, {0.0f, CARD_BOTTOM}, retro::CYAN);
    Node& preview = Stretched(card, "Preview", retro::RIM);
    Label(Placed(card, "Mode", {1.0f, 1.0f}, {360.0f, CARD_ROW}, {-36.0f, -16.0f}), Text(L::Screen_Classic_Title),
          eType::heading, Anchor::middleRight, retro::PINK);
    auto& carName = Label(Placed(card, "Name", {0.0f, 0.0f}, {600.0f, CARD_ROW}, {40.0f, 20.0f}), "", eType::heading,
                          Anchor::middleLeft, retro::YELLOW);
    auto& cost = Currency(Placed(card, "Cost", {1.0f, 0.0f}, {260.0f, CARD_ROW}, {-40.0f, 20.0f}));

    Node& garageNode = Placed(panel, "Garage", {0.0f, 0.0f}, {BUTTON_WIDTH, BUTTON_HEIGHT}, {MARGIN, ROW_BOTTOM});
    ButtonParts garage = Button(garageNode, Text(L::Screen_Home_Button_Garage), eButton::neutral);
    Node& balance =
        RetroCard(panel, "Tokens", {1.0f, 0.0f}, {BALANCE_WIDTH, BUTTON_HEIGHT}, {-MARGIN, ROW_BOTTOM}, retro::PINK);
    auto& tokens = Currency(Placed(balance, "Balance", {0.0f, 0.5f}, {320.0f, BUTTON_HEIGHT - 40.0f}, {30.0f, 0.0f}));
    Node& buyNode = Placed(balance, "Buy", {1.0f, 0.5f}, {150.0f, 130.0f}, {-24.0f, 0.0f});
    ButtonParts buy = Button(buyNode, "+", eButton::neutral);

    Node& driveNode = Placed(panel, "Drive", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, DRIVE_BOTTOM});
    ButtonParts drive = Button(driveNode, Text(L::Button_Drive), eButton::accent);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ClassicMode>();
    mode.m_carName = &carName;
    mode.m_carSelectView = &preview;
    mode.m_costView = &cost;
    mode.m_classicTokens = &tokens;
    screen.Add<ClassicModeInputs>().Bind(garage.button, buy.button, drive.button);
    return mode;
}

}  // namespace Tessarine::Game
