// The drawn road scene as the chase camera sees it in a portrait picture: road or ground under every part of the
// view below the horizon, from the picture's bottom edge out to where the fog has closed.
#include <glm/gtc/matrix_transform.hpp>

#include "sim/draw_mesh.h"
#include "sim/library.h"
#include "sim/looks.h"
#include "sim_fixture.h"

namespace simtest {
namespace {

using DrawMeshTest = SimDrive;

// The distance along a ray to the nearest triangle of the mesh, or infinity.
float NearestHit(const sim::SceneMesh& zMesh, const glm::vec3& zFrom, const glm::vec3& zDir) {
    float nearest = INF;
    for (size_t i = 0; i + 2 < zMesh.indices.size(); i += 3) {
        const glm::vec3 a = zMesh.vertices[zMesh.indices[i]].pos, b = zMesh.vertices[zMesh.indices[i + 1]].pos,
                        c = zMesh.vertices[zMesh.indices[i + 2]].pos;
        const glm::vec3 ab = b - a, ac = c - a, p = glm::cross(zDir, ac);
        const float det = glm::dot(ab, p);
        if (std::abs(det) < 1e-9f) continue;
        const glm::vec3 s = zFrom - a;
        const float u = glm::dot(s, p) / det;
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, ab);
        const float v = glm::dot(zDir, q) / det;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = glm::dot(ac, q) / det;
        if (t > 0.0f && t < nearest) nearest = t;
    }
    return nearest;
}

// Where a ray first goes below the ground that follows the road's height sideways, or infinity when it stays above
// it out to zReach metres: what such a ray shows is ground, if the mesh reaches there, or else the fog's colour.
float FirstBelowGround(const sim::Road& zRoad, float zCarM, const glm::vec3& zFrom, const glm::vec3& zDir,
                       float zReach) {
    for (float t = 2.0f; t <= zReach; t += 2.0f) {
        const glm::vec3 p = zFrom + zDir * t;
        float nearest = INF, height = 0.0f;
        for (float m = zCarM - 40.0f; m <= zCarM + 1000.0f; m += 10.0f) {
            const glm::vec3 centre = zRoad.FrameAt(m).pos;
            const float flat = (p.x - centre.x) * (p.x - centre.x) + (p.z - centre.z) * (p.z - centre.z);
            if (flat < nearest) nearest = flat, height = centre.y;
        }
        if (p.y < height - 0.1f) return t;
    }
    return INF;
}

// Casts rays through a grid over the picture; names the first one that shows nothing although it passes under the
// ground nearer than where the fog has all but closed.
std::string FirstUncovered(int zStage) {
    sim::Drive& drive = sim::Lib().m_drive;
    sim::Camera* camera = drive.MainCamera();
    if (!camera) return "no camera";
    camera->SetDefaultProjection(static_cast<float>(WIDTH) / HEIGHT);
    const sim::Transform& eye = camera->GetNode().GetTransform();
    const glm::vec3 eyePos = eye.WorldPosition();
    const glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), eyePos) * glm::mat4_cast(eye.WorldRotation()));
    const glm::mat4 inverse = glm::inverse(camera->m_projection * view);
    sim::SceneMesh mesh;
    const float carM = drive.GetCar().RoadM();
    sim::BuildSceneMesh(drive.m_road, carM, mesh);
    const sim::Look& look = sim::LookFor(zStage);
    const float closed = look.fogStart + 0.9f * (look.fogEnd - look.fogStart);
    for (float y = -1.0f; y <= 1.0f; y += 0.1f) {
        for (float x = -1.0f; x <= 1.001f; x += 0.25f) {
            const glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
            const glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
            const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
            const glm::vec3 dir = glm::normalize(glm::vec3(farPoint) / farPoint.w - from);
            if (dir.y > 0.18f || NearestHit(mesh, from, dir) < INF) continue;  // above the steepest grade
            const float under = FirstBelowGround(drive.m_road, carM, from, dir, closed);
            if (under < INF)
                return "nothing drawn at (" + std::to_string(x) + ", " + std::to_string(y) + "), under the ground " +
                       std::to_string(under) + " m away, at " + std::to_string(carM) + " m";
        }
    }
    return "";
}

TEST_F(DrawMeshTest, RoadOrGroundFillsTheViewBelowTheHorizonFromTheStartAndThroughBends) {
    for (int stage : {eStage_City, eStage_Marina, eStage_Rural}) {
        SCOPED_TRACE(stage);
        OneStage(stage, 7, INF);
        INTERNAL_Game_StartAutoTrans(eDriveMode_Play);
        Step(false);
        EXPECT_EQ(FirstUncovered(stage), "");  // the camera stands behind the road's start
        autopilot::Autopilot pilot(DirectApi());
        pilot.SetMode(autopilot::Mode::Drive);
        for (int check = 0; check < 12; ++check) {
            for (int step = 0; step < 150; ++step) AutoStep(pilot);
            EXPECT_EQ(FirstUncovered(stage), "");
        }
    }
}

}  // namespace
}  // namespace simtest
