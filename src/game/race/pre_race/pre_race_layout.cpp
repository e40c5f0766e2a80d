/*
 * Places shared pre-race controls by turning the caller's widths and margins into anchors, sizes
 * and offsets, then hands back references to the parts the caller must fill or wire up.
 */
#include "game/race/pre_race/pre_race_layout.h"

#include "game/services/localization.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using namespace theme;

// Canvas units.
constexpr float STRIP_HEIGHT = 170.0f;
constexpr float STRIP_BUTTON_WIDTH = 420.0f;
constexpr float STRIP_ROW_HEIGHT = 130.0f;
}  // namespace

CarToRaceParts BuildCarToRace(platform::Node& zParent, float zWidth, float zBottom, float zTop,
                              const char* zButtonName) {
    platform::Node& car = Element(zParent, "Car");
    // Anchored to the panel's full height, so the negative size delta trims the margins off and
    // the offset recentres what is left. In a panel 1000 high with zBottom 200 and zTop 100, the
    // car is 700 high and its centre moves up 50, so it spans 200 to 900.
    platform::ui::RectOf(car).SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f}).SetPivot({0.5f, 0.5f});
    platform::ui::RectOf(car).SetSizeDelta({zWidth, -(zBottom + zTop)});
    platform::ui::RectOf(car).SetAnchoredPosition({0.0f, (zBottom - zTop) / 2.0f});
    platform::Node& strip = Placed(car, "Strip", {0.5f, 0.0f}, {zWidth, STRIP_HEIGHT});
    Panel(strip);
    // The 100 taken off beyond the button's width leaves room for the side insets and a gap: with
    // zWidth 1000 the name gets 480 and the button 420.
    auto& name = Label(Placed(strip, "CarName", {0.0f, 0.5f}, {zWidth - STRIP_BUTTON_WIDTH - 100.0f, STRIP_ROW_HEIGHT},
                              {SPACING, 0.0f}),
                       "", eType::heading, platform::ui::eTextAnchor::middleLeft);
    platform::Node& buttonNode =
        Placed(strip, zButtonName, {1.0f, 0.5f}, {STRIP_BUTTON_WIDTH, STRIP_ROW_HEIGHT}, {-24.0f, 0.0f});
    ButtonParts button = Button(buttonNode, std::string(Localization::Screen_Endless_ChangeCar.Str), eButton::neutral);
    button.caption.SetFontSize(TypeSize(eType::body));
    return {car, name, button.button};
}

platform::ui::Button& BuildLeaderboardButton(platform::Node& zPanel, float zWidth, float zDriveBottom) {
    // Half the leftover width carries the icon from the centre to the content's left edge: were
    // the icon 100 wide in a content of 900, it would move 400 left.
    return IconButton(zPanel, "Leaderboard", "icon_leaderboard", {0.5f, 0.0f},
                      {-(zWidth - ICON_BUTTON) / 2.0f, zDriveBottom + 15.0f});
}

}  // namespace Tessarine
