/*
 * Builds in code the nodes, looks and animators of the race rewards: the tile in two styles, the
 * crate tile and the claim popup. A builder lays out the nodes, adds a view component and hands it
 * pointers to the pieces the view fills in later, so no reward data is read here. RevealAnimator
 * makes the chain of hidden, intro, count and rest clips whose states RewardItemView follows by
 * name. Its clips reach nodes through paths, so node names and the paths passed along with them
 * have to change together.
 */
#include "platform/ui/layout.h"
#include "game/race/race_screen_kit.h"
#include "game/race/rewards/reward_items.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"

namespace Tessarine {

namespace {
using platform::Node;
using namespace theme;
using platform::anim::ClipBuilder;
using platform::anim::Curve;
using platform::anim::eProperty;
using Anchor = platform::ui::eTextAnchor;

// Canvas units and seconds.
constexpr float TILE_WIDTH = 200.0f;
constexpr float TILE_HEIGHT = 250.0f;
constexpr float TILE_ICON = 130.0f;
// Passed with a minus sign as an inset, so the glow reaches 26 units past its parent.
constexpr float GLOW_RIM = 26.0f;
constexpr float CRATE_BAR_RIM = 4.0f;  // the track showing round the crate bar's fill
// Intro and count take 0.35 + 0.6 = 0.95 seconds, and RewardItemView treats the tile as done once
// the rest state begins, so the 0.3 seconds of rest do not hold up the next tile.
constexpr float INTRO_TIME = 0.35f;
constexpr float COUNT_TIME = 0.6f;
constexpr float REST_TIME = 0.3f;
constexpr float SPIN_TIME = 1.0f;
constexpr platform::Color GLOW = Rgb(0xFFB347, 0.85f);
constexpr platform::Color TILE = Rgb(0x2B3552);
}  // namespace

std::shared_ptr<const platform::anim::AnimatorController> RevealAnimator(const std::string& zCard,
                                                                         const std::string& zBurst) {
    // The card springs up past its size and settles; a warm glow flares behind it, holds while the figure counts,
    // and fades as the card comes to rest.
    Curve pop({{0.0f, 0.2f}, {INTRO_TIME * 0.7f, 1.12f}, {INTRO_TIME, 1.0f}});
    pop.Smooth();
    // The pop peaks at 0.7 of the intro, 0.245 seconds in, at 1.12 times the size, while the glow
    // reaches full alpha earlier, at 0.175 seconds.
    auto intro = ClipBuilder(RevealStates::INTRO, INTRO_TIME)
                     .Active(zCard, {{0.0f, true}})
                     .Scale(zCard, pop)
                     .Scale(zBurst, Curve::EaseInOut(0.0f, 0.3f, INTRO_TIME, 1.15f))
                     .Curve(zBurst, eProperty::alpha, Curve::Linear(0.0f, 0.0f, INTRO_TIME * 0.5f, 1.0f))
                     .Build();
    // The glow starts at 1.15 and full alpha, just where the intro leaves it; a different start
    // value would show as a jump between the two states.
    auto count = ClipBuilder(RevealStates::UPDATE, COUNT_TIME)
                     .Active(zCard, {{0.0f, true}})
                     .Scale(zCard, Curve::Constant(1.0f))
                     .Scale(zBurst, Curve::EaseInOut(0.0f, 1.15f, COUNT_TIME, 1.0f))
                     .Curve(zBurst, eProperty::alpha, Curve::Constant(1.0f))
                     .Build();
    auto rest = ClipBuilder(RevealStates::VISIBLE, REST_TIME)
                    .Active(zCard, {{0.0f, true}})
                    .Scale(zCard, Curve::Constant(1.0f))
                    .Curve(zBurst, eProperty::alpha, Curve::Linear(0.0f, 1.0f, REST_TIME, 0.0f))
                    .Build();
    // An animator starts in its first state: the card stays hidden there until the reveal begins.
    auto hidden = ClipBuilder(RevealStates::HIDDEN, INTRO_TIME).Active(zCard, {{0.0f, false}}).Build();
    auto controller = std::make_shared<platform::anim::AnimatorController>();
    controller->AddState(RevealStates::HIDDEN, hidden);
    // The third argument names the state that follows. HIDDEN has none, so only a Play call for
    // INTRO leaves it, and VISIBLE has none, so the chain ends there.
    controller->AddState(RevealStates::INTRO, intro, RevealStates::UPDATE);
    controller->AddState(RevealStates::UPDATE, count, RevealStates::VISIBLE);
    controller->AddState(RevealStates::VISIBLE, rest);
    return controller;
}

std::shared_ptr<const platform::anim::AnimatorController> WaitingAnimator(const std::string& zSpinner) {
    // A full turn ends at the angle where it began, so the repeat shows no jump. RewardsView plays
    // this state by the name Loop.
    auto loop = ClipBuilder("Loop", SPIN_TIME, true)
                    .Curve(zSpinner, eProperty::rotation, Curve::Linear(0.0f, 0.0f, SPIN_TIME, -360.0f))
                    .Build();
    auto controller = std::make_shared<platform::anim::AnimatorController>();
    controller->AddState("Loop", loop);
    return controller;
}

namespace {
Node& Glow(Node& zParent) {
    Node& glow = Stretched(zParent, "Glow", -GLOW_RIM);
    Panel(glow, GLOW);
    // Starts invisible; the alpha curves of the reveal clips bring the glow up and take it away.
    glow.Add<platform::ui::CanvasGroup>().SetAlpha(0.0f);
    return glow;
}
}  // namespace

namespace {
// The tile on a dark card with a warm figure, or the retro one: a flat ink card in a pink rim, a yellow figure.
void BuildTile(Node& zNode, bool zRetro) {
    platform::ui::RectOf(zNode).SetSize({TILE_WIDTH, TILE_HEIGHT});
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredWidth = TILE_WIDTH;
    element.preferredHeight = TILE_HEIGHT;
    // The glow behind, then the card that stays once revealed.
    Node& container = Stretched(zNode, "Container");
    Glow(container);
    Node& card = Stretched(zNode, "Card");
    // Icon and quantity hang under the face, which is the card itself or, in the retro style, a
    // smaller inner node that leaves the pink card showing as a rim.
    Node* face = &card;
    if (zRetro) {
        Fill(card, Game::retro::PINK);
        face = &Stretched(card, "Inside", Game::retro::RIM / 2);
        Fill(*face, Game::retro::INK);
    } else {
        Panel(card, TILE);
    }
    auto& icon = Placed(*face, "Icon", {0.5f, 1.0f}, {TILE_ICON, TILE_ICON}, {0.0f, -24.0f}).Add<Atlas::UISprite>();
    icon.SetPreserveAspect(true);
    auto& quantity =
        Label(Placed(*face, "Quantity", {0.5f, 0.0f}, {TILE_WIDTH - 16.0f, 80.0f}, {0.0f, 12.0f}), "", eType::caption);
    quantity.SetColor(zRetro ? Game::retro::YELLOW : ACCENT);
    // Matches the HIDDEN clip; the intro clip switches the card on.
    card.SetActive(false);

    // The paths start at zNode. Card sits beside Container and not inside it, because the view
    // switches Container off when the tile rests and the card has to stay.
    auto& view = AddRevealView<RewardItemView>(zNode, container, "Card", "Container/Glow");
    view.m_rewardIcon = &icon;
    view.m_rewardQuantityLabel = &quantity;
}
}  // namespace

void BuildRewardTile(Node& zNode) { BuildTile(zNode, false); }
void BuildRetroRewardTile(Node& zNode) { BuildTile(zNode, true); }

CrateResultRewardItemView& BuildCrateRewardTile(Node& zNode, float zWidth, float zHeight) {
    Panel(zNode, TILE);
    const float barWidth = zWidth - 2.0f * SPACING;
    auto& crate = Placed(zNode, "Crate", {0.5f, 1.0f}, {zHeight - 110.0f, zHeight - 110.0f}, {0.0f, -10.0f})
                      .Add<Atlas::UISprite>();
    crate.SetPreserveAspect(true);
    Node& track = Placed(zNode, "Bar", {0.5f, 0.0f}, {barWidth, 34.0f}, {0.0f, 30.0f});
    Panel(track, Rgb(0x000000, 0.5f));
    platform::ui::Slider& slider = ShareBar(track, ACCENT, CRATE_BAR_RIM).slider;
    ShowShare(slider, 0.0f);
    Label(Placed(zNode, "Caption", {0.5f, 0.0f}, {zWidth, 50.0f}, {0.0f, 70.0f}),
          std::string(Localization::Screen_Results_CrateProgress.Str), eType::small, Anchor::middleCenter, TEXT_DIM);

    // What the race added flares over the crate.
    Node& container = Stretched(zNode, "Container");
    Glow(container);
    auto& icon = Placed(container, "Icon", {1.0f, 1.0f}, {70.0f, 70.0f}, {-10.0f, -10.0f}).Add<Atlas::UISprite>();
    icon.SetPreserveAspect(true);
    auto& quantity =
        Label(Placed(container, "Quantity", {0.5f, 0.5f}, {zWidth, 110.0f}, {0.0f, 20.0f}), "", eType::heading);
    quantity.SetColor(ACCENT);
    container.SetActive(false);

    // Here only the figure pops, since the card path names the quantity inside the container. The
    // crate picture and its bar lie outside, so they stay in view while the container is off.
    auto& view = AddRevealView<CrateResultRewardItemView>(zNode, container, "Container/Quantity", "Container/Glow");
    view.m_rewardIcon = &icon;
    view.m_rewardQuantityLabel = &quantity;
    view.m_fillIcon = &crate;
    view.m_fillSlider = &slider;
    return view;
}

ClaimRewardPopup& BuildClaimRewardPopup() {
    Node& root = Node::Create("ClaimRewardPopup");
    Frame frame = DialogFrame(root);
    Card card = AlertCard(frame.panel, "", 900.0f);
    auto& medal = Placed(card.body, "Medal", {0.5f, 1.0f}, {300.0f, 300.0f}, {0.0f, -10.0f}).Add<Atlas::UISprite>();
    medal.SetPreserveAspect(true);
    auto& reward = Currency(Placed(card.body, "Reward", {0.5f, 0.0f}, {300.0f, 110.0f}, {0.0f, 20.0f}), eType::heading);
    ButtonParts claim =
        RowButton(card, "Claim", std::string(Localization::Popup_Claim_Button.Str), eButton::accent, 0, 1);
    auto& popup = root.Add<ClaimRewardPopup>();
    popup.m_titleLabel = &card.title;
    popup.m_medalIcon = &medal;
    popup.m_rewardView = &reward;
    // The button is wired to its own component on the same root, and the popup is given no pointer
    // to it.
    root.Add<ClaimRewardPopupInputs>().Bind(&claim.button);
    return popup;
}

}  // namespace Tessarine
