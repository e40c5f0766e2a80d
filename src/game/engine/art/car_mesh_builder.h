// Small helpers that grow car meshes face by face with the winding the renderer wants, and the wheels of the rim sets.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/engine/art/car_shape.h"
#include "platform/render/mesh.h"

namespace Tessarine::Game::KVEngine::Art {

class CarMeshBuilder {
public:
    CarMeshBuilder() : m_mesh(platform::Mesh::Create()) {}
    uint32_t Vertex(platform::Vec3 zPosition, platform::Vec3 zNormal, platform::Vec2 zUv, platform::Color zColor);
    // Wound so that the front faces the way of zOutward.
    void Triangle(uint32_t zA, uint32_t zB, uint32_t zC, platform::Vec3 zOutward);
    void Quad(const std::array<uint32_t, 4>& zCorners, platform::Vec3 zOutward);
    // A box, its top face shrunk by zTaper, flat-shaded, with the colour's alpha as its shine.
    void Box(platform::Vec3 zCentre, platform::Vec3 zHalf, float zTaper, platform::Color zColor);
    // A flat disc or ring in the plane x = zX, facing zFacing along x, from zInner to zOuter radius.
    void Ring(float zX, float zFacing, float zInner, float zOuter, int zSides, platform::Color zColor);
    bool IsEmpty() const { return m_mesh->indices.empty(); }
    // Uploaded; null when nothing was added.
    std::shared_ptr<platform::Mesh> Take();

private:
    std::shared_ptr<platform::Mesh> m_mesh;
};

class CarMeshSet {
public:
    explicit CarMeshSet(int zCount) : m_builders(static_cast<size_t>(zCount)) {}
    CarMeshBuilder& Of(int zIndex) { return m_builders[static_cast<size_t>(zIndex)]; }
    template <class E>
    CarMeshBuilder& Of(E zIndex) {
        return Of(static_cast<int>(zIndex));
    }
    std::shared_ptr<platform::Mesh> Take(int zIndex) { return m_builders[static_cast<size_t>(zIndex)].Take(); }

private:
    std::vector<CarMeshBuilder> m_builders;
};

inline constexpr int PLAIN_RIMS = 4;  // plain steel discs, for traffic

// A tyre with rim set zRims (0 to 3, or PLAIN_RIMS), centred on the axle, its face towards zSide (-1 left, 1 right)
// along x.
std::shared_ptr<platform::Mesh> BuildWheel(const CarWheels& zWheels, int zRims, float zSide, int zSides);

}  // namespace Tessarine::Game::KVEngine::Art
