// A car's paint and decal configurations: per-panel colours and surface constants, and where a decal is projected
// onto each panel; read from and written to object-graph files by class and member name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace Tessarine::Game::KVEngine {

struct rcVehicleShaderConfigRecords {
    struct Col {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        platform::Color value() const { return {r, g, b, 1.0f}; }
        void setValue(platform::Color zColor) { r = zColor.r, g = zColor.g, b = zColor.b; }  // alpha is dropped
    };
    struct Vec3 {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        platform::Vec3 value() const { return {x, y, z}; }
    };
    struct Quat {
        float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
        platform::Quat value() const { return platform::Quat(w, x, y, z); }
    };

    struct PaintArea {
        bool m_InheritColorsFromBody = true;
        float m_AOAmount = 1.0f;
        float m_Reflection = 0.5f;
        Col m_PatternColorR;
        float m_Roughness = 0.5f;
        float m_EnvmapGloss = 1.5f;
        float m_EnvmapShininess = 2.5f;
        Col m_PatternColorG;
        float m_RoughnessG = 0.5f;
        float m_EnvmapGlossG = 1.5f;
        float m_EnvmapShininessG = 2.5f;
        Col m_PatternColorB;
        float m_RoughnessB = 0.5f;
        float m_EnvmapGlossB = 1.5f;
        float m_EnvmapShininessB = 2.5f;
    };

    // A paint configuration.
    struct All {
        std::optional<std::string> m_ConfigName;
        int m_PaintPatternIndex = 0;  // 0 is no pattern
        PaintArea m_PaintAreaBody;
        PaintArea m_PaintAreaBonnet;
        PaintArea m_PaintAreaLeftDoor;
        PaintArea m_PaintAreaRightDoor;
        PaintArea m_PaintAreaRoof;
        PaintArea m_PaintAreaRearSpoiler;
        std::vector<std::string> m_DecalExclusions;
    };

    struct DecalArea {
        Vec3 Offset;         // the decal's centre from the car's root
        Quat Rotation;       // from the car's root
        float Scale = 1.0f;  // half the side of the projected square
        bool IsEditing = false;
    };

    // A decal configuration.
    struct AllDecal {
        DecalArea DecalArea_Bonnet;
        DecalArea DecalArea_LeftDoor;
        DecalArea DecalArea_RightDoor;
        DecalArea DecalArea_Roof;
        DecalArea DecalArea_RearSpoiler;
        std::optional<std::string> ConfigName;  // the decal texture's name
    };
};

// The classes are found by name alone, whatever library the file names, so files of any earlier build load.
// Nothing, with the reason, when the bytes are no such configuration.
std::optional<rcVehicleShaderConfigRecords::All> ReadPaintConfig(std::span<const uint8_t> zBytes,
                                                                 std::string* oError = nullptr);
std::optional<rcVehicleShaderConfigRecords::AllDecal> ReadDecalConfig(std::span<const uint8_t> zBytes,
                                                                      std::string* oError = nullptr);
std::vector<uint8_t> WritePaintConfig(const rcVehicleShaderConfigRecords::All& zPaint);
std::vector<uint8_t> WriteDecalConfig(const rcVehicleShaderConfigRecords::AllDecal& zDecal);

}  // namespace Tessarine::Game::KVEngine
