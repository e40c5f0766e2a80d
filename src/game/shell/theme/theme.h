// The one look of every screen: its colours, sizes and type, and the builders that every layout is made of.
// Canvases are 2048 units high; at 540 x 960 they are 1152 wide, and one unit is under half a pixel.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Atlas {
class UISprite;
struct UISpriteDetails;
}  // namespace Atlas

namespace platform::ui {
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace platform::ui

namespace Tessarine {
class CurrencyView;
}

namespace Tessarine::theme {

using platform::Rgb;

// Dark translucent panels over the live road, and one warm accent for the main action.
inline constexpr platform::Color BACKDROP = Rgb(0x05070E);
inline constexpr platform::Color PANEL = Rgb(0x0B1122, 0.86f);
inline constexpr platform::Color PANEL_RIM = Rgb(0xFFFFFF, 0.10f);
inline constexpr platform::Color ACCENT = Rgb(0xFF8A1F);
inline constexpr platform::Color ACCENT_DEEP = Rgb(0xD9480F);
inline constexpr platform::Color NEUTRAL = Rgb(0x2B3552);
inline constexpr platform::Color TEXT = Rgb(0xFFFFFF);
inline constexpr platform::Color TEXT_DIM = Rgb(0xA7B3CC);
inline constexpr platform::Color TEXT_ON_ACCENT = Rgb(0x1B0D02);
inline constexpr platform::Color PLAYER_ROW = Rgb(0x47F91E);

// The Classic race's own look: flat arcade colours, square cards, no gradients.
namespace retro {
inline constexpr platform::Color INK = Rgb(0x140A2E, 0.92f);
inline constexpr platform::Color PINK = Rgb(0xFF3C8E);
inline constexpr platform::Color CYAN = Rgb(0x26E7F2);
inline constexpr platform::Color YELLOW = Rgb(0xFFD23F);
inline constexpr float RIM = 8.0f;  // canvas units of a card's flat border
}  // namespace retro

// Sizes in canvas units.
inline constexpr float MARGIN = 56.0f;
inline constexpr float SPACING = 36.0f;
inline constexpr float CORNER = 36.0f;
inline constexpr float POPUP_WIDTH = 1000.0f;
inline constexpr float TOP_BAR_HEIGHT = 210.0f;  // the shared bar of counters over every front-end screen
inline constexpr float BUTTON_HEIGHT = 180.0f;
inline constexpr float BUTTON_WIDTH = 440.0f;
inline constexpr float WIDE_BUTTON_WIDTH = 760.0f;
inline constexpr float ICON_BUTTON = 150.0f;
inline constexpr float PRESSED_SCALE = 0.94f;

enum class eType { title, heading, body, caption, small, figure };
float TypeSize(eType zType);

enum class eButton { accent, neutral };

// A node with its rectangle, under zParent.
platform::Node& Element(platform::Node& zParent, std::string zName);
// Covers its parent, less the insets.
platform::Node& Stretched(platform::Node& zParent, std::string zName, float zInset = 0.0f);
// Sized and placed by an anchor of the parent and an offset from it, pivoting on the same point.
platform::Node& Placed(platform::Node& zParent, std::string zName, platform::Vec2 zAnchor, platform::Vec2 zSize,
                       platform::Vec2 zOffset = {0.0f, 0.0f});

// A rounded, dark translucent card.
platform::ui::Image& Panel(platform::Node& zNode, platform::Color zColour = PANEL);
platform::ui::Image& Fill(platform::Node& zNode, platform::Color zColour);
platform::ui::Text& Label(platform::Node& zNode, std::string zText, eType zType,
                          platform::ui::eTextAnchor zAlignment = platform::ui::eTextAnchor::middleCenter,
                          platform::Color zColour = TEXT);

struct ButtonParts {
    platform::ui::Button& button;
    platform::ui::Text& caption;
};
// A large target that shrinks and darkens while pressed; the accent is for the screen's main action only.
ButtonParts Button(platform::Node& zNode, std::string zCaption, eButton zStyle);
// Makes zNode a target drawn by zGraphic that shrinks while pressed. Like every button of the game, it answers only
// when nothing above it should have the input.
platform::ui::Button& Pressable(platform::Node& zNode, platform::ui::Image& zGraphic);

// A picture that keeps its proportions inside its node: blank until it is given a sprite, that sprite, or the icon
// atlas's sprite of that name.
Atlas::UISprite& Icon(platform::Node& zNode);
Atlas::UISprite& Icon(platform::Node& zNode, const Atlas::UISpriteDetails& zSprite);
Atlas::UISprite& Icon(platform::Node& zNode, std::string_view zIconAtlasSprite);
// A square target with an icon and no caption.
platform::ui::Button& IconButton(platform::Node& zParent, const char* zName, const char* zSprite,
                                 platform::Vec2 zAnchor, platform::Vec2 zOffset);
inline constexpr float PIN_SIZE = 64.0f;
// The warm dot on a button's top right corner that says something waits behind it; hidden at first.
platform::Node& NotificationPin(platform::Node& zButton);

// A bar that shows a share of something, without taking drags: the slider stretches the fill across the area inside
// the rim of zNode, so that a share of the value is the same share of what can fill. zNode keeps the track it has.
struct ShareBarParts {
    platform::ui::Slider& slider;
    platform::ui::Image& fill;
};
ShareBarParts ShareBar(platform::Node& zNode, platform::Color zFill, float zRim);
// Even an empty bar shows this much of its fill, so that it reads as a bar waiting to fill.
inline constexpr float EMPTY_BAR_SHARE = 0.05f;
// Shows zShare, from 0 to 1, on a share bar: at least the empty bar's sliver.
void ShowShare(platform::ui::Slider& zBar, float zShare);

// A list that scrolls up and down inside zViewport, which masks it and takes the drags: a column of full-width rows
// under the top, as tall as they are together.
struct ScrollList {
    platform::Node& content;
    platform::ui::VerticalLayoutGroup& column;
    platform::ui::ScrollRect& scroll;
};
ScrollList VerticalScrollList(platform::Node& zViewport);

// The busy indicator's ticks round the middle of zBlade, the leading one warm; ActivitySpinner turns it.
void SpinnerBlade(platform::Node& zBlade);

// The card of a popup or an alert: centred a little low, with a title at its top. Its body lies between the title
// and the button row, which sits at the card's foot.
struct Card {
    platform::Node& node;
    platform::ui::Text& title;
    platform::Node& body;
    platform::Node& buttons;
    platform::ui::Button* close = nullptr;  // a popup's, top right
};
Card AlertCard(platform::Node& zCanvas, std::string zTitle, float zHeight);
// An alert's card with a close button in its top corner, for the popups.
Card PopupCard(platform::Node& zCanvas, std::string zTitle, float zHeight);

// An icon and a figure side by side, for a price or an amount.
CurrencyView& Currency(platform::Node& zNode, eType zType = eType::figure);
// One button across the row, or two side by side with the main action on the right.
ButtonParts RowButton(const Card& zCard, std::string zName, std::string zCaption, eButton zStyle, int zIndex,
                      int zCount);
// Gives a row button the place and width of the zIndex-th of zCount, for a row that loses or gains a button.
void PlaceInRow(platform::Node& zButton, int zIndex, int zCount);

}  // namespace Tessarine::theme
