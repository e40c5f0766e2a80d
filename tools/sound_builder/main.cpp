// Builds one sound: korvane-sound-builder RECIPE OUTPUT.wav
#include <cmath>
#include <iostream>

#include "platform/audio/wav.h"
#include "platform/core/files.h"
#include "synth.h"

int main(int zCount, char** zArguments) {
    if (zCount != 3) {
        std::cerr << "usage: " << zArguments[0] << " RECIPE OUTPUT.wav\n";
        return 2;
    }
    const platform::Path recipeFile = zArguments[1];
    const std::optional<std::string> text = platform::Files::Read(recipeFile);
    // This text stands for the case where the file cannot be read, since ParseRecipe is then not
    // called; when parsing fails, ParseRecipe replaces it.
    std::string reason = "cannot read it";
    const std::optional<sound_builder::Recipe> recipe = text ? sound_builder::ParseRecipe(*text, reason) : std::nullopt;
    if (!recipe) {
        std::cerr << recipeFile.string() << ": " << reason << "\n";
        return 1;
    }
    const std::vector<float> samples = sound_builder::Render(*recipe);
    platform::WavSamples sound{.channels = 1, .sampleRate = recipe->sampleRate, .samples = {}};
    sound.samples.reserve(samples.size());
    for (float sample : samples) {
        // Clamping first keeps the rounded value inside 16 bits: 1.0 becomes 32767, -1.0 becomes
        // -32767 and 0.5 becomes 16384, while a louder sample is flattened at the limit instead of
        // wrapping round.
        sound.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    }
    return platform::Files::Write(zArguments[2], platform::EncodeWav(sound)) ? 0 : 1;
}
