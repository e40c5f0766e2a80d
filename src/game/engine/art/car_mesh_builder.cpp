/*
 * Builds car parts as triangle meshes in code, with colour per vertex and alpha used as shine.
 * Shapes add vertices first and then join them by index, and the triangle step settles the winding
 * from an outward direction, so shapes need not care about it. A wheel lies around the x axis and
 * is stacked from flat rings at slightly different depths, which keeps the layers from flickering
 * through each other. Take ends a build by uploading the mesh and handing it over.
 */
#include "game/engine/art/car_mesh_builder.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Tessarine::Game::KVEngine::Art {
namespace {

using platform::Color;
using platform::Vec3;

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// The four rim sets: spokes (or holes in a closed disc), their angular half width in radians, and the colours, whose
// alpha is the shine.
struct RimStyle {
    int spokes;
    float halfWidth;
    bool closedDisc;
    float lip;  // where the polished lip begins, as a share of the rim radius
    Color face, lipColor, hub;
};
// Indexed by the rim number. The last entry has no spokes and a lip at 1.0, so its face reaches
// the rim's edge and neither holes nor a lip ring are drawn.
constexpr std::array<RimStyle, 5> RIM_STYLES = {{
    {5, 0.24f, false, 0.88f, {0.80f, 0.82f, 0.86f, 0.9f}, {0.85f, 0.86f, 0.9f, 0.9f}, {0.25f, 0.25f, 0.27f, 0.5f}},
    {12, 0.07f, false, 0.90f, {0.08f, 0.08f, 0.09f, 0.5f}, {0.85f, 0.06f, 0.05f, 0.6f}, {0.1f, 0.1f, 0.1f, 0.5f}},
    {6, 0.15f, false, 0.74f, {0.92f, 0.70f, 0.22f, 0.8f}, {0.93f, 0.93f, 0.96f, 1.0f}, {0.9f, 0.7f, 0.2f, 0.8f}},
    {5, 0.2f, true, 0.9f, {0.93f, 0.93f, 0.9f, 0.5f}, {0.93f, 0.93f, 0.9f, 0.6f}, {0.2f, 0.55f, 0.95f, 0.6f}},
    {0, 0.0f, true, 1.0f, {0.62f, 0.63f, 0.65f, 0.4f}, {0.62f, 0.63f, 0.65f, 0.4f}, {0.3f, 0.3f, 0.32f, 0.4f}},
}};
constexpr Color TYRE{0.07f, 0.07f, 0.075f, 0.05f};
constexpr Color SIDEWALL{0.1f, 0.1f, 0.105f, 0.05f};
constexpr Color BARREL{0.03f, 0.03f, 0.035f, 0.1f};
constexpr float HUB_SHARE = 0.22f;  // of the rim radius

// The x axis is the axle. Angle 0 points along +y and a quarter turn points along +z.
Vec3 OnWheel(float zX, float zRadius, float zAngle) {
    return {zX, zRadius * std::cos(zAngle), zRadius * std::sin(zAngle)};
}

}  // namespace

// The four arrays grow together, so one index addresses the same vertex in all of them.
uint32_t CarMeshBuilder::Vertex(Vec3 zPosition, Vec3 zNormal, platform::Vec2 zUv, Color zColor) {
    m_mesh->positions.push_back(zPosition);
    m_mesh->normals.push_back(zNormal);
    m_mesh->uvs.push_back(zUv);
    m_mesh->colors.push_back(zColor);
    return static_cast<uint32_t>(m_mesh->positions.size() - 1);
}

// Orders the corners so that the cross product of the two edges points along zOutward, swapping
// the last two when it points the other way. The direction only has to be roughly right, as just
// the sign of the dot product counts.
void CarMeshBuilder::Triangle(uint32_t zA, uint32_t zB, uint32_t zC, Vec3 zOutward) {
    const auto& p = m_mesh->positions;
    const Vec3 normal = glm::cross(p[zB] - p[zA], p[zC] - p[zA]);
    if (glm::dot(normal, zOutward) < 0.0f) std::swap(zB, zC);
    m_mesh->indices.insert(m_mesh->indices.end(), {zA, zB, zC});
}

// Corners must run around the outline, in either direction; the quad is split along the diagonal
// from corner 0 to corner 2, and a crossed order would fold it.
void CarMeshBuilder::Quad(const std::array<uint32_t, 4>& zCorners, Vec3 zOutward) {
    Triangle(zCorners[0], zCorners[1], zCorners[2], zOutward);
    Triangle(zCorners[0], zCorners[2], zCorners[3], zOutward);
}

void CarMeshBuilder::Box(Vec3 zCentre, Vec3 zHalf, float zTaper, Color zColor) {
    const auto Corner = [&](int zX, int zY, int zZ) {
        // Only the top corners move in, along x and z: a taper of 0.25 leaves the top at 75
        // percent of the base. The taper must stay below 1, or the top face has no area and no
        // normal.
        const float shrink = zY > 0 ? 1.0f - zTaper : 1.0f;
        return zCentre + Vec3(static_cast<float>(zX) * zHalf.x * shrink, static_cast<float>(zY) * zHalf.y,
                              static_cast<float>(zZ) * zHalf.z * shrink);
    };
    const std::array<std::array<std::array<int, 3>, 4>, 6> faces = {{
        {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {{{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
        {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
        {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
        {{{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}},
    }};
    for (const auto& face : faces) {
        std::array<Vec3, 4> points;
        for (int i = 0; i < 4; ++i) points[i] = Corner(face[i][0], face[i][1], face[i][2]);
        const Vec3 centre = 0.25f * (points[0] + points[1] + points[2] + points[3]);
        // Taken from the actual corners, so the sides of a tapered box get tilted normals. It is
        // flipped if it points towards the box centre.
        Vec3 normal = glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0]));
        if (glm::dot(normal, centre - zCentre) < 0.0f) normal = -normal;
        std::array<uint32_t, 4> corners{};
        // Each face has its own four vertices, 24 per box, because shared corners could hold only
        // one normal and the edges would look soft.
        for (int i = 0; i < 4; ++i) corners[i] = Vertex(points[i], normal, {0.5f, 0.5f}, zColor);
        Quad(corners, normal);
    }
}

// Draws a flat ring facing along x by the sign of zFacing. An inner radius of 0 or less gives a
// full disc fanned from the centre; otherwise each side becomes a quad between the two radii.
void CarMeshBuilder::Ring(float zX, float zFacing, float zInner, float zOuter, int zSides, Color zColor) {
    const Vec3 normal(zFacing, 0.0f, 0.0f);
    const uint32_t centre = Vertex({zX, 0.0f, 0.0f}, normal, {0.5f, 0.5f}, zColor);
    for (int side = 0; side < zSides; ++side) {
        const float a = TAU * static_cast<float>(side) / static_cast<float>(zSides);
        const float b = TAU * static_cast<float>(side + 1) / static_cast<float>(zSides);
        const uint32_t outerA = Vertex(OnWheel(zX, zOuter, a), normal, {0.5f, 0.5f}, zColor);
        const uint32_t outerB = Vertex(OnWheel(zX, zOuter, b), normal, {0.5f, 0.5f}, zColor);
        if (zInner <= 0.0f) {
            Triangle(centre, outerA, outerB, normal);
        } else {
            const uint32_t innerA = Vertex(OnWheel(zX, zInner, a), normal, {0.5f, 0.5f}, zColor);
            const uint32_t innerB = Vertex(OnWheel(zX, zInner, b), normal, {0.5f, 0.5f}, zColor);
            Quad({innerA, outerA, outerB, innerB}, normal);
        }
    }
}

std::shared_ptr<platform::Mesh> CarMeshBuilder::Take() {
    if (IsEmpty()) return nullptr;
    m_mesh->Upload();
    // The builder gets a fresh mesh in exchange, so it can be used again without touching the one
    // just handed out.
    return std::exchange(m_mesh, platform::Mesh::Create());
}

std::shared_ptr<platform::Mesh> BuildWheel(const CarWheels& zWheels, int zRims, float zSide, int zSides) {
    // Out-of-range rim numbers are clamped: -1 uses the first style, and anything above PLAIN_RIMS
    // uses that one.
    const RimStyle& style = RIM_STYLES[static_cast<size_t>(std::clamp(zRims, 0, PLAIN_RIMS))];
    const float half = zWheels.width * 0.5f;
    const float radius = zWheels.radius;
    const float rim = radius * zWheels.rim;
    CarMeshBuilder wheel;
    // The tread, rounded towards the faces by its normals.
    for (int side = 0; side < zSides; ++side) {
        const float a = TAU * static_cast<float>(side) / static_cast<float>(zSides);
        const float b = TAU * static_cast<float>(side + 1) / static_cast<float>(zSides);
        std::array<uint32_t, 4> quad{};
        int corner = 0;
        for (auto [x, angle] : {std::pair{-half, a}, {half, a}, {half, b}, {-half, b}}) {
            // Leans the normal outwards at both edges: (±0.6, 1) normalises to about (±0.51,
            // 0.86), so light rolls over a tread that is geometrically flat.
            const Vec3 normal = glm::normalize(OnWheel(x * 0.6f / half, 1.0f, angle));
            quad[corner++] = wheel.Vertex(OnWheel(x, radius, angle), normal, {0.5f, 0.5f}, TYRE);
        }
        // The direction at the middle of the strip serves as outward for both of its triangles.
        wheel.Quad(quad, OnWheel(0.0f, 1.0f, 0.5f * (a + b)));
    }
    wheel.Ring(zSide * half, zSide, rim, radius, zSides, SIDEWALL);
    // The inner side of the wheel is a plain closed disc with half as many sides.
    wheel.Ring(-zSide * half, -zSide, 0.0f, radius, zSides / 2, SIDEWALL);
    // Open spokes show the dark barrel behind them; a closed disc needs none.
    if (!style.closedDisc) wheel.Ring(zSide * (half - 0.06f), zSide, 0.0f, rim * style.lip, zSides, BARREL);
    if (style.lip < 1.0f) wheel.Ring(zSide * (half + 0.003f), zSide, rim * style.lip, rim, zSides, style.lipColor);
    // Depth order matters here. With a half width of 0.1 and open spokes, the barrel sits at 0.04,
    // the spokes at 0.085, the sidewall at 0.1, the lip at 0.103 and the hub at 0.106.
    const float face = zSide * (style.closedDisc ? half - 0.01f : half - 0.015f);
    if (style.closedDisc) wheel.Ring(face, zSide, rim * HUB_SHARE, rim * style.lip, zSides, style.face);
    const Vec3 out(zSide, 0.0f, 0.0f);
    // With zero spokes the loop never runs, so the division by the spoke count is never reached.
    for (int spoke = 0; spoke < style.spokes; ++spoke) {
        const float angle = TAU * static_cast<float>(spoke) / static_cast<float>(style.spokes);
        // Spokes narrow towards the lip; a closed disc shows its holes instead.
        const float inner = rim * HUB_SHARE * 0.9f;
        const float outer = rim * style.lip * (style.closedDisc ? 0.8f : 1.0f);
        const float start = style.closedDisc ? rim * 0.45f : inner;
        // Holes are dark patches laid 0.002 in front of the disc, not openings; at the same depth
        // they would fight with the disc's surface.
        const float x = face + (style.closedDisc ? zSide * 0.002f : 0.0f);
        const Color color = style.closedDisc ? BARREL : style.face;
        const float narrow = style.closedDisc ? 1.0f : 0.6f;
        std::array<uint32_t, 4> quad = {
            wheel.Vertex(OnWheel(x, start, angle - style.halfWidth), out, {0.5f, 0.5f}, color),
            wheel.Vertex(OnWheel(x, outer, angle - style.halfWidth * narrow), out, {0.5f, 0.5f}, color),
            wheel.Vertex(OnWheel(x, outer, angle + style.halfWidth * narrow), out, {0.5f, 0.5f}, color),
            wheel.Vertex(OnWheel(x, start, angle + style.halfWidth), out, {0.5f, 0.5f}, color),
        };
        wheel.Quad(quad, out);
    }
    wheel.Ring(zSide * (half + 0.006f), zSide, 0.0f, rim * HUB_SHARE, 8, style.hub);
    return wheel.Take();
}

}  // namespace Tessarine::Game::KVEngine::Art
