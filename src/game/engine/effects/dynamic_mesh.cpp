/*
 * Builds triangle geometry in CPU arrays, copies it whole into a render mesh, and uses this to lay
 * a ribbon behind a moving point. A pool owns its meshes and lends them as raw pointers; a
 * returned mesh is emptied for its next user. The ribbon keeps one mesh for the quad still
 * stretching and fills others with finished quads, recycling the oldest when the pool runs dry.
 */
#include "game/engine/effects/dynamic_mesh.h"

#include <cmath>

#include <fmt/format.h>

#include "game/framework/core/console_out.h"
#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine {

DynamicMesh::DynamicMesh(int zNumVertices, int zNumIndices, DynamicMeshPool* zPool, unsigned zVertAttribs,
                         bool zCreateRenderMesh)
    : m_Pool(zPool) {
    if (zCreateRenderMesh) m_RenderMesh = platform::Mesh::Create();
    Alloc(zNumVertices, zNumIndices, zVertAttribs);
}

// Corners are not shared, so vertices and indices match in number: 96 triangles give 288 of each,
// and MaxIndex bounds both cursors.
DynamicMesh::DynamicMesh(int zMinTriCount, DynamicMeshPool* zPool, unsigned zVertAttribs, bool /*zCreateRenderMesh*/)
    : m_Pool(zPool), m_RenderMesh(platform::Mesh::Create()), m_MaxIndex(3 * zMinTriCount) {
    Alloc(3 * zMinTriCount, 3 * zMinTriCount, zVertAttribs);
}

// An attribute not asked for leaves its array empty, so the AddVert overload that writes it must
// not be used on such a mesh.
void DynamicMesh::Alloc(int zNumVertices, int zNumIndices, unsigned zVertAttribs) {
    m_Vertices.assign(zNumVertices, platform::Vec3(0.0f));
    m_Colors.assign((zVertAttribs & Attrib_Color) ? zNumVertices : 0, platform::Color(0.0f));
    m_UVs.assign((zVertAttribs & Attrib_UV) ? zNumVertices : 0, platform::Vec2(0.0f));
    m_Indices.assign(zNumIndices, 0);
}

void DynamicMesh::Reset() {
    SetCur(0, 0);
    // Vertices keep their old positions; with 288 of them every index becomes 287. The render mesh
    // holds its old shape until UpdateMesh.
    std::ranges::fill(m_Indices, static_cast<uint32_t>(std::max<int>(static_cast<int>(m_Vertices.size()) - 1, 0)));
}

void DynamicMesh::UpdateMesh() {
    if (!m_RenderMesh) return;
    platform::Mesh& mesh = *m_RenderMesh;
    mesh.positions = m_Vertices;
    mesh.uvs = m_UVs;
    mesh.colors = m_Colors;
    mesh.indices = m_Indices;
    mesh.Upload(true);
}

void DynamicMesh::Return() {
    if (m_Pool) m_Pool->Return(this);
}

DynamicMeshPool::DynamicMeshPool(const std::string& zPoolName, int zPoolSize, int zMinTriCount, unsigned zVertAttribs) {
    for (int i = 0; i < zPoolSize; ++i) {
        // Each mesh keeps this pool's address for Return, so the pool must stay where it was
        // built.
        auto mesh = std::make_unique<DynamicMesh>(zMinTriCount, this, zVertAttribs, true);
        mesh->Name() = fmt::format("{}{:02}", zPoolName, i);
        m_Pool.push_back(mesh.get());
        m_Array.push_back(std::move(mesh));
    }
}

DynamicMesh* DynamicMeshPool::Aquire() {
    if (m_Pool.empty()) return nullptr;
    DynamicMesh* mesh = m_Pool.back();
    m_Pool.pop_back();
    return mesh;
}

// Expects a mesh that is out on loan: a second entry in the free list would lend one mesh to two
// users.
void DynamicMeshPool::Return(DynamicMesh* zDMesh) {
    zDMesh->Reset();
    m_Pool.push_back(zDMesh);
}

platform::MeshRenderer& DynamicMeshRenderer::Renderer() {
    if (!m_MeshRenderer) m_MeshRenderer = &GetNode().GetOrAdd<platform::MeshRenderer>();
    return *m_MeshRenderer;
}

void DynamicMeshRenderer::OnCreate() { Renderer().SetEnabled(false); }

void DynamicMeshRenderer::OnUpdate() {
    if (m_DMesh) Renderer().SetEnabled(m_DMesh->CurTriCount() != 0);
}

void DynamicMeshRenderer::SetDynamicMesh(DynamicMesh* zMesh) {
    m_DMesh = zMesh;
    Renderer().SetMesh(zMesh ? zMesh->Mesh() : nullptr);
}

void DynamicMeshRenderer::SetMaterial(std::shared_ptr<platform::Material> zMaterial) {
    Renderer().SetMaterial(std::move(zMaterial));
}

HfLineMesh::HfLineMesh(const std::string& zDMeshPoolName, float zMaxSegmentLength)
    : m_DMeshPool(zDMeshPoolName, POOL_SIZE, TRIANGLES_PER_MESH, DynamicMesh::Attrib_Color | DynamicMesh::Attrib_UV),
      m_MaxSegmentLength(zMaxSegmentLength) {
    // The live mesh is never returned, which leaves five of the six for committed quads, 48 in
    // each.
    m_DMeshSegAlive = m_DMeshPool.Aquire();
    m_DMesh = m_DMeshPool.Aquire();
    m_InUse.push_back(m_DMesh);
    Reset();
}

void HfLineMesh::Reset() {
    m_First = m_FirstEdge = true;
    for (DynamicMesh* mesh : m_InUse) mesh->Return();  // returning resets
    m_InUse.clear();
    m_DMeshSegAlive->Reset();
    m_DMesh = m_DMeshPool.Aquire();
    m_InUse.push_back(m_DMesh);
}

void HfLineMesh::Update(platform::Vec3 zPos, platform::Vec3 zUp, float zHalfWidth, float zIntensity) {
    if (zIntensity == 0.0f) {
        m_First = m_FirstEdge = true;
        return;
    }
    if (m_First) {
        m_LastEdgeCenter = zPos;
        m_First = false;
    }
    const platform::Vec3 delta = zPos - m_LastEdgeCenter;
    const float length = glm::length(delta);
    const platform::Vec3 across = glm::cross(delta, zUp);
    const float acrossLength = glm::length(across);
    // A strip's first call has zero delta, and movement along zUp also gives a zero cross product;
    // dividing would make NaN corners, so the edge shrinks to a point.
    const platform::Vec3 side = acrossLength > 0.0f ? across / acrossLength : platform::Vec3(0.0f);
    const platform::Vec3 offset = -side * zHalfWidth;
    if (m_FirstEdge) {
        m_LastEdgeLeft = m_LastEdgeCenter - offset;
        m_LastEdgeRight = m_LastEdgeCenter + offset;
        m_FirstEdge = false;
    }
    const platform::Vec3 currentLeft = zPos - offset;
    const platform::Vec3 currentRight = zPos + offset;

    const std::array<platform::Vec3, 6> corners = {m_LastEdgeRight, m_LastEdgeLeft, currentLeft,
                                                   m_LastEdgeRight, currentLeft,    currentRight};
    constexpr std::array<platform::Vec2, 6> UVS = {{{1, 0}, {0, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 1}}};

    // With a limit of 0.5, a wheel 0.3 from the last edge redraws the live quad; at 0.6 it commits
    // one quad 0.6 long. Written negated, the test also keeps a NaN length out of the committed
    // strip.
    if (!(length > m_MaxSegmentLength)) {
        // The live quad stretches from the last committed edge to the wheel.
        m_DMeshSegAlive->SetCur(0, 0);
        const int room = std::min<int>(6, static_cast<int>(m_DMeshSegAlive->Vertices().size()));
        for (int i = 0; i < room; ++i) m_DMeshSegAlive->AddVertAndIndex(corners[i], UVS[i]);
        m_DMeshSegAlive->UpdateMesh();
        return;
    }

    int copied = 0;
    while (copied < 6 && m_DMesh) {
        if (m_DMesh->CurIndex() == m_DMesh->MaxIndex()) {
            m_DMesh->UpdateMesh();
            DynamicMesh* next = m_DMeshPool.Aquire();
            if (!next && !m_InUse.empty()) {
                // All are in use: the oldest stretch of the mark goes, and its mesh carries on the new one.
                m_InUse.front()->Return();
                m_InUse.erase(m_InUse.begin());
                // The pool is last in, first out, so this is the mesh just returned, already
                // reset.
                next = m_DMeshPool.Aquire();
            }
            if (!next) {
                ConsoleOut::LogError("How did this happen!");
                break;
            }
            m_DMesh = next;
            m_InUse.push_back(m_DMesh);
        }
        const int room = std::min(6 - copied, m_DMesh->Remaining());
        for (int i = 0; i < room; ++i, ++copied) m_DMesh->AddVertAndIndex(corners[copied], UVS[copied]);
    }
    if (m_DMesh) m_DMesh->UpdateMesh();
    // The committed quad now covers this stretch. The zero triangle count makes a bound
    // DynamicMeshRenderer hide the live mesh without an upload.
    m_DMeshSegAlive->Reset();
    // The next quad starts from these exact corners, so the ribbon has no gaps.
    m_LastEdgeCenter = zPos;
    m_LastEdgeLeft = currentLeft;
    m_LastEdgeRight = currentRight;
}

}  // namespace Tessarine::Game::KVEngine
