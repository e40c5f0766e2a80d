// The road: the stage list, the sections built from it, and the centre line built ahead of the car from seeds.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "sim/entry_points.h"
#include "sim/rng.h"
#include "sim/tuning.h"

namespace sim {

struct StageEntry {
    int type = eSegmentType_Road;  // eSegmentType
    int stage = eStage_City;
    int seed = 0;
    bool straightStart = true;
    float length = 0.0f;  // metres; ignored when endless
};

// Fork states of a sample.
enum class Fork : uint8_t { None, Open, Decided };

struct RoadSample {
    glm::vec3 pos{0.0f};
    glm::vec3 tangent{0.0f, 0.0f, 1.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    float curvature = 0.0f;  // 1/m, positive turns right
    float branchA = 0.0f;    // lateral centres of the two roads of a fork, from the sample's centre line
    float branchB = 0.0f;
    Fork fork = Fork::None;
    int16_t section = 0;
};

// What the car, traffic and drawing read at one road distance.
struct RoadFrame {
    glm::vec3 pos{0.0f}, tangent{0.0f, 0.0f, 1.0f}, right{1.0f, 0.0f, 0.0f};
    float curvature = 0.0f;
    float branchA = 0.0f, branchB = 0.0f;
    Fork fork = Fork::None;
    int section = 0;
};

class Road {
public:
    Road();

    // Stage list (kept until cleared).
    void ClearStages(int zFirstStage);
    void AddEntry(bool zLeft, const StageEntry& zEntry);
    int StageCount() const { return static_cast<int>(m_routes[0].size() + m_routes[1].size()); }

    // A new drive: section 0 is the first stage, and road is built ahead of it.
    void Begin();
    // Each step, with the car's road distance and side (-1 left, 1 right): decides forks and builds ahead.
    void Step(float zTailM, int zCarSide);
    void SetStraightOnly(bool zOn, float zTailM);

    RoadFrame FrameAt(float zM) const;  // clamped to the built road
    // Every road and every branch of a fork has the same asphalt, whatever its stage or bends.
    float DrivableHalfWidthAt(float) const { return tuning::LANE_EDGE; }
    // The centre line the car follows: at an open fork, the branch on zSide.
    void CentreAt(float zM, int zSide, glm::vec3& oPosition, glm::vec3& oTangent) const;

    int SectionCount() const { return static_cast<int>(m_sections.size()); }
    sSectionInfo Section(int zIndex) const;
    int SectionAt(float zM) const;  // the built section holding zM
    sSectionInfo LastSplitAtOrBefore(float zM) const;
    int LookOf(int zSection) const;  // the stage whose look a section wears
    sEnvBlendState BlendAt(float zM) const;

    int BuildingSection() const { return SectionCount() - 1; }
    int SplitDirectionTaken() const { return m_splitDirection; }
    float HeadM() const { return m_headIndex * tuning::SAMPLE_SPACING; }
    float OldestM() const { return OldestIndex() * tuning::SAMPLE_SPACING; }
    bool IsSplitOpen() const { return m_openSplit >= 0; }  // a fork is built or building, not yet decided

private:
    struct SectionData {
        sSectionInfo info;
        int entry;  // index into the route; -1 for the implicit finish
        int route;  // 0 left, 1 right
        int seed;
        bool straightStart;
        int look;
    };
    struct Generator {
        glm::vec3 pos{0.0f};
        float heading = 0.0f;  // radians from +z, positive to the right
        float slope = 0.0f;    // rise per metre
        float curvature = 0.0f;
        float targetCurvature = 0.0f;
        float targetSlope = 0.0f;
        float pieceLeft = 0.0f;
        bool bend = false;
        Rng rng;
    };

    int OldestIndex() const;
    const RoadSample& At(int zIndex) const { return m_samples[zIndex % tuning::SAMPLE_CAPACITY]; }
    RoadSample& At(int zIndex) { return m_samples[zIndex % tuning::SAMPLE_CAPACITY]; }
    int StageOfEntry(int zRoute, int zEntry) const;
    void OpenSection(int zRoute, int zEntry, float zStartM);
    bool BuildOne();
    void NextPiece(const SectionData& zSection);
    void Decide(int zSide);

    int m_firstStage = eStage_City;
    std::array<std::vector<StageEntry>, 2> m_routes;
    std::vector<SectionData> m_sections;
    std::vector<RoadSample> m_samples;
    int m_headIndex = 0;  // the newest sample
    Generator m_gen;
    int m_splitDirection = 0;
    int m_openSplit = -1;  // the split section waiting for the car's side
    bool m_straightOnly = false;
};

}  // namespace sim
