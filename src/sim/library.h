// The library's run-wide state: global roots, packages and the drive, made anew by INTERNAL_Game_First.
#pragma once

#include <memory>

#include "sim/drive.h"
#include "sim/resources.h"

namespace sim {

struct Library {
    Library();
    ~Library();

    ObjList* m_roots = nullptr;  // global root nodes
    Package* m_skies = nullptr;  // made with the scene
    Drive m_drive;
    Rng m_realRandom{20240611};  // stage seeds; seeded, so runs repeat
    int m_pendingPixelWidth = 0, m_pendingPixelHeight = 0;
};

Library& Lib();
void ResetLibrary();
bool HasLibrary();

// Drawing (in the drawing files): the road, ground and sky of the current drive through the main camera.
void DrawScene(Library& zLibrary);
// The band of device y, lower and upper edge, where a camera of that rotation and projection can see sky.
glm::vec2 SkyBand(const glm::quat& zRotation, const glm::mat4& zProjection);

}  // namespace sim
