// A sound recipe: the readable text in content/sounds that the builder turns into a WAV file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound_builder {

enum class eWave { sine, square, saw, triangle };
enum class eNoise { white, pink, brown };
enum class eFilter { none, lowpass, highpass, bandpass };
enum class eLayerKind { tone, noise, engine };

// One voice of a sound. All times in seconds, frequencies in hertz, gains as amplitude factors.
struct Layer {
    eLayerKind kind = eLayerKind::tone;

    // When it sounds. Without a duration it lasts the whole sound, and in a loop it joins end to start.
    double at = 0.0;
    std::optional<double> duration;
    double attack = 0.002;
    double decay = 0.0;  // time constant of an exponential fall while it is held; 0 holds steady
    double release = 0.01;
    double gain = 1.0;

    // Tones. A note in a part sets the frequency; ratio then scales it.
    eWave wave = eWave::sine;
    double frequency = 440.0;
    double glideTo = 0.0;    // 0: no glide
    double glideTime = 0.0;  // 0: over the whole duration
    double ratio = 1.0;
    int voices = 1;
    double detune = 0.0;  // cents between the outermost voices
    double vibratoRate = 0.0;
    double vibratoCents = 0.0;

    // Noise, and a filter for any layer.
    eNoise noise = eNoise::white;
    eFilter filter = eFilter::none;
    double cutoff = 1000.0;
    double cutoffTo = 0.0;  // 0: no sweep
    double resonance = 0.707;
    double grit = 0.0;  // rate of random level steps, for rough surfaces
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;

    // Engines: a train of firing pulses, each ringing at the body's resonances.
    std::vector<double> firing{1.0};  // relative strength of the pulses in firing order
    double body = 200.0;
    double ring = 0.008;
    double body2 = 0.0;
    double ring2 = 0.004;
    double burble = 0.2;      // random spread of pulse strength
    double pulseNoise = 0.3;  // breath of each pulse
    double hum = 0.0;         // a sine at half the firing rate

    // Repeats after the sound, each one the feedback times the last.
    double echo = 0.0;
    double feedback = 0.4;
    double wet = 0.3;
};

// A row of steps for one instrument: note names ("A2", "C#4", chords "A3+C4"), "x" or "X" for a hit, "-" to hold,
// "." for silence.
struct Part {
    std::string instrument;
    std::vector<std::string> steps;
};

struct Recipe {
    std::string name;
    double length = 0.0;  // seconds; 0 for a one-shot is as long as its layers
    bool isLoop = false;
    double peakDecibels = -1.0;
    int sampleRate = 44100;
    unsigned seed = 1;
    std::vector<Layer> layers;

    // Music: tempo in beats a minute, steps of a bar, and bars of the loop.
    double tempo = 0.0;
    int stepsPerBar = 16;
    int bars = 0;
    double gate = 0.9;  // share of its steps that a note sounds
    std::map<std::string, std::vector<Layer>> instruments;
    std::vector<Part> parts;
};

// Null, with "line N: reason" in oError, for a recipe that the builder cannot follow.
std::optional<Recipe> ParseRecipe(std::string_view zText, std::string& oError);
// "A4" is 440 Hz; nothing for a word that is not a note.
std::optional<double> NoteFrequency(std::string_view zNote);

}  // namespace sound_builder
