/*
 * Builds the node trees of the Classic and Challenge results screens. Each builder makes a frame,
 * adds its own mode component and passes both to BuildResults, which lays out the title, card,
 * scores, total, rewards and buttons and stores the parts in the mode. Score rows and reward tiles
 * are handed over as functions for the mode to call. The buttons come back to the builder, which
 * ties them to its own mode's events.
 */
#include "platform/ui/layout.h"
#include "game/framework/theme/frames.h"
#include "game/framework/theme/theme.h"
#include "game/race/challenge_session.h"
#include "game/race/race_results/race_results_mode.h"
#include "game/race/race_screen_kit.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

// Canvas units; the panel sits under the 210-unit top bar, the buttons at the foot.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float TITLE_TOP = 230.0f;
// The title is 130 high, so it ends at 230 + 130 = 360 and leaves 20 units above the panel.
constexpr float PANEL_TOP = 380.0f;
constexpr float PANEL_HEIGHT = 900.0f;
constexpr float ROW_HEIGHT = 84.0f;
// This and REWARDS_TOP are measured from the top of the card, not of the screen. Down the card
// come the scores from 30 to 290, the total from 300 to 420, the new best to 490, the reward title
// from 520 to 600 and the tiles from 620 to 820, out of 900.
constexpr float TOTAL_TOP = 300.0f;
constexpr float REWARDS_TOP = 520.0f;
constexpr float TILE_SIZE = 200.0f;
constexpr float MEDAL_SIZE = 110.0f;
constexpr float BUTTON_BOTTOM = 80.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

Node& FromTop(Node& zParent, std::string zName, float zTop, Vec2 zSize, float zX = 0.0f) {
    // Y runs upward from the top-centre anchor, so a distance down has to be negated: 230 becomes
    // -230.
    return Placed(zParent, std::move(zName), {0.5f, 1.0f}, zSize, {zX, -zTop});
}

Atlas::UISprite& Sprite(Node& zNode) {
    // SetSprite of the race screen kit finds its target by a dynamic cast to this type and leaves
    // any other image as it is, so a plain Image would take no picture from it.
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetPreserveAspect(true);
    return sprite;
}

ScoreRowView& BuildScoreRow(Node& zParent) {
    Node& row = Element(zParent, "ScoreEntry");
    // The score column takes the row's height from this value: three rows of 84 use 252 of the
    // list's 260 units.
    row.Add<platform::ui::LayoutElement>().preferredHeight = ROW_HEIGHT;
    auto& view = row.Add<ScoreRowView>();
    view.m_name = &Label(Placed(row, "Name", {0.0f, 0.5f}, {560.0f, ROW_HEIGHT}, {40.0f, 0.0f}), "", eType::caption,
                         Anchor::middleLeft, TEXT_DIM);
    view.m_value = &Label(Placed(row, "Value", {1.0f, 0.5f}, {400.0f, ROW_HEIGHT}, {-40.0f, 0.0f}), "", eType::caption,
                          Anchor::middleRight);
    return view;
}

RewardTileView& BuildRewardTile(Node& zParent) {
    Node& tile = Element(zParent, "RewardItem");
    // Sized directly, since the tile row, unlike the score column, is not told here to control its
    // children's size.
    platform::ui::RectOf(tile).SetSize({TILE_SIZE, TILE_SIZE});
    Panel(tile, NEUTRAL);
    auto& view = tile.Add<RewardTileView>();
    view.m_icon = &Sprite(Placed(tile, "Icon", {0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -16.0f}));
    view.m_quantity =
        &Label(Placed(tile, "Quantity", {0.5f, 0.0f}, {TILE_SIZE - 20.0f, 60.0f}, {0.0f, 10.0f}), "", eType::body);
    return view;
}

// The parts both screens share; the mode component is made by the caller and filled here.
// The Classic screen is retro: a flat card with a border of its accent, and no medal.
void BuildResults(Frame& zFrame, RaceResultsMode& zMode, const LocString& zTitle, bool zRetro,
                  platform::ui::Button*& oQuit, platform::ui::Button*& oSkip) {
    const platform::Color accent = zRetro ? retro::PINK : ACCENT;
    Node& panel = zFrame.panel;
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.55f));
    Label(FromTop(panel, "Title", TITLE_TOP, {CONTENT_WIDTH, 130.0f}), Text(zTitle), eType::title, Anchor::middleCenter,
          accent);

    Node& result = FromTop(panel, "Result", PANEL_TOP, {CONTENT_WIDTH, PANEL_HEIGHT});
    Node& card = Stretched(result, "Card");
    if (zRetro) {
        // The border is the pink of the full card left showing round an inner fill set in by RIM,
        // so the pink has to go in first.
        Fill(card, retro::PINK);
        Fill(Stretched(card, "Inside", retro::RIM), retro::INK);
    } else {
        Panel(card);
    }
    Node& scores = FromTop(card, "Scores", 30.0f, {CONTENT_WIDTH - 40.0f, TOTAL_TOP - 40.0f});
    auto& column = scores.Add<platform::ui::VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = column.childForceExpandWidth = true;
    Node& total = FromTop(card, "Total", TOTAL_TOP, {CONTENT_WIDTH - 80.0f, 120.0f});
    Fill(Placed(total, "Rule", {0.5f, 1.0f}, {CONTENT_WIDTH - 80.0f, 4.0f}), PANEL_RIM);
    // Challenge's caption starts at 110 + 10 = 120 to clear the medal at the left edge; Classic's
    // starts at 0.
    Label(Placed(total, "Caption", {0.0f, 0.5f}, {460.0f, 120.0f}, {zRetro ? 0.0f : MEDAL_SIZE + 10.0f, 0.0f}),
          Text(L::Score_Results_TotalScore), eType::heading, Anchor::middleLeft);
    auto& totalScore =
        Label(Placed(total, "Value", {1.0f, 0.5f}, {400.0f, 120.0f}), "0", eType::figure, Anchor::middleRight, accent);
    auto& medal = Sprite(Placed(total, "Medal", {0.0f, 0.5f}, {MEDAL_SIZE, MEDAL_SIZE}));
    Node& best = FromTop(card, "NewBest", TOTAL_TOP + 120.0f, {CONTENT_WIDTH - 80.0f, 70.0f});
    Label(best, Text(L::Score_Results_NewHighScore), eType::caption, Anchor::middleCenter, PLAYER_ROW);

    Node& rewardTitle = FromTop(card, "RewardTitle", REWARDS_TOP, {CONTENT_WIDTH - 80.0f, 80.0f});
    Label(rewardTitle, Text(L::Reward_Results_Title), eType::heading);
    Node& tiles = FromTop(card, "Rewards", REWARDS_TOP + 100.0f, {CONTENT_WIDTH - 80.0f, TILE_SIZE});
    auto& row = tiles.Add<platform::ui::HorizontalLayoutGroup>();
    // With tiles of 200 and gaps of 24, four take 872 of the row's 960 units and five would need
    // 1096.
    row.spacing = 24.0f;
    row.childAlignment = platform::ui::eChildAlignment::middleCenter;
    // The spinner and the offline message lie over the place of the tiles, so each is a node of
    // its own that the mode can show or hide.
    Node& waiting = FromTop(card, "Waiting", REWARDS_TOP + 100.0f, {180.0f, 180.0f});
    SpinnerBlade(waiting);
    Node& offline = FromTop(card, "Offline", REWARDS_TOP + 60.0f, {CONTENT_WIDTH - 120.0f, 240.0f});
    Label(offline, Text(L::Screen_Results_Offline_Message), eType::caption).SetWrap(true);

    Node& quitNode = Placed(panel, "Quit", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, BUTTON_BOTTOM});
    oQuit = &Button(quitNode, Text(L::Screen_Results_Quit), eButton::accent).button;
    // Skip takes exactly the place of Quit, as Challenge's Claim does too, so only one of them
    // should be shown at a time.
    Node& skipNode = Placed(panel, "Skip", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, BUTTON_BOTTOM});
    oSkip = &Button(skipNode, ">>", eButton::neutral).button;

    zMode.m_scoreRowTemplate = &BuildScoreRow;
    zMode.m_rewardTileTemplate = &BuildRewardTile;
    zMode.m_resultPanel = &result;
    zMode.m_scoreContainer = &scores;
    zMode.m_totalScore = &totalScore;
    zMode.m_highscoreObject = &best;
    zMode.m_medalIcon = &medal;
    zMode.m_waitingObj = &waiting;
    zMode.m_offlineContainer = &offline;
    zMode.m_rewardTitle = &rewardTitle;
    zMode.m_rewardContainer = &tiles;
    // The mode gets the nodes, with which a whole button can be shown or hidden; the button
    // components went to the caller for their click handlers.
    zMode.m_quitButton = &quitNode;
    zMode.m_skipButton = &skipNode;
}
}  // namespace

ClassicResultsMode& BuildClassicResultsScreen() {
    Frame frame = ModeFrame("ClassicResultsScreen");
    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ClassicResultsMode>();
    // Null until BuildResults fills them in, so the click handlers can only be set after it.
    platform::ui::Button* quit = nullptr;
    platform::ui::Button* skip = nullptr;
    BuildResults(frame, mode, L::Screen_Results_Classic, true, quit, skip);
    quit->SetOnClick([] { EventProcessor::TriggerUserInputEvent(ClassicQuitResultsEvent()); });
    skip->SetOnClick([] { EventProcessor::TriggerUserInputEvent(ClassicSkipResultsEvent()); });
    return mode;
}

ChallengeResultsMode& BuildChallengeResultsScreen() {
    Frame frame = ModeFrame("ChallengeResultsScreen");
    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ChallengeResultsMode>();
    platform::ui::Button* quit = nullptr;
    platform::ui::Button* skip = nullptr;
    BuildResults(frame, mode, L::Screen_Results_Challenge, false, quit, skip);
    Node& claimNode =
        Placed(frame.panel, "Claim", {0.5f, 0.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, BUTTON_BOTTOM});
    auto& claim = Button(claimNode, Text(L::Screen_Results_Claim_Reward), eButton::accent).button;
    mode.m_claimButton = &claimNode;
    quit->SetOnClick([] { EventProcessor::TriggerUserInputEvent(ChallengeQuitResultsEvent()); });
    skip->SetOnClick([] { EventProcessor::TriggerUserInputEvent(ChallengeSkipResultsEvent()); });
    // The same event that ChallengeResultsKind::RaiseOffer raises, so a change to how the gold is
    // claimed must suit both.
    claim.SetOnClick([] { EventProcessor::TriggerUserInputEvent(ChallengeSessionClaimRewardEvent()); });
    return mode;
}

}  // namespace Tessarine::Game
