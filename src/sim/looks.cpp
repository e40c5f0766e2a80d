#include "sim/looks.h"

#include <array>

namespace sim {

namespace {

constexpr glm::vec3 C(int zHex) {
    return glm::vec3(((zHex >> 16) & 255) / 255.0f, ((zHex >> 8) & 255) / 255.0f, (zHex & 255) / 255.0f);
}

// Index: Casino, City, Classic, Desert, Harbour, Industrial, Marina, NeonHighway, Rural, (Split), (Finish), OnBoarding.
const std::array<Look, 12> s_looks = {{
    // Casino: night, gold and magenta.
    {C(0x0b0520), C(0x5a1a6e), C(0xff4fb0), C(0x1a0f26), C(0x231433), C(0x3b2a12), C(0x22202a), C(0xffd24a),
     C(0xffc21a), C(0xd0208f), 180, 520, 1.0f, 0.3f},
    // City: late afternoon, towers.
    {C(0x3f78c8), C(0xf2c49a), C(0xffb060), C(0x5e6b4e), C(0x6d7a58), C(0x8f8a80), C(0x3a3d44), C(0xf4f4f0),
     C(0xd8dade), C(0xd83a2c), 220, 600, 0.9f, 0.15f},
    // Classic: flat retro colours.
    {C(0x2aa8f0), C(0xa8e8ff), C(0xfff0a0), C(0x38b03c), C(0x2e9a32), C(0xe8d070), C(0x505058), C(0xffffff),
     C(0xffffff), C(0xe82020), 260, 650, 0.8f, 0.0f},
    // Desert: red mesas, hot haze.
    {C(0x4a90d0), C(0xf6d2a0), C(0xfff2c0), C(0xc8643a), C(0xd87848), C(0xe0a070), C(0x5a4a42), C(0xfff4d8),
     C(0x9a5a3a), C(0xf0e0c0), 240, 640, 0.7f, 0.35f},
    // Harbour: dusk, cranes and containers.
    {C(0x283a6a), C(0xf08a5a), C(0xff7040), C(0x3a4450), C(0x2c3440), C(0x5a5a5a), C(0x30333a), C(0xffe070),
     C(0xf0b020), C(0x2a2a2a), 200, 560, 1.0f, 0.2f},
    // Industrial: smog, tanks, chimneys.
    {C(0x6a6a5a), C(0xb8b090), C(0xd8c890), C(0x4a4a40), C(0x56564a), C(0x6a6452), C(0x3c3c3a), C(0xf0e060),
     C(0xc0b020), C(0x202020), 150, 470, 1.0f, 0.1f},
    // Marina: turquoise water, palms, yachts.
    {C(0x1e8ad8), C(0xb8f0f0), C(0xfffae0), C(0x20b8b8), C(0x40d0c8), C(0xf0e0b0), C(0x3c4650), C(0xffffff),
     C(0xffffff), C(0x1a6ad0), 260, 660, 0.8f, 0.4f},
    // NeonHighway: black, cyan and pink arches.
    {C(0x000000), C(0x1a0830), C(0xff2a9a), C(0x05050c), C(0x0a0a18), C(0x101030), C(0x0c0c14), C(0x20f0ff),
     C(0x20e8ff), C(0xff2aa0), 190, 560, 1.2f, 0.0f},
    // Rural: fields, barns, turbines.
    {C(0x5aa0e8), C(0xe0f0e8), C(0xfff8d8), C(0x6aa83a), C(0xc8b040), C(0x7a9a4a), C(0x45474c), C(0xffffff),
     C(0x8a6a40), C(0xe8e8e8), 250, 650, 0.9f, 0.6f},
    // Split: not a place of its own; reads City.
    {C(0x3f78c8), C(0xf2c49a), C(0xffb060), C(0x5e6b4e), C(0x6d7a58), C(0x8f8a80), C(0x3a3d44), C(0xf4f4f0),
     C(0xd8dade), C(0xd83a2c), 220, 600, 0.9f, 0.15f},
    // Finish: reads City.
    {C(0x3f78c8), C(0xf2c49a), C(0xffb060), C(0x5e6b4e), C(0x6d7a58), C(0x8f8a80), C(0x3a3d44), C(0xf4f4f0),
     C(0xd8dade), C(0xd83a2c), 220, 600, 0.9f, 0.15f},
    // OnBoarding: a clean test track, bright and friendly.
    {C(0x4aa0f0), C(0xe8f4ff), C(0xffffff), C(0x7ac060), C(0x8ad070), C(0xd8d8d0), C(0x484a50), C(0xffffff),
     C(0xff8a1a), C(0xffffff), 260, 660, 0.8f, 0.2f},
}};

}  // namespace

const Look& LookFor(int zStage) {
    if (zStage < 0 || zStage >= static_cast<int>(s_looks.size())) return s_looks[eStage_City];
    return s_looks[zStage];
}

Look BlendLooks(int zFrom, int zTo, float zBlend) {
    const Look& a = LookFor(zFrom);
    const Look& b = LookFor(zTo);
    auto m = [&](const glm::vec3& zA, const glm::vec3& zB) { return glm::mix(zA, zB, zBlend); };
    auto f = [&](float zA, float zB) { return zA + (zB - zA) * zBlend; };
    return {m(a.skyTop, b.skyTop),
            m(a.skyHorizon, b.skyHorizon),
            m(a.sun, b.sun),
            m(a.ground, b.ground),
            m(a.groundAlt, b.groundAlt),
            m(a.verge, b.verge),
            m(a.road, b.road),
            m(a.marking, b.marking),
            m(a.barrier, b.barrier),
            m(a.barrierAlt, b.barrierAlt),
            f(a.fogStart, b.fogStart),
            f(a.fogEnd, b.fogEnd),
            f(a.barrierHeight, b.barrierHeight),
            f(a.groundWave, b.groundWave)};
}

}  // namespace sim
