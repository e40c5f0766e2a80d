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
constexpr float MARK_RISE = 0.04f;     // markings sit just above the asphalt
constexpr float GROUND_RISE = -0.05f;  // the ground just below it
constexpr float LANE_LINES[3] = {-4.5f, 0.0f, 4.5f};
constexpr float BARRIER_SHADE_IN = 0.9f, BARRIER_SHADE_OUT = 0.65f;
constexpr float RAIL_HALF = 0.18f;  // metres
constexpr float KERB_HALF = 0.35f;

struct Row {
    RoadFrame frame;
    float m;
    Look look;
};

// A run of lateral offsets from a row's centre line, in metres.
struct Span {
    float left, right;
    bool Empty() const { return right <= left; }
    bool Holds(float zX) const { return zX > left && zX < right; }
};

constexpr float FAR_SIDE = 1.0e6f;  // metres: no bound
constexpr Span WHOLE_ROW{-FAR_SIDE, FAR_SIDE};

// The part of zSpan that lies in zKeep; when none does, an empty span at the edge of zKeep nearest to it, so that a
// piece that enters zKeep between two rows grows from that edge.
Span Clip(const Span& zSpan, const Span& zKeep) {
    return {std::clamp(zSpan.left, zKeep.left, zKeep.right), std::clamp(zSpan.right, zKeep.left, zKeep.right)};
}

class Builder {
public:
    explicit Builder(SceneMesh& zMesh) : m_mesh(zMesh) {}

    // A quad over two rows, between lateral offsets at each, at a height above each row's centre line.
    void Strip(const Row& zA, const Row& zB, const Span& zSpanA, const Span& zSpanB, float zRise,
               const glm::vec3& zColourA, const glm::vec3& zColourB) {
        uint32_t base = static_cast<uint32_t>(m_mesh.vertices.size());
        auto at = [&](const Row& zRow, float zX) {
            return zRow.frame.pos + zRow.frame.right * zX + glm::vec3(0.0f, zRise, 0.0f);
        };
        m_mesh.vertices.push_back({at(zA, zSpanA.left), zColourA});
        m_mesh.vertices.push_back({at(zA, zSpanA.right), zColourA});
        m_mesh.vertices.push_back({at(zB, zSpanB.left), zColourB});
        m_mesh.vertices.push_back({at(zB, zSpanB.right), zColourB});
        Quad(base);
    }

    // Ground out to the sides, cut across at a few offsets so that its fog, worked out at the corners, follows the
    // distance closely enough.
    void Field(const Row& zA, const Row& zB, Span zSpanA, Span zSpanB, float zRise, const glm::vec3& zColour) {
        constexpr float CUTS[] = {-320.0f, -160.0f, -40.0f, 40.0f, 160.0f, 320.0f};
        for (float cut : CUTS) {
            if (cut <= std::max(zSpanA.left, zSpanB.left) || cut >= std::min(zSpanA.right, zSpanB.right)) continue;
            Strip(zA, zB, {zSpanA.left, cut}, {zSpanB.left, cut}, zRise, zColour, zColour);
            zSpanA.left = zSpanB.left = cut;
        }
        Strip(zA, zB, zSpanA, zSpanB, zRise, zColour, zColour);
    }

    // An upright face along the road, from a lateral offset at one row to one at the next.
    void Wall(const Row& zA, const Row& zB, float zXA, float zXB, float zHeight, const glm::vec3& zColour) {
        uint32_t base = static_cast<uint32_t>(m_mesh.vertices.size());
        glm::vec3 up(0.0f, zHeight, 0.0f);
        glm::vec3 a = zA.frame.pos + zA.frame.right * zXA, b = zB.frame.pos + zB.frame.right * zXB;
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

// One drawn road between two rows: its centre at each, and the side of the row it keeps to at each. The two roads of
// a fork each keep to their side of the line halfway between them, so that while they overlap their pieces meet
// along that line instead of lying one over the other, and a kerb, barrier or marking of one never crosses the
// other's lanes.
class RoadPiece {
public:
    RoadPiece(Builder& zBuild, const Row& zA, const Row& zB, float zCentreA, float zCentreB, const Span& zKeepA,
              const Span& zKeepB)
        : m_build(zBuild),
          m_a(zA),
          m_b(zB),
          m_centreA(zCentreA),
          m_centreB(zCentreB),
          m_keepA(zKeepA),
          m_keepB(zKeepB) {}

    // A strip between offsets from the road's centre, the part of it on the road's side.
    void Strip(float zLeft, float zRight, float zRise, const glm::vec3& zColour) {
        Span a = Clip({m_centreA + zLeft, m_centreA + zRight}, m_keepA);
        Span b = Clip({m_centreB + zLeft, m_centreB + zRight}, m_keepB);
        if (a.Empty() && b.Empty()) return;
        m_build.Strip(m_a, m_b, a, b, zRise, zColour, zColour);
    }

    // A barrier at an offset from the road's centre, where it stands on the road's side at either row; at a row
    // where it does not, it starts from the edge of that side.
    void Wall(float zX, float zHeight, const glm::vec3& zColour) {
        float a = m_centreA + zX, b = m_centreB + zX;
        if (!m_keepA.Holds(a) && !m_keepB.Holds(b)) return;
        m_build.Wall(m_a, m_b, std::clamp(a, m_keepA.left, m_keepA.right), std::clamp(b, m_keepB.left, m_keepB.right),
                     zHeight, zColour);
    }

private:
    Builder& m_build;
    const Row &m_a, &m_b;
    float m_centreA, m_centreB;
    Span m_keepA, m_keepB;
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

// The ground between a fork's two barriers; where they have not yet parted, an empty span at the middle, from which
// the ground widens.
Span Between(const float zCentres[2]) {
    Span gap{zCentres[0] + HALF_WIDTH, zCentres[1] - HALF_WIDTH};
    if (gap.Empty()) gap.left = gap.right = 0.5f * (zCentres[0] + zCentres[1]);
    return gap;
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
        // The side of each row that each road keeps to: all of it, or a fork's half on either side of the middle.
        Span keepA[2] = {WHOLE_ROW, WHOLE_ROW}, keepB[2] = {WHOLE_ROW, WHOLE_ROW};
        if (count == 2) {
            float middleA = 0.5f * (centresA[0] + centresA[1]), middleB = 0.5f * (centresB[0] + centresB[1]);
            keepA[0].right = keepA[1].left = middleA;
            keepB[0].right = keepB[1].left = middleB;
        }

        // Ground on the outer sides, and between the branches of a fork once their barriers part.
        float groundBand = (static_cast<int>(m / 40.0f) % 2) * look.groundWave;
        glm::vec3 ground = glm::mix(look.ground, look.groundAlt, groundBand);
        build.Field(previous, row, {-GROUND_REACH, centresA[0] - HALF_WIDTH}, {-GROUND_REACH, centresB[0] - HALF_WIDTH},
                    GROUND_RISE, ground);
        build.Field(previous, row, {centresA[count - 1] + HALF_WIDTH, GROUND_REACH},
                    {centresB[count - 1] + HALF_WIDTH, GROUND_REACH}, GROUND_RISE, ground);
        if (count == 2) {
            Span a = Between(centresA), b = Between(centresB);
            if (!a.Empty() || !b.Empty()) build.Field(previous, row, a, b, GROUND_RISE, ground);
        }

        bool dashed = std::fmod(m, DASH_PERIOD) < DASH + 0.01f;  // this row's span meets a dash
        for (int r = 0; r < count; ++r) {
            RoadPiece road(build, previous, row, centresA[r], centresB[r], keepA[r], keepB[r]);
            road.Strip(-HALF_WIDTH, -LANE_EDGE, 0.0f, look.verge);
            road.Strip(-LANE_EDGE, LANE_EDGE, 0.0f, look.road);
            road.Strip(LANE_EDGE, HALF_WIDTH, 0.0f, look.verge);
            glm::vec3 barrier = band ? look.barrier : look.barrierAlt;
            road.Wall(-HALF_WIDTH, look.barrierHeight, barrier * BARRIER_SHADE_IN);
            road.Wall(HALF_WIDTH, look.barrierHeight, barrier * BARRIER_SHADE_OUT);
            // A rail along the top of each barrier, and kerbs in the stage's barrier colours along the asphalt.
            glm::vec3 rail = look.barrierAlt * 0.55f + look.barrier * 0.15f;
            for (float side : {-1.0f, 1.0f}) {
                float x = side * HALF_WIDTH;
                road.Strip(x - RAIL_HALF, x + RAIL_HALF, look.barrierHeight, rail);
                float kerb = side * (LANE_EDGE + KERB_HALF);
                road.Strip(kerb - KERB_HALF, kerb + KERB_HALF, MARK_RISE * 0.5f, band ? look.barrier : look.marking);
            }
            // Solid edge lines; dashed lane lines where this row's span meets a dash.
            for (float side : {-1.0f, 1.0f}) {
                float x = side * (LANE_EDGE - 0.3f);
                road.Strip(x - LINE_HALF, x + LINE_HALF, MARK_RISE, look.marking);
            }
            if (dashed) {
                for (float line : LANE_LINES) road.Strip(line - LINE_HALF, line + LINE_HALF, MARK_RISE, look.marking);
            }
        }

        // A chequered band where a finish section begins.
        int section = zRoad.SectionAt(m);
        sSectionInfo info = zRoad.Section(section);
        if (info.Stage == eStage_Finish && info.StartM > previous.m && info.StartM <= m) {
            for (int i = 0; i < 8; ++i) {
                float x0 = -LANE_EDGE + i * (2.0f * LANE_EDGE / 8.0f), x1 = x0 + 2.0f * LANE_EDGE / 8.0f;
                glm::vec3 colour = i % 2 ? glm::vec3(0.05f) : glm::vec3(0.95f);
                build.Strip(previous, row, {x0, x1}, {x0, x1}, MARK_RISE, colour, glm::vec3(1.0f) - colour);
            }
        }
        previous = row;
    }
}

}  // namespace sim
