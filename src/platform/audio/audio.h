// Sound on the device: clips of samples, sources that play them on a scene node, and the listener's overall gain.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/wav.h"
#include "platform/core/files.h"
#include "platform/scene/component.h"

namespace platform {

// The sound device opens on first use. Without one, everything here stays silent and harmless.
struct SoundDevice {
    static bool IsOpen();
    // For runs without a person listening (tests, the scripted player): before the first sound, chooses the device's
    // silent output, which plays in real time and sends nothing anywhere.
    static void UseSilentOutput();
    // For measuring the mix: before the first sound, chooses a one-channel output, where a centred sound plays at its
    // full level as through a phone's single speaker, that plays only as far as Render takes it, at zSampleRate
    // samples a second. 0 goes back to the ordinary device at the next opening.
    static void UseRenderedOutput(int zSampleRate);
    // The next zFrames samples of the rendered output, in full scale 1 and never limited, so that a mix too loud for
    // the device reads above 1. Empty on any other output.
    static std::vector<float> Render(int zFrames);
    // Closes it; the next use opens it again. Clips and sources made before then go quiet.
    static void Close();

    // Scales everything that plays, from 0 up.
    static void SetListenerGain(float zGain);
    static float ListenerGain();
    // Silences everything while the game is away from the desktop, whatever the gain; the gain comes back after.
    static void SetSuspended(bool zSuspended);
    static bool IsSuspended();
};

class AudioSource;

// A part of the mix that several sources play through, with one gain over all of them.
class AudioBus {
public:
    AudioBus() = default;
    AudioBus(const AudioBus&) = delete;
    AudioBus& operator=(const AudioBus&) = delete;

    // At once on whatever its sources play; 1 leaves them as they are.
    void SetGain(float zGain);
    float Gain() const { return m_gain; }

private:
    friend class AudioSource;
    float m_gain = 1.0f;
    std::vector<AudioSource*> m_sources;  // each holds the bus, so it outlives them
};

class AudioClip {
public:
    // Samples interleaved when there are two channels.
    static std::shared_ptr<AudioClip> FromSamples(std::span<const int16_t> zSamples, int zChannels, int zSampleRate);
    static std::shared_ptr<AudioClip> FromWav(const WavSamples& zSound);
    // Null, and a logged error, when the file is missing or not 16-bit PCM.
    static std::shared_ptr<AudioClip> FromFile(const Path& zFile);
    // "sounds/ui/go_back" is resources/sounds/ui/go_back.wav of the content, shared like any other resource.
    static std::shared_ptr<AudioClip> Load(const std::string& zPath);
    // The paths of the clips directly in a folder of the content, in name order.
    static std::vector<std::string> List(const std::string& zFolder);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    float Seconds() const { return m_seconds; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    // The device's name for it; 0 without a device.
    uint32_t Handle() const { return m_buffer; }
    // False without a device, or once the device that holds it has closed.
    bool IsUsable() const;

private:
    AudioClip() = default;

    uint32_t m_buffer = 0;
    uint32_t m_generation = 0;  // of the device that holds the buffer
    float m_seconds = 0.0f;
    int m_channels = 1;
    int m_sampleRate = 0;
};

// Plays on its node: one main voice for Play and loops, and any number of overlapping one-shots.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;
    friend class AudioBus;

    void SetClip(std::shared_ptr<AudioClip> zClip);
    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    void SetLoop(bool zLoop);
    bool IsLoop() const { return m_isLoop; }
    // Both act at once on whatever plays, one-shots included.
    void SetVolume(float zVolume);  // 0 silent, 1 as recorded
    float Volume() const { return m_volume; }
    void SetPitch(float zPitch);  // playback speed: 2 is an octave up and twice as fast
    float Pitch() const { return m_pitch; }
    // Null plays straight into the mix.
    void SetBus(std::shared_ptr<AudioBus> zBus);
    const std::shared_ptr<AudioBus>& Bus() const { return m_bus; }

    // The clip from its start on the main voice.
    void Play();
    // Leaves the main voice and earlier one-shots alone; zVolumeScale multiplies the source's volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& zClip, float zVolumeScale = 1.0f);
    void Stop();
    void Pause();
    // Only what Pause held goes on: a stopped or finished voice stays silent.
    void Resume();

    // The main voice.
    bool IsPlaying() const;
    bool IsPaused() const;
    float PlaybackSeconds() const;  // into the clip
    // Main voice and one-shots that are playing now.
    int SoundingVoices() const;

    void OnDisable() override { Stop(); }

private:
    struct Voice {
        uint32_t source = 0;
        std::shared_ptr<AudioClip> clip;  // kept alive while it plays
        float volumeScale = 1.0f;
        uint64_t order = 0;  // when a one-shot started, counted in one-shots
    };

    void ForgetStaleVoices();
    void Bind(Voice& oVoice, std::shared_ptr<AudioClip> zClip);
    void Unbind(Voice& oVoice);
    bool Prepare(Voice& oVoice);
    void Apply(const Voice& zVoice) const;
    void ApplyAll() const;
    Voice& FreeShotVoice();

    std::shared_ptr<AudioClip> m_clip;
    bool m_isLoop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    std::shared_ptr<AudioBus> m_bus;
    uint32_t m_generation = 0;  // of the device that holds the voices
    Voice m_main;
    std::vector<Voice> m_shots;
    uint64_t m_shotCount = 0;
};

}  // namespace platform
