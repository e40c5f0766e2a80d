/*
 * Lays groups of pick-ups along the road ahead of its moving tail, collects those the player
 * touches, and sets a checkpoint gate at section ends. Pick-ups come from a fixed pool:
 * AddCollectables takes them out, and collecting one or leaving it behind puts it back. m_addPoint
 * marks how far along the road placing has got, and m_addedList keeps what is in the world in
 * order of placing. Init must come before updates have any effect, and UnloadStage before the next
 * Init. The gate is a single node, moved from one place to the next.
 */
#include "game/engine/scenery/collectable_placer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/framework/core/console_out.h"
#include "game/services/audio.h"
#include "platform/render/particles.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr float COLLECT_AHEAD = 50.0f;   // metres ahead of the tail where pick-ups begin to count
constexpr float RELEASE_BEHIND = 20.0f;  // metres behind the tail
constexpr float LAST_ROAD = 490.0f;      // metres of road that exist ahead of the tail

// Percentages of one-lane and two-lane groups by difficulty; the rest have three lanes.
constexpr std::array<std::array<int, 2>, 8> LANE_TABLE = {
    {{11, 39}, {18, 37}, {25, 35}, {30, 33}, {35, 33}, {40, 35}, {45, 37}, {50, 39}}};

// A tangent of no length would give a division by zero, so the forward axis stands in for it.
platform::Vec3 RightOf(platform::Vec3 zTangent) {
    const float length = glm::length(zTangent);
    const platform::Vec3 forward = length > 0.0f ? zTangent / length : platform::AXIS_FORWARD;
    return glm::angleAxis(glm::radians(90.0f), platform::AXIS_UP) * forward;
}

// Metres to the right of the group's line: lanes 0, 1 and 2 lie left, on and right of it.
float LaneOffset(int zLane) { return static_cast<float>(zLane - 1) * CollectablePlacer::LATERAL_GROUP_SEPARATION; }

// Every random choice of the placement draws on this one channel, which Init seeds. Adding,
// dropping or reordering a draw changes the whole layout that follows for a given seed.
RandomChannel& Channel() { return RandomGen::GetChannel("collectable"); }

}  // namespace

void CollectableObject::InstantiatePool(const platform::Template& zSource, platform::Node& zParent, int zMaxInWorld) {
    m_maxInWorld = zMaxInWorld;
    // This only forgets earlier copies; DestroyPool is what destroys their nodes.
    mInstances.clear();
    for (int i = 0; i < zMaxInWorld; ++i) {
        platform::Node& copy = platform::Node::Instantiate(zSource, fmt::format("Collectable{}", i), &zParent);
        copy.SetActive(false);
        mInstances.emplace_back(&copy.GetOrAdd<CollectableObject>());
    }
}

// Hands out the first copy that still exists and is not in use, or null when there is none. The
// caller must give it back through ReleaseToPool.
CollectableObject* CollectableObject::GetFreefromPool() {
    for (const auto& instance : mInstances) {
        CollectableObject* alive = instance;
        if (!alive || alive->mInUse) continue;
        alive->mInUse = true;
        alive->GetNode().SetActive(true);
        // The child is hidden at hand-out and stays so until this object's own OnUpdate shows it
        // again.
        alive->mTroublesomeShine = alive->GetNode().Find("pickup_orb_cont/pulse_anim");
        if (platform::Node* shine = alive->mTroublesomeShine) shine->SetActive(false);
        return alive;
    }
    return nullptr;
}

// Accepts only objects of the pool; others are logged and left as they are. The caller has to take
// the object out of its own list as well, or it would go on testing a pick-up that may be handed
// out again.
void CollectableObject::ReleaseToPool() {
    if (std::ranges::find(mInstances, this, &platform::Ref<CollectableObject>::Get) == mInstances.end()) {
        return ConsoleOut::LogError("Failed freeing instantiated.");
    }
    mInUse = false;
    GetNode().SetActive(false);
}

void CollectableObject::DestroyPool() {
    for (const auto& instance : mInstances) {
        // Copies whose node has already gone are skipped.
        if (CollectableObject* alive = instance) alive->GetNode().Destroy();
    }
    mInstances.clear();
}

void CollectableObject::OnUpdate() {
    if (platform::Node* shine = mTroublesomeShine; shine && mInUse) shine->SetActive(true);
}

CollectablePlacer::CollectablePlacer(std::unique_ptr<IRoadReader> zRoad)
    : m_road(zRoad ? std::move(zRoad) : SimulationRoadReader()) {}

SceneryPlacer::SplinePoint CollectablePlacer::GetSplinePointFromMetres(float zMetres) const {
    SceneryPlacer::SplinePoint point;
    m_road->CentreAt(zMetres, point.pos, point.tangent);
    return point;
}

// Builds everything a stage needs and fills the first stretch of road, measured from 0 rather than
// from the tail. Templates that fail to load are tolerated: without the effect, collecting merely
// shows none.
void CollectablePlacer::Init(platform::Node* zPlayer, int zRandomSeed, int zDifficulty,
                             std::function<void()> zOnCollect) {
    m_difficulty = zDifficulty;
    // A group begun just short of this distance still has its last row on existing road. With rows
    // 5 m apart and at most 10 of them, for instance, it would be 490 - 5 * 9 = 445 m.
    DIST_AHEAD = LAST_ROAD - SEPARATION_WITHIN_GROUP * (GROUP_MAX_LENGTH - 1);
    if (m_Container) throw std::logic_error("Must call Unload stage first!");
    m_player = zPlayer;
    m_onCollect = std::move(zOnCollect);

    platform::Node& container = GetNode().AddChild("Collectable_Container");
    m_Container = &container;
    m_collectionEffects.clear();
    if (const auto effect = platform::Resources::Load<platform::Template>("VisualEffects/pickup_orb_pickup")) {
        for (int i = 0; i < MAX_COLLECTION_VFX; ++i) {
            platform::Node& copy = platform::Node::Instantiate(*effect, "pickup_orb_pickup", &container);
            copy.SetActive(false);
            m_collectionEffects.emplace_back(&copy);
        }
    }
    m_nextEffect = 0;
    if (const auto pickUp = platform::Resources::Load<platform::Template>("Placeholder/Collectable")) {
        CollectableObject::InstantiatePool(*pickUp, container, POOL_SIZE);
    } else {
        ConsoleOut::LogError("No pick-up template at Placeholder/Collectable");
    }
    m_addedList.clear();
    // Seeding has to precede AddCollectables, which makes the first draws.
    Channel().SetSeed(zRandomSeed);
    m_addPoint = STARTING_GAP;
    AddCollectables(DIST_AHEAD, LAST_ROAD);
    m_initted = true;
    m_disabled = false;
}

// One draw from 0 to 99 picks the number of lanes. At difficulty 0, with 11 and 39 in the table, 0
// to 10 gives one lane, 11 to 49 two, and 50 to 99 three. Any difficulty outside 0 to 6 uses the
// last row of the table.
std::array<bool, CollectablePlacer::GROUP_WIDTH> CollectablePlacer::DrawLanes() {
    const auto& [oneLane, twoLanes] = LANE_TABLE[m_difficulty >= 0 && m_difficulty < 7 ? m_difficulty : 7];
    const int draw = Channel().Range(0, 100);
    if (draw < oneLane) {
        std::array<bool, GROUP_WIDTH> lanes{};
        lanes[Channel().Range(0, GROUP_WIDTH)] = true;
        return lanes;
    }
    std::array<bool, GROUP_WIDTH> lanes = {true, true, true};
    if (draw < oneLane + twoLanes) {
        int cleared = Channel().Range(0, GROUP_WIDTH);
        // Makes a gap in the middle lane rarer at low difficulty. With 11 in the table, draws of
        // 23 to 99 choose the lane again, and the middle may come up once more; with 50 the draw
        // can never exceed 100, so the gap stays.
        if (cleared == 1 && Channel().Range(0, 100) > 2 * oneLane) cleared = Channel().Range(0, GROUP_WIDTH);
        lanes[cleared] = false;
    }
    return lanes;
}

// Limits the sideways shift so that the outermost lanes in use stay on the drivable road. With
// lanes 1 and 2 in use, a lane spacing of 2 and a reach of 3, the shift may run from -3 to 1, so a
// wish of 2 becomes 1. Unused lanes do not narrow the range.
float CollectablePlacer::FitDrift(float zDrift, float zMetres, const std::array<bool, GROUP_WIDTH>& zLanes) const {
    int first = GROUP_WIDTH;
    int last = -1;
    for (int lane = 0; lane < GROUP_WIDTH; ++lane) {
        if (!zLanes[lane]) continue;
        first = std::min(first, lane);
        last = lane;
    }
    if (last < 0) return zDrift;
    const float reach = m_road->DrivableHalfWidthAt(zMetres) - PICK_UP_RADIUS - EDGE_MARGIN;
    const float lowest = -reach - LaneOffset(first);
    const float highest = reach - LaneOffset(last);
    // A road too narrow for the lanes keeps the row centred on it.
    if (lowest > highest) return -(LaneOffset(first) + LaneOffset(last)) * 0.5f;
    return std::clamp(zDrift, lowest, highest);
}

// Starts new groups until m_addPoint reaches zEnd, and places no row beyond zAbsoluteEnd. A group
// cut short there is not resumed: the next call draws a new one from the same m_addPoint.
void CollectablePlacer::AddCollectables(float zEnd, float zAbsoluteEnd) {
    // The loop below runs at least once, so without this test each call would place a group and
    // use up random draws.
    if (!(zEnd > m_addPoint)) return;
    do {
        const int rows = Channel().Range(GROUP_MIN_LENGTH, GROUP_MAX_LENGTH + 1);
        const float driftFrom = Channel().Range(-SIDEWAYS_PLACEMENT_MAX, SIDEWAYS_PLACEMENT_MAX);
        const float driftTo = Channel().Range(-SIDEWAYS_PLACEMENT_MAX, SIDEWAYS_PLACEMENT_MAX);
        const auto lanes = DrawLanes();
        for (int row = 0; row < rows; ++row) {
            if (m_addPoint > zAbsoluteEnd) return;
            const SceneryPlacer::SplinePoint centre = GetSplinePointFromMetres(m_addPoint);
            // The shift runs evenly from the first row to the last: five rows from -1 to 1 get -1,
            // -0.5, 0, 0.5 and 1. A single row would divide by zero.
            const float share = rows == 1 ? 0.0f : static_cast<float>(row) / static_cast<float>(rows - 1);
            // Fitted row by row, as the road's width is asked for at each row's own distance.
            const float drift = FitDrift(driftFrom + (driftTo - driftFrom) * share, m_addPoint, lanes);
            for (int lane = 0; lane < GROUP_WIDTH; ++lane) {
                if (!lanes[lane]) continue;
                CollectableObject* pickUp = CollectableObject::GetFreefromPool();
                if (!pickUp) {
                    ConsoleOut::LogError("RUN OUT OF COLLECTABLES");
                    return;
                }
                const float lateral = drift + LaneOffset(lane);
                pickUp->GetNode().SetPosition(centre.pos + lateral * RightOf(centre.tangent));
                pickUp->SetAddedAtMetres(m_addPoint);
                m_addedList.push_back(pickUp);
            }
            m_addPoint += SEPARATION_WITHIN_GROUP;
        }
        m_addPoint += Channel().Range(GROUP_GAP_MIN, GROUP_GAP_MAX);
    } while (m_addPoint < zEnd);
}

// Extends the placement first, then collects at most one pick-up, then releases at most one left
// behind.
void CollectablePlacer::OnUpdate() {
    if (!m_initted) return;
    const float tail = m_road->SplineInfo().TailM;
    AddCollectables(tail + DIST_AHEAD, m_road->Section(0).EndM);

    const platform::Node* player = m_player;
    for (size_t i = 0; i < m_addedList.size() && player; ++i) {
        CollectableObject* pickUp = m_addedList[i];
        if (pickUp->AddedAtMetres() > tail + COLLECT_AHEAD) continue;
        // While disabled nothing is collected, but placing and releasing go on.
        if (m_disabled) break;
        const platform::Vec3 apart = player->Position() - pickUp->GetNode().Position();
        // Compares squares, which spares a square root; height counts in the distance too.
        if (glm::dot(apart, apart) >= COLLISION_SPHERE_SIZE * COLLISION_SPHERE_SIZE) continue;
        // Counted at once, so that a pick-up is never lost to another input of the same frame.
        if (const auto collected = m_onCollect) collected();
        Audio::RacePrize();
        if (!m_collectionEffects.empty()) {
            if (platform::Node* effect = m_collectionEffects[m_nextEffect]) {
                effect->SetActive(true);
                for (auto* particles : effect->GetAllInChildren<platform::ParticleSystem>()) {
                    particles->Stop(true);  // stopped and cleared, then played afresh
                    particles->Play();
                }
                effect->SetPosition(pickUp->GetNode().Position());
            }
            // The effects take turns, so a new one restarts the one used longest ago, even if that
            // is still playing. The turn passes on when the effect's node is gone as well.
            m_nextEffect = (m_nextEffect + 1) % static_cast<int>(m_collectionEffects.size());
        }
        pickUp->ReleaseToPool();
        m_addedList.erase(m_addedList.begin() + static_cast<std::ptrdiff_t>(i));
        // Erasing has shifted the entries after i, so the loop must not simply go on.
        break;
    }

    // The front is the pick-up placed earliest, so looking at it alone is enough. One placed at
    // 100 m goes back once the tail is past 120 m.
    if (!m_addedList.empty() && m_addedList.front()->AddedAtMetres() < tail - RELEASE_BEHIND) {
        m_addedList.front()->ReleaseToPool();
        m_addedList.erase(m_addedList.begin());
    }
}

void CollectablePlacer::UnloadStage() {
    if (!m_initted) return;
    if (platform::Node* container = m_Container) container->Destroy();
    // Init throws while this is set, so clearing it is what allows the next stage.
    m_Container = nullptr;
    CollectableObject::DestroyPool();
    // The list refers to objects of the pool and must be emptied along with it.
    m_addedList.clear();
    m_initted = false;
}

CheckpointPlacer::CheckpointPlacer(std::unique_ptr<IRoadReader> zRoad)
    : m_road(zRoad ? std::move(zRoad) : SimulationRoadReader()) {}

void CheckpointPlacer::Init() {
    m_initted = true;
    // The gate is created once and kept for later calls. If it cannot be created, OnUpdate still
    // keeps track of checkpoints and plays their sound.
    if (!m_checkpointInstance) {
        if (platform::Node* gate = platform::Resources::Instantiate("VisualEffects/Grid_1", &GetNode())) {
            gate->SetActive(false);
            m_checkpointInstance = gate;
        }
    }
    m_nextToAddAt = 0;
    m_isPassed = false;
}

// Alternates between two states. With a checkpoint in the world it waits for the tail to pass it
// and for the building section to change; otherwise it looks for the next place. Both never happen
// in one update, because the first state returns early.
void CheckpointPlacer::OnUpdate() {
    if (!m_initted) return;
    const sSplineInfo road = m_road->SplineInfo();
    const float tail = road.TailM;
    const int building = road.CurBuildingSectionIndex;
    platform::Node* gate = m_checkpointInstance;

    if (m_isInWorld) {
        // m_isPassed keeps the sound to once per checkpoint, as the tail stays beyond the point on
        // later updates.
        if (!m_isPassed && tail > m_addedAtPoint) {
            Audio::PassCheckPoint();
            m_isPassed = true;
        }
        if (building != m_addedAtSectionIndex) {
            if (gate) gate->SetActive(false);
            m_isInWorld = false;
        }
        return;
    }
    // The section's end is asked for only once building has reached that section.
    if (building < m_nextToAddAt) return;
    const float end = m_road->Section(m_nextToAddAt).EndM;
    if (!(end < tail + DIST_AHEAD)) return;
    // Every second section gets a checkpoint: 0, 2, 4 and so on.
    m_nextToAddAt += 2;
    m_addedAtSectionIndex = building;
    m_addedAtPoint = end;
    m_isInWorld = true;
    m_isPassed = false;
    if (!gate) return;
    const SceneryPlacer::SplinePoint at = [&] {
        SceneryPlacer::SplinePoint point;
        m_road->CentreAt(end, point.pos, point.tangent);
        return point;
    }();
    gate->SetLocalPosition({at.pos.x, at.pos.y + GATE_HEIGHT, at.pos.z});
    // Turns the tangent's angle from the x axis into a yaw from the z axis, in degrees: a tangent
    // along +z gives 90 - 90 = 0, one along +x gives 90. The tangent's y is left out, so the gate
    // stays upright on a slope.
    const float facing = 90.0f - std::atan2(at.tangent.z, at.tangent.x) * 57.29578f;
    gate->SetLocalRotation(glm::angleAxis(glm::radians(facing), platform::AXIS_UP));
    gate->SetActive(true);
}

}  // namespace Tessarine::Game::KVEngine
