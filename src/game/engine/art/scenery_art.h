// The scenery of every stage, read from content/scenery/<Stage>.json: each object a list of coloured primitives with
// its placement rules, registered as the templates "BuiltTemplates/Stages/<Stage>/SceneryObj_NNNN" in file order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/engine/art/environment_maps.h"
#include "platform/core/json.h"

namespace Tessarine::Game::KVEngine::Art {

struct ScenerySourcePart {
    std::vector<float> box;       // centre x, y, z, size x, y, z
    std::vector<float> cylinder;  // base x, y, z, radius, height, top radius (0 for a cone)
    std::vector<float> sphere;    // centre x, y, z, radii x, y, z
    std::vector<float> arch;      // centre x, y, z, radius, thickness, depth
    std::string color = "#FFFFFF";
    bool windows = false;
    bool glow = false;
    float yaw = 0.0f;  // degrees, for boxes
    JSON_RECORD(box, cylinder, sphere, arch, color, windows, glow, yaw)
};

struct ScenerySourceObject {
    std::string name;
    std::string placement = "Random";
    bool roadside = false;
    bool blocking = true;
    float minDist = 50.0f;  // metres from the centre line
    float maxDist = 100.0f;
    float frequency = 1.0f;
    float regularMin = 0.0f;
    float regularMax = 0.0f;
    bool leftTurn = false;
    bool rightTurn = false;
    float longStraight = 0.0f;
    float minSeparation = 5.0f;
    bool rotationAny = false;
    bool rotationRightAngle = false;
    int wrongAngle = 0;
    int maxInWorld = 12;
    std::vector<ScenerySourcePart> parts;
    JSON_RECORD(name, placement, roadside, blocking, minDist, maxDist, frequency, regularMin, regularMax, leftTurn,
                rightTurn, longStraight, minSeparation, rotationAny, rotationRightAngle, wrongAngle, maxInWorld, parts)
};

struct ScenerySourceStage {
    std::string windowColor = "#FFE0A0";
    float windowLit = 0.4f;
    EnvironmentSource environment;  // what the cars reflect here
    std::vector<ScenerySourceObject> objects;
    JSON_RECORD(windowColor, windowLit, environment, objects)
};

// Reads the shipped stages; a broken file is logged and leaves that stage bare.
void RegisterSceneryTemplates();
// The stage names that have scenery files, as the simulation names them.
const std::vector<std::string>& SceneryStages();

}  // namespace Tessarine::Game::KVEngine::Art
