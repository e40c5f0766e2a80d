/*
 * Builds the log-in screen: a backdrop, the title mark, and a card with a status label and a
 * progress bar. The mode component is added last and receives the slider and the label, through
 * which it later shows its progress. Until then the label is empty and the bar stands at zero.
 */
#include "game/shell/login/layout.h"

#include "game/shell/login/login_mode.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;

constexpr float CARD_WIDTH = 900.0f;
constexpr float CARD_HEIGHT = 300.0f;
constexpr float CARD_LIFT = 340.0f;  // from the bottom, where the thumb rests
constexpr float BAR_HEIGHT = 40.0f;
constexpr float TITLE_LIFT = 320.0f;  // above the middle of the screen
constexpr float NAME_SIZE = 260.0f;
constexpr float STRIPE_WIDTH = 820.0f;
constexpr float STRIPE_STEP = 160.0f;  // each stripe is this much shorter than the one above
constexpr float STRIPE_HEIGHT = 24.0f;

// The game's name over three warm stripes, each shorter and further right, like the lean of its letters.
void TitleMark(Node& zPanel) {
    Node& mark = Placed(zPanel, "Title", {0.5f, 0.5f}, {1100.0f, 700.0f}, {0.0f, TITLE_LIFT});
    auto& name = Label(Placed(mark, "Name", {0.5f, 0.5f}, {1100.0f, 320.0f}, {0.0f, 120.0f}), "KORVANE", eType::title);
    name.SetFontSize(NAME_SIZE);
    // Best fit lets the size drop from 260 towards the ordinary title size when the name does not
    // fit its box.
    name.SetBestFit(true, TypeSize(eType::title), NAME_SIZE);
    for (int i = 0; i < 3; ++i) {
        // The widths are 820, 660 and 500.
        const float width = STRIPE_WIDTH - STRIPE_STEP * static_cast<float>(i);
        // Each stripe loses 160 in width and moves 80 to the right, half the loss, so the right
        // ends stay in line at 410 from the middle while the left ends step in: -410, -250, -90.
        // Vertically the step is 44 for a height of 24, which leaves gaps of 20.
        Node& stripe = Placed(mark, "Stripe", {0.5f, 0.5f}, {width, STRIPE_HEIGHT},
                              {STRIPE_STEP * 0.5f * static_cast<float>(i), -70.0f - 44.0f * static_cast<float>(i)});
        Fill(stripe, i == 0 ? ACCENT : ACCENT_DEEP);
    }
    Label(Placed(mark, "Tagline", {0.5f, 0.5f}, {1100.0f, 90.0f}, {0.0f, -260.0f}), "ARCADE STREET DRIVING",
          eType::caption, Anchor::middleCenter, TEXT_DIM);
}

}  // namespace

LoginMode& BuildLoginScreen() {
    Frame frame = ModeFrame("LoginScreen");
    Fill(Stretched(frame.panel, "Backdrop"), BACKDROP);
    TitleMark(frame.panel);

    Node& card = Placed(frame.panel, "Card", {0.5f, 0.0f}, {CARD_WIDTH, CARD_HEIGHT}, {0.0f, CARD_LIFT});
    Panel(card);
    Node& labelNode = Placed(card, "Label", {0.5f, 1.0f}, {CARD_WIDTH - 2.0f * MARGIN, 120.0f}, {0.0f, -MARGIN});
    auto& label = Label(labelNode, "", eType::heading, Anchor::middleLeft);

    // The track is anchored to the card's bottom edge and the label above to its top edge; both
    // leave a margin on either side.
    Node& track = Placed(card, "Bar", {0.5f, 0.0f}, {CARD_WIDTH - 2.0f * MARGIN, BAR_HEIGHT}, {0.0f, MARGIN + 20.0f});
    Fill(track, NEUTRAL);
    Node& fill = Stretched(track, "Fill");
    Fill(fill, ACCENT);
    auto& slider = track.Add<platform::ui::Slider>();
    slider.SetRange(0.0f, 1.0f);
    // The slider sits on the track and drives the child made above, so that child must exist
    // first.
    slider.SetFillRect(&platform::ui::RectOf(fill));
    slider.SetInteractable(false);  // it shows progress; nothing drags it
    slider.SetValueWithoutNotify(0.0f);

    auto& mode = frame.root.AddChild("Screen").Add<LoginMode>();
    // Set before the mode is returned, since its first transition already writes the stored label
    // and value to both.
    mode.m_progressSlider = &slider;
    mode.m_progressText = &label;
    return mode;
}

}  // namespace Tessarine
