/*
 * Exercises sources, clips, buses and the shared sound device through two kinds of output. The
 * first suite mixes in real time, so its tests sleep and then ask which voices still sound; the
 * second pulls samples on demand and measures their levels. The device is global and its output is
 * chosen per suite, so the rendered suite closes it before switching and again before switching
 * back. Clips are sine tones made in memory, their lengths picked against the sleeps.
 */
#include "platform/audio/audio.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "support/test_support.h"

namespace platform {
namespace {

constexpr int RATE = 22050;

// The sine peaks at 8000 of 32768, about a quarter of full scale. The length is cut to whole
// samples: 0.05 s gives 1102.
std::shared_ptr<AudioClip> Tone(float zSeconds, float zHertz = 440.0f) {
    std::vector<int16_t> samples(static_cast<size_t>(zSeconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(8000.0f * std::sin(6.2831853f * zHertz * static_cast<float>(i) / RATE));
    }
    return AudioClip::FromSamples(samples, 1, RATE);
}

void Sleep(float zSeconds) { std::this_thread::sleep_for(std::chrono::duration<float>(zSeconds)); }

// The device's null output mixes in real time without a sound card.
struct AudioTest : testing::Test {
    static void SetUpTestSuite() { SoundDevice::UseSilentOutput(); }
    // The check sits in SetUp because a fatal assertion cannot be used in a constructor, and
    // failing here skips the test body.
    void SetUp() override { ASSERT_TRUE(SoundDevice::IsOpen()); }
    ~AudioTest() override { EndRun(); }

    AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, OneShotsOverlapEachOtherAndTheMainVoice) {
    source.SetClip(Tone(2.0f));
    source.SetLoop(true);
    source.Play();
    const auto shot = Tone(1.0f, 660.0f);
    for (int i = 0; i < 3; ++i) source.PlayOneShot(shot, 0.5f);
    // The main voice and three shots of one shared clip: a new shot must not cut off an earlier
    // one. Stop then silences the shots along with the main voice.
    EXPECT_EQ(source.SoundingVoices(), 4);
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    EXPECT_EQ(source.SoundingVoices(), 0);
}

TEST_F(AudioTest, AFinishedOneShotFreesItsVoiceAndTheMainVoiceStopsAtTheEnd) {
    source.SetClip(Tone(0.05f));
    source.Play();
    source.PlayOneShot(Tone(0.05f));
    Sleep(0.3f);
    EXPECT_EQ(source.SoundingVoices(), 0);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ResumeContinuesOnlyWhatPauseHeld) {
    source.SetClip(Tone(2.0f));
    source.Play();
    source.PlayOneShot(Tone(2.0f));
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    // Held voices do not count as sounding, but they are not lost: Resume brings back both.
    EXPECT_EQ(source.SoundingVoices(), 0);
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.SoundingVoices(), 2);

    // Resuming a stopped source, or one that never played, does nothing.
    source.Stop();
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
    AudioSource& idle = Node::Create("Idle").Add<AudioSource>();
    idle.SetClip(Tone(1.0f));
    idle.Resume();
    EXPECT_FALSE(idle.IsPlaying());
}

TEST_F(AudioTest, ALoopKeepsPlayingAndPitchChangesSpeedWhilePlaying) {
    source.SetClip(Tone(0.05f));
    source.SetLoop(true);
    source.Play();
    source.SetVolume(0.25f);
    Sleep(0.3f);  // six times through the clip
    EXPECT_TRUE(source.IsPlaying());
    // The pass under way may still finish, which takes at most 0.05 s of the 0.15 s slept.
    source.SetLoop(false);
    Sleep(0.15f);
    EXPECT_FALSE(source.IsPlaying());

    // Half a second of sound at four times the speed is over well within a quarter of a second.
    AudioSource& slow = Node::Create("Slow").Add<AudioSource>();
    for (AudioSource* speaker : {&source, &slow}) {
        speaker->SetClip(Tone(0.5f));
        speaker->Play();
    }
    // Both speakers start at normal speed and only this one is sped up while playing: 0.5 s / 4 =
    // 0.125 s, while the other still has about half its clip left after the sleep.
    source.SetPitch(4.0f);
    Sleep(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(slow.IsPlaying());
}

TEST_F(AudioTest, ClipsLoadFromContentAndBadFilesAreRefused) {
    test::TemporaryFolder folder;
    // Samples of both channels are interleaved, so a tenth of a second takes 2 * 2205 values.
    WavSamples sound{.channels = 2, .sampleRate = RATE, .samples = std::vector<int16_t>(2 * RATE / 10, 100)};
    ASSERT_TRUE(Files::Write(folder.Path() / "good.wav", EncodeWav(sound)));
    const auto clip = AudioClip::FromFile(folder.Path() / "good.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_FLOAT_EQ(clip->Seconds(), 0.1f);
    EXPECT_TRUE(clip->IsUsable());

    test::ErrorLog errors;
    // The RIFF and WAVE marks are where they belong, so a check of the marks alone would let this
    // file through.
    ASSERT_TRUE(Files::Write(folder.Path() / "bad.wav", "RIFF....WAVEjunk"));
    EXPECT_FALSE(AudioClip::FromFile(folder.Path() / "bad.wav"));
    EXPECT_FALSE(AudioClip::FromFile(folder.Path() / "missing.wav"));
    // One line for each refused file. The count is taken before Load below, so it says nothing
    // about whether Load logs.
    EXPECT_EQ(errors.Lines().size(), 2u);
    EXPECT_FALSE(AudioClip::Load("sounds/no_such_sound"));
}

TEST_F(AudioTest, AReopenedDeviceForgetsOldClipsWithoutHarm) {
    const auto clip = Tone(1.0f);
    source.SetClip(clip);
    source.Play();
    SoundDevice::Close();
    // Holding the shared pointer keeps the clip object alive but not usable: its sound was tied to
    // the device that closed.
    EXPECT_FALSE(clip->IsUsable());
    EXPECT_FALSE(source.IsPlaying());

    // Nothing reopens the device by name after Close; it is back when next asked for.
    ASSERT_TRUE(SoundDevice::IsOpen());
    source.Play();  // the old clip stays silent rather than playing a stranger's samples
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(Tone(1.0f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

// The rendered output mixes only when asked, so levels can be read off the samples.
struct RenderedAudioTest : testing::Test {
    // The device is closed first so that one opened for another output is not carried into this
    // suite.
    static void SetUpTestSuite() {
        SoundDevice::Close();
        SoundDevice::UseRenderedOutput(RATE);
    }
    static void TearDownTestSuite() {
        SoundDevice::Close();
        SoundDevice::UseRenderedOutput(0);
    }
    ~RenderedAudioTest() override { EndRun(); }

    // Rendering also moves playback on by zSamples, so a call whose result is ignored serves to
    // skip a stretch of sound, such as a gain glide.
    static float Peak(int zSamples) {
        float peak = 0.0f;
        for (const float sample : SoundDevice::Render(zSamples)) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

TEST_F(RenderedAudioTest, ABusScalesItsSourcesAtOnceAndOutlivesThem) {
    constexpr float TONE = 8000.0f / 32768.0f;  // the tone's own peak
    auto bus = std::make_shared<AudioBus>();
    AudioSource& onBus = Node::Create("OnBus").Add<AudioSource>();
    onBus.SetBus(bus);
    onBus.SetClip(Tone(2.0f));
    onBus.SetLoop(true);
    onBus.Play();
    // A tenth of a second is 44 whole cycles of 440 Hz, and RATE / 1760 = 12 samples adds about a
    // quarter cycle.
    EXPECT_NEAR(Peak(RATE / 10 + RATE / 1760), TONE, 0.01f);  // and on to the tone's crest, where a jump would show

    bus->SetGain(0.5f);
    // The device glides to the new gain: no step between samples is steeper than the tone's own.
    const std::vector<float> change = SoundDevice::Render(RATE / 50);
    float steepest = 0.0f;
    for (size_t i = 1; i < change.size(); ++i) steepest = std::max(steepest, std::abs(change[i] - change[i - 1]));
    // A sine climbs at most its peak times 2 pi f / RATE per sample, here about 0.031, with a
    // tenth allowed on top. Halving the gain at once on the crest would step by about 0.122.
    EXPECT_LT(steepest, TONE * 6.2831853f * 440.0f / RATE * 1.1f);
    EXPECT_NEAR(Peak(RATE / 10), TONE * 0.5f, 0.01f);
    {
        AudioSource& shot = Node::Create("Shot").Add<AudioSource>();
        shot.SetBus(bus);
        shot.PlayOneShot(Tone(1.0f, 660.0f));
        // The looping tone alone reaches only half of TONE, so a peak above 0.6 shows that the
        // shot is sounding too.
        EXPECT_GT(Peak(RATE / 10), TONE * 0.6f);
        // The reference is dead after this, hence the block around it.
        shot.GetNode().DestroyNow();
    }
    bus->SetGain(0.25f);  // after a source on it went
    Peak(RATE / 50);
    EXPECT_NEAR(Peak(RATE / 10), TONE * 0.25f, 0.01f);
    // Without a bus the source goes back to its own full level, again after a short glide.
    onBus.SetBus(nullptr);
    Peak(RATE / 50);
    EXPECT_NEAR(Peak(RATE / 10), TONE, 0.01f);
}

}  // namespace
}  // namespace platform
