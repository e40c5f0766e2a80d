/*
 * Builds the node tree of the car-unlock popup: a message at the top of the body, a price tag in
 * it and a single unlock button. The view component receives the title, message and price to fill
 * in, while the close and unlock buttons are bound to a separate inputs component on the same
 * root.
 */
#include "game/garage/popup_parts.h"
#include "game/garage/unlock_car/unlock_car_popup.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;

constexpr float CARD_HEIGHT = 900.0f;
constexpr float MESSAGE_HEIGHT = 200.0f;
}  // namespace

VehicleUnlockPopup& BuildVehicleUnlockPopup() {
    GaragePopups::Shell shell = GaragePopups::PopupShell("VehicleUnlockPopup", CARD_HEIGHT);
    Node& body = shell.card.body;
    auto& view = shell.root.Add<VehicleUnlockPopup>();
    view.m_title = &shell.card.title;
    view.m_popIn = &shell.popIn;
    Node& message = Placed(body, "Message", {0.5f, 1.0f}, {POPUP_WIDTH - 2 * MARGIN, MESSAGE_HEIGHT});
    view.m_message = &Label(message, "", eType::body);
    // The price belongs to the body and not to the button, so it does not depend on the button
    // being shown.
    view.m_costView = &GaragePopups::PriceTag(body, {0.0f, 0.0f});
    ButtonParts unlock = RowButton(shell.card, "Unlock", std::string(L::Unlock_Button.Str), eButton::accent, 0, 1);
    shell.root.Add<VehicleUnlockPopupInputs>().Bind(shell.card.close, &unlock.button);
    return view;
}

}  // namespace Tessarine
