// The one sound file format of the game: 16-bit PCM WAV, read by the game and written by the sound builder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct WavSamples {
    int channels = 1;
    int sampleRate = 44100;        // frames a second
    std::vector<int16_t> samples;  // interleaved when there are two channels

    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    float Seconds() const { return sampleRate > 0 ? static_cast<float>(Frames()) / sampleRate : 0.0f; }
};

// Only 16-bit PCM with one or two channels; anything else gives nothing and a reason in oError.
std::optional<WavSamples> ParseWav(std::string_view zBytes, std::string& oError);
std::string EncodeWav(const WavSamples& zSound);

}  // namespace platform
