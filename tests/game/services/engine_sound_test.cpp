#include "game/services/engine_sound.h"

#include "game/framework/core/random_gen.h"
#include "game/services/audio_fixture.h"

namespace Tessarine::test {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct FakeCar : IEngineSoundCar {
    bool IsDrifting() const override { return isDrifting; }
    bool IsSparking() const override { return isSparking; }
    bool IsSkidding() const override { return isSkidding; }
    int VehicleHP() const override { return hitPoints; }
    int VehicleMaxHP() const override { return 3; }

    bool isDrifting = false;
    bool isSparking = false;
    bool isSkidding = false;
    int hitPoints = 3;
};

struct EngineSoundTest : AudioServicesTest {
    EngineSoundTest() {
        engine->SetCar(car);
        RandomGen::GetChannel("EngineSound").SetSeed(7);
        engine->StartSession(MUSCLE_GT);
    }

    // Frames of a race at a steady intensity; zWatch sees each one.
    template <class Watch>
    void Drive(float zIntensity, float zSeconds, const Watch& zWatch) {
        for (float t = 0.0f; t < zSeconds - 1e-4f; t += FRAME) {
            platform::Time::BeginFrame(FRAME);
            engine->UpdateCarNoises(zIntensity);
            zWatch();
        }
    }
    void Drive(float zIntensity, float zSeconds) {
        Drive(zIntensity, zSeconds, [] {});
    }

    const EngineSource& Gear(int zIndex) const { return engine->m_muscle[zIndex]; }
    platform::AudioSource& Source(int zIndex) const { return *Gear(zIndex).m_audioSource; }
    int Gears() const { return static_cast<int>(engine->m_muscle.size()); }

    static constexpr int MUSCLE_GT = 4;
    std::shared_ptr<FakeCar> car = std::make_shared<FakeCar>();
};

TEST_F(EngineSoundTest, FourModelsTakeTheSportsSet) {
    for (int model = 0; model < 8; ++model) {
        engine->StartSession(model);
        const bool isSports = model == 1 || model == 2 || model == 3 || model == 7;
        EXPECT_EQ(engine->ActiveCarSounds(), isSports ? &engine->m_sports : &engine->m_muscle) << model;
    }
}

TEST_F(EngineSoundTest, ACarAtRestFadesTheFirstGearInOnTheSecondUpdate) {
    Drive(0.0f, FRAME);
    EXPECT_EQ(engine->Gear(), -1);
    Drive(0.0f, FRAME);
    ASSERT_EQ(engine->Gear(), 0);
    EXPECT_TRUE(Source(0).IsPlaying());
    const float idle = 0.5f * engine->m_GLOBAL_ENGINE_VOLUME;  // the throttle rests half open
    EXPECT_NEAR(Source(0).Volume(), idle * 6.0f * FRAME, 1e-4f);
    Drive(0.0f, 10 * FRAME);
    EXPECT_NEAR(Source(0).Volume(), idle, 1e-4f);
}

TEST_F(EngineSoundTest, AGearHoldsOnSlowingAndDropsOneAtATimeAfterTheLock) {
    // Half intensity with five gears sits in gear 3, a little below its own pitch.
    ASSERT_EQ(Gears(), 5);
    Drive(0.5f, 3 * FRAME);
    ASSERT_EQ(engine->Gear(), 3);
    EXPECT_NEAR(Source(3).Pitch(), Gear(3).m_basePitch - 0.25f * Gear(3).m_pitchScale * 4, 1e-4f);

    // A position of 1.2 falls back half-way to 2.1, so gear 2 is due, but not before three seconds in gear 3.
    Drive(0.24f, 2.9f);
    EXPECT_EQ(engine->Gear(), 3);
    Drive(0.24f, 0.3f);
    EXPECT_EQ(engine->Gear(), 2);
    EXPECT_EQ(engine->FadeOutGear(), -1);  // gear 3 faded out within an eighth of a second
    EXPECT_FALSE(Source(3).IsPlaying());
    EXPECT_TRUE(Source(2).IsPlaying());

    // At gear 2 the position is 1.6, which stays in gear 2.
    Drive(0.24f, 6.0f);
    EXPECT_EQ(engine->Gear(), 2);
}

TEST_F(EngineSoundTest, AtAGearChangeTheOldGearFadesOutFromItsLastPitch) {
    Drive(0.5f, 3 * FRAME);
    float lastPitch = 0.0f;
    for (int frame = 0; frame < 400 && engine->Gear() == 3; ++frame) {
        lastPitch = Source(3).Pitch();
        Drive(0.24f, FRAME);
    }
    ASSERT_EQ(engine->Gear(), 2);
    ASSERT_EQ(engine->FadeOutGear(), 3);
    // Both share the same wobble; apart from it the old gear keeps the pitch it had and the new one starts at its
    // place in the gear (position 2.1).
    const float newPitch = Gear(2).m_basePitch + 0.1f * Gear(2).m_pitchScale * 4;
    EXPECT_NEAR(Source(2).Pitch() - Source(3).Pitch(), newPitch - lastPitch, 1e-4f);
    // The throttle has closed to half; the old gear falls at 8 a second while the new one rises at 6.
    const float closed = 0.5f * engine->m_GLOBAL_ENGINE_VOLUME;
    EXPECT_NEAR(Source(3).Volume(), (1.0f - 8.0f * FRAME) * closed, 1e-4f);
    EXPECT_NEAR(Source(2).Volume(), 6.0f * FRAME * closed, 1e-4f);
}

TEST_F(EngineSoundTest, AboveSeventyPercentTheTwoTopGearsTakeLongerAndLongerTurns) {
    std::vector<float> changes;  // seconds
    float time = 0.0f;
    int gear = -1;
    Drive(1.5f, 80.0f, [&] {
        time += FRAME;
        if (engine->Gear() == gear) return;
        EXPECT_TRUE(engine->IsInFakeTopGear());
        gear = engine->Gear();
        changes.push_back(time);
        EXPECT_THAT(gear, testing::AnyOf(Gears() - 2, Gears() - 1));
    });
    // Each turn lasts 3 to 6 s, plus half a second for each turn before it.
    ASSERT_GE(changes.size(), 6u);
    for (size_t i = 1; i < changes.size(); ++i) {
        const float turn = changes[i] - changes[i - 1];
        const float growth = 0.5f * static_cast<float>(i - 1);
        EXPECT_GE(turn, 3.0f + growth - 2 * FRAME) << i;
        EXPECT_LE(turn, 6.0f + growth + 2 * FRAME) << i;
    }
}

TEST_F(EngineSoundTest, InATopGearThePitchRisesAndADriftSlowsTheTurns) {
    Drive(1.5f, 2 * FRAME);
    const int gear = engine->Gear();
    Drive(1.5f, 1.0f);  // past the gear change's wobble
    const float early = Source(gear).Pitch();
    EXPECT_GE(early, Gear(gear).m_maxSpeedBasePitch);
    Drive(1.5f, 1.0f);
    EXPECT_GT(Source(gear).Pitch(), early);

    // Eight seconds of drifting count as 0.8 s, so the turn, at least 3 s long, goes on.
    car->isDrifting = true;
    Drive(1.5f, 8.0f);
    EXPECT_EQ(engine->Gear(), gear);
    car->isDrifting = false;
    Drive(1.5f, 3.5f);
    EXPECT_NE(engine->Gear(), gear);
}

TEST_F(EngineSoundTest, PauseReasonsStackAndANewSessionClearsThem) {
    Drive(0.5f, 0.5f);
    engine->Pause(EngineSoundManager::AWAITING_CONTINUE);
    engine->Pause(EngineSoundManager::PAUSE_MENU);
    EXPECT_TRUE(Source(3).IsPaused());
    engine->UnPause(EngineSoundManager::PAUSE_MENU);
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_TRUE(Source(3).IsPaused());
    Drive(0.9f, 5.0f);  // paused: no gear change
    EXPECT_EQ(engine->Gear(), 3);
    engine->UnPause(EngineSoundManager::AWAITING_CONTINUE);
    EXPECT_TRUE(Source(3).IsPlaying());

    engine->Pause(EngineSoundManager::CONTINUE_VIDEO);
    engine->StartSession(MUSCLE_GT);
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_FALSE(Source(3).IsPlaying());  // the old session's loop went with it
}

TEST_F(EngineSoundTest, SkidAndScrapeLoopsFollowTheCarAndHitsSoundACrash) {
    platform::AudioSource& skid = *engine->m_screech;
    platform::AudioSource& scrape = *engine->m_scrape;
    Drive(0.3f, 0.1f);
    car->isSkidding = true;
    car->isSparking = true;
    Drive(0.3f, FRAME);
    EXPECT_TRUE(skid.IsPlaying());
    EXPECT_TRUE(scrape.IsPlaying());
    Drive(0.3f, 1.0f);
    EXPECT_EQ(skid.Volume(), engine->m_GLOBAL_SKID_VOLUME);
    EXPECT_EQ(scrape.Volume(), engine->m_GLOBAL_SCRAPE_VOLUME);

    car->isSkidding = false;
    car->isSparking = false;
    Drive(0.3f, 0.2f);
    EXPECT_FALSE(scrape.IsPlaying());  // the scrape dies at 4 a second, the skid at 0.8
    EXPECT_TRUE(skid.IsPlaying());
    Drive(0.3f, 0.5f);
    EXPECT_FALSE(skid.IsPlaying());

    const int before = effects->SoundingVoices();
    car->hitPoints = 2;
    Drive(0.3f, FRAME);
    EXPECT_EQ(effects->SoundingVoices(), before + 1);
}

TEST_F(EngineSoundTest, WithSoundEffectsOffARaceHasNoEngine) {
    audio->SetSFX(false);
    engine->StartSession(MUSCLE_GT);
    Drive(0.5f, 1.0f);
    EXPECT_EQ(engine->Gear(), -1);
    for (int gear = 0; gear < Gears(); ++gear) EXPECT_FALSE(Source(gear).IsPlaying());

    audio->SetSFX(true);
    engine->EndSession();
    Drive(0.5f, 1.0f);
    EXPECT_EQ(engine->Gear(), -1);
}

}  // namespace
}  // namespace Tessarine::test
