/*
 * Lofts a car body from a few cross-sections, sorts the quads into one mesh per material, and adds
 * lamps, boxes, drums, a spoiler and wheels. ParseCarShape reads the JSON text and BuildCarMeshes
 * turns the result into meshes. Stations resamples the sections and cuts the wheel arches, Shape
 * gives each station its ring of points, and Loft joins neighbouring rings and asks PartOf where
 * each quad belongs. The builders sit in one CarMeshSet indexed by ePart, so lofted panels and
 * added parts can share a mesh. Everything must be added before the meshes are taken.
 */
#include "game/engine/art/car_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/engine/art/car_mesh_builder.h"
#include "platform/core/json.h"

namespace Tessarine::Game::KVEngine::Art {
namespace {

using platform::Vec3;
using ePart = CarMeshes::ePart;

constexpr float ARCH_GAP = 0.05f;      // metres between tyre and arch
// Must stay above the 1e-4 tolerance in ArchHeight, or the station just outside an arch would be
// lifted too. Stations merges anything closer than half of this.
constexpr float ARCH_EDGE = 0.006f;    // length of the step where the arch cuts into the sill
constexpr float FENDER = 0.1f;         // metres of panel above an arch
constexpr float FENDER_DECK = 0.03f;   // the deck's crown over a swollen fender
constexpr float SCREEN_SLOPE = 0.45f;  // a top rising faster than this along z is a windscreen
constexpr float NORMAL_EPSILON = 1e-6f;
constexpr int RING_HALF = 8;               // points from bottom centre to top centre
// The two centre points lie on the mirror line and count once: 2 * 7 = 14 points, 0 to 7 up the
// right side and 8 to 13 down the left.
constexpr int RING = 2 * (RING_HALF - 1);  // points around a whole section
constexpr int WHEEL_SIDES = 12;
constexpr int SIMPLE_WHEEL_SIDES = 8;

// A section after the arches have changed it, with its outline. The bottom, belt and top must be
// final before Shape runs, since ring and v are derived from them.
struct Station {
    CarSection s;
    float bottom = 0.0f;  // the clearance after the arches
    std::array<Vec3, RING> ring;
    std::array<float, RING> v;  // pattern coordinate around, 0 on the top centre line, 1 under the car
};

CarSection Mix(const CarSection& zA, const CarSection& zB, float zT) {
    CarSection out;
    out.z = std::lerp(zA.z, zB.z, zT);
    out.w = std::lerp(zA.w, zB.w, zT);
    out.bottom = std::lerp(zA.bottom, zB.bottom, zT);
    out.belt = std::lerp(zA.belt, zB.belt, zT);
    out.top = std::lerp(zA.top, zB.top, zT);
    out.topW = std::lerp(zA.topW, zB.topW, zT);
    out.round = std::lerp(zA.round, zB.round, zT);
    // Glass needs both ends, so a slice between a solid and a glazed section counts as solid.
    out.glass = zA.glass && zB.glass;
    return out;
}

// The key sections are front to rear.
CarSection SectionAt(const std::vector<CarSection>& zKeys, float zZ) {
    for (size_t i = 0; i + 1 < zKeys.size(); ++i) {
        const CarSection& a = zKeys[i];
        const CarSection& b = zKeys[i + 1];
        // Two keys at the same z would divide zero by zero, so that pair gives its first section.
        // Between keys at z 1.0 and 0.0, a zZ of 0.25 gives t = 0.75.
        if (zZ <= a.z && zZ >= b.z) return Mix(a, b, a.z == b.z ? 0.0f : (a.z - zZ) / (a.z - b.z));
    }
    // Beyond either end the nearest key is held. zKeys must not be empty.
    return zZ > zKeys.front().z ? zKeys.front() : zKeys.back();
}

// Height of the arch's underside at zZ, or 0 away from the wheels. It follows a circle of tyre
// radius plus gap around the axle, which sits one radius above the road. With the default radius
// 0.34 the reach is 0.39, so the arch is 0.34 + 0.39 = 0.73 high over the axle and 0.34 at its
// ends.
float ArchHeight(const CarWheels& zWheels, float zZ) {
    const float reach = zWheels.radius + ARCH_GAP;
    float height = 0.0f;
    for (float axle : {zWheels.front, zWheels.rear}) {
        const float dz = zZ - axle;
        // The tolerance keeps a station placed exactly at the arch's end inside it despite
        // rounding. The inner max then stops the square root from going negative there.
        if (std::abs(dz) <= reach + 1e-4f)
            height = std::max(height, zWheels.radius + std::sqrt(std::max(0.0f, reach * reach - dz * dz)));
    }
    return height;
}

// Lays out the right half of the outline from bottom centre to top centre, then mirrors it into
// the full ring. PartOf relies on the order of these points.
void Shape(Station& ioStation) {
    const CarSection& s = ioStation.s;
    const float b = ioStation.bottom;
    const float r = s.round;
    // Rounder bodies pull the shoulder in: 0.97 of the half width at round 0, 0.90 at round 1.
    const float shoulder = s.w * (0.97f - 0.07f * r);
    const std::array<Vec3, RING_HALF> half = {{
        {0.0f, b + 0.02f, s.z},
        {s.w * (0.93f - 0.08f * r), b, s.z},
        {s.w, b + (s.belt - b) * 0.45f, s.z},
        {shoulder, s.belt, s.z},
        {std::lerp(shoulder, s.topW, 0.1f), s.belt + (s.top - s.belt) * 0.1f + 0.01f, s.z},
        {s.topW, std::lerp(s.belt, s.top, 0.9f - 0.15f * r), s.z},
        {s.topW * (0.68f - 0.1f * r), s.top - 0.005f, s.z},
        {0.0f, s.top, s.z},
    }};
    std::array<float, RING_HALF> arc{};
    // Summed from the top centre down, so arc[7] stays 0 and arc[0] is the length of the whole
    // half outline.
    for (int k = RING_HALF - 2; k >= 0; --k) arc[k] = arc[k + 1] + glm::distance(half[k], half[k + 1]);
    for (int k = 0; k < RING; ++k) {
        // Point 8 mirrors point 6 and point 13 mirrors point 1; 0 and 7 have no twin.
        const int h = k < RING_HALF ? k : RING - k;
        Vec3 p = half[h];
        if (k >= RING_HALF) p.x = -p.x;
        ioStation.ring[k] = p;
        // Both sides get the same value at the same height, so the pattern is mirrored and closes
        // under the car without a jump.
        ioStation.v[k] = arc[0] > 0.0f ? arc[h] / arc[0] : 0.0f;
    }
}

// Returns the slices front to rear, at least half an ARCH_EDGE apart. The shape needs at least one
// section.
std::vector<Station> Stations(const CarShape& zShape) {
    std::vector<CarSection> keys = zShape.sections;
    std::ranges::sort(keys, std::greater{}, &CarSection::z);
    std::vector<float> zs;
    for (const CarSection& key : keys) zs.push_back(key.z);
    const float reach = zShape.wheels.radius + ARCH_GAP;
    for (float axle : {zShape.wheels.front, zShape.wheels.rear}) {
        // The outermost pair at each end is only ARCH_EDGE apart, which makes the sill step up
        // almost vertically instead of ramping towards the next section.
        for (float d : {reach + ARCH_EDGE, reach, 0.7f * reach, 0.0f, -0.7f * reach, -reach, -reach - ARCH_EDGE}) {
            const bool rounding = d != 0.0f && std::abs(d) < reach;
            // Simple shapes drop the two stations at 0.7 of the reach, leaving five per axle
            // instead of seven.
            if (!rounding || !zShape.simple) zs.push_back(axle + d);
        }
    }
    std::ranges::sort(zs, std::greater{});
    std::vector<Station> stations;
    for (float z : zs) {
        // Arch stations past the nose or tail would lengthen the body.
        if (z > keys.front().z || z < keys.back().z) continue;
        // Near duplicates would give sliver quads. The list runs front to rear, so the foremost of
        // them is kept.
        if (!stations.empty() && stations.back().s.z - z < ARCH_EDGE * 0.5f) continue;
        Station station;
        station.s = SectionAt(keys, z);
        station.s.z = z;
        // Interpolation would lose the glass flag at the first glazed key, because SectionAt finds
        // the pair with the solid key ahead of it. An exact match takes the key's own values.
        for (const CarSection& key : keys)
            if (key.z == z) station.s = key;
        // Over a wheel the sill lifts into the arch and the belt swells into a fender above it.
        const float arch = ArchHeight(zShape.wheels, z);
        station.bottom = std::max(station.s.bottom, arch);
        // Over the axle of a default wheel the arch is 0.73, so a belt of 0.8 rises to 0.83 and
        // the top to 0.86 at least. The belt has to be settled first, since the top is measured
        // from it.
        station.s.belt = std::max(station.s.belt, arch + FENDER);
        station.s.top = std::max(station.s.top, station.s.belt + FENDER_DECK);
        Shape(station);
        stations.push_back(station);
    }
    return stations;
}

// Which material a quad of the loft takes, from its segment of the ring and the two sections it spans.
ePart PartOf(const CarShape& zShape, const Station& zA, const Station& zB, int zSegment, bool zLeft) {
    // Folds the left side onto the right: segment 7 becomes 6 and segment 13 becomes 0.
    const int seg = zSegment < RING_HALF - 1 ? zSegment : RING - 1 - zSegment;  // 0 under the car .. 6 top centre
    const float z = 0.5f * (zA.s.z + zB.s.z);
    // Compares rise with length, so the spacing of stations does not matter: a top rising 0.4 over
    // 0.6 m passes, as 0.4 > 0.27. The second test keeps low steps in a deck from becoming
    // windows.
    const bool steep = std::abs(zA.s.top - zB.s.top) > SCREEN_SLOPE * std::abs(zA.s.z - zB.s.z) &&
                       std::max(zA.s.top - zA.s.belt, zB.s.top - zB.s.belt) > 0.15f;
    const bool cabin = zA.s.glass && zB.s.glass;
    if (seg == 0) return ePart::Trim;
    // Segments 1 to 3 run from the sill to just above the belt. A door takes a quad by the middle
    // of its z span, so its edges fall on station lines, not exactly on the given z.
    if (seg <= 3) {
        const bool door = zShape.doors.size() == 2 && z < zShape.doors[0] && z > zShape.doors[1] && seg >= 1;
        return door ? (zLeft ? ePart::LeftDoor : ePart::RightDoor) : ePart::Body;
    }
    // The band of the side windows; the segments left after it form the top.
    if (seg == 4) return cabin ? ePart::Glass : ePart::Body;
    const bool glassTop = std::ranges::any_of(zShape.glassTops, [&](const std::vector<float>& zRange) {
        return zRange.size() == 2 && z < zRange[0] && z > zRange[1];
    });
    if (steep || glassTop) return ePart::Glass;
    if (cabin) return ePart::Roof;
    // A deck: the bonnet ahead of the cabin, the boot behind it.
    if (zShape.bonnet) return z > *zShape.bonnet ? ePart::Bonnet : ePart::Body;
    // Searches the sections in the order given, not the sorted copy Stations makes, so the list
    // itself has to run front to rear for this to find the foremost glass.
    const auto firstGlass = std::ranges::find_if(zShape.sections, &CarSection::glass);
    return firstGlass != zShape.sections.end() && z > firstGlass->z ? ePart::Bonnet : ePart::Body;
}

// Darkens the paint towards the sill with a smooth step: 0.55 at the bottom, 0.775 halfway and 1
// from the belt up. The floor of 0.01 avoids dividing by zero when belt and bottom meet.
float Occlusion(float zY, const Station& zStation) {
    const float t = std::clamp((zY - zStation.bottom) / std::max(zStation.s.belt - zStation.bottom, 0.01f), 0.0f, 1.0f);
    return 0.55f + 0.45f * t * t * (3.0f - 2.0f * t);
}

// Works in two passes, because a point's normal needs the faces on all sides of it before any
// vertex is written. Fewer than two stations give no body.
void Loft(const CarShape& zShape, CarMeshSet& ioSet) {
    const std::vector<Station> stations = Stations(zShape);
    if (stations.size() < 2) return;
    const float front = stations.front().s.z, rear = stations.back().s.z;
    const auto U = [&](float zZ) { return (zZ - rear) / std::max(front - rear, 0.01f); };

    // Smooth normals from the faces around each point, weighted by area, so tiny arch steps barely count.
    const size_t count = stations.size();
    std::vector<Vec3> normals(count * RING, Vec3(0.0f));
    std::vector<Vec3> faces(count * RING, Vec3(0.0f));  // outward, by the quad's first corner
    float outwardness = 0.0f;
    // Wraps the index, so that k + 1 after the last point returns to the first.
    const auto At = [&](size_t zI, int zK) -> const Vec3& { return stations[zI].ring[(zK + RING) % RING]; };
    for (size_t i = 0; i + 1 < count; ++i) {
        for (int k = 0; k < RING; ++k) {
            const Vec3 a = At(i, k), b = At(i + 1, k), c = At(i + 1, k + 1), d = At(i, k + 1);
            // The cross product of the diagonals is twice the quad's area in length, which
            // supplies the weighting when the faces are summed.
            faces[i * RING + k] = glm::cross(c - a, d - b);
            const Vec3 centre = 0.25f * (a + b + c + d);
            const float midY = 0.5f * (stations[i].bottom + stations[i].s.top);
            // Adds up how far the faces point away from the body's middle line. Only the sign of
            // the total is used, so a few concave quads do not upset it.
            outwardness += glm::dot(faces[i * RING + k], Vec3(centre.x, centre.y - midY, 0.0f));
        }
    }
    // The ring runs the same way round every section, so one sign turns all faces outwards.
    for (Vec3& face : faces) face *= outwardness < 0.0f ? -1.0f : 1.0f;
    for (size_t i = 0; i + 1 < count; ++i) {
        for (int k = 0; k < RING; ++k) {
            for (auto [si, sk] : {std::pair{i, k}, {i + 1, k}, {i + 1, k + 1}, {i, k + 1}})
                normals[si * RING + (sk % RING)] += faces[i * RING + k];
        }
    }
    // Points whose faces cancel out or have no area get an upward normal, as normalising a zero
    // vector would give NaN.
    for (Vec3& n : normals) n = glm::length(n) > NORMAL_EPSILON ? glm::normalize(n) : Vec3(0, 1, 0);

    for (size_t i = 0; i + 1 < count; ++i) {
        for (int k = 0; k < RING; ++k) {
            const int k1 = (k + 1) % RING;
            const bool left = k >= RING_HALF - 1;
            ePart part = PartOf(zShape, stations[i], stations[i + 1], k, left);
            // Traffic wears one paint on bonnet, doors and body: one draw instead of four.
            if (zShape.simple && (part == ePart::Bonnet || part == ePart::LeftDoor || part == ePart::RightDoor))
                part = ePart::Body;
            if (part == ePart::Trim) continue;  // the underside: nobody sees it, the shadow stands for it
            CarMeshBuilder& mesh = ioSet.Of(part);
            std::array<uint32_t, 4> quad{};
            int corner = 0;
            // Every quad writes its own four vertices, since its neighbour may belong to another
            // mesh. The normals come from the shared table, so the shading runs on across panel
            // borders.
            for (auto [si, sk] : {std::pair{i, k}, {i + 1, k}, {i + 1, k1}, {i, k1}}) {
                const Station& st = stations[si];
                const Vec3 p = st.ring[sk];
                const float ao = Occlusion(p.y, st);
                quad[corner++] = mesh.Vertex(p, normals[si * RING + sk], {U(st.s.z), st.v[sk]}, {ao, ao, ao, 0.15f});
            }
            mesh.Quad(quad, faces[i * RING + k]);
        }
    }
    // The nose and the tail, flat.
    for (const bool isFront : {true, false}) {
        // The caps get vertices of their own, with normals along z, so the edge to the sides stays
        // sharp.
        const Station& st = isFront ? stations.front() : stations.back();
        const Vec3 facing(0.0f, 0.0f, isFront ? 1.0f : -1.0f);
        CarMeshBuilder& mesh = ioSet.Of(ePart::Body);
        Vec3 centre(0.0f);
        for (const Vec3& p : st.ring) centre += p / static_cast<float>(RING);
        const uint32_t middle = mesh.Vertex(centre, facing, {isFront ? 1.0f : 0.0f, 0.5f}, {0.9f, 0.9f, 0.9f, 0.1f});
        std::array<uint32_t, RING> rim{};
        for (int k = 0; k < RING; ++k)
            rim[k] = mesh.Vertex(st.ring[k], facing, {isFront ? 1.0f : 0.0f, st.v[k]}, {0.85f, 0.85f, 0.85f, 0.1f});
        for (int k = 0; k < RING; ++k) mesh.Triangle(middle, rim[k], rim[(k + 1) % RING], facing);
    }
}

// Lists shorter than three numbers give the fallback, and numbers past the third are ignored.
Vec3 ToVec3(const std::vector<float>& zValues, Vec3 zFallback = Vec3(0.0f)) {
    return zValues.size() >= 3 ? Vec3(zValues[0], zValues[1], zValues[2]) : zFallback;
}

// Text that is no colour gives white.
platform::Color ColorOf(const std::string& zText) { return platform::ParseHtmlColor(zText).value_or(platform::WHITE); }

// A mirrored box is added twice, with x negated the second time; the others stop after the first.
void Boxes(const std::vector<CarBox>& zBoxes, CarMeshBuilder& ioMesh, float zReflect) {
    for (const CarBox& box : zBoxes) {
        for (const float side : {1.0f, -1.0f}) {
            if (side < 0.0f && !box.mirror) break;
            Vec3 at = ToVec3(box.at);
            at.x *= side;
            ioMesh.Box(at, ToVec3(box.half, Vec3(0.1f)), box.taper, platform::WithAlpha(ColorOf(box.color), zReflect));
        }
    }
}

// Places one ring of 12 points for each radius, evenly spaced along the length and centred on the
// drum's position. The default four radii over 3 m sit at -1.5, -0.5, 0.5 and 1.5.
void Drum(const CarDrum& zDrum, CarMeshBuilder& ioMesh) {
    constexpr int SIDES = 12;
    const Vec3 at = ToVec3(zDrum.at);
    const float tilt = glm::radians(zDrum.tilt);
    const int rings = static_cast<int>(zDrum.radii.size());
    // One ring has no length to span, and Point would divide by rings - 1 = 0.
    if (rings < 2) return;
    const auto Point = [&](int zRing, int zSide, float zRadius) {
        const float along = (static_cast<float>(zRing) / static_cast<float>(rings - 1) - 0.5f) * zDrum.length;
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(zSide) / SIDES;
        const Vec3 local(zRadius * std::cos(angle), zRadius * std::sin(angle), along);
        // Raised at the front by the tilt, about x.
        return at + Vec3(local.x, local.y * std::cos(tilt) + local.z * std::sin(tilt),
                         local.z * std::cos(tilt) - local.y * std::sin(tilt));
    };
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < SIDES; ++side) {
            std::array<uint32_t, 4> quad{};
            int corner = 0;
            // Side 12 is not wrapped to 0: it lands on the same point but has v = 1, so the
            // texture closes without running backwards.
            for (auto [r, s] : {std::pair{ring, side}, {ring + 1, side}, {ring + 1, side + 1}, {ring, side + 1}}) {
                const Vec3 p = Point(r, s, zDrum.radii[r]);
                // With radius 0 Point gives the spot on the axis, so p - axis is the radial
                // direction after the tilt.
                const Vec3 axis = Point(r, s, 0.0f);
                const float u = static_cast<float>(r) / static_cast<float>(rings - 1);
                const float v = static_cast<float>(s) / SIDES;
                quad[corner++] = ioMesh.Vertex(p, glm::normalize(p - axis), {u, v}, {1.0f, 1.0f, 1.0f, 0.2f});
            }
            ioMesh.Quad(quad, Point(ring, side, 1.0f) - Point(ring, side, 0.0f));
        }
    }
    for (const int end : {0, rings - 1}) {
        const Vec3 centre = Point(end, 0, 0.0f);
        // Points from the neighbouring ring's centre to this one, which is out of the drum at
        // either end whatever the tilt.
        const Vec3 facing = glm::normalize(centre - Point(end == 0 ? 1 : rings - 2, 0, 0.0f));
        const uint32_t middle = ioMesh.Vertex(centre, facing, {0.5f, 0.5f}, {0.8f, 0.8f, 0.8f, 0.2f});
        for (int side = 0; side < SIDES; ++side) {
            const uint32_t a =
                ioMesh.Vertex(Point(end, side, zDrum.radii[end]), facing, {0.5f, 0.5f}, {0.8f, 0.8f, 0.8f, 0.2f});
            const uint32_t b =
                ioMesh.Vertex(Point(end, side + 1, zDrum.radii[end]), facing, {0.5f, 0.5f}, {0.8f, 0.8f, 0.8f, 0.2f});
            ioMesh.Triangle(middle, a, b, facing);
        }
    }
}

// Adds the wing and its two end plates to ioWing and the posts to ioTrim, so only the former take
// paint. With the default y 1.1 and legs 0.16 the posts are centred at 1.02 and reach from 0.94 to
// the wing's middle.
void Spoiler(const CarSpoiler& zSpoiler, CarMeshBuilder& ioWing, CarMeshBuilder& ioTrim) {
    const platform::Color paint(1.0f, 1.0f, 1.0f, 0.3f);
    ioWing.Box({0.0f, zSpoiler.y, zSpoiler.z}, {zSpoiler.w, 0.035f, zSpoiler.depth * 0.5f}, 0.2f, paint);
    for (const float side : {-1.0f, 1.0f}) {
        ioWing.Box({side * zSpoiler.w, zSpoiler.y + 0.04f, zSpoiler.z}, {0.015f, 0.09f, zSpoiler.depth * 0.5f}, 0.0f,
                   paint);
        ioTrim.Box({side * zSpoiler.w * 0.6f, zSpoiler.y - zSpoiler.legs * 0.5f, zSpoiler.z},
                   {0.025f, zSpoiler.legs * 0.5f, 0.06f}, 0.0f, {0.08f, 0.08f, 0.09f, 0.3f});
    }
}

}  // namespace

// zRimSet must be 0 to 3. Each side's wheel mesh counts twice, as the front and rear wheels share
// it.
int CarMeshes::TriangleCount(int zRimSet) const {
    int count = 0;
    for (const auto& part : parts)
        if (part) count += static_cast<int>(part->indices.size() / 3);
    for (const auto& side : wheels[zRimSet])
        if (side) count += 2 * static_cast<int>(side->indices.size() / 3);
    return count;
}

std::optional<CarShape> ParseCarShape(std::string_view zText, std::string* oError) {
    auto shape = platform::TryFromJson<CarShape>(zText, oError);
    // A single section spans no length, so there would be nothing to loft.
    if (shape && shape->sections.size() < 2) {
        if (oError) *oError = "a car needs two sections or more";
        return std::nullopt;
    }
    return shape;
}

CarMeshes BuildCarMeshes(const CarShape& zShape) {
    CarMeshes meshes;
    // Indexed by ePart, so parts must have as many entries as the enum has members.
    CarMeshSet set(static_cast<int>(meshes.parts.size()));
    Loft(zShape, set);
    Boxes(zShape.headLamps, set.Of(ePart::Lamps), 0.0f);
    Boxes(zShape.tailLamps, set.Of(ePart::Lamps), 0.0f);
    Boxes(zShape.trim, set.Of(ePart::Trim), 0.35f);
    Boxes(zShape.paintedBoxes, set.Of(ePart::Body), 0.2f);
    // Cargo and drums join the roof's mesh and therefore take its material.
    Boxes(zShape.cargo, set.Of(ePart::Roof), 0.2f);
    for (const CarDrum& drum : zShape.drums) Drum(drum, set.Of(ePart::Roof));
    if (zShape.spoiler) Spoiler(*zShape.spoiler, set.Of(ePart::RearSpoiler), set.Of(ePart::Trim));
    // Builders that received nothing give null, which users of parts have to check.
    for (size_t part = 0; part < meshes.parts.size(); ++part) meshes.parts[part] = set.Take(static_cast<int>(part));
    // A simple shape has plain discs in all four slots, so a rim index of 0 to 3 is valid for any
    // car.
    for (int rims = 0; rims < 4; ++rims) {
        for (int side = 0; side < 2; ++side)
            meshes.wheels[rims][side] =
                BuildWheel(zShape.wheels, zShape.simple ? PLAIN_RIMS : rims, side == 0 ? -1.0f : 1.0f,
                           zShape.simple ? SIMPLE_WHEEL_SIDES : WHEEL_SIDES);
    }
    return meshes;
}

}  // namespace Tessarine::Game::KVEngine::Art
