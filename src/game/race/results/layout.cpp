#include "platform/ui/layout.h"
#include "game/framework/anim/timeline.h"
#include "game/race/race_screen_kit.h"
#include "game/race/results/results_screen.h"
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
using platform::anim::ClipBuilder;
using platform::anim::Curve;
using platform::anim::eProperty;

// Canvas units and seconds, from the top for the banner and the panels, from the bottom for the buttons.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float BANNER_TOP = 228.0f;
constexpr float BANNER_HEIGHT = 130.0f;
constexpr float SLIDE_SECONDS = 0.45f;
constexpr float SLIDE_FROM = -1400.0f;  // off the left edge
constexpr float PANEL_TOP = 380.0f;
constexpr float ROW_HEIGHT = 56.0f;
constexpr float ROW_GAP = 5.0f;
constexpr float TOTAL_HEIGHT = 150.0f;
constexpr float BADGE_HEIGHT = 70.0f;
constexpr float BADGE_GAP = 12.0f;  // between the new-best badge and the total it marks
constexpr float MEDAL_SIZE = 120.0f;
constexpr float REWARDS_HEIGHT = 400.0f;
constexpr float TILES_HEIGHT = 270.0f;
constexpr float CRATE_TILE_WIDTH = 270.0f;
constexpr float TILE_GAP = 24.0f;  // three tiles fit beside the crate
constexpr float BUTTON_BOTTOM = 70.0f;
// A phone taller than 9:16 gives the panel more height than the 2048 units above; it is shared out down the screen:
// this share of it goes above the result panel, as much again between the panel and the rewards card, and the rest
// stays above the button at the foot.
constexpr float TALL_SHARE = 1.0f / 3.0f;
constexpr float BLINK_SECONDS = 0.8f;
constexpr float SPINNER = 90.0f;
constexpr platform::Color ROW_STRIPE = Rgb(0xFFFFFF, 0.06f);
constexpr platform::Color ROW_GLOW = Rgb(0xFF8A1F, 0.35f);
constexpr platform::Color RETRO_GLOW = Rgb(0x26E7F2, 0.35f);

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Hangs the result panel and the rewards card under it lower on a tall screen, each by its share of the extra height.
class TallScreenShare final : public platform::Component {
public:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }

    platform::Ref<Node> m_screen;   // the fitted panel that the screen is drawn on
    platform::Ref<Node> m_rewards;  // the rewards card, hung from the result panel's foot

private:
    void Fit() {
        Node* screen = m_screen.Get();
        if (!screen) return;
        const float extra =
            std::max(0.0f, platform::ui::RectOf(*screen).Size().y - platform::ui::UiScreen::CANVAS_HEIGHT);
        if (extra == m_fittedExtra) return;
        m_fittedExtra = extra;
        platform::ui::RectOf(GetNode()).SetAnchoredPosition({0.0f, -(PANEL_TOP + TALL_SHARE * extra)});
        if (Node* rewards = m_rewards.Get()) {
            platform::ui::RectOf(*rewards).SetAnchoredPosition(
                {0.0f, -(SPACING + REWARDS_HEIGHT + TALL_SHARE * extra)});
        }
    }

    float m_fittedExtra = -1.0f;
};

// A node that the result panel's column neither places nor measures.
Node& OutOfColumn(Node& zNode) {
    zNode.Add<platform::ui::LayoutElement>().ignoreLayout = true;
    return zNode;
}

// A gap of the result panel's column.
void ColumnGap(Node& zColumn, std::string zName, float zHeight) {
    Node& gap = Placed(zColumn, std::move(zName), {0.5f, 1.0f}, {CONTENT_WIDTH - 2 * SPACING, zHeight});
    gap.Add<platform::ui::LayoutElement>().preferredHeight = zHeight;
}

// A card of the screen: a dark glass panel, or on the retro screen a flat ink card with a pink rim.
void CardBack(Node& zNode, bool zRetro) {
    if (!zRetro) {
        Panel(zNode);
        return;
    }
    Fill(zNode, retro::PINK);
    Fill(OutOfColumn(Stretched(zNode, "Inside", retro::RIM)), retro::INK);
}

// A score row: its line (name and points) appears as the tally reaches it, with a glow while it counts.
template <bool Retro>
void BuildScoreRow(Node& zNode) {
    platform::ui::RectOf(zNode).SetSize({CONTENT_WIDTH - 2 * SPACING, ROW_HEIGHT});
    auto& element = zNode.Add<platform::ui::LayoutElement>();
    element.preferredHeight = ROW_HEIGHT;
    Node& container = Stretched(zNode, "Container");
    Node& glow = Stretched(container, "Glow", -6.0f);
    Panel(glow, Retro ? RETRO_GLOW : ROW_GLOW);
    glow.Add<platform::ui::CanvasGroup>().SetAlpha(0.0f);
    Node& line = Stretched(zNode, "Card");
    Panel(line, ROW_STRIPE);
    auto& name = Label(Placed(line, "Name", {0.0f, 0.5f}, {600.0f, ROW_HEIGHT}, {SPACING, 0.0f}), "", eType::small,
                       Anchor::middleLeft, Retro ? retro::CYAN : TEXT_DIM);
    auto& value = Label(Placed(line, "Value", {1.0f, 0.5f}, {340.0f, ROW_HEIGHT}, {-SPACING, 0.0f}), "", eType::body,
                        Anchor::middleRight);
    line.SetActive(false);

    auto& view = AddRevealView<ScoreEntryView>(zNode, container, "Card", "Container/Glow");
    view.m_nameLabel = &name;
    view.m_scoreValueLabel = &value;
}

std::shared_ptr<const platform::anim::AnimatorController> BlinkAnimator() {
    Curve pulse({{0.0f, 1.0f}, {BLINK_SECONDS * 0.5f, 0.35f}, {BLINK_SECONDS, 1.0f}});
    pulse.Smooth();
    Curve grow({{0.0f, 1.0f}, {BLINK_SECONDS * 0.5f, 1.08f}, {BLINK_SECONDS, 1.0f}});
    grow.Smooth();
    auto blink = ClipBuilder("Blink", BLINK_SECONDS, true).Curve("", eProperty::alpha, pulse).Scale("", grow).Build();
    auto controller = std::make_shared<platform::anim::AnimatorController>();
    controller->AddState("Blink", blink);
    return controller;
}

platform::ui::Button& BottomButton(Node& zPanel, const char* zName, const std::string& zCaption, eButton zStyle) {
    Node& node = Placed(zPanel, zName, {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, BUTTON_BOTTOM});
    return Button(node, zCaption, zStyle).button;
}
}  // namespace

ResultsScreen BuildResultsScreen(const ResultsLook& zLook) {
    const bool retroLook = zLook.retro;
    const platform::Color figure = retroLook ? retro::YELLOW : ACCENT;
    Frame frame = ModeFrame(zLook.name);
    Node& panel = frame.panel;
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.45f));

    // The banner slides in from the left; the result panel follows once it has landed.
    Node& banner = Placed(panel, "Banner", {0.5f, 1.0f}, {CONTENT_WIDTH, BANNER_HEIGHT}, {0.0f, -BANNER_TOP});
    if (retroLook) {
        Fill(banner, retro::PINK);
    } else {
        Panel(banner, ACCENT);
    }
    Label(Stretched(banner, "Title"), Text(*zLook.title), eType::title, Anchor::middleCenter,
          retroLook ? retro::INK : TEXT_ON_ACCENT);
    Node& slideHolder = panel.AddChild("Slide");
    auto& slideTimeline = slideHolder.Add<UIAnimationController>(eAnimationType::None, SLIDE_SECONDS);
    auto& slide = slideHolder.AddChild("BannerSlide").Add<UIAnimationEventTransformSlide>();
    slide.m_targetObject = &banner;
    slide.fromPos = {SLIDE_FROM, -BANNER_TOP};
    slide.toPos = {0.0f, -BANNER_TOP};
    slideTimeline.AddEvent(slide, 0.0f, SLIDE_SECONDS);

    // The result panel, a column as tall as what it holds: the race's rows, the line that the new-best badge shows on,
    // and the total.
    Node& result = Placed(panel, "ResultPanel", {0.5f, 1.0f}, {CONTENT_WIDTH, 0.0f}, {0.0f, -PANEL_TOP});
    CardBack(result, retroLook);
    auto& stack = result.Add<platform::ui::VerticalLayoutGroup>();
    stack.padding = {SPACING, SPACING, SPACING, SPACING};
    stack.childAlignment = platform::ui::eChildAlignment::upperCenter;
    stack.controlChildHeight = true;
    result.Add<platform::ui::ContentSizeFitter>().vertical = platform::ui::ContentSizeFitter::eFit::preferredSize;
    Node& rows = Placed(result, "Rows", {0.5f, 1.0f}, {CONTENT_WIDTH - 2 * SPACING, 0.0f});
    auto& column = rows.Add<platform::ui::VerticalLayoutGroup>();
    column.spacing = ROW_GAP;
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    ColumnGap(result, "BadgeLine", SPACING + BADGE_HEIGHT + BADGE_GAP);
    Node& totalRow = Placed(result, "Total", {0.5f, 1.0f}, {CONTENT_WIDTH - 2 * SPACING, TOTAL_HEIGHT});
    totalRow.Add<platform::ui::LayoutElement>().preferredHeight = TOTAL_HEIGHT;
    Panel(totalRow, retroLook ? Rgb(0x2A1659) : NEUTRAL);
    auto& medal =
        Placed(totalRow, "Medal", {0.0f, 0.5f}, {MEDAL_SIZE, MEDAL_SIZE}, {SPACING / 2, 0.0f}).Add<Atlas::UISprite>();
    medal.SetPreserveAspect(true);
    medal.SetNodeActive(false);
    const float captionLeft = zLook.medal ? MEDAL_SIZE + SPACING : SPACING;
    Label(Placed(totalRow, "Caption", {0.0f, 0.5f}, {460.0f, TOTAL_HEIGHT}, {captionLeft, 0.0f}),
          Text(L::Score_Results_TotalScore), eType::caption, Anchor::middleLeft, retroLook ? retro::CYAN : TEXT_DIM);
    auto& total = Label(Placed(totalRow, "Figure", {1.0f, 0.5f}, {480.0f, TOTAL_HEIGHT}, {-SPACING, 0.0f}), "0",
                        eType::title, Anchor::middleRight, figure);
    // The new-best badge sits over the total's figure, between it and the last row, and touches neither.
    Node& best =
        Placed(totalRow, "NewHighscore", {1.0f, 1.0f}, {460.0f, BADGE_HEIGHT}, {-SPACING, BADGE_HEIGHT + BADGE_GAP});
    if (retroLook) {
        Fill(best, retro::YELLOW);
    } else {
        Panel(best, ACCENT);
    }
    best.Add<platform::ui::CanvasGroup>();
    Label(Stretched(best, "Label"), Text(L::Score_Results_NewHighScore), eType::small, Anchor::middleCenter,
          retroLook ? retro::INK : TEXT_ON_ACCENT);
    auto& blink = best.Add<platform::anim::Animator>();
    blink.SetController(BlinkAnimator());
    ScoresView& scores = zLook.addScores(result);
    scores.m_scoreViewTemplate = retroLook ? &BuildScoreRow<true> : &BuildScoreRow<false>;
    scores.m_scoreContainer = &rows;
    scores.m_totalScore = &total;
    scores.m_highscoreObject = &best;
    scores.m_highscoreAnimation = &blink;
    if (zLook.medal) scores.m_medalIcon = &medal;

    // Rewards under the result panel, and shown with it: a wait for the reply, then the tiles from the left, the
    // Endless crate on the right.
    Node& rewardsNode = OutOfColumn(
        Placed(result, "Rewards", {0.5f, 0.0f}, {CONTENT_WIDTH, REWARDS_HEIGHT}, {0.0f, -(SPACING + REWARDS_HEIGHT)}));
    auto& share = result.Add<TallScreenShare>();
    share.m_screen = &panel;
    share.m_rewards = &rewardsNode;
    CardBack(rewardsNode, retroLook);
    Node& title = Placed(rewardsNode, "Title", {0.0f, 1.0f}, {500.0f, 70.0f}, {SPACING, -16.0f});
    Label(title, Text(L::Screen_Results_Rewards), eType::small, Anchor::middleLeft, retroLook ? retro::CYAN : TEXT_DIM);
    const float tilesWidth =
        zLook.crateTile ? CONTENT_WIDTH - CRATE_TILE_WIDTH - 3 * SPACING : CONTENT_WIDTH - 2 * SPACING;
    Node& tiles = Placed(rewardsNode, "Tiles", {0.0f, 0.0f}, {tilesWidth, TILES_HEIGHT}, {SPACING, 40.0f});
    auto& tileRow = tiles.Add<platform::ui::HorizontalLayoutGroup>();
    tileRow.spacing = TILE_GAP;
    tileRow.childAlignment =
        zLook.crateTile ? platform::ui::eChildAlignment::middleLeft : platform::ui::eChildAlignment::middleCenter;
    CrateResultRewardItemView* crate = nullptr;
    if (zLook.crateTile) {
        Node& crateNode =
            Placed(rewardsNode, "Crate", {1.0f, 0.0f}, {CRATE_TILE_WIDTH, REWARDS_HEIGHT - 60.0f}, {-SPACING, 30.0f});
        crate = &BuildCrateRewardTile(crateNode, CRATE_TILE_WIDTH, REWARDS_HEIGHT - 60.0f);
    }

    Node& waiting = Placed(rewardsNode, "Waiting", {0.0f, 0.5f}, {tilesWidth, 200.0f}, {SPACING, 0.0f});
    Node& spinner = Placed(waiting, "Spinner", {0.0f, 0.5f}, {SPINNER, SPINNER}, {SPACING, 0.0f});
    SpinnerBlade(spinner);
    Label(Placed(waiting, "Label", {0.0f, 0.5f}, {tilesWidth - SPINNER - 3 * SPACING, 120.0f},
                 {SPINNER + 2 * SPACING, 0.0f}),
          Text(L::Screen_Results_Waiting), eType::body, Anchor::middleLeft);
    auto& waitingAnimator = waiting.Add<platform::anim::Animator>();
    waitingAnimator.SetController(WaitingAnimator("Spinner"));
    Node& offline = Placed(rewardsNode, "Offline", {0.5f, 0.5f}, {CONTENT_WIDTH - 2 * SPACING, 300.0f});
    Label(Stretched(offline, "Label"), Text(L::Screen_Results_Offline_Message), eType::body).SetWrap(true);

    RewardsView& rewards = zLook.addRewards(rewardsNode);
    rewards.m_waitingObj = &waiting;
    rewards.m_waitingAnimation = &waitingAnimator;
    rewards.m_offlineContainer = &offline;
    rewards.m_rewardItemTemplate = retroLook ? &BuildRetroRewardTile : &BuildRewardTile;
    rewards.m_container = &tiles;
    rewards.m_rewardTitle = &title;
    rewards.m_crateRewardItemView = crate;
    rewards.m_panel = &rewardsNode;

    // One place at the foot: Continue, the offer that stands in for it, or skip while something still runs.
    platform::ui::Button& quit = BottomButton(panel, "Quit", Text(L::Screen_Results_Quit), eButton::accent);
    platform::ui::Button* offer = nullptr;
    if (zLook.offer) offer = &BottomButton(panel, zLook.offerName, Text(*zLook.offer), eButton::accent);
    platform::ui::Button& skip = BottomButton(panel, "Skip", Text(L::Screen_Results_Skip), eButton::neutral);

    Node& screen = frame.root.AddChild("Screen");
    GameResultsMode& mode = zLook.addMode(screen);
    mode.m_slideIconAnimation = &slideTimeline;
    mode.m_resultPanel = &result;
    mode.m_scoresView = &scores;
    mode.m_rewardsView = &rewards;
    mode.m_quitButton = &quit.GetNode();
    mode.m_offerButton = offer ? &offer->GetNode() : nullptr;
    mode.m_skipButton = &skip.GetNode();
    return {mode, screen, &quit, &skip, offer};
}

}  // namespace Tessarine
