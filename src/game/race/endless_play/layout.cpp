// The Endless race display: figures at the top edge, the fork's choice high in the middle, messages above the car,
// the boost button in the bottom-left corner where a touch never steers, and the offer and game-over cards.
#include "game/framework/anim/timeline.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/race_feed.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine::Game {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using namespace platform::anim;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

constexpr float TOP_ROW = -MARGIN;  // canvas units from the top edge
constexpr float SCORE_TOP = -200.0f;
constexpr float RIGHT_COLUMN_TOP = -236.0f;  // below the pause button
// The right column stacks downwards: countdown at -236, this panel at -500, readouts at -706. That
// leaves 264 units for the countdown and 206 for the checkpoint, so a taller panel means moving
// the ones beneath it.
constexpr float CHECKPOINT_TOP = -500.0f;
constexpr float READOUT_TOP = -706.0f;
constexpr float READOUT_WIDTH = 200.0f;
constexpr const char* READOUT_UNIT = "m";  // the race counts its distances in metres
constexpr float SPLIT_TOP = -862.0f;       // the cards stand on the roadsides at the horizon, clear of the car
// Width of a stage card and height of the whole fork panel; the cards themselves are 95% as tall,
// 285 units.
constexpr float SPLIT_CARD = 300.0f;
constexpr float MESSAGE_Y = 0.0f;  // on the horizon, clear of the figures and of the car
// At a fork, on the road below the car, clear of the stage cards; the car stands at the same share of the screen's
// height at every size.
constexpr float MESSAGE_FORK_HEIGHT = 0.25f;
constexpr float OFFER_CARD_HEIGHT = 940.0f;
constexpr float GAMEOVER_CARD_HEIGHT = 500.0f;
constexpr float GAMEOVER_SCORE_HEIGHT = 200.0f;  // from the card's foot up to its title's rule
// With the height above, the score's box runs from 50 to 250 units over the card's foot, half of
// the 500-unit card.
constexpr float GAMEOVER_SCORE_BOTTOM = 50.0f;
constexpr float GAMEOVER_SECONDS = 0.45f;
constexpr platform::Color HUD_CHIP = Rgb(0x0B1122, 0.62f);
constexpr platform::Color VEIL = Rgb(0x05070E, 0.55f);

// Copies the entry's current text, so a label made from it holds the wording as it was when the
// screen was built.
std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// The aspect is kept, so an icon fits inside a box of another shape, such as the 270 by 180 one on
// a stage card, without being stretched. The sprite is returned so that a view can keep hold of
// it.
Atlas::UISprite& Sprite(Node& zNode, Atlas::UIAtlas::eAtlases zAtlas, const char* zName) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetSprite(zAtlas, zName);
    sprite.SetPreserveAspect(true);
    return sprite;
}

// Returns the node it was given so that it can wrap the call that creates it. Children added
// afterwards are then built under a parent that is already inactive.
Node& Hidden(Node& zNode) {
    zNode.SetActive(false);
    return zNode;
}

// A distance readout under the checkpoint: a small caption over a figure in metres. The checkpoint above counts
// in feet, so the figure carries its unit beside it.
platform::ui::Text& Readout(Node& zParent, const char* zName, const LocString& zCaption, float zX) {
    Node& chip = Placed(zParent, zName, {1.0f, 1.0f}, {READOUT_WIDTH, 130.0f}, {zX, READOUT_TOP});
    Panel(chip, HUD_CHIP);
    Label(Placed(chip, "Caption", {0.5f, 1.0f}, {READOUT_WIDTH - 10.0f, 50.0f}, {0.0f, -10.0f}), Text(zCaption),
          eType::small, Anchor::middleCenter, TEXT_DIM);
    // Splits the 200-unit chip: 44 for the unit, 140 for the figure, and the remaining 16 as a
    // 6-unit inset at each side with 4 between the two.
    const float unitWidth = READOUT_WIDTH * 0.22f;
    const float figureWidth = READOUT_WIDTH - unitWidth - 16.0f;
    Label(Placed(chip, "Unit", {1.0f, 0.0f}, {unitWidth, 70.0f}, {-6.0f, 10.0f}), READOUT_UNIT, eType::small,
          Anchor::lowerLeft, TEXT_DIM);
    // Only the figure is returned, as the caption and unit stay fixed. It is aligned right against
    // a unit aligned left, so extra digits grow leftwards and the unit stays put.
    return Label(Placed(chip, "Figure", {0.0f, 0.0f}, {figureWidth, 70.0f}, {6.0f, 10.0f}), "0", eType::caption,
                 Anchor::lowerRight);
}

// Carries the parts of one stage card from StageCard to SplitPanel, which copies their addresses
// into the view. It holds references only; the nodes belong to the screen's tree.
struct Side {
    Node& container;
    Node& highlight;
    Node& noEntry;
    Atlas::UISprite& icon;
    platform::ui::Text& name;
};

// Builds either roadside card; the caller picks the side through the anchor and the sign of zX,
// {0, 0.5} with +MARGIN for the left and {1, 0.5} with -MARGIN for the right. The first stage's
// icon and an empty name fill the card until they are set through the view's pointers.
Side StageCard(Node& zParent, const char* zName, Vec2 zAnchor, float zX) {
    Node& card = Placed(zParent, zName, zAnchor, {SPLIT_CARD, SPLIT_CARD * 0.95f}, {zX, 0.0f});
    // The negative inset makes this 12 units larger than the card on each side. It is added before
    // Back, which covers its middle and leaves an accent-coloured rim.
    Node& highlight = Stretched(card, "Highlight", -12.0f);
    Panel(highlight, ACCENT);
    Panel(Stretched(card, "Back"), PANEL);
    auto& icon = Sprite(Placed(card, "Stage", {0.5f, 1.0f}, {SPLIT_CARD - 30.0f, 180.0f}, {0.0f, -15.0f}),
                        Atlas::UIAtlas::eAtlases::StageAtlas, "stage_1");
    auto& name = Label(Placed(card, "Name", {0.5f, 0.0f}, {SPLIT_CARD - 20.0f, 80.0f}, {0.0f, 12.0f}), "", eType::body);
    // Added after the icon and name so that the sign lies over them, and hidden until the route is
    // barred.
    Node& noEntry = Hidden(Placed(card, "NoEntry", {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 30.0f}));
    Sprite(noEntry, Atlas::UIAtlas::eAtlases::IconAtlas, "icon_no_entry");
    return {card, highlight, noEntry, icon, name};
}

// Builds the fork's choice and hands the view a pointer to each part it may switch. Two layouts
// share the Cards node, the left and right pair and the single card in the middle; the pair starts
// active and the single card hidden, all inside a root that is hidden itself.
EndlessSplitPanelView& SplitPanel(Node& zParent) {
    Node& root = Hidden(Placed(zParent, "SplitRoute", {0.5f, 1.0f}, {0.0f, SPLIT_CARD}, {0.0f, SPLIT_TOP}));
    // Anchoring to both side edges makes the zero width given above mean the parent's full width,
    // so the side cards keep to the screen's edges at any aspect ratio. The height stays at
    // SPLIT_CARD.
    platform::ui::RectOf(root).SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    auto& view = root.Add<EndlessSplitPanelView>();
    view.m_root = &root;
    Node& cards = Stretched(root, "Cards");
    const Side left = StageCard(cards, "Left", {0.0f, 0.5f}, MARGIN);
    const Side right = StageCard(cards, "Right", {1.0f, 0.5f}, -MARGIN);
    view.m_leftContainer = &left.container;
    view.m_leftHighlight = &left.highlight;
    view.m_leftNoEntry = &left.noEntry;
    view.m_leftStageIcon = &left.icon;
    view.m_leftStageName = &left.name;
    view.m_rightContainer = &right.container;
    view.m_rightHighlight = &right.highlight;
    view.m_rightNoEntry = &right.noEntry;
    view.m_rightStageIcon = &right.icon;
    view.m_rightStageName = &right.name;

    Node& only = Hidden(Placed(cards, "Only", {0.5f, 0.5f}, {SPLIT_CARD, SPLIT_CARD * 0.95f}));
    Panel(only, PANEL);
    view.m_onlyStateContainer = &only;
    view.m_onlyStageIcon = &Sprite(Placed(only, "Stage", {0.5f, 1.0f}, {SPLIT_CARD - 30.0f, 180.0f}, {0.0f, -15.0f}),
                                   Atlas::UIAtlas::eAtlases::StageAtlas, "stage_1");
    view.m_onlyStageName =
        &Label(Placed(only, "Name", {0.5f, 0.0f}, {SPLIT_CARD - 20.0f, 80.0f}, {0.0f, 12.0f}), "", eType::body);

    // The explicit Node& return type matters: the addresses of the results are stored in the view,
    // and a plain lambda would deduce a value instead of a reference.
    const auto arrow = [&cards](const char* zName, const char* zSprite, float zRotation) -> Node& {
        Node& holder = Placed(cards, zName, {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, 40.0f});  // above the horizon
        Sprite(holder, Atlas::UIAtlas::eAtlases::IconAtlas, zSprite);
        holder.SetLocalRotation(platform::EulerDegrees({0.0f, 0.0f, zRotation}));
        return holder;
    };
    // The three arrows stand on the same spot, so one at a time should be active; the undecided
    // one starts. The left and right ones share a sprite, turned by 180 degrees for the right.
    view.m_splitIconContainer = &arrow("Split", "icon_split_route", 0.0f);
    view.m_splitLeftIconContainer = &Hidden(arrow("SplitLeft", "icon_split_route_2", 0.0f));
    view.m_splitRightIconContainer = &Hidden(arrow("SplitRight", "icon_split_route_2", 180.0f));
    return view;
}

// Builds the message line. Its node stays active and is unseen through an alpha of zero, since the
// animator that brings a message up sits on this same node.
EndlessGameMessagePanelView& MessagePanel(Node& zParent) {
    Node& root = Placed(zParent, "Message", {0.5f, 0.5f}, {1040.0f, 200.0f}, {0.0f, MESSAGE_Y});
    auto& group = root.Add<platform::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    // The rectangle is 1040 by 200 and stays in place while transparent, so it must let touches
    // through to whatever lies beneath it.
    group.SetBlocksRaycasts(false);
    auto& view = root.Add<EndlessGameMessagePanelView>();
    view.m_forkHeight = MESSAGE_FORK_HEIGHT;
    view.m_messageLabel = &Label(Stretched(root, "Label"), "", eType::title, Anchor::middleCenter, ACCENT);
    view.m_messageLabel.Get()->SetEffect(platform::ui::eTextEffect::outline, Rgb(0x1B0D02, 0.9f), {5.0f, -5.0f});
    auto& animator = root.Add<Animator>();
    animator.SetController(GameMessageAnimations());
    view.m_animator = &animator;
    return view;
}

// The members share one type, so a mix-up in the order of ContinuePanel's return list would
// compile and bind the wrong action to a button.
struct OfferButtons {
    platform::ui::Button& buy;
    platform::ui::Button& buyUnaffordable;
    platform::ui::Button& advert;
    platform::ui::Button& quit;
    platform::ui::Button& skip;
};

// A price button: the caption on the left, the gold price on the right.
platform::ui::Button& PriceButton(Node& zParent, const char* zName, eButton zStyle, float zY, CurrencyView*& oCost) {
    Node& node = Placed(zParent, zName, {0.5f, 1.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT}, {0.0f, zY});
    ButtonParts parts = Button(node, Text(L::Screen_Endless_ContinueBuyContinue), zStyle);
    // Gives the caption the left 60% of the button. The size delta is zeroed because with spread
    // anchors it is added to the anchored span, and any leftover would push the caption into the
    // price.
    platform::ui::RectOf(parts.caption.GetNode()).SetAnchors({0.0f, 0.0f}, {0.6f, 1.0f}).SetSizeDelta({0.0f, 0.0f});
    Node& price = Placed(node, "Price", {1.0f, 0.5f}, {280.0f, 110.0f}, {-30.0f, 0.0f});
    oCost = &Currency(price, eType::caption);
    return parts.button;
}

// Builds two separate layers, a full-screen skip button and the offer card, both hidden, and
// stores their nodes in the view for it to switch. The buttons go back to the caller, which binds
// their input.
OfferButtons ContinuePanel(Node& zParent, EndlessContinuePanelView& zView) {
    Node& skip = Hidden(Stretched(zParent, "SkipContinue"));
    auto& skipButton = skip.Add<platform::ui::Button>();
    Fill(skip, platform::Color(0.0f));  // catches the tap; draws nothing
    // Has to follow Fill: the Image fetched here is the one that Fill put on the node.
    skipButton.SetTargetGraphic(skip.Get<platform::ui::Image>());
    zView.m_skipContainer = &skip;

    Node& offer = Hidden(Stretched(zParent, "ContinueOffer"));
    Fill(Stretched(offer, "Veil"), VEIL);
    zView.m_panelContainer = &offer;
    Card card = AlertCard(offer, Text(L::Screen_Endless_ContinueText), OFFER_CARD_HEIGHT);
    Node& body = card.body;
    CurrencyView* cost = nullptr;
    CurrencyView* costUnaffordable = nullptr;
    // Both buy buttons take the same place at -20, so just one may be active; the affordable one
    // starts and the other is hidden below. Each has its own cost view, and both need the price.
    platform::ui::Button& buy = PriceButton(body, "BuyContinue", eButton::accent, -20.0f, cost);
    platform::ui::Button& buyDim =
        PriceButton(body, "BuyContinueUnaffordable", eButton::neutral, -20.0f, costUnaffordable);
    zView.m_buyContinueButton = &buy.GetNode();
    zView.m_buyContinueButtonUnaffordable = &Hidden(buyDim.GetNode());
    zView.m_continueCostView = cost;
    zView.m_continueCostViewUnaffordable = costUnaffordable;
    // One button height and 40 units lower than the buy buttons: -20 against -60 - BUTTON_HEIGHT,
    // which leaves a gap of 40.
    Node& advertNode = Placed(body, "WatchAd", {0.5f, 1.0f}, {WIDE_BUTTON_WIDTH, BUTTON_HEIGHT},
                              {0.0f, -40.0f - BUTTON_HEIGHT - 20.0f});
    ButtonParts advert = Button(advertNode, Text(L::Screen_Endless_ContinueWatchAd), eButton::neutral);
    ButtonParts quit = RowButton(card, "GiveUp", Text(L::Screen_Endless_ContinueGiveUp), eButton::neutral, 0, 1);
    return {buy, buyDim, advert.button, quit.button, skipButton};
}

// The view sits on a holder that stays active, while the skip layer and the card under it start
// hidden. The timeline hangs from the holder too, outside the part that is hidden. oSkip receives
// the skip button for the caller to bind.
EndlessGameOverPanelView& GameOverPanel(Node& zParent, platform::ui::Button*& oSkip) {
    Node& holder = zParent.AddChild("GameOverPanel");
    platform::ui::RectOf(holder).Stretch();
    auto& view = holder.Add<EndlessGameOverPanelView>();
    Node& skip = Hidden(Stretched(holder, "SkipGameOver"));
    auto& skipButton = skip.Add<platform::ui::Button>();
    Fill(skip, platform::Color(0.0f));
    skipButton.SetTargetGraphic(skip.Get<platform::ui::Image>());
    view.m_skipContainer = &skip;
    oSkip = &skipButton;

    Node& shown = Hidden(Stretched(holder, "GameOver"));
    view.m_container = &shown;
    auto& group = shown.Add<platform::ui::CanvasGroup>();
    // Starts transparent so that activating the container doesn't flash the finished card before
    // the timeline's fade begins.
    group.SetAlpha(0.0f);
    Fill(Stretched(shown, "Veil"), VEIL);
    Card card = AlertCard(shown, Text(L::Score_Game_Title), GAMEOVER_CARD_HEIGHT);
    // The card has no buttons: the figure takes the whole space under the title's rule.
    Node& score = Placed(card.node, "Score", {0.5f, 0.0f}, {POPUP_WIDTH - 2 * MARGIN, GAMEOVER_SCORE_HEIGHT},
                         {0.0f, GAMEOVER_SCORE_BOTTOM});
    view.m_scoreLabel = &Label(score, "0", eType::title, Anchor::middleCenter, ACCENT);

    view.m_gameOverAnimation = &GameOverTimeline(holder, group, card.node);
    return view;
}
}  // namespace

// Messages start and end unseen: nothing but their animations shows or hides them.
std::shared_ptr<const AnimatorController> GameMessageAnimations() {
    // Built once, on the first call, and shared from then on; it is const because each animator
    // given it uses the same object.
    static const auto s_controller = [] {
        auto controller = std::make_shared<AnimatorController>();
        // Holds alpha at zero. The three message states below name this state as the one to follow
        // them.
        controller->AddState(
            "Hidden", ClipBuilder("MessageHidden", 0.1f).Curve("", eProperty::alpha, Curve::Constant(0.0f)).Build());
        // Fades in by 0.2 s, holds until 1.4 s and is gone at 1.8 s, the clip's full length.
        Curve show = Curve().Add(0.0f, 0.0f).Add(0.2f, 1.0f).Add(1.4f, 1.0f).Add(1.8f, 0.0f);
        // Grows from 0.6 past full size to 1.08 as the fade-in ends, then settles at 1.0 by 0.35
        // s.
        Curve pop = Curve().Add(0.0f, 0.6f).Add(0.2f, 1.08f).Add(0.35f, 1.0f).Add(1.8f, 1.0f).Smooth();
        controller->AddState(
            EndlessGameMessagePanelView::SIMPLE_STATE,
            ClipBuilder("MessageSimple", 1.8f).Curve("", eProperty::alpha, show).Scale("", pop).Build(), "Hidden");
        Curve beats = Curve().Add(0.0f, 1.0f);
        for (int beat = 0; beat < 3; ++beat) {
            // Beats start at 0.1, 0.6 and 1.1 s. Each peaks 0.12 s later and is back to 1.0 after
            // 0.45 s, so the last one settles at 1.55 s, just before the fade-out starts at 1.6 s.
            const float at = 0.1f + beat * 0.5f;
            beats.Add(at + 0.12f, 1.2f).Add(at + 0.45f, 1.0f);
        }
        beats.Smooth();
        Curve pulseAlpha = Curve().Add(0.0f, 0.0f).Add(0.15f, 1.0f).Add(1.6f, 1.0f).Add(2.0f, 0.0f);
        controller->AddState(
            EndlessGameMessagePanelView::PULSE_STATE,
            ClipBuilder("MessagePulse", 2.0f).Curve("", eProperty::alpha, pulseAlpha).Scale("", beats).Build(),
            "Hidden");
        // Stays unseen for the first second, then is fully visible from 1.15 to 2.6 s and gone at
        // 3.0 s.
        Curve delayedAlpha = Curve().Add(0.0f, 0.0f).Add(1.0f, 0.0f).Add(1.15f, 1.0f).Add(2.6f, 1.0f).Add(3.0f, 0.0f);
        // The second key, at 1.0 s, keeps the scale level through the unseen wait; without it the
        // curve would climb slowly from 0 to 1.12 s and the first beat would lose its snap. Two
        // beats follow, half a second apart.
        Curve delayedBeats = Curve()
                                 .Add(0.0f, 1.0f)
                                 .Add(1.0f, 1.0f)
                                 .Add(1.12f, 1.2f)
                                 .Add(1.45f, 1.0f)
                                 .Add(1.62f, 1.2f)
                                 .Add(1.95f, 1.0f)
                                 .Smooth();
        controller->AddState(EndlessGameMessagePanelView::DELAY_PULSE_STATE,
                             ClipBuilder("MessageDelayPulse", 3.0f)
                                 .Curve("", eProperty::alpha, delayedAlpha)
                                 .Scale("", delayedBeats)
                                 .Build(),
                             "Hidden");
        return controller;
    }();
    return s_controller;
}

// The game-over card fades in as it grows to its size.
UIAnimationController& GameOverTimeline(Node& zHolder, platform::ui::CanvasGroup& zGroup, Node& zCard) {
    auto& timeline =
        zHolder.AddChild("GameOverTimeline").Add<UIAnimationController>(eAnimationType::None, GAMEOVER_SECONDS);
    auto& fade = timeline.GetNode().AddChild("Fade").Add<UIAnimationEventCanvasGroupFade>();
    fade.m_canvasGroup = &zGroup;
    // The fade takes 60% of the timeline, 0.27 of 0.45 s, so the card is opaque while it is still
    // growing. The group covers the veil as well, whereas the growth below applies to the card
    // alone.
    timeline.AddEvent(fade, 0.0f, GAMEOVER_SECONDS * 0.6f);
    auto& grow = timeline.GetNode().AddChild("Grow").Add<UIAnimationEventTransformScale>();
    grow.m_targetObject = &zCard;
    grow.fromScale = platform::Vec3(0.8f, 0.8f, 1.0f);
    grow.toScale = platform::Vec3(1.0f);
    timeline.AddEvent(grow, 0.0f, GAMEOVER_SECONDS);
    return timeline;
}

// Assembles the whole screen and returns its mode. The panels are added from back to front:
// figures, race readouts, messages, continue offer, game over, so that each later one lies over
// those before it. The mode and its inputs come last because they need pointers to finished views
// and buttons.
EndlessPlayMode& BuildEndlessPlayScreen() {
    Frame frame = ModeFrame("EndlessPlayScreen");
    Node& panel = frame.panel;

    // The figures that stay up while the car is in one piece.
    Node& info = Stretched(panel, "Info");
    auto& infoView = info.Add<EndlessGameInfoView>();
    infoView.m_container = &info;
    HealthPanel& hearts = BuildHealthPanel(info);
    platform::ui::RectOf(hearts.GetNode()).SetAnchoredPosition({MARGIN, TOP_ROW});
    infoView.m_healthPanel = &hearts;
    ScoreBonusPanel& score = BuildScoreBonusPanel(info);
    // Anchor and pivot are both set to the top-left corner, so the position is the distance
    // between the panel's own corner and the screen's. The checkpoint and countdown do the same at
    // the top right, hence their negative x.
    platform::ui::RectOf(score.GetNode())
        .SetAnchor({0.0f, 1.0f})
        .SetPivot({0.0f, 1.0f})
        .SetAnchoredPosition({MARGIN, SCORE_TOP});
    infoView.m_scorePanel = &score;
    CheckpointPanel& checkpoint = BuildCheckpointPanel(info);
    platform::ui::RectOf(checkpoint.GetNode())
        .SetAnchor({1.0f, 1.0f})
        .SetPivot({1.0f, 1.0f})
        .SetAnchoredPosition({-MARGIN, CHECKPOINT_TOP});
    infoView.m_checkpointPanel = &checkpoint;

    // The race's own clock, the readouts, the boost and the fork.
    Node& game = Stretched(panel, "Game");
    auto& gameView = game.Add<EndlessGamePanelView>();
    gameView.m_container = &game;
    CountdownPanel& countdown = BuildCountdownPanel(game);
    platform::ui::RectOf(countdown.GetNode())
        .SetAnchor({1.0f, 1.0f})
        .SetPivot({1.0f, 1.0f})
        .SetAnchoredPosition({-MARGIN, RIGHT_COLUMN_TOP});
    gameView.m_countdownPanel = &countdown;
    // Shifted 220 units left of the drift readout: one chip of 200 and a gap of 20.
    gameView.m_distanceLabel = &Readout(game, "Distance", L::Score_Results_Distance, -MARGIN - 220.0f);
    gameView.m_driftLabel = &Readout(game, "Drift", L::Score_Game_Drift, -MARGIN);
    gameView.m_splitPanel = &SplitPanel(game);

    // The wrapper is what gets hidden; the button inside it stays active and keeps its own state.
    Node& boost = Hidden(Stretched(game, "Boost"));
    gameView.m_boostContainer = &boost;
    Node& boostNode = Element(boost, "BoostButton");
    Panel(boostNode, ACCENT);
    auto& boostButton = boostNode.Add<platform::ui::Button>();
    boostButton.SetTargetGraphic(boostNode.Get<platform::ui::Image>());
    boostButton.SetPressedScale(PRESSED_SCALE);
    gameView.m_boostButton = &boostNode;
    // Inset by 10 units, so the accent panel beneath shows as a border.
    Panel(Stretched(boostNode, "Inner", 10.0f), Rgb(0x3A2210, 0.92f));
    gameView.m_boostIcon =
        &Sprite(Stretched(boostNode, "Icon", 22.0f), Atlas::UIAtlas::eAtlases::BoostAtlas, "boost_1");
    // Element is given no size or position, so this call is what places the button, over the area
    // where touches don't steer. The inner panel and icon are stretched and follow the button's
    // rectangle.
    EndlessGamePanelView::FitToInputExcludeArea(boostNode);

    auto& messages = MessagePanel(panel);

    Node& continueNode = Stretched(panel, "Continue");
    auto& continueView = continueNode.Add<EndlessContinuePanelView>();
    const OfferButtons offer = ContinuePanel(continueNode, continueView);

    // Null until GameOverPanel fills it in, so that call has to come before Bind.
    platform::ui::Button* skipGameOver = nullptr;
    auto& gameOver = GameOverPanel(panel, skipGameOver);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<EndlessPlayMode>();
    // These are assigned after Add has returned, so the mode's constructor can't use them.
    mode.m_gamePanel = &gameView;
    mode.m_infoPanel = &infoView;
    mode.m_continuePanel = &continueView;
    mode.m_gameOverPanel = &gameOver;
    mode.m_messagePanel = &messages;
    // The order is the contract with Bind: the entries are all plain button pointers, and a
    // swapped pair would compile and trigger the wrong action.
    screen.Add<EndlessPlayModeInputs>().Bind(
        {&boostButton, skipGameOver, &offer.skip, &offer.buy, &offer.buyUnaffordable, &offer.advert, &offer.quit});
    // The race's clock runs while this screen is fully shown.
    screen.Add<EndlessPlayDebugView>();
    return mode;
}

}  // namespace Tessarine::Game
