// What the cars reflect in each stage: its sky, the sun, the skyline on the horizon and the road beneath, painted
// into the environment textures that the vehicle shader setter publishes. The device has no cube textures, so the
// two "cube" maps are panoramas (heading across, height down: the zenith on the top row, the nadir on the bottom)
// and the sharp reflections also come as a dual-paraboloid pair, which the software renderer reads cheaply.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/json.h"
#include "platform/core/maths.h"
#include "platform/render/texture.h"

namespace Tessarine::Game::KVEngine::Art {

// A stage's surroundings as the paint sees them, from the "environment" record of its scenery file.
struct EnvironmentSource {
    std::string skyTop = "#3F78C8";
    std::string skyHorizon = "#F2C49A";
    std::string sun = "#FFB060";  // the glow around the sun
    std::string ground = "#5E6B4E";
    std::string road = "#3A3D44";
    std::string skyline = "#4A5060";  // the silhouettes standing on the horizon
    float skylineHeight = 0.08f;      // of the tallest silhouette, as the sine of its elevation; 0 for none
    std::string lights = "#FFE0A0";   // the lit windows in the skyline
    float lightsLit = 0.3f;           // the share of them that are lit
    JSON_RECORD(skyTop, skyHorizon, sun, ground, road, skyline, skylineHeight, lights, lightsLit)
};

// Sizes in texels; the low-frequency panorama is blurred so that rough paint reflects only broad colour.
inline constexpr int PANORAMA_WIDTH = 128, PANORAMA_HEIGHT = 64;
inline constexpr int LOW_PANORAMA_WIDTH = 32, LOW_PANORAMA_HEIGHT = 16;
inline constexpr int PARABOLOID_SIZE = 64;

// The colour seen along a unit direction (world axes: y up), with zToSun the unit direction towards the sun.
platform::Vec3 EnvironmentColor(const EnvironmentSource& zSource, platform::Vec3 zToSun, platform::Vec3 zDirection);

// The mappings the car shader reads them with, from a unit direction to texture coordinates (0, 0 the top left).
platform::Vec2 PanoramaCoordinates(platform::Vec3 zDirection);
// Front holds the directions with z >= 0, back the others.
platform::Vec2 ParaboloidCoordinates(platform::Vec3 zDirection);

// RGBA pixels, top row first: the panorama, its blurred small copy, and the front and back hemispheres.
struct EnvironmentPixels {
    std::vector<uint8_t> highPanorama, lowPanorama, front, back;
};
EnvironmentPixels PaintEnvironment(const EnvironmentSource& zSource, platform::Vec3 zToSun);

struct EnvironmentMaps {
    std::shared_ptr<platform::Texture> cubeLowFreq, cubeHighFreq, dpFrontHighFreq, dpBackHighFreq;
    platform::Color horizon;  // the sky's colour at the horizon, which the fog also takes
};

// Registers a stage's surroundings (its scenery file does); the textures are made on first use.
void RegisterEnvironment(const std::string& zStage, const EnvironmentSource& zSource);
// The maps of a stage by the simulation's name, or of City when the stage registered none; null before any stage
// has registered. zToSun as above.
const EnvironmentMaps* EnvironmentFor(const std::string& zStage, platform::Vec3 zToSun);

}  // namespace Tessarine::Game::KVEngine::Art
