// A small, fast pseudo-random generator whose whole state can be saved and restored.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class Random {
public:
    using State = std::array<uint32_t, 4>;

    explicit Random(uint64_t zSeed) { Seed(zSeed); }

    // The generator for draws that nobody needs to repeat. It starts from the system's entropy unless it is seeded.
    static Random& Shared();

    void Seed(uint64_t zSeed);
    const State& GetState() const { return m_state; }
    void SetState(const State& zState) { m_state = zState; }

    uint32_t Next();
    float Value();  // from 0, below 1
    float Range(float zMin, float zMax) { return zMin + (zMax - zMin) * Value(); }
    int Range(int zMin, int zEnd);  // never zEnd; zMin when the range is empty

private:
    State m_state;
};

}  // namespace platform
