#include "game/framework/theme/frames.h"
#include "game/framework/theme/theme.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/race_feed.h"
#include "game/services/localization.h"
#include "game/services/ui_sprite.h"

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
constexpr float HEART = 96.0f;
constexpr float ICON = 100.0f;

std::string Text(const LocString& zEntry) { return std::string(zEntry.Str); }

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
    auto& current =
        Label(Placed(score, "Current", {1.0f, 0.5f}, {SCORE_WIDTH - ICON - 70.0f, SCORE_HEIGHT}, {-30.0f, 0.0f}), "",
              eType::figure, Anchor::middleRight);
    // Beside the two hearts, under the score.
    const float heartsWidth = 2.0f * (HEART + 12.0f) + 16.0f;
    Node& target = Placed(game, "Target", {0.0f, 1.0f}, {SCORE_WIDTH - heartsWidth, TARGET_HEIGHT},
                          {MARGIN + heartsWidth, -HUD_TOP - SCORE_HEIGHT - 16.0f});
    Panel(target, NEUTRAL);
    auto& medal = Sprite(Placed(target, "Medal", {0.0f, 0.5f}, {84.0f, 84.0f}, {20.0f, 0.0f}));
    auto& goal = Label(
        Placed(target, "Value", {1.0f, 0.5f}, {SCORE_WIDTH - heartsWidth - 130.0f, TARGET_HEIGHT}, {-24.0f, 0.0f}), "",
        eType::body, Anchor::middleRight, TEXT_DIM);
    auto& timeLeft = Label(Placed(game, "TimeLeft", {0.5f, 1.0f}, {600.0f, 140.0f}, {0.0f, -HUD_TOP - 420.0f}), "",
                           eType::title, Anchor::middleCenter, ACCENT);

    Node& info = Stretched(panel, "Info");
    std::array<platform::Ref<platform::ui::Image>, 2> hearts;
    for (size_t i = 0; i < hearts.size(); ++i) {
        const float x = MARGIN + static_cast<float>(i) * (HEART + 12.0f);
        hearts[i] = &Sprite(Placed(info, "Heart" + std::to_string(i), {0.0f, 1.0f}, {HEART, HEART},
                                   {x, -HUD_TOP - SCORE_HEIGHT - 23.0f}),
                            "icon_heart_full");
    }
    Node& finish = Placed(info, "FinishLine", {0.5f, 0.0f}, {620.0f, 150.0f}, {0.0f, 70.0f});
    Panel(finish);
    Label(Placed(finish, "Caption", {0.5f, 1.0f}, {600.0f, 60.0f}, {0.0f, -10.0f}), Text(L::FinishLine_Game_Title),
          eType::small, Anchor::middleCenter, TEXT_DIM);
    auto& toFinish = Label(Placed(finish, "Value", {0.5f, 0.0f}, {600.0f, 80.0f}, {0.0f, 10.0f}), "", eType::heading);

    auto& message = Label(Placed(panel, "Message", {0.5f, 0.62f}, {1000.0f, 160.0f}), "", eType::title,
                          Anchor::middleCenter, ACCENT);

    Node& over = Placed(panel, "GameOver", {0.5f, 0.55f}, {900.0f, 360.0f});
    Panel(over);
    Label(Placed(over, "Caption", {0.5f, 1.0f}, {840.0f, 100.0f}, {0.0f, -40.0f}), Text(L::Screen_Challenge_Title),
          eType::heading, Anchor::middleCenter, TEXT_DIM);
    auto& overScore = Label(Placed(over, "Value", {0.5f, 0.0f}, {840.0f, 150.0f}, {0.0f, 50.0f}), "", eType::title);

    Node& screen = frame.root.AddChild("Screen");
    auto& mode = screen.Add<ChallengePlayMode>();
    screen.Add<EndlessPlayDebugView>();  // the race's clock
    mode.m_gameContainer = &game;
    mode.m_currentLabel = &current;
    mode.m_timeLeftLabel = &timeLeft;
    mode.m_targetContainer = &target;
    mode.m_targetLabel = &goal;
    mode.m_targetMedalIcon = &medal;
    mode.m_kindIcon = &kind;
    mode.m_infoContainer = &info;
    mode.m_finishLabel = &toFinish;
    mode.m_finishContainer = &finish;
    mode.m_hearts = hearts;
    mode.m_gameOverContainer = &over;
    mode.m_gameOverScore = &overScore;
    mode.m_messageLabel = &message;
    return mode;
}

}  // namespace Tessarine::Game
