/*
 * Gathers simple solids into one mesh, so that many shapes can be drawn as a single object. Each
 * shape appends its corners through Vertex and joins the returned indices with Triangle, all in
 * the shared m_mesh, until Build uploads it, hands it over and starts an empty one. Colour alpha
 * doubles as a surface mark: below 0.25 it is kept everywhere, while higher values survive only on
 * the walls of boxes and the sides of cylinders and become 1 elsewhere.
 */
#include "game/engine/art/mesh_builder.h"

#include <cmath>

namespace Tessarine::Game::KVEngine::Art {
namespace {

constexpr float TAU = 6.2831853f;

}  // namespace

// The four arrays grow in step, so one index fits them all. Shapes must use the returned index,
// since the mesh may already hold other shapes.
uint32_t MeshBuilder::Vertex(platform::Vec3 zPosition, platform::Vec3 zNormal, platform::Vec2 zUV,
                             platform::Color zColor) {
    m_mesh->positions.push_back(zPosition);
    m_mesh->normals.push_back(zNormal);
    m_mesh->uvs.push_back(zUV);
    m_mesh->colors.push_back(zColor);
    return static_cast<uint32_t>(m_mesh->positions.size() - 1);
}

// zSize is the full extent, and the yaw turns the box about its own centre.
void MeshBuilder::Box(platform::Vec3 zCentre, platform::Vec3 zSize, platform::Color zColor, float zYawDegrees) {
    const platform::Quat turn = glm::angleAxis(glm::radians(zYawDegrees), platform::AXIS_UP);
    const platform::Vec3 half = zSize * 0.5f;
    // Each face: its normal, and the two axes across it (right, up as seen from outside).
    struct Face {
        platform::Vec3 normal, right, up;
    };
    // In each row, up crossed with right gives the normal, which fixes the corner order of the two
    // triangles below. A new or altered row has to keep this.
    constexpr std::array<Face, 6> FACES = {{{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                            {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                            {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                            {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                            {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                            {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}}};
    for (const Face& face : FACES) {
        const platform::Vec3 centre = face.normal * half;
        const platform::Vec3 right = face.right * half, up = face.up * half;
        // Windows only on the walls, in metres so that panes keep their size on any block.
        const float width = glm::length(right) * 2.0f, height = glm::length(up) * 2.0f;
        // Glowing boxes glow all over; windowed ones have panes on their walls only.
        const bool keepsMark = face.normal.y == 0.0f || zColor.a < 0.25f;
        // With an alpha of 0.5, the four walls keep 0.5 while top and bottom get 1; an alpha of
        // 0.1 stays on all six faces.
        const platform::Color colour = keepsMark ? zColor : platform::Color(zColor.r, zColor.g, zColor.b, 1.0f);
        const auto corner = [&](float zU, float zV) {
            // The centre is added after the turn, so that the box spins in place; the normal takes
            // the same turn to keep the lighting right. A wall 8 m wide gets u from 0 to 8.
            return Vertex(zCentre + turn * (centre + right * zU + up * zV), turn * face.normal,
                          {(zU + 1.0f) * 0.5f * width, (zV + 1.0f) * 0.5f * height}, colour);
        };
        // Each face has four corners of its own, 24 in a box, because shared ones could not hold a
        // different normal for each face.
        const uint32_t a = corner(-1, -1), b = corner(-1, 1), c = corner(1, 1), d = corner(1, -1);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
}

void MeshBuilder::Cylinder(platform::Vec3 zBase, float zRadius, float zHeight, platform::Color zColor, float zTopRadius,
                           int zSegments) {
    // How far the side leans, used to tilt its normals: radius 2 narrowing to 0 over a height of 4
    // gives 0.5. The floor avoids dividing by zero for a flat shape.
    const float slope = (zRadius - zTopRadius) / std::max(zHeight, 0.001f);
    const uint32_t first = static_cast<uint32_t>(m_mesh->positions.size());
    // One column more than there are segments: the last lies on the first but carries u for the
    // full way round, so the texture does not run backwards across the seam.
    for (int segment = 0; segment <= zSegments; ++segment) {
        const float around = TAU * static_cast<float>(segment) / static_cast<float>(zSegments);
        const platform::Vec3 direction(std::cos(around), 0.0f, std::sin(around));
        const platform::Vec3 normal = glm::normalize(direction + platform::Vec3(0.0f, slope, 0.0f));
        const float u = around * zRadius;
        Vertex(zBase + direction * zRadius, normal, {u, 0.0f}, zColor);
        Vertex(zBase + direction * zTopRadius + platform::Vec3(0.0f, zHeight, 0.0f), normal, {u, zHeight}, zColor);
    }
    for (int segment = 0; segment < zSegments; ++segment) {
        // Columns are stored as pairs, bottom then top, so a and a + 1 are one column and a + 2
        // and a + 3 the next.
        const uint32_t a = first + segment * 2;
        Triangle(a, a + 2, a + 1);
        Triangle(a + 1, a + 2, a + 3);
    }
    // A cone that ends in a point has no top to close. The bottom stays open for every shape made
    // here.
    if (zTopRadius <= 0.0f) return;
    const platform::Color solid = zColor.a < 0.25f ? zColor : platform::Color(zColor.r, zColor.g, zColor.b, 1.0f);
    // The cap repeats the rim with upward normals, which keeps its edge sharp.
    const uint32_t centre = Vertex(zBase + platform::Vec3(0.0f, zHeight, 0.0f), platform::AXIS_UP, {0, 0}, solid);
    uint32_t previous = 0;
    for (int segment = 0; segment <= zSegments; ++segment) {
        const float around = TAU * static_cast<float>(segment) / static_cast<float>(zSegments);
        const platform::Vec3 rim =
            zBase + platform::Vec3(std::cos(around) * zTopRadius, zHeight, std::sin(around) * zTopRadius);
        const uint32_t current = Vertex(rim, platform::AXIS_UP, {0, 0}, solid);
        // The first pass only places a rim point, so the initial 0 in previous is never used as an
        // index.
        if (segment > 0) Triangle(centre, current, previous);
        previous = current;
    }
}

void MeshBuilder::Sphere(platform::Vec3 zCentre, platform::Vec3 zRadii, platform::Color zColor, int zRings,
                         int zSegments) {
    const uint32_t first = static_cast<uint32_t>(m_mesh->positions.size());
    const platform::Color solid = zColor.a < 0.25f ? zColor : platform::Color(zColor.r, zColor.g, zColor.b, 1.0f);
    for (int ring = 0; ring <= zRings; ++ring) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(zRings);
        for (int segment = 0; segment <= zSegments; ++segment) {
            const float around = TAU * static_cast<float>(segment) / static_cast<float>(zSegments);
            const platform::Vec3 unit(std::sin(polar) * std::cos(around), std::cos(polar),
                                      std::sin(polar) * std::sin(around));
            // Dividing by the radii, not multiplying, gives the true normal of a stretched sphere:
            // on a flattened one it leans further upwards. No radius may be zero.
            Vertex(zCentre + unit * zRadii, glm::normalize(unit / zRadii), {0, 0}, solid);
        }
    }
    // Each ring repeats its first point at the end, so 12 segments make a stride of 13.
    const uint32_t stride = zSegments + 1;
    for (int ring = 0; ring < zRings; ++ring) {
        for (int segment = 0; segment < zSegments; ++segment) {
            const uint32_t a = first + ring * stride + segment, b = a + stride;
            Triangle(a, b, a + 1);
            Triangle(a + 1, b, b + 1);
        }
    }
}

// The curve is a half circle in the x-y plane, from +x over the top to -x, with zCentre in the
// middle of its base.
void MeshBuilder::Arch(platform::Vec3 zCentre, float zRadius, float zThickness, float zDepth, platform::Color zColor,
                       int zSegments) {
    for (int segment = 0; segment < zSegments; ++segment) {
        const float from = glm::pi<float>() * static_cast<float>(segment) / static_cast<float>(zSegments);
        const float to = glm::pi<float>() * static_cast<float>(segment + 1) / static_cast<float>(zSegments);
        const float middle = (from + to) * 0.5f;
        const platform::Vec3 at = zCentre + platform::Vec3(std::cos(middle), std::sin(middle), 0.0f) * zRadius;
        // The straight distance across one piece, plus half the thickness so that neighbours
        // overlap and leave no wedge open on the outside. Radius 5, thickness 1 and 10 segments
        // give 1.56 + 0.5 = 2.06.
        const float length = 2.0f * zRadius * std::sin((to - from) * 0.5f) + zThickness * 0.5f;
        // Each piece is a box along the curve, turned about z to follow it.
        const platform::Vec3 half = platform::Vec3(length, zThickness, zDepth) * 0.5f;
        // At the top of the arch, where middle is 90 degrees, the turn is zero and the piece lies
        // flat along x.
        const platform::Quat turn = glm::angleAxis(middle - glm::half_pi<float>(), platform::AXIS_FORWARD);
        const uint32_t first = static_cast<uint32_t>(m_mesh->positions.size());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose the signs of x, y and z: corner 5 is +x, -y, +z.
            const platform::Vec3 offset((corner & 1 ? 1.0f : -1.0f) * half.x, (corner & 2 ? 1.0f : -1.0f) * half.y,
                                        (corner & 4 ? 1.0f : -1.0f) * half.z);
            // Faces share these eight corners, so normals point diagonally outwards and the edges
            // look rounded, unlike those of Box.
            Vertex(at + turn * offset, turn * glm::normalize(offset), {0, 0},
                   zColor.a < 0.25f ? zColor : platform::Color(zColor.r, zColor.g, zColor.b, 1.0f));
        }
        // Each row names one face's corners by those bit numbers, in the same turning order as the
        // faces of Box.
        constexpr std::array<std::array<uint32_t, 4>, 6> QUADS = {
            {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}}};
        for (const auto& quad : QUADS) {
            Triangle(first + quad[0], first + quad[1], first + quad[2]);
            Triangle(first + quad[0], first + quad[2], first + quad[3]);
        }
    }
}

// The caller takes over the finished mesh. The fresh one is essential, because the move leaves
// m_mesh null and the next shape would write through it.
std::shared_ptr<platform::Mesh> MeshBuilder::Build() {
    m_mesh->Upload();
    auto built = std::move(m_mesh);
    m_mesh = platform::Mesh::Create();
    return built;
}

}  // namespace Tessarine::Game::KVEngine::Art
