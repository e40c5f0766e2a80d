/*
 * Feeds wheel positions to a skidmark line one step at a time and reads back the triangles,
 * vertices and indices in its pool of meshes. Each step stretches a live quad from the last edge
 * to the wheel; once the segment is long enough the quad is committed and a new one begins there.
 * A strength of zero ends the strip. The last test checks the renderer that draws one of these
 * meshes.
 */
#include <gmock/gmock.h>

#include "game/engine/effects/dynamic_mesh.h"
#include "platform/core/run_scope.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr platform::Vec3 UP{0.0f, 1.0f, 0.0f};

// Sums over the whole pool, so the live quad counts as well while it holds triangles.
int CommittedTriangles(HfLineMesh& zLine) {
    int triangles = 0;
    for (const auto& mesh : zLine.DMeshPool().DMeshes()) triangles += mesh->CurTriCount();
    return triangles;
}

TEST(SkidmarkTest, AStripStartsInAPointAndWidensOverItsFirstSegment) {
    HfLineMesh line("Player Wheel 0", 0.5f);
    line.Update({0, 0, 0}, UP, 0.4f, 1.0f);
    EXPECT_EQ(CommittedTriangles(line), 2);  // the live quad, of no area yet
    line.Update({0, 0, 1}, UP, 0.4f, 1.0f);  // a step past the longest segment: committed at once
    EXPECT_EQ(CommittedTriangles(line), 2);  // committed, and the live quad is cleared

    const DynamicMesh* committed = nullptr;
    // The live quad is empty at this point, so the mesh that still has triangles is the committed
    // one.
    for (const auto& mesh : line.DMeshPool().DMeshes()) {
        if (mesh->CurTriCount() > 0) committed = mesh.get();
    }
    ASSERT_NE(committed, nullptr);
    // The last edge is the start point; the new one is 0.8 m wide across the direction of travel.
    EXPECT_EQ(committed->Vertices()[0], platform::Vec3(0, 0, 0));
    EXPECT_EQ(committed->Vertices()[1], platform::Vec3(0, 0, 0));
    EXPECT_NEAR(committed->Vertices()[2].x, -0.4f, 1e-6f);  // current left
    EXPECT_NEAR(committed->Vertices()[5].x, 0.4f, 1e-6f);   // current right: towards +x
    EXPECT_EQ(committed->UVs()[5], platform::Vec2(1, 1));
}

TEST(SkidmarkTest, ALiftedWheelStartsANewStripWithNoJoin) {
    HfLineMesh line("Wheel", 0.5f);
    line.Update({0, 0, 0}, UP, 0.4f, 1.0f);
    line.Update({0, 0, 1}, UP, 0.4f, 1.0f);
    // Strength 0 lifts the wheel at z = 2. The strips cover z from 0 to 1 and from 10 to 11, so a
    // drawn corner at 2 would mean that the lifted position was joined to one of them.
    line.Update({0, 0, 2}, UP, 0.4f, 0.0f);
    line.Update({5, 0, 10}, UP, 0.4f, 1.0f);
    line.Update({5, 0, 11}, UP, 0.4f, 1.0f);
    for (const auto& mesh : line.DMeshPool().DMeshes()) {
        // Goes through the indices in use rather than the vertex array, so it checks just the
        // corners that belong to triangles.
        for (int i = 0; i < mesh->CurIndex(); ++i) {
            const platform::Vec3 corner = mesh->Vertices()[mesh->Indices()[i]];
            EXPECT_FALSE(corner.z > 1.5f && corner.z < 9.5f) << "a quad bridges the two strips";
        }
    }
}

TEST(SkidmarkTest, TheOldestStretchGoesWhenAllMeshesAreFull) {
    HfLineMesh line("Wheel", 0.5f);
    line.Update({0, 0, 0}, UP, 0.4f, 1.0f);
    // Each step is 1 m, longer than the 0.5 m segment limit, so each one commits a quad of two
    // triangles: 240 steps give 480.
    for (int segment = 1; segment <= 240; ++segment) line.Update({0, 0, segment * 1.0f}, UP, 0.4f, 1.0f);
    EXPECT_EQ(CommittedTriangles(line), 480);  // five meshes of 48 quads
    line.Update({0, 0, 241.0f}, UP, 0.4f, 1.0f);
    // Segment 241 finds no room, so the mesh with the oldest 48 quads is emptied: 96 triangles go,
    // 2 come, and 386 remain.
    EXPECT_EQ(CommittedTriangles(line), 480 - 96 + 2);
}

TEST(SkidmarkTest, ARendererShowsItsMeshOnlyWhileItHoldsATriangle) {
    DynamicMeshPool pool("Pool", 1, 4, DynamicMesh::Attrib_UV);
    DynamicMesh* mesh = pool.Aquire();
    platform::Node& node = platform::Node::Create("DMeshRenderer0");
    auto& renderer = node.Add<DynamicMeshRenderer>();
    renderer.SetDynamicMesh(mesh);
    // Runs the update phase alone, which is where the renderer looks at its mesh. The MeshRenderer
    // read below was not added by the test; it comes with the DynamicMeshRenderer.
    const auto frame = [] {
        platform::Time::BeginFrame(1.0f / 60.0f);
        platform::Scene::Instance().BeginFrame();
        platform::Scene::Instance().Run(platform::ePhase::update);
        platform::Scene::Instance().EndFrame();
    };
    frame();
    EXPECT_FALSE(node.Get<platform::MeshRenderer>()->IsEnabled());
    // Three vertices with their indices make the first whole triangle.
    for (int i = 0; i < 3; ++i) mesh->AddVertAndIndex(platform::Vec3(float(i)), platform::Vec2(0.0f));
    frame();
    EXPECT_TRUE(node.Get<platform::MeshRenderer>()->IsEnabled());
    // Returning the mesh to its pool empties it, so the renderer must hide again on the next
    // update.
    mesh->Return();
    frame();
    EXPECT_FALSE(node.Get<platform::MeshRenderer>()->IsEnabled());
    platform::EndRun();
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
