/*
 * Builds the Challenge pre-race screen once: a veil, the challenge's card, the car strip and the
 * buttons at the bottom. The card's texts are mostly left empty and its kind and stage pictures
 * unset, for ChallengeDetailsView to fill once the session's challenge is known. Refs stored
 * during the build tie the views to their nodes, and the mode and the input component are added
 * last, when the parts they need exist.
 */
#include "game/race/challenge_prerace/challenge_mode.h"
#include "game/race/pre_race/pre_race_layout.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/theme.h"

namespace Tessarine::Game {
namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using Anchor = platform::ui::eTextAnchor;
using L = Localization;

// Canvas units; the screen sits under the top bar, Drive lowest, under the thumb. The challenge's card takes the
// leaderboard's place and size, so that the board, when open, covers the card and nothing else.
constexpr float CONTENT_WIDTH = 1040.0f;
constexpr float CARD_WIDTH = POPUP_WIDTH;
constexpr float CARD_TOP = TOP_BAR_HEIGHT + SPACING;
// Taken from the overlay itself, so a change to the board's height resizes the card and, through
// CAR_TOP, moves the car below it too. The card's rows use fixed offsets and do not follow.
constexpr float CARD_HEIGHT = LeaderboardsOverlayState::OTHER_HEIGHT;
constexpr float KIND_ICON = 150.0f;
constexpr float STAGE_HEIGHT = 260.0f;
constexpr float TARGET_HEIGHT = 170.0f;
constexpr float MEDAL_ICON = 96.0f;
constexpr float CAR_TOP = CARD_TOP + CARD_HEIGHT + 20.0f;  // from the top, under the card
// Measured from the bottom, unlike CAR_TOP: the car area gets whatever height lies between the
// two.
constexpr float CAR_BOTTOM = 290.0f;
constexpr float DRIVE_BOTTOM = 70.0f;
constexpr float DRIVE_WIDTH = 820.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

// Takes the distance down from the parent's top edge as a positive number and negates it, since y
// grows upwards: 230 becomes -230. zX shifts the node from the parent's middle, not from its left
// edge.
Node& FromTop(Node& zParent, std::string zName, float zTop, Vec2 zSize, float zX = 0.0f) {
    return Placed(zParent, std::move(zName), {0.5f, 1.0f}, zSize, {zX, -zTop});
}

// Left without a sprite when no name is given, as for the kind and stage pictures; the medals get
// theirs at once because they never change.
Atlas::UISprite& Sprite(Node& zNode, const char* zName = nullptr) {
    auto& sprite = zNode.Add<Atlas::UISprite>();
    sprite.SetPreserveAspect(true);
    if (zName) sprite.SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas, zName);
    return sprite;
}
}  // namespace

ChallengeMode& BuildChallengeScreen() {
    Frame frame = ModeFrame("ChallengeScreen");
    Node& panel = frame.panel;
    Fill(Stretched(panel, "Veil"), Rgb(0x05070E, 0.45f));
    Node& card = FromTop(panel, "Details", CARD_TOP, {CARD_WIDTH, CARD_HEIGHT});
    Panel(card);
    // The component sits on a node of its own, while the pictures and texts it fills are children
    // of the card, so it depends on the refs and not on its own children.
    Node& detailsNode = Stretched(card, "View");
    auto& details = detailsNode.Add<ChallengeDetailsView>();
    details.m_challengeTypeIcon = &Sprite(Placed(card, "Kind", {0.0f, 1.0f}, {KIND_ICON, KIND_ICON}, {40.0f, -40.0f}));
    details.m_challengeDescLabel =
        &Label(Placed(card, "Description", {0.0f, 1.0f}, {CARD_WIDTH - KIND_ICON - 120.0f, KIND_ICON + 20.0f},
                      {KIND_ICON + 70.0f, -30.0f}),
               "", eType::small, Anchor::middleLeft);
    // Descriptions differ by kind and can run longer than one line of this box.
    details.m_challengeDescLabel->SetWrap(true);

    // The card's rows are stacked by hand, measured from its top: the stage from 230 to 490, the
    // targets from 520 to 690, the best score from 700 to 810. Making one taller means moving
    // those below it.
    Node& stage = FromTop(card, "Stage", 230.0f, {CARD_WIDTH - 80.0f, STAGE_HEIGHT});
    details.m_stageSprite = &Sprite(Placed(stage, "Picture", {0.0f, 0.5f}, {440.0f, STAGE_HEIGHT}));
    details.m_stageName = &Label(Placed(stage, "Name", {1.0f, 0.5f}, {480.0f, STAGE_HEIGHT}), "", eType::heading);

    // Must keep the order of m_targetViews, bronze, silver, gold, because one index picks both the
    // icon and the label that receives the target.
    const char* medals[] = {"icon_medal_bronze", "icon_medal_silver", "icon_medal_gold"};
    const float targetWidth = (CARD_WIDTH - 80.0f) / 3.0f;
    for (size_t i = 0; i < 3; ++i) {
        // Puts the columns at -targetWidth, 0 and +targetWidth around the card's middle. Each box
        // is 20 narrower than its column, which leaves a gap of 20 between neighbours.
        const float x = (static_cast<float>(i) - 1.0f) * targetWidth;
        Node& target = FromTop(card, "Target" + std::to_string(i), 520.0f, {targetWidth - 20.0f, TARGET_HEIGHT}, x);
        Panel(target, NEUTRAL);
        Sprite(Placed(target, "Medal", {0.5f, 1.0f}, {MEDAL_ICON, MEDAL_ICON}, {0.0f, -10.0f}), medals[i]);
        details.m_targetViews[i].m_scoreLabel =
            &Label(Placed(target, "Value", {0.5f, 0.0f}, {targetWidth - 30.0f, 60.0f}, {0.0f, 8.0f}), "", eType::body);
    }
    Node& best = FromTop(card, "Best", 700.0f, {CARD_WIDTH - 80.0f, 110.0f});
    Label(Placed(best, "Caption", {0.0f, 0.5f}, {520.0f, 110.0f}), Text(L::Screen_Challenge_BestScore), eType::caption,
          Anchor::middleLeft, TEXT_DIM);
    details.m_bestScoreLabel =
        &Label(Placed(best, "Value", {1.0f, 0.5f}, {400.0f, 110.0f}), "", eType::figure, Anchor::middleRight);

    // The car to race: the garage's preview draws it above a strip with its name and the way to the garage.
    CarToRaceParts car = BuildCarToRace(panel, CONTENT_WIDTH, CAR_BOTTOM, CAR_TOP, "Garage");

    // The button bar, which the leaderboard hides; the board's own button stays beside it to close the board again.
    Node& bottom = Stretched(panel, "BottomContainer");
    // Shifted right by (1040 - 820) / 2 = 110, so its right edge meets that of the content, 520
    // from the middle, and 220 units stay free on the left.
    Node& driveNode = Placed(bottom, "Drive", {0.5f, 0.0f}, {DRIVE_WIDTH, BUTTON_HEIGHT},
                             {(CONTENT_WIDTH - DRIVE_WIDTH) / 2.0f, DRIVE_BOTTOM});
    ButtonParts drive = Button(driveNode, Text(L::Button_Drive), eButton::accent);
    auto& board = BuildLeaderboardButton(panel, CONTENT_WIDTH, DRIVE_BOTTOM);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ChallengeMode>();
    mode.m_carName = &car.name;
    mode.m_carSelectView = &car.car;
    mode.m_bottomContainer = &bottom;
    mode.m_challengeDetails = &details;
    // All three parameters are plain buttons, so the compiler would accept them in any order; it
    // has to be change car, leaderboard, drive.
    screen.Add<ChallengeModeInputs>().Bind(car.changeCar, board, drive.button);
    return mode;
}

}  // namespace Tessarine::Game
