// The simulation's own seeded random sequence: the same seed always gives the same drive.
#pragma once

#include <cstdint>

namespace sim {

class Rng {
public:
    explicit Rng(uint64_t zSeed = 1) { Seed(zSeed); }
    void Seed(uint64_t zSeed) {
        m_state = zSeed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
        Next();
    }
    uint32_t Next() {
        // splitmix64 reduced to 32 bits: small state, good spread, cheap.
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }  // from 0, below 1
    float Range(float zMin, float zMax) { return zMin + (zMax - zMin) * Value(); }
    int Range(int zMin, int zEnd) { return zEnd <= zMin ? zMin : zMin + static_cast<int>(Next() % (zEnd - zMin)); }
    bool Chance(float zProbability) { return Value() < zProbability; }

private:
    uint64_t m_state = 0;
};

}  // namespace sim
