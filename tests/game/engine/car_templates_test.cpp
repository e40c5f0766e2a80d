/*
 * Holds the shipped car shapes, pictures and paints to what the game expects of them. Shapes are
 * read from the content folder, built into meshes or registered as templates, and then examined
 * through the vehicle factory, so a wrong data file fails here under its car's name. The fixture
 * registers the templates before a test creates cars and ends the run afterwards. The remaining
 * tests feed small JSON texts to the paint and shape parsers and check both the results and the
 * reasons given for a refusal.
 */
#include "game/engine/art/car_templates.h"

#include <gmock/gmock.h>

#include "game/engine/art/car_shape.h"
#include "game/engine/art/paint_source.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "platform/core/files.h"
#include "platform/core/run_scope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "support/test_support.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

using F = VehicleFactory;
using platform::Vec3;

// Labels for failure messages, indexed by the same corner number as the factory's wheel arrays.
constexpr std::array<std::string_view, 4> CORNERS = {"FL", "FR", "RL", "RR"};
// A player car carries four rim sets but shows one at a time, so the other three don't count
// towards this limit.
constexpr int PLAYER_TRIANGLES = 1600;  // with one rim set showing
constexpr int TRAFFIC_TRIANGLES = 900;

// Counts from 0 up to TRAFFIC_END, so it relies on the model values having no gaps and on that
// marker following the last model.
std::vector<F::eModel> AllModels() {
    std::vector<F::eModel> models;
    for (int model = 0; model < static_cast<int>(F::eModel::TRAFFIC_END); ++model)
        models.push_back(static_cast<F::eModel>(model));
    return models;
}

platform::Path Resource(const std::string& zPath) { return platform::Files::ContentFolder() / "resources" / zPath; }

// A picture may ship in either format, so one of the two files is enough.
bool PictureExists(const std::string& zPath) {
    return platform::Files::Exists(Resource(zPath + ".svg")) || platform::Files::Exists(Resource(zPath + ".png"));
}

// A missing or unreadable shape is recorded as a failure, yet an empty shape is returned so that
// the caller can go on to the next car. For a missing file the message ends without a reason,
// since the parser never ran.
CarShape ShapeOf(const std::string& zName) {
    const auto text = platform::Files::ReadContent(platform::Path("cars") / (zName + ".json"));
    std::string error;
    auto shape = text ? ParseCarShape(*text, &error) : std::nullopt;
    EXPECT_TRUE(shape) << zName << ": " << error;
    return shape.value_or(CarShape{});
}

struct CarTemplatesTest : testing::Test {
    CarTemplatesTest() { RegisterCarTemplates(); }
    ~CarTemplatesTest() override { platform::EndRun(); }
    // Members are created before the constructor's body runs and destroyed after the destructor's,
    // so this log is in place both while the templates are registered and while the run ends.
    test::ErrorLog errors;
};

TEST_F(CarTemplatesTest, EveryTemplateHasThePartsTheViewsAndTheFactoryFind) {
    for (const F::eModel model : AllModels()) {
        const std::string name = F::GetTemplateNameFrom(model);
        SCOPED_TRACE(name);
        F::sCreateDesc desc;
        desc.name = name;
        desc.model = model;
        const auto info = F::Create(desc);
        platform::Node& car = *info.rootNode;
        ASSERT_TRUE(info.shaderConfig);
        EXPECT_EQ(info.shaderConfig->VehName(), name);
        for (const char* child : {"Body", "FX_DamageSmoke", "Shadow"}) EXPECT_TRUE(car.Find(child)) << child;
        // Boost flames go to both pipes of a twin exhaust, or to the single one.
        EXPECT_NE(car.Find("FX_Exhaust_L") && car.Find("FX_Exhaust_R"), car.Find("FX_Exhaust") != nullptr);
        EXPECT_TRUE(info.shaderConfig->PanelMaterial(rcVehicleShaderConfig::ePanel::Body));
        const bool isPlayer = F::IsPlayerVehicle(model);
        // Floor glow belongs to player cars alone; a traffic car that has it fails just as a
        // player car without it does.
        EXPECT_EQ(info.shaderConfig->MatFloorGlow() != nullptr, isPlayer);
        if (isPlayer) {
            for (const auto panel : {rcVehicleShaderConfig::ePanel::Bonnet, rcVehicleShaderConfig::ePanel::LeftDoor,
                                     rcVehicleShaderConfig::ePanel::RightDoor})
                EXPECT_TRUE(info.shaderConfig->PanelMaterial(panel)) << platform::EnumName(panel);
        }
        for (int corner = 0; corner < 4; ++corner) {
            ASSERT_TRUE(info.wheelNodes[corner]) << CORNERS[corner];
            // Player cars have four rim sets on each wheel and traffic cars one. Just the first
            // may start active, otherwise several rims would show on the same wheel.
            for (int type = 0; type < (isPlayer ? 4 : 1); ++type) {
                platform::Node* rims = info.wheelModels[corner][type];
                ASSERT_TRUE(rims) << CORNERS[corner] << type;
                auto* renderer = rims->Get<platform::MeshRenderer>();
                ASSERT_TRUE(renderer && renderer->GetMesh());
                EXPECT_EQ(rims->IsActive(), type == 0);
            }
        }
        if (isPlayer) {
            // Each rim set is its own wheel.
            const auto* first = info.wheelModels[0][0]->Get<platform::MeshRenderer>();
            // Compares the meshes by address with the first set's, so a template that used the
            // first mesh again for another set would fail.
            for (int type = 1; type < 4; ++type)
                EXPECT_NE(info.wheelModels[0][type]->Get<platform::MeshRenderer>()->GetMesh(), first->GetMesh());
        }
        F::Destroy(car);
    }
    // Checked after the loop, so an error logged for one of the models, or while destroying it,
    // fails the test.
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(CarTemplatesTest, EachDecalLandsInTheMiddleOfItsPanel) {
    for (int model = 0; model < static_cast<int>(F::PLAYER_END); ++model) {
        const std::string name = F::GetTemplateNameFrom(static_cast<F::eModel>(model));
        SCOPED_TRACE(name);
        F::sCreateDesc desc;
        desc.model = static_cast<F::eModel>(model);
        const auto info = F::Create(desc);
        rcVehicleShaderConfig& config = *info.shaderConfig;
        // The decal vectors are read back from the panel materials after this call.
        config.SetShaderConstants(false, true);
        const CarDecal decal = ShapeOf(name).decal.value_or(CarDecal{});
        std::vector<float> right = decal.door;
        // The shape gives one door point, for the left side. The right door's is its mirror image
        // across the car's middle, so only x changes sign.
        if (!right.empty()) right[0] = -right[0];
        using P = rcVehicleShaderConfig::ePanel;
        for (const auto& [panel, at] : {std::pair{P::Bonnet, decal.bonnet},
                                        {P::LeftDoor, decal.door},
                                        {P::RightDoor, right},
                                        {P::Roof, decal.roof}}) {
            // Panels without a decal position or without a material of their own have nothing to
            // check.
            if (at.size() < 4 || !config.PanelMaterial(panel)) continue;
            // With w set to 1, the fourth component of a decal vector acts as an offset, so one
            // dot product both scales and shifts the point: u = ax + by + cz + d.
            const platform::Vec4 point(at[0], at[1], at[2], 1.0f);
            const auto& material = *config.PanelMaterial(panel);
            const float u = glm::dot(material.GetVector("_Decal0"), point);
            const float v = glm::dot(material.GetVector("_Decal1"), point);
            const float depth = glm::dot(material.GetVector("_Decal2"), point);
            // Picture coordinates run from 0 to 1, so 0.5 in both directions is the middle. The
            // depth must lie strictly between 0 and 1, which puts the panel's surface inside the
            // projected volume rather than on its edge.
            EXPECT_NEAR(u, 0.5f, 1e-3f) << platform::EnumName(panel);
            EXPECT_NEAR(v, 0.5f, 1e-3f) << platform::EnumName(panel);
            EXPECT_GT(depth, 0.0f) << platform::EnumName(panel);
            EXPECT_LT(depth, 1.0f) << platform::EnumName(panel);
        }
        F::Destroy(*info.rootNode);
    }
}

TEST_F(CarTemplatesTest, BodiesFaceOutwardClearTheirWheelsAndKeepToTheBudget) {
    for (const F::eModel model : AllModels()) {
        const std::string name = F::GetTemplateNameFrom(model);
        SCOPED_TRACE(name);
        const CarShape shape = ShapeOf(name);
        const CarMeshes meshes = BuildCarMeshes(shape);
        const int budget = F::IsPlayerVehicle(model) ? PLAYER_TRIANGLES : TRAFFIC_TRIANGLES;
        // The total is taken once for each rim set, because any of them may be the one showing.
        for (int rims = 0; rims < 4; ++rims) EXPECT_LE(meshes.TriangleCount(rims), budget) << rims;

        const CarWheels& w = shape.wheels;
        for (const auto part : {CarMeshes::ePart::Body, CarMeshes::ePart::LeftDoor, CarMeshes::ePart::RightDoor,
                                CarMeshes::ePart::Bonnet}) {
            const auto& mesh = meshes.parts[static_cast<size_t>(part)];
            if (!mesh) continue;
            int inward = 0;
            const auto& p = mesh->positions;
            // Three indices make a triangle; the bound keeps an incomplete last group from being
            // read past the end.
            for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
                // Slivers at the arch steps stand almost square to their smoothed normals; a wrong winding opposes
                // them.
                const Vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
                const Vec3 smooth = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
                // Neither vector has unit length, so the limit is scaled by both lengths. -0.3 is
                // the cosine of about 107 degrees, so a face is counted once it turns further than
                // that from its normals. A triangle without area gives 0 on both sides and isn't
                // counted.
                if (glm::dot(face, smooth) < -0.3f * glm::length(face) * glm::length(smooth)) ++inward;
            }
            EXPECT_EQ(inward, 0) << platform::EnumName(part);
            for (const Vec3& point : p) {
                // No panel cuts into a tyre.
                if (std::abs(std::abs(point.x) - w.track) > 0.5f * w.width) continue;
                for (const float axle : {w.front, w.rear}) {
                    // Measured in side view. The wheel's centre is one radius above the ground, so
                    // its height is the radius itself, and a point nearer to it than the radius
                    // would be inside the tyre.
                    const float distance = glm::length(platform::Vec2(point.y - w.radius, point.z - axle));
                    EXPECT_GT(distance, w.radius)
                        << platform::EnumName(part) << " at " << point.x << ", " << point.y << ", " << point.z;
                }
            }
        }
    }
}

TEST_F(CarTemplatesTest, EveryPaintReadsAndItsPictureShips) {
    std::vector<std::pair<std::string, std::string>> paints;  // car, paint file
    for (const F::eModel model : AllModels()) {
        const std::string name = F::GetTemplateNameFrom(model);
        // Traffic cars have a single default paint, while player cars have a default and four
        // jobs, and a decal as well.
        if (!F::IsPlayerVehicle(model)) {
            paints.emplace_back(name, F::GetDefaultPaintJobNameFor(model));
            continue;
        }
        for (const auto job :
             {F::ePaintJob::Default, F::ePaintJob::Job0, F::ePaintJob::Job1, F::ePaintJob::Job2, F::ePaintJob::Job3})
            paints.emplace_back(name, F::GetPaintJobFilename(model, job));
        const CarShape shape = ShapeOf(name);
        // Has to stop the test on failure, because the next line reads the decal's name.
        ASSERT_TRUE(shape.decal) << name;
        EXPECT_TRUE(PictureExists("VehicleDecals/" + shape.decal->name)) << name;
    }
    EXPECT_TRUE(PictureExists("VehicleDecals/decal_off"));
    for (const auto& [car, file] : paints) {
        SCOPED_TRACE(car + "/" + file);
        EXPECT_TRUE(PictureExists(fmt::format("VehiclePatterns/{}/Pattern_Off", car)));
        const auto bytes = platform::Files::Read(Resource(fmt::format("VehiclePaintConfigs/{}/{}.bytes", car, file)));
        ASSERT_TRUE(bytes);
        std::string error;
        const auto paint =
            ReadPaintConfig(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &error);
        ASSERT_TRUE(paint) << error;
        // Index 0 means no pattern and uses Pattern_Off. Higher indexes are one ahead of the file
        // numbers, so index 2 needs Pattern_01.
        if (paint->m_PaintPatternIndex > 0) {
            EXPECT_TRUE(
                PictureExists(fmt::format("VehiclePatterns/{}/Pattern_{:02}", car, paint->m_PaintPatternIndex - 1)));
        }
    }
}

TEST(PaintSourceTest, PanelsListedGetTheirOwnPaintAndTheRestInherit) {
    const auto paint = PaintFromSource("Job1", R"({"pattern": 2, "body": {"colors": ["#ff0000", "#00ff00", "#0000ff"],
        "roughness": [0.1, 0.2, 0.3]}, "panels": {"Roof": {"colors": ["#101010", "#101010", "#101010"]}}})");
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->m_ConfigName, "Job1");
    EXPECT_EQ(paint->m_PaintPatternIndex, 2);
    // The three colours fill the R, G and B slots in order, so the second one, pure green, lands
    // in the G slot. Roughness values follow the same order.
    EXPECT_FLOAT_EQ(paint->m_PaintAreaBody.m_PatternColorG.g, 1.0f);
    EXPECT_FLOAT_EQ(paint->m_PaintAreaBody.m_RoughnessB, 0.3f);
    EXPECT_FALSE(paint->m_PaintAreaRoof.m_InheritColorsFromBody);
    // Hex 10 is 16, so the channel reads 16 / 255, about 0.063: the value is scaled but not
    // converted to another colour space.
    EXPECT_NEAR(paint->m_PaintAreaRoof.m_PatternColorR.r, 16.0f / 255.0f, 1e-4f);
    EXPECT_TRUE(paint->m_PaintAreaBonnet.m_InheritColorsFromBody);
    // What the game reads back is what the source said.
    const auto read = ReadPaintConfig(WritePaintConfig(*paint));
    // The roof is compared because it has its own colours; losing its inherit flag in the written
    // bytes would give it the body's paint.
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->m_PaintAreaRoof.m_PatternColorR.r, paint->m_PaintAreaRoof.m_PatternColorR.r);
    EXPECT_FALSE(read->m_PaintAreaRoof.m_InheritColorsFromBody);
}

TEST(PaintSourceTest, BadSourcesAreRefusedWithAReason) {
    // Each source is paired with a word its error must contain, so that the message names the
    // offending part. The cut-off JSON has an empty word, which matches any text; for that case
    // the check that the error isn't empty does the work.
    const std::array<std::pair<const char*, const char*>, 5> cases = {{
        {R"({"panels": {"Boot": {}}})", "Boot"},
        {R"({"body": {"colors": ["#ff0000", "red-ish", "#000000"]}})", "red-ish"},
        {R"({"body": {"gloss": [1, 2]}})", "three"},
        {R"({"pattern": -1})", "negative"},
        {R"({"pattern": )", ""},
    }};
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(PaintFromSource("Default", text, &error)) << text;
        EXPECT_THAT(error, testing::HasSubstr(reason)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(CarShapeTest, AShapeNeedsTwoSections) {
    std::string error;
    EXPECT_FALSE(ParseCarShape(R"({"name": "x", "sections": [{"z": 1}]})", &error));
    EXPECT_THAT(error, testing::HasSubstr("two sections"));
    // Sections of the wrong type must be refused like a list that is too short.
    EXPECT_FALSE(ParseCarShape(R"({"sections": 3})", &error));
    // Two sections are enough. The name may be left out, and so may the error argument.
    EXPECT_TRUE(ParseCarShape(R"({"sections": [{"z": 1}, {"z": -1}]})"));
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine::Art
