/*
 * Builds the node trees of six alert kinds and registers one builder for each with the alerts
 * manager. A builder draws a dialog frame and an opaque card, adds labels and buttons, then puts
 * the alert component on the root and, where it has buttons, hands them over through Bind. Texts
 * that depend on the alert's state start empty here and are filled in by the component; the others
 * are set at once, most of them from the localization table.
 */
#include "game/shell/alerts/layout.h"

#include "game/framework/ui_kit/gated_controls.h"
#include "game/services/localization.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Shared by the five alerts that have a title, a message and a row of buttons.
constexpr float CARD_HEIGHT = 860.0f;
// The spinner card has neither title nor buttons, so it is less than half as tall.
constexpr float SPINNER_CARD_HEIGHT = 420.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Alerts open over popups and the pause menu: a see-through card would let the card below show through its text.
Card SolidCard(Node& zPanel, std::string zTitle, float zHeight) {
    Card card = AlertCard(zPanel, std::move(zTitle), zHeight);
    if (auto* image = card.node.Get<platform::ui::Image>()) image->SetColor(platform::WithAlpha(PANEL, 1.0f));
    return card;
}

// The label stretches over the card's body. It is returned so that a builder can bind it when the
// message comes from the alert's state.
platform::ui::Text& Message(const Card& zCard, std::string zText) {
    return Label(Stretched(zCard.body, "Message"), std::move(zText), eType::body);
}

void BuildSimple(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    // The whole veil dismisses too, so a tap beside the card is never lost.
    Node& edge = Stretched(frame.panel, "Edge");
    Fill(edge, platform::CLEAR);
    auto& edgeButton = edge.Add<platform::ui::Button>();
    edge.Add<InteractivityObject>();
    Card card = SolidCard(frame.panel, "", CARD_HEIGHT);
    auto& message = Message(card, "");
    ButtonParts ok = RowButton(card, "Dismiss", "", eButton::accent, 0, 1);
    // Title, message and caption were built empty; SimpleAlert fills them from its state before
    // the first frame. The card's button and the edge button both go in, and both end in the same
    // handler.
    zRoot.Add<SimpleAlert>().Bind(&card.title, &message, &ok.caption, &ok.button, &edgeButton);
}

void BuildDualChoice(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    Card card = SolidCard(frame.panel, "", CARD_HEIGHT);
    auto& message = Message(card, "");
    ButtonParts left = RowButton(card, "Left", "", eButton::neutral, 0, 2);
    ButtonParts right = RowButton(card, "Right", "", eButton::accent, 1, 2);
    // Labels come first, then buttons, left before right in each pair. Arguments of one kind share
    // a type, so a swapped pair still compiles but puts the wrong caption or callback on a side.
    zRoot.Add<DualChoiceAlert>().Bind(&card.title, &message, &left.caption, &right.caption, &left.button,
                                      &right.button);
}

void BuildSpinner(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    Node& card = Placed(frame.panel, "Card", {0.5f, 0.5f}, {POPUP_WIDTH, SPINNER_CARD_HEIGHT});
    Panel(card, platform::WithAlpha(PANEL, 1.0f));
    // Anchored to the card's top edge, so the negative offset moves it down; the message below is
    // anchored to the bottom edge and moves up.
    Node& blade = Placed(card, "Blade", {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -MARGIN});
    SpinnerBlade(blade);
    Node& message = Placed(card, "Message", {0.5f, 0.0f}, {POPUP_WIDTH - 2 * MARGIN, 180.0f}, {0.0f, MARGIN});
    auto& text = Label(message, Text(L::Network_Waiting_Message), eType::body);
    auto& spinner = card.Add<ActivitySpinner>();
    spinner.Bind(&blade, &text);
    // Bind comes first, so the spinner has its blade and label when it starts, and it starts with
    // the text the label already shows.
    spinner.StartSpin(text.GetText());
    // Nothing to bind: this alert has no buttons and closes itself from its update.
    zRoot.Add<NetworkSpinnerAlert>();
}

void BuildRetryOffline(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    Card card = SolidCard(frame.panel, Text(L::Alert_RetryOffline_Title), CARD_HEIGHT);
    Message(card, Text(L::Alert_RetryOffline_Message));
    ButtonParts offline = RowButton(card, "Cancel", Text(L::Alert_RetryOffline_Button_Cancel), eButton::neutral, 0, 2);
    ButtonParts retry = RowButton(card, "Retry", Text(L::Alert_RetryOffline_Button_Retry), eButton::accent, 1, 2);
    // Bind takes retry first, the reverse of the order on the card, where cancel has slot 0 and
    // retry slot 1.
    zRoot.Add<NetworkRetryOfflineAlert>().Bind(&retry.button, &offline.button);
}

void BuildRestart(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    Card card = SolidCard(frame.panel, Text(L::Network_SessionExpired_Title), CARD_HEIGHT);
    Message(card, Text(L::Network_SessionExpired_Message));
    ButtonParts restart = RowButton(card, "Restart", Text(L::Network_SessionExpired_Button), eButton::accent, 0, 1);
    zRoot.Add<NetworkRestartAlert>().Bind(&restart.button);
}

// A stand-in for a rewarded video: a dark screen and the two outcomes. Kept as a template only: the race's
// adverts come from the advertising service, and nothing requests this alert.
void BuildFakeAdvert(Node& zRoot) {
    Frame frame = DialogFrame(zRoot);
    Card card = SolidCard(frame.panel, "ADVERT", CARD_HEIGHT);
    Message(card, "A REWARDED VIDEO WOULD PLAY HERE.");
    ButtonParts failure = RowButton(card, "Failure", "SKIP", eButton::neutral, 0, 2);
    ButtonParts success = RowButton(card, "Success", "WATCHED", eButton::accent, 1, 2);
    zRoot.Add<FakeWatchAdAlert>().Bind(&failure.button, &success.button);
}
}  // namespace

// The kind given here must match the component its builder adds, because the component looks up
// its state as the class of that kind. RegisterStandardAlertStates covers the same six kinds, so a
// new kind needs an entry in both.
void RegisterStandardAlertTemplates(AlertsManager& zAlerts) {
    zAlerts.RegisterTemplate(eAlertType::simple, &BuildSimple);
    zAlerts.RegisterTemplate(eAlertType::dual_choice, &BuildDualChoice);
    zAlerts.RegisterTemplate(eAlertType::network_spinner, &BuildSpinner);
    zAlerts.RegisterTemplate(eAlertType::network_retry_offline, &BuildRetryOffline);
    zAlerts.RegisterTemplate(eAlertType::network_restart, &BuildRestart);
    zAlerts.RegisterTemplate(eAlertType::fake_advert, &BuildFakeAdvert);
}

}  // namespace Tessarine
