// Gathers coloured primitives into one mesh, so that a whole piece of scenery costs one draw.
#pragma once

#include <memory>

#include "platform/render/mesh.h"

namespace Tessarine::Game::KVEngine::Art {

class MeshBuilder {
public:
    // The colour's alpha says how the scenery shader draws a surface: 1 plainly lit, 0.5 windowed (a grid of panes on
    // the walls, with texture coordinates in metres), 0 glowing.
    void Box(platform::Vec3 zCentre, platform::Vec3 zSize, platform::Color zColor, float zYawDegrees = 0.0f);
    // Along y from zBase; a top radius of 0 makes a cone.
    void Cylinder(platform::Vec3 zBase, float zRadius, float zHeight, platform::Color zColor, float zTopRadius,
                  int zSegments);
    void Sphere(platform::Vec3 zCentre, platform::Vec3 zRadii, platform::Color zColor, int zRings, int zSegments);
    // A flat ring standing upright in the x-y plane: an arch when only its upper half is kept.
    void Arch(platform::Vec3 zCentre, float zRadius, float zThickness, float zDepth, platform::Color zColor,
              int zSegments);

    bool IsEmpty() const { return m_mesh->positions.empty(); }
    std::shared_ptr<platform::Mesh> Build();

private:
    void Triangle(uint32_t zA, uint32_t zB, uint32_t zC) {
        m_mesh->indices.insert(m_mesh->indices.end(), {zA, zB, zC});
    }
    uint32_t Vertex(platform::Vec3 zPosition, platform::Vec3 zNormal, platform::Vec2 zUV, platform::Color zColor);

    std::shared_ptr<platform::Mesh> m_mesh = platform::Mesh::Create();
};

}  // namespace Tessarine::Game::KVEngine::Art
