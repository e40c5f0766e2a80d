/*
 * Runs the game's cues, music and engine loops through the components the fixture builds, and
 * checks which sources sound, how loudly, and what is logged. Two clocks matter: stepping frames
 * moves game time, which drives fades, quiet periods and dips, while clips on the silent output
 * play in real time. A test that needs playback to advance therefore sleeps instead of stepping.
 * The mix test replaces that output with one it renders itself, frame by frame, to measure peaks.
 * The last test needs no components and reads the shipped sound files directly.
 */
#include "game/services/audio.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "game/services/audio_fixture.h"
#include "platform/audio/wav.h"
#include "support/test_support.h"

namespace Tessarine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Track = MusicManager::Track;

// The loop below calls these through plain function pointers and expects as many starts as there
// are entries. ClosePopup is tested separately: no frame passes in that loop, so after
// MakePurchase it would stay silent.
void (*const EVERY_CUE[])() = {Audio::GoToNewMenuScreen,
                               Audio::GoBack,
                               Audio::GoToRace,
                               Audio::ScrollItem,
                               Audio::OpenSubMenu,
                               Audio::RequestConfirmation,
                               Audio::MakePurchase,
                               Audio::LevelUp,
                               Audio::Unlock,
                               Audio::Fail,
                               Audio::Prize,
                               Audio::RaceScore,
                               Audio::RacePrize,
                               Audio::OpenBox,
                               Audio::LootAppears,
                               Audio::LootArrives,
                               Audio::TimerBeep,
                               Audio::AlertMessage,
                               Audio::ToggleTickBox,
                               Audio::DoTheSoundForPausing,
                               Audio::Resume,
                               Audio::Quit,
                               Audio::ActivateShields,
                               Audio::ActivateRepellent,
                               Audio::ActivateNitro,
                               Audio::PassCheckPoint,
                               Audio::GameOver,
                               Audio::YouWin,
                               Audio::OldSchoolGameOver,
                               Audio::OldSchoolYouWin,
                               Audio::PlayHornSound,
                               Audio::PlayMinorCrash,
                               Audio::PlayFatalCrash,
                               Audio::PlayRandomBackfire};

TEST_F(AudioServicesTest, EveryCueHasAShippedClipAndTheyOverlap) {
    ::test::ErrorLog errors;
    // Each cue adds a voice while the earlier ones still sound. The clips play in real time, so a short one may have
    // ended by the time the loop is over on a busy machine: count each start as it happens.
    int started = 0;
    for (auto play : EVERY_CUE) {
        const int before = effects->SoundingVoices();
        play();
        started += effects->SoundingVoices() > before ? 1 : 0;
    }
    EXPECT_THAT(errors.Lines(), IsEmpty());
    EXPECT_EQ(started, static_cast<int>(std::size(EVERY_CUE)));
    // The random cues choose from these lists. A list that came up short would still play, and an
    // empty one logs nothing, so the sizes are checked directly.
    EXPECT_EQ(audio->m_hornSounds.size(), 4u);
    EXPECT_EQ(audio->m_minorCrashes.size(), 3u);
    EXPECT_EQ(audio->m_fatalCrashes.size(), 3u);
    EXPECT_EQ(audio->m_backfires.size(), 4u);
}

TEST_F(AudioServicesTest, AMissingClipIsLoggedAndSoundEffectsOffSilenceEverything) {
    ::test::ErrorLog errors;
    // The two gaps behave differently: a cue without a clip logs one error, while an empty list is
    // simply skipped. Hence two calls and one expected line.
    audio->m_fail.m_clip = nullptr;
    audio->m_backfires.clear();
    Audio::Fail();
    Audio::PlayRandomBackfire();  // an empty list plays nothing, without complaint
    // Take also empties the log, so the check after sound effects go off sees only new lines.
    EXPECT_THAT(errors.Take(), ElementsAre(testing::StartsWith("Missing audio asset")));
    EXPECT_EQ(effects->SoundingVoices(), 0);

    audio->ToggleSFX();
    // This cue still has no clip, yet nothing is logged now: with effects off, the call ends
    // before the missing clip is noticed.
    Audio::Fail();
    Audio::Prize();
    Audio::StartScoreLoop();
    EXPECT_THAT(errors.Lines(), IsEmpty());
    EXPECT_EQ(effects->SoundingVoices(), 0);
    EXPECT_FALSE(audio->m_scoreLoopSource->IsPlaying());

    audio->ToggleSFX();
    Audio::StartScoreLoop();
    EXPECT_TRUE(audio->m_scoreLoopSource->IsPlaying());
    Audio::StopScoreLoop();
    EXPECT_FALSE(audio->m_scoreLoopSource->IsPlaying());
}

TEST_F(AudioServicesTest, APurchaseKeepsTheClosingSoundQuietForATenthOfASecond) {
    Audio::MakePurchase();
    Audio::ClosePopup();
    EXPECT_EQ(effects->SoundingVoices(), 1);
    Frames(0.05f);
    Audio::ClosePopup();
    EXPECT_EQ(effects->SoundingVoices(), 1);
    // 0.05 + 0.15 = 0.2 seconds of game time since the purchase, past the tenth of a second, so
    // this close adds a second voice to the purchase sound.
    Frames(0.15f);
    Audio::ClosePopup();
    EXPECT_EQ(effects->SoundingVoices(), 2);
}

TEST_F(AudioServicesTest, AnEndOfRaceCueStopsTheMusicAndPausesTheEngine) {
    music->PlayMusic(Track::Endless, false);
    engine->StartSession(0);
    Audio::YouWin();
    // The cue forgets the track as well as stopping it, unlike switching music off, which keeps
    // the track for later.
    EXPECT_EQ(music->m_nowPlaying, Track::None);
    EXPECT_FALSE(music->m_endlessMusicSource->IsPlaying());
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_EQ(effects->SoundingVoices(), 1);
}

TEST_F(AudioServicesTest, TheSameTrackDoesNotRestartUnlessForced) {
    music->PlayMusic(Track::Menu, false);
    // Playback position follows real time, so stepping frames would not move it. After 80 ms, a
    // track left alone is past the 0.04 s mark and a restarted one is below it.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    music->PlayMusic(Track::Menu, false);
    EXPECT_GT(music->m_menuMusicSource->PlaybackSeconds(), 0.04f);
    music->PlayMusic(Track::Menu, true);
    EXPECT_LT(music->m_menuMusicSource->PlaybackSeconds(), 0.04f);

    music->PlayMusic(Track::Classic, false);
    EXPECT_FALSE(music->m_menuMusicSource->IsPlaying());
    EXPECT_TRUE(music->m_classicMusicSource->IsPlaying());
}

TEST_F(AudioServicesTest, OnlyThePlayingTrackHoldsItsSamples) {
    EXPECT_FALSE(music->m_classicMusicSource->Clip());  // no track is loaded before it plays
    music->PlayMusic(Track::Menu, false);
    // A weak pointer lets the test watch the samples without keeping them alive; a shared one
    // would stop them from ever expiring.
    const std::weak_ptr<platform::AudioClip> menu = music->m_menuMusicSource->Clip();
    ASSERT_FALSE(menu.expired());
    music->PlayMusic(Track::Menu, true);
    EXPECT_EQ(music->m_menuMusicSource->Clip(), menu.lock());  // a restart keeps the samples

    music->PlayMusic(Track::Endless, false);
    // Expiry shows that nothing else, such as a cache, still holds the old track's samples. Going
    // back to Menu below has to get them anew.
    EXPECT_TRUE(menu.expired());
    EXPECT_TRUE(music->m_endlessMusicSource->IsPlaying());
    music->PlayMusic(Track::Menu, false);
    EXPECT_TRUE(music->m_menuMusicSource->IsPlaying());
    EXPECT_FALSE(music->m_endlessMusicSource->Clip());
}

TEST_F(AudioServicesTest, MusicOffRecordsTheTrackThatMusicOnThenStarts) {
    music->SetMusic(false);
    // With music off the request is only remembered. That is what lets the toggle below start
    // Challenge without another PlayMusic.
    music->PlayMusic(Track::Challenge, false);
    EXPECT_FALSE(music->m_challengeMusicSource->IsPlaying());
    EXPECT_EQ(music->m_nowPlaying, Track::Challenge);

    music->ToggleMusic();
    EXPECT_TRUE(music->IsMusicOn());
    EXPECT_TRUE(music->m_challengeMusicSource->IsPlaying());
    music->SetMusic(false);
    EXPECT_FALSE(music->m_challengeMusicSource->IsPlaying());
    // Stopping through the setting keeps the track's name, so switching music on again has
    // something to start.
    EXPECT_EQ(music->m_nowPlaying, Track::Challenge);
}

TEST_F(AudioServicesTest, UnpausedMusicFadesBackInOverOneSecond) {
    music->PlayMusic(Track::Endless, false);
    platform::AudioSource& track = *music->m_endlessMusicSource;
    music->Pause();
    EXPECT_TRUE(track.IsPaused());
    music->UnPause();
    EXPECT_TRUE(track.IsPlaying());
    EXPECT_EQ(track.Volume(), 0.0f);
    // Ten steps of 0.05 s bring the volume halfway. The next 0.6 s pass the end of the fade at 1.1
    // s, and the volume must then be exactly 1, not above it.
    Frames(0.5f, 0.05f);
    EXPECT_NEAR(track.Volume(), 0.5f, 1e-3f);
    Frames(0.6f, 0.05f);
    EXPECT_EQ(track.Volume(), 1.0f);
}

TEST_F(AudioServicesTest, AnUnknownTrackIsLoggedByName) {
    ::test::ErrorLog errors;
    music->PlayMusic(static_cast<Track>(7), false);
    EXPECT_THAT(errors.Lines(), ElementsAre("Unknown track: 7"));
}

// The race's sounds as the device mixes them, rendered a frame at a time instead of in real time.
struct RaceMixTest : AudioServicesTest {
    static constexpr int RATE = 44100;
    static constexpr float HEADROOM = 0.8f;  // of full scale, with everything sounding at once

    // Fixed answers keep the skid loop on and the scrape loop off. Hit points stay at their
    // maximum, so the engine never sees a hit and the impacts heard are those the test plays.
    struct SkiddingCar : IEngineSoundCar {
        bool IsDrifting() const override { return true; }
        bool IsSparking() const override { return false; }
        bool IsSkidding() const override { return true; }
        int VehicleHP() const override { return 3; }
        int VehicleMaxHP() const override { return 3; }
    };

    // Hides the fixture's own set-up, so this suite asks for rendered output and not the silent
    // one. The device is closed before the mode changes, here and in the tear-down, so that an
    // open one is not carried across.
    static void SetUpTestSuite() {
        platform::SoundDevice::Close();
        platform::SoundDevice::UseRenderedOutput(RATE);
    }
    static void TearDownTestSuite() {
        platform::SoundDevice::Close();
        platform::SoundDevice::UseRenderedOutput(0);
    }

    // zSeconds of race at full speed; the loudest sample of the mix meanwhile.
    float Race(float zSeconds) {
        float peak = 0.0f;
        for (float t = 0.0f; t < zSeconds; t += FRAME) {
            Frame(FRAME);
            engine->UpdateCarNoises(1.0f);
            // One frame's worth is 44100 / 60 = 735, so the rendered sound keeps step with the
            // game time advanced above.
            for (const float sample : platform::SoundDevice::Render(static_cast<int>(RATE * FRAME))) {
                peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }

    static constexpr float FRAME = 1.0f / 60.0f;
};

TEST_F(RaceMixTest, MusicEngineSkidAndEveryImpactTogetherLeaveHeadroom) {
    // If nothing were rendered, the peak would stay at 0 and the headroom check would pass without
    // hearing anything.
    ASSERT_FALSE(platform::SoundDevice::Render(1).empty());
    engine->SetCar(std::make_shared<SkiddingCar>());
    for (const int model : {4, 1}) {  // the muscle and the sports engine
        for (const Track track : {Track::Endless, Track::Challenge, Track::Classic}) {
            SCOPED_TRACE("car model " + std::to_string(model) + ", track " + std::to_string(static_cast<int>(track)));
            music->PlayMusic(track, false);
            engine->StartSession(model);
            float peak = Race(2.0f);  // the throttle opens and the skid comes up to its level
            for (const auto* impacts : {&audio->m_fatalCrashes, &audio->m_minorCrashes}) {
                for (const AudioInstance& impact : *impacts) {
                    // Played directly and not through the random cue, so that every clip in both
                    // lists is measured against each track and engine.
                    audio->Play(&impact, 1.0f);
                    peak = std::max(peak, Race(1.2f));  // it rings out before the next
                }
            }
            EXPECT_LT(peak, HEADROOM);
            engine->EndSession();
        }
    }
}

TEST_F(AudioServicesTest, AnImpactDipsTheBedsWhileItRingsAndThenTheyComeBack) {
    // Music and the skid loop share the beds bus while effects bypass it, so lowering that one
    // gain makes room for an impact without lowering the impact itself.
    EXPECT_EQ(music->m_challengeMusicSource->Bus(), audio->m_beds);
    EXPECT_EQ(engine->m_screech->Bus(), audio->m_beds);
    EXPECT_EQ(effects->Bus(), nullptr);  // the impacts themselves
    EXPECT_FLOAT_EQ(audio->m_beds->Gain(), AudioManager::BED_LEVEL);

    Audio::PlayHornSound();  // not an impact: the beds stay
    EXPECT_FLOAT_EQ(audio->m_beds->Gain(), AudioManager::BED_LEVEL);
    const AudioInstance& crash = audio->m_fatalCrashes.front();
    audio->Play(&crash, 1.0f);
    // The dip is a factor on the normal level, not a level of its own.
    const float ducked = AudioManager::BED_LEVEL * crash.m_duck;
    EXPECT_FLOAT_EQ(audio->m_beds->Gain(), ducked);
    Audio::PlayMinorCrash();  // a lighter dip does not lift a deeper one
    // Stops just short of the end of the crash, where the gain must still be fully down although
    // the minor crash asked for less.
    Frames(crash.m_clip->Seconds() - 0.05f);
    EXPECT_FLOAT_EQ(audio->m_beds->Gain(), ducked);
    // The first 0.05 s reaches the end of the clip and the rest covers half the recovery, so the
    // gain lies strictly between the two levels. The last wait covers the other half with a little
    // to spare.
    Frames(0.05f + AudioManager::BED_RECOVERY_SECONDS * 0.5f);
    EXPECT_GT(audio->m_beds->Gain(), ducked);
    EXPECT_LT(audio->m_beds->Gain(), AudioManager::BED_LEVEL);
    Frames(AudioManager::BED_RECOVERY_SECONDS * 0.5f + 0.05f);
    EXPECT_FLOAT_EQ(audio->m_beds->Gain(), AudioManager::BED_LEVEL);
}

// The clips as the builder made them: real levels with headroom, and loops whose end runs on into their start.
TEST(ShippedSounds, HaveHeadroomAndLoopsJoinWithoutAJump) {
    // Samples are compared in 16-bit steps, so the loudest one in a file must lie between 8191 and
    // 31128.
    constexpr int HEADROOM = 32767 * 95 / 100;
    constexpr int AUDIBLE = 32767 / 4;
    const platform::Path folder = platform::Files::ContentFolder() / "resources" / "sounds";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        SCOPED_TRACE(entry.path().string());
        std::string reason;
        const auto sound = platform::ParseWav(platform::Files::Read(entry.path()).value_or(""), reason);
        ASSERT_TRUE(sound) << reason;
        int peak = 0;
        std::vector<int> steps;
        for (size_t i = 0; i < sound->samples.size(); ++i) {
            peak = std::max(peak, std::abs(static_cast<int>(sound->samples[i])));
            if (i > 0) steps.push_back(std::abs(sound->samples[i] - sound->samples[i - 1]));
        }
        EXPECT_LT(peak, HEADROOM);
        EXPECT_GT(peak, AUDIBLE);
        // The folder decides whether a clip is a loop. Other clips are not held to the join check,
        // since their ends need not meet their starts.
        const std::string relative = entry.path().lexically_relative(folder).string();
        if (relative.starts_with("music/") || relative.starts_with("engine/") || relative.starts_with("loops/")) {
            // The step from the last sample back to the first is no bigger than the sound's own large steps.
            std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
            const int join = std::abs(sound->samples.front() - sound->samples.back());
            // The limit is the step that 99 percent of the others do not exceed, not the largest,
            // so a few stray clicks cannot excuse a bad join. With 44099 steps it is the one at
            // index 43658, leaving 440 after it.
            EXPECT_LE(join, steps[steps.size() * 99 / 100]);
        }
    }
    // At least 62 files. Without this, a walk that found few or no sounds would pass, as the
    // checks above run once per file.
    EXPECT_GE(count, 31 + 14 + 3 + 4 + 10);
}

}  // namespace
}  // namespace Tessarine::test
