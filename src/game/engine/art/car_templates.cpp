/*
 * Registers a builder for each vehicle model and assembles a car's node tree when such a builder
 * runs. BuildCar gets the shape through LoadShape and the meshes through MeshesOf, both kept in a
 * run-scoped CarCache, so cars of one model share geometry while each gets its own materials. It
 * hangs panels, wheels, exhausts, shadow and glow under the root and hands the materials that
 * change later to rcVehicleShaderConfig. The named nodes are made before the shape is checked, so
 * a car without a readable shape still has its main parts.
 */
#include "game/engine/art/car_templates.h"

#include <fmt/format.h>

#include <map>

#include "game/engine/art/car_shape.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

using platform::Material;
using platform::Node;
using platform::Vec3;
using ePart = CarMeshes::ePart;
using ePanel = rcVehicleShaderConfig::ePanel;

// The order carries meaning in BuildCar: even indices are left, and the first two are front. Index
// 2, RL, is thus left and rear.
constexpr std::array<std::string_view, 4> CORNERS = {"FL", "FR", "RL", "RR"};
constexpr std::string_view BLOB_TEXTURE = "VehicleFX/blob";
constexpr float SHADOW_MARGIN = 0.35f;  // metres the soft shadow spreads past the body
constexpr float SHADOW_HEIGHT = 0.02f;  // above the road, against flicker
// Higher than the shadow, so that the two flat squares do not share a plane.
constexpr float GLOW_HEIGHT = 0.03f;
constexpr platform::Color SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr platform::Color PRIMER{0.55f, 0.56f, 0.58f, 1.0f};
constexpr platform::Vec4 PRIMER_SURFACE{0.7f, 0.6f, 1.0f, 0.0f};  // roughness, gloss, shininess
constexpr float DAMAGE_SMOKE_SETBACK = 0.8f;                      // metres behind the nose
constexpr float DECAL_STANDOFF = 0.5f;                            // metres from the panel to the decal's projector

// Shapes and meshes are made once a run, at the first car of each model.
struct CarCache {
    // An entry may be null, meaning that the file was tried and could not be read.
    std::map<std::string, std::shared_ptr<const CarShape>, std::less<>> shapes;
    std::map<std::string, std::shared_ptr<const CarMeshes>, std::less<>> meshes;
    std::shared_ptr<platform::Mesh> quad;
};

// Returns the shape of that name, or null when its file is missing or invalid.
std::shared_ptr<const CarShape> LoadShape(const std::string& zName) {
    CarCache& cache = platform::RunScoped<CarCache>();
    if (const auto found = cache.shapes.find(zName); found != cache.shapes.end()) return found->second;
    const auto path = platform::Path(CAR_SHAPES_FOLDER) / (zName + ".json");
    const auto text = platform::Files::ReadContent(path);
    // Stands for the case where no text was read; ParseCarShape receives the same string for its
    // own reason.
    std::string error = "there is no such file";
    auto shape = text ? ParseCarShape(*text, &error) : std::nullopt;
    if (!shape) platform::Log::Error(fmt::format("The car shape {} cannot be read: {}", path.string(), error));
    auto stored = shape ? std::make_shared<const CarShape>(std::move(*shape)) : nullptr;
    // Failures are stored too, so a bad file is read and logged once a run and not for each car.
    cache.shapes[zName] = stored;
    return stored;
}

// The name alone is the key, so zShape must be the shape of that name; once the meshes exist it is
// not looked at.
std::shared_ptr<const CarMeshes> MeshesOf(const std::string& zName, const CarShape& zShape) {
    CarCache& cache = platform::RunScoped<CarCache>();
    // Creates an empty slot on the first call and fills it through the reference.
    auto& meshes = cache.meshes[zName];
    if (!meshes) meshes = std::make_shared<const CarMeshes>(BuildCarMeshes(zShape));
    return meshes;
}

// A flat square of side 1 on the ground, facing up, for the shadow and the glow.
std::shared_ptr<platform::Mesh> GroundQuad() {
    auto& quad = platform::RunScoped<CarCache>().quad;
    // All cars share this one mesh. Its side of 1 lets a node's scale be read directly as metres.
    if (quad) return quad;
    quad = platform::Mesh::Create();
    quad->positions = {{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}};
    quad->normals.assign(4, platform::AXIS_UP);
    quad->uvs = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    quad->Upload();
    return quad;
}

// Makes a new material on each call, so changing one car's paint leaves the others alone. An empty
// keyword gives the plain variant used for painted panels.
std::shared_ptr<Material> CarMaterial(std::string_view zKeyword) {
    auto material = Material::Create(std::string(CAR_SHADER));
    if (!zKeyword.empty()) material->EnableKeyword(std::string(zKeyword));
    return material;
}

Node& Draw(Node& zParent, std::string zName, std::shared_ptr<platform::Mesh> zMesh, std::shared_ptr<Material> zMat) {
    Node& node = zParent.AddChild(std::move(zName));
    auto& renderer = node.Add<platform::MeshRenderer>();
    renderer.SetMesh(std::move(zMesh));
    renderer.SetMaterial(std::move(zMat));
    return node;
}

// Turns a panel entry of x, y, z and half side into a projector that looks along zTowards. zUp
// must not be parallel to zTowards, or the rotation is undefined; hence the flat panels pass
// forward and the doors pass up.
rcVehicleShaderConfig::DecalArea DecalAt(const std::vector<float>& zAt, Vec3 zTowards, Vec3 zUp) {
    rcVehicleShaderConfig::DecalArea area;
    if (zAt.size() < 4) {
        area.Scale = 0.0f;  // nowhere: a zero square holds no point
        return area;
    }
    const Vec3 surface(zAt[0], zAt[1], zAt[2]);
    // Steps back against the view direction: a roof point at y 1.2, seen downwards, puts the
    // projector at 1.7.
    const Vec3 projector = surface - zTowards * DECAL_STANDOFF;
    const platform::Quat rotation = platform::LookRotation(zTowards, zUp);
    area.Offset = {projector.x, projector.y, projector.z};
    area.Rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    area.Scale = zAt[3];
    return area;
}

rcVehicleShaderConfig::AllDecal DecalsOf(const CarShape& zShape) {
    rcVehicleShaderConfig::AllDecal decal;
    // Without a decal the default areas are returned unchanged.
    if (!zShape.decal) return decal;
    const CarDecal& d = *zShape.decal;
    decal.ConfigName = d.name;
    decal.DecalArea_Bonnet = DecalAt(d.bonnet, {0, -1, 0}, platform::AXIS_FORWARD);
    decal.DecalArea_Roof = DecalAt(d.roof, {0, -1, 0}, platform::AXIS_FORWARD);
    decal.DecalArea_RearSpoiler = DecalAt(d.spoiler, {0, -1, 0}, platform::AXIS_FORWARD);
    decal.DecalArea_LeftDoor = DecalAt(d.door, {1, 0, 0}, platform::AXIS_UP);
    std::vector<float> right = d.door;
    // Mirrors the left door's point across the car, and the projection below looks the opposite
    // way to match. The check guards an empty list; one that is merely too short is caught in
    // DecalAt.
    if (!right.empty()) right[0] = -right[0];
    decal.DecalArea_RightDoor = DecalAt(right, {-1, 0, 0}, platform::AXIS_UP);
    return decal;
}

// Builds one car under zRoot. Steps further down find nodes by the names given here, so the names
// must match in both places.
void BuildCar(Node& zRoot, const std::string& zName) {
    const auto shape = LoadShape(zName);
    const bool isPlayer = VehicleFactory::IsPlayerVehicle(VehicleFactory::GetModelFrom(zName));
    Node& body = zRoot.AddChild("Body");
    Node& holder = zRoot.AddChild("ShaderConfig");
    auto& config = holder.Add<rcVehicleShaderConfig>();
    config.SetVehName(zName);
    zRoot.AddChild("FX_DamageSmoke");
    for (const std::string_view corner : CORNERS) {
        Node& wheel = zRoot.AddChild(fmt::format("Wheel{}", corner));
        // Player cars get a node for each of the four rim sets, traffic just the first.
        for (int type = 0; type < (isPlayer ? 4 : 1); ++type) wheel.AddChild(fmt::format("Type{}", type));
    }
    if (!shape) return;  // logged; the car has its parts but nothing to draw

    const auto meshes = MeshesOf(zName, *shape);
    const auto pattern =
        platform::Resources::Load<platform::Texture>(fmt::format("VehiclePatterns/{}/Pattern_Off", zName));
    const auto decalOff = platform::Resources::Load<platform::Texture>("VehicleDecals/decal_off");
    for (const auto& member : platform::EnumMembers<ePanel>()) {
        const auto panel = static_cast<ePanel>(member.value);
        // The panel's value is used as an index into parts, so ePanel and ePart must agree on the
        // values of the panels they share.
        const auto& mesh = meshes->parts[static_cast<size_t>(member.value)];
        // Simple shapes have no bonnet or door mesh, as Loft merges those into the body; such
        // panels get no node or material.
        if (!mesh) continue;
        auto material = CarMaterial("");
        // A neutral primer until a paint is loaded, since programs keep the last car's values otherwise.
        for (const char* color : {"_Color1", "_Color2", "_Color3"}) material->SetColor(color, PRIMER);
        material->SetVector("vehConstants0", {1.0f, 0.0f, 0.0f, 0.0f});
        for (const char* surface : {"vehConstantsR", "vehConstantsG", "vehConstantsB"})
            material->SetVector(surface, PRIMER_SURFACE);
        for (const char* row : {"_Decal0", "_Decal1", "_Decal2", "_Decal3"})
            material->SetVector(row, platform::Vec4(0.0f));
        material->SetTexture("_PatternTex", pattern);
        material->SetTexture("_DecalTex", decalOff);
        // The material is copied here and moved on the next line. The other way round, Draw would
        // receive a null pointer.
        Draw(body, std::string(member.name), mesh, material);
        config.PanelMaterial(panel) = std::move(material);
    }
    // Glass and lamps are drawn but not handed to config, unlike the panels and the chassis.
    if (const auto& glass = meshes->parts[static_cast<size_t>(ePart::Glass)])
        Draw(body, "Glass", glass, CarMaterial("GLASS"));
    if (const auto& lamps = meshes->parts[static_cast<size_t>(ePart::Lamps)])
        Draw(body, "Lamps", lamps, CarMaterial("LAMP"));
    if (const auto& trim = meshes->parts[static_cast<size_t>(ePart::Trim)]) {
        auto chassis = CarMaterial("TRIM");
        Draw(body, "Chassis", trim, chassis);
        config.MatChassis() = chassis;
    }

    const CarWheels& w = shape->wheels;
    // One material serves the rims of all four wheels, so a change to it shows on each.
    auto rims = CarMaterial("TRIM");
    for (int corner = 0; corner < 4; ++corner) {
        const bool left = corner % 2 == 0;
        Node& wheel = *zRoot.Find(fmt::format("Wheel{}", CORNERS[corner]));
        // Lifted by its own radius, so that the tyre touches the road at y = 0.
        wheel.SetLocalPosition({left ? -w.track : w.track, w.radius, corner < 2 ? w.front : w.rear});
        for (int type = 0; type < (isPlayer ? 4 : 1); ++type) {
            Node& model = *wheel.Find(fmt::format("Type{}", type));
            auto& renderer = model.Add<platform::MeshRenderer>();
            // Front and rear wheels on a side use the same mesh.
            renderer.SetMesh(meshes->wheels[type][left ? 0 : 1]);
            renderer.SetMaterial(rims);
        }
    }
    // Takes the extremes over all sections, so their order does not matter here. Reading front()
    // relies on ParseCarShape having refused shapes with fewer than two sections.
    float halfWidth = 0.0f, front = shape->sections.front().z, rear = front, belt = 0.0f;
    for (const CarSection& section : shape->sections) {
        halfWidth = std::max(halfWidth, section.w);
        front = std::max(front, section.z);
        rear = std::min(rear, section.z);
        belt = std::max(belt, section.belt);
    }
    // Two pipes are "FX_Exhaust_L" and "FX_Exhaust_R"; one, or none (at the tail's middle), is "FX_Exhaust".
    const auto& pipes = shape->exhausts;
    // Both entries must be complete. If the second has only two numbers, the car gets the single
    // "FX_Exhaust" at the first pipe's place; entries after the second are ignored.
    const bool twin = pipes.size() >= 2 && pipes[0].size() >= 3 && pipes[1].size() >= 3;
    for (size_t i = 0; i < (twin ? 2u : 1u); ++i) {
        Node& pipe = zRoot.AddChild(twin ? (i == 0 ? "FX_Exhaust_L" : "FX_Exhaust_R") : "FX_Exhaust");
        const bool placed = i < pipes.size() && pipes[i].size() >= 3;
        // The fallback for a missing or short entry is 0.3 m above the road at the rearmost
        // section.
        pipe.SetLocalPosition(placed ? Vec3(pipes[i][0], pipes[i][1], pipes[i][2]) : Vec3(0.0f, 0.3f, rear));
    }
    // Damage smokes from under the bonnet.
    zRoot.Find("FX_DamageSmoke")->SetLocalPosition({0.0f, belt, front - DAMAGE_SMOKE_SETBACK});

    // The soft shadow and the under-car glow lie on the road, outside the rolling body.
    const auto blob = platform::Resources::Load<platform::Texture>(std::string(BLOB_TEXTURE));
    auto shadow = CarMaterial("GLOW");
    shadow->EnableKeyword("SHADOW");  // cast away from the sun
    shadow->SetBlend(platform::eBlend::alpha);
    // The square is mostly a soft, see-through edge; writing depth there could hide what is drawn
    // after it.
    shadow->SetWritesDepth(false);
    shadow->SetTexture("_MainTex", blob);
    shadow->SetColor("_Color", SHADOW_COLOR);
    Node& shadowNode = Draw(zRoot, "Shadow", GroundQuad(), shadow);
    shadowNode.SetLocalPosition({0.0f, SHADOW_HEIGHT, 0.5f * (front + rear)});
    // The margin is added on both sides: a half width of 0.9 gives 2 * (0.9 + 0.35) = 2.5 m.
    shadowNode.SetLocalScale({2.0f * (halfWidth + SHADOW_MARGIN), 1.0f, front - rear + 2.0f * SHADOW_MARGIN});
    config.SetMatShadow(shadow);
    config.SetShadowGO(&shadowNode);
    // Traffic has neither floor glow nor decals, so its config is left without them.
    if (isPlayer) {
        auto glow = CarMaterial("GLOW");
        glow->SetBlend(platform::eBlend::additive);
        glow->SetWritesDepth(false);
        glow->SetQueue(1);
        glow->SetTexture("_MainTex", blob);
        // Starts with the clear colour; config keeps the material so that a colour can be set
        // later.
        glow->SetColor("_Color", platform::CLEAR);
        Node& glowNode = Draw(zRoot, "FloorGlow", GroundQuad(), glow);
        glowNode.SetLocalPosition({0.0f, GLOW_HEIGHT, 0.5f * (front + rear)});
        glowNode.SetLocalScale({2.0f * halfWidth + 1.2f, 1.0f, front - rear + 1.0f});
        config.MatFloorGlow() = glow;
        config.SetDecalConfig(DecalsOf(*shape));
    }
}

}  // namespace

// Covers the models from 0 up to, but not including, TRAFFIC_END, so the enum's values must run
// without gaps. No shape file is read here; that waits until a template is built.
void RegisterCarTemplates() {
    for (int model = 0; model < static_cast<int>(VehicleFactory::eModel::TRAFFIC_END); ++model) {
        const std::string name = VehicleFactory::GetTemplateNameFrom(static_cast<VehicleFactory::eModel>(model));
        // The name is captured by value, because the builder outlives this pass of the loop.
        platform::Resources::AddTemplate("BuiltTemplates/Vehicles/" + name,
                                         [name](Node& zRoot) { BuildCar(zRoot, name); });
    }
}

}  // namespace Tessarine::Game::KVEngine::Art
