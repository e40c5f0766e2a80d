/*
 * Draws numbers from four words of state, which Seed fills and each Next advances; Value and the
 * integer Range take exactly one Next per draw, except that an empty range takes none.
 */
#include "platform/core/random.h"

#include <bit>
#include <random>

namespace platform {

Random& Random::Shared() {
    static Random s_shared = [] {
        std::random_device entropy;
        return Random(uint64_t{entropy()} << 32 | entropy());
    }();
    return s_shared;
}

// SplitMix64 spreads the seed, so that neighbouring seeds give unrelated sequences.
void Random::Seed(uint64_t zSeed) {
    for (uint32_t& word : m_state) {
        uint64_t mixed = zSeed += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        word = static_cast<uint32_t>(mixed >> 32);
    }
}

// xoshiro128**
uint32_t Random::Next() {
    auto& [a, b, c, d] = m_state;
    const uint32_t result = std::rotl(b * 5, 7) * 9;
    const uint32_t shifted = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 11);
    return result;
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int Random::Range(int zMin, int zEnd) {
    if (zEnd <= zMin) return zMin;
    // Widened first, since zEnd - zMin can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{zEnd} - zMin);
    // Scales instead of taking a remainder: a span of 6 and a draw of 0x80000000 give 3.
    return static_cast<int>(zMin + static_cast<int64_t>(span * Next() >> 32));
}

}  // namespace platform
