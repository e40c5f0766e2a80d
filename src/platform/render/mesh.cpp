/*
 * Keeps triangle meshes in plain vectors and copies them to OpenGL buffers. Upload checks the
 * streams, computes the bounds, packs the vertices into one interleaved buffer and records the
 * index count. Draw works from that uploaded state alone, so edits to the vectors, Clear included,
 * show after the next successful Upload. The first Upload with a context creates the GL objects,
 * which the mesh owns until its destructor.
 */
#include "platform/render/mesh.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace platform {
namespace {

// Interleaved, as the device reads it best.
struct PackedVertex {
    // Upload describes these fields to GL as 3, 3, 2 and 4 floats at their offsets, so a field
    // added or resized here needs the matching change there.
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

}  // namespace

Bounds Bounds::Transformed(const Mat4& zMatrix) const {
    // An empty box has extreme corners, which would otherwise encapsulate into a huge box that no
    // longer counts as empty.
    if (IsEmpty()) return *this;
    Bounds moved;
    // Bits 0, 1 and 2 of corner pick max or min on x, y and z, so 5 gives (max.x, min.y, max.z). A
    // rotation can bring any corner outermost, so all eight are tried.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        moved.Encapsulate(Vec3(zMatrix * Vec4(point, 1.0f)));
    }
    return moved;
}

Mesh::~Mesh() {
    if (!gl::HasContext()) return;
    glDeleteVertexArrays(1, &m_vertexArray);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

std::shared_ptr<Mesh> Mesh::Box(Vec3 zSize) {
    auto mesh = Create();
    const Vec3 half = zSize * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vec3 normal(0.0f);
            normal[axis] = side;
            // Two axes across the face, chosen so that the winding is clockwise seen from outside.
            Vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            // For axis 0 and side 1, u becomes z and v becomes y, which reverses the winding to
            // match the opposite normal.
            if (side > 0) std::swap(u, v);
            // Faces share no vertices, as each needs its own normal: 24 vertices and 36 indices in
            // all.
            const auto first = static_cast<uint32_t>(mesh->positions.size());
            for (int corner = 0; corner < 4; ++corner) {
                const float a = corner & 1 ? 1.0f : -1.0f;
                const float b = corner & 2 ? 1.0f : -1.0f;
                // The sum is a corner of the cube from -1 to 1: a size of (2, 4, 6) puts the +x
                // face's first corner at (1, -2, -3).
                mesh->positions.push_back((normal + u * a + v * b) * half);
                mesh->normals.push_back(normal);
                mesh->uvs.emplace_back(corner & 1 ? 1.0f : 0.0f, corner & 2 ? 0.0f : 1.0f);
            }
            for (uint32_t index : {0u, 2u, 1u, 1u, 2u, 3u}) mesh->indices.push_back(first + index);
        }
    }
    mesh->Upload();
    return mesh;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
        const Vec3 face = glm::cross(b - a, c - a);
        // The cross product is twice the triangle's area long, so adding it unnormalised gives
        // bigger triangles more say.
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += face;
    }
    // Vertices in no triangle, or whose faces cancel out, have no direction to normalise and take
    // AXIS_UP.
    for (Vec3& normal : normals) normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : AXIS_UP;
}

void Mesh::Upload(bool zIsDynamic) {
    const size_t count = positions.size();
    const bool complete = (normals.empty() || normals.size() == count) && (uvs.empty() || uvs.size() == count) &&
                          (colors.empty() || colors.size() == count) &&
                          std::ranges::all_of(indices, [&](uint32_t zIndex) { return zIndex < count; });
    // A rejected upload leaves the earlier bounds, buffers and index count in place, so Draw goes
    // on showing those.
    if (!complete) return Log::Error("A mesh's streams differ in length or its indices run past its vertices");

    std::vector<PackedVertex> packed(count);
    m_bounds = {};
    for (size_t i = 0; i < count; ++i) {
        packed[i] = {positions[i], normals.empty() ? AXIS_UP : normals[i], uvs.empty() ? Vec2(0.0f) : uvs[i],
                     colors.empty() ? WHITE : colors[i]};
        m_bounds.Encapsulate(positions[i]);
    }
    if (!gl::HasContext()) return;  // a mesh built where nothing draws keeps its bounds

    if (!m_vertexArray) {
        glGenVertexArrays(1, &m_vertexArray);
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        const auto attribute = [](eAttribute zWhich, int zSize, size_t zOffset) {
            glEnableVertexAttribArray(zWhich);
            glVertexAttribPointer(zWhich, zSize, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                                  reinterpret_cast<const void*>(zOffset));
        };
        attribute(ATTRIBUTE_POSITION, 3, offsetof(PackedVertex, position));
        attribute(ATTRIBUTE_NORMAL, 3, offsetof(PackedVertex, normal));
        attribute(ATTRIBUTE_UV, 2, offsetof(PackedVertex, uv));
        attribute(ATTRIBUTE_COLOR, 4, offsetof(PackedVertex, color));
    }
    glBindVertexArray(m_vertexArray);
    const GLenum usage = zIsDynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Growing buffers are reallocated; smaller uploads reuse the storage.
    const auto send = [usage](GLenum zTarget, size_t zBytes, const void* zData, size_t& ioCapacity) {
        // A dynamic upload of 600 bytes into 1000 overwrites the front and keeps the capacity at
        // 1000; the new index count keeps Draw off the old tail.
        if (zBytes > ioCapacity || usage == GL_STATIC_DRAW) {
            glBufferData(zTarget, static_cast<GLsizeiptr>(zBytes), zData, usage);
            ioCapacity = zBytes;
        } else if (zBytes > 0) {
            glBufferSubData(zTarget, 0, static_cast<GLsizeiptr>(zBytes), zData);
        }
    };
    // The vertex array remembers the index buffer's binding but not this one, so each upload binds
    // it again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    send(GL_ARRAY_BUFFER, packed.size() * sizeof(PackedVertex), packed.data(), m_vertexCapacity);
    send(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), m_indexCapacity);
    glBindVertexArray(0);
    m_uploadedIndices = static_cast<int>(indices.size());
}

void Mesh::Draw() const {
    if (!m_vertexArray || m_uploadedIndices == 0) return;
    glBindVertexArray(m_vertexArray);
    glDrawElements(GL_TRIANGLES, m_uploadedIndices, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    Renderer::CountDraw(m_uploadedIndices / 3);
}

}  // namespace platform
