/*
 * Answers position queries on baked road data: the point at a given time on a spline, the time
 * closest to a given position, the sector that holds a position, and the chain of sectors from one
 * to another. Sector tests work on the ground plane alone and all rest on EdgeNormal and
 * TestVector. Tracking tries the cheap answers first, the current sector and then its neighbour,
 * and falls back on a scan of the whole map. Routes are not searched for here but read, step by
 * step, from the routing indexes stored with the sectors. Throughout, -1 stands for no sector.
 */
#include "game/engine/road/road_data.h"

#include <cmath>

#include <fmt/format.h>

#include "game/framework/core/console_out.h"

namespace GameData::Host {
namespace {

constexpr float DEFAULT_FIRST_STEP = 1.0f;  // metres between the coarse samples of a closest-point search
constexpr int DEFAULT_REFINEMENTS = 5;

// The outward test of one edge: the normal is up crossed with the edge, on the ground plane.
Vec3 EdgeNormal(const Vec3& zFrom, const Vec3& zTo) {
    // The normal points to the inner side: an edge along +z gives +x, so positions with a larger x
    // count as inside. This fixes the winding that a sector's points must have. An edge of no
    // length on the plane keeps a zero normal, whose dot product is 0, so In rejects every
    // position for that sector.
    const Vec3 edge = zTo - zFrom;
    const Vec3 normal(edge.z, 0.0f, -edge.x);
    const float length = glm::length(normal);
    return length > 0.0f ? normal / length : normal;
}

// The y term has no effect on the tests, because EdgeNormal always has a y of 0.
Vec3 TestVector(const Vec3& zPos, const Vec3& zCorner) { return {zPos.x - zCorner.x, -zCorner.y, zPos.z - zCorner.z}; }

}  // namespace

// Baked points lie one separation apart except for the last link, which has a length of its own
// and is blended separately. With open points at 0, 0.5, 1.0 and 1.2 m, a distance of 1.1 m falls
// in the last link: index 2, blend (1.1 - 1.0) / 0.2 = 0.5. The tangent is blended linearly too
// and is not normalised again.
USpline::sPoint USpline::GetPoint(float zTime, eAddressMode zMode) const {
    const std::vector<sPoint>& points = *m_Points;
    const int count = static_cast<int>(points.size());
    if (count == 0) return {};
    if (count == 1) return points[0];
    // Wrap maps a time of exactly 1 back to 0, while Clamp keeps it at the end of the spline.
    const float time = zMode == eAddressMode::Wrap ? zTime - std::floor(zTime) : std::clamp(zTime, 0.0f, 1.0f);
    const float separation = m_Settings.m_BakedSeperation;
    const float length = m_Settings.m_Length;
    const float lastLink = m_Settings.m_LastLinkLength;
    const float distance = time * length;

    int index = 0;
    float blend = 0.0f;
    if (distance < length - lastLink && separation > 0.0f) {
        index = static_cast<int>(std::floor(distance / separation));
        blend = distance / separation - static_cast<float>(index);
    } else {
        // A closed spline's last link runs from the last point back to point 0, an open one's from
        // the last but one to the last.
        index = m_Settings.m_IsClosed ? count - 1 : count - 2;
        blend = lastLink == 0.0f ? 1.0f : (distance - static_cast<float>(index) * separation) / lastLink;
    }
    index = std::clamp(index, 0, count - 1);
    const int next = m_Settings.m_IsClosed ? (index + 1) % count : std::min(index + 1, count - 1);
    return {glm::mix(points[index].pos, points[next].pos, blend),
            glm::mix(points[index].tangent, points[next].tangent, blend)};
}

float USpline::FindClosestTimeToPoint(const Vec3& zPoint, const SplineErrorFunction& zErrorFunc) const {
    return FindClosestTimeToPoint(zPoint, 0.0f, Length(), DEFAULT_FIRST_STEP, DEFAULT_REFINEMENTS, zErrorFunc);
}

// Works in two passes: even samples over the range find the best neighbourhood, then a bracket one
// step wide around it is halved repeatedly. Start, range and step are in metres, the result is a
// time from 0 to 1. With the default step of 1 m and 5 halvings the bracket shrinks to 1/32 m,
// about 3 cm.
float USpline::FindClosestTimeToPoint(const Vec3& zPoint, float zStartTimeM, float zRangeM, float zFirstPassStepM,
                                      int zSecondPassNumIterations, const SplineErrorFunction& zErrorFunc) const {
    const SplineErrorFunction error = zErrorFunc ? zErrorFunc : SplineErrorFunction(&SquareDistance);
    const float length = Length();
    // Guards the divisions by length below, and a step of zero would keep the sampling loop from
    // ever advancing.
    if (length <= 0.0f || zFirstPassStepM <= 0.0f) return 0.0f;
    const auto errorAt = [&](float zTime) { return error(zPoint, GetPoint(zTime, eAddressMode::Clamp).pos); };

    float best = zStartTimeM / length;
    float bestError = std::numeric_limits<float>::max();
    const float step = zFirstPassStepM / length;
    // The extra half step keeps rounding in the repeated additions from dropping the sample at the
    // far end of the range.
    const float end = (zStartTimeM + zRangeM + zFirstPassStepM / 2.0f) / length;
    for (float time = zStartTimeM / length; time < end; time += step) {
        const float sample = errorAt(time);
        if (sample < bestError) {
            bestError = sample;
            best = time;
        }
    }

    // The bracket may reach past either end of the spline; errorAt clamps its time, and the result
    // is clamped on return.
    float low = best - step / 2.0f, high = best + step / 2.0f;
    float lowError = errorAt(low), highError = errorAt(high);
    float candidate = best;
    for (int i = 0; i < std::max(zSecondPassNumIterations, 1); ++i) {
        const float middle = low + (high - low) / 2.0f;
        // The end with the smaller error stays and the other moves to the middle, so only one new
        // sample is needed per round. On a tie the upper end stays.
        if (lowError < highError) {
            high = middle;
            highError = errorAt(middle);
            candidate = low;
        } else {
            low = middle;
            lowError = errorAt(middle);
            candidate = high;
        }
    }
    return std::clamp(candidate, 0.0f, 1.0f);
}

float USpline::SquareDistance(const Vec3& zRefPoint, const Vec3& zTestPoint) {
    const Vec3 difference = zTestPoint - zRefPoint;
    return glm::dot(difference, difference);
}

// Bits 1 and 3 set (value 10) give edge 1.
int SectorHelpers::GetFirstEdgeIndex(int zEdgeResult) {
    for (int edge = 0; edge < 4; ++edge) {
        if (zEdgeResult & (1 << edge)) return edge;
    }
    return -1;
}

// All four entries are written even for a triangle, whose last one is then -1; the returned count
// tells how many to use.
int USectorMap::sSector::GetPoints(std::array<int, 4>& oPoints) const {
    oPoints = {m_Point0, m_Point1, m_Point2, m_Point3};
    return NumEdges();
}

int USectorMap::sSector::GetEdgeSectors(std::array<int, 4>& oSectors) const {
    oSectors = {m_EdgeSector0, m_EdgeSector1, m_EdgeSector2, m_EdgeSector3};
    return NumEdges();
}

// Edge i owns the routing indexes from offset i up to, but not including, offset i + 1, which is
// why a fifth offset closes the last edge.
int USectorMap::sSector::RouteOffset(int zEdge) const {
    const std::array<int, 5> offsets = {m_RouteAtEdge0, m_RouteAtEdge1, m_RouteAtEdge2, m_RouteAtEdge3, m_RouteLast};
    return offsets[std::clamp(zEdge, 0, 4)];
}

// Inside means strictly on the inner side of every edge, so a position exactly on an edge is in
// neither of the two sectors that share it. A corner index outside the point list makes the whole
// test fail.
bool USectorMap::sSector::In(const Vec3& zPos, std::span<const Vec3> zPoints) const {
    std::array<int, 4> corners{};
    const int edges = GetPoints(corners);
    for (int i = 0; i < edges; ++i) {
        const int from = corners[i], to = corners[(i + 1) % edges];
        if (from < 0 || to < 0 || from >= std::ssize(zPoints) || to >= std::ssize(zPoints)) return false;
        if (glm::dot(TestVector(zPos, zPoints[from]), EdgeNormal(zPoints[from], zPoints[to])) <= 0.0f) return false;
    }
    return true;
}

int USectorMap::sSector::Check(const Vec3& zPos, std::array<Vec3, 4>& oOutNormals, std::span<const Vec3> zPoints,
                               float zFatness) const {
    std::array<int, 4> corners{};
    std::array<int, 4> neighbours{};
    const int edges = GetPoints(corners);
    GetEdgeSectors(neighbours);
    int flags = 0;
    for (int i = 0; i < edges; ++i) {
        const int from = corners[i], to = corners[(i + 1) % edges];
        // Unlike In, an edge with a bad corner is passed over: its bit stays clear and its normal
        // is left as the caller had it.
        if (from < 0 || to < 0 || from >= std::ssize(zPoints) || to >= std::ssize(zPoints)) continue;
        const Vec3 normal = EdgeNormal(zPoints[from], zPoints[to]);
        Vec3 test = TestVector(zPos, zPoints[from]);
        // Moves a border edge inwards: at 0.8 inside with a fatness of 1, the distance becomes
        // -0.2 and the bit is set.
        if (neighbours[i] == -1) test -= zFatness * normal;
        oOutNormals[i] = normal;
        if (glm::dot(test, normal) <= 0.0f) flags |= 1 << i;
    }
    return flags;
}

int USectorMap::FindSector(const Vec3& zPos) const {
    for (size_t i = 0; i < m_Sectors->size(); ++i) {
        if ((*m_Sectors)[i].In(zPos, *m_Points)) return static_cast<int>(i);
    }
    return -1;
}

// Returns the neighbour across the lowest crossed edge without testing that the position lies in
// it, and -1 where that edge has no neighbour. Callers that need certainty go through TrackSector.
int USectorMap::TrackSectorFast(SectorHandle zCurrentSector, const Vec3& zPos, int& oEdgeFlags) const {
    oEdgeFlags = 0;
    const int current = zCurrentSector.m_SectorIndex;
    if (current < 0 || current >= std::ssize(*m_Sectors)) return -1;
    const sSector& sector = (*m_Sectors)[current];
    std::array<Vec3, 4> normals{};
    oEdgeFlags = sector.Check(zPos, normals, *m_Points, 0.0f);
    if (oEdgeFlags == 0) return current;
    std::array<int, 4> neighbours{};
    sector.GetEdgeSectors(neighbours);
    // The flags are not 0 here, so the edge index cannot be -1.
    return neighbours[SectorHelpers::GetFirstEdgeIndex(oEdgeFlags)];
}

int USectorMap::TrackSector(SectorHandle zCurrentSector, const Vec3& zPos) const {
    int flags = 0;
    return TrackSector(zCurrentSector, zPos, flags);
}

// The flags describe the edges of the sector the caller came from, not of the one returned. They
// stay 0 when the handle is invalid.
int USectorMap::TrackSector(SectorHandle zCurrentSector, const Vec3& zPos, int& oEdgeFlags) const {
    oEdgeFlags = 0;
    if (!zCurrentSector.IsValid()) {
        Tessarine::ConsoleOut::LogError("Car outside of sector map! ({}, {}, {})", zPos.x, zPos.y, zPos.z);
        return FindSector(zPos);
    }
    const int next = TrackSectorFast(zCurrentSector, zPos, oEdgeFlags);
    if (next == zCurrentSector.m_SectorIndex) return next;
    // The neighbour is only a guess when the position has moved past a corner or over more than
    // one sector, so it is verified before use.
    if (next >= 0 && next < std::ssize(*m_Sectors) && (*m_Sectors)[next].In(zPos, *m_Points)) return next;
    return FindSector(zPos);
}

// With offsets 0, 2, 2, edge 0 gets the indexes at 0 and 1, and edge 1 gets null. The end is cut
// to the size of the table.
std::unique_ptr<std::vector<int>> USectorMap::GetRoute(const sSector& zSector, int zLocalEdgeIndex,
                                                       const std::vector<int>& zRoutingIndexes) {
    if (zLocalEdgeIndex < 0 || zLocalEdgeIndex > 3) return nullptr;
    const int first = zSector.RouteOffset(zLocalEdgeIndex);
    const int end = std::min(zSector.RouteOffset(zLocalEdgeIndex + 1), static_cast<int>(zRoutingIndexes.size()));
    if (first < 0 || first >= end) return nullptr;
    return std::make_unique<std::vector<int>>(zRoutingIndexes.begin() + first, zRoutingIndexes.begin() + end);
}

// At each sector, takes the edge whose routes list the end sector and steps to the neighbour
// behind it. From 3 to 9 by way of 5 it writes 5, 9 and returns true. With room for one step it
// writes 5 and returns false with a step count of 1, so a false result can still carry a partial
// route. When start and end are the same valid sector, that sector is the single step.
bool USectorMap::GetShortestRoute(SectorHandle zStartSector, SectorHandle zEndSector, std::span<SectorHandle> zRoute,
                                  int zMaxSteps, int& oNumSteps) const {
    oNumSteps = 0;
    zMaxSteps = std::min(zMaxSteps, static_cast<int>(zRoute.size()));
    const int start = zStartSector.m_SectorIndex, end = zEndSector.m_SectorIndex;
    int last = start;
    int written = 0;
    if (start != -1 && start != end && zMaxSteps > 0) {
        int current = start;
        for (;;) {
            int next = -1;
            if (current >= 0 && current < std::ssize(*m_Sectors)) {
                const sSector& sector = (*m_Sectors)[current];
                std::array<int, 4> neighbours{};
                const int edges = sector.GetEdgeSectors(neighbours);
                for (int edge = 0; edge < edges; ++edge) {
                    const auto route = GetRoute(sector, edge, *m_RoutingIndexes);
                    if (route && std::ranges::find(*route, end) != route->end()) {
                        // An edge that leads back to its own sector counts as no way on, which
                        // ends the walk.
                        next = neighbours[edge] == current ? -1 : neighbours[edge];
                        break;
                    }
                }
            }
            last = next;
            // The limit on steps also ends a walk whose tables lead round in a circle.
            if (next == -1 || next == end || written >= zMaxSteps) break;
            zRoute[written++] = {next};
            oNumSteps = written;
            current = next;
        }
    }
    // The loop stops before it stores its final sector, so the end is written here if there is
    // room.
    if (written < zMaxSteps) {
        zRoute[written] = {last};
        oNumSteps = written + 1;
    }
    // A dead end discards the steps counted so far and reports none.
    if (last == -1 || oNumSteps == 0) {
        oNumSteps = 0;
        return false;
    }
    return zRoute[oNumSteps - 1].m_SectorIndex == end;
}

Tessarine::Core::Rect UGridSelector::RectXZ() const {
    Tessarine::Core::Rect bounds;
    bounds.Init();
    // The world's z becomes the rectangle's second coordinate and height is dropped.
    for (const Vec3& point : *m_Points) bounds.ExpandBy({point.x, point.z});
    return bounds;
}

}  // namespace GameData::Host
