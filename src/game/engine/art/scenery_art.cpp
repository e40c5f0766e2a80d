/*
 * Builds each stage's scenery from its JSON file and registers it as node templates.
 * RegisterSceneryTemplates goes through the stage names, parses each file and hands it to
 * RegisterStage, which merges the parts of an object into one mesh and stores a callback that
 * later fills a node with it. Configure runs inside that callback, so the placement rules are
 * applied when a template is used and not when the file is read.
 */
#include "game/engine/art/scenery_art.h"

#include <fmt/format.h>

#include "game/engine/art/mesh_builder.h"
#include "game/engine/scenery/scenery_object.h"
#include "game/framework/core/console_out.h"
#include "platform/core/files.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

constexpr float WINDOWED = 0.5f;  // vertex alphas that the scenery shader reads
constexpr float GLOWING = 0.0f;

platform::Color ColourOf(const ScenerySourcePart& zPart) {
    platform::Color colour = platform::ParseHtmlColor(zPart.color).value_or(platform::WHITE);
    // Glow is tested first, so a part with both flags set glows and shows no windows. Any alpha
    // that came with the parsed colour is overwritten here.
    colour.a = zPart.glow ? GLOWING : zPart.windows ? WINDOWED : 1.0f;
    return colour;
}

// A part names exactly one primitive, with all of its numbers.
bool AddPart(MeshBuilder& oBuilder, const ScenerySourcePart& zPart) {
    const platform::Color colour = ColourOf(zPart);
    const auto at = [](const std::vector<float>& zNumbers) {
        return platform::Vec3(zNumbers[0], zNumbers[1], zNumbers[2]);
    };
    // The first list with exactly six numbers wins, in the order box, cylinder, sphere, arch; a
    // part with a whole box and a whole sphere yields just the box. These size tests also guard
    // the indexing, since the helper above reads three numbers unchecked.
    if (zPart.box.size() == 6) {
        oBuilder.Box(at(zPart.box), {zPart.box[3], zPart.box[4], zPart.box[5]}, colour, zPart.yaw);
    } else if (zPart.cylinder.size() == 6) {
        const auto& c = zPart.cylinder;
        // Thick cylinders get 16 sides to look round, the rest 8; a radius of exactly 3 still gets
        // 8.
        oBuilder.Cylinder(at(c), c[3], c[4], colour, c[5], c[3] > 3.0f ? 16 : 8);
    } else if (zPart.sphere.size() == 6) {
        oBuilder.Sphere(at(zPart.sphere), {zPart.sphere[3], zPart.sphere[4], zPart.sphere[5]}, colour, 6, 10);
    } else if (zPart.arch.size() == 6) {
        oBuilder.Arch(at(zPart.arch), zPart.arch[3], zPart.arch[4], zPart.arch[5], colour, 14);
    } else {
        return false;
    }
    return true;
}

void Configure(SceneryObject& oObject, const ScenerySourceObject& zSource) {
    // A placement that cannot be parsed falls back to Random without a log entry.
    oObject.m_placement =
        platform::ParseEnum<SceneryObject::ePlacement>(zSource.placement).value_or(SceneryObject::ePlacement::Random);
    oObject.m_roadside = zSource.roadside;
    oObject.m_isBlocking = zSource.blocking;
    oObject.m_minDistFromSpline = zSource.minDist;
    oObject.m_maxDistFromSpline = zSource.maxDist;
    oObject.m_relativeFrequency = zSource.frequency;
    oObject.m_regularDistanceMin = zSource.regularMin;
    oObject.m_regularDistanceMax = zSource.regularMax;
    oObject.m_leftTurnWarning = zSource.leftTurn;
    oObject.m_rightTurnWarning = zSource.rightTurn;
    oObject.m_longStraightDistance = zSource.longStraight;
    oObject.m_minSeparation = zSource.minSeparation;
    oObject.m_randomRotationAny = zSource.rotationAny;
    oObject.m_randomRotationRightAngle = zSource.rotationRightAngle;
    oObject.m_wrongAngle = zSource.wrongAngle;
    oObject.m_maxInWorld = zSource.maxInWorld;
}

void RegisterStage(const std::string& zStage, const ScenerySourceStage& zSource) {
    RegisterEnvironment(zStage, zSource.environment);
    // One material serves all objects of the stage, so the window colour and brightness are set
    // once.
    auto material = platform::Material::Create("scenery");
    material->SetColor("u_windowColor", platform::ParseHtmlColor(zSource.windowColor).value_or(platform::WHITE));
    material->SetFloat("u_windowLit", zSource.windowLit);
    for (size_t index = 0; index < zSource.objects.size(); ++index) {
        const ScenerySourceObject& object = zSource.objects[index];
        MeshBuilder builder;
        for (const ScenerySourcePart& part : object.parts) {
            if (!AddPart(builder, part))
                ConsoleOut::LogError("A part of {} in {} names no whole shape", object.name, zStage);
        }
        // The index still advances past an object without geometry: if object 1 of three is empty,
        // the templates are SceneryObj_0000 and SceneryObj_0002.
        if (builder.IsEmpty()) continue;
        const auto mesh = builder.Build();
        const std::string path = fmt::format("BuiltTemplates/Stages/{}/SceneryObj_{:04}", zStage, index);
        // Captured by value, because the parsed stage is gone by the time a template is used; the
        // copies of the pointers keep the mesh and material alive, and each use shares them.
        platform::Resources::AddTemplate(path, [mesh, material, object](platform::Node& zNode) {
            platform::Node& shape = zNode.AddChild(object.name);
            auto& renderer = shape.Add<platform::MeshRenderer>();
            renderer.SetMesh(mesh);
            renderer.SetMaterial(material);
            Configure(zNode.Add<SceneryObject>(), object);
        });
    }
}

}  // namespace

const std::vector<std::string>& SceneryStages() {
    static const std::vector<std::string> s_stages = {"City",  "Casino",  "Marina",      "Desert",  "Industrial",
                                                      "Rural", "Harbour", "NeonHighway", "Classic", "OnBoarding"};
    return s_stages;
}

void RegisterSceneryTemplates() {
    for (const std::string& stage : SceneryStages()) {
        const auto text = platform::Files::ReadContent(platform::Path("scenery") / (stage + ".json"));
        if (!text) {
            ConsoleOut::LogError("No scenery for {}", stage);
            continue;
        }
        std::string error;
        const auto source = platform::TryFromJson<ScenerySourceStage>(*text, &error);
        if (!source) {
            ConsoleOut::LogError("The scenery of {} cannot be read: {}", stage, error);
            continue;
        }
        RegisterStage(stage, *source);
    }
}

}  // namespace Tessarine::Game::KVEngine::Art
