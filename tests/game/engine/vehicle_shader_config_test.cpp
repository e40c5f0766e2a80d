/*
 * Checks how a car's shader config gives it materials of its own, loads a paint and writes paint
 * and decal values into the panel materials. Values reach a material only when SetShaderConstants
 * runs, so the tests load or set a config first, then call it, then read the materials back. The
 * fixture gives body and roof separate materials, so that what is written to one can be told from
 * the other.
 */
#include "game/engine/vehicle/vehicle_shader_config.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine {
namespace {

using ePanel = rcVehicleShaderConfig::ePanel;

struct ShaderConfigTest : testing::Test {
    ShaderConfigTest() {
        // The car stands away from the origin, so the decal test would notice a projection that
        // left out the car's position.
        car.SetLocalPosition({10.0f, 0.0f, 5.0f});
        config.SetVehName("Lemons");
        config.PanelMaterial(ePanel::Body) = body;
        config.PanelMaterial(ePanel::Roof) = roof;
        renderer.SetMaterial(body);
    }
    ~ShaderConfigTest() override { platform::EndRun(); }

    // The order of these members matters: the renderer and the config are added to children of
    // car, so car has to be initialised first.
    std::shared_ptr<platform::Material> body = platform::Material::Create("car");
    std::shared_ptr<platform::Material> roof = platform::Material::Create("car");
    platform::Node& car = platform::Node::Create("Lemons");
    platform::MeshRenderer& renderer = car.AddChild("Body").Add<platform::MeshRenderer>();
    rcVehicleShaderConfig& config = car.AddChild("ShaderConfig").Add<rcVehicleShaderConfig>();
};

TEST_F(ShaderConfigTest, CloningGivesTheRenderersTheCarsOwnCopies) {
    config.CloneMaterials();
    EXPECT_NE(config.PanelMaterial(ePanel::Body), body);
    // The renderer held the shared body material. Cloning has to swap it for the same copy that
    // the panel now holds, or later paint values would not show on the car.
    EXPECT_EQ(renderer.GetMaterial(), config.PanelMaterial(ePanel::Body));
    config.PanelMaterial(ePanel::Body)->SetFloat("x", 1.0f);
    EXPECT_FALSE(body->Has("x"));
}

TEST_F(ShaderConfigTest, APanelThatInheritsTakesAllOfTheBodysValues) {
    rcVehicleShaderConfigRecords::All paint;
    paint.m_PaintAreaBody.m_PatternColorR = {1.0f, 0.0f, 0.0f};
    paint.m_PaintAreaBody.m_AOAmount = 0.25f;
    paint.m_PaintAreaBody.m_RoughnessG = 0.9f;
    paint.m_PaintAreaRoof.m_PatternColorR = {0.0f, 0.0f, 1.0f};  // ignored: the roof inherits
    platform::Resources::Add<platform::BytesAsset>("VehiclePaintConfigs/Lemons/red", [&] {
        return std::make_shared<platform::BytesAsset>(platform::BytesAsset{WritePaintConfig(paint)});
    });
    config.LoadPaintConfig("red");
    // The first flag writes the paint values and the second the decals, so this call leaves the
    // decals alone.
    config.SetShaderConstants(true, false);
    // The paint colour has three channels; the material's colour gets an alpha of 1.
    EXPECT_EQ(roof->GetColor("_Color1"), platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(roof->GetVector("vehConstants0").x, 0.25f);
    EXPECT_EQ(roof->GetVector("vehConstantsG").x, 0.9f);
}

TEST_F(ShaderConfigTest, AMissingPaintKeepsTheOldOneAndIsLogged) {
    test::ErrorLog errors;
    config.LoadPaintConfig("nothing");
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("Not found! nothing"));
    // 1.0 is the value the config had before the failed load.
    EXPECT_EQ(config.PaintConfig().m_PaintAreaBody.m_AOAmount, 1.0f);
}

TEST_F(ShaderConfigTest, TheDecalSquareIsProjectedFromItsFrame) {
    rcVehicleShaderConfigRecords::AllDecal decal;
    decal.DecalArea_Roof.Offset = {0.0f, 1.0f, 0.0f};
    config.SetDecalConfig(decal);
    config.SetShaderConstants(false, true);
    // Each of the three vectors is one row of the projection: its dot product with the world point
    // gives one coordinate, from 0 to 1 inside the decal's box.
    const auto project = [&](platform::Vec3 zWorld) {
        const platform::Vec4 point(zWorld, 1.0f);
        return platform::Vec3(glm::dot(roof->GetVector("_Decal0"), point), glm::dot(roof->GetVector("_Decal1"), point),
                              glm::dot(roof->GetVector("_Decal2"), point));
    };
    // Scale 1: a square of side 2 whose depth runs from 0.1 to 2.1 m along the frame's forward axis.
    const platform::Vec3 centre = project({10.0f, 1.0f, 5.0f + 1.1f});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 0.5f, 1e-5f);
    const platform::Vec3 corner = project({11.0f, 2.0f, 5.0f + 0.1f});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-5f);
    EXPECT_FALSE(body->Has("_Decal0"));  // the body takes no decal
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
