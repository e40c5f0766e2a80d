// Triangles on the graphics device: positions with optional normals, uvs and colours, and indices.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

// An axis-aligned box; an empty one has min above max.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0.0f) : max - min; }
    void Encapsulate(Vec3 zPoint) {
        min = glm::min(min, zPoint);
        max = glm::max(max, zPoint);
    }
    void Encapsulate(const Bounds& zOther) {
        if (!zOther.IsEmpty()) Encapsulate(zOther.min), Encapsulate(zOther.max);
    }
    // The box around this one moved by zMatrix.
    Bounds Transformed(const Mat4& zMatrix) const;
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }
    // A box of that size centred on the origin, with normals and uvs for each face.
    static std::shared_ptr<Mesh> Box(Vec3 zSize);

    // The other streams are empty or as long as the positions. Call Upload after changing any of them.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;  // three a triangle, wound clockwise seen from the front

    // Sends the streams to the device; a mesh changed each frame says so, for faster re-uploads.
    void Upload(bool zIsDynamic = false);
    void Clear();
    // Flat per-vertex normals from the triangles, weighted by their area.
    void RecalculateNormals();
    const Bounds& LocalBounds() const { return m_bounds; }
    int TriangleCount() const { return m_uploadedIndices / 3; }

    // For the drawing code: binds and draws what was uploaded.
    void Draw() const;

private:
    uint32_t m_vertexArray = 0;
    uint32_t m_vertexBuffer = 0;
    uint32_t m_indexBuffer = 0;
    size_t m_vertexCapacity = 0;  // bytes
    size_t m_indexCapacity = 0;
    int m_uploadedIndices = 0;
    Bounds m_bounds;
};

}  // namespace platform
