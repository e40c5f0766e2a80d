/*
 * Builds and removes the two full-screen layers of the ad service, a video card and an offerwall.
 * InstallAdScreens hands the service one presenter for each, and a presenter destroys the layer it
 * still holds before it builds a new one or stops. The roots of the layers are kept in one
 * run-scoped record, and the offerwall's buttons report to the service instead of changing the
 * layer themselves.
 */
#include "game/shell/ad_screens.h"

#include <fmt/format.h>

#include "game/framework/layers/canvas_setup.h"
#include "game/framework/screen_types.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/ad_mediation.h"

namespace Tessarine {
namespace {

using platform::AdMediation;
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;

// Above the alerts: the service's own screens cover the game whatever it shows.
constexpr int AD_SORT_ORDER = MINIMUM_ALERT_SORT_ORDER + 900;
constexpr int OFFERS[] = {10, 25, 50};  // offerwall tokens each placeholder offer credits
constexpr float WALL_WIDTH = 940.0f;
constexpr float OFFER_HEIGHT = 190.0f;

// Root nodes of the layers now up, held weakly, so a layer destroyed elsewhere reads as null.
struct Shown {
    platform::Ref<Node> video;
    platform::Ref<Node> offerwall;
};
Shown& Screens() { return platform::RunScoped<Shown>(); }

// Common base of both layers. Since the root outlives scene loads, a presenter has to keep it and
// destroy it explicitly.
Frame AdFrame(const char* zName) {
    Frame frame = OverlayFrame(zName);
    frame.root.KeepAcrossSceneLoads();  // a scene change beneath does not end the service's screen
    CanvasSetup::SetupCanvasSortOrder(frame.canvas, AD_SORT_ORDER);
    // The backdrop takes every touch, so nothing beneath reacts while the service's screen is up.
    Fill(Stretched(frame.panel, "Backdrop"), Rgb(0x000000, 0.94f));
    Stretched(frame.panel, "Blocker").Add<platform::ui::Button>();
    return frame;
}

// The service's buttons are not the game's: no popup or alert of the game holds them back.
platform::ui::Button& ServiceButton(Node& zNode, std::string zCaption, eButton zStyle) {
    ButtonParts parts = Button(zNode, std::move(zCaption), zStyle);
    // The gate can be removed only after Button has set up the node; a control without one is left
    // as it is.
    if (auto* gate = zNode.Get<InteractivityObject>()) gate->DestroyComponent();
    return parts.button;
}

void ShowVideo(bool zShowing) {
    Shown& shown = Screens();
    // Removing the old layer first means that a repeated show replaces it instead of stacking a
    // second one, and that hiding with nothing up does nothing.
    if (Node* old = shown.video.Get()) old->Destroy();
    shown.video = nullptr;
    if (!zShowing) return;
    Frame frame = AdFrame("AdVideo");
    Node& card = Placed(frame.panel, "Card", {0.5f, 0.5f}, {900.0f, 560.0f});
    Panel(card, NEUTRAL);
    Label(Placed(card, "Title", {0.5f, 1.0f}, {820.0f, 200.0f}, {0.0f, -60.0f}), "ADVERT", eType::title);
    Label(Placed(card, "Caption", {0.5f, 0.0f}, {820.0f, 200.0f}, {0.0f, 60.0f}), "YOUR RACE GOES ON IN A MOMENT",
          eType::body, Anchor::middleCenter, TEXT_DIM);
    shown.video = &frame.root;
}

// Keeps the wall's total in sight as offers are credited.
class OfferwallTotal final : public platform::Component {
public:
    explicit OfferwallTotal(platform::ui::Text& zLabel) : m_label(&zLabel) {}
    // Reading the total every frame means no notice is needed when an offer is credited. The label
    // is created empty and gets its first text here.
    void OnUpdate() override {
        if (platform::ui::Text* label = m_label.Get()) {
            label->SetText(fmt::format("EARNED SO FAR: {}", AdMediation::Instance().TotalCredits()));
        }
    }

private:
    platform::Ref<platform::ui::Text> m_label;
};

void ShowOfferwall(bool zShowing) {
    Shown& shown = Screens();
    if (Node* old = shown.offerwall.Get()) old->Destroy();
    shown.offerwall = nullptr;
    if (!zShowing) return;
    Frame frame = AdFrame("Offerwall");
    Node& wall = Placed(frame.panel, "Wall", {0.5f, 0.5f}, {WALL_WIDTH, 1500.0f});
    Panel(wall, Rgb(0x0B1122));
    Label(Placed(wall, "Title", {0.5f, 1.0f}, {WALL_WIDTH - 2 * MARGIN, 160.0f}, {0.0f, -MARGIN}), "OFFERWALL",
          eType::title);
    auto& total = Label(Placed(wall, "Total", {0.5f, 1.0f}, {WALL_WIDTH - 2 * MARGIN, 100.0f}, {0.0f, -230.0f}), "",
                        eType::caption, Anchor::middleCenter, TEXT_DIM);
    wall.Add<OfferwallTotal>(total);
    // Offers run down from the top of the wall, one OFFER_HEIGHT + SPACING apart: the first at
    // -400, the second at -590 - SPACING. The count must not exceed the entries in OFFERS.
    for (int i = 0; i < 3; ++i) {
        Node& offer = Placed(wall, "Offer", {0.5f, 1.0f}, {WALL_WIDTH - 2 * MARGIN, OFFER_HEIGHT},
                             {0.0f, -400.0f - (OFFER_HEIGHT + SPACING) * static_cast<float>(i)});
        const int tokens = OFFERS[i];
        // The click comes long after the loop has ended, so the handler holds its own copy of the
        // amount.
        ServiceButton(offer, fmt::format("TRY A GAME: +{} TOKENS", tokens), eButton::neutral).SetOnClick([tokens] {
            AdMediation::Instance().CompleteOffer(tokens);
        });
    }
    Node& close = Placed(wall, "Close", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, MARGIN});
    // The wall stays up until the service calls ShowOfferwall again, which destroys it.
    ServiceButton(close, "CLOSE", eButton::accent).SetOnClick([] { AdMediation::Instance().CloseOfferwall(); });
    shown.offerwall = &frame.root;
}

}  // namespace

// Both presenters are plain functions with no captured state; what they remember between calls
// lives in Screens().
void InstallAdScreens() { AdMediation::Instance().SetPresenters(&ShowVideo, &ShowOfferwall); }

}  // namespace Tessarine
