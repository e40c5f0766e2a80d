#include "platform/ui/layout.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/purchase/dialog_parts.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {

namespace {
using platform::Node;
using platform::Vec2;
using platform::anim::ClipBuilder;
using platform::anim::Curve;
using platform::anim::eProperty;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Canvas units and seconds.
constexpr float BUY_CARD_HEIGHT = 1180.0f;
constexpr float BUY_PICTURE = 420.0f;
constexpr float CRATE_SIZE = 640.0f;
constexpr float CRATE_Y = 180.0f;  // above the canvas's middle
constexpr float CARD_WIDTH = 560.0f;
constexpr float CARD_HEIGHT = 720.0f;
constexpr float SMALL_CARD = 220.0f;
constexpr float SUMMARY_WIDTH = 1000.0f;
constexpr float BADGE = 130.0f;
constexpr float BADGE_OUT = 30.0f;  // how far the badge stands out of the card's top right corner
constexpr int RAY_COUNT = 6;        // beams 30 degrees apart: the idle turn of one spacing loops without a jump
constexpr float DELAY_TIME = 0.3f;
constexpr float SHOW_TIME = 0.45f;
constexpr float HIDE_TIME = 0.18f;
constexpr float OPEN_TIME = 0.5f;
constexpr float OPEN_SWAP = 0.28f;  // when the lid comes off in the "Open" clip
constexpr platform::Color RAYS = Rgb(0xFFC24A, 0.08f);
constexpr float RAY_WIDTH = 120.0f;
constexpr float RAY_LENGTH = 1300.0f;
constexpr float SUMMARY_Y = -430.0f;  // under the crate
constexpr float SUMMARY_HEIGHT = 700.0f;
// The foot of the screen beneath keeps its main button or its tab bar, dimmed, while a crate opens over it: the hint
// and reveal-all stand above that band, so that none of their words reads over the button's caption. The hint just
// clears a full summary's second row of cards.
constexpr float FOOT_CLEAR = 256.0f;
constexpr float HINT_HEIGHT = 76.0f;
constexpr float REVEAL_ALL_BOTTOM = FOOT_CLEAR + HINT_HEIGHT + 28.0f;
constexpr platform::Color SPARK_WARM = Rgb(0xFFD27A, 0.95f);
constexpr platform::Color SPARK_SOFT = Rgb(0xFFFFFF, 0.35f);
constexpr platform::Color BADGE_COLOUR = Rgb(0xE8412C);

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

Atlas::UISprite& Sliced(Node& zNode) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetType(platform::ui::eImageType::sliced);
    return sprite;
}

// The crate bobs while it waits; "Open" shakes it, swaps the closed picture for the open one, bursts the sparks and
// punches the scale, then holds the open crate.
std::shared_ptr<platform::anim::AnimatorController> CrateStates() {
    auto idle = ClipBuilder("Idle", 1.6f, true)
                    .Curve("Body", eProperty::positionY,
                           Curve({{0.0f, 0.0f}, {0.8f, 18.0f}, {1.6f, 0.0f}}, platform::anim::eInterpolation::hermite))
                    .Scale("Body", Curve::Constant(1.0f))
                    .Curve("Rays", eProperty::rotation, Curve::Linear(0.0f, 0.0f, 1.6f, -180.0f / RAY_COUNT))
                    .Build();
    auto open =
        ClipBuilder("Open", OPEN_TIME)
            .Curve(
                "Body", eProperty::rotation,
                Curve({{0.0f, 0.0f}, {0.06f, 7.0f}, {0.12f, -7.0f}, {0.18f, 6.0f}, {0.24f, -4.0f}, {OPEN_SWAP, 0.0f}},
                      platform::anim::eInterpolation::linear))
            .Curve("Body", eProperty::positionY, Curve::Constant(0.0f))
            .Scale("Body", Curve({{0.0f, 1.0f}, {OPEN_SWAP, 0.92f}, {0.38f, 1.16f}, {OPEN_TIME, 1.0f}}))
            .Active("Body/Closed", {{0.0f, true}, {OPEN_SWAP, false}})
            .Active("Body/Open", {{0.0f, false}, {OPEN_SWAP, true}})
            .Active("Burst", {{0.0f, false}, {OPEN_SWAP, true}})
            .Scale("Rays", Curve({{0.0f, 1.0f}, {OPEN_SWAP, 1.0f}, {OPEN_TIME, 1.25f}}))
            .Build();
    auto states = std::make_shared<platform::anim::AnimatorController>();
    states->AddState("Idle", idle).AddState("Open", open);
    return states;
}

// The card waits hidden, pops in and holds at the end of "Show", and shrinks away before the next one shows.
std::shared_ptr<platform::anim::AnimatorController> CardStates() {
    auto hidden = ClipBuilder("Idle", 0.1f).Scale("", Curve::Constant(0.0f)).Build();
    auto delay = ClipBuilder("Delay", DELAY_TIME).Scale("", Curve::Constant(0.0f)).Build();
    auto show = ClipBuilder("Show", SHOW_TIME)
                    .Scale("", Curve({{0.0f, 0.0f}, {0.28f, 1.12f}, {SHOW_TIME, 1.0f}}))
                    .Curve("", eProperty::rotation, Curve({{0.0f, -12.0f}, {0.28f, 2.0f}, {SHOW_TIME, 0.0f}}))
                    .Build();
    auto hide = ClipBuilder("Hide", HIDE_TIME)
                    .Scale("", Curve::EaseInOut(0.0f, 1.0f, HIDE_TIME, 0.0f))
                    .Curve("", eProperty::rotation, Curve::Constant(0.0f))
                    .Build();
    auto states = std::make_shared<platform::anim::AnimatorController>();
    states->AddState("Idle", hidden)
        .AddState("Delay", delay, "Show")
        .AddState("Show", show)
        .AddState("Hide", hide, "Show");
    return states;
}

std::shared_ptr<platform::anim::AnimatorController> BadgeStates() {
    auto pulse = ClipBuilder("Pulse", 0.3f).Scale("", Curve({{0.0f, 1.0f}, {0.12f, 1.35f}, {0.3f, 1.0f}})).Build();
    auto states = std::make_shared<platform::anim::AnimatorController>();
    states->AddState("Pulse", pulse);
    return states;
}

// The crate, the card, its badge and the summary are what the player taps, but they only show the opening: a tap
// on them goes through to the popup's tap area beneath, as one anywhere else does.
void PassTapsThrough(Node& zNode) { zNode.Add<platform::ui::CanvasGroup>().SetBlocksRaycasts(false); }

UiSparkles& Sparkles(Node& zParent, const char* zName, const UiSparkles::Settings& zSettings) {
    Node& node = Placed(zParent, zName, {0.5f, 0.5f}, {10.0f, 10.0f});
    auto& sparks = node.Add<UiSparkles>();
    sparks.Configure(zSettings);
    return sparks;
}

void BuildSummaryItem(Node& zNode) {
    platform::ui::RectOf(zNode).SetSize({SMALL_CARD, SMALL_CARD});
    auto& background = Sliced(Stretched(zNode, "Background"));
    auto& icon = Icon(Placed(zNode, "Icon", {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 22.0f}));
    auto& large = Icon(Stretched(zNode, "LargeIcon", 16.0f));
    auto& quantity =
        Label(Placed(zNode, "Quantity", {0.5f, 0.0f}, {SMALL_CARD, 60.0f}, {0.0f, 10.0f}), "", eType::caption);
    auto& view = zNode.Add<CrateRewardItemSmallView>();
    view.m_container = &zNode;
    view.m_background = &background;
    view.m_rewardIcon = &icon;
    view.m_largeIcon = &large;
    view.m_rewardQuantity = &quantity;
}
}  // namespace

BuyCratePopup& BuildBuyCratePopup() {
    Node& root = Node::Create("BuyCratePopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, "", BUY_CARD_HEIGHT);
    Node& glow = Placed(card.body, "Glow", {0.5f, 1.0f}, {BUY_PICTURE, BUY_PICTURE}, {0.0f, 0.0f});
    Panel(glow, Rgb(0xFF8A1F, 0.10f));
    auto& picture = Icon(Stretched(glow, "Picture", 24.0f));
    auto& price = PriceTag(card.body, {0.0f, 10.0f});
    ButtonParts cancel = RowButton(card, "Cancel", Text(L::Button_Cancel), eButton::neutral, 0, 2);
    ButtonParts buy = RowButton(card, "Buy", Text(L::Button_Buy), eButton::accent, 1, 2);
    auto& dismiss = CloseButton(card);
    auto& popup = root.Add<BuyCratePopup>();
    popup.m_title = &card.title;
    popup.m_crateIcon = &picture;
    popup.m_costView = &price;
    root.Add<BuyCratePopupInputs>().Bind(&dismiss, &buy.button);
    cancel.button.SetOnClick(&BuyCratePopupInputs::OnDismissPressed);
    return popup;
}

OpenCratePopup& BuildOpenCratePopup() {
    Node& root = Node::Create("OpenCratePopup");
    Frame frame = DialogFrame(root);
    Node& panel = frame.panel;

    // The opening takes the whole stage: a deep veil over the screen behind.
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.78f));
    // Every tap that lands on no other control means "next".
    Node& tapArea = Stretched(panel, "TapArea");
    auto& tapImage = Fill(tapArea, platform::CLEAR);
    auto& tap = tapArea.Add<platform::ui::Button>();
    tap.SetTargetGraphic(&tapImage);
    tap.SetPressedScale(1.0f);

    UiSparkles::Settings drift;
    drift.count = 28;
    drift.loops = true;
    drift.lifetime = 3.0f;
    drift.minSpeed = 60.0f;
    drift.maxSpeed = 180.0f;
    drift.gravity = -20.0f;
    drift.size = 22.0f;
    drift.colour = SPARK_SOFT;
    Node& backdrop = Placed(panel, "Backdrop", {0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, CRATE_Y});
    UiSparkles& background = Sparkles(backdrop, "BackgroundParticles", drift);

    // The crate, its rays and its burst.
    Node& crateCanvas = Placed(panel, "CrateCanvas", {0.5f, 0.5f}, {CRATE_SIZE, CRATE_SIZE}, {0.0f, CRATE_Y});
    PassTapsThrough(crateCanvas);
    auto& name = Label(Placed(crateCanvas, "Name", {0.5f, 1.0f}, {1000.0f, 130.0f}, {0.0f, 170.0f}), "", eType::title,
                       Anchor::middleCenter, ACCENT);
    // Light rays: narrow beams through the crate's middle, turned by the crate's clips.
    Node& rays = Placed(crateCanvas, "Rays", {0.5f, 0.5f}, {10.0f, 10.0f});
    for (int i = 0; i < RAY_COUNT; ++i) {
        Node& beam = Placed(rays, "Beam", {0.5f, 0.5f}, {RAY_WIDTH, RAY_LENGTH});
        Panel(beam, RAYS);
        beam.SetLocalRotation(platform::Quat(glm::radians(platform::Vec3(0.0f, 0.0f, 180.0f * i / RAY_COUNT))));
    }
    Node& body = Stretched(crateCanvas, "Body");
    Node& closed = Stretched(body, "Closed");
    auto& closedPicture = Icon(closed);
    Node& open = Stretched(body, "Open");
    auto& openPicture = Icon(open);
    UiSparkles::Settings burst;
    burst.count = 36;
    burst.lifetime = 1.3f;
    burst.minSpeed = 500.0f;
    burst.maxSpeed = 1300.0f;
    burst.gravity = 900.0f;
    burst.size = 34.0f;
    burst.spread = 160.0f;
    burst.colour = SPARK_WARM;
    UiSparkles& crateSparks = Sparkles(crateCanvas, "Burst", burst);
    auto& crateAnimator = crateCanvas.Add<platform::anim::Animator>();
    crateAnimator.SetController(CrateStates());

    // The rewards: the card being revealed with its badge of those to come, the summary, and reveal-all.
    Node& rewardsCanvas = Stretched(panel, "RewardsCanvas");
    Node& cardNode = Placed(rewardsCanvas, "RewardCard", {0.5f, 0.5f}, {CARD_WIDTH, CARD_HEIGHT}, {0.0f, CRATE_Y});
    auto& cardBackground = Sliced(Stretched(cardNode, "Background"));
    auto& rewardIcon = Icon(Placed(cardNode, "Icon", {0.5f, 0.5f}, {300.0f, 300.0f}, {0.0f, 60.0f}));
    auto& largeIcon = Icon(Placed(cardNode, "LargeIcon", {0.5f, 0.5f}, {460.0f, 460.0f}, {0.0f, 60.0f}));
    // The name keeps clear of the badge on the card's corner, and stays centred.
    const float nameWidth = CARD_WIDTH - 2.0f * (BADGE - BADGE_OUT + 10.0f);
    auto& rewardName =
        Label(Placed(cardNode, "Name", {0.5f, 1.0f}, {nameWidth, 110.0f}, {0.0f, -30.0f}), "", eType::heading);
    rewardName.SetBestFit(true, TypeSize(eType::small), TypeSize(eType::heading));
    Node& progress = Placed(cardNode, "Progress", {0.5f, 0.0f}, {CARD_WIDTH - 80.0f, 40.0f}, {0.0f, 150.0f});
    auto& quantity =
        Label(Placed(cardNode, "Quantity", {0.5f, 0.0f}, {CARD_WIDTH, 120.0f}, {0.0f, 30.0f}), "", eType::title);
    PassTapsThrough(cardNode);
    auto& cardAnimator = cardNode.Add<platform::anim::Animator>();
    cardAnimator.SetController(CardStates());
    auto& card = cardNode.Add<CrateRewardItemView>();
    card.m_container = &cardNode;
    card.m_background = &cardBackground;
    card.m_rewardIcon = &rewardIcon;
    card.m_largeIcon = &largeIcon;
    card.m_rewardName = &rewardName;
    card.m_rewardProgressContainer = &progress;
    card.m_rewardQuantity = &quantity;

    // Beside the card rather than on it: the card's clips scale it to nothing while it waits in "Delay", which is
    // just when the badge counts the waiting reward too.
    const platform::Vec2 cardCorner = {CARD_WIDTH * 0.5f, CRATE_Y + CARD_HEIGHT * 0.5f};
    const float badgeCentreOut = BADGE_OUT - BADGE * 0.5f;
    Node& badge = Placed(rewardsCanvas, "Counter", {0.5f, 0.5f}, {BADGE, BADGE},
                         cardCorner + platform::Vec2(badgeCentreOut, badgeCentreOut));
    Panel(badge, BADGE_COLOUR);
    PassTapsThrough(badge);
    badge.SetActive(false);  // until the box opens
    auto& remaining = Label(Stretched(badge, "Remaining"), "", eType::heading);
    auto& badgeAnimator = badge.Add<platform::anim::Animator>();
    badgeAnimator.SetController(BadgeStates());

    Node& summary = Placed(rewardsCanvas, "Summary", {0.5f, 0.5f}, {SUMMARY_WIDTH, SUMMARY_HEIGHT}, {0.0f, SUMMARY_Y});
    PassTapsThrough(summary);
    auto& grid = summary.Add<platform::ui::GridLayoutGroup>();
    grid.cellSize = {SMALL_CARD, SMALL_CARD};
    grid.spacing = {24.0f, 24.0f};
    grid.padding.top = 140.0f;
    grid.constraint = platform::ui::GridLayoutGroup::eConstraint::fixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = platform::ui::eChildAlignment::upperCenter;
    Node& summaryTitle = Placed(summary, "Title", {0.5f, 1.0f}, {SUMMARY_WIDTH, 130.0f});
    summaryTitle.Add<platform::ui::LayoutElement>().ignoreLayout = true;
    Label(summaryTitle, Text(L::Popup_Open_Crate_Summary_Title), eType::title, Anchor::middleCenter, ACCENT);

    Node& revealNode =
        Placed(rewardsCanvas, "RevealAll", {0.5f, 0.0f}, {BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, REVEAL_ALL_BOTTOM});
    ButtonParts revealAll = Button(revealNode, Text(L::Popup_Open_Crate_RevealAllButton), eButton::neutral);
    auto& hint = Label(Placed(panel, "Hint", {0.5f, 0.0f}, {1000.0f, HINT_HEIGHT}, {0.0f, FOOT_CLEAR}), "",
                       eType::caption, Anchor::middleCenter, TEXT_DIM);

    auto& popup = root.Add<OpenCratePopup>();
    popup.m_backgroundParticles.emplace_back(&background);
    popup.m_crateCanvas = &crateCanvas;
    popup.m_crateParticles.emplace_back(&crateSparks);
    popup.m_openContainer = &open;
    popup.m_openCrate = &openPicture;
    popup.m_closeContainer = &closed;
    popup.m_closeCrate = &closedPicture;
    popup.m_crateAnimator = &crateAnimator;
    popup.m_rewardsCanvas = &rewardsCanvas;
    popup.m_rewardsGameCounter = &badge;
    popup.m_rewardsRemainingLabels = &remaining;
    popup.m_crateNameLabel = &name;
    popup.m_counterAnimator = &badgeAnimator;
    popup.m_rewardItem = &card;
    popup.m_rewardAnimator = &cardAnimator;
    popup.m_summaryContainer = &summary;
    popup.m_summaryTemplate = &BuildSummaryItem;
    popup.m_skipAllButton = &revealNode;
    popup.m_hintLabel = &hint;
    root.Add<OpenCratePopupInputs>().Bind(&tap, &revealAll.button);
    return popup;
}

}  // namespace Tessarine
