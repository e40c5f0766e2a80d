/*
 * Plays sounds through OpenAL, and carries on silently where no device opens. The device opens at
 * first need; AudioClip holds samples in a device buffer, and AudioSource plays them through one
 * main voice and a set of one-shot voices. To sound, a voice is prepared with a device source,
 * bound to a clip, given its gain and pitch, then started. Clips and sources remember the
 * generation of the device that made their names, and check it before using them, so they can
 * outlive a Close.
 */
#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/resources/resources.h"

namespace platform {
namespace {

constexpr float MIN_PITCH = 0.05f;  // the device refuses 0
constexpr float MAX_PITCH = 8.0f;
constexpr size_t MAX_SHOT_VOICES = 40;  // per source; past it the oldest one-shot makes way
constexpr const char* CLIP_EXTENSION = ".wav";

struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool hasTried = false;
    uint32_t generation = 0;  // counts openings, so that names from an earlier device are never reused
    float listenerGain = 1.0f;
    bool isSuspended = false;
    int renderedRate = 0;  // samples a second of the rendered output; 0 for the ordinary device
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set while the rendered output is open
};

// Holds plain values alone, so Close can still use it when it runs at exit.
DeviceState& State() {
    static DeviceState s_state;
    return s_state;
}

// Suspending mutes the listener without touching the chosen gain, which comes back afterwards.
float HeardGain() { return State().isSuspended ? 0.0f : State().listenerGain; }

// Opens the device at the first call after start or Close. False, and silence, when there is none.
bool EnsureOpen() {
    DeviceState& state = State();
    if (state.context) return true;
    // A failed opening is remembered, so that a machine without sound does not try again for each
    // clip and voice. Close clears the mark.
    if (state.hasTried) return false;
    state.hasTried = true;
    // A static initialiser runs once, so Close is registered a single time however often the
    // device is reopened.
    static const bool s_closesAtExit = std::atexit(&SoundDevice::Close) == 0;
    (void)s_closesAtExit;
    std::vector<ALCint> attributes;
    if (state.renderedRate > 0) {
        // Rendered output needs two extension functions, fetched by name. If either is missing the
        // device stays null and the silent path below is taken.
        const auto openLoopback =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        state.renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        state.device = openLoopback && state.renderSamples ? openLoopback(nullptr) : nullptr;
        // The limiter would hide what the mix does past full scale.
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,           ALC_FREQUENCY, state.renderedRate,
                      ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
    } else {
        state.device = alcOpenDevice(nullptr);
    }
    if (state.device) {
        state.context = alcCreateContext(state.device, attributes.empty() ? nullptr : attributes.data());
        // The listener's gain belongs to the current context, so a gain chosen while closed can
        // reach the device only from here. The generation goes up only on success.
        if (state.context && alcMakeContextCurrent(state.context)) {
            ++state.generation;
            alListenerf(AL_GAIN, HeardGain());
            return true;
        }
        // The context goes before its device, which cannot be closed while it still has one.
        if (state.context) alcDestroyContext(state.context);
        alcCloseDevice(state.device);
        state.context = nullptr;
        state.device = nullptr;
    }
    state.renderSamples = nullptr;
    Log::Info("No sound device: the game runs silently");
    return false;
}

struct ClipFiles {
    bool isAdded = false;
};

// Resources forget their readers at the end of a run, so the reader is added again in each run.
void AddClipReader() {
    if (bool& isAdded = RunScoped<ClipFiles>().isAdded; !isAdded) {
        Resources::AddFileType<AudioClip>(CLIP_EXTENSION, &AudioClip::FromFile);
        isAdded = true;
    }
}

// After a Close and a reopening, the new device may hand out the same numbers for other sounds. A
// clip from generation 1 is therefore not current under generation 2, even if its number exists
// there.
bool IsCurrent(uint32_t zGeneration) { return State().context && zGeneration == State().generation; }

// A voice with no device source reads as AL_INITIAL: free for use, and neither playing nor paused.
ALint SourceState(uint32_t zSource) {
    ALint state = AL_INITIAL;
    if (zSource) alGetSourcei(zSource, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

bool SoundDevice::IsOpen() { return EnsureOpen(); }

void SoundDevice::UseSilentOutput() {
    // The library reads its choice of output from the environment when it first starts.
    setenv("ALSOFT_DRIVERS", "null", 1);
}

// Takes effect at the next opening; a device already open stays as it is until Close. Zero or less
// chooses the ordinary device.
void SoundDevice::UseRenderedOutput(int zSampleRate) { State().renderedRate = std::max(zSampleRate, 0); }

// The rendered device moves on only as frames are drawn from it: at 48000 a second, 4800 frames
// advance the voices by 0.1 second. The output is mono, so one float makes a frame. Empty when
// there is no rendered output or zFrames is not positive.
std::vector<float> SoundDevice::Render(int zFrames) {
    DeviceState& state = State();
    if (!EnsureOpen() || !state.renderSamples || zFrames <= 0) return {};
    std::vector<float> frames(static_cast<size_t>(zFrames));
    state.renderSamples(state.device, frames.data(), zFrames);
    return frames;
}

// Clips and sources are left alone: with no context their names stop being current. The listener's
// gain, the suspension, the rendered rate and the generation are kept for the next opening.
void SoundDevice::Close() {
    DeviceState& state = State();
    if (state.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state.context);
        alcCloseDevice(state.device);
    }
    state.context = nullptr;
    state.device = nullptr;
    state.renderSamples = nullptr;
    state.hasTried = false;
}

void SoundDevice::SetListenerGain(float zGain) {
    State().listenerGain = std::max(zGain, 0.0f);
    // Sends the heard gain, not the new one, so a change made during suspension stays silent until
    // it ends.
    if (State().context) alListenerf(AL_GAIN, HeardGain());
}

float SoundDevice::ListenerGain() { return State().listenerGain; }

// Voices keep running while muted, so they are further along when sound returns; Pause is what
// holds a source in place.
void SoundDevice::SetSuspended(bool zSuspended) {
    State().isSuspended = zSuspended;
    if (State().context) alListenerf(AL_GAIN, HeardGain());
}

bool SoundDevice::IsSuspended() { return State().isSuspended; }

// --- Clips

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const int16_t> zSamples, int zChannels, int zSampleRate) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_channels = zChannels;
    clip->m_sampleRate = zSampleRate;
    // Samples of the channels are interleaved, so the count is divided by zChannels, which must
    // not be 0. 88200 stereo samples at 44100 are 44100 frames, or 1 second.
    clip->m_seconds = zSampleRate > 0 ? static_cast<float>(zSamples.size() / zChannels) / zSampleRate : 0.0f;
    // Without a device the clip still knows its length but has no buffer. Callers get a valid
    // pointer and IsUsable says no.
    if (!EnsureOpen() || zSamples.empty()) return clip;

    // Clears any earlier error, so that the check below speaks for these two calls.
    alGetError();
    alGenBuffers(1, &clip->m_buffer);
    // Any channel count other than 2 is handed over as mono.
    alBufferData(clip->m_buffer, zChannels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, zSamples.data(),
                 static_cast<ALsizei>(zSamples.size_bytes()), zSampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error(fmt::format("The sound device refused a clip of {} samples", zSamples.size()));
        alDeleteBuffers(1, &clip->m_buffer);
        // Zero marks the clip as unusable and keeps the destructor from deleting the name again.
        clip->m_buffer = 0;
    }
    clip->m_generation = State().generation;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const WavSamples& zSound) {
    return FromSamples(zSound.samples, zSound.channels, zSound.sampleRate);
}

// Null means that the file could not be read or parsed. A device that is missing or refuses the
// samples gives a clip that is not usable instead.
std::shared_ptr<AudioClip> AudioClip::FromFile(const Path& zFile) {
    const std::optional<std::string> bytes = Files::Read(zFile);
    if (!bytes) {
        Log::Error(fmt::format("Cannot read the sound {}", zFile.string()));
        return nullptr;
    }
    std::string reason;
    const std::optional<WavSamples> sound = ParseWav(*bytes, reason);
    if (!sound) {
        Log::Error(fmt::format("Cannot use the sound {}: {}", zFile.string(), reason));
        return nullptr;
    }
    return FromWav(*sound);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& zPath) {
    // The reader must be known before Resources is asked for a clip, so both Load and List add it
    // first.
    AddClipReader();
    return Resources::Load<AudioClip>(zPath);
}

std::vector<std::string> AudioClip::List(const std::string& zFolder) {
    AddClipReader();
    return Resources::List<AudioClip>(zFolder);
}

bool AudioClip::IsUsable() const { return m_buffer && IsCurrent(m_generation); }

AudioClip::~AudioClip() {
    // A buffer from a closed device is not deleted, since its number may now belong to another
    // clip.
    if (m_buffer && IsCurrent(m_generation)) alDeleteBuffers(1, &m_buffer);
}

// --- Buses

void AudioBus::SetGain(float zGain) {
    m_gain = std::max(zGain, 0.0f);
    // The list holds plain pointers to sources; SetBus and the source's destructor keep it true.
    for (const AudioSource* source : m_sources) source->ApplyAll();
}

// --- Sources

AudioSource::~AudioSource() {
    // Comes before the device check, because the bus must forget this source whether or not a
    // device is open.
    if (m_bus) std::erase(m_bus->m_sources, this);
    if (!IsCurrent(m_generation)) return;
    // Device sources are deleted here in the body, before the voices release their clips as
    // members, so no source still holds a buffer that a clip then deletes.
    if (m_main.source) alDeleteSources(1, &m_main.source);
    for (Voice& shot : m_shots) {
        if (shot.source) alDeleteSources(1, &shot.source);
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> zClip) {
    // Setting the clip that is already bound lets it play on; another one stops the main voice.
    // One-shots are not touched.
    if (m_main.clip != zClip && IsCurrent(m_generation)) Unbind(m_main);
    m_clip = std::move(zClip);
}

void AudioSource::SetLoop(bool zLoop) {
    m_isLoop = zLoop;
    if (m_main.source && IsCurrent(m_generation)) alSourcei(m_main.source, AL_LOOPING, zLoop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetVolume(float zVolume) {
    m_volume = std::max(zVolume, 0.0f);
    ApplyAll();
}

void AudioSource::SetPitch(float zPitch) {
    // Kept as given; Apply limits it to what the device accepts.
    m_pitch = zPitch;
    ApplyAll();
}

void AudioSource::SetBus(std::shared_ptr<AudioBus> zBus) {
    // Leaving the old bus first also means that setting the same bus again does not list the
    // source twice.
    if (m_bus) std::erase(m_bus->m_sources, this);
    m_bus = std::move(zBus);
    if (m_bus) m_bus->m_sources.push_back(this);
    ApplyAll();
}

void AudioSource::Play() {
    if (!m_clip || !m_clip->IsUsable() || !Prepare(m_main)) return;
    // A buffer cannot be changed on a playing or paused source, so the voice is stopped first.
    // Calling Play again thus starts the sound over.
    alSourceStop(m_main.source);
    Bind(m_main, m_clip);
    alSourcei(m_main.source, AL_LOOPING, m_isLoop ? AL_TRUE : AL_FALSE);
    Apply(m_main);
    alSourcePlay(m_main.source);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& zClip, float zVolumeScale) {
    if (!zClip || !zClip->IsUsable()) return;
    // Has to come before a voice is chosen, as FreeShotVoice asks the device about source names
    // that may be stale.
    ForgetStaleVoices();
    Voice* voice = &FreeShotVoice();
    if (!Prepare(*voice)) return;
    alSourceStop(voice->source);
    Bind(*voice, zClip);
    // The rising number tells FreeShotVoice which shot is oldest.
    voice->order = ++m_shotCount;
    // Kept with the voice, so that later volume or bus changes preserve this shot's share.
    voice->volumeScale = std::max(zVolumeScale, 0.0f);
    Apply(*voice);
    alSourcePlay(voice->source);
}

void AudioSource::Stop() {
    if (!IsCurrent(m_generation)) return;
    if (m_main.source) alSourceStop(m_main.source);
    // One-shots also let go of their clips, while the main voice keeps its own bound.
    for (Voice& shot : m_shots) Unbind(shot);
}

// A buffer that a source still holds cannot be deleted, so a voice lets go of the device's buffer before the clip.
void AudioSource::Bind(Voice& oVoice, std::shared_ptr<AudioClip> zClip) {
    alSourcei(oVoice.source, AL_BUFFER, static_cast<ALint>(zClip->Handle()));
    oVoice.clip = std::move(zClip);
}

// Callers check the generation first, since a source name from an earlier device must not be used.
// Buffer 0 detaches the old one, after which the clip can be released.
void AudioSource::Unbind(Voice& oVoice) {
    if (oVoice.source) {
        alSourceStop(oVoice.source);
        alSourcei(oVoice.source, AL_BUFFER, 0);
    }
    oVoice.clip.reset();
}

void AudioSource::Pause() {
    if (!IsCurrent(m_generation)) return;
    // Only playing voices are paused, so that Resume finds just those again and finished ones stay
    // finished.
    if (SourceState(m_main.source) == AL_PLAYING) alSourcePause(m_main.source);
    for (const Voice& shot : m_shots) {
        if (SourceState(shot.source) == AL_PLAYING) alSourcePause(shot.source);
    }
}

void AudioSource::Resume() {
    if (!IsCurrent(m_generation)) return;
    // The device would restart a stopped voice from its start, so only paused ones are played.
    if (SourceState(m_main.source) == AL_PAUSED) alSourcePlay(m_main.source);
    for (const Voice& shot : m_shots) {
        if (SourceState(shot.source) == AL_PAUSED) alSourcePlay(shot.source);
    }
}

bool AudioSource::IsPlaying() const { return IsCurrent(m_generation) && SourceState(m_main.source) == AL_PLAYING; }

bool AudioSource::IsPaused() const { return IsCurrent(m_generation) && SourceState(m_main.source) == AL_PAUSED; }

float AudioSource::PlaybackSeconds() const {
    // Zero before anything has played, and once the device is closed.
    if (!IsCurrent(m_generation) || !m_main.source) return 0.0f;
    ALfloat seconds = 0.0f;
    alGetSourcef(m_main.source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

int AudioSource::SoundingVoices() const {
    if (!IsCurrent(m_generation)) return 0;
    // Paused and finished voices do not count: a playing main voice with two playing shots and one
    // paused gives 3.
    int count = SourceState(m_main.source) == AL_PLAYING ? 1 : 0;
    for (const Voice& shot : m_shots) count += SourceState(shot.source) == AL_PLAYING ? 1 : 0;
    return count;
}

// The names of a closed device's sources mean nothing to the next one.
void AudioSource::ForgetStaleVoices() {
    // The names are dropped without being deleted, as their device is gone. Prepare makes new ones
    // when a voice is next used.
    if (m_generation == State().generation) return;
    m_main.source = 0;
    for (Voice& shot : m_shots) shot.source = 0;
    m_generation = State().generation;
}

// Gives the voice a device source.
bool AudioSource::Prepare(Voice& oVoice) {
    if (!EnsureOpen()) return false;
    ForgetStaleVoices();
    if (oVoice.source) return true;
    alGetError();
    alGenSources(1, &oVoice.source);
    // The device can run out of sources. The voice goes back to having none, the sound is dropped,
    // and a later call may try again.
    if (alGetError() != AL_NO_ERROR) {
        oVoice.source = 0;
        return false;
    }
    // Not placed in the world: every sound is heard as recorded.
    alSourcei(oVoice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    // At the listener's own place and with no rolloff, distance takes nothing from the gain.
    alSource3f(oVoice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(oVoice.source, AL_ROLLOFF_FACTOR, 0.0f);
    return true;
}

void AudioSource::ApplyAll() const {
    // Without a current device the new values just wait in the members; Play and PlayOneShot apply
    // them.
    if (!IsCurrent(m_generation)) return;
    Apply(m_main);
    for (const Voice& shot : m_shots) Apply(shot);
}

void AudioSource::Apply(const Voice& zVoice) const {
    if (!zVoice.source) return;
    // The three factors multiply: volume 0.5, shot scale 0.8 and bus gain 0.5 give 0.2. The
    // listener's gain comes on top, in the device.
    alSourcef(zVoice.source, AL_GAIN, m_volume * zVoice.volumeScale * (m_bus ? m_bus->Gain() : 1.0f));
    alSourcef(zVoice.source, AL_PITCH, std::clamp(m_pitch, MIN_PITCH, MAX_PITCH));
}

AudioSource::Voice& AudioSource::FreeShotVoice() {
    // Reuses a finished voice before adding one, so the set grows only to the largest number that
    // sounded at once. Paused shots count as busy.
    for (Voice& shot : m_shots) {
        const ALint state = SourceState(shot.source);
        if (state == AL_STOPPED || state == AL_INITIAL) return shot;
    }
    if (m_shots.size() < MAX_SHOT_VOICES) return m_shots.emplace_back();
    // Every voice is busy: the one started longest ago gives way.
    Voice& oldest = *std::ranges::min_element(m_shots, {}, &Voice::order);
    // With 40 shots busy, the next one takes the voice with the lowest order and cuts off its
    // sound.
    alSourceStop(oldest.source);
    return oldest;
}

}  // namespace platform
