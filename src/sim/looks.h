// How each stage looks: sky, ground, barriers and fog colours, shared by the drawing and the "Skies" textures.
#pragma once

#include <glm/glm.hpp>

#include "sim/entry_points.h"

namespace sim {

struct Look {
    glm::vec3 skyTop, skyHorizon, sun;  // sun: colour of the glow low in the sky
    glm::vec3 ground, groundAlt;        // two tones in broad stripes
    glm::vec3 verge, road, marking;
    glm::vec3 barrier, barrierAlt;  // rail and its posts or stripes
    float fogStart, fogEnd;         // metres; fog takes the horizon colour
    float barrierHeight;            // metres
    float groundWave;               // how strongly the ground undulates in colour
};

// Looks by eStage value; Split, Finish and unknown values read the City look, OnBoarding its own.
const Look& LookFor(int zStage);
// The blended look between two stages (zBlend 0: all zFrom).
Look BlendLooks(int zFrom, int zTo, float zBlend);

}  // namespace sim
