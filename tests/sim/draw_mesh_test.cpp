// The drawn road scene as the chase camera sees it in a portrait picture: road or ground under every part of the
// view below the horizon, from the picture's bottom edge out to where the fog has closed; and a fork drawn as two
// clean roads where they part.
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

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

// A fork as the road builds it: a short first stage, the split and a stage on each side, with the car's tail run up
// to before the split is decided (zSide 0) or past the decision for that side.
constexpr float FIRST_STAGE_M = 600.0f;
void BuildFork(sim::Road& zRoad, int zFirst, int zLeft, int zRight, int zSide) {
    zRoad.ClearStages(zFirst);
    for (bool left : {true, false}) {
        zRoad.AddEntry(left, {eSegmentType_Road, zFirst, 3, true, FIRST_STAGE_M});
        zRoad.AddEntry(left, {eSegmentType_Split, eStage_Split, 0, true, 0.0f});
        zRoad.AddEntry(left, {eSegmentType_RoadEndless, left ? zLeft : zRight, left ? 5 : 6, true, 0.0f});
    }
    zRoad.Begin();
    const float tail =
        FIRST_STAGE_M + (zSide == 0 ? sim::tuning::FORK_BEGIN - 100.0f : sim::tuning::FORK_DECIDE + 10.0f);
    for (float m = 0.0f; m <= tail; m += 1.0f) zRoad.Step(m, zSide == 0 ? -1 : zSide);
}

struct Triangle {
    glm::vec3 a, b, c, colour;
};

// The mesh's triangles whose plan view meets the box between zLow and zHigh (x and z).
std::vector<Triangle> TrianglesIn(const sim::SceneMesh& zMesh, const glm::vec2& zLow, const glm::vec2& zHigh) {
    std::vector<Triangle> out;
    for (size_t i = 0; i + 2 < zMesh.indices.size(); i += 3) {
        const sim::SceneVertex &a = zMesh.vertices[zMesh.indices[i]], &b = zMesh.vertices[zMesh.indices[i + 1]],
                               &c = zMesh.vertices[zMesh.indices[i + 2]];
        if (std::max({a.pos.x, b.pos.x, c.pos.x}) < zLow.x || std::min({a.pos.x, b.pos.x, c.pos.x}) > zHigh.x ||
            std::max({a.pos.z, b.pos.z, c.pos.z}) < zLow.y || std::min({a.pos.z, b.pos.z, c.pos.z}) > zHigh.y)
            continue;
        out.push_back({a.pos, b.pos, c.pos, a.colour});
    }
    return out;
}

struct Layer {
    float height;
    glm::vec3 colour;
};

// Every surface above or below a point of the plan, highest first. Inside (zInside) a point on a triangle's edge
// meets none of it, so that neighbours sharing an edge do not read as two layers; otherwise it meets both.
std::vector<Layer> LayersAt(const std::vector<Triangle>& zTriangles, float zX, float zZ, bool zInside) {
    std::vector<Layer> layers;
    for (const Triangle& t : zTriangles) {
        const glm::vec2 p(zX, zZ), a(t.a.x, t.a.z), b(t.b.x, t.b.z), c(t.c.x, t.c.z);
        auto cross = [](const glm::vec2& zU, const glm::vec2& zV) { return zU.x * zV.y - zU.y * zV.x; };
        const float area = cross(b - a, c - a);
        if (std::abs(area) < 1e-6f) continue;  // an upright face
        const float u = cross(c - b, p - b) / area, v = cross(a - c, p - c) / area, w = 1.0f - u - v;
        const float edge = zInside ? 1e-4f : -1e-4f;
        if (u <= edge || v <= edge || w <= edge) continue;
        layers.push_back({u * t.a.y + v * t.b.y + w * t.c.y, t.colour});
    }
    std::sort(layers.begin(), layers.end(), [](const Layer& zA, const Layer& zB) { return zA.height > zB.height; });
    return layers;
}

bool Near(const glm::vec3& zA, const glm::vec3& zB) {
    return glm::all(glm::lessThan(glm::abs(zA - zB), glm::vec3(0.03f)));
}

struct ForkCase {
    int first, left, right;
    int side;  // the branch taken: -1 left, 1 right, 0 not yet decided
};
constexpr ForkCase FORKS[] = {
    {eStage_City, eStage_Casino, eStage_Marina, 0},       {eStage_City, eStage_Casino, eStage_Marina, -1},
    {eStage_City, eStage_Casino, eStage_Marina, 1},       {eStage_Casino, eStage_Desert, eStage_Industrial, -1},
    {eStage_Casino, eStage_Desert, eStage_Industrial, 1}, {eStage_Marina, eStage_Desert, eStage_Industrial, -1},
    {eStage_Marina, eStage_Desert, eStage_Industrial, 1},
};

// From where the branches part until well after their barriers have come apart.
constexpr float PARTING_M = 180.0f;
constexpr float IN_LANE = sim::tuning::LANE_EDGE - 0.5f;  // metres from a branch's centre: well on its asphalt
constexpr float ROW_M = 2.3f, ACROSS_M = 0.41f;           // sampling steps, off the drawing's own

// Walks the parting of each fork's two branches; hands each sampled place its road frame, the branches' centres
// and the road distance.
template <typename Check>
void ForEachParting(const Check& zCheck) {
    using namespace sim::tuning;
    for (const ForkCase& fork : FORKS) {
        SCOPED_TRACE("stage " + std::to_string(fork.first) + ", side " + std::to_string(fork.side));
        sim::Road road;
        BuildFork(road, fork.first, fork.left, fork.right, fork.side);
        const float begin = FIRST_STAGE_M + FORK_BEGIN + 1.1f;  // off the rows, whose shared edges meet no layer
        ASSERT_GT(road.HeadM(), begin + PARTING_M);
        sim::SceneMesh mesh;
        sim::BuildSceneMesh(road, begin - 10.0f, mesh);
        glm::vec2 low(INF), high(-INF);
        for (float m = begin; m <= begin + PARTING_M; m += ROW_M) {
            const sim::RoadFrame frame = road.FrameAt(m);
            for (float x : {std::min(frame.branchA, frame.branchB) - 2.0f * HALF_WIDTH,
                            std::max(frame.branchA, frame.branchB) + 2.0f * HALF_WIDTH}) {
                const glm::vec3 p = frame.pos + frame.right * x;
                low = glm::min(low, glm::vec2(p.x, p.z)), high = glm::max(high, glm::vec2(p.x, p.z));
            }
        }
        const std::vector<Triangle> triangles = TrianglesIn(mesh, low, high);
        std::string failure;
        int failures = 0;
        for (float m = begin; m <= begin + PARTING_M; m += ROW_M) {
            const sim::RoadFrame frame = road.FrameAt(m);
            ASSERT_NE(frame.fork, sim::Fork::None) << m;
            const float centres[2] = {std::min(frame.branchA, frame.branchB), std::max(frame.branchA, frame.branchB)};
            std::string found = zCheck(road, mesh, triangles, frame, centres, m);
            if (!found.empty() && failures++ == 0) failure = found;
        }
        EXPECT_EQ(failure, "") << failures << " places in all";
    }
}

TEST(ForkDrawingTest, TheBranchesSurfacesNeverLieOneOnTheOtherAndTheirLanesCarryOnlyAsphaltAndMarkings) {
    ForEachParting([](const sim::Road& zRoad, const sim::SceneMesh&, const std::vector<Triangle>& zTriangles,
                      const sim::RoadFrame& zFrame, const float zCentres[2], float zM) -> std::string {
        using namespace sim::tuning;
        // The look of the rows on either side, as the drawing blends it through the split.
        std::vector<sim::Look> looks;
        for (float m : {zM - 5.0f, zM, zM + 5.0f}) {
            const sEnvBlendState blend = zRoad.BlendAt(m);
            looks.push_back(sim::BlendLooks(blend.from, blend.to, blend.blend));
        }
        for (float x = zCentres[0] - HALF_WIDTH - 0.5f; x <= zCentres[1] + HALF_WIDTH + 0.5f; x += ACROSS_M) {
            const glm::vec3 p = zFrame.pos + zFrame.right * x;
            const std::vector<Layer> layers = LayersAt(zTriangles, p.x, p.z, true);
            const std::string at = " at " + std::to_string(zM) + " m, " + std::to_string(x) + " m across";
            for (size_t i = 1; i < layers.size(); ++i)
                if (layers[i - 1].height - layers[i].height < 0.005f) return "two surfaces at one height" + at;
            const bool onLane = std::abs(x - zCentres[0]) < IN_LANE || std::abs(x - zCentres[1]) < IN_LANE;
            if (!onLane) continue;
            if (LayersAt(zTriangles, p.x, p.z, false).empty()) return "no asphalt" + at;
            for (const Layer& layer : layers) {
                bool paved = std::any_of(looks.begin(), looks.end(), [&](const sim::Look& zLook) {
                    return Near(layer.colour, zLook.road) || Near(layer.colour, zLook.marking);
                });
                if (!paved) return "a drivable lane covered by something other than asphalt or a marking" + at;
            }
        }
        return "";
    });
}

TEST(ForkDrawingTest, NoBarrierStandsAcrossEitherBranchsLanes) {
    ForEachParting([](const sim::Road&, const sim::SceneMesh& zMesh, const std::vector<Triangle>&,
                      const sim::RoadFrame& zFrame, const float zCentres[2], float zM) -> std::string {
        // Across each branch's lanes at a car's bumper height.
        for (int r = 0; r < 2; ++r) {
            const glm::vec3 from = zFrame.pos + zFrame.right * (zCentres[r] - IN_LANE) + glm::vec3(0.0f, 0.3f, 0.0f);
            const float hit = NearestHit(zMesh, from, zFrame.right);
            if (hit < 2.0f * IN_LANE)
                return "a barrier " + std::to_string(hit) + " m into branch " + std::to_string(r) + "'s lanes at " +
                       std::to_string(zM) + " m";
        }
        return "";
    });
}

}  // namespace
}  // namespace simtest
