#include "game/shell/overlays/layout.h"

#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/overlays/leaderboards_overlay.h"
#include "game/shell/overlays/pause_overlay.h"
#include "game/shell/overlays/top_bar.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"

namespace Tessarine {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

constexpr float BAR_HEIGHT = TOP_BAR_HEIGHT;
constexpr int LEADERBOARD_ROWS = 8;
constexpr float PAUSE_CARD_HEIGHT = 500.0f;  // the title and the button row, nothing between
constexpr float ROW_HEIGHT = 78.0f;
// The two counters share the bar's middle between the back and settings buttons, each the store's way in across its
// whole face, so that its figure has the width of the counter less its icon: at 1080 x 2340, the narrowest canvas,
// "9,999,999" reads whole at the body size, which every balance then shares.
constexpr float SIDE_BUTTON = 130.0f;  // the smallest target of the game, about 9 mm
constexpr float SIDE_BUTTON_INSET = 16.0f;
constexpr float COUNTER_GAP = 12.0f;
constexpr float COUNTERS_INSET = SIDE_BUTTON_INSET + SIDE_BUTTON + COUNTER_GAP;
constexpr float COUNTER_HEIGHT = 150.0f;
constexpr float COUNTER_ICON = 50.0f;
constexpr float COUNTER_ICON_LEFT = 10.0f;
constexpr float COUNTER_ICON_MIDDLE = COUNTER_ICON_LEFT + COUNTER_ICON / 2.0f;
constexpr float BUY_SIGN = 44.0f;  // the "+" on the icon's lower corner, which says that the counter opens the store
constexpr float FIGURE_LEFT = COUNTER_ICON_MIDDLE + BUY_SIGN + 6.0f;
constexpr float FIGURE_RIGHT = 10.0f;
constexpr eType FIGURE_TYPE = eType::body;
constexpr platform::Color CASH_SPARK = Rgb(0x6BE38A);
constexpr platform::Color GOLD_SPARK = Rgb(0xFFD34D);

struct Counter {
    platform::ui::Text& label;
    platform::ui::Button& buy;
    InteractivityObject& gate;
};

// One half of the bar's middle, zSide -1 for the left, 1 for the right: the icon with its "+", and the figure.
Counter CurrencyCounter(Node& zBar, const char* zName, const char* zIcon, float zSide) {
    Node& counter = Element(zBar, zName);
    const bool left = zSide < 0.0f;
    platform::ui::RectOf(counter)
        .SetAnchors({left ? 0.0f : 0.5f, 0.5f}, {left ? 0.5f : 1.0f, 0.5f})
        .SetSizeDelta({-COUNTERS_INSET - COUNTER_GAP / 2.0f, COUNTER_HEIGHT})
        .SetAnchoredPosition({-zSide * (COUNTERS_INSET - COUNTER_GAP / 2.0f) / 2.0f, 0.0f});
    Panel(counter, Rgb(0x000000, 0.35f));
    // Hidden with its "+" where the store cannot be reached; the icon and figure above it stay, and let taps through.
    Node& buyNode = Stretched(counter, "Buy");
    auto& buy = Pressable(buyNode, Fill(buyNode, platform::CLEAR));
    Node& icon = Placed(counter, "Icon", {0.0f, 0.5f}, {COUNTER_ICON, COUNTER_ICON}, {COUNTER_ICON_LEFT, 0.0f});
    Icon(icon, zIcon).SetRaycastTarget(false);
    Node& sign =
        Placed(buyNode, "Sign", {0.0f, 0.5f}, {BUY_SIGN, BUY_SIGN}, {COUNTER_ICON_MIDDLE, -COUNTER_ICON / 2.0f});
    Panel(sign, NEUTRAL).SetRaycastTarget(false);
    // The screen below owns the warm accent; the store's way in only carries it in its sign.
    Label(Stretched(sign, "Caption"), "+", eType::small, Anchor::middleCenter, ACCENT);
    Node& figure = Element(counter, "Figure");
    platform::ui::RectOf(figure).Stretch(FIGURE_LEFT, 0.0f, FIGURE_RIGHT, 0.0f);
    auto& label = Label(figure, "0", FIGURE_TYPE, Anchor::middleLeft);
    label.SetWrap(false);
    label.SetEffect(platform::ui::eTextEffect::shadow, Rgb(0x000000, 0.55f), {4.0f, -5.0f});
    auto& gate = *buyNode.Get<InteractivityObject>();
    return {label, buy, gate};
}

// A flat plate over the whole of zPart: a bright rim round a fill, as the Classic race's cards are.
Node& RetroPlate(Node& zPart, platform::Color zRim, platform::Color zFill) {
    Node& plate = Stretched(zPart, "ClassicLook");
    Fill(plate, zRim);
    Fill(Stretched(plate, "Inside", retro::RIM), zFill);
    return plate;
}

// A sibling of zNode in the same place and of the same size.
Node& Twin(Node& zNode, std::string zName) {
    Node& twin = Element(*zNode.Parent(), std::move(zName));
    const platform::ui::RectTransform& from = platform::ui::RectOf(zNode);
    platform::ui::RectOf(twin)
        .SetAnchors(from.AnchorMin(), from.AnchorMax())
        .SetPivot(from.Pivot())
        .SetSizeDelta(from.SizeDelta())
        .SetAnchoredPosition(from.AnchoredPosition());
    return twin;
}

// A burst of sparks from a counter's icon, on the effects canvas, which covers the screen.
UiSparkles& CounterBurst(Node& zEffects, const char* zName, float zSide, platform::Color zColour) {
    const bool left = zSide < 0.0f;
    const float x = (left ? COUNTERS_INSET : COUNTER_GAP / 2.0f) + COUNTER_ICON_MIDDLE;
    Node& node = Placed(zEffects, zName, {left ? 0.0f : 0.5f, 1.0f}, {10.0f, 10.0f}, {x, -BAR_HEIGHT / 2.0f});
    UiSparkles::Settings burst;
    burst.count = 14;
    burst.lifetime = 0.8f;
    burst.minSpeed = 150.0f;
    burst.maxSpeed = 450.0f;
    burst.gravity = 350.0f;
    burst.size = 18.0f;
    burst.colour = zColour;
    auto& sparks = node.Add<UiSparkles>();
    sparks.Configure(burst);
    node.SetActive(false);
    return sparks;
}

// The back and settings buttons, a little smaller than elsewhere so that the counters have the middle.
platform::ui::Button& SideButton(Node& zBar, const char* zName, const char* zSprite, float zSide) {
    auto& button =
        IconButton(zBar, zName, zSprite, {zSide < 0.0f ? 0.0f : 1.0f, 0.5f}, {-zSide * SIDE_BUTTON_INSET, 0.0f});
    platform::ui::RectOf(button.GetNode()).SetSizeDelta({SIDE_BUTTON, SIDE_BUTTON});
    return button;
}
}  // namespace

CommonTopBarOverlay& BuildTopBar() {
    Frame frame = OverlayFrame("CommonTopBar");
    Node& bar = Placed(frame.panel, "Bar", {0.5f, 1.0f}, {0.0f, BAR_HEIGHT});
    platform::ui::RectOf(bar).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Fill(bar, PANEL);
    auto& back = SideButton(bar, "Back", "icon_back", -1.0f);
    auto& settings = SideButton(bar, "Settings", "icon_setting", 1.0f);
    Counter cash = CurrencyCounter(bar, "Cash", "icon_cash", -1.0f);
    Counter gold = CurrencyCounter(bar, "Gold", "icon_gold", 1.0f);
    // The bursts draw on their own canvas just above the bar.
    Node& vfx = Stretched(frame.root, "Effects");
    vfx.Add<platform::ui::Canvas>();
    UiSparkles& cashBurst = CounterBurst(vfx, "CashBurst", -1.0f, CASH_SPARK);
    UiSparkles& goldBurst = CounterBurst(vfx, "GoldBurst", 1.0f, GOLD_SPARK);
    auto& view = frame.root.Add<CommonTopBarOverlay>();
    view.m_backButton = &back.GetNode();
    view.m_settingsButton = &settings.GetNode();
    view.m_cashLabel = &cash.label;
    view.m_goldLabel = &gold.label;
    view.m_cashButton = &cash.buy.GetNode();
    view.m_goldButton = &gold.buy.GetNode();
    view.m_cashInteractivity = &cash.gate;
    view.m_goldInteractivity = &gold.gate;
    view.m_vfxCanvas = &vfx;
    view.m_cashBursts = {&cashBurst};
    view.m_goldBursts = {&goldBurst};
    frame.root.Add<CommonTopBarOverlayInputs>().Bind(&back, &settings, &cash.buy, &gold.buy);
    return view;
}

PauseOverlay& BuildPauseOverlay() {
    // Opened while the game's time stands still, perhaps before its way in has begun: it must show at once.
    Frame frame = OverlayFrame("Pause", false);
    // Top right, out of the way of the steering thumb.
    auto& pause = IconButton(frame.panel, "PauseButton", "icon_pause", {1.0f, 1.0f}, {-MARGIN, -MARGIN});
    Node& classicLook = Placed(pause.GetNode(), "ClassicLook", {0.5f, 0.5f}, {ICON_BUTTON, ICON_BUTTON});
    Icon(Stretched(classicLook, "Icon", 28.0f), "icon_pause_classic");
    Node& normalLook = *pause.GetNode().Find("Icon");

    Node& menu = Stretched(frame.panel, "Menu");
    Fill(menu, Rgb(0x000000, 0.5f));
    const std::string title(L::Overlay_Pause_Title.Str);
    Card card = AlertCard(menu, title, PAUSE_CARD_HEIGHT);
    ButtonParts quit = RowButton(card, "Quit", std::string(L::Overlay_Pause_Quit.Str), eButton::neutral, 0, 2);
    ButtonParts resume = RowButton(card, "Resume", std::string(L::Overlay_Pause_Resume.Str), eButton::accent, 1, 2);

    // The Classic race's menu: the same card and buttons under flat arcade plates, drawn before the rest of the card.
    Node& classicCard = RetroPlate(card.node, retro::PINK, retro::INK);
    classicCard.SetSiblingIndex(0);
    Node& classicTitle = Twin(card.title.GetNode(), "ClassicTitle");
    Label(classicTitle, title, eType::heading, Anchor::middleCenter, retro::PINK);
    Node& classicQuit = RetroPlate(quit.button.GetNode(), retro::CYAN, retro::INK);
    Label(Stretched(classicQuit, "Caption", SPACING * 0.5f), quit.caption.GetText(), eType::caption,
          Anchor::middleCenter, retro::CYAN);
    Node& classicResume = RetroPlate(resume.button.GetNode(), retro::YELLOW, retro::YELLOW);
    Label(Stretched(classicResume, "Caption", SPACING * 0.5f), resume.caption.GetText(), eType::caption,
          Anchor::middleCenter, retro::INK);

    auto& view = frame.root.Add<PauseOverlay>();
    view.m_pauseButton = &pause.GetNode();
    view.m_pauseMenu = &menu;
    view.m_quitButton = &quit.button.GetNode();
    view.m_resumeButton = &resume.button.GetNode();
    view.m_normalVisuals = {&normalLook, card.node.Find("Rule"), &card.title.GetNode(), &quit.caption.GetNode(),
                            &resume.caption.GetNode()};
    view.m_classicVisuals = {&classicLook, &classicCard, &classicTitle, &classicQuit, &classicResume};
    // Built in the standard look; the overlay's refresh puts on the race's own.
    for (Node* classic : {&classicCard, &classicTitle, &classicQuit, &classicResume}) classic->SetActive(false);
    frame.root.Add<PauseOverlayInputs>().Bind(&pause, &resume.button, &quit.button);
    return view;
}

LeaderboardsOverlay& BuildLeaderboardsOverlay() {
    Frame frame = OverlayFrame("Leaderboards");
    Node& container = Placed(frame.panel, "Container", {0.5f, 1.0f},
                             {POPUP_WIDTH, LeaderboardsOverlayState::OTHER_HEIGHT}, {0.0f, -BAR_HEIGHT - SPACING});
    // Solid: it opens over the pre-race screen's card, whose figures must not read through its rows.
    Panel(container, platform::WithAlpha(PANEL, 1.0f));
    auto& title = Label(
        Placed(container, "Title", {0.5f, 1.0f}, {POPUP_WIDTH - 2 * (ICON_BUTTON + 32.0f), 120.0f}, {0.0f, -24.0f}),
        std::string(L::Overlay_Leaderboard_Global_Title.Str), eType::heading);
    // Between the arrows; a long title shrinks to fit.
    title.SetBestFit(true, TypeSize(eType::caption), TypeSize(eType::heading));
    auto& previous = IconButton(container, "Previous", "arrow_neutral", {0.0f, 1.0f}, {16.0f, -8.0f});
    // Only the arrow is mirrored: the button turns about its corner and would leave the panel.
    if (Node* arrow = previous.GetNode().Find("Icon")) arrow->SetLocalScale({-1.0f, 1.0f, 1.0f});
    auto& next = IconButton(container, "Next", "arrow_neutral", {1.0f, 1.0f}, {-16.0f, -8.0f});

    Node& rows = Element(container, "Rows");
    platform::ui::RectOf(rows).Stretch(24.0f, 24.0f, 24.0f, 170.0f);
    for (int i = 0; i < LEADERBOARD_ROWS; ++i) {
        Node& rowNode = Placed(rows, "Row", {0.5f, 1.0f}, {POPUP_WIDTH - 48.0f, ROW_HEIGHT}, {0.0f, -ROW_HEIGHT * i});
        auto& row = rowNode.Add<LeaderboardEntryView>();
        Node& stripe = Stretched(rowNode, "Stripe");
        Panel(stripe, Rgb(0xFFFFFF, 0.06f));
        row.m_background = &stripe;
        row.m_rankLabel = &Label(Placed(rowNode, "Rank", {0.0f, 0.5f}, {150.0f, ROW_HEIGHT}, {16.0f, 0.0f}), "",
                                 eType::body, Anchor::middleLeft);
        row.m_usernameLabel = &Label(Placed(rowNode, "Name", {0.0f, 0.5f}, {480.0f, ROW_HEIGHT}, {180.0f, 0.0f}), "",
                                     eType::body, Anchor::middleLeft);
        row.m_scoreLabel = &Label(Placed(rowNode, "Score", {1.0f, 0.5f}, {280.0f, ROW_HEIGHT}, {-16.0f, 0.0f}), "",
                                  eType::body, Anchor::middleRight);
    }
    auto& board = container.Add<LeaderboardView>();
    board.m_entriesContainer = &rows;

    auto& view = frame.root.Add<LeaderboardsOverlay>();
    view.m_container = &container;
    view.m_leaderboardView = &board;
    view.m_leaderboardTitle = &title;
    frame.root.Add<LeaderboardsOverlayInputs>().Bind(&next, &previous);
    return view;
}

}  // namespace Tessarine
