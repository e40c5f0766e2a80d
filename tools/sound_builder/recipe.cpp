/*
 * Turns the text of a sound recipe into a Recipe, one line at a time, and stops at the first line
 * it cannot use. ParseRecipe strips the comment, splits the line into words and lets the first
 * word decide: a setting of the whole sound, an instrument, a part, or else the kind of a layer.
 * Layer and instrument lines share ParseLayer, which hands each key=value word to SetKey.
 * Instruments must be declared before the parts that play them, because each part line looks its
 * instrument up at once. Checks that involve several settings wait until all lines are read, so
 * those settings may come in any order.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <sstream>

namespace sound_builder {
namespace {

// Runs of spaces and tabs count as one separator, so columns can be aligned freely, and a blank
// line gives an empty list.
std::vector<std::string> Words(std::string_view zLine) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(zLine)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::optional<double> Number(std::string_view zText) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(zText.data(), zText.data() + zText.size(), value);
    // The whole text must be used up: "12" passes, while "12x" and an empty text are refused
    // rather than read in part.
    if (error != std::errc() || end != zText.data() + zText.size()) return std::nullopt;
    return value;
}

// A number, or a note name where a frequency is asked for.
std::optional<double> Frequency(std::string_view zText) {
    // The number is tried first, so "440" is taken as hertz and "A4" goes on to the note lookup,
    // which also gives 440.
    if (auto number = Number(zText)) return number;
    return NoteFrequency(zText);
}

template <class E>
std::optional<E> Choice(std::string_view zText, std::initializer_list<std::pair<std::string_view, E>> zChoices) {
    // Names must match exactly, including case; a name that is not listed gives nullopt, which
    // SetKey turns into a refused key.
    for (const auto& [name, value] : zChoices) {
        if (name == zText) return value;
    }
    return std::nullopt;
}

// Sets one key of a layer; false for an unknown key or a bad value.
bool SetKey(Layer& oLayer, std::string_view zKey, std::string_view zValue) {
    // The field is written only after the text has parsed, so a bad value leaves the default in
    // place.
    const auto number = [&](double& oField) {
        const auto value = Number(zValue);
        if (value) oField = *value;
        return value.has_value();
    };
    const auto frequency = [&](double& oField) {
        const auto value = Frequency(zValue);
        if (value) oField = *value;
        return value.has_value();
    };
    if (zKey == "at") return number(oLayer.at);
    // The optional has to hold a value before number can write into it. Having one also matters
    // later: in a loop, a layer with its own duration sounds as an event instead of running
    // through the whole loop.
    if (zKey == "dur") return number(oLayer.duration.emplace());
    if (zKey == "attack") return number(oLayer.attack);
    if (zKey == "decay") return number(oLayer.decay);
    if (zKey == "release") return number(oLayer.release);
    if (zKey == "gain") return number(oLayer.gain);
    if (zKey == "freq") return frequency(oLayer.frequency);
    if (zKey == "to") return frequency(oLayer.glideTo);
    if (zKey == "glide") return number(oLayer.glideTime);
    if (zKey == "ratio") return number(oLayer.ratio);
    if (zKey == "detune") return number(oLayer.detune);
    if (zKey == "vibrato") return number(oLayer.vibratoRate);
    if (zKey == "vibrato_cents") return number(oLayer.vibratoCents);
    if (zKey == "cutoff") return frequency(oLayer.cutoff);
    if (zKey == "cutoff_to") return frequency(oLayer.cutoffTo);
    if (zKey == "q") return number(oLayer.resonance);
    if (zKey == "grit") return number(oLayer.grit);
    if (zKey == "tremolo") return number(oLayer.tremoloRate);
    if (zKey == "tremolo_depth") return number(oLayer.tremoloDepth);
    if (zKey == "body") return number(oLayer.body);
    if (zKey == "ring") return number(oLayer.ring);
    if (zKey == "body2") return number(oLayer.body2);
    if (zKey == "ring2") return number(oLayer.ring2);
    if (zKey == "burble") return number(oLayer.burble);
    if (zKey == "breath") return number(oLayer.pulseNoise);
    if (zKey == "hum") return number(oLayer.hum);
    if (zKey == "echo") return number(oLayer.echo);
    if (zKey == "feedback") return number(oLayer.feedback);
    if (zKey == "wet") return number(oLayer.wet);
    if (zKey == "voices") {
        double voices = 1;
        // The renderer divides by the square root of the voice count, so values below 1 are
        // refused. A fraction is cut off: 2.7 gives 2 voices.
        if (!number(voices) || voices < 1) return false;
        oLayer.voices = static_cast<int>(voices);
        return true;
    }
    if (zKey == "wave") {
        const auto wave = Choice<eWave>(
            zValue,
            {{"sine", eWave::sine}, {"square", eWave::square}, {"saw", eWave::saw}, {"triangle", eWave::triangle}});
        if (wave) oLayer.wave = *wave;
        return wave.has_value();
    }
    if (zKey == "color") {
        const auto noise =
            Choice<eNoise>(zValue, {{"white", eNoise::white}, {"pink", eNoise::pink}, {"brown", eNoise::brown}});
        if (noise) oLayer.noise = *noise;
        return noise.has_value();
    }
    if (zKey == "filter") {
        const auto filter = Choice<eFilter>(
            zValue, {{"lowpass", eFilter::lowpass}, {"highpass", eFilter::highpass}, {"bandpass", eFilter::bandpass}});
        if (filter) oLayer.filter = *filter;
        return filter.has_value();
    }
    if (zKey == "firing") {
        // The default single pulse has to go first, or the listed strengths would be added after
        // it.
        oLayer.firing.clear();
        std::string list(zValue);
        // For "1,0.8" the first pass reads up to the comma at 1 and moves to 2; the second finds
        // no comma, reads to the end at 5 and moves to 6, which stops the loop. Because the test
        // is <=, a trailing comma leads to one more pass over an empty item, and the list is
        // refused.
        for (size_t start = 0; start <= list.size();) {
            const size_t comma = std::min(list.find(',', start), list.size());
            const auto value = Number(std::string_view(list).substr(start, comma - start));
            if (!value) return false;
            oLayer.firing.push_back(*value);
            start = comma + 1;
        }
        return !oLayer.firing.empty();
    }
    return false;
}

std::optional<Layer> ParseLayer(std::string_view zKind, const std::vector<std::string>& zWords, size_t zFirst,
                                std::string& oError) {
    // zFirst is the index of the first key=value word: 1 on a plain layer line, 3 after
    // "instrument NAME KIND".
    const auto kind = Choice<eLayerKind>(
        zKind, {{"tone", eLayerKind::tone}, {"noise", eLayerKind::noise}, {"engine", eLayerKind::engine}});
    if (!kind) {
        oError = "unknown layer kind " + std::string(zKind);
        return std::nullopt;
    }
    Layer layer;
    layer.kind = *kind;
    for (size_t i = zFirst; i < zWords.size(); ++i) {
        const std::string& word = zWords[i];
        // The word is split at its first equals sign. Keys are applied from left to right, so when
        // one is repeated the last value stays.
        const size_t equals = word.find('=');
        if (equals == std::string::npos || !SetKey(layer, word.substr(0, equals), word.substr(equals + 1))) {
            oError = "cannot use " + word;
            return std::nullopt;
        }
    }
    return layer;
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view zNote) {
    static constexpr std::string_view LETTERS = "C D EF G A B";  // semitones above C
    if (zNote.size() < 2) return std::nullopt;
    const size_t letter = LETTERS.find(zNote[0]);
    // The gaps in LETTERS stand for the black keys and would be found as a match, so a space is
    // turned away explicitly.
    if (letter == std::string_view::npos || zNote[0] == ' ') return std::nullopt;
    int semitone = static_cast<int>(letter);
    // An accidental moves the semitone by one and is skipped: "F#4" gives 5 + 1 = 6, "Bb3" gives
    // 11 - 1 = 10.
    size_t at = 1;
    if (zNote[at] == '#')
        ++semitone, ++at;
    else if (zNote[at] == 'b')
        --semitone, ++at;
    // What is left must be a whole octave number, so "A#" fails on the empty rest. A negative
    // octave is accepted.
    const auto octave = Number(zNote.substr(at));
    if (!octave || *octave != std::floor(*octave)) return std::nullopt;
    // MIDI numbers put C4 at 60 and A4 at 69. "A4" gives 12 * 5 + 9 = 69 and so 440 Hz; "C4" gives
    // 60, nine semitones lower, about 261.6 Hz.
    const double midi = 12.0 * (*octave + 1.0) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::optional<Recipe> ParseRecipe(std::string_view zText, std::string& oError) {
    Recipe recipe;
    std::istringstream lines{std::string(zText)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so the number in an error matches the one in a
        // text editor.
        ++lineNumber;
        // A comment starts a line or follows a space; sharps such as "F#4" stay.
        for (size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1)) {
            // In "tone freq=F#4 # bright" the first # follows an F and stays; the second follows a
            // space, and the line is cut there.
            if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
                line.erase(hash);
                break;
            }
        }
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        const std::string& key = words[0];
        std::string reason;
        // A setting takes exactly one number, which is converted to the field's own type, so a
        // fraction given for an int field is cut off.
        const auto value = [&](auto& oField) {
            if (words.size() != 2 || !Number(words[1])) return false;
            oField = static_cast<std::remove_reference_t<decltype(oField)>>(*Number(words[1]));
            return true;
        };
        bool isGood = true;
        if (key == "length")
            isGood = value(recipe.length);
        else if (key == "peak")
            isGood = value(recipe.peakDecibels);
        else if (key == "rate")
            isGood = value(recipe.sampleRate);
        else if (key == "seed")
            isGood = value(recipe.seed);
        else if (key == "tempo")
            isGood = value(recipe.tempo);
        else if (key == "steps")
            isGood = value(recipe.stepsPerBar);
        else if (key == "bars")
            isGood = value(recipe.bars);
        else if (key == "gate")
            isGood = value(recipe.gate);
        else if (key == "loop")
            recipe.isLoop = words.size() == 1;
        else if (key == "instrument" && words.size() >= 3) {
            auto layer = ParseLayer(words[2], words, 3, reason);
            // A further line with the same instrument name adds a layer, so one note can sound
            // several layers together.
            if (layer) recipe.instruments[words[1]].push_back(*layer);
            isGood = layer.has_value();
        } else if (key == "part" && words.size() >= 3) {
            if (!recipe.instruments.contains(words[1])) {
                reason = "no instrument " + words[1];
                isGood = false;
            }
            // Further lines for the same instrument carry its part on.
            auto found = std::ranges::find(recipe.parts, words[1], &Part::instrument);
            Part& part = found != recipe.parts.end() ? *found : recipe.parts.emplace_back(Part{words[1], {}});
            for (size_t i = 2; i < words.size(); ++i) {
                // Bar lines are there for the reader and are dropped; they do not check or change
                // the number of steps in a bar.
                if (words[i] != "|") part.steps.push_back(words[i]);
            }
        } else {
            // A first word that fits nothing above is tried as a layer kind. An "instrument" or
            // "part" line with fewer than three words also ends here and is reported as an unknown
            // kind.
            auto layer = ParseLayer(key, words, 1, reason);
            if (layer) recipe.layers.push_back(*layer);
            isGood = layer.has_value();
        }
        if (!isGood) {
            // ParseLayer and the part branch give their own reason; a plain setting leaves it
            // empty and is named by its key.
            oError = "line " + std::to_string(lineNumber) + ": " + (reason.empty() ? "cannot use " + key : reason);
            return std::nullopt;
        }
    }
    if (recipe.tempo > 0.0 && recipe.bars <= 0) {
        oError = "music needs its number of bars";
        return std::nullopt;
    }
    // With a tempo the length follows from the bars, so a loop needs an explicit length only when
    // it has no tempo.
    if (recipe.isLoop && recipe.tempo <= 0.0 && recipe.length <= 0.0) {
        oError = "a loop needs its length";
        return std::nullopt;
    }
    return recipe;
}

}  // namespace sound_builder
