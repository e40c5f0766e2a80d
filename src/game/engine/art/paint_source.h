// The readable form of a paint job, as content/paints/<car>/<job>.json holds it, and its conversion to the paint
// configuration that the game reads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/engine/vehicle/paint_records.h"
#include "platform/core/json_record.h"

namespace Tessarine::Game::KVEngine::Art {

// One panel's paint; each list has one entry for each of the pattern's red, green and blue channels.
struct PaintAreaSource {
    std::vector<std::string> colors{"#ffffff", "#ffffff", "#ffffff"};  // "#rrggbb"
    std::vector<float> roughness{0.3f, 0.3f, 0.3f};                    // 0 mirror-smooth to 1 matt
    std::vector<float> gloss{1.5f, 1.5f, 1.5f};                        // strength of the sky's reflection
    std::vector<float> shininess{2.5f, 2.5f, 2.5f};                    // tightness of the sun's highlight
    float occlusion = 1.0f;                                            // how much the baked shading darkens it
    float reflection = 0.5f;
    JSON_RECORD(colors, roughness, gloss, shininess, occlusion, reflection)
};

struct PaintSource {
    int pattern = 0;  // 0 plain; n is the picture Pattern_<n-1>
    PaintAreaSource body;
    std::map<std::string, PaintAreaSource> panels;  // Bonnet, LeftDoor, RightDoor, Roof, RearSpoiler; others inherit
    std::vector<std::string> decalExclusions;
    JSON_RECORD(pattern, body, panels, decalExclusions)
};

// Nothing, with the reason, for a text that is no paint or names an unknown panel or a bad colour.
std::optional<rcVehicleShaderConfigRecords::All> PaintFromSource(std::string_view zName, std::string_view zText,
                                                                 std::string* oError = nullptr);

}  // namespace Tessarine::Game::KVEngine::Art
