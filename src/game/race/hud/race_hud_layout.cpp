// The race widgets' looks: small dark chips with one bold figure each, so the road stays in view.
#include "game/race/hud/race_hud.h"
#include "game/services/localization.h"
#include "game/shell/theme/theme.h"

namespace Tessarine::Game {

namespace {
using platform::Node;
using platform::Vec2;
using namespace theme;
using namespace platform::anim;
using Anchor = platform::ui::eTextAnchor;

constexpr float HEART_SIZE = 118.0f;  // canvas units
// With the heart's own 118 units this puts the hearts 132 apart, left edge to left edge.
constexpr float HEART_GAP = 14.0f;
constexpr float PULSE_SECONDS = 0.35f;
constexpr float PULSE_SCALE = 1.35f;
constexpr float ALARM_SECONDS = 0.8f;  // one throb of the last heart
constexpr float ALARM_SPREAD = 18.0f;  // how far the glow reaches past the heart on each side
constexpr float CHIP_WIDTH = 420.0f;
constexpr float CHIP_HEIGHT = 190.0f;
constexpr float CHIP_ICON = 96.0f;
constexpr float COUNTDOWN_SIZE = 230.0f;
constexpr float THROB_SCALE = 1.18f;
constexpr platform::Color HUD_CHIP = Rgb(0x0B1122, 0.62f);
constexpr platform::Color ALARM = Rgb(0xFF2D3D);

// Built on the first call and then shared by the animators of all hearts, which is why it is
// handed out as const. The empty path in its clips means the node that carries the animator, here
// the heart's slot.
std::shared_ptr<const AnimatorController> HeartPulse() {
    static const auto s_controller = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(HealthPanelBase::IDLE_STATE,
                             ClipBuilder("HeartIdle", 0.1f).Scale("", Curve::Constant(1.0f)).Build());
        // Quick up and slower down: the peak of 1.35 comes at 0.35 * 0.35, about 0.12 seconds, and
        // the heart is back to its own size at 0.35 seconds, where the state hands over to Idle
        // without a jump.
        Curve swell = Curve().Add(0.0f, 1.0f).Add(PULSE_SECONDS * 0.35f, PULSE_SCALE).Add(PULSE_SECONDS, 1.0f).Smooth();
        controller->AddState(HealthPanelBase::PULSE_STATE,
                             ClipBuilder("HeartPulse", PULSE_SECONDS).Scale("", swell).Build(),
                             HealthPanelBase::IDLE_STATE);
        return controller;
    }();
    return s_controller;
}

// A red glow behind the first heart: out of sight until the last heart is at stake.
std::shared_ptr<const AnimatorController> HeartAlarm() {
    static const auto s_controller = [] {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(
            HealthPanelBase::IDLE_STATE,
            ClipBuilder("AlarmIdle", 0.1f).Curve("", eProperty::colorA, Curve::Constant(0.0f)).Build());
        // Both curves end on the value they start from, so the looping throb has no visible seam.
        // Alpha stays between 0.15 and 0.85, which keeps the glow in sight for the whole throb.
        Curve glow = Curve().Add(0.0f, 0.15f).Add(ALARM_SECONDS * 0.5f, 0.85f).Add(ALARM_SECONDS, 0.15f).Smooth();
        Curve size = Curve().Add(0.0f, 1.0f).Add(ALARM_SECONDS * 0.5f, 1.25f).Add(ALARM_SECONDS, 1.0f).Smooth();
        controller->AddState(
            HealthPanelBase::LOW_HP_STATE,
            ClipBuilder("AlarmThrob", ALARM_SECONDS, true).Curve("", eProperty::colorA, glow).Scale("", size).Build());
        return controller;
    }();
    return s_controller;
}

// The clips move the child named "Figure" and not the dial, so the chip and its stopwatch stay
// still. That name must match the node made in BuildCountdownPanel.
std::shared_ptr<const AnimatorController> CountdownThrob() {
    static const auto s_controller = [] {
        auto controller = std::make_shared<AnimatorController>();
        // A constant 1 serves as full size, as each colour channel of white and as full alpha.
        const Curve white = Curve::Constant(1.0f);
        // Idle writes scale and colour itself, so a countdown that leaves the red throb gets its
        // white, full-size figure back.
        controller->AddState(CountdownPanel::IDLE_STATE, ClipBuilder("CountdownIdle", 0.1f)
                                                             .Scale("Figure", white)
                                                             .Color("Figure", white, white, white, white)
                                                             .Build());
        // The loop lasts one second, as long as each whole figure is shown, with the peak early at
        // 0.15 seconds.
        Curve beat = Curve().Add(0.0f, 1.0f).Add(0.15f, THROB_SCALE).Add(1.0f, 1.0f).Smooth();
        controller->AddState(
            CountdownPanel::REACHING_ZERO_STATE,
            ClipBuilder("CountdownReachingZero", 1.0f, true)
                .Scale("Figure", beat)
                .Color("Figure", Curve::Constant(ALARM.r), Curve::Constant(ALARM.g), Curve::Constant(ALARM.b), white)
                .Build());
        return controller;
    }();
    return s_controller;
}

// Builds the row for either health panel, P being the panel's type. It makes all HUD_HEART_SLOTS
// hearts whatever the car has; the panel's BeforeFirstRefresh later hides or folds the spare ones.
template <class P>
P& Hearts(Node& zParent, const char* zFull) {
    // 5 * 118 + 4 * 14 = 646 units: there is one gap fewer than there are hearts.
    const float width = HUD_HEART_SLOTS * HEART_SIZE + (HUD_HEART_SLOTS - 1) * HEART_GAP;
    Node& row = Placed(zParent, "Hearts", {0.0f, 1.0f}, {width, HEART_SIZE});
    auto& panel = row.Add<P>();
    // The glow comes first in the row, so that it is drawn under the first heart and never over it.
    const float glowSize = HEART_SIZE + 2 * ALARM_SPREAD;
    // The glow is 118 + 36 = 154 units wide and starts 18 to the left of the row, so it is centred
    // on the first heart. It reaches past the gap of 14, under the edge of the second heart.
    Node& glow = Placed(row, "Alarm", {0.0f, 0.5f}, {glowSize, glowSize}, {-ALARM_SPREAD, 0.0f});
    // Alpha starts at 0, so the glow is unseen until the alarm's clip raises it.
    theme::Panel(glow, platform::Color(ALARM.r, ALARM.g, ALARM.b, 0.0f));
    auto& alarm = glow.Add<Animator>();
    alarm.SetController(HeartAlarm());
    panel.m_lowHPAnimator = &alarm;
    for (int i = 0; i < HUD_HEART_SLOTS; ++i) {
        // The centre of heart i: 59, 191, 323 and so on. Half a heart is taken off again below,
        // because the slot is placed by its left edge.
        const float x = HEART_SIZE / 2.0f + i * (HEART_SIZE + HEART_GAP);
        Node& slot = Placed(row, "Heart", {0.0f, 0.5f}, {HEART_SIZE, HEART_SIZE}, {x - HEART_SIZE / 2.0f, 0.0f});
        auto& heart = Icon(slot, zFull);
        auto& pulse = slot.Add<Animator>();
        pulse.SetController(HeartPulse());
        // Heart and animator are added in pairs, because the panels use one index for both lists.
        panel.m_hearts.emplace_back(&heart);
        panel.m_heartsAnimator.emplace_back(&pulse);
    }
    return panel;
}

// A dark chip with an icon on its left and a figure beside it.
Node& Chip(Node& zParent, const char* zName, const char* zIcon, const LocString& zCaption) {
    Node& chip = Placed(zParent, zName, {0.5f, 0.5f}, {CHIP_WIDTH, CHIP_HEIGHT});
    theme::Panel(chip, HUD_CHIP);
    Icon(Placed(chip, "Icon", {0.0f, 0.5f}, {CHIP_ICON, CHIP_ICON}, {24.0f, 0.0f}), zIcon);
    // The icon covers 24 to 120 from the left, so the text starts at 132, and its width of 270
    // ends 18 short of the chip's right edge.
    Label(Placed(chip, "Caption", {0.0f, 1.0f}, {CHIP_WIDTH - 150.0f, 62.0f}, {132.0f, -16.0f}),
          std::string(zCaption.Str), eType::small, Anchor::middleLeft, TEXT_DIM);
    return chip;
}

// Starts empty and is filled by the panel's first refresh. It shares the caption's left edge and
// width, so the two line up.
platform::ui::Text& ChipFigure(Node& zChip) {
    return Label(Placed(zChip, "Figure", {0.0f, 0.0f}, {CHIP_WIDTH - 150.0f, 100.0f}, {132.0f, 18.0f}), "",
                 eType::figure, Anchor::middleLeft);
}
}  // namespace

HealthPanel& BuildHealthPanel(Node& zParent) { return Hearts<HealthPanel>(zParent, "icon_heart_full"); }

HealthPanelClassic& BuildHealthPanelClassic(Node& zParent) {
    return Hearts<HealthPanelClassic>(zParent, "icon_heart_full_classic");
}

CheckpointPanel& BuildCheckpointPanel(Node& zParent) {
    Node& chip = Chip(zParent, "Checkpoint", "icon_distance", Localization::Checkpoint_Game_Title);
    auto& panel = chip.Add<CheckpointPanel>();
    panel.m_nextCheckpointLabel = &ChipFigure(chip);
    // Same corner and height as the figure, since the sign takes the figure's place when there is
    // no next checkpoint.
    Node& infinity = Placed(chip, "Infinity", {0.0f, 0.0f}, {140.0f, 100.0f}, {132.0f, 18.0f});
    Icon(infinity, "icon_infinity");
    // Hidden until RefreshView decides between the sign and the distance.
    infinity.SetActive(false);
    panel.m_infinitySign = &infinity;
    return panel;
}

FinishLinePanel& BuildFinishLinePanel(Node& zParent) {
    Node& chip = Chip(zParent, "FinishLine", "icon_distance", Localization::FinishLine_Game_Title);
    auto& panel = chip.Add<FinishLinePanel>();
    panel.m_nextCheckpointLabel = &ChipFigure(chip);
    return panel;
}

CountdownPanel& BuildCountdownPanel(Node& zParent) {
    Node& dial = Placed(zParent, "Countdown", {0.5f, 0.5f}, {COUNTDOWN_SIZE, COUNTDOWN_SIZE});
    theme::Panel(dial, HUD_CHIP);
    Icon(Placed(dial, "Icon", {0.5f, 1.0f}, {70.0f, 70.0f}, {0.0f, -18.0f}), "icon_stopwatch");
    auto& figure =
        Label(Placed(dial, "Figure", {0.5f, 0.0f}, {COUNTDOWN_SIZE, 130.0f}, {0.0f, 22.0f}), "", eType::title);
    auto& panel = dial.Add<CountdownPanel>();
    panel.m_timeLeftLabel = &figure;
    // The animator sits on the dial, the parent of "Figure", because the clips find the figure by
    // its path from here.
    auto& animator = dial.Add<Animator>();
    animator.SetController(CountdownThrob());
    panel.m_countdownAnimator = &animator;
    return panel;
}

}  // namespace Tessarine::Game
