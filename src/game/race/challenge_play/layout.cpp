/*
 * Builds the node tree of the Challenge play screen once and returns the mode that drives it. Four
 * groups hang under the frame's panel: the running score with its target, the hearts and finish
 * line, the message, and the game-over card. The score, target and message texts start empty
 * because the mode fills them later through the refs wired at the end. The message and the
 * game-over card start at zero alpha and depend on their animations to be seen. The mode sits on
 * its own node under the frame's root, apart from the panels it refreshes.
 */
#include "game/framework/anim/timeline.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/race_feed.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

// Canvas units; the pause button holds the top right corner.
constexpr float HUD_TOP = 56.0f;
constexpr float SCORE_WIDTH = 640.0f;
constexpr float SCORE_HEIGHT = 150.0f;
constexpr float TARGET_HEIGHT = 110.0f;
// The target box takes what this width and a gap of 16 leave of the score's width, so changing it
// also resizes the target.
constexpr float HEARTS_WIDTH = 250.0f;  // the hud's two hearts side by side
constexpr float ICON = 100.0f;
constexpr float GOAL_ICON = 150.0f;
constexpr float GOAL_TEXT_WIDTH = 600.0f;
constexpr float TARGET_POP_SECONDS = 0.3f;

// Copies the localized string as it stands when the screen is built; the labels made from it do
// not follow a later change of language by themselves.
std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Without a name the image is left with no sprite, for pictures known only once the challenge is:
// the kind icon and the medal. A name is looked up in the icon atlas. Preserving the aspect lets
// one square box hold pictures of other proportions without stretching them.
Atlas::UISprite& Sprite(Node& zNode, const char* zSprite = nullptr) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetPreserveAspect(true);
    if (zSprite) sprite.SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, zSprite);
    return sprite;
}
}  // namespace

ChallengePlayMode& BuildChallengePlayScreen() {
    Frame frame = ModeFrame("ChallengePlayScreen");
    Node& panel = frame.panel;

    Node& game = Stretched(panel, "Game");
    Node& score = Placed(game, "Score", {0.0f, 1.0f}, {SCORE_WIDTH, SCORE_HEIGHT}, {MARGIN, -HUD_TOP});
    Panel(score);
    auto& kind = Sprite(Placed(score, "Kind", {0.0f, 0.5f}, {ICON, ICON}, {24.0f, 0.0f}));
    // The width adds up as 24 of inset, 100 of icon, a gap of 16, 470 of text and 30 of inset, 640
    // in all. A change to ICON or to either inset has to keep that sum.
    auto& current =
        Label(Placed(score, "Current", {1.0f, 0.5f}, {SCORE_WIDTH - ICON - 70.0f, SCORE_HEIGHT}, {-30.0f, 0.0f}), "",
              eType::figure, Anchor::middleRight);
    // Beside the two hearts, under the score; it pops in again whenever the medal in reach changes.
    const float heartsWidth = HEARTS_WIDTH + 16.0f;
    // The hearts take 250 + 16 = 266 units, so the target is 640 - 266 = 374 wide and ends flush
    // with the score's right edge. Its top lies at -56 - 150 - 16 = -222, the same height the
    // hearts are given below.
    Node& target = Placed(game, "Target", {0.0f, 1.0f}, {SCORE_WIDTH - heartsWidth, TARGET_HEIGHT},
                          {MARGIN + heartsWidth, -HUD_TOP - SCORE_HEIGHT - 16.0f});
    Panel(target, NEUTRAL);
    auto& medal = Sprite(Placed(target, "Medal", {0.0f, 0.5f}, {84.0f, 84.0f}, {20.0f, 0.0f}));
    auto& goal = Label(
        Placed(target, "Value", {1.0f, 0.5f}, {SCORE_WIDTH - heartsWidth - 130.0f, TARGET_HEIGHT}, {-24.0f, 0.0f}), "",
        eType::body, Anchor::middleRight, TEXT_DIM);
    // The controller lives on a child of the target and its event one level deeper, while
    // m_targetObject points back at the target. The whole box, medal and value included, therefore
    // shrinks from 1.25 to its normal size in 0.3 seconds.
    auto& targetPop =
        target.AddChild("TargetChange").Add<UIAnimationController>(eAnimationType::None, TARGET_POP_SECONDS);
    auto& pop = targetPop.GetNode().AddChild("Pop").Add<UIAnimationEventTransformScale>();
    pop.m_targetObject = &target;
    pop.fromScale = platform::Vec3(1.25f, 1.25f, 1.0f);
    pop.toScale = platform::Vec3(1.0f);
    targetPop.AddEvent(pop, 0.0f, TARGET_POP_SECONDS);
    // A child of the game node and not of the score box, so it can stand in the middle of the
    // screen, 476 units below the top.
    auto& timeLeft = Label(Placed(game, "TimeLeft", {0.5f, 1.0f}, {600.0f, 140.0f}, {0.0f, -HUD_TOP - 420.0f}), "",
                           eType::title, Anchor::middleCenter, ACCENT);

    Node& info = Stretched(panel, "Info");
    HealthPanel& hearts = BuildHealthPanel(info);
    // Moves the panel only; the anchor and pivot stay as its builder set them, so this offset
    // relies on a top left anchor there.
    platform::ui::RectOf(hearts.GetNode()).SetAnchoredPosition({MARGIN, -HUD_TOP - SCORE_HEIGHT - 16.0f});
    FinishLinePanel& finish = BuildFinishLinePanel(info);
    // Anchor and pivot are both set to the bottom middle, which makes 70 the gap between the
    // panel's lower edge and the bottom of its parent.
    platform::ui::RectOf(finish.GetNode()).SetAnchor({0.5f, 0.0f}).SetPivot({0.5f, 0.0f}).SetAnchoredPosition({0, 70});

    // Messages start and end unseen: their animations alone show and hide them.
    Node& messages = Placed(panel, "Message", {0.5f, 0.62f}, {1040.0f, 200.0f});
    auto& messageGroup = messages.Add<platform::ui::CanvasGroup>();
    messageGroup.SetAlpha(0.0f);
    // The group keeps its place over the race even at zero alpha, so it must let touches through
    // to what lies beneath.
    messageGroup.SetBlocksRaycasts(false);
    auto& message = Label(Stretched(messages, "Label"), "", eType::title, Anchor::middleCenter, ACCENT);
    message.SetEffect(platform::ui::eTextEffect::outline, Rgb(0x1B0D02, 0.9f), {5.0f, -5.0f});
    Node& goalMessage = Stretched(messages, "Goal");
    // The label and the goal message fill the same area, so one has to be off while the other
    // shows; the label has the first turn.
    goalMessage.SetActive(false);
    // The tick and the word side by side, in the middle.
    Sprite(Placed(goalMessage, "Tick", {0.5f, 0.5f}, {GOAL_ICON, GOAL_ICON}, {-GOAL_TEXT_WIDTH / 2.0f, 0.0f}),
           "icon_tick");
    // Around the middle, the tick spans -375 to -225 and the text box -205 to 395. The offset of
    // 150 / 2 + 20 = 95 is what leaves the gap of 20 between them.
    Label(Placed(goalMessage, "Text", {0.5f, 0.5f}, {GOAL_TEXT_WIDTH, 200.0f}, {GOAL_ICON / 2.0f + 20.0f, 0.0f}),
          Text(L::Game_Message_Completed), eType::title, Anchor::middleCenter, ACCENT)
        .SetEffect(platform::ui::eTextEffect::outline, Rgb(0x1B0D02, 0.9f), {5.0f, -5.0f});
    auto& messageAnimator = messages.Add<platform::anim::Animator>();
    messageAnimator.SetController(GameMessageAnimations());

    Node& overHolder = Stretched(panel, "GameOverPanel");
    Node& over = Stretched(overHolder, "GameOver");
    auto& overGroup = over.Add<platform::ui::CanvasGroup>();
    overGroup.SetAlpha(0.0f);
    Node& overCard = Placed(over, "Card", {0.5f, 0.55f}, {900.0f, 360.0f});
    Panel(overCard);
    Label(Placed(overCard, "Caption", {0.5f, 1.0f}, {840.0f, 100.0f}, {0.0f, -40.0f}), Text(L::Screen_Challenge_Title),
          eType::heading, Anchor::middleCenter, TEXT_DIM);
    auto& overScore = Label(Placed(overCard, "Value", {0.5f, 0.0f}, {840.0f, 150.0f}, {0.0f, 50.0f}), "", eType::title);
    // The timeline is given the holder, while the mode gets the inner node as its container, so
    // switching the container on or off leaves the holder itself active.
    UIAnimationController& overTimeline = GameOverTimeline(overHolder, overGroup, overCard);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ChallengePlayMode>();
    screen.Add<ChallengePlayDebugView>();  // the race's clock
    // The mode reaches its parts through these refs and not by node name, so nodes can be renamed
    // freely, but a new view field needs its own line here.
    mode.m_gamePanel.m_container = &game;
    mode.m_gamePanel.m_scoreView.m_currentLabel = &current;
    mode.m_gamePanel.m_scoreView.m_timeLeftLabel = &timeLeft;
    mode.m_gamePanel.m_scoreView.m_targetContainer = &target;
    mode.m_gamePanel.m_scoreView.m_targetChangeAnimation = &targetPop;
    mode.m_gamePanel.m_scoreView.m_targetLabel = &goal;
    mode.m_gamePanel.m_scoreView.m_targetMedalIcon = &medal;
    mode.m_gamePanel.m_kindIcon = &kind;
    mode.m_infoPanel.m_container = &info;
    mode.m_infoPanel.m_healthPanel = &hearts;
    mode.m_infoPanel.m_finishLinePanel = &finish;
    mode.m_messagePanel.m_animator = &messageAnimator;
    mode.m_messagePanel.m_messageLabel = &message;
    mode.m_messagePanel.m_goalMessage = &goalMessage;
    mode.m_gameOverPanel.m_container = &over;
    mode.m_gameOverPanel.m_gameOverAnimation = &overTimeline;
    mode.m_gameOverPanel.m_gameOverScore = &overScore;
    return mode;
}

}  // namespace Tessarine::Game
