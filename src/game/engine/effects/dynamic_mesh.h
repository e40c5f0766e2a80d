// Geometry built on the CPU each frame: fixed-capacity vertex and index buffers uploaded into one mesh, pools of them,
// the component that draws one, and the ribbon that lays a skidmark behind a wheel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace Tessarine::Game::KVEngine {

class DynamicMeshPool;

class DynamicMesh {
public:
    static constexpr unsigned Attrib_Color = 8;
    static constexpr unsigned Attrib_UV = 16;

    DynamicMesh(int zNumVertices, int zNumIndices, DynamicMeshPool* zPool, unsigned zVertAttribs,
                bool zCreateRenderMesh);
    // Room for at least that many triangles, with its own mesh.
    DynamicMesh(int zMinTriCount, DynamicMeshPool* zPool, unsigned zVertAttribs, bool zCreateRenderMesh);

    void Alloc(int zNumVertices, int zNumIndices, unsigned zVertAttribs);
    // Every triangle not written again collapses onto one vertex and draws nothing.
    void Reset();
    void SetCur(int zVertIndex, int zIndex) {
        m_CurVertIndex = zVertIndex;
        m_CurIndex = zIndex;
    }
    // The writes do not check capacity: callers keep within it.
    void AddVert(platform::Vec3 zPos) { m_Vertices[m_CurVertIndex++] = zPos; }
    void AddVert(platform::Vec3 zPos, platform::Vec2 zUV) {
        m_UVs[m_CurVertIndex] = zUV;
        AddVert(zPos);
    }
    void AddVert(platform::Vec3 zPos, platform::Color zColor) {
        m_Colors[m_CurVertIndex] = zColor;
        AddVert(zPos);
    }
    void AddIndex(int zVertIndex) { m_Indices[m_CurIndex++] = static_cast<uint32_t>(zVertIndex); }
    template <class... Extra>
    void AddVertAndIndex(platform::Vec3 zPos, Extra... zExtra) {
        AddIndex(m_CurVertIndex);
        AddVert(zPos, zExtra...);
    }
    void UpdateMesh();
    void Return();

    int CurTriCount() const { return m_CurIndex / 3; }
    int Remaining() const { return m_MaxIndex - m_CurIndex; }
    int CurIndex() const { return m_CurIndex; }
    int MaxIndex() const { return m_MaxIndex; }
    const std::shared_ptr<platform::Mesh>& Mesh() const { return m_RenderMesh; }
    const std::vector<platform::Vec3>& Vertices() const { return m_Vertices; }
    const std::vector<platform::Vec2>& UVs() const { return m_UVs; }
    const std::vector<uint32_t>& Indices() const { return m_Indices; }
    std::string& Name() { return m_name; }

private:
    DynamicMeshPool* m_Pool;
    std::shared_ptr<platform::Mesh> m_RenderMesh;
    std::vector<platform::Vec3> m_Vertices;
    std::vector<platform::Vec2> m_UVs;      // empty unless Attrib_UV
    std::vector<platform::Color> m_Colors;  // empty unless Attrib_Color
    std::vector<uint32_t> m_Indices;
    int m_MaxIndex = 0;
    int m_CurVertIndex = 0;
    int m_CurIndex = 0;
    std::string m_name;
};

class DynamicMeshPool {
public:
    DynamicMeshPool(const std::string& zPoolName, int zPoolSize, int zMinTriCount, unsigned zVertAttribs);

    // The last mesh handed back, or null when all are out.
    DynamicMesh* Aquire();
    void Return(DynamicMesh* zDMesh);
    const std::vector<std::unique_ptr<DynamicMesh>>& DMeshes() const { return m_Array; }

private:
    std::vector<std::unique_ptr<DynamicMesh>> m_Array;  // all, in creation order
    std::vector<DynamicMesh*> m_Pool;                   // the free ones
};

// Draws one dynamic mesh, and only while it holds a triangle.
class DynamicMeshRenderer final : public platform::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void SetDynamicMesh(DynamicMesh* zMesh);
    void SetMaterial(std::shared_ptr<platform::Material> zMaterial);

private:
    platform::MeshRenderer& Renderer();

    DynamicMesh* m_DMesh = nullptr;  // the pool's owner outlives the renderers it binds
    platform::Ref<platform::MeshRenderer> m_MeshRenderer;
};

// A skidmark: a strip of quads laid behind a wheel while it skids, committed a segment at a time.
class HfLineMesh {
public:
    static constexpr int POOL_SIZE = 6;
    static constexpr int TRIANGLES_PER_MESH = 96;

    HfLineMesh(const std::string& zDMeshPoolName, float zMaxSegmentLength);
    void Reset();
    // Positions in the world; zUp is the axis the ribbon lies across. Intensity 0 ends the strip.
    void Update(platform::Vec3 zPos, platform::Vec3 zUp, float zHalfWidth, float zIntensity);
    DynamicMeshPool& DMeshPool() { return m_DMeshPool; }

private:
    DynamicMeshPool m_DMeshPool;
    DynamicMesh* m_DMeshSegAlive = nullptr;
    DynamicMesh* m_DMesh = nullptr;
    float m_MaxSegmentLength;
    std::vector<DynamicMesh*> m_InUse;  // oldest first; the last is m_DMesh
    bool m_First = true;
    bool m_FirstEdge = true;
    platform::Vec3 m_LastEdgeCenter{0.0f};
    platform::Vec3 m_LastEdgeLeft{0.0f};
    platform::Vec3 m_LastEdgeRight{0.0f};
};

}  // namespace Tessarine::Game::KVEngine
