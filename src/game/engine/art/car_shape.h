// A car's readable shape, as content/cars/<name>.json holds it, and the lofting that turns it into meshes by material.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/json_record.h"
#include "platform/render/mesh.h"

namespace Tessarine::Game::KVEngine::Art {

// One cross-section of the body, metres in the car's frame (x right, y up, z forward).
struct CarSection {
    float z = 0.0f;
    float w = 0.9f;       // half width at the waist
    float bottom = 0.2f;  // ground clearance
    float belt = 0.8f;    // where the sides end and the glass or the deck begins
    float top = 1.2f;     // roof, or deck when it has no glass
    float topW = 0.6f;    // half width of the roof
    float round = 0.5f;   // 0 slab-sided, 1 pillowy
    bool glass = false;   // side windows between belt and top
    JSON_RECORD(z, w, bottom, belt, top, topW, round, glass)
};

struct CarWheels {
    float front = 1.32f;  // axle positions along z
    float rear = -1.28f;
    float track = 0.82f;  // half the distance between the wheel centres
    float radius = 0.34f;
    float width = 0.26f;
    float rim = 0.66f;  // rim radius as a share of the tyre's
    JSON_RECORD(front, rear, track, radius, width, rim)
};

// A small box: lamps, grille, spoiler parts, cargo. Centre and half sizes.
struct CarBox {
    std::vector<float> at{0.0f, 0.0f, 0.0f};
    std::vector<float> half{0.1f, 0.1f, 0.1f};
    float taper = 0.0f;  // the top face shrinks by this share, for dump bodies and wedges
    std::string color = "#202020";
    bool mirror = false;  // also at -x
    JSON_RECORD(at, half, taper, color, mirror)
};

// A body of revolution along z: the mixer drum and the tank.
struct CarDrum {
    std::vector<float> at{0.0f, 1.5f, -1.0f};
    float length = 3.0f;
    std::vector<float> radii{0.6f, 0.9f, 0.9f, 0.6f};  // from rear to front
    float tilt = 0.0f;                                 // degrees, the front raised
    JSON_RECORD(at, length, radii, tilt)
};

struct CarSpoiler {
    float z = -2.0f;
    float y = 1.1f;
    float w = 0.85f;
    float depth = 0.32f;
    float legs = 0.16f;  // height of the posts under the wing
    JSON_RECORD(z, y, w, depth, legs)
};

// Where the decal lands: each panel's entry is the point on its surface (x, y, z) and the decal's half side.
struct CarDecal {
    std::string name;                                // the texture in VehicleDecals/
    std::vector<float> bonnet, door, roof, spoiler;  // the door is the left one; the right mirrors it
    JSON_RECORD(name, bonnet, door, roof, spoiler)
};

struct CarShape {
    std::string name;
    CarWheels wheels;
    std::vector<CarSection> sections;           // front to rear
    std::vector<float> doors{0.8f, -0.6f};      // the door panels run between these z
    std::optional<float> bonnet;                // where the bonnet ends; without it, at the first glass
    std::vector<std::vector<float>> glassTops;  // z ranges (front, rear) where the top is a window, as a fastback's
    std::vector<CarBox> headLamps, tailLamps, trim, paintedBoxes, cargo;
    std::vector<CarDrum> drums;
    std::optional<CarSpoiler> spoiler;
    std::vector<std::vector<float>> exhausts;
    std::optional<CarDecal> decal;
    bool simple = false;  // traffic: fewer triangles and draws, one paint for body, bonnet and doors
    JSON_RECORD(simple, name, wheels, sections, doors, bonnet, glassTops, headLamps, tailLamps, trim, paintedBoxes,
                cargo, drums, spoiler, exhausts, decal)
};

// The meshes of a body, one per material; empty ones stay null.
struct CarMeshes {
    NAMED_ENUM(ePart, Body, Bonnet, LeftDoor, RightDoor, Roof, RearSpoiler, Glass, Trim, Lamps);
    std::array<std::shared_ptr<platform::Mesh>, 9> parts;
    // By rim set, then left and right side.
    std::array<std::array<std::shared_ptr<platform::Mesh>, 2>, 4> wheels;
    int TriangleCount(int zRimSet) const;
};

// Nothing when the text is no car shape, with the reason in oError.
std::optional<CarShape> ParseCarShape(std::string_view zText, std::string* oError = nullptr);
CarMeshes BuildCarMeshes(const CarShape& zShape);

}  // namespace Tessarine::Game::KVEngine::Art
