/*
 * Keeps the hearts, the distance labels and the countdown in step with the values their owner
 * passes in. For the hearts, BeforeFirstRefresh fixes how many are in use, and must come first
 * because that count scales the health fraction. Later refreshes go through UpdateHeart, which
 * swaps the sprites, sets the low-health alarm and picks one heart to pulse. The other panels
 * rewrite their text on each call. Labels, sprites and animators that are not set are skipped.
 */
#include "game/race/hud/race_hud.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/framework/core/utils.h"

namespace Tessarine::Game {

namespace {

// An animator may be switched off by its screen; it then keeps whatever it shows.
bool IsLive(const platform::anim::Animator* zAnimator) {
    return zAnimator && zAnimator->IsEnabled() && zAnimator->GetNode().IsActiveInHierarchy();
}

std::string Feet(int64_t zFeet) { return fmt::format("{0} ft", Extensions::ToNumberString(zFeet)); }

}  // namespace

void HealthPanelBase::UpdateHeart(float zHealth) {
    // Health is counted in hearts: 3 hearts at 0.5 give 1.5, so heart 0 is full, heart 1 is half
    // (above 1 but not above 1.5) and heart 2 is empty.
    const float scaled = static_cast<float>(m_numHeartSprites) * zHealth;
    // An unchanged value ends here, so a heart pulses once per change and not on every frame.
    if (scaled == m_lastScaledHP) return;
    const Sprites sprites = HeartSprites();
    const int shown = std::min(static_cast<int>(m_hearts.size()), m_numHeartSprites);
    for (int i = 0; i < shown; ++i) {
        Atlas::UISprite* heart = m_hearts[static_cast<size_t>(i)].Get();
        if (!heart) continue;
        const float index = static_cast<float>(i);
        const char* sprite = scaled <= index               ? sprites.empty
                             : scaled > index + HALF_HEART ? sprites.full
                                                           : sprites.half;
        heart->SetSprite(sprite);
    }
    // At exactly zero the alarm stops, as no heart is left to warn about.
    SetLowHP(scaled > 0.0f && scaled <= 1.0f);
    const int last = m_numHeartSprites - 1;
    if (scaled < m_lastScaledHP) {
        Pulse(std::min(last, static_cast<int>(std::floor(scaled))));  // the heart that just emptied
    } else {
        // Half a heart comes off first because a filled heart ends on a whole number: a rise to 2
        // gives floor(1.5), heart 1. A rise to less than half a heart gives -1, which Pulse
        // ignores.
        Pulse(std::min(last, static_cast<int>(std::floor(scaled - HALF_HEART))));  // the one that just filled
    }
    m_lastScaledHP = scaled;
}

void HealthPanelBase::Pulse(int zHeart) {
    if (zHeart < 0 || zHeart >= static_cast<int>(m_heartsAnimator.size())) return;
    platform::anim::Animator* animator = m_heartsAnimator[static_cast<size_t>(zHeart)].Get();
    if (IsLive(animator)) animator->Play(PULSE_STATE, 0.0f);
}

// The flag is stored before the animator is checked, so LowHP() is up to date even with no live
// alarm.
void HealthPanelBase::SetLowHP(bool zLow) {
    m_lowHP = zLow;
    platform::anim::Animator* alarm = m_lowHPAnimator.Get();
    if (!IsLive(alarm)) return;
    alarm->Play(zLow ? LOW_HP_STATE : IDLE_STATE);  // a state already playing goes on undisturbed
}

void HealthPanel::BeforeFirstRefresh(float zHealth, int zMaxHealth) {
    // Whole division drops an odd hit point: 7 make 3 hearts.
    m_numHeartSprites = zMaxHealth / HIT_POINTS_PER_HEART;
    for (size_t i = 0; i < m_hearts.size(); ++i) {
        if (Atlas::UISprite* heart = m_hearts[i].Get()) heart->SetNodeActive(static_cast<int>(i) < m_numHeartSprites);
    }
    UpdateHeart(zHealth);
}

void HealthPanelClassic::BeforeFirstRefresh(float zHealth, int zMaxHealth) {
    // A single hit point would divide to no hearts at all, hence the minimum of one.
    m_numHeartSprites = std::max(1, zMaxHealth / HIT_POINTS_PER_HEART);
    // One index serves both lists, so m_heartsAnimator must be at least as long as m_hearts.
    for (size_t i = static_cast<size_t>(m_numHeartSprites); i < m_hearts.size(); ++i) {
        if (Atlas::UISprite* heart = m_hearts[i].Get()) {
            heart->GetNode().SetLocalScale(platform::Vec3(0.0f));
            heart->GetNode().SetLocalPosition(platform::Vec3(0.0f));
        }
        // Its pulse would scale it back to full size, beside the first heart and under the score plate.
        if (platform::anim::Animator* pulse = m_heartsAnimator[i].Get()) pulse->SetEnabled(false);
    }
    UpdateHeart(zHealth);
}

void CheckpointPanel::RefreshView(bool zShowInfinite, int zDistanceFeet) {
    if (platform::ui::Text* label = m_nextCheckpointLabel.Get()) {
        label->SetText(Feet(zDistanceFeet));
        label->SetNodeActive(!zShowInfinite);
    }
    if (platform::Node* infinity = m_infinitySign.Get()) infinity->SetActive(zShowInfinite);
}

void FinishLinePanel::RefreshView(float zDistanceFeet) {
    // Whole feet, rounded down and ungrouped, unlike the checkpoint's distance.
    if (platform::ui::Text* label = m_nextCheckpointLabel.Get()) {
        label->SetText(fmt::format("{0} ft", static_cast<int64_t>(std::floor(zDistanceFeet))));
    }
}

void CountdownPanel::RefreshView(float zSecondsLeft) {
    if (platform::ui::Text* label = m_timeLeftLabel.Get()) {
        // 4.2 shows as 5 and 0.3 as 1, so 0 appears only once the time is out.
        label->SetText(fmt::format("{0}", static_cast<int64_t>(std::ceil(zSecondsLeft))));
    }
    platform::anim::Animator* animator = m_countdownAnimator.Get();
    if (!IsLive(animator)) return;
    // At 5.0 the label turns to 5 and the throb starts in the same refresh.
    m_reachingZero = zSecondsLeft <= REACHING_ZERO_SECONDS;
    animator->Play(m_reachingZero ? REACHING_ZERO_STATE : IDLE_STATE);
}

}  // namespace Tessarine::Game
