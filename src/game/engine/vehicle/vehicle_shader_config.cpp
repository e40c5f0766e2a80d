/*
 * Carries a car's paint and decal records into its panel materials. CloneMaterials comes first, so
 * that later writes land on this car's copies. The two config loaders only replace the records;
 * LoadResources then fetches the textures those records name and writes every panel through
 * SetShaderConstants. After that, each update rewrites the decals alone, because their matrices
 * depend on where the car is. Three lookups map a panel to its material, paint area and decal
 * area, and the writers skip a panel that has no material.
 */
#include "game/engine/vehicle/vehicle_shader_config.h"

#include <array>

#include <fmt/format.h>

#include <glm/gtc/matrix_access.hpp>

#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr float DECAL_NEAR = 0.1f;  // metres in front of the decal's frame where its projection starts

platform::Vec4 Constants(float zX, float zY = 0.0f, float zZ = 0.0f) { return {zX, zY, zZ, 0.0f}; }

}  // namespace

// Gives the address of the field, so a caller can replace the material as well as read it. The
// address is never null, but the pointer stored there may be empty.
rcVehicleShaderConfig::MaterialPtr* rcVehicleShaderConfig::PanelField(ePanel zPanel) {
    switch (zPanel) {
        case ePanel::Body: return &m_MatBody;
        case ePanel::Bonnet: return &m_MatBonnet;
        case ePanel::LeftDoor: return &m_MatLeftDoor;
        case ePanel::RightDoor: return &m_MatRightDoor;
        case ePanel::Roof: return &m_MatRoof;
        case ePanel::RearSpoiler: return &m_MatRearSpoiler;
    }
    // Reached only by a value outside the enum, which is treated as the body.
    return &m_MatBody;
}

rcVehicleShaderConfig::PaintArea& rcVehicleShaderConfig::AreaOf(ePanel zPanel) {
    switch (zPanel) {
        case ePanel::Body: return m_AllPaint.m_PaintAreaBody;
        case ePanel::Bonnet: return m_AllPaint.m_PaintAreaBonnet;
        case ePanel::LeftDoor: return m_AllPaint.m_PaintAreaLeftDoor;
        case ePanel::RightDoor: return m_AllPaint.m_PaintAreaRightDoor;
        case ePanel::Roof: return m_AllPaint.m_PaintAreaRoof;
        case ePanel::RearSpoiler: return m_AllPaint.m_PaintAreaRearSpoiler;
    }
    return m_AllPaint.m_PaintAreaBody;
}

// A null result means the panel takes no decal, and WriteDecal then leaves its material alone.
rcVehicleShaderConfig::DecalArea* rcVehicleShaderConfig::DecalAreaOf(ePanel zPanel) {
    switch (zPanel) {
        case ePanel::Body: return nullptr;  // the body takes no decal
        case ePanel::Bonnet: return &m_AllDecal.DecalArea_Bonnet;
        case ePanel::LeftDoor: return &m_AllDecal.DecalArea_LeftDoor;
        case ePanel::RightDoor: return &m_AllDecal.DecalArea_RightDoor;
        case ePanel::Roof: return &m_AllDecal.DecalArea_Roof;
        case ePanel::RearSpoiler: return &m_AllDecal.DecalArea_RearSpoiler;
    }
    return nullptr;
}

// A holder without a parent counts as the car itself, so the walk and the decal frame still have a
// node to start from.
platform::Node& rcVehicleShaderConfig::CarRoot() const {
    platform::Node& holder = GetNode();
    return holder.Parent() ? *holder.Parent() : holder;
}

// Works in two passes: the fields are switched to copies first, then each renderer that used a
// source is given the matching copy. Without the second pass, paint would go into materials that
// nothing draws.
void rcVehicleShaderConfig::CloneMaterials() {
    std::vector<std::pair<MaterialPtr, MaterialPtr>> copies;  // copy, source; in field order
    for (MaterialPtr* field : {&m_MatBody, &m_MatBonnet, &m_MatLeftDoor, &m_MatRightDoor, &m_MatRoof, &m_MatRearSpoiler,
                               &m_MatChassis, &m_MatFloorGlow, &m_MatShadow}) {
        if (!*field) continue;
        MaterialPtr copy = (*field)->Clone();
        // Keeping the source here holds it alive after the field lets go of it, so the comparison
        // by pointer below stays valid.
        copies.emplace_back(copy, *field);
        *field = std::move(copy);
    }
    CarRoot().Walk([&](platform::Node& zNode) {
        // Renderers on nodes that are switched off keep their source material, so what is active
        // at the time of the call decides what is converted.
        if (!zNode.IsActiveInHierarchy()) return;
        for (const auto& component : zNode.Components()) {
            auto* renderer = dynamic_cast<platform::Renderable*>(component.get());
            if (!renderer) continue;
            // Takes the first match: if two fields share one source, the renderers get the copy
            // made for the earlier field.
            const auto match =
                std::ranges::find(copies, renderer->GetMaterial(), &decltype(copies)::value_type::second);
            if (match != copies.end()) renderer->SetMaterial(match->first);
        }
    });
}

void rcVehicleShaderConfig::LoadPaintConfig(const std::string& zFilename) {
    const auto file = platform::Resources::Load<platform::BytesAsset>(PaintConfig_ResourcePath() + zFilename);
    if (!file) return platform::Log::Error("Not found! " + zFilename);
    std::string error;
    auto paint = ReadPaintConfig(file->bytes, &error);
    if (!paint) return platform::Log::Error(fmt::format("The paint {} cannot be read: {}", zFilename, error));
    // Assigned only after the whole file has been read, so an unreadable paint also leaves the old
    // one in place.
    m_AllPaint = std::move(*paint);
}

void rcVehicleShaderConfig::LoadDecalConfig(const std::string& zDecalName) {
    const std::string path = DecalConfig_ResourcePath() + zDecalName;
    const auto file = platform::Resources::Load<platform::BytesAsset>(path);
    // Keeps the old decal, as a missing paint file keeps the old paint, but is logged as
    // information and not as an error.
    if (!file) return platform::Log::Info("Not found! " + path);
    std::string error;
    auto decal = ReadDecalConfig(file->bytes, &error);
    if (!decal) return platform::Log::Error(fmt::format("The decal {} cannot be read: {}", zDecalName, error));
    m_AllDecal = std::move(*decal);
    // Must follow the move, which replaces the whole record, name included. LoadResources uses
    // this name to find the decal's texture.
    m_AllDecal.ConfigName = zDecalName;
}

// The paint is written only when both textures have loaded; otherwise the panels keep the colours
// and constants last written.
void rcVehicleShaderConfig::LoadResources() {
    // Index 0 means no pattern and the files count from zero, so index 1 loads Pattern_00 and
    // index 12 loads Pattern_11.
    const int pattern = m_AllPaint.m_PaintPatternIndex;
    const std::string patternPath = pattern == 0
                                        ? fmt::format("VehiclePatterns/{}/Pattern_Off", m_VehName)
                                        : fmt::format("VehiclePatterns/{}/Pattern_{:02}", m_VehName, pattern - 1);
    m_TexPattern = platform::Resources::Load<platform::Texture>(patternPath);
    if (!m_TexPattern) return platform::Log::Error("filenamePatternTexture: " + patternPath);

    // An unset name and an empty one are handled alike: both load decal_off.
    const std::string decalName = m_AllDecal.ConfigName.value_or("");
    m_TexDecal =
        platform::Resources::Load<platform::Texture>("VehicleDecals/" + (decalName.empty() ? "decal_off" : decalName));
    if (!m_TexDecal) return;
    SetShaderConstants(true, true);
}

void rcVehicleShaderConfig::SetUnderCarLightColor(platform::Color zColor) {
    if (m_MatFloorGlow) m_MatFloorGlow->SetColor("_Color", zColor);
}

void rcVehicleShaderConfig::SetShaderConstants(bool zSetPaint, bool zSetDecals) {
    for (const auto& member : platform::EnumMembers<ePanel>()) {
        const auto panel = static_cast<ePanel>(member.value);
        if (zSetPaint) WritePaint(panel);
        if (zSetDecals) WriteDecal(panel);
    }
}

void rcVehicleShaderConfig::WritePaint(ePanel zPanel) {
    const MaterialPtr& material = *PanelField(zPanel);
    if (!material) return;
    const PaintArea& own = AreaOf(zPanel);
    // Inheriting takes the body's whole area, so the surface constants follow the body along with
    // the colours.
    const PaintArea& area = own.m_InheritColorsFromBody ? m_AllPaint.m_PaintAreaBody : own;
    material->SetColor("_Color1", area.m_PatternColorR.value());
    material->SetColor("_Color2", area.m_PatternColorG.value());
    material->SetColor("_Color3", area.m_PatternColorB.value());
    material->SetVector("vehConstants0", Constants(area.m_AOAmount));
    // Each vector holds roughness, gloss and shininess in x, y and z. The unsuffixed values belong
    // to the R set, beside the G and B sets.
    material->SetVector("vehConstantsR", Constants(area.m_Roughness, area.m_EnvmapGloss, area.m_EnvmapShininess));
    material->SetVector("vehConstantsG", Constants(area.m_RoughnessG, area.m_EnvmapGlossG, area.m_EnvmapShininessG));
    material->SetVector("vehConstantsB", Constants(area.m_RoughnessB, area.m_EnvmapGlossB, area.m_EnvmapShininessB));
    material->SetTexture("_PatternTex", m_TexPattern);
}

void rcVehicleShaderConfig::WriteDecal(ePanel zPanel) {
    DecalArea* area = DecalAreaOf(zPanel);
    const MaterialPtr& material = *PanelField(zPanel);
    if (!area || !material) return;

    const platform::Node& root = CarRoot();
    // The offset is stored in the car's own axes, so it is turned by the car's rotation before
    // being added to its position.
    platform::Vec3 position = root.Position() + root.Rotation() * area->Offset.value();
    platform::Quat rotation = root.Rotation() * area->Rotation.value();
    if (area->IsEditing) {
        // The holder serves as a handle to place the decal.
        const platform::Node& handle = GetNode();
        position = handle.Position();
        rotation = handle.Rotation();
        const platform::Vec3 local = handle.LocalPosition();
        const platform::Quat localRotation = handle.LocalRotation();
        // Storing the handle's local pose lets the decal stay where it was put once editing ends,
        // when the pose is again worked out from the car's root.
        area->Offset = {local.x, local.y, local.z};
        area->Rotation = {localRotation.x, localRotation.y, localRotation.z, localRotation.w};
    }
    // From the world into the decal's square: x and y its texture coordinates (0.5 at the centre), z its depth 0..1.
    const platform::Mat4 frame = glm::translate(platform::Mat4(1.0f), position) * glm::mat4_cast(rotation);
    // Scale is half the side of the projected square and must not be zero, because OrthoLH divides
    // by the side. A scale of 0.5 gives a side of 1, with depth running from 0.1 to 1.1.
    const float side = 2.0f * area->Scale;
    const platform::Mat4 projection = OrthoLH(side, side, DECAL_NEAR, side + DECAL_NEAR);
    // Keeps the picture's proportions: a 512 by 256 texture gives 0.25, so it spans twice as much
    // width as height. The casts avoid an integer division, and 0.5 serves when there is no usable
    // width.
    const float widthFactor = m_TexDecal && m_TexDecal->Width() > 0 ? 0.5f * static_cast<float>(m_TexDecal->Height()) /
                                                                          static_cast<float>(m_TexDecal->Width())
                                                                    : 0.5f;
    platform::Mat4 toTexture(1.0f);
    toTexture[0][0] = widthFactor;
    toTexture[1][1] = 0.5f;
    // The first index is the column, so these two are the translation that moves the centre from 0
    // to 0.5.
    toTexture[3][0] = 0.5f;
    toTexture[3][1] = 0.5f;
    // Applied from right to left: world to decal frame, then to the -1..1 square, then to texture
    // coordinates.
    const platform::Mat4 decal = toTexture * projection * glm::inverse(frame);
    // The shader takes the matrix as four rows, each dotted with the world position (x, y, z, 1).
    static constexpr std::array<const char*, 4> ROWS = {"_Decal0", "_Decal1", "_Decal2", "_Decal3"};
    // glm stores columns, so glm::row gathers each row the shader expects.
    for (int row = 0; row < 4; ++row) material->SetVector(ROWS[row], glm::row(decal, row));
    material->SetTexture("_DecalTex", m_TexDecal);
}

platform::Mat4 rcVehicleShaderConfig::OrthoLH(float zWidth, float zHeight, float zNear, float zFar) {
    // Written for column vectors; its transpose has the rows (2/w, 0, 0, 0), (0, 2/h, 0, 0), (0, 0, 1/(f-n), 0),
    // (0, 0, -n/(f-n), 1) that multiply row vectors.
    platform::Mat4 matrix(1.0f);
    matrix[0][0] = 2.0f / zWidth;
    matrix[1][1] = 2.0f / zHeight;
    matrix[2][2] = 1.0f / (zFar - zNear);
    // Moves the near plane to depth 0 and the far plane to 1: with near 0.1 and far 1.1, a z of
    // 0.6 becomes 0.6 - 0.1 = 0.5. Near and far must differ.
    matrix[3][2] = -zNear / (zFar - zNear);
    return matrix;
}

}  // namespace Tessarine::Game::KVEngine
