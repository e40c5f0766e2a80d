#include "game/engine/art/environment_maps.h"

#include <gmock/gmock.h>

#include "game/engine/art/scenery_art.h"
#include "game/engine/stage_scenes.h"
#include "game/engine/vehicle/shader_globals.h"
#include "game/engine/vehicle/stage_environment.h"
#include "platform/core/run_scope.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "support/scene_frame.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

const platform::Vec3 TO_SUN = glm::normalize(platform::Vec3(-0.4f, 0.45f, 0.8f));

// A busy surroundings: a tall skyline with many lit windows, so that a texel read from the wrong place shows.
EnvironmentSource Busy() {
    EnvironmentSource source;
    source.skylineHeight = 0.3f;
    source.lightsLit = 0.6f;
    source.lights = "#FF00FF";
    return source;
}

platform::Vec3 Texel(const std::vector<uint8_t>& zPixels, int zWidth, int zHeight, platform::Vec2 zUv) {
    const int x = std::clamp(static_cast<int>(zUv.x * zWidth), 0, zWidth - 1);
    const int y = std::clamp(static_cast<int>(zUv.y * zHeight), 0, zHeight - 1);
    const uint8_t* p = &zPixels[static_cast<size_t>(y * zWidth + x) * 4];
    return platform::Vec3(p[0], p[1], p[2]) / 255.0f;
}

// The shader reads the maps with these mappings; each texel must hold the colour of the direction it is read for.
TEST(EnvironmentMapsTest, EachMapHoldsTheColourOfTheDirectionItIsReadFor) {
    // Windows are finer than a texel of the hemispheres; the silhouettes and the sky are not.
    EnvironmentSource source = Busy();
    source.lightsLit = 0.0f;
    const EnvironmentPixels pixels = PaintEnvironment(source, TO_SUN);
    const platform::Vec3 directions[] = {
        {0.0f, 1.0f, 0.0f},    {0.0f, -1.0f, 0.0f},   {0.6f, 0.5f, 0.62f},  {-0.7f, 0.3f, -0.64f},
        {0.9f, -0.2f, -0.39f}, {-0.2f, 0.05f, 0.97f}, {0.3f, 0.4f, -0.87f}, TO_SUN};
    for (platform::Vec3 direction : directions) {
        direction = glm::normalize(direction);
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        const platform::Vec3 expected = glm::clamp(EnvironmentColor(source, TO_SUN, direction), 0.0f, 1.0f);
        // Neighbouring texels differ where a silhouette or a window edge passes; the nearest one holds the colour.
        const platform::Vec2 panorama = PanoramaCoordinates(direction);
        const platform::Vec3 high = Texel(pixels.highPanorama, PANORAMA_WIDTH, PANORAMA_HEIGHT, panorama);
        const platform::Vec2 paraboloid = ParaboloidCoordinates(direction);
        const platform::Vec3 hemisphere =
            Texel(direction.z >= 0.0f ? pixels.front : pixels.back, PARABOLOID_SIZE, PARABOLOID_SIZE, paraboloid);
        EXPECT_LT(glm::length(high - expected), 0.25f) << "panorama";
        EXPECT_LT(glm::length(hemisphere - expected), 0.25f) << "paraboloid";
    }
}

TEST(EnvironmentMapsTest, TheSkyIsAboveTheRoadBelowAndTheBlurredPanoramaHasNoSharpWindows) {
    const EnvironmentSource source = Busy();
    const EnvironmentPixels pixels = PaintEnvironment(source, TO_SUN);
    const platform::Vec3 zenith = Texel(pixels.lowPanorama, LOW_PANORAMA_WIDTH, LOW_PANORAMA_HEIGHT, {0.5f, 0.0f});
    const platform::Vec3 nadir = Texel(pixels.lowPanorama, LOW_PANORAMA_WIDTH, LOW_PANORAMA_HEIGHT, {0.5f, 0.99f});
    const platform::Vec3 top = platform::Vec3(platform::ParseHtmlColor(source.skyTop).value());
    const platform::Vec3 road = platform::Vec3(platform::ParseHtmlColor(source.road).value());
    EXPECT_LT(glm::length(zenith - top), glm::length(zenith - road));
    EXPECT_LT(glm::length(nadir - road), glm::length(nadir - top));
    // The sharp panorama shows windows of the pure lights' colour; the blurred one mixes every one away.
    const auto magenta = [](platform::Vec3 zColour) {
        return zColour.r > 0.95f && zColour.b > 0.95f && zColour.g < 0.05f;
    };
    int sharp = 0, blurred = 0;
    for (size_t i = 0; i < pixels.highPanorama.size(); i += 4) {
        sharp += magenta(
            platform::Vec3(pixels.highPanorama[i], pixels.highPanorama[i + 1], pixels.highPanorama[i + 2]) / 255.0f);
    }
    for (size_t i = 0; i < pixels.lowPanorama.size(); i += 4) {
        blurred += magenta(platform::Vec3(pixels.lowPanorama[i], pixels.lowPanorama[i + 1], pixels.lowPanorama[i + 2]) /
                           255.0f);
    }
    EXPECT_GT(sharp, 0);
    EXPECT_EQ(blurred, 0);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine::Art

namespace Tessarine::Game::KVEngine {
namespace {

void Frame() { test::SceneFrame(); }

// The play scene's setter publishes the shown stage's four maps, a stage of its own for each, City for one without
// surroundings, and the sun's direction for the cars' shadows.
TEST(StageEnvironmentTest, TheSceneSetterPublishesTheShownStagesMaps) {
    Art::EnvironmentSource casino;
    casino.skyTop = "#0B0520";
    casino.skyHorizon = "#5A1A6E";
    Art::RegisterEnvironment("City", {});
    Art::RegisterEnvironment("Casino", casino);
    platform::Scene& scene = platform::Scene::Instance();
    scene.Register("PlayStage", &BuildPlayStage);
    scene.Load("PlayStage");
    Frame();
    platform::Node* holder = scene.Find("/VehicleShaderSetter");
    ASSERT_NE(holder, nullptr);
    auto* environment = holder->Get<StageEnvironment>();
    ASSERT_NE(environment, nullptr);
    const platform::PropertyBlock& globals = platform::Material::Globals();
    const char* const names[] = {"vehCubeTexLowFreq", "vehCubeTexHighFreq", "vehDp1TexHighFreq", "vehDp2TexHighFreq"};
    const auto published = [&] {
        std::vector<std::shared_ptr<platform::Texture>> textures;
        for (const char* name : names) textures.push_back(globals.GetTexture(name));
        return textures;
    };
    EXPECT_EQ(environment->ShownStage(), "City");
    const auto city = published();
    for (const auto& texture : city) EXPECT_NE(texture, nullptr);

    environment->ShowStage("Casino");
    Frame();
    // Under the horizon, where nothing may be drawn, the camera's clear shows the stage's horizon.
    const auto* camera = scene.Find("/PlayCamera")->Get<platform::Camera>();
    EXPECT_EQ(camera->ClearColor(), platform::ParseHtmlColor(casino.skyHorizon).value());
    const auto shownCasino = published();
    for (size_t i = 0; i < shownCasino.size(); ++i) {
        EXPECT_NE(shownCasino[i], nullptr) << names[i];
        EXPECT_NE(shownCasino[i], city[i]) << names[i];
    }
    environment->ShowStage("Split");  // no surroundings of its own
    Frame();
    EXPECT_EQ(published(), city);

    const platform::Node* sun = scene.Find("/Layer_Lighting/Directional light");
    ASSERT_NE(sun, nullptr);
    const platform::Vec4 shadow = globals.GetVector("VehShadow_shadowDir");
    EXPECT_NEAR(glm::distance(platform::Vec3(shadow), sun->Forward()), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(globals.GetFloat("VehShadow_softness"), StageEnvironment::SHADOW_SOFTNESS);
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
