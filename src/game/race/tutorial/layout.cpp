#include "game/race/tutorial/tutorial_play_mode.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::Game {

namespace {
using platform::Node;
using platform::anim::AnimatorController;
using platform::anim::ClipBuilder;
using platform::anim::Curve;
using platform::anim::eProperty;
using namespace theme;
using L = Localization;
using Anchor = platform::ui::eTextAnchor;

// Canvas units; the canvas is 2048 high and 1152 wide at 540 x 960.
constexpr float BADGE_SIZE_X = 640.0f, BADGE_SIZE_Y = 200.0f, BADGE_TOP = 290.0f;
constexpr float CARD_SIZE_X = 960.0f, CARD_SIZE_Y = 880.0f, CARD_LIFT = -120.0f;  // from the middle
constexpr float PAD_SIZE_X = 760.0f, PAD_SIZE_Y = 380.0f;
constexpr float FINGER = 120.0f;          // the fingertip's width
constexpr float RING = 240.0f;            // the ring that shows a held finger
constexpr float SLIDE = 230.0f;           // how far the fingertip slides to steer
constexpr float HARD_SLIDE = 290.0f;      // and to drift, with the ring still on the card
constexpr float INSTRUCTION_TIME = 1.0f;  // seconds, each card's gesture
constexpr float MESSAGE_LIFT = 330.0f;    // above the middle
constexpr float MESSAGE_TIME = 1.4f;      // seconds, within the wait before the next phase
constexpr float BANNER_SIZE_Y = 300.0f;

constexpr platform::Color FINGER_COLOUR = platform::Rgb(0xFFFFFF, 0.95f);
constexpr platform::Color RING_COLOUR = platform::Rgb(0xFFB347);
constexpr platform::Color LANE_COLOUR = platform::Rgb(0xFFFFFF, 0.18f);
constexpr int LANE_DASHES = 4;
constexpr float LANE_WIDTH = 14.0f;
constexpr platform::Color PAD_COLOUR = platform::Rgb(0x2B3552);  // solid, so the gesture reads clearly over the car
constexpr platform::Color GOAL_DONE = platform::Rgb(0x47F91E);

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

void Icon(Node& zNode, const char* zSprite) {
    auto& icon = zNode.Add<Atlas::UISprite>();
    icon.SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, zSprite);
    icon.SetPreserveAspect(true);
}

Node& FromTop(Node& zParent, std::string zName, float zTop, platform::Vec2 zSize) {
    return Placed(zParent, std::move(zName), {0.5f, 1.0f}, zSize, {0.0f, -zTop});
}

// A round spot: the theme's rounded panel at twice its corner radius or less is a disc.
Node& Disc(Node& zParent, std::string zName, float zSize, platform::Color zColour) {
    Node& disc = Placed(zParent, std::move(zName), {0.5f, 0.5f}, {zSize, zSize});
    disc.Add<platform::ui::CanvasGroup>().SetBlocksRaycasts(false);
    const float scale = zSize / (2.0f * CORNER);
    Node& dot = Placed(disc, "Dot", {0.5f, 0.5f}, {2.0f * CORNER, 2.0f * CORNER});
    dot.SetLocalScale({scale, scale, 1.0f});
    Panel(dot, zColour);
    return disc;
}

// Fades in and out, and pops, for the states a card, a badge or a message share.
Curve Hold(float zValue) { return Curve::Constant(zValue); }
Curve Keys(std::vector<std::pair<float, float>> zKeys) {
    Curve curve;
    for (const auto& [time, value] : zKeys) curve.Add(time, value);
    return curve.Smooth();
}

enum class eGesture { hold, slide, hardSlide, release };

// The "Instruction" clip: one second of the fingertip on the pad doing what the phase asks.
std::shared_ptr<const platform::anim::Clip> GestureClip(eGesture zGesture) {
    const std::string finger = "Prompt/Pad/Finger";
    const std::string ring = "Prompt/Pad/Finger/Ring";
    ClipBuilder clip("Instruction", INSTRUCTION_TIME);
    clip.Curve("Prompt", eProperty::alpha, Hold(1.0f));
    switch (zGesture) {
        case eGesture::hold:
            // Pressed and held: the fingertip sinks in, the ring keeps widening from it.
            clip.Scale(finger, Keys({{0.0f, 1.25f}, {0.18f, 1.0f}, {1.0f, 1.0f}}));
            clip.Curve(finger, eProperty::positionX, Hold(0.0f));
            clip.Curve(finger, eProperty::alpha, Keys({{0.0f, 0.4f}, {0.15f, 1.0f}, {1.0f, 1.0f}}));
            clip.Scale(ring, Curve::Linear(0.15f, 0.5f, 1.0f, 1.3f));
            clip.Curve(ring, eProperty::alpha, Curve::Linear(0.15f, 1.0f, 1.0f, 0.0f));
            break;
        case eGesture::slide:
            // Held, sliding from side to side.
            clip.Scale(finger, Hold(1.0f));
            clip.Curve(finger, eProperty::alpha, Hold(1.0f));
            clip.Curve(finger, eProperty::positionX,
                       Keys({{0.0f, 0.0f}, {0.25f, -SLIDE}, {0.5f, 0.0f}, {0.75f, SLIDE}, {1.0f, 0.0f}}));
            clip.Scale(ring, Hold(0.8f));
            clip.Curve(ring, eProperty::alpha, Hold(0.7f));
            break;
        case eGesture::hardSlide:
            // Held, thrown hard to one side and kept there, then back.
            clip.Scale(finger, Hold(1.0f));
            clip.Curve(finger, eProperty::alpha, Hold(1.0f));
            // The twin keys at each end of the hold keep the smoothing from swinging the finger off the card.
            clip.Curve(finger, eProperty::positionX,
                       Keys({{0.0f, -SLIDE * 0.3f},
                             {0.2f, HARD_SLIDE},
                             {0.24f, HARD_SLIDE},
                             {0.71f, HARD_SLIDE},
                             {0.75f, HARD_SLIDE},
                             {1.0f, -SLIDE * 0.3f}}));
            clip.Scale(
                ring,
                Keys({{0.0f, 0.8f}, {0.2f, 1.15f}, {0.24f, 1.15f}, {0.71f, 1.15f}, {0.75f, 1.15f}, {1.0f, 0.8f}}));
            clip.Curve(ring, eProperty::alpha, Hold(0.8f));
            break;
        case eGesture::release:
            // Held, then lifted off: the fingertip rises away and fades.
            clip.Curve(finger, eProperty::positionX, Hold(0.0f));
            clip.Scale(finger, Keys({{0.0f, 1.0f}, {0.35f, 1.0f}, {0.75f, 1.35f}, {1.0f, 1.35f}}));
            clip.Curve(finger, eProperty::alpha, Keys({{0.0f, 1.0f}, {0.35f, 1.0f}, {0.75f, 0.0f}, {1.0f, 0.0f}}));
            clip.Scale(ring, Keys({{0.0f, 0.9f}, {0.35f, 0.9f}, {0.6f, 0.4f}, {1.0f, 0.4f}}));
            clip.Curve(ring, eProperty::alpha, Keys({{0.0f, 0.7f}, {0.35f, 0.7f}, {0.6f, 0.0f}, {1.0f, 0.0f}}));
            break;
    }
    return clip.Build();
}

std::shared_ptr<const AnimatorController> CardStates(eGesture zGesture) {
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", ClipBuilder("Idle", 0.1f).Curve("Prompt", eProperty::alpha, Hold(1.0f)).Build());
    states->AddState("Instruction", GestureClip(zGesture));
    states->AddState(
        "Show", ClipBuilder("Show", 0.25f).Curve("Prompt", eProperty::alpha, Curve::Linear(0, 0, 0.25f, 1)).Build(),
        "Idle");
    states->AddState("Hide", ClipBuilder("Hide", 0.1f).Curve("Prompt", eProperty::alpha, Hold(0.0f)).Build());
    states->AddState(
        "Complete",
        ClipBuilder("Complete", 0.25f).Curve("Prompt", eProperty::alpha, Curve::Linear(0, 1, 0.25f, 0)).Build(),
        "Hide");
    return states;
}

// The goal badge: hidden until the task starts, pops in, and flashes green when the goal is reached.
std::shared_ptr<const AnimatorController> BadgeStates() {
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Hide", ClipBuilder("Hide", 0.1f).Curve("", eProperty::alpha, Hold(0.0f)).Build());
    states->AddState("Show",
                     ClipBuilder("Show", 0.3f)
                         .Curve("", eProperty::alpha, Curve::Linear(0, 0, 0.15f, 1))
                         .Scale("", Keys({{0.0f, 0.6f}, {0.2f, 1.08f}, {0.3f, 1.0f}}))
                         .Build(),
                     "Idle");
    states->AddState("Idle", ClipBuilder("Idle", 0.1f)
                                 .Curve("", eProperty::alpha, Hold(1.0f))
                                 .Scale("", Hold(1.0f))
                                 .Color("Bar", Hold(ACCENT.r), Hold(ACCENT.g), Hold(ACCENT.b), Hold(1.0f))
                                 .Build());
    states->AddState("Complete",
                     ClipBuilder("Complete", 1.2f)
                         .Curve("", eProperty::alpha, Keys({{0.0f, 1.0f}, {0.9f, 1.0f}, {1.2f, 0.0f}}))
                         .Scale("", Keys({{0.0f, 1.0f}, {0.15f, 1.15f}, {0.35f, 1.0f}, {1.2f, 1.0f}}))
                         .Color("Bar", Hold(GOAL_DONE.r), Hold(GOAL_DONE.g), Hold(GOAL_DONE.b), Hold(1.0f))
                         .Build(),
                     "Hide");
    return states;
}

// The praise: each kind starts and ends unseen, so nothing has to hide it.
std::shared_ptr<const AnimatorController> MessageStates() {
    const auto fade = [] {
        return Keys({{0.0f, 0.0f}, {0.12f, 1.0f}, {MESSAGE_TIME - 0.25f, 1.0f}, {MESSAGE_TIME, 0.0f}});
    };
    auto states = std::make_shared<AnimatorController>();
    states->AddState("Hidden", ClipBuilder("Hidden", 0.1f).Curve("", eProperty::alpha, Hold(0.0f)).Build());
    states->AddState("Simple",
                     ClipBuilder("Simple", MESSAGE_TIME)
                         .Curve("", eProperty::alpha, fade())
                         .Scale("", Keys({{0.0f, 0.7f}, {0.15f, 1.06f}, {0.3f, 1.0f}, {MESSAGE_TIME, 1.0f}}))
                         .Build(),
                     "Hidden");
    states->AddState("Pulse",
                     ClipBuilder("Pulse", MESSAGE_TIME)
                         .Curve("", eProperty::alpha, fade())
                         .Scale("", Keys({{0.0f, 0.8f}, {0.2f, 1.12f}, {0.45f, 0.96f}, {0.7f, 1.1f}, {0.95f, 1.0f}}))
                         .Build(),
                     "Hidden");
    states->AddState("DelayPulse",
                     ClipBuilder("DelayPulse", MESSAGE_TIME + 0.5f)
                         .Curve("", eProperty::alpha,
                                Keys({{0.0f, 0.0f},
                                      {0.5f, 0.0f},
                                      {0.62f, 1.0f},
                                      {MESSAGE_TIME + 0.25f, 1.0f},
                                      {MESSAGE_TIME + 0.5f, 0.0f}}))
                         .Scale("", Keys({{0.5f, 0.8f}, {0.7f, 1.12f}, {0.95f, 0.96f}, {1.2f, 1.05f}, {1.45f, 1.0f}}))
                         .Build(),
                     "Hidden");
    return states;
}

struct CardSpec {
    const char* name;
    const LocString& prompt;
    const char* icon;
    eGesture gesture;
};

OnBoardingView& BuildCard(Node& zPanel, const CardSpec& zSpec, OnBoardingDismissView*& oDismiss) {
    Node& card = Stretched(zPanel, zSpec.name);
    auto& view = card.Add<OnBoardingView>();

    // The goal badge, high up, clear of the road ahead of the car.
    Node& goalContainer = FromTop(card, "Goal", BADGE_TOP, {BADGE_SIZE_X, BADGE_SIZE_Y});
    Node& badge = Stretched(goalContainer, "Badge");
    badge.Add<platform::ui::CanvasGroup>().SetBlocksRaycasts(false);
    Panel(badge);
    Fill(Placed(badge, "Bar", {0.0f, 0.5f}, {18.0f, BADGE_SIZE_Y - 2 * SPACING}, {SPACING, 0.0f}), ACCENT);
    Node& icon = Placed(badge, "Icon", {0.0f, 0.5f}, {110.0f, 110.0f}, {SPACING * 2 + 18.0f, 0.0f});
    Icon(icon, zSpec.icon);
    auto& goal =
        Label(Placed(badge, "Label", {1.0f, 0.5f}, {BADGE_SIZE_X - 250.0f, BADGE_SIZE_Y - 30.0f}, {-MARGIN, 0.0f}), "",
              eType::heading, Anchor::middleLeft);
    auto& badgeAnimator = badge.Add<platform::anim::Animator>();
    badgeAnimator.SetController(BadgeStates());

    // The instruction: what to do, and a fingertip on a pad that does it.
    Node& prompt = Placed(card, "Prompt", {0.5f, 0.5f}, {CARD_SIZE_X, CARD_SIZE_Y}, {0.0f, CARD_LIFT});
    prompt.Add<platform::ui::CanvasGroup>().SetBlocksRaycasts(false);
    Panel(prompt);
    Fill(Placed(prompt, "Accent", {0.5f, 1.0f}, {CARD_SIZE_X - 2 * CORNER, 14.0f}), ACCENT);
    auto& instruction = Label(Placed(prompt, "Text", {0.5f, 1.0f}, {CARD_SIZE_X - 2 * MARGIN, 300.0f}, {0.0f, -MARGIN}),
                              Text(zSpec.prompt), eType::heading);
    instruction.SetWrap(true);
    Node& pad = Placed(prompt, "Pad", {0.5f, 0.0f}, {PAD_SIZE_X, PAD_SIZE_Y}, {0.0f, MARGIN});
    Panel(pad, PAD_COLOUR);
    // Lane marks, so that the pad reads as the road under the player's thumb.
    for (int lane = -1; lane <= 1; lane += 2) {
        for (int dash = 0; dash < LANE_DASHES; ++dash) {
            const float y = (static_cast<float>(dash) + 0.5f) * PAD_SIZE_Y / LANE_DASHES - PAD_SIZE_Y * 0.5f;
            Fill(Placed(pad, "Lane", {0.5f, 0.5f}, {LANE_WIDTH, PAD_SIZE_Y / LANE_DASHES * 0.55f},
                        {static_cast<float>(lane) * PAD_SIZE_X * 0.25f, y}),
                 LANE_COLOUR);
        }
    }
    Node& finger = Disc(pad, "Finger", FINGER, FINGER_COLOUR);
    Node& ring = Disc(finger, "Ring", RING, RING_COLOUR);
    ring.SetSiblingIndex(0);
    auto& cardAnimator = card.Add<platform::anim::Animator>();
    cardAnimator.SetController(CardStates(zSpec.gesture));

    // A touch anywhere while the card is up begins the task.
    Node& dismiss = Stretched(card, "Dismiss");
    oDismiss = &dismiss.Add<OnBoardingDismissView>();

    view.m_dismissButton = &dismiss;
    view.m_onBoardingPrompt = &prompt;
    view.m_onBoardingGoal = &badgeAnimator;
    view.m_onBoardingGoalContainer = &goalContainer;
    view.m_goalLabel = &goal;
    view.m_animator = &cardAnimator;
    card.SetActive(false);
    return view;
}

}  // namespace

OnBoardingPlayMode& BuildOnBoardingPlayScreen() {
    Frame frame = ModeFrame("OnBoardingPlayScreen");
    Node& panel = frame.panel;

    // The race score, at the top.
    Node& strip = Stretched(panel, "Info");
    ScoreBonusPanel& score = BuildScoreBonusPanel(strip);
    platform::ui::RectOf(score.GetNode()).SetAnchoredPosition({0.0f, -MARGIN});
    auto& info = strip.Add<OnBoardingPlayGameInfoView>();
    info.m_container = &strip;
    info.m_scorePanel = &score;

    // The cards, one per phase.
    Node& cards = Stretched(panel, "Cards");
    auto& game = cards.Add<OnBoardingPlayGamePanelView>();
    game.m_container = &cards;
    OnBoardingDismissView* dismiss[4] = {};
    game.m_accelerationOnBoardingContainer =
        &BuildCard(cards, {"Acceleration", L::OnBoarding_Acceleration, "icon_distance", eGesture::hold}, dismiss[0]);
    game.m_obstaclesOnBoardingContainer =
        &BuildCard(cards, {"Obstacles", L::OnBoarding_Traffic, "icon_arrow", eGesture::slide}, dismiss[1]);
    game.m_driftOnBoardingContainer =
        &BuildCard(cards, {"Drift", L::OnBoarding_Drift, "icon_drift", eGesture::hardSlide}, dismiss[2]);
    game.m_deccelerationOnBoardingContainer = &BuildCard(
        cards, {"Deceleration", L::OnBoarding_Deceleration, "icon_stopwatch", eGesture::release}, dismiss[3]);

    // The praise, above the middle; the last phase's is the big one with the stars.
    Node& message = Placed(panel, "Message", {0.5f, 0.5f}, {CARD_SIZE_X, 360.0f}, {0.0f, MESSAGE_LIFT});
    message.Add<platform::ui::CanvasGroup>().SetBlocksRaycasts(false);
    auto& praise = Label(Stretched(message, "Label"), "", eType::title, Anchor::middleCenter, ACCENT);
    Node& goalMessage = Stretched(message, "GoalMessage");
    auto& amazing = Label(Placed(goalMessage, "Label", {0.5f, 0.0f}, {CARD_SIZE_X, 220.0f}),
                          Text(L::OnBoarding_Message_Amazing), eType::title, Anchor::middleCenter, ACCENT);
    amazing.SetFontSize(TypeSize(eType::title) * 1.3f);
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 150.0f : 110.0f;
        Node& star =
            Placed(goalMessage, "Star", {0.5f, 1.0f}, {size, size}, {(i - 1) * 170.0f, i == 1 ? 0.0f : -30.0f});
        Icon(star, "icon_star");
    }
    goalMessage.SetActive(false);
    auto& messageAnimator = message.Add<platform::anim::Animator>();
    messageAnimator.SetController(MessageStates());
    auto& messageView = message.Add<OnBoardingPlayGameMessagePanelView>();
    messageView.m_animator = &messageAnimator;
    messageView.m_messageLabel = &praise;
    messageView.m_goalMessage = &goalMessage;

    // The end of the training.
    Node& banner = Placed(panel, "GameOver", {0.5f, 0.5f}, {1152.0f, BANNER_SIZE_Y}, {0.0f, -40.0f});
    Panel(banner);
    Fill(Placed(banner, "Stripe", {0.5f, 1.0f}, {1152.0f - 2 * CORNER, 14.0f}), ACCENT);
    Label(Stretched(banner, "Label", MARGIN), Text(L::OnBoarding_GameOver_Message), eType::title);
    auto& over = banner.Add<OnBoardingPlayGameOverPanelView>();
    over.m_container = &banner;
    banner.SetActive(false);

    // The drive's clock, which comes up and goes down with the screen.
    frame.canvas.AddChild("Feed").Add<OnBoardingPlayDebugView>();

    auto& mode = frame.root.AddChild("Screen").Add<OnBoardingPlayMode>();
    mode.m_gamePanel = &game;
    mode.m_infoPanel = &info;
    mode.m_gameOverPanel = &over;
    mode.m_messagePanel = &messageView;
    frame.root.Add<OnBoardingPlayModeInputs>().Bind(dismiss[0], dismiss[1], dismiss[2], dismiss[3]);
    return mode;
}

}  // namespace Tessarine::Game
