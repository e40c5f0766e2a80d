/*
 * Turns the car's speed into a choice of gear recording, its pitch and its volume, once a frame.
 * StartSession picks the set of recordings and resets the state, UpdateCarNoises then does all the
 * work, and EndSession stops the loops. Within an update the order matters: the target gear is
 * settled first, then a gear change may start a crossfade, and only then are pitch and volume
 * written to the old and new sources. Above full intensity a timer-driven mode replaces the speed
 * as the source of gear and pitch. Pausing suspends the updates as well as the sources, so fades
 * and timers continue where they stopped.
 */
#include "game/services/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "game/framework/core/random_gen.h"
#include "game/services/audio.h"
#include "platform/scene/time.h"

namespace Tessarine {
namespace {

constexpr float LONGEST_STEP = 0.05f;     // seconds: a long frame must not skip a gear or a fake-gear period
constexpr float GEAR_CHANGE_LOCK = 3.0f;  // seconds between gear changes
constexpr float FADE_OUT_RATE = 8.0f;     // of full volume a second
constexpr float FADE_IN_RATE = 6.0f;
constexpr float SLOW_GEAR_POSITION = 0.9999f;  // how far past its gear the position may run

constexpr float FAKE_GEAR_MIN_SECONDS = 3.0f;
constexpr float FAKE_GEAR_EXTRA_SECONDS = 3.0f;  // random, on top of the minimum
constexpr float FAKE_GEAR_GROWTH = 0.5f;         // seconds added to each later fake gear
constexpr float FAKE_GEAR_MAX_PITCH_MOD = 0.2f;
constexpr float DRIFT_FAKE_GEAR_RATE = 0.1f;  // a drift slows the fake gear's rise to this share

// The timers are drawn separately, so a gear change can bring anything from no backfire to three.
constexpr float BACKFIRE_CHANCE = 0.5f;  // for each of the three timers at a gear change
constexpr float BACKFIRE_MIN_DELAY = 0.04f;
constexpr float BACKFIRE_MAX_DELAY = 0.15f;

constexpr float WOBBLE_MIN_SECONDS = 0.15f;
constexpr float WOBBLE_MAX_SECONDS = 0.25f;
constexpr float WOBBLE_MIN_EXTREMITY = 0.5f;
constexpr float WOBBLE_MAX_EXTREMITY = 1.0f;
constexpr float WOBBLE_MIN_RATE = 40.0f;  // radians a second
constexpr float WOBBLE_MAX_RATE = 60.0f;

constexpr float THROTTLE_OPEN = 1.0f;
constexpr float THROTTLE_CLOSED = 0.5f;

// The models 1, 2, 3 and 7: BuckRogairer, Lamberani, Lemons and Vetaweta.
constexpr std::array SPORTS_MODELS{1, 2, 3, 7};

RandomChannel& Dice() { return RandomGen::GetChannel("EngineSound"); }

bool Chance(float zProbability) { return Dice().Range(0.0f, 1.0f) < zProbability; }

}  // namespace

EngineSoundManager::EngineSoundManager() { s_instance = this; }

// If a newer manager has already taken over the pointer, the older one's end must not clear it.
EngineSoundManager::~EngineSoundManager() {
    if (s_instance == this) s_instance = nullptr;
}

void EngineSoundManager::StartSession(int zCarModel) {
    // A session that was never ended must not leave its loops droning under the new one.
    if (m_isActive) EndSession();
    const bool isSports = std::ranges::find(SPORTS_MODELS, zCarModel) != SPORTS_MODELS.end();
    m_activeCarSounds = isSports ? &m_sports : &m_muscle;
    // With -1 GearSource yields null, and any target differs from it, so the first full update
    // always starts a gear.
    m_gear = m_fadeOutGear = m_fadeInGear = -1;
    m_fadeIn.reset();
    m_fadeOut.reset();
    m_gearChangeTime = 0.0f;
    m_lastIntensity = 0.0f;
    m_throttleVolume = BlendValue(0.5f, 0.5f, -0.75f, 1.5f);
    m_screechVolume = BlendValue(0.0f, -0.8f, 0.9f);
    m_grindVolume = BlendValue(0.0f, -4.0f, 6.0f);
    m_totalUpdates = 0;
    // Starting from the maximum means that damage taken before the first full update is still
    // heard as a crash.
    m_lastVehicleHP = m_car ? m_car->VehicleMaxHP() : 0;
    m_isActive = true;
    m_pitchWobble = PitchWobble::None;
    m_infiniteFakeGears = false;
    m_pauseReason = 0;
    m_backfireTimers = {};
    UnPause(PAUSE_MENU | END_OF_RACE_CUE);
}

// Stops the whole set, which covers a gear still fading out. The gear number and the chosen set
// are kept until the next StartSession.
void EngineSoundManager::EndSession() {
    m_isActive = false;
    if (m_activeCarSounds) {
        for (const EngineSource& gear : *m_activeCarSounds) {
            if (gear.m_audioSource) gear.m_audioSource->Stop();
        }
    }
    if (m_screech) m_screech->Stop();
    if (m_scrape) m_scrape->Stop();
}

// Reasons combine as bits: after Pause(1) and Pause(4) the value is 5, and UnPause(1) leaves 4, so
// the engine stays paused. Giving the same reason twice sets one bit, and one UnPause clears it.
void EngineSoundManager::Pause(int zReason) {
    m_pauseReason |= zReason;
    m_isPaused = true;
    ForEachSoundingSource(&platform::AudioSource::Pause);
}

void EngineSoundManager::UnPause(int zReason) {
    m_pauseReason &= ~zReason;
    if (m_pauseReason != 0) return;
    m_isPaused = false;
    ForEachSoundingSource(&platform::AudioSource::Resume);
}

void EngineSoundManager::UpdateCarNoises(float zIntensity) {
    const AudioManager* audio = AudioManager::Instance();
    if ((audio && !audio->IsSFXOn()) || !m_isActive) return;
    ++m_totalUpdates;
    if (m_totalUpdates == 1 || !m_activeCarSounds || m_isPaused) return;

    const float dt = std::min(platform::Time::Delta(), LONGEST_STEP);
    const int gears = static_cast<int>(m_activeCarSounds->size());
    float intensity = std::max(zIntensity, 0.0f);
    if (intensity > 1.0f) {
        AdvanceFakeTopGears(dt, gears);
        intensity = 1.0f;
    } else if (m_infiniteFakeGears && m_gearChangeTime <= 0.0f) {
        // Fake mode outlasts a dip below full speed until the gear lock has run out, so speed
        // hovering around the limit does not flip the mode back and forth.
        m_infiniteFakeGears = false;
    }
    if (gears < 2) return;

    // Where the speed lies among the gears; slowing down falls back only half-way, so gears do not hunt.
    float position = intensity * gears;
    // In gear 3 of 5, intensity 0.5 gives position 2.5, averaged to 2.75, which still rounds to 3.
    // The drop to gear 2 comes only below position 2, while the change up from 2 to 3 comes at
    // 2.5.
    if (position < m_gear) position = (position + m_gear) / 2.0f;
    int target = std::min(static_cast<int>(position + 0.5f), gears - 1);
    position = std::min(position, target + SLOW_GEAR_POSITION);
    if (m_infiniteFakeGears) target = m_infiniteGear;

    // Runs ahead of the gear change, so timers set below start counting on the next frame.
    for (float& timer : m_backfireTimers) {
        if (timer <= 0.0f) continue;
        timer -= dt;
        if (timer <= 0.0f) Audio::PlayRandomBackfire();
    }

    m_gearChangeTime -= dt;
    // The lock lasts far longer than either fade, so one fade-out slot is enough: the previous
    // gear is gone before another change can begin.
    if (m_gearChangeTime <= 0.0f && target != m_gear) {
        if (m_gear >= 0) {
            m_fadeOutGear = m_gear;
            m_fadeOut.emplace(1.0f, 0.0f, -FADE_OUT_RATE, FADE_OUT_RATE);
        }
        m_gear = m_fadeInGear = target;
        m_fadeIn.emplace(0.0f, 1.0f, -FADE_IN_RATE, FADE_IN_RATE);
        if (platform::AudioSource* source = GearSource(target)) source->Play();
        m_gearChangeTime = GEAR_CHANGE_LOCK;
        // The opening gear of a session normally arrives on update 2 and so starts without
        // backfires or wobble.
        if (m_totalUpdates > 2) {
            for (float& timer : m_backfireTimers) {
                if (Chance(BACKFIRE_CHANCE)) timer = Dice().Range(BACKFIRE_MIN_DELAY, BACKFIRE_MAX_DELAY);
            }
            StartWobble(true);
        }
    }

    const float wobble = WobbleOffset(dt);
    // The exact comparison works because intensity was set to 1.0f above. Holding a steady lower
    // speed counts as closed throttle, since only a rise opens it.
    m_throttleVolume.SetTarget(intensity == 1.0f || intensity > m_lastIntensity ? THROTTLE_OPEN : THROTTLE_CLOSED);
    m_throttleVolume.UpdateByTime(dt);
    const float throttle = m_throttleVolume.Value();

    // The index is valid here: the first pass has no lock and so replaces -1, and sets with fewer
    // than two gears have already returned.
    const EngineSource& sounding = (*m_activeCarSounds)[m_gear];
    const float span = sounding.m_pitchScale * static_cast<float>(gears - 1);
    // With the shipped values and 5 gears, gear 2 at position 2.25 gives 1.0 + 0.25 * 0.4 = 1.1. A
    // fake gear halfway through its time, with a modifier of 0.1, gives 1.35 + 0.1 + 0.5 * 0.4 =
    // 1.65.
    const float pitch = m_infiniteFakeGears ? sounding.m_maxSpeedBasePitch + m_maxSpeedBasePitchMod +
                                                  m_infiniteFakeGearTime / m_infiniteFakeGearDuration * span
                                            : sounding.m_basePitch + (position - m_gear) * span;

    if (m_fadeOutGear < 0) {
        // Recorded only while nothing fades, so on the frame of a change it still holds the old
        // gear's last pitch.
        m_oldPitch = pitch;
    } else {
        platform::AudioSource* fading = GearSource(m_fadeOutGear);
        if (!m_fadeOut->IsAtTarget()) {
            m_fadeOut->UpdateByTime(dt);
            if (fading) {
                fading->SetVolume(m_fadeOut->Value() * throttle * m_GLOBAL_ENGINE_VOLUME);
                fading->SetPitch(wobble + m_oldPitch);
            }
        }
        // Tested again after the update, so the source stops on the same frame that its fade
        // completes.
        if (m_fadeOut->IsAtTarget()) {
            if (fading) fading->Stop();
            m_fadeOutGear = -1;
        }
    }

    float fadeIn = 1.0f;
    if (m_fadeInGear >= 0 && m_fadeIn) {
        if (m_fadeIn->Value() < 1.0f) {
            m_fadeIn->UpdateByTime(dt);
            fadeIn = m_fadeIn->Value();
        } else {
            m_fadeInGear = -1;
        }
    }
    if (platform::AudioSource* source = GearSource(m_gear)) {
        source->SetVolume(fadeIn * throttle * m_GLOBAL_ENGINE_VOLUME);
        source->SetPitch(wobble + pitch);
    }
    m_lastIntensity = intensity;

    UpdateLoop(m_grindVolume, m_car && m_car->IsSparking(), m_GLOBAL_SCRAPE_VOLUME, m_scrape, dt);
    UpdateLoop(m_screechVolume, m_car && m_car->IsSkidding(), m_GLOBAL_SKID_VOLUME, m_screech, dt);

    // Without a car the last value stands in for itself, so no crash plays. Several points lost in
    // one frame give one crash.
    const int hitPoints = m_car ? m_car->VehicleHP() : m_lastVehicleHP;
    if (hitPoints < m_lastVehicleHP) Audio::PlayMinorCrash();
    m_lastVehicleHP = hitPoints;
}

// Above 70% of top speed the two highest recordings take turns, each rising in pitch, so the engine never tops out.
void EngineSoundManager::AdvanceFakeTopGears(float zDt, int zGears) {
    if (!m_infiniteFakeGears) {
        m_infiniteFakeGears = true;
        m_infiniteFakeGearTime = 0.0f;
        m_infiniteFakeGearDuration = FAKE_GEAR_MIN_SECONDS + Dice().Range(0.0f, FAKE_GEAR_EXTRA_SECONDS);
        m_extraGearTime = 0.0f;
        m_maxSpeedBasePitchMod = Dice().Range(0.0f, FAKE_GEAR_MAX_PITCH_MOD);
        m_infiniteGear = DrawInfiniteGear(zGears);
    }
    const bool isDrifting = m_car && m_car->IsDrifting();
    // At a tenth of the rate, a fake gear of 3 seconds would take 30 seconds of drifting.
    m_infiniteFakeGearTime += isDrifting ? DRIFT_FAKE_GEAR_RATE * zDt : zDt;
    if (m_infiniteFakeGearTime >= m_infiniteFakeGearDuration) {
        m_infiniteFakeGearTime = 0.0f;
        // The first fake gear lasts 3 to 6 seconds, the second 3.5 to 6.5, the third 4 to 7.
        m_extraGearTime += FAKE_GEAR_GROWTH;
        m_infiniteFakeGearDuration =
            FAKE_GEAR_MIN_SECONDS + Dice().Range(0.0f, FAKE_GEAR_EXTRA_SECONDS) + m_extraGearTime;
        m_maxSpeedBasePitchMod = Dice().Range(0.0f, FAKE_GEAR_MAX_PITCH_MOD);
        m_infiniteGear = DrawInfiniteGear(zGears);
    }
}

// One of the two highest gears, never the one that sounds.
int EngineSoundManager::DrawInfiniteGear(int zGears) {
    // With a single gear the draw below could give -1.
    if (zGears < 2) return std::max(zGears - 1, 0);
    // Starting at the current gear forces at least one draw. Of the two candidates at most one is
    // excluded, so the loop can end.
    int gear = m_gear;
    while (gear == m_gear) gear = zGears - 2 + Dice().Range(0, 2);
    return gear;
}

void EngineSoundManager::StartWobble(bool zFirst) {
    m_pitchWobble = Chance(0.5f) ? PitchWobble::Regular : PitchWobble::Inverted;
    m_pitchWobbleTime = 0.0f;
    m_firstWobble = zFirst;
    m_pitchWobbleDuration = Dice().Range(WOBBLE_MIN_SECONDS, WOBBLE_MAX_SECONDS);
    m_pitchWobbleExtremity = Dice().Range(WOBBLE_MIN_EXTREMITY, WOBBLE_MAX_EXTREMITY);
    m_pitchWobbleRate = Dice().Range(WOBBLE_MIN_RATE, WOBBLE_MAX_RATE);
}

// A short pitch swing that dies away; the first of a gear change is followed by a second at once.
float EngineSoundManager::WobbleOffset(float zDt) {
    if (m_pitchWobble == PitchWobble::None) return 0.0f;
    // True on the frame that would step past the end. Steps are at most 0.05 seconds and a wobble
    // lasts at least 0.15, so a restarted wobble cannot overrun in that same frame, and the
    // remaining time that scales the swing never turns negative.
    if (m_pitchWobbleTime <= m_pitchWobbleDuration && m_pitchWobbleDuration < m_pitchWobbleTime + zDt) {
        if (m_firstWobble) {
            StartWobble(false);
        } else {
            m_pitchWobble = PitchWobble::None;
            return 0.0f;
        }
    }
    m_pitchWobbleTime += zDt;
    if (m_pitchWobbleTime < 0.0f) return 0.0f;
    const float offset = m_pitchWobbleExtremity * std::sin(m_pitchWobbleTime * m_pitchWobbleRate) *
                         (m_pitchWobbleDuration - m_pitchWobbleTime);
    return m_pitchWobble == PitchWobble::Inverted ? -offset : offset;
}

void EngineSoundManager::UpdateLoop(BlendValue& oVolume, bool zOn, float zLevel, platform::AudioSource* zSource,
                                    float zDt) {
    // The values before and after the blend show when the loop crosses zero, so Play and Stop are
    // each called once per crossing. Volume is set ahead of Play, so the loop does not start at an
    // old level.
    const float before = oVolume.Value();
    oVolume.SetTarget(zOn ? zLevel : 0.0f);
    oVolume.UpdateByTime(zDt);
    const float after = oVolume.Value();
    if (!zSource) return;
    if (after > 0.0f) zSource->SetVolume(after);
    if (before <= 0.0f && after > 0.0f) zSource->Play();
    if (before > 0.0f && after <= 0.0f) zSource->Stop();
}

platform::AudioSource* EngineSoundManager::GearSource(int zGear) const {
    if (!m_activeCarSounds || zGear < 0 || zGear >= static_cast<int>(m_activeCarSounds->size())) return nullptr;
    return (*m_activeCarSounds)[zGear].m_audioSource;
}

void EngineSoundManager::ForEachSoundingSource(void (platform::AudioSource::*zAction)()) {
    // Null entries are skipped, which covers a gear of -1 and a missing loop.
    for (platform::AudioSource* source :
         {m_screech.Get(), m_scrape.Get(), GearSource(m_gear), GearSource(m_fadeOutGear)}) {
        if (source) (source->*zAction)();
    }
}

}  // namespace Tessarine
