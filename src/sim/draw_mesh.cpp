#include "sim/draw_mesh.h"

#include <algorithm>
#include <cmath>

#include "sim/looks.h"

namespace sim {

using namespace tuning;

namespace {

constexpr float ROW_STEP = 5.0f;  // metres between cross-sections
constexpr float BEHIND = 25.0f;   // metres drawn behind the camera's reference, which the chase camera trails
// Metres drawn ahead (past the deepest fog of any stage) and to each side, so that the picture below the horizon is
// road or ground wherever the fog has not yet closed, also where a bend turns the road away from the view.
constexpr float AHEAD = 700.0f;
constexpr float GROUND_REACH = 600.0f;
constexpr float DASH = 4.0f, DASH_PERIOD = 12.0f;
constexpr float LINE_HALF = 0.14f;
constexpr float MARK_RISE = 0.04f;  // markings sit just above the asphalt
constexpr float LANE_LINES[3] = {-4.5f, 0.0f, 4.5f};
constexpr float BARRIER_SHADE_IN = 0.9f, BARRIER_SHADE_OUT = 0.65f;
constexpr float RAIL_HALF = 0.18f;  // metres
constexpr float KERB_HALF = 0.35f;

struct Row {
    RoadFrame frame;
    float m;
    Look look;
};

class Builder {
public:
    explicit Builder(SceneMesh& zMesh) : m_mesh(zMesh) {}

    // A quad over two rows, between lateral offsets, at a height above each row's centre line.
    void Strip(const Row& zA, const Row& zB, float zLeft, float zRight, float zRise, const glm::vec3& zColourA,
               const glm::vec3& zColourB) {
        uint32_t base = static_cast<uint32_t>(m_mesh.vertices.size());
        auto at = [&](const Row& zRow, float zX) {
            return zRow.frame.pos + zRow.frame.right * zX + glm::vec3(0.0f, zRise, 0.0f);
        };
        m_mesh.vertices.push_back({at(zA, zLeft), zColourA});
        m_mesh.vertices.push_back({at(zA, zRight), zColourA});
        m_mesh.vertices.push_back({at(zB, zLeft), zColourB});
        m_mesh.vertices.push_back({at(zB, zRight), zColourB});
        Quad(base);
    }

    // Ground out to the sides, cut across at a few offsets so that its fog, worked out at the corners, follows the
    // distance closely enough.
    void Field(const Row& zA, const Row& zB, float zLeft, float zRight, float zRise, const glm::vec3& zColour) {
        constexpr float CUTS[] = {-320.0f, -160.0f, -40.0f, 40.0f, 160.0f, 320.0f};
        float x = zLeft;
        for (float cut : CUTS) {
            if (cut <= x || cut >= zRight) continue;
            Strip(zA, zB, x, cut, zRise, zColour, zColour);
            x = cut;
        }
        Strip(zA, zB, x, zRight, zRise, zColour, zColour);
    }

    // An upright face along the road at a lateral offset.
    void Wall(const Row& zA, const Row& zB, float zX, float zHeight, const glm::vec3& zColour) {
        uint32_t base = static_cast<uint32_t>(m_mesh.vertices.size());
        glm::vec3 up(0.0f, zHeight, 0.0f);
        glm::vec3 a = zA.frame.pos + zA.frame.right * zX, b = zB.frame.pos + zB.frame.right * zX;
        m_mesh.vertices.push_back({a, zColour * 0.8f});
        m_mesh.vertices.push_back({a + up, zColour});
        m_mesh.vertices.push_back({b, zColour * 0.8f});
        m_mesh.vertices.push_back({b + up, zColour});
        Quad(base);
    }

private:
    void Quad(uint32_t zBase) {
        for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) m_mesh.indices.push_back(zBase + i);
    }
    SceneMesh& m_mesh;
};

// The centres of the drawn roads at a row: one, or the two of a fork.
int Centres(const RoadFrame& zFrame, float oCentres[2]) {
    if (zFrame.fork == Fork::None) {
        oCentres[0] = 0.0f;
        return 1;
    }
    oCentres[0] = std::min(zFrame.branchA, zFrame.branchB);
    oCentres[1] = std::max(zFrame.branchA, zFrame.branchB);
    return 2;
}

// Before the oldest built road (the start of a drive, with the camera behind the car) the road runs on straight
// back along its first direction, so the ground under the camera is never missing.
RoadFrame FrameOrBefore(const Road& zRoad, float zM) {
    RoadFrame frame = zRoad.FrameAt(zM);
    if (zM < zRoad.OldestM()) frame.pos -= frame.tangent * (zRoad.OldestM() - zM);
    return frame;
}

Look LookAt(const Road& zRoad, float zM) {
    sEnvBlendState blend = zRoad.BlendAt(zM);
    return BlendLooks(blend.from, blend.to, blend.blend);
}

}  // namespace

void BuildSceneMesh(const Road& zRoad, float zFromM, SceneMesh& oMesh) {
    oMesh.vertices.clear();
    oMesh.indices.clear();
    Builder build(oMesh);
    float start = std::floor((zFromM - BEHIND) / ROW_STEP) * ROW_STEP;
    float end = std::min(zRoad.HeadM(), zFromM + AHEAD);
    if (end <= start + ROW_STEP) return;

    Row previous{FrameOrBefore(zRoad, start), start, LookAt(zRoad, start)};
    for (float m = start + ROW_STEP; m <= end; m += ROW_STEP) {
        Row row{FrameOrBefore(zRoad, m), m, LookAt(zRoad, m)};
        const Look& look = row.look;
        bool band = static_cast<int>(m / ROW_STEP) % 2 == 0;  // posts and kerbs rush by in alternate colours
        float centresA[2], centresB[2];
        int countA = Centres(previous.frame, centresA), countB = Centres(row.frame, centresB);
        int count = std::min(countA, countB);
        if (countA != countB) countA = countB = count = 1, centresA[0] = centresB[0] = 0.0f;

        // Ground on the outer sides, and between the branches of a fork once they part.
        float groundBand = (static_cast<int>(m / 40.0f) % 2) * look.groundWave;
        glm::vec3 ground = glm::mix(look.ground, look.groundAlt, groundBand);
        float leftEdge = centresB[0] - HALF_WIDTH, rightEdge = centresB[count - 1] + HALF_WIDTH;
        build.Field(previous, row, -GROUND_REACH, leftEdge, -0.05f, ground);
        build.Field(previous, row, rightEdge, GROUND_REACH, -0.05f, ground);
        if (count == 2 && centresB[1] - centresB[0] > 2.0f * HALF_WIDTH)
            build.Field(previous, row, centresB[0] + HALF_WIDTH, centresB[1] - HALF_WIDTH, -0.05f, ground);

        for (int r = 0; r < count; ++r) {
            float c = centresB[r];
            build.Strip(previous, row, c - HALF_WIDTH, c - LANE_EDGE, 0.0f, look.verge, look.verge);
            build.Strip(previous, row, c - LANE_EDGE, c + LANE_EDGE, 0.0f, look.road, look.road);
            build.Strip(previous, row, c + LANE_EDGE, c + HALF_WIDTH, 0.0f, look.verge, look.verge);
            glm::vec3 barrier = band ? look.barrier : look.barrierAlt;
            build.Wall(previous, row, c - HALF_WIDTH, look.barrierHeight, barrier * BARRIER_SHADE_IN);
            build.Wall(previous, row, c + HALF_WIDTH, look.barrierHeight, barrier * BARRIER_SHADE_OUT);
            // A rail along the top of each barrier, and kerbs in the stage's barrier colours along the asphalt.
            glm::vec3 rail = look.barrierAlt * 0.55f + look.barrier * 0.15f;
            for (float side : {-1.0f, 1.0f}) {
                float x = c + side * HALF_WIDTH;
                build.Strip(previous, row, x - RAIL_HALF, x + RAIL_HALF, look.barrierHeight, rail, rail);
                float kerb = c + side * (LANE_EDGE + KERB_HALF);
                glm::vec3 kerbColour = band ? look.barrier : look.marking;
                build.Strip(previous, row, kerb - KERB_HALF, kerb + KERB_HALF, MARK_RISE * 0.5f, kerbColour,
                            kerbColour);
            }
            // Solid edge lines; dashed lane lines where this row's span meets a dash.
            for (float side : {-1.0f, 1.0f}) {
                float x = c + side * (LANE_EDGE - 0.3f);
                build.Strip(previous, row, x - LINE_HALF, x + LINE_HALF, MARK_RISE, look.marking, look.marking);
            }
            if (std::fmod(m, DASH_PERIOD) < DASH + 0.01f) {
                for (float line : LANE_LINES) {
                    float x = c + line;
                    build.Strip(previous, row, x - LINE_HALF, x + LINE_HALF, MARK_RISE, look.marking, look.marking);
                }
            }
        }

        // A chequered band where a finish section begins.
        int section = zRoad.SectionAt(m);
        sSectionInfo info = zRoad.Section(section);
        if (info.Stage == eStage_Finish && info.StartM > previous.m && info.StartM <= m) {
            for (int i = 0; i < 8; ++i) {
                float x0 = -LANE_EDGE + i * (2.0f * LANE_EDGE / 8.0f), x1 = x0 + 2.0f * LANE_EDGE / 8.0f;
                glm::vec3 colour = i % 2 ? glm::vec3(0.05f) : glm::vec3(0.95f);
                build.Strip(previous, row, x0, x1, MARK_RISE, colour, glm::vec3(1.0f) - colour);
            }
        }
        previous = row;
    }
}

}  // namespace sim
