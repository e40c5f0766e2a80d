// The small widgets of every race display: the hearts, the distance to the next checkpoint or to the finish line,
// and the stage countdown. Each is set up once and refreshed each frame by the panel that owns it, and keeps no
// race state beyond what it needs to animate.
#pragma once

#include <array>
#include <vector>

#include "game/services/ui_sprite.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

// Two hit points make one heart; a heart pulses when it empties or fills, and the first one throbs while one heart
// or less is left.
class HealthPanelBase : public platform::Component {
public:
    static constexpr const char* PULSE_STATE = "Pulse";
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* LOW_HP_STATE = "LowHP";  // the first heart's alarm, looping
    static constexpr int HIT_POINTS_PER_HEART = 2;
    static constexpr float HALF_HEART = 0.5f;

    // zHealth is the fraction of the car's hit points left, 0 to 1; zMaxHealth its hit points at the start.
    virtual void BeforeFirstRefresh(float zHealth, int zMaxHealth) = 0;
    void RefreshView(float zHealth) { UpdateHeart(zHealth); }

    int NumHeartSprites() const { return m_numHeartSprites; }
    float LastScaledHP() const { return m_lastScaledHP; }
    bool LowHP() const { return m_lowHP; }

    std::vector<platform::Ref<Atlas::UISprite>> m_hearts;  // left to right
    std::vector<platform::Ref<platform::anim::Animator>> m_heartsAnimator;
    platform::Ref<platform::anim::Animator> m_lowHPAnimator;  // carried by the first heart

protected:
    struct Sprites {
        const char* empty;
        const char* half;
        const char* full;
    };
    virtual Sprites HeartSprites() const = 0;
    void UpdateHeart(float zHealth);

    int m_numHeartSprites = 0;
    float m_lastScaledHP = 0.0f;  // hearts of health shown last

private:
    void Pulse(int zHeart);
    void SetLowHP(bool zLow);

    bool m_lowHP = false;
};

class HealthPanel final : public HealthPanelBase {
public:
    // Hearts beyond the car's are switched off.
    void BeforeFirstRefresh(float zHealth, int zMaxHealth) override;

protected:
    Sprites HeartSprites() const override { return {"icon_heart_empty", "icon_heart_half", "icon_heart_full"}; }
};

// The Classic look: at least one heart, and the spare ones folded away to nothing in place.
class HealthPanelClassic final : public HealthPanelBase {
public:
    void BeforeFirstRefresh(float zHealth, int zMaxHealth) override;

protected:
    Sprites HeartSprites() const override {
        return {"icon_heart_empty_classic", "icon_heart_half_classic", "icon_heart_full_classic"};
    }
};

// Feet to the next checkpoint, or the infinity sign on the last stage, which has none.
class CheckpointPanel final : public platform::Component {
public:
    void BeforeFirstRefresh(bool zShowInfinite, int zDistanceFeet) { RefreshView(zShowInfinite, zDistanceFeet); }
    void RefreshView(bool zShowInfinite, int zDistanceFeet);

    platform::Ref<platform::ui::Text> m_nextCheckpointLabel;
    platform::Ref<platform::Node> m_infinitySign;
};

class FinishLinePanel final : public platform::Component {
public:
    void BeforeFirstRefresh(float zDistanceFeet) { RefreshView(zDistanceFeet); }
    void RefreshView(float zDistanceFeet);

    platform::Ref<platform::ui::Text> m_nextCheckpointLabel;
};

// Whole seconds left, rounded up; the figure throbs red over the last five.
class CountdownPanel final : public platform::Component {
public:
    static constexpr float REACHING_ZERO_SECONDS = 5.0f;
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* REACHING_ZERO_STATE = "ReachingZero";

    void BeforeFirstRefresh(float zSecondsLeft) { RefreshView(zSecondsLeft); }
    void RefreshView(float zSecondsLeft);
    bool ReachingZero() const { return m_reachingZero; }

    platform::Ref<platform::ui::Text> m_timeLeftLabel;
    platform::Ref<platform::anim::Animator> m_countdownAnimator;

private:
    bool m_reachingZero = false;
};

// The widgets built in code, each on a node of its own size under zParent; the owner places that node.
inline constexpr int HUD_HEART_SLOTS = 5;  // the most a car can bring into a race, with the health boost
HealthPanel& BuildHealthPanel(platform::Node& zParent);
HealthPanelClassic& BuildHealthPanelClassic(platform::Node& zParent);
CheckpointPanel& BuildCheckpointPanel(platform::Node& zParent);
FinishLinePanel& BuildFinishLinePanel(platform::Node& zParent);
CountdownPanel& BuildCountdownPanel(platform::Node& zParent);

}  // namespace Tessarine::Game
