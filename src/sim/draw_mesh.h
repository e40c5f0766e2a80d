// The road scene as one vertex-coloured triangle mesh, rebuilt each frame around the camera (no GL here).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "sim/road.h"

namespace sim {

struct SceneVertex {
    glm::vec3 pos;
    glm::vec3 colour;
};

struct SceneMesh {
    std::vector<SceneVertex> vertices;
    std::vector<uint32_t> indices;
    size_t Triangles() const { return indices.size() / 3; }
};

// Road, verges, barriers, markings, forks and ground from zFromM - a little to the draw distance ahead.
void BuildSceneMesh(const Road& zRoad, float zFromM, SceneMesh& oMesh);

}  // namespace sim
