// The player car's engine: looped gear recordings that follow its speed, with skid and wall-scrape loops.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/framework/core/blend_value.h"
#include "platform/audio/audio.h"
#include "platform/core/enum_names.h"
#include "platform/scene/ref.h"

namespace Tessarine {

// What the engine sound reads of the player car each frame. The race stage supplies it from the simulation.
class IEngineSoundCar {
public:
    virtual ~IEngineSoundCar() = default;
    virtual bool IsDrifting() const = 0;
    virtual bool IsSparking() const = 0;  // scraping along a wall
    virtual bool IsSkidding() const = 0;
    virtual int VehicleHP() const = 0;
    virtual int VehicleMaxHP() const = 0;
};

// One looped gear recording. Pitches are playback speeds.
struct EngineSource {
    platform::Ref<platform::AudioSource> m_audioSource;
    float m_basePitch = 1.0f;
    float m_maxSpeedBasePitch = 1.5f;  // where the fake top gears start
    float m_pitchScale = 0.1f;         // pitch gained over one gear, per gear of the set
};

class EngineSoundManager final : public platform::Component {
public:
    NAMED_ENUM(PitchWobble, None = 0, Regular = 1, Inverted = 2);

    // Pause reasons: bits that stack, and the engine sounds only while none is set.
    static constexpr int PAUSE_MENU = 1;
    static constexpr int END_OF_RACE_CUE = 2;
    static constexpr int CONTINUE_VIDEO = 4;
    static constexpr int AWAITING_CONTINUE = 8;

    static EngineSoundManager* Instance() { return s_instance; }

    // Lasts across sessions; without one the car never drifts, skids, scrapes or loses hit points.
    void SetCar(std::shared_ptr<const IEngineSoundCar> zCar) { m_car = std::move(zCar); }

    EngineSoundManager();
    ~EngineSoundManager() override;

    // zCarModel is the number of the car's VehicleFactory::eModel; four of the eight models use the sports set.
    void StartSession(int zCarModel);
    // Each frame of a race. zIntensity is the speed over 70% of the top speed, so above 1 near the top.
    void UpdateCarNoises(float zIntensity);
    void EndSession();
    void Pause(int zReason);
    void UnPause(int zReason);

    bool IsActive() const { return m_isActive; }
    bool IsPaused() const { return m_isPaused; }
    int Gear() const { return m_gear; }
    int FadeOutGear() const { return m_fadeOutGear; }
    bool IsInFakeTopGear() const { return m_infiniteFakeGears; }
    const std::vector<EngineSource>* ActiveCarSounds() const { return m_activeCarSounds; }

    // Set in the scene.
    float m_GLOBAL_ENGINE_VOLUME = 0.45f;
    float m_GLOBAL_SKID_VOLUME = 0.4f;
    float m_GLOBAL_SCRAPE_VOLUME = 0.5f;
    std::vector<EngineSource> m_muscle, m_sports;  // lowest gear first
    platform::Ref<platform::AudioSource> m_screech, m_scrape;

private:
    platform::AudioSource* GearSource(int zGear) const;
    void AdvanceFakeTopGears(float zDt, int zGears);
    int DrawInfiniteGear(int zGears);
    void StartWobble(bool zFirst);
    float WobbleOffset(float zDt);
    void UpdateLoop(BlendValue& oVolume, bool zOn, float zLevel, platform::AudioSource* zSource, float zDt);
    void ForEachSoundingSource(void (platform::AudioSource::*zAction)());

    static inline EngineSoundManager* s_instance = nullptr;

    std::shared_ptr<const IEngineSoundCar> m_car;
    const std::vector<EngineSource>* m_activeCarSounds = nullptr;
    int m_gear = -1;
    int m_fadeInGear = -1;
    int m_fadeOutGear = -1;
    std::optional<BlendValue> m_fadeIn, m_fadeOut;  // made at each gear change
    BlendValue m_throttleVolume{0.5f, -0.75f, 1.5f};
    BlendValue m_screechVolume{0.0f, -0.8f, 0.9f};
    BlendValue m_grindVolume{0.0f, -4.0f, 6.0f};
    float m_gearChangeTime = 0.0f;  // seconds until another gear change is allowed
    float m_lastIntensity = 0.0f;
    int m_totalUpdates = 0;
    bool m_isActive = false;
    int m_lastVehicleHP = 0;
    std::array<float, 3> m_backfireTimers{};  // seconds
    bool m_isPaused = false;
    int m_pauseReason = 0;

    PitchWobble m_pitchWobble = PitchWobble::None;
    float m_pitchWobbleTime = 0.0f;      // seconds
    float m_pitchWobbleDuration = 0.0f;  // seconds
    float m_pitchWobbleExtremity = 0.0f;
    float m_pitchWobbleRate = 0.0f;  // radians a second
    bool m_firstWobble = false;
    float m_oldPitch = 1.0f;  // of the gear that is fading out

    bool m_infiniteFakeGears = false;
    float m_infiniteFakeGearTime = 0.0f;      // seconds into this fake gear
    float m_infiniteFakeGearDuration = 0.0f;  // seconds
    float m_maxSpeedBasePitchMod = 0.0f;
    int m_infiniteGear = 0;
    float m_extraGearTime = 0.0f;  // seconds that each fake gear lasts longer than the first
};

}  // namespace Tessarine
