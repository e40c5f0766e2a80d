// Road geometry that authors bake into a stage: a sampled spline, a sector map of quads and triangles with routing
// tables, edge maps, cross-section profiles, sections, collision meshes and a grid selector. Each hands its raw lists
// to an exporter through a container that shares them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/framework/core/value_types.h"
#include "platform/core/enum_names.h"
#include "platform/core/maths.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"

namespace GameData::Host {

using platform::Vec3;

template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> NewList() {
    return std::make_shared<std::vector<T>>();
}

class USpline final : public platform::Component {
public:
    NAMED_ENUM(eFunction, BSpline, Hermite, Bezier);
    NAMED_ENUM(eAddressMode, Clamp, Wrap);
    struct sControlPoint {
        Vec3 pos;
        Vec3 bezierOffset;
    };
    struct sPoint {
        Vec3 pos;
        Vec3 tangent;
    };
    struct cSettings {
        eFunction m_Function = eFunction::BSpline;
        float m_HermiteTension = 0.5f;
        float m_BakedSeperation = 0.5f;  // metres between baked points
        bool m_IsClosed = false;
        bool m_GeneratePoints = false;
        float m_Length = 0.0f;          // metres
        float m_LastLinkLength = 0.0f;  // metres; may be shorter than the separation
    };
    struct Container {
        SharedList<sPoint> m_Points;
        SharedList<sControlPoint> m_ControlPoints;
    };
    // (reference point, test point) -> error
    using SplineErrorFunction = std::function<float(const Vec3&, const Vec3&)>;

    float Length() const { return m_Settings.m_Length; }
    float LastLinkLength() const { return m_Settings.m_LastLinkLength; }
    cSettings& Settings() { return m_Settings; }
    std::vector<sPoint>& Points() { return *m_Points; }
    std::vector<sControlPoint>& ControlPoints() { return *m_ControlPoints; }
    Container GetContainer() const { return {m_Points, m_ControlPoints}; }

    // zTime runs from 0 to 1 along the whole spline.
    sPoint GetPoint(float zTime, eAddressMode zMode) const;
    float FindClosestTimeToPoint(const Vec3& zPoint, const SplineErrorFunction& zErrorFunc = nullptr) const;
    float FindClosestTimeToPoint(const Vec3& zPoint, float zStartTimeM, float zRangeM, float zFirstPassStepM,
                                 int zSecondPassNumIterations, const SplineErrorFunction& zErrorFunc = nullptr) const;
    static float SquareDistance(const Vec3& zRefPoint, const Vec3& zTestPoint);

private:
    SharedList<sControlPoint> m_ControlPoints = NewList<sControlPoint>();
    SharedList<sPoint> m_Points = NewList<sPoint>();
    cSettings m_Settings;
};

class UEdgeMap final : public platform::Component {
public:
    NAMED_ENUM(eType, Normal, Collision, AGameMarkup, TutorialTargets);
    struct sEdge {
        std::vector<Vec3> m_Points;
        bool m_IsClosed = false;
        bool m_IsHole = false;
        bool m_IsTopNotCapped = false;
        float m_TopHeight = 0.0f;
        bool m_MarkupRoad = false;
        bool m_MarkupSand = false;
    };
    struct Settings {
        eType m_Type = eType::Normal;
    };
    struct Container {
        SharedList<sEdge> m_Edges;
    };

    std::vector<sEdge>& Edges() { return *m_Edges; }
    Settings m_Settings;
    Container GetContainer() const { return {m_Edges}; }

private:
    SharedList<sEdge> m_Edges = NewList<sEdge>();
};

// A sector handle is an index into the map's sectors; -1 is none.
struct SectorHandle {
    int m_SectorIndex = -1;
    bool IsValid() const { return m_SectorIndex != -1; }
};

struct SectorHelpers {
    // The lowest edge whose bit is set, or -1.
    static int GetFirstEdgeIndex(int zEdgeResult);
};

class USectorMap final : public platform::Component {
public:
    NAMED_ENUM(eType, Normal, AGameMarkup, CameraLimits, CameraProximity);
    struct Settings {
        eType m_Type = eType::Normal;
    };

    // A quad, or a triangle when m_Point3 is -1. Edge i runs from point i to the next, the last back to point 0.
    struct sSector {
        int m_Point0 = -1, m_Point1 = -1, m_Point2 = -1, m_Point3 = -1;
        int m_EdgeSector0 = -1, m_EdgeSector1 = -1, m_EdgeSector2 = -1, m_EdgeSector3 = -1;
        int m_RouteAtEdge0 = 0, m_RouteAtEdge1 = 0, m_RouteAtEdge2 = 0, m_RouteAtEdge3 = 0, m_RouteLast = 0;
        unsigned m_MarkupBitfield = 0;

        int NumEdges() const { return m_Point3 == -1 ? 3 : 4; }
        bool In(const Vec3& zPos, std::span<const Vec3> zPoints) const;
        // Bit i set: the position lies outside edge i. Edges without a neighbour are drawn in by zFatness.
        int Check(const Vec3& zPos, std::array<Vec3, 4>& oOutNormals, std::span<const Vec3> zPoints,
                  float zFatness) const;
        int GetPoints(std::array<int, 4>& oPoints) const;
        int GetEdgeSectors(std::array<int, 4>& oSectors) const;
        int RouteOffset(int zEdge) const;  // zEdge 4 is the end of the last edge's routes
    };
    struct Container {
        SharedList<Vec3> m_Points;
        SharedList<sSector> m_Sectors;
        SharedList<int> m_RoutingIndexes;
    };

    Settings m_Settings;
    std::vector<Vec3>& Points() { return *m_Points; }
    std::vector<sSector>& Sectors() { return *m_Sectors; }
    std::vector<int>& RoutingIndexes() { return *m_RoutingIndexes; }
    platform::Ref<UEdgeMap> m_LinkedEdgeMap;
    Container GetContainer() const { return {m_Points, m_Sectors, m_RoutingIndexes}; }

    void BuildAccelerationStructure() {}
    int FindSector(const Vec3& zPos) const;
    int TrackSectorFast(SectorHandle zCurrentSector, const Vec3& zPos, int& oEdgeFlags) const;
    int TrackSector(SectorHandle zCurrentSector, const Vec3& zPos) const;
    int TrackSector(SectorHandle zCurrentSector, const Vec3& zPos, int& oEdgeFlags) const;
    // The sectors reachable through one edge; null when there are none.
    static std::unique_ptr<std::vector<int>> GetRoute(const sSector& zSector, int zLocalEdgeIndex,
                                                      const std::vector<int>& zRoutingIndexes);
    // Walks the routing tables from one sector towards another, writing each step; the start is never written.
    bool GetShortestRoute(SectorHandle zStartSector, SectorHandle zEndSector, std::span<SectorHandle> zRoute,
                          int zMaxSteps, int& oNumSteps) const;

private:
    SharedList<Vec3> m_Points = NewList<Vec3>();
    SharedList<sSector> m_Sectors = NewList<sSector>();
    SharedList<int> m_RoutingIndexes = NewList<int>();
};

class URoadProfile final : public platform::Component {
public:
    struct sPoint {
        Vec3 pos;
        std::shared_ptr<platform::Material> material;
    };
    struct sEdge {
        std::vector<sPoint> m_Points;
        bool m_IsClosed = false;
        float m_ExtrusionLength = 0.0f;
    };
    struct Settings {};
    struct Container {
        SharedList<sEdge> m_Edges;
    };

    std::vector<sEdge>& Edges() { return *m_Edges; }
    Settings m_Settings;
    Container GetContainer() const { return {m_Edges}; }

private:
    SharedList<sEdge> m_Edges = NewList<sEdge>();
};

class URoadSection final : public platform::Component {
public:
    platform::Ref<USpline> m_LinkedSpline;
    int m_DifficultyLevel = 0;
};

class UStaticCollision final : public platform::Component {
public:
    struct Container {
        SharedList<Vec3> m_Vertices;
        SharedList<int> m_Indices;
    };

    std::vector<Vec3>& Vertices() { return *m_Vertices; }
    std::vector<int>& Indices() { return *m_Indices; }
    platform::Ref<UEdgeMap> m_LinkedEdgeMap;
    platform::Ref<platform::Node> m_LinkedHostObject;
    std::shared_ptr<platform::Mesh> m_LinkedMesh;
    Container GetContainer() const { return {m_Vertices, m_Indices}; }

private:
    SharedList<Vec3> m_Vertices = NewList<Vec3>();
    SharedList<int> m_Indices = NewList<int>();
};

class UGridSelector final : public platform::Component {
public:
    struct Container {
        std::shared_ptr<std::array<Vec3, 2>> m_Points;
    };

    std::array<Vec3, 2>& Points() { return *m_Points; }
    Container GetContainer() const { return {m_Points}; }
    // The box of the two points' x and z.
    Tessarine::Core::Rect RectXZ() const;

private:
    std::shared_ptr<std::array<Vec3, 2>> m_Points = std::make_shared<std::array<Vec3, 2>>();
};

}  // namespace GameData::Host
