/*
 * Builds the login screen's node tree in code: a full backdrop, the title mark, and a card near
 * the bottom that holds a label above a progress bar. The label and the slider are made first and
 * then handed to the LoginMode component as plain pointers, so they have to stay in the tree for
 * as long as that component uses them.
 */
#include "game/framework/login/layout.h"

#include "game/framework/login/login_mode.h"
#include "game/framework/theme/frames.h"
#include "game/framework/theme/theme.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;

constexpr float CARD_WIDTH = 900.0f;
constexpr float CARD_HEIGHT = 300.0f;
constexpr float CARD_LIFT = 340.0f;  // from the bottom, where the thumb rests
constexpr float BAR_HEIGHT = 34.0f;

// The game's name over three warm stripes, each shorter and further right, like the lean of its letters.
void TitleMark(Node& zPanel) {
    Node& mark = Placed(zPanel, "Title", {0.5f, 0.5f}, {1000.0f, 520.0f}, {0.0f, 260.0f});
    // The widths run 620, 500, 380, while the offsets step right by 0, 40, 80 and down through
    // -120, -164, -208. The first stripe takes ACCENT and the other two ACCENT_DEEP.
    for (int i = 0; i < 3; ++i) {
        Node& stripe =
            Placed(mark, "Stripe", {0.5f, 0.5f}, {620.0f - 120.0f * i, 22.0f}, {40.0f * i, -120.0f - 44.0f * i});
        Fill(stripe, i == 0 ? ACCENT : ACCENT_DEEP);
    }
    Label(Placed(mark, "Name", {0.5f, 0.5f}, {1000.0f, 220.0f}, {0.0f, 40.0f}), "KORVANE", eType::title);
    Label(Placed(mark, "Tagline", {0.5f, 0.5f}, {1000.0f, 80.0f}, {0.0f, -60.0f}), "ARCADE STREET DRIVING",
          eType::caption, Anchor::middleCenter, TEXT_DIM);
}

}  // namespace

LoginMode& BuildLoginScreen() {
    Frame frame = ModeFrame("LoginScreen");
    Fill(Stretched(frame.panel, "Backdrop"), BACKDROP);
    TitleMark(frame.panel);

    Node& card = Placed(frame.panel, "Card", {0.5f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT}, {0.0f, CARD_LIFT});
    Panel(card);
    // The label and the bar below both lose MARGIN on each side of the card, so their edges line
    // up.
    Node& labelNode = Placed(card, "Label", {0.5f, 1.0f}, {CARD_WIDTH - 2.0f * MARGIN, 120.0f}, {0.0f, -MARGIN});
    auto& label = Label(labelNode, "", eType::heading, Anchor::middleLeft);

    Node& track = Placed(card, "Bar", {0.5f, 0.0f}, {CARD_WIDTH - 2.0f * MARGIN, BAR_HEIGHT}, {0.0f, MARGIN + 30.0f});
    Fill(track, NEUTRAL);
    Node& fill = Element(track, "Fill");
    Fill(fill, ACCENT);
    auto& slider = track.Add<platform::ui::Slider>();
    // Progress is given as a fraction, where 1 is a full bar.
    slider.SetRange(0.0f, 1.0f);
    slider.SetFillRect(&platform::ui::RectOf(fill));
    slider.SetInteractable(false);  // it shows progress; nothing drags it
    // Sets the empty starting value without raising a change notification.
    slider.SetValueWithoutNotify(0.0f);

    auto& mode = frame.root.AddChild("Screen").Add<LoginMode>();
    mode.m_progressSlider = &slider;
    mode.m_progressText = &label;
    return mode;
}

}  // namespace Tessarine
