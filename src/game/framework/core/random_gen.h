// Named random channels: each repeats its own sequence from its own seed, whatever the others draw in between.
#pragma once

#include <deque>
#include <string>

#include "platform/core/random.h"

namespace Tessarine {

struct RandomChannel {
    std::string mName;
    platform::Random::State mState{};

    void SetSeed(int32_t zSeed);
    float Range(float zMin, float zMax);
    int Range(int zMin, int zEnd);  // never zEnd
};

class RandomGen {
public:
    // The channel with exactly that name; a new one is seeded from the whole seconds of game time.
    static RandomChannel& GetChannel(std::string_view zName);

private:
    std::deque<RandomChannel> m_channels;  // in creation order; a deque keeps references valid
};

}  // namespace Tessarine
