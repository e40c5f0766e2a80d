/*
 * Renders a parsed Recipe into mono float samples. Render sorts the work into events, which sound
 * once at a given time, and continuous layers, which fill a whole loop, and adds the notes of the
 * parts to the events. RenderEvent makes each event from oscillators or noise, then filter, grit,
 * tremolo, envelope and echoes; AddContinuous makes the loop layers join end to start, with
 * RenderEngine for engines. Everything is summed into one buffer, which is scaled to the wanted
 * peak at the end. Random values come from seeds counted up from the recipe's seed, so the order
 * in which layers and events are rendered affects the result.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound_builder {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
constexpr double JOIN_SECONDS = 0.25;       // a loop's continuous layers cross-fade over this much at the join
constexpr double FADE_OUT_SECONDS = 0.005;  // the end of a one-shot, so it never stops on a step
constexpr double ECHO_FLOOR = 0.02;         // echoes quieter than this are left out
constexpr double FILTER_STEP = 16;          // samples between updates of a sweeping filter
constexpr double PULSE_RINGS = 8.0;         // a firing pulse lasts this many of its ring times
constexpr double MIN_RING = 1e-4;           // seconds

// A small generator of our own, so the samples never depend on the standard library's choices.
class Noise {
public:
    // A state of zero would stay zero under the shifts and XORs in Unit, so the added constant
    // lets seed 0 start from something else.
    explicit Noise(uint64_t zSeed) : m_state(zSeed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double Unit() {  // from 0, below 1
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        // The shift keeps the top 53 bits, as many as a double holds exactly, and the divisor is 2
        // to the power of 53, so the result stays below 1.
        return static_cast<double>((m_state * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
    }
    double Bipolar() { return 2.0 * Unit() - 1.0; }

private:
    uint64_t m_state;
};

// A second-order filter with two stored values as its memory. Set replaces the coefficients and
// leaves that memory alone, so a sweep can change the cutoff in the middle of a sound without
// restarting the filter.
class Biquad {
public:
    void Set(eFilter zKind, double zCutoff, double zResonance, int zRate) {
        // The cutoff is kept below half the sample rate, where the formulas stop making sense: at
        // 44100 Hz the upper limit is 19845 Hz. The floor on the resonance in the next line
        // prevents a division by zero.
        const double w = TAU * std::clamp(zCutoff, 10.0, 0.45 * zRate) / zRate;
        const double alpha = std::sin(w) / (2.0 * std::max(zResonance, 0.1));
        const double c = std::cos(w);
        double b0 = 1, b1 = 0, b2 = 0;
        switch (zKind) {
            case eFilter::lowpass: b0 = b2 = (1 - c) / 2, b1 = 1 - c; break;
            case eFilter::highpass: b0 = b2 = (1 + c) / 2, b1 = -(1 + c); break;
            case eFilter::bandpass: b0 = alpha, b1 = 0, b2 = -alpha; break;
            // Returns before the division by a0 and leaves coefficients that pass the input
            // through unchanged.
            case eFilter::none: m_b = {1, 0, 0}, m_a = {0, 0}; return;
        }
        const double a0 = 1 + alpha;
        m_b = {b0 / a0, b1 / a0, b2 / a0};
        m_a = {-2 * c / a0, (1 - alpha) / a0};
    }
    double Process(double zIn) {
        // The output must be computed before the memory is updated, and m_z[0] before m_z[1],
        // because its update uses the old m_z[1].
        const double out = m_b[0] * zIn + m_z[0];
        m_z[0] = m_b[1] * zIn - m_a[0] * out + m_z[1];
        m_z[1] = m_b[2] * zIn - m_a[1] * out;
        return out;
    }

private:
    std::array<double, 3> m_b{1, 0, 0};
    std::array<double, 2> m_a{0, 0};
    std::array<double, 2> m_z{0, 0};
};

// Band-limited steps, so bright waves do not alias.
double Blep(double zPhase, double zStep) {
    // Phase and step are in cycles. In the sample after a jump the correction runs from -1 to 0,
    // and in the sample before it from 0 to 1. Subtracted from a saw, it brings both sides of the
    // jump to 0, so the edge is spread over two samples.
    if (zPhase < zStep) {
        const double t = zPhase / zStep;
        return t + t - t * t - 1.0;
    }
    if (zPhase > 1.0 - zStep) {
        const double t = (zPhase - 1.0) / zStep;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(eWave zWave, double zPhase, double zStep) {
    switch (zWave) {
        case eWave::sine: return std::sin(TAU * zPhase);
        case eWave::saw: return 2.0 * zPhase - 1.0 - Blep(zPhase, zStep);
        case eWave::square:
            // The square jumps up at phase 0 and down at 0.5. The first correction smooths the
            // rise; the second, read half a cycle on and with the opposite sign, smooths the fall.
            return (zPhase < 0.5 ? 1.0 : -1.0) + Blep(zPhase, zStep) - Blep(std::fmod(zPhase + 0.5, 1.0), zStep);
        // The triangle falls from 1 at phase 0 to -1 at 0.5 and climbs back, so it has no jump to
        // correct.
        case eWave::triangle: return 4.0 * std::abs(zPhase - 0.5) - 1.0;
    }
    return 0.0;
}

class ColouredNoise {
public:
    ColouredNoise(eNoise zColour, uint64_t zSeed) : m_colour(zColour), m_noise(zSeed) {}
    double Next() {
        const double white = m_noise.Bipolar();
        switch (m_colour) {
            case eNoise::white: return white;
            case eNoise::pink:
                // Three running averages that forget at different speeds are summed with some raw
                // white noise, which makes the low frequencies stronger than the high ones.
                m_state[0] = 0.99765 * m_state[0] + white * 0.0990460;
                m_state[1] = 0.96300 * m_state[1] + white * 0.2965164;
                m_state[2] = 0.57000 * m_state[2] + white * 1.0526913;
                return (m_state[0] + m_state[1] + m_state[2] + white * 0.1848) * 0.3;
            // A sum of white steps that leaks a little each time: dividing by 1.02 pulls it back
            // towards zero, so it wanders without drifting off.
            case eNoise::brown: m_state[0] = (m_state[0] + 0.02 * white) / 1.02; return m_state[0] * 3.5;
        }
        return white;
    }
    // Hands out the layer's own generator, so start phases and grit levels draw from the same
    // sequence as the noise; an extra draw shifts all those that follow.
    Noise& Source() { return m_noise; }

private:
    eNoise m_colour;
    Noise m_noise;
    std::array<double, 3> m_state{};
};

double Envelope(const Layer& zLayer, double zTime, double zDuration) {
    // The attack rises in a straight line, and the decay counts from time 0 rather than from the
    // end of the attack. With a decay of 0.1 s, the decay factor is about 0.37 after 0.1 s.
    double level = zLayer.attack > 0.0 ? std::min(zTime / zLayer.attack, 1.0) : 1.0;
    if (zLayer.decay > 0.0) level *= std::exp(-zTime / zLayer.decay);
    // The release falls in a straight line from whatever level the sound has: with 0.01 s, half is
    // left 5 ms after the end. A release of 0 cuts at once.
    if (zTime > zDuration)
        level *= zLayer.release > 0.0 ? std::max(1.0 - (zTime - zDuration) / zLayer.release, 0.0) : 0.0;
    return level;
}

// One layer sounding once: zDuration held, then its release, then its echoes.
std::vector<float> RenderEvent(const Layer& zLayer, double zDuration, double zFrequency, double zVelocity, int zRate,
                               uint64_t zSeed) {
    const double seconds = zDuration + zLayer.release;
    std::vector<float> out(static_cast<size_t>(std::max(seconds, 0.0) * zRate));
    ColouredNoise noise(zLayer.noise, zSeed);
    Biquad filter;
    const bool sweeps = zLayer.cutoffTo > 0.0;
    std::vector<double> phases(zLayer.voices);
    for (size_t v = 0; v < phases.size(); ++v) phases[v] = noise.Source().Unit();  // voices start apart
    double gritLevel = 1.0, gritTarget = 1.0, gritClock = 0.0;

    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / zRate;
        double sample = 0.0;
        if (zLayer.kind == eLayerKind::noise) {
            sample = noise.Next();
        } else {
            double frequency = zFrequency;
            if (zLayer.glideTo > 0.0) {
                // Without a glide time the glide takes the whole duration; the floor of 1 ms
                // prevents a division by zero for an event of no length.
                const double span = zLayer.glideTime > 0.0 ? zLayer.glideTime : std::max(zDuration, 1e-3);
                // The glide moves by equal ratios, which the ear hears as even steps. From 440 to
                // 880 Hz with a ratio of 1, it passes about 622 Hz halfway, and it stays at the
                // target after the span.
                frequency *= std::pow(zLayer.glideTo * zLayer.ratio / zFrequency, std::min(t / span, 1.0));
            }
            if (zLayer.vibratoRate > 0.0) {
                frequency *= std::pow(2.0, zLayer.vibratoCents / 1200.0 * std::sin(TAU * zLayer.vibratoRate * t));
            }
            for (int v = 0; v < zLayer.voices; ++v) {
                // The spread runs from -0.5 to 0.5 across the voices: three voices with a detune
                // of 20 sit at -10, 0 and +10 cents.
                const double spread = zLayer.voices > 1 ? static_cast<double>(v) / (zLayer.voices - 1) - 0.5 : 0.0;
                const double step = frequency * std::pow(2.0, zLayer.detune * spread / 1200.0) / zRate;
                sample += Oscillator(zLayer.wave, phases[v], step);
                // The phase is carried from sample to sample instead of being computed from the
                // time, so the wave stays continuous while glide or vibrato changes the frequency.
                phases[v] = std::fmod(phases[v] + step, 1.0);
            }
            // Voices with unrelated phases add in power, not in amplitude, so the square root
            // keeps the loudness about the same for different voice counts.
            sample /= std::sqrt(static_cast<double>(zLayer.voices));
        }
        if (zLayer.filter != eFilter::none) {
            // Coefficients cost a sine and a cosine, so a fixed filter is set once and a sweeping
            // one every 16 samples. The sweep also moves by equal ratios: from 200 to 3200 Hz it
            // reaches 800 halfway.
            if (i == 0 || (sweeps && std::fmod(static_cast<double>(i), FILTER_STEP) == 0.0)) {
                const double cutoff =
                    sweeps ? zLayer.cutoff * std::pow(zLayer.cutoffTo / zLayer.cutoff, std::min(t / seconds, 1.0))
                           : zLayer.cutoff;
                filter.Set(zLayer.filter, cutoff, zLayer.resonance, zRate);
            }
            sample = filter.Process(sample);
        }
        if (zLayer.grit > 0.0) {
            // The clock gains one whole unit per level step: a grit of 100 at 44100 Hz picks a new
            // target between 0.25 and 1 every 441 samples. The level then closes 2% of the gap per
            // sample, which avoids clicks.
            gritClock += zLayer.grit / zRate;
            if (gritClock >= 1.0) gritClock -= 1.0, gritTarget = 0.25 + 0.75 * noise.Source().Unit();
            gritLevel += (gritTarget - gritLevel) * 0.02;
            sample *= gritLevel;
        }
        if (zLayer.tremoloRate > 0.0) {
            // The factor swings between 1 - depth and 1, so tremolo only lowers the level: a depth
            // of 0.4 moves it between 0.6 and 1.
            sample *= 1.0 - zLayer.tremoloDepth * (0.5 + 0.5 * std::sin(TAU * zLayer.tremoloRate * t));
        }
        out[i] = static_cast<float>(sample * Envelope(zLayer, t, zDuration) * zLayer.gain * zVelocity);
    }

    if (zLayer.echo <= 0.0) return out;
    const size_t dry = out.size();
    const auto delay = static_cast<size_t>(zLayer.echo * zRate);
    double level = zLayer.wet;
    // With the default wet of 0.3 and feedback of 0.4 the levels are 0.3, 0.12 and 0.048; the
    // next, 0.0192, is under the floor, which makes three repeats. An echo time shorter than one
    // sample gives a delay of 0 and no repeats.
    for (size_t repeat = 1; level >= ECHO_FLOOR && delay > 0; ++repeat, level *= zLayer.feedback) {
        out.resize(std::max(out.size(), repeat * delay + dry), 0.0f);
        for (size_t i = 0; i < dry; ++i) out[repeat * delay + i] += static_cast<float>(out[i] * level);
    }
    return out;
}

// An engine at one speed: firing pulses spread evenly over the loop, so that it repeats exactly.
std::vector<float> RenderEngine(const Layer& zLayer, size_t zLength, int zRate, uint64_t zSeed) {
    std::vector<double> cycle(zLength, 0.0);
    const double seconds = static_cast<double>(zLength) / zRate;
    // The count is rounded to whole pulses so that the loop closes, which shifts the speed
    // slightly: 30.2 Hz over 2 s would be 60.4 pulses and becomes 60, or 30 Hz.
    const int pulses = std::max(1, static_cast<int>(std::lround(zLayer.frequency * seconds)));
    const double spacing = static_cast<double>(zLength) / pulses;
    const double ring = std::max(zLayer.ring, MIN_RING);
    const double ring2 = std::max(zLayer.ring2, MIN_RING);
    const double ringTime = std::max(ring, ring2);
    const auto pulseLength = static_cast<size_t>(PULSE_RINGS * ringTime * zRate);
    Noise noise(zSeed);
    for (int j = 0; j < pulses; ++j) {
        const double start = j * spacing;
        const double strength = zLayer.firing[j % zLayer.firing.size()] * (1.0 + zLayer.burble * noise.Bipolar());
        // A pulse may start between two samples. It is written from the next whole sample, but t
        // is measured from the exact start, so the spacing stays even and is not rounded pulse by
        // pulse.
        const auto first = static_cast<size_t>(std::ceil(start));
        for (size_t k = 0; k < pulseLength; ++k) {
            const double t = (static_cast<double>(first + k) - start) / zRate;
            double value = std::exp(-t / ring) * std::sin(TAU * zLayer.body * t);
            if (zLayer.body2 > 0.0) value += 0.6 * std::exp(-t / ring2) * std::sin(TAU * zLayer.body2 * t);
            value += zLayer.pulseNoise * noise.Bipolar() * std::exp(-t / (1.5 * ring));
            // A pulse that rings past the end is wrapped to the beginning, where it would be heard
            // when the loop repeats.
            cycle[(first + k) % zLength] += strength * value;
        }
    }
    if (zLayer.hum > 0.0) {
        // A whole number of cycles lets the hum meet itself at the join: 60 pulses give 30 cycles.
        const int cycles = std::max(1, pulses / 2);
        for (size_t i = 0; i < zLength; ++i) {
            cycle[i] += zLayer.hum * std::sin(TAU * cycles * static_cast<double>(i) / zLength);
        }
    }
    // Two turns of the loop settle the filter, so the third comes out exactly periodic.
    Biquad filter;
    filter.Set(zLayer.filter, zLayer.cutoff, zLayer.resonance, zRate);
    std::vector<float> out(zLength);
    for (size_t turn = 0; turn < 3; ++turn) {
        for (size_t i = 0; i < zLength; ++i) {
            const double value = zLayer.filter != eFilter::none ? filter.Process(cycle[i]) : cycle[i];
            if (turn == 2) out[i] = static_cast<float>(value * zLayer.gain);
        }
    }
    return out;
}

// Adds a layer that lasts the whole loop: rendered a little longer, its overhang cross-fades into its start.
void AddContinuous(const Layer& zLayer, std::vector<float>& oLoop, int zRate, uint64_t zSeed) {
    const size_t length = oLoop.size();
    // An engine already repeats exactly, so it is added as it is, without a cross-fade.
    if (zLayer.kind == eLayerKind::engine) {
        const std::vector<float> engine = RenderEngine(zLayer, length, zRate, zSeed);
        for (size_t i = 0; i < length; ++i) oLoop[i] += engine[i];
        return;
    }
    // The join takes at most a quarter of the loop: a loop of 0.4 s cross-fades over 0.1 s instead
    // of 0.25.
    const auto join = static_cast<size_t>(std::min(JOIN_SECONDS * zRate, length / 4.0));
    Layer steady = zLayer;
    // A fade or an echo belonging to a single sounding would be heard again at each repeat, so the
    // layer is rendered without them.
    steady.attack = 0.0;
    steady.release = 0.0;
    steady.echo = 0.0;
    // One extra sample is asked for, so that rounding down in RenderEvent still leaves all length
    // + join samples read below.
    const std::vector<float> stream = RenderEvent(steady, static_cast<double>(length + join) / zRate + 1.0 / zRate,
                                                  zLayer.frequency, 1.0, zRate, zSeed);
    // Noise keeps its power with an equal-power fade; a plain tone keeps its shape with a straight one.
    const bool isNoisy = zLayer.kind == eLayerKind::noise || zLayer.vibratoRate > 0.0 || zLayer.voices > 1;
    for (size_t i = 0; i < length; ++i) {
        double value = stream[i];
        // The first sample of the loop is stream[length], which directly follows the last one,
        // stream[length - 1]. By the end of the join the start of the stream has taken over, so
        // neither place has a jump.
        if (i < join) {
            const double x = static_cast<double>(i) / join;
            const double in = isNoisy ? std::sin(x * std::numbers::pi / 2) : x;
            const double out = isNoisy ? std::cos(x * std::numbers::pi / 2) : 1.0 - x;
            value = stream[i] * in + stream[length + i] * out;
        }
        oLoop[i] += static_cast<float>(value);
    }
}

struct Event {
    // Points into the recipe's own layers and does not own them, so the recipe must stay unchanged
    // while events exist.
    const Layer* layer;
    double start;
    double duration;
    double frequency;
    double velocity;
};

// The notes and hits of the parts, spread over the bars.
void AddPartEvents(const Recipe& zRecipe, double zStep, std::vector<Event>& oEvents) {
    const int total = zRecipe.bars * zRecipe.stepsPerBar;
    for (const Part& part : zRecipe.parts) {
        const std::vector<Layer>& layers = zRecipe.instruments.at(part.instrument);
        const int count = static_cast<int>(part.steps.size());
        // A part shorter than the music starts over: 16 steps in 4 bars of 16 play four times. The
        // count test also keeps an empty part away from the modulo.
        for (int s = 0; s < total && count > 0; ++s) {
            const std::string& token = part.steps[s % count];
            if (token == "." || token == "-") continue;
            // The holds that follow belong to this note, also across the part's end: "A2 - - ."
            // gives 3 steps. The limit of count stops the search when all the other steps are
            // holds.
            int held = 1;
            while (held < count && part.steps[(s + held) % count] == "-") ++held;
            std::vector<std::optional<double>> notes;
            for (size_t begin = 0; begin <= token.size();) {
                const size_t plus = std::min(token.find('+', begin), token.size());
                // A chord such as "A3+C4" gives two entries. "x" and "X" are not notes and give
                // one empty entry, which makes the layer sound at its own frequency.
                notes.push_back(NoteFrequency(std::string_view(token).substr(begin, plus - begin)));
                begin = plus + 1;
            }
            const double velocity = token == "x" ? 0.7 : 1.0;
            for (const Layer& layer : layers) {
                for (const auto& note : notes) {
                    const double frequency = note ? *note * layer.ratio : layer.frequency;
                    // At a tempo of 120 with 16 steps a bar, a step is 0.125 s, so a note held for
                    // 3 steps with a gate of 0.9 lasts 0.3375 s. A duration set on the layer takes
                    // precedence.
                    const double duration = layer.duration ? *layer.duration : held * zStep * zRecipe.gate;
                    oEvents.push_back({&layer, s * zStep + layer.at, duration, frequency, velocity});
                }
            }
        }
    }
}

}  // namespace

std::vector<float> Render(const Recipe& zRecipe) {
    const int rate = zRecipe.sampleRate;
    // A bar is taken as four beats, whatever its number of steps. When there is a tempo, the
    // length comes from the bars and the recipe's own length is not used.
    const double step = zRecipe.tempo > 0.0 ? 60.0 / zRecipe.tempo * 4.0 / zRecipe.stepsPerBar : 0.0;
    const double length = zRecipe.tempo > 0.0 ? zRecipe.bars * zRecipe.stepsPerBar * step : zRecipe.length;

    std::vector<Event> events;
    std::vector<const Layer*> continuous;
    for (const Layer& layer : zRecipe.layers) {
        if (zRecipe.isLoop && !layer.duration) {
            continuous.push_back(&layer);
        } else {
            // A layer without a duration is held to the end of the sound; if the length is 0, just
            // its release is heard.
            const double duration = layer.duration ? *layer.duration : std::max(length - layer.at, 0.0);
            events.push_back({&layer, layer.at, duration, layer.frequency, 1.0});
        }
    }
    AddPartEvents(zRecipe, step, events);

    std::vector<float> mix(static_cast<size_t>(std::lround(length * rate)), 0.0f);
    uint64_t seed = zRecipe.seed;
    for (const Event& event : events) {
        const std::vector<float> samples =
            RenderEvent(*event.layer, event.duration, event.frequency, event.velocity, rate, ++seed);
        const auto start = static_cast<size_t>(std::lround(std::max(event.start, 0.0) * rate));
        // A one-shot grows to hold its longest tail, while a loop keeps its exact length.
        if (!zRecipe.isLoop) mix.resize(std::max(mix.size(), start + samples.size()), 0.0f);
        // In a loop, whatever rings past the end sounds again from the start, as it would when played round.
        for (size_t i = 0; i < samples.size() && !mix.empty(); ++i) mix[(start + i) % mix.size()] += samples[i];
    }
    for (const Layer* layer : continuous) AddContinuous(*layer, mix, rate, ++seed);

    if (!zRecipe.isLoop) {
        // The fade counts back from the end, so the very last sample becomes 0. At 44100 Hz it
        // covers 220 samples, or the whole sound if that is shorter.
        const auto fade = std::min(static_cast<size_t>(FADE_OUT_SECONDS * rate), mix.size());
        for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    float peak = 0.0f;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    // A silent mix has no peak to divide by and is returned as it is. Otherwise the loudest sample
    // is brought to the wanted level: -1 dB gives about 0.891.
    if (peak > 0.0f) {
        const auto scale = static_cast<float>(std::pow(10.0, zRecipe.peakDecibels / 20.0) / peak);
        for (float& sample : mix) sample *= scale;
    }
    return mix;
}

}  // namespace sound_builder
