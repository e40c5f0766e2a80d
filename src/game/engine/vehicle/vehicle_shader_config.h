// The paint of one car: it gives the car its own copies of its panel materials, loads paint configurations, and
// writes colours, surface constants, the pattern and the decal projections into the panels.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/engine/vehicle/paint_records.h"
#include "platform/core/enum_names.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine {

class rcVehicleShaderConfig final : public platform::Component, public rcVehicleShaderConfigRecords {
public:
    using MaterialPtr = std::shared_ptr<platform::Material>;
    NAMED_ENUM(ePanel, Body, Bonnet, LeftDoor, RightDoor, Roof, RearSpoiler);

    // Once, before the first change of paint.
    void CloneMaterials();
    // Replaces the paint; the textures and constants wait for LoadResources. A missing file keeps the old paint.
    void LoadPaintConfig(const std::string& zFilename);
    void LoadDecalConfig(const std::string& zDecalName);
    void LoadResources();
    void SetUnderCarLightColor(platform::Color zColor);
    void SetShaderConstants(bool zSetPaint, bool zSetDecals);

    // The decal projections follow the moving car.
    void OnUpdate() override { SetShaderConstants(false, true); }

    std::string PaintConfig_ResourcePath() const { return "VehiclePaintConfigs/" + m_VehName + "/"; }
    std::string DecalConfig_ResourcePath() const { return "VehicleDecalConfigs/" + m_VehName + "/"; }
    static platform::Mat4 OrthoLH(float zWidth, float zHeight, float zNear, float zFar);

    // Set on the car's template.
    const std::string& VehName() const { return m_VehName; }
    void SetVehName(std::string zName) { m_VehName = std::move(zName); }
    MaterialPtr& PanelMaterial(ePanel zPanel) { return *PanelField(zPanel); }
    MaterialPtr& MatChassis() { return m_MatChassis; }
    MaterialPtr& MatFloorGlow() { return m_MatFloorGlow; }
    MaterialPtr& MatShadow() { return m_MatShadow; }
    void SetMatShadow(MaterialPtr zMaterial) { m_MatShadow = std::move(zMaterial); }
    platform::Node* ShadowGO() const { return m_ShadowGO; }
    void SetShadowGO(platform::Node* zNode) { m_ShadowGO = zNode; }
    void SetDecalConfig(AllDecal zDecal) { m_AllDecal = std::move(zDecal); }
    const All& PaintConfig() const { return m_AllPaint; }
    const AllDecal& DecalConfig() const { return m_AllDecal; }

    const std::shared_ptr<platform::Texture>& TexPattern() const { return m_TexPattern; }
    void SetTexPattern(std::shared_ptr<platform::Texture> zTexture) { m_TexPattern = std::move(zTexture); }
    const std::shared_ptr<platform::Texture>& TexDecal() const { return m_TexDecal; }
    void SetTexDecal(std::shared_ptr<platform::Texture> zTexture) { m_TexDecal = std::move(zTexture); }

private:
    MaterialPtr* PanelField(ePanel zPanel);
    PaintArea& AreaOf(ePanel zPanel);
    DecalArea* DecalAreaOf(ePanel zPanel);
    // The car's root: the parent of the node that holds this component.
    platform::Node& CarRoot() const;
    void WritePaint(ePanel zPanel);
    void WriteDecal(ePanel zPanel);

    std::string m_VehName;
    All m_AllPaint;
    AllDecal m_AllDecal;
    MaterialPtr m_MatBody, m_MatBonnet, m_MatLeftDoor, m_MatRightDoor, m_MatRoof, m_MatRearSpoiler;
    MaterialPtr m_MatChassis, m_MatFloorGlow, m_MatShadow;
    platform::Ref<platform::Node> m_ShadowGO;
    std::shared_ptr<platform::Texture> m_TexPattern;
    std::shared_ptr<platform::Texture> m_TexDecal;
};

}  // namespace Tessarine::Game::KVEngine
