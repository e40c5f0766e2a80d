/*
 * Gives named channels independent sequences although one shared generator does all the drawing. A
 * channel stores only a generator state, which is loaded before a draw and saved after it.
 */
#include "game/framework/core/random_gen.h"

#include <algorithm>

#include "platform/core/run_scope.h"
#include "platform/scene/time.h"

namespace Tessarine {
namespace {

constexpr int32_t SEED_OFFSET = 240;

// A draw runs the shared generator from the channel's state and keeps where it ended.
template <class Draw>
auto DrawFrom(platform::Random::State& zState, const Draw& zDraw) {
    platform::Random& generator = platform::Random::Shared();
    // The shared generator is left where this draw ended; its earlier state is not put back.
    generator.SetState(zState);
    const auto value = zDraw(generator);
    zState = generator.GetState();
    return value;
}

}  // namespace

void RandomChannel::SetSeed(int32_t zSeed) {
    platform::Random& generator = platform::Random::Shared();
    // Widened to 64 bits before the offset is added, so the largest seed cannot overflow. Seed 10
    // becomes 250.
    generator.Seed(static_cast<uint64_t>(static_cast<int64_t>(zSeed) + SEED_OFFSET));
    mState = generator.GetState();
}

float RandomChannel::Range(float zMin, float zMax) {
    return DrawFrom(mState, [&](platform::Random& zRandom) { return zRandom.Range(zMin, zMax); });
}

int RandomChannel::Range(int zMin, int zEnd) {
    return DrawFrom(mState, [&](platform::Random& zRandom) { return zRandom.Range(zMin, zEnd); });
}

RandomChannel& RandomGen::GetChannel(std::string_view zName) {
    auto& channels = platform::RunScoped<RandomGen>().m_channels;
    const auto found = std::ranges::find(channels, zName, &RandomChannel::mName);
    if (found != channels.end()) return *found;
    RandomChannel& channel = channels.emplace_back(RandomChannel{std::string(zName)});
    // Channels first requested within the same second start from the same seed; call SetSeed where
    // they must differ.
    channel.SetSeed(static_cast<int32_t>(platform::Time::SinceStart()));
    return channel;
}

}  // namespace Tessarine
