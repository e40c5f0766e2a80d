/*
 * Builds the road's centre line as a ring of evenly spaced samples, section by section, and
 * answers queries about it by distance. Begin opens the first section and fills the road ahead;
 * Step then decides a reached fork and adds more. BuildOne makes one sample: it opens the next
 * section at a boundary, gets a new straight or bend when the last has run out, and eases the
 * shared generator state toward that piece's targets. An undecided split halts building at its end
 * until Decide moves the stored samples onto one branch.
 */
#include "sim/road.h"

#include <algorithm>
#include <cmath>

namespace sim {

using namespace tuning;

namespace {

// The next section's seed from the last one's: wraps around as the roads have always been built, without signed
// overflow.
int MixSeed(int zPrevious, int zIndex) {
    return static_cast<int>(static_cast<uint32_t>(zPrevious) * 31u + static_cast<uint32_t>(zIndex));
}

// How each stage bends and climbs.
struct Style {
    float minRadius, maxRadius;  // metres
    float minStraight, maxStraight;
    float grade;  // share of MAX_GRADE_DEGS
};

Style StyleOf(int zStage) {
    switch (zStage) {
        case eStage_City: return {300, 800, 80, 240, 0.4f};
        case eStage_Casino: return {320, 900, 90, 260, 0.3f};
        case eStage_Marina: return {340, 1000, 100, 280, 0.5f};
        case eStage_Desert: return {500, 1100, 180, 420, 0.7f};
        case eStage_Industrial: return {280, 750, 70, 220, 0.3f};
        case eStage_Rural: return {320, 950, 90, 300, 1.0f};
        case eStage_Harbour: return {300, 850, 80, 260, 0.4f};
        case eStage_NeonHighway: return {450, 1100, 120, 320, 0.6f};
        case eStage_Classic: return {MIN_BEND_RADIUS, 700, 60, 200, 0.2f};
        default: return {600, 1100, 150, 300, 0.2f};  // the tutorial and anything else: gentle
    }
}

float SmoothStep(float zX) { return zX * zX * (3.0f - 2.0f * zX); }

float ForkHalfSeparation(float zIntoSplit, float* oSlope = nullptr) {
    float x = std::clamp((zIntoSplit - FORK_BEGIN) / (FORK_FULL - FORK_BEGIN), 0.0f, 1.0f);
    // The change of the returned value per metre of road: SmoothStep has slope 6x(1 - x), and the
    // division converts from x to metres.
    if (oSlope) *oSlope = FORK_HALF_SEPARATION * 6.0f * x * (1.0f - x) / (FORK_FULL - FORK_BEGIN);
    return FORK_HALF_SEPARATION * SmoothStep(x);
}

glm::vec3 RightOf(const glm::vec3& zTangent) {
    // Ignores the rise of the road, so cross sections stay level; a tangent along +z gives +x. A
    // vertical tangent has no flat part and takes the fallback.
    glm::vec3 right(zTangent.z, 0.0f, -zTangent.x);
    float length = glm::length(right);
    return length > 1e-6f ? right / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

constexpr float CURVATURE_RATE = (1.0f / MIN_BEND_RADIUS) / 40.0f;  // per metre: a bend eases in over 40 m
constexpr float SLOPE_RATE = 0.0012f;                               // per metre

}  // namespace

Road::Road() {
    m_samples.resize(SAMPLE_CAPACITY);
    m_sections.reserve(64);
    m_routes[0].reserve(32);
    m_routes[1].reserve(32);
    Begin();
    // Begin put a default endless City entry into the empty list. It is removed again so that
    // StageCount starts at 0, while the road built from it stays.
    m_routes[0].clear();
}

void Road::ClearStages(int zFirstStage) {
    // Built sections stay until Begin, but BuildOne reads the list when it opens the next one,
    // which becomes a finish if the list is still empty.
    m_firstStage = zFirstStage;
    m_routes[0].clear();
    m_routes[1].clear();
}

void Road::AddEntry(bool zLeft, const StageEntry& zEntry) { m_routes[zLeft ? 0 : 1].push_back(zEntry); }

int Road::StageOfEntry(int zRoute, int zEntry) const {
    const auto& route = m_routes[zRoute];
    if (zEntry < 0 || zEntry >= static_cast<int>(route.size())) return eStage_Finish;
    const StageEntry& entry = route[zEntry];
    if (entry.type == eSegmentType_Split) return eStage_Split;
    if (entry.type == eSegmentType_Finish) return eStage_Finish;
    return entry.stage;
}

void Road::Begin() {
    if (m_routes[0].empty() && m_routes[1].empty())
        m_routes[0].push_back({eSegmentType_RoadEndless, eStage_City, 0, true, 0.0f});
    // Takes the first road entry with the wanted first stage, left route before right. Without a
    // match the drive starts at entry 0 of the left route, or of the right one if the left is
    // empty.
    int route = 0, entry = -1;
    for (int r = 0; r < 2 && entry < 0; ++r) {
        for (int e = 0; e < static_cast<int>(m_routes[r].size()); ++e) {
            const StageEntry& candidate = m_routes[r][e];
            bool isStage = candidate.type == eSegmentType_Road || candidate.type == eSegmentType_RoadEndless;
            if (isStage && candidate.stage == m_firstStage) {
                route = r;
                entry = e;
                break;
            }
        }
    }
    if (entry < 0) {
        route = m_routes[0].empty() ? 1 : 0;
        entry = 0;
    }

    m_sections.clear();
    m_straightOnly = false;
    m_splitDirection = 0;
    // This and m_gen are reset before OpenSection, which records a leading split here and seeds
    // the generator.
    m_openSplit = -1;
    m_headIndex = 0;
    m_gen = Generator();
    OpenSection(route, entry, 0.0f);
    RoadSample& first = At(0);
    first = RoadSample();
    while (HeadM() < BUILD_AHEAD && BuildOne()) {
    }
}

void Road::OpenSection(int zRoute, int zEntry, float zStartM) {
    SectionData data;
    data.route = zRoute;
    data.entry = zEntry;
    const auto& route = m_routes[zRoute];
    StageEntry entry = zEntry < static_cast<int>(route.size())
                           ? route[zEntry]
                           : StageEntry{eSegmentType_Finish, eStage_Finish, 0, true};
    if (zEntry >= static_cast<int>(route.size())) data.entry = -1;
    int index = SectionCount();
    // Read before the push_back below: a split or finish wears the look of the section before it
    // and derives its seed from that section's.
    int previousLook = m_sections.empty() ? m_firstStage : m_sections.back().look;
    int previousSeed = m_sections.empty() ? 0 : m_sections.back().seed;
    data.info.StartM = zStartM;
    data.straightStart = entry.straightStart;
    switch (entry.type) {
        case eSegmentType_Split:
            data.info.Stage = eStage_Split;
            data.info.EndM = zStartM + SPLIT_LENGTH;
            data.look = previousLook;
            data.seed = MixSeed(previousSeed, index);
            break;
        case eSegmentType_Finish:
            data.info.Stage = eStage_Finish;
            data.info.EndM = zStartM + ENDLESS_LENGTH;
            data.look = previousLook;
            data.seed = MixSeed(previousSeed, index);
            break;
        default: {
            // A length that is zero, negative, infinite or NaN also counts as endless.
            bool endless = entry.type == eSegmentType_RoadEndless || !std::isfinite(entry.length) || entry.length <= 0;
            data.info.Stage = entry.stage;
            data.info.EndM = zStartM + (endless ? ENDLESS_LENGTH : entry.length);
            data.look = entry.stage;
            data.seed = entry.seed;
            break;
        }
    }
    if (data.info.Stage == eStage_Finish) {
        data.info.NextLeftStage = data.info.NextRightStage = eStage__NotSet;
    } else {
        // Both routes are read at the same index, so a split at entry 1 of either leads to entry 2
        // of the left or right list.
        int next = data.entry < 0 ? -1 : data.entry + 1;
        data.info.NextLeftStage = next < 0 ? eStage__NotSet : StageOfEntry(0, next);
        data.info.NextRightStage = next < 0 ? eStage__NotSet : StageOfEntry(1, next);
    }
    m_sections.push_back(data);
    if (data.info.Stage == eStage_Split) m_openSplit = index;

    // Each stage's seed alone fixes its road.
    m_gen.rng.Seed(static_cast<uint64_t>(static_cast<uint32_t>(data.seed)) * 977u + data.info.Stage);
    m_gen.bend = true;  // so the first piece is a straight
    // With 0 left, the next sample of an ordinary stage calls NextPiece at once and gets a
    // straight from the stage's own range; otherwise a straight of fixed length comes first and a
    // bend follows it.
    m_gen.pieceLeft = data.straightStart || index == 0 ? STRAIGHT_START : 0.0f;
    if (m_gen.pieceLeft > 0.0f) {
        m_gen.bend = false;
        m_gen.targetCurvature = 0.0f;
        m_gen.targetSlope = 0.0f;
    }
}

void Road::NextPiece(const SectionData& zSection) {
    Style style = StyleOf(zSection.info.Stage);
    // The order and number of draws fix what a seed builds, so an added or moved draw changes the
    // roads of existing seeds.
    Rng& rng = m_gen.rng;
    if (m_gen.bend) {
        m_gen.bend = false;
        m_gen.targetCurvature = 0.0f;
        m_gen.pieceLeft = rng.Range(style.minStraight, style.maxStraight);
    } else {
        m_gen.bend = true;
        float radius = rng.Range(style.minRadius, style.maxRadius);
        float sign = rng.Chance(0.5f) ? 1.0f : -1.0f;
        // Beyond 22 degrees the bend must turn back toward +z: a heading of 30 to the right forces
        // a left bend. The coin above is drawn regardless, so the later draws do not shift.
        if (std::abs(m_gen.heading) > glm::radians(22.0f)) sign = m_gen.heading > 0 ? -1.0f : 1.0f;
        m_gen.targetCurvature = sign / radius;
        m_gen.pieceLeft = rng.Range(90.0f, 300.0f);
    }
    float maxSlope = std::tan(glm::radians(MAX_GRADE_DEGS)) * style.grade;
    m_gen.targetSlope = rng.Chance(0.6f) ? rng.Range(-maxSlope, maxSlope) : 0.0f;
}

bool Road::BuildOne() {
    const SectionData* section = &m_sections.back();
    float nextM = (m_headIndex + 1) * SAMPLE_SPACING;
    // The tolerance keeps a sample that falls on the section's end in the old section despite
    // float rounding.
    if (nextM > section->info.EndM + 1e-3f) {
        bool isSplit = section->info.Stage == eStage_Split;
        // Nothing has changed yet, so the call can be repeated on later steps until Decide clears
        // m_openSplit.
        if (isSplit && m_openSplit == SectionCount() - 1) return false;  // waits for the car's choice
        int route = isSplit ? (m_splitDirection < 0 ? 0 : 1) : section->route;
        int entry = section->entry < 0 ? static_cast<int>(m_routes[route].size()) + 1 : section->entry + 1;
        if (section->info.Stage == eStage_Finish) return false;  // a finish never ends
        OpenSection(route, entry, section->info.EndM);
        // The push_back in OpenSection may have moved the sections, so the pointer is fetched
        // anew.
        section = &m_sections.back();
    }

    bool calm = m_straightOnly || section->info.Stage == eStage_Split || section->info.Stage == eStage_Finish;
    m_gen.pieceLeft -= SAMPLE_SPACING;
    if (m_gen.pieceLeft <= 0.0f) {
        if (calm) {
            m_gen.bend = false;
            m_gen.targetCurvature = 0.0f;
            m_gen.targetSlope = 0.0f;
            m_gen.pieceLeft = 200.0f;
        } else {
            NextPiece(*section);
        }
    }
    // Applied for each sample, not just at a new piece, since straight-only mode can come on in
    // the middle of a bend.
    if (calm) m_gen.targetCurvature = 0.0f;
    if (m_straightOnly) m_gen.targetSlope = 0.0f;

    // Heading guard: the heading the bend would reach while easing out must stay inside the bound.
    float easeOut = m_gen.curvature * std::abs(m_gen.curvature) / (2.0f * CURVATURE_RATE);
    // Easing out from curvature c takes c / CURVATURE_RATE metres at an average of c / 2, so the
    // sharpest bend still adds 20 / MIN_BEND_RADIUS radians. A target that turns back toward +z
    // passes the second test and is kept.
    if (std::abs(m_gen.heading + easeOut) > glm::radians(MAX_HEADING_DEGS) &&
        m_gen.targetCurvature * m_gen.heading >= 0.0f)
        m_gen.targetCurvature = 0.0f;

    // Curvature and slope move toward their targets by a limited amount per sample, so bends and
    // climbs ease in and out.
    m_gen.curvature += std::clamp(m_gen.targetCurvature - m_gen.curvature, -CURVATURE_RATE * SAMPLE_SPACING,
                                  CURVATURE_RATE * SAMPLE_SPACING);
    m_gen.slope +=
        std::clamp(m_gen.targetSlope - m_gen.slope, -SLOPE_RATE * SAMPLE_SPACING, SLOPE_RATE * SAMPLE_SPACING);
    m_gen.heading += m_gen.curvature * SAMPLE_SPACING;
    // The flat part of this step has length 1, so road distance is measured along the ground
    // plane. A climb makes the vector longer, hence the normalize for the tangent.
    glm::vec3 step(std::sin(m_gen.heading), m_gen.slope, std::cos(m_gen.heading));
    m_gen.pos = At(m_headIndex).pos + step * SAMPLE_SPACING;

    ++m_headIndex;
    RoadSample& sample = At(m_headIndex);
    // The ring slot may still hold an old sample with its fork data.
    sample = RoadSample();
    sample.pos = m_gen.pos;
    sample.tangent = glm::normalize(step);
    sample.right = RightOf(sample.tangent);
    sample.curvature = m_gen.curvature;
    sample.section = static_cast<int16_t>(SectionCount() - 1);
    if (section->info.Stage == eStage_Split) {
        // Up to FORK_BEGIN d is 0 and the sample stays a plain one; past it the branches lie d to
        // either side of the centre line.
        float d = ForkHalfSeparation(nextM - section->info.StartM);
        if (d > 0.0f) {
            sample.fork = Fork::Open;
            sample.branchA = -d;
            sample.branchB = d;
        }
    }
    return true;
}

void Road::Decide(int zSide) {
    // Needs an open split and a zSide of -1 or 1, which scales the shift. The chosen branch
    // becomes the centre line: going right with d = 6, a sample moves 6 m right, its own branch is
    // then at 0 and the other at -12.
    const SectionData& split = m_sections[m_openSplit];
    for (int i = OldestIndex(); i <= m_headIndex; ++i) {
        RoadSample& sample = At(i);
        if (sample.section != m_openSplit || sample.fork != Fork::Open) continue;
        float slope = 0.0f;
        float d = ForkHalfSeparation(i * SAMPLE_SPACING - split.info.StartM, &slope);
        sample.pos += sample.right * (zSide * d);
        sample.tangent = glm::normalize(sample.tangent + sample.right * (zSide * slope));
        sample.right = RightOf(sample.tangent);
        sample.branchA = 0.0f;
        sample.branchB = -zSide * 2.0f * d;
        sample.fork = Fork::Decided;
    }
    // Building goes on from the moved head, and clearing m_openSplit below lets BuildOne pass the
    // split's end.
    m_gen.pos = At(m_headIndex).pos;
    m_splitDirection = zSide < 0 ? -1 : 1;
    m_openSplit = -1;
}

void Road::Step(float zTailM, int zCarSide) {
    // Decided before building, so that road past the split can be added in the same step. The cap
    // in the loop spreads a long build over several steps.
    if (m_openSplit >= 0 && zTailM >= m_sections[m_openSplit].info.StartM + FORK_DECIDE) Decide(zCarSide);
    for (int n = 0; n < BUILD_SAMPLES_PER_STEP && HeadM() < zTailM + BUILD_AHEAD; ++n)
        if (!BuildOne()) break;
}

void Road::SetStraightOnly(bool zOn, float zTailM) {
    if (zOn == m_straightOnly) return;
    m_straightOnly = zOn;
    // Rebuild what lies beyond the near road, so the change is felt soon, but never inside a fork or an older section.
    const SectionData& building = m_sections.back();
    // An early return here or below leaves the built road alone; the flag still shapes the samples
    // built later.
    if (building.info.Stage == eStage_Split) return;
    // The second bound keeps the new head inside the newest section, which BuildOne goes on
    // filling.
    float keepM = std::max(zTailM + STRAIGHT_ONLY_KEEP, building.info.StartM + SAMPLE_SPACING);
    int keep = static_cast<int>(std::ceil(keepM / SAMPLE_SPACING));
    if (keep >= m_headIndex) return;
    m_headIndex = keep;
    const RoadSample& sample = At(keep);
    m_gen.pos = sample.pos;
    // Recovers the generator state from the kept sample by inverting the sin, cos and slope of
    // BuildOne. The random sequence is not wound back, so the rebuilt road draws fresh pieces.
    m_gen.heading = std::atan2(sample.tangent.x, sample.tangent.z);
    float flat = std::sqrt(sample.tangent.x * sample.tangent.x + sample.tangent.z * sample.tangent.z);
    m_gen.slope = flat > 1e-6f ? sample.tangent.y / flat : 0.0f;
    m_gen.curvature = sample.curvature;
    m_gen.pieceLeft = 0.0f;
}

// Leaves one slot of the ring spare: with a capacity of 100 and the head at 150, the oldest index
// is 52.
int Road::OldestIndex() const { return std::max(0, m_headIndex - SAMPLE_CAPACITY + 2); }

RoadFrame Road::FrameAt(float zM) const {
    float m = std::clamp(zM, OldestM(), HeadM());
    // Stops one short of the head so that a next sample exists; at the head itself f becomes 1.
    int i = std::min(static_cast<int>(m / SAMPLE_SPACING), std::max(m_headIndex - 1, 0));
    float f = std::clamp(m / SAMPLE_SPACING - i, 0.0f, 1.0f);
    const RoadSample& a = At(i);
    const RoadSample& b = At(std::min(i + 1, m_headIndex));
    RoadFrame frame;
    frame.pos = glm::mix(a.pos, b.pos, f);
    frame.tangent = glm::normalize(glm::mix(a.tangent, b.tangent, f));
    frame.right = RightOf(frame.tangent);
    frame.curvature = glm::mix(a.curvature, b.curvature, f);
    frame.branchA = glm::mix(a.branchA, b.branchA, f);
    frame.branchB = glm::mix(a.branchB, b.branchB, f);
    frame.fork = f < 0.5f ? a.fork : b.fork;
    // Between a plain and an open sample the branch offsets are already blending apart, so Open
    // wins over the nearer sample's state.
    if (a.fork == Fork::Open || b.fork == Fork::Open) frame.fork = Fork::Open;
    frame.section = f < 0.5f ? a.section : b.section;
    return frame;
}

void Road::CentreAt(float zM, int zSide, glm::vec3& oPosition, glm::vec3& oTangent) const {
    RoadFrame frame = FrameAt(std::max(zM, 0.0f));
    oPosition = frame.pos;
    oTangent = frame.tangent;
    if (frame.fork != Fork::Open) return;
    auto branch = [&](const RoadFrame& zFrame) {
        return zFrame.pos + zFrame.right * (zSide < 0 ? zFrame.branchA : zFrame.branchB);
    };
    oPosition = branch(frame);
    // A branch drifts away from the centre line, so its direction comes from points 1 m ahead and
    // behind. If they nearly coincide, the centre line's tangent stays.
    glm::vec3 ahead = branch(FrameAt(zM + 1.0f)), behind = branch(FrameAt(zM - 1.0f));
    if (glm::length(ahead - behind) > 1e-4f) oTangent = glm::normalize(ahead - behind);
}

sSectionInfo Road::Section(int zIndex) const {
    if (zIndex < 0 || zIndex >= SectionCount()) return {eStage__NotSet, 0.0f, 0.0f, eStage__NotSet, eStage__NotSet};
    return m_sections[zIndex].info;
}

int Road::SectionAt(float zM) const {
    // A distance on a boundary belongs to the section that starts there. With starts 0, 500 and
    // 800, 800 gives 2 and 499 gives 0, as does a negative distance.
    for (int i = SectionCount() - 1; i > 0; --i)
        if (m_sections[i].info.StartM <= zM) return i;
    return 0;
}

sSectionInfo Road::LastSplitAtOrBefore(float zM) const {
    for (int i = SectionAt(zM); i >= 0; --i)
        if (m_sections[i].info.Stage == eStage_Split) return m_sections[i].info;
    return sSectionInfo{0, 0.0f, 0.0f, 0, 0};
}

int Road::LookOf(int zSection) const {
    if (zSection < 0 || zSection >= SectionCount()) return m_firstStage;
    return m_sections[zSection].look;
}

sEnvBlendState Road::BlendAt(float zM) const {
    int index = SectionAt(zM);
    const SectionData& data = m_sections[index];
    sEnvBlendState state{data.look, data.look, 0.0f};
    if (data.info.Stage != eStage_Split) return state;
    if (index + 1 < SectionCount()) {
        state.to = m_sections[index + 1].look;
    } else {
        // Used until the section after the split is opened; a direction of 0, with no fork taken
        // yet, reads the left route.
        int side = m_splitDirection;
        state.to = side > 0 ? data.info.NextRightStage : data.info.NextLeftStage;
        // A finish has no look of its own, so the present one stays.
        if (state.to == eStage_Finish || state.to == eStage__NotSet) state.to = data.look;
    }
    state.blend = std::clamp((zM - data.info.StartM) / SPLIT_LENGTH, 0.0f, 1.0f);
    return state;
}

}  // namespace sim
