/*
 * Computes a stage's surroundings as colours by direction, paints them into textures and keeps
 * those per stage. RegisterEnvironment only stores the description; the first EnvironmentFor call
 * paints it through PaintEnvironment, uploads the four images and caches them. The functions that
 * turn a texel into a direction and those that turn a direction into coordinates are inverses, so
 * a change to one needs the same change in its partner. The registry has no lock, so callers must
 * not use it from several threads at once.
 */
#include "game/engine/art/environment_maps.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>

namespace Tessarine::Game::KVEngine::Art {
namespace {

// Each block covers 360 / 96 = 3.75 degrees of heading.
constexpr int SKYLINE_BLOCKS = 96;  // silhouettes around the horizon
constexpr int WINDOW_ROWS = 40;     // rows of windows between the horizon and the zenith
constexpr int BLUR_PASSES = 3;

// Text that does not parse as a colour becomes white, and any alpha is dropped.
platform::Vec3 Rgb(const std::string& zHtml) {
    return platform::Vec3(platform::ParseHtmlColor(zHtml).value_or(platform::WHITE));
}

// A repeatable pseudo-random number from 0 to 1, both included, so a stage shows the same skyline
// whenever it is painted. The arithmetic is unsigned because it relies on wrapping round.
float Hash(int zA, int zB) {
    uint32_t h = static_cast<uint32_t>(zA) * 73856093u ^ static_cast<uint32_t>(zB) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

uint8_t Byte(float zValue) { return static_cast<uint8_t>(std::clamp(zValue, 0.0f, 1.0f) * 255.0f + 0.5f); }

// zIndex counts pixels, not bytes, and oPixels must already have its full size.
void Put(std::vector<uint8_t>& oPixels, size_t zIndex, platform::Vec3 zColor) {
    oPixels[zIndex * 4 + 0] = Byte(zColor.r);
    oPixels[zIndex * 4 + 1] = Byte(zColor.g);
    oPixels[zIndex * 4 + 2] = Byte(zColor.b);
    oPixels[zIndex * 4 + 3] = 255;
}

// The direction of a panorama texel's centre.
platform::Vec3 PanoramaDirection(int zX, int zY, int zWidth, int zHeight) {
    const float u = (static_cast<float>(zX) + 0.5f) / static_cast<float>(zWidth);
    // Rows are even steps in y, the sine of elevation, not in angle. The top row of 64 has y = 1 -
    // 2 * 0.5 / 64, about 0.98.
    const float y = 1.0f - 2.0f * (static_cast<float>(zY) + 0.5f) / static_cast<float>(zHeight);
    const float heading = (u - 0.5f) * glm::two_pi<float>();
    // The horizontal length that makes the result a unit vector; the max guards the root against a
    // rounding error below zero.
    const float across = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {std::sin(heading) * across, y, std::cos(heading) * across};
}

// The direction of a paraboloid texel's centre; texels outside the disc take the rim's direction.
platform::Vec3 ParaboloidDirection(int zX, int zY, bool zFront) {
    platform::Vec2 p{2.0f * (static_cast<float>(zX) + 0.5f) / PARABOLOID_SIZE - 1.0f,
                     1.0f - 2.0f * (static_cast<float>(zY) + 0.5f) / PARABOLOID_SIZE};
    const float reach = glm::length(p);
    // Giving the corners the rim's colour keeps linear filtering at the rim from mixing in a
    // foreign one.
    if (reach > 1.0f) p /= reach;
    // At the disc's centre this gives z = 0.5 and, once normalised, the straight axis; at the rim
    // it gives 0, so front and back meet in the same directions.
    const float z = 0.5f - 0.5f * glm::dot(p, p);
    return glm::normalize(platform::Vec3(p.x, p.y, zFront ? z : -z));
}

// Box blur along x (wrapping round the heading) and then y (clamped), on float colours.
void Blur(std::vector<platform::Vec3>& ioColors, int zWidth, int zHeight, int zRadius) {
    // A separate buffer is needed because each sum reads neighbours that must not be blurred yet.
    std::vector<platform::Vec3> pass(ioColors.size());
    for (int y = 0; y < zHeight; ++y) {
        for (int x = 0; x < zWidth; ++x) {
            platform::Vec3 sum(0.0f);
            // Adding zWidth keeps the index from going negative: with width 32, x = 0 and d = -1
            // give column 31. This holds while zRadius is no more than zWidth.
            for (int d = -zRadius; d <= zRadius; ++d) sum += ioColors[y * zWidth + (x + d + zWidth) % zWidth];
            pass[y * zWidth + x] = sum / static_cast<float>(2 * zRadius + 1);
        }
    }
    for (int y = 0; y < zHeight; ++y) {
        for (int x = 0; x < zWidth; ++x) {
            platform::Vec3 sum(0.0f);
            for (int d = -zRadius; d <= zRadius; ++d) sum += pass[std::clamp(y + d, 0, zHeight - 1) * zWidth + x];
            ioColors[y * zWidth + x] = sum / static_cast<float>(2 * zRadius + 1);
        }
    }
}

// The source is kept so that painting can wait; null maps mean it has not happened yet.
struct Registered {
    EnvironmentSource source;
    std::unique_ptr<EnvironmentMaps> maps;
};

// Built on the first call, so it is ready even for a registration made during static
// initialisation.
std::map<std::string, Registered>& Registry() {
    static std::map<std::string, Registered> s_registry;
    return s_registry;
}

std::shared_ptr<platform::Texture> Upload(int zWidth, int zHeight, const std::vector<uint8_t>& zPixels,
                                          platform::eTextureWrap zWrap) {
    return platform::Texture::FromPixels(zWidth, zHeight, zPixels, platform::eTextureFilter::linear, zWrap);
}

}  // namespace

// The sine of elevation picks ground, skyline or sky. Only the sky adds the sun, so silhouettes
// hide it, and the result may exceed 1.
platform::Vec3 EnvironmentColor(const EnvironmentSource& zSource, platform::Vec3 zToSun, platform::Vec3 zDirection) {
    const platform::Vec3 d = glm::normalize(zDirection);
    const float height = d.y;
    if (height < 0.0f) {
        // The ground out to the horizon, the road straight below.
        const float down = std::min(1.0f, -height * 3.0f);
        // At the horizon this is mostly sky colour, which softens the seam. Full road colour is
        // reached at a sine of -1/3, about 19 degrees down.
        return glm::mix(Rgb(zSource.skyHorizon) * 0.8f + Rgb(zSource.ground) * 0.2f,
                        glm::mix(Rgb(zSource.ground), Rgb(zSource.road), down * down), std::sqrt(down));
    }
    const float heading = std::atan2(d.x, d.z) / glm::two_pi<float>() + 0.5f;
    // A heading of exactly 1 gives block 96, which the remainder folds back to 0.
    const int block = static_cast<int>(heading * SKYLINE_BLOCKS) % SKYLINE_BLOCKS;
    // Multiplying two hashes makes tall blocks rare. With a skylineHeight of 0.08, silhouettes
    // stand from 0.02 to 0.08 high.
    const float skyline = zSource.skylineHeight * (0.25f + 0.75f * Hash(block, 7) * Hash(block, 11));
    if (height < skyline) {
        // A silhouette, with a few lit windows in rows and columns of its own.
        const int row = static_cast<int>(height * WINDOW_ROWS / std::max(zSource.skylineHeight, 0.01f) * 4.0f);
        const int column = static_cast<int>(heading * SKYLINE_BLOCKS * 4.0f);
        // The parity test leaves every other cell dark, so a lightsLit of 0.3 lights about 15 % of
        // all cells.
        const bool lit = Hash(column, row) < zSource.lightsLit && (column + row) % 2 == 0;
        return lit ? Rgb(zSource.lights) : Rgb(zSource.skyline);
    }
    // The power below 1 puts most of the change near the horizon: a height of 0.1 is already 28 %
    // of the way to skyTop.
    platform::Vec3 sky =
        glm::mix(Rgb(zSource.skyHorizon), Rgb(zSource.skyTop), std::pow(std::clamp(height, 0.0f, 1.0f), 0.55f));
    const float towardsSun = std::max(glm::dot(d, glm::normalize(zToSun)), 0.0f);
    // The high power draws a small bright disc, the low one a broad glow around it.
    sky += Rgb(zSource.sun) * (std::pow(towardsSun, 300.0f) * 2.0f + std::pow(towardsSun, 8.0f) * 0.35f);
    return sky;
}

platform::Vec2 PanoramaCoordinates(platform::Vec3 zDirection) {
    const platform::Vec3 d = glm::normalize(zDirection);
    return {std::atan2(d.x, d.z) / glm::two_pi<float>() + 0.5f, 0.5f - 0.5f * d.y};
}

// Taking the absolute z lets both hemispheres share one formula and keeps the divisor at 1 or
// more; the caller picks front or back by the sign of z.
platform::Vec2 ParaboloidCoordinates(platform::Vec3 zDirection) {
    const platform::Vec3 d = glm::normalize(zDirection);
    const platform::Vec2 p = platform::Vec2(d.x, d.y) / (1.0f + std::abs(d.z));
    return {0.5f + 0.5f * p.x, 0.5f - 0.5f * p.y};
}

EnvironmentPixels PaintEnvironment(const EnvironmentSource& zSource, platform::Vec3 zToSun) {
    EnvironmentPixels pixels;
    pixels.highPanorama.resize(PANORAMA_WIDTH * PANORAMA_HEIGHT * 4);
    for (int y = 0; y < PANORAMA_HEIGHT; ++y) {
        for (int x = 0; x < PANORAMA_WIDTH; ++x) {
            const platform::Vec3 c =
                EnvironmentColor(zSource, zToSun, PanoramaDirection(x, y, PANORAMA_WIDTH, PANORAMA_HEIGHT));
            Put(pixels.highPanorama, static_cast<size_t>(y * PANORAMA_WIDTH + x), c);
        }
    }
    // The blurred copy averages the sharp panorama down to its size, then softens it further.
    constexpr int STEP = PANORAMA_WIDTH / LOW_PANORAMA_WIDTH;
    // STEP is 128 / 32 = 4 and serves both axes, so the heights must keep the same ratio, here 64
    // / 16.
    std::vector<platform::Vec3> low(LOW_PANORAMA_WIDTH * LOW_PANORAMA_HEIGHT, platform::Vec3(0.0f));
    for (int y = 0; y < LOW_PANORAMA_HEIGHT; ++y) {
        for (int x = 0; x < LOW_PANORAMA_WIDTH; ++x) {
            platform::Vec3 sum(0.0f);
            for (int dy = 0; dy < STEP; ++dy) {
                for (int dx = 0; dx < STEP; ++dx) {
                    const size_t at = static_cast<size_t>((y * STEP + dy) * PANORAMA_WIDTH + x * STEP + dx) * 4;
                    sum += platform::Vec3(pixels.highPanorama[at], pixels.highPanorama[at + 1],
                                          pixels.highPanorama[at + 2]) /
                           255.0f;
                }
            }
            low[y * LOW_PANORAMA_WIDTH + x] = sum / static_cast<float>(STEP * STEP);
        }
    }
    // Three passes of radius 1 spread a texel over three neighbours each way, with a smoother
    // falloff than one wide box.
    for (int pass = 0; pass < BLUR_PASSES; ++pass) Blur(low, LOW_PANORAMA_WIDTH, LOW_PANORAMA_HEIGHT, 1);
    pixels.lowPanorama.resize(low.size() * 4);
    for (size_t i = 0; i < low.size(); ++i) Put(pixels.lowPanorama, i, low[i]);

    pixels.front.resize(PARABOLOID_SIZE * PARABOLOID_SIZE * 4);
    pixels.back.resize(pixels.front.size());
    for (int y = 0; y < PARABOLOID_SIZE; ++y) {
        for (int x = 0; x < PARABOLOID_SIZE; ++x) {
            const auto at = static_cast<size_t>(y * PARABOLOID_SIZE + x);
            Put(pixels.front, at, EnvironmentColor(zSource, zToSun, ParaboloidDirection(x, y, true)));
            Put(pixels.back, at, EnvironmentColor(zSource, zToSun, ParaboloidDirection(x, y, false)));
        }
    }
    return pixels;
}

// Registering a stage again frees its maps, so pointers that EnvironmentFor returned for it become
// invalid.
void RegisterEnvironment(const std::string& zStage, const EnvironmentSource& zSource) {
    Registry()[zStage] = {zSource, nullptr};
}

// zToSun counts only on the call that paints; later calls get the cached maps whatever sun they
// pass. The maps stay owned by the registry.
const EnvironmentMaps* EnvironmentFor(const std::string& zStage, platform::Vec3 zToSun) {
    auto& registry = Registry();
    auto found = registry.find(zStage);
    if (found == registry.end()) found = registry.find("City");
    if (found == registry.end()) return nullptr;
    Registered& entry = found->second;
    if (!entry.maps) {
        const EnvironmentPixels pixels = PaintEnvironment(entry.source, zToSun);
        entry.maps = std::make_unique<EnvironmentMaps>();
        entry.maps->horizon = platform::ParseHtmlColor(entry.source.skyHorizon).value_or(platform::WHITE);
        // Repeating lets filtering run across the seam where the heading wraps; the paraboloids
        // have no such seam and clamp instead.
        entry.maps->cubeHighFreq =
            Upload(PANORAMA_WIDTH, PANORAMA_HEIGHT, pixels.highPanorama, platform::eTextureWrap::repeat);
        entry.maps->cubeLowFreq =
            Upload(LOW_PANORAMA_WIDTH, LOW_PANORAMA_HEIGHT, pixels.lowPanorama, platform::eTextureWrap::repeat);
        entry.maps->dpFrontHighFreq =
            Upload(PARABOLOID_SIZE, PARABOLOID_SIZE, pixels.front, platform::eTextureWrap::clamp);
        entry.maps->dpBackHighFreq =
            Upload(PARABOLOID_SIZE, PARABOLOID_SIZE, pixels.back, platform::eTextureWrap::clamp);
    }
    return entry.maps.get();
}

}  // namespace Tessarine::Game::KVEngine::Art
