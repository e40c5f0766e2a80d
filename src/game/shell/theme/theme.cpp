/*
 * Builds the shell's shared interface pieces out of nodes, from bare rectangles up to whole cards.
 * Element, Stretched and Placed make and position a node; Fill, Panel, Label and Icon put a
 * graphic on it; buttons, bars, lists and cards are put together from those. The functions add
 * components to the node they are given and hand back references to the parts a screen goes on to
 * change. Order matters in places, because a button needs its graphic and a slider its fill before
 * they can be linked.
 */
#include "game/shell/theme/theme.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/framework/ui_kit/gated_controls.h"
#include "game/services/ui_sprite.h"
#include "game/shell/currency_view.h"
#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Tessarine::theme {

namespace {
using platform::Vec2;
using platform::ui::RectOf;

constexpr int ROUNDED_TEXTURE = 96;   // pixels; corners of CORNER units at one pixel a unit
constexpr float CARD_LIFT = -120.0f;  // below the centre, nearer the thumb

// A white rounded square to 9-slice, so every card and button shares one soft corner. Null without a device.
std::shared_ptr<platform::ui::Sprite> RoundedSprite() {
    // A weak pointer, so the cache does not keep the texture alive by itself; once the last user
    // lets go, the next call draws it again.
    static std::weak_ptr<platform::ui::Sprite> s_cached;
    if (auto sprite = s_cached.lock()) return sprite;
    if (!platform::Device::IsOpen()) return nullptr;
    const int size = ROUNDED_TEXTURE;
    const float radius = CORNER;
    // Starts as opaque white in four channels; the loop rewrites just the alpha, so an image's own
    // colour can tint it.
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // How far the pixel's centre lies beyond the nearest corner circle's centre on this
            // axis, and zero in the middle band. Along the straight sides one of the two is zero,
            // so the distance below is a plain one.
            const float dx = std::max({radius - (x + 0.5f), (x + 0.5f) - (size - radius), 0.0f});
            const float dy = std::max({radius - (y + 0.5f), (y + 0.5f) - (size - radius), 0.0f});
            // Softens the edge over one pixel: a distance of radius - 0.5 gives full cover, radius
            // gives half, and radius + 0.5 gives none.
            const float coverage = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(coverage * 255.0f);
        }
    }
    auto sprite = platform::ui::Sprite::Whole(platform::Texture::FromPixels(size, size, pixels), "rounded");
    // A failed texture is not cached, so a later call tries again.
    if (!sprite->texture) return nullptr;
    // The border equals the corner radius, so slicing stretches the flat middle and leaves the
    // corners their shape.
    sprite->border = platform::Vec4(radius);
    s_cached = sprite;
    return sprite;
}
}  // namespace

float TypeSize(eType zType) {
    switch (zType) {
        case eType::title: return 112.0f;
        case eType::heading: return 88.0f;
        case eType::caption: return 72.0f;
        case eType::figure: return 80.0f;
        case eType::small: return 48.0f;
        case eType::body:
        default: return 60.0f;
    }
}

platform::Node& Element(platform::Node& zParent, std::string zName) {
    platform::Node& node = zParent.AddChild(std::move(zName));
    RectOf(node);
    return node;
}

platform::Node& Stretched(platform::Node& zParent, std::string zName, float zInset) {
    platform::Node& node = Element(zParent, std::move(zName));
    RectOf(node).Stretch(zInset, zInset, zInset, zInset);
    return node;
}

platform::Node& Placed(platform::Node& zParent, std::string zName, Vec2 zAnchor, Vec2 zSize, Vec2 zOffset) {
    platform::Node& node = Element(zParent, std::move(zName));
    // The anchor doubles as the pivot, so the offset runs between matching points. With {1, 1} and
    // an offset of {-8, -8}, the node's top right corner sits 8 units in from its parent's.
    RectOf(node).SetAnchor(zAnchor).SetPivot(zAnchor).SetSizeDelta(zSize).SetAnchoredPosition(zOffset);
    return node;
}

platform::ui::Image& Fill(platform::Node& zNode, platform::Color zColour) {
    auto& image = zNode.Add<platform::ui::Image>();
    image.SetColor(zColour);
    return image;
}

platform::ui::Image& Panel(platform::Node& zNode, platform::Color zColour) {
    auto& image = Fill(zNode, zColour);
    // Without the rounded sprite the image stays a plain square-cornered fill, so callers need no
    // check of their own.
    if (auto rounded = RoundedSprite()) {
        image.SetSprite(std::move(rounded));
        image.SetType(platform::ui::eImageType::sliced);
    }
    return image;
}

ShareBarParts ShareBar(platform::Node& zNode, platform::Color zFill, float zRim) {
    // Two nested nodes: the outer one keeps the rim, and the slider resizes the inner one within
    // it. A single node would lose its inset as the value changed.
    platform::Node& fill = Stretched(Stretched(zNode, "FillArea", zRim), "Fill");
    platform::ui::Image& image = Panel(fill, zFill);
    auto& slider = zNode.Add<platform::ui::Slider>();
    slider.SetFillRect(&platform::ui::RectOf(fill));
    // The bar is a display, so it takes no input from the player.
    slider.SetInteractable(false);
    return {slider, image};
}

void ShowShare(platform::ui::Slider& zBar, float zShare) {
    // Small shares are raised to EMPTY_BAR_SHARE, so a share of 0 still draws a stub of that
    // length. Setting it without notice keeps change listeners from taking it for input.
    zBar.SetValueWithoutNotify(std::max(zShare, EMPTY_BAR_SHARE));
}

platform::ui::Text& Label(platform::Node& zNode, std::string zText, eType zType, platform::ui::eTextAnchor zAlignment,
                          platform::Color zColour) {
    auto& text = zNode.Add<platform::ui::Text>();
    text.SetText(std::move(zText));
    text.SetFontSize(TypeSize(zType));
    text.SetAlignment(zAlignment);
    text.SetColor(zColour);
    // The other styles stay on one line and rely on the best fit below to get narrower. For the
    // small style the fit's two limits are equal, so its size is fixed.
    text.SetWrap(zType == eType::body || zType == eType::small);
    // Long words shrink rather than spill out of their box, but never below the smallest readable size.
    text.SetBestFit(true, TypeSize(eType::small), TypeSize(zType));
    if (zType == eType::title || zType == eType::heading || zType == eType::figure) {
        text.SetEffect(platform::ui::eTextEffect::shadow, Rgb(0x000000, 0.55f), {4.0f, -5.0f});
    }
    return text;
}

ButtonParts Button(platform::Node& zNode, std::string zCaption, eButton zStyle) {
    // The panel is added first because the button tints that image when it is pressed or
    // highlighted.
    auto& button = Pressable(zNode, Panel(zNode, zStyle == eButton::accent ? ACCENT : NEUTRAL));
    platform::ui::ColorBlock colours;
    colours.pressed = Rgb(0xC4C4C4);
    colours.highlighted = Rgb(0xF4F4F4);
    button.SetColors(colours);
    platform::Node& captionNode = Stretched(zNode, "Caption", SPACING * 0.5f);
    auto& caption = Label(captionNode, std::move(zCaption), eType::caption, platform::ui::eTextAnchor::middleCenter,
                          zStyle == eButton::accent ? TEXT_ON_ACCENT : TEXT);
    return {button, caption};
}

// The graphic must already exist, since it becomes the button's target. Any button made here also
// gets the InteractivityObject and the shared pressed scale.
platform::ui::Button& Pressable(platform::Node& zNode, platform::ui::Image& zGraphic) {
    auto& button = zNode.Add<platform::ui::Button>();
    button.SetTargetGraphic(&zGraphic);
    button.SetPressedScale(PRESSED_SCALE);
    zNode.Add<InteractivityObject>();
    return button;
}

Atlas::UISprite& Icon(platform::Node& zNode) {
    auto& icon = zNode.Add<Atlas::UISprite>();
    icon.SetPreserveAspect(true);
    return icon;
}

Atlas::UISprite& Icon(platform::Node& zNode, const Atlas::UISpriteDetails& zSprite) {
    auto& icon = Icon(zNode);
    // An empty name leaves the icon without a sprite, for a caller that sets one later.
    if (!zSprite.SpriteName.empty()) icon.SetSprite(zSprite);
    return icon;
}

Atlas::UISprite& Icon(platform::Node& zNode, std::string_view zIconAtlasSprite) {
    return Icon(zNode, {Atlas::UIAtlas::eAtlases::IconAtlas, std::string(zIconAtlasSprite)});
}

platform::ui::Button& IconButton(platform::Node& zParent, const char* zName, const char* zSprite,
                                 platform::Vec2 zAnchor, platform::Vec2 zOffset) {
    platform::Node& node = Placed(zParent, zName, zAnchor, {ICON_BUTTON, ICON_BUTTON}, zOffset);
    auto& button = Pressable(node, Panel(node, NEUTRAL));
    Icon(Stretched(node, "Icon", 28.0f), zSprite);
    return button;
}

platform::Node& NotificationPin(platform::Node& zButton) {
    platform::Node& pin = Placed(zButton, "NotificationPin", {1.0f, 1.0f}, {PIN_SIZE, PIN_SIZE}, {-8.0f, -8.0f});
    Icon(pin, "icon_notification_pin");
    // Hidden from the start; the caller switches the returned node on when there is something to
    // notify.
    pin.SetActive(false);
    return pin;
}

ScrollList VerticalScrollList(platform::Node& zViewport) {
    Fill(zViewport, platform::CLEAR);  // takes the drags
    zViewport.Add<platform::ui::RectMask>();
    platform::Node& content = Element(zViewport, "Content");
    // Anchored across the viewport's top edge with its pivot there too, so the content matches the
    // viewport's width and grows downward as rows are added. With a central pivot, added height
    // would push the first row up out of view.
    platform::ui::RectOf(content)
        .SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f})
        .SetPivot({0.5f, 1.0f})
        .SetSizeDelta({0.0f, 0.0f});
    auto& column = content.Add<platform::ui::VerticalLayoutGroup>();
    column.controlChildWidth = true;
    column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    // The content's height follows the preferred height of its rows, which gives the scroll its
    // range; rows therefore need a preferred height of their own.
    content.Add<platform::ui::ContentSizeFitter>().vertical = platform::ui::ContentSizeFitter::eFit::preferredSize;
    auto& scroll = zViewport.Add<platform::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.SetViewport(&platform::ui::RectOf(zViewport));
    scroll.SetContent(&platform::ui::RectOf(content));
    return {content, column, scroll};
}

void SpinnerBlade(platform::Node& zBlade) {
    constexpr int TICKS = 8;
    for (int i = 0; i < TICKS; ++i) {
        platform::Node& tick = Placed(zBlade, "Tick", {0.5f, 0.5f}, {16.0f, 34.0f});
        // Moves the pivot below the tick, to 0.6 of its height: 0.6 * 34 = 20.4 units under its
        // lower edge. The ticks then turn about the blade's centre and form a ring from 20.4 to
        // 54.4 units out. This must follow Placed, which sets the pivot to the anchor.
        platform::ui::RectOf(tick).SetPivot({0.5f, -0.6f});
        // Eight ticks stand 45 degrees apart, so tick 2 is turned by 90.
        tick.SetLocalRotation(platform::Quat(platform::Vec3(0.0f, 0.0f, glm::radians(360.0f * i / TICKS))));
        // A fading tail behind the leading tick, so the turn reads at a glance.
        Fill(tick, Rgb(0xFF8A1F, 1.0f - 0.1f * static_cast<float>(i)));
    }
}

// Lays out the card from both ends: title and rule hang from the top, the button row stands on the
// bottom, and the body takes what is left. A caller's zHeight must therefore cover the fixed parts
// as well as the body's content. No close button is made here; PopupCard adds its own.
Card AlertCard(platform::Node& zCanvas, std::string zTitle, float zHeight) {
    platform::Node& card = Placed(zCanvas, "Card", {0.5f, 0.5f}, {POPUP_WIDTH, zHeight}, {0.0f, CARD_LIFT});
    // Solid, as the alerts' cards are: the screen under a popup must not read through its figures and bars.
    Panel(card, platform::WithAlpha(PANEL, 1.0f));
    // A thin warm rule under the title ties the card to the accent without competing with the main button.
    platform::Node& rule = Placed(card, "Rule", {0.5f, 1.0f}, {POPUP_WIDTH - 2 * MARGIN, 6.0f}, {0.0f, -210.0f});
    Fill(rule, Rgb(0xFF8A1F, 0.55f));
    platform::Node& titleNode =
        Placed(card, "Title", {0.5f, 1.0f}, {POPUP_WIDTH - 2 * MARGIN, 150.0f}, {0.0f, -MARGIN});
    auto& title = Label(titleNode, std::move(zTitle), eType::heading);
    platform::Node& body = Element(card, "Body");
    // The top inset of 240 clears the rule, which ends at 210 + 6 = 216, and leaves a gap of 24.
    // The bottom inset is the button row, the margin under it and one spacing above it.
    RectOf(body).Stretch(MARGIN, MARGIN + BUTTON_HEIGHT + SPACING, MARGIN, 240.0f);
    platform::Node& buttons =
        Placed(card, "Buttons", {0.5f, 0.0f}, {POPUP_WIDTH - 2 * MARGIN, BUTTON_HEIGHT}, {0.0f, MARGIN});
    return {card, title, body, buttons};
}

Card PopupCard(platform::Node& zCanvas, std::string zTitle, float zHeight) {
    Card card = AlertCard(zCanvas, std::move(zTitle), zHeight);
    // Created after the card's other parts and anchored to its top right corner, half a spacing in
    // from both edges.
    platform::Node& closeNode =
        Placed(card.node, "Close", {1.0f, 1.0f}, {ICON_BUTTON, ICON_BUTTON}, {-SPACING * 0.5f, -SPACING * 0.5f});
    Panel(closeNode, NEUTRAL);
    auto& close = closeNode.Add<platform::ui::Button>();
    // Looks up the image that Panel has just added, so the panel has to come first.
    close.SetTargetGraphic(closeNode.Get<platform::ui::Image>());
    close.SetPressedScale(PRESSED_SCALE);
    closeNode.Add<InteractivityObject>();
    Stretched(closeNode, "Icon", 34.0f)
        .Add<Atlas::UISprite>()
        .SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, "icon_close");
    card.close = &close;
    return card;
}

CurrencyView& Currency(platform::Node& zNode, eType zType) {
    const float size = TypeSize(zType);
    auto& view = zNode.Add<CurrencyView>();
    // The icon is a square 1.2 times the type size, for example 72 units for body text at 60. The
    // figure's left inset uses the same product plus half a spacing, so the two must change
    // together.
    platform::Node& icon = Placed(zNode, "Icon", {0.0f, 0.5f}, {size * 1.2f, size * 1.2f});
    auto& sprite = icon.Add<Atlas::UISprite>();
    sprite.SetPreserveAspect(true);
    platform::Node& figure = Element(zNode, "Figure");
    RectOf(figure).Stretch(size * 1.2f + SPACING * 0.5f, 0.0f, 0.0f, 0.0f);
    view.m_currencyIcon = &sprite;
    // The label starts empty; the view holds pointers to both parts and fills them in.
    view.m_valueLabel = &Label(figure, "", zType, platform::ui::eTextAnchor::middleLeft);
    return view;
}

ButtonParts RowButton(const Card& zCard, std::string zName, std::string zCaption, eButton zStyle, int zIndex,
                      int zCount) {
    // The width of 0 is a placeholder that PlaceInRow replaces on the next line.
    platform::Node& node = Placed(zCard.buttons, std::move(zName), {0.5f, 0.5f}, {0.0f, BUTTON_HEIGHT});
    PlaceInRow(node, zIndex, zCount);
    return Button(node, std::move(zCaption), zStyle);
}

// The row has two slots: a lone button is centred at its own width, otherwise index 0 goes left
// and any other index right. Callers should keep to two buttons, as a third would land on the
// second.
void PlaceInRow(platform::Node& zButton, int zIndex, int zCount) {
    const float rowWidth = POPUP_WIDTH - 2 * MARGIN;
    const float width = zCount == 1 ? WIDE_BUTTON_WIDTH : (rowWidth - SPACING) / 2.0f;
    // Half a width plus half a spacing from the centre leaves one spacing between the pair. If the
    // row were 900 wide with a spacing of 20, each button would be 440 wide and centred at -230 or
    // 230, with inner edges at -10 and 10.
    const float x = zCount == 1 ? 0.0f : (zIndex == 0 ? -1.0f : 1.0f) * (width + SPACING) / 2.0f;
    RectOf(zButton).SetSizeDelta({width, BUTTON_HEIGHT}).SetAnchoredPosition({x, 0.0f});
}

}  // namespace Tessarine::theme
