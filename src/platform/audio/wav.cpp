/*
 * Turns the bytes of a WAV file into samples, and samples back into such bytes. Parsing walks the
 * chunks from front to back, remembers the format when it meets one, and returns at the first data
 * chunk, so whatever follows that goes unread. Encoding writes a 44-byte header and then the
 * samples as they lie in memory.
 */
#include "platform/audio/wav.h"

#include <cstring>

namespace platform {
namespace {

constexpr uint16_t PCM_FORMAT = 1;
constexpr uint16_t EXTENSIBLE_FORMAT = 0xFFFE;
constexpr uint16_t BITS = 16;

// The file is little-endian, as is every machine the game runs on.
template <class T>
T ReadAt(std::string_view zBytes, size_t zOffset) {
    // Copied rather than cast, since a field can lie at an unaligned address. Nothing checks the
    // range here: the caller must know that sizeof(T) bytes follow zOffset.
    T value{};
    std::memcpy(&value, zBytes.data() + zOffset, sizeof(T));
    return value;
}

template <class T>
void Append(std::string& oBytes, T zValue) {
    oBytes.append(reinterpret_cast<const char*>(&zValue), sizeof(T));
}

}  // namespace

std::optional<WavSamples> ParseWav(std::string_view zBytes, std::string& oError) {
    if (zBytes.size() < 12 || zBytes.substr(0, 4) != "RIFF" || zBytes.substr(8, 4) != "WAVE") {
        oError = "not a WAV file";
        return std::nullopt;
    }
    WavSamples sound;
    bool hasFormat = false;
    for (size_t at = 12; at + 8 <= zBytes.size();) {
        const std::string_view id = zBytes.substr(at, 4);
        const size_t size = ReadAt<uint32_t>(zBytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction can't wrap below
        // zero.
        if (size > zBytes.size() - body) {
            oError = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        // A longer format chunk passes too; its extra bytes are skipped with the rest of the
        // chunk.
        if (id == "fmt " && size >= 16) {
            const auto format = ReadAt<uint16_t>(zBytes, body);
            sound.channels = ReadAt<uint16_t>(zBytes, body + 2);
            sound.sampleRate = static_cast<int>(ReadAt<uint32_t>(zBytes, body + 4));
            const auto bits = ReadAt<uint16_t>(zBytes, body + 14);
            if ((format != PCM_FORMAT && format != EXTENSIBLE_FORMAT) || bits != BITS || sound.channels < 1 ||
                sound.channels > 2 || sound.sampleRate <= 0) {
                oError = "only 16-bit PCM with one or two channels is supported";
                return std::nullopt;
            }
            hasFormat = true;
        } else if (id == "data") {
            if (!hasFormat) {
                oError = "the samples come before their format";
                return std::nullopt;
            }
            // Rounds down to whole frames: 10 bytes of stereo hold 5 samples, which is 2 frames,
            // so 4 samples are kept.
            sound.samples.resize(size / sizeof(int16_t) / sound.channels * sound.channels);
            std::memcpy(sound.samples.data(), zBytes.data() + body, sound.samples.size() * sizeof(int16_t));
            return sound;
        }
        // A 5-byte chunk is followed by one padding byte that its size doesn't count, so the next
        // header starts 6 bytes after body.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    oError = "no samples";
    return std::nullopt;
}

std::string EncodeWav(const WavSamples& zSound) {
    const auto dataSize = static_cast<uint32_t>(zSound.samples.size() * sizeof(int16_t));
    const auto blockAlign = static_cast<uint16_t>(zSound.channels * sizeof(int16_t));
    std::string bytes = "RIFF";
    // Counts everything after this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    Append<uint32_t>(bytes, 36 + dataSize);
    bytes += "WAVEfmt ";
    Append<uint32_t>(bytes, 16);
    Append<uint16_t>(bytes, PCM_FORMAT);
    Append<uint16_t>(bytes, static_cast<uint16_t>(zSound.channels));
    Append<uint32_t>(bytes, static_cast<uint32_t>(zSound.sampleRate));
    Append<uint32_t>(bytes, static_cast<uint32_t>(zSound.sampleRate) * blockAlign);
    Append<uint16_t>(bytes, blockAlign);
    Append<uint16_t>(bytes, BITS);
    bytes += "data";
    Append<uint32_t>(bytes, dataSize);
    bytes.append(reinterpret_cast<const char*>(zSound.samples.data()), dataSize);
    return bytes;
}

}  // namespace platform
