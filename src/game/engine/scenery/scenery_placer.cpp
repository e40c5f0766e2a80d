/*
 * Lays a stage's roadside objects and larger scenery along the road ahead and takes them back once
 * the road's tail has passed them. LoadStage builds the sources, their pools and a ring of road
 * markers; OnUpdate then marks new road, places objects up to set distances ahead and releases
 * passed ones. Placement draws a source and a side, tests the spot against the quadtree if the
 * source is blocking, and has Place take an instance from the pool. The tree, the spawned lists
 * and the next-position fields carry the state from frame to frame, and placement waits until
 * m_initted is set.
 */
#include "game/engine/scenery/scenery_placer.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/framework/core/console_out.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

// 180 divided by pi.
constexpr float DEGREES_PER_RADIAN = 57.29578f;
// A cell keeps ten items and splits when the eleventh arrives.
constexpr int QUAD_TREE_ITEMS = 10;
// The first two values are the minimum corner, so the square runs from -1e8 to 1e8 on both axes.
constexpr QuadRect WORLD = {-1e8f, -1e8f, 2e8f, 2e8f};
constexpr int LAST_TEMPLATE_INDEX = 9998;
constexpr float MARKER_IGNORED_AHEAD = 20.0f;  // metres: a marker this far past a scenery point does not block it
// The two placement methods apply this differently: roadside objects scale the sum of the squared
// separations, larger scenery scales the sum of the separations and then squares it.
constexpr float OVERLAP_SHARE = 0.6f;

// Holds no state and passes each read on to Controller. The placer sees only IRoadReader, so its
// constructor can be given another source of road data.
class SimulationRoad final : public IRoadReader {
public:
    sSplineInfo SplineInfo() const override { return Controller::GetSplineInfo(); }
    sSectionInfo Section(int zIndex) const override { return Controller::GetSectionInfo(zIndex); }
    void CentreAt(float zMetres, platform::Vec3& oPosition, platform::Vec3& oTangent) const override {
        Controller::GetCenterSplineDataAtTimeM(zMetres, oPosition, oTangent);
    }
    float DrivableHalfWidthAt(float zMetres) const override { return Controller::GetDrivableHalfWidthAtTimeM(zMetres); }
};

platform::Vec3 TurnAboutUp(platform::Vec3 zVector, float zDegrees) {
    return glm::angleAxis(glm::radians(zDegrees), platform::AXIS_UP) * zVector;
}

// Left squared to spare the root; callers must compare it with a squared distance.
float SquaredDistance(platform::Vec2 zA, platform::Vec2 zB) {
    const platform::Vec2 difference = zA - zB;
    return glm::dot(difference, difference);
}

}  // namespace

std::unique_ptr<IRoadReader> SimulationRoadReader() { return std::make_unique<SimulationRoad>(); }

SceneryPlacer::SceneryPlacer() : SceneryPlacer(SimulationRoadReader()) {}

SceneryPlacer::SceneryPlacer(std::unique_ptr<IRoadReader> zRoad) : m_road(std::move(zRoad)) {}

SceneryPlacer::~SceneryPlacer() = default;

// A routine that may take many frames when zAsynch is set: m_loading keeps OnUpdate idle until it
// ends. zSplineStart is the metre at which marking and placement begin. A zRandomSeed of -1 leaves
// the random sequence running; another value restarts it. A stage that is already loaded, or still
// loading, must be unloaded first or this throws.
platform::Routine SceneryPlacer::LoadStage(eStage zStage, bool zAsynch, float zSplineStart, int zRandomSeed) {
    if (m_Container) throw std::logic_error("Must call Unload stage first!");
    m_loading = true;
    if (zRandomSeed != -1) Random().SetSeed(zRandomSeed);

    platform::Node& container = GetNode().AddChild(std::string(Controller::StageName(zStage)) + "_Container");
    m_Container = &container;
    const std::string folder = "BuiltTemplates/Stages/" + std::string(Controller::StageName(zStage));

    std::vector<std::pair<std::string, std::shared_ptr<platform::Template>>> templates;
    if (!zAsynch) {
        for (const std::string& path : platform::Resources::List<platform::Template>(folder)) {
            if (auto found = platform::Resources::Load<platform::Template>(path)) templates.emplace_back(path, found);
        }
    } else {
        // The asynchronous path asks for numbered names, such as SceneryObj_0007 for index 7, and
        // takes the first one missing as the end of the stage. Templates must therefore be
        // numbered from 0 without gaps, or those after the gap are not loaded.
        for (int index = 0; index <= LAST_TEMPLATE_INDEX; ++index) {
            const std::string path = fmt::format("{}/SceneryObj_{:04}", folder, index);
            auto request = platform::Resources::LoadAsync<platform::Template>(path);
            while (!request.IsDone()) co_await platform::NextFrame{};
            if (!m_Container) co_return;  // unloaded while it was loading
            auto found = request.Asset();
            if (!found) break;
            templates.emplace_back(path, std::move(found));
        }
    }

    for (const auto& [path, build] : templates) {
        platform::Node& source = platform::Node::Instantiate(*build, platform::Path(path).filename(), &container);
        // The source stays inactive for the whole stage. It holds the settings and the pool, and
        // BoundsCentre moves it about to measure with.
        source.SetActive(false);
        auto* object = source.Get<SceneryObject>();
        if (!object) {
            ConsoleOut::LogError("Expecting SceneryObject component on: " + source.Name(), &source);
            source.Destroy();
            continue;
        }
        object->SetTemplate(build);
        object->m_nextPlaceOnSpline = zSplineStart;
        m_listOfSceneryObjects.push_back(object);
    }

    // Two more than the whole steps that fit in the distance, so the marker being reused already
    // lies behind the tail. With 100 m ahead and a marker every 30 m that is 3 + 2 = 5 markers,
    // and the one reused is 150 m behind the new one.
    const int markers = static_cast<int>(ROAD_MARKERS_DIST_AHEAD / m_roadFidelity) + 2;
    m_blockers.clear();
    for (int i = 0; i < markers; ++i) {
        platform::Node& marker = container.AddChild(fmt::format("Blocker{}", i));
        // Inactive also means not yet in the quadtree; MarkRoad relies on this to know whether a
        // marker must be removed first.
        marker.SetActive(false);
        m_blockers.emplace_back(&marker.Add<BlockerObject>());
    }
    m_nextBlocker = 0;

    m_roadsideRandomSourceObjects.clear();
    m_roadsideRegularSourceObjects.clear();
    m_scenerySourceObjects.clear();
    m_nonBlockingSpawnedObjects.clear();
    m_blockingSpawnedObjects.clear();
    m_quadTree = std::make_unique<QuadTree<BlockerObject*>>(QUAD_TREE_ITEMS, WORLD);
    m_totalRoadsideRandomRandom = m_totalRoadsideRegularRandom = m_totalSceneryRandom = 0.0f;
    m_lastRoadMarkPoint = m_lastSceneryPlacementPosition = zSplineStart;
    m_nextRandomRoadsideSplinePosition = m_nextScenerySplinePosition = zSplineStart;

    for (SceneryObject* source : m_listOfSceneryObjects) {
        // The bounds must be known before GetMinSeparation is read below, since it returns the
        // larger of the bounds size and the set minimum.
        source->CalculateBounds();
        source->InstantiatePool(container);
        m_maxObjectSize = std::max(m_maxObjectSize, source->GetMinSeparation());
        // Each source goes into one of three lists: larger scenery, roadside objects at regular
        // distances, which have a maximum distance other than 0, and roadside objects drawn at
        // random. Each list's frequencies are summed as the range for its weighted draw.
        if (!source->m_roadside) {
            m_scenerySourceObjects.push_back(source);
            m_totalSceneryRandom += source->m_relativeFrequency;
        } else if (source->m_regularDistanceMax != 0.0f) {
            m_roadsideRegularSourceObjects.push_back(source);
            m_totalRoadsideRegularRandom += source->m_relativeFrequency;
        } else {
            m_roadsideRandomSourceObjects.push_back(source);
            m_totalRoadsideRandomRandom += source->m_relativeFrequency;
        }
    }
    // The road is marked before the first update, so the first scenery tests already find markers
    // in the tree.
    MarkRoad(zSplineStart + ROAD_MARKERS_DIST_AHEAD);
    m_initted = true;
    m_loading = false;
}

// Can also be called while LoadStage is waiting: the null container tells that routine to stop
// when it resumes. Afterwards OnUpdate is free to start the next stage.
void SceneryPlacer::UnloadStage() {
    // The container holds every marker, source and instance; destroying it once takes them all.
    if (platform::Node* container = m_Container) container->DestroyNow();
    m_Container = nullptr;
    // Clear only drops the pointers and does not ask the items for their positions, so it may run
    // after the nodes are destroyed.
    if (m_quadTree) m_quadTree->Clear();
    m_blockers.clear();
    m_listOfSceneryObjects.clear();
    m_roadsideRandomSourceObjects.clear();
    m_roadsideRegularSourceObjects.clear();
    m_scenerySourceObjects.clear();
    m_nonBlockingSpawnedObjects.clear();
    m_blockingSpawnedObjects.clear();
    m_initted = m_loading = false;
    platform::Resources::UnloadUnused();
}

// Runs as a small state machine: idle while loading, then unload at the end of a section, then
// wait for a stage to load, then place. m_wherePlayerIsSectionIndex moves on by at most one
// section a frame, and only while a stage is loaded.
void SceneryPlacer::OnUpdate() {
    if (m_loading) return;
    const sSplineInfo road = m_road->SplineInfo();
    const sSectionInfo player = m_road->Section(m_wherePlayerIsSectionIndex);
    const float tail = road.TailM;

    if (tail > player.EndM && m_initted) {
        // When a fork section ends, the stage loaded during it is the one for the road ahead, so
        // it is kept.
        if (player.Stage != eStage_Split) UnloadStage();
        ++m_wherePlayerIsSectionIndex;
        return;
    }
    if (!m_initted) {
        if (road.CurBuildingSectionIndex > m_wherePlayerIsSectionIndex) {
            // The stage that the road builder has begun past the car's section.
            const sSectionInfo building = m_road->Section(road.CurBuildingSectionIndex);
            if (building.Stage != eStage_Split && building.Stage != eStage__NotSet && !m_Container) {
                // Placement starts where the new section starts, and -1 keeps the random sequence
                // going from stage to stage.
                StartRoutine(LoadStage(static_cast<eStage>(building.Stage), true, building.StartM, -1));
            }
        }
        return;
    }

    // Marking comes first and also runs at a fork, so that AddSceneryObjects finds the markers it
    // tests against.
    MarkRoad(tail + ROAD_MARKERS_DIST_AHEAD);
    const float sceneryAhead = tail + SCENERY_OBJECTS_DIST_AHEAD;
    if (player.Stage == eStage_Split) {
        // Nothing at the fork; afterwards placement starts no nearer than the usual distances ahead.
        for (SceneryObject* source : m_roadsideRegularSourceObjects) {
            source->m_nextPlaceOnSpline =
                std::max(source->m_nextPlaceOnSpline, tail + REGULAR_ROADSIDE_OBJECTS_DIST_AHEAD);
        }
        m_nextRandomRoadsideSplinePosition =
            std::max(m_nextRandomRoadsideSplinePosition, tail + RANDOM_ROADSIDE_OBJECTS_DIST_AHEAD);
        m_nextScenerySplinePosition = std::max(m_nextScenerySplinePosition, sceneryAhead);
        return;
    }
    const sSectionInfo building = m_road->Section(road.CurBuildingSectionIndex);
    // Objects must not reach into a fork. If the section being built is a fork, placement stops at
    // the end of the car's own section; otherwise it may go on to the end of the section being
    // built.
    const float limit = building.Stage == eStage_Split ? player.EndM : building.EndM;
    if (tail + REGULAR_ROADSIDE_OBJECTS_DIST_AHEAD < limit) {
        AddRoadsideObjects(tail + REGULAR_ROADSIDE_OBJECTS_DIST_AHEAD, tail + RANDOM_ROADSIDE_OBJECTS_DIST_AHEAD,
                           tail + road.MaxSplineLookAheadM);
    }
    if (sceneryAhead < limit) AddSceneryObjects(m_lastSceneryPlacementPosition, sceneryAhead);
    // Moves on even when nothing was placed, so the next call does not go back over this stretch.
    m_lastSceneryPlacementPosition = sceneryAhead;
    RemoveUnusedObjects(tail - RELEASE_BEHIND);
}

SceneryPlacer::SplinePoint SceneryPlacer::GetSplinePointFromMetres(float zMetres) const {
    SplinePoint point;
    m_road->CentreAt(zMetres, point.pos, point.tangent);
    return point;
}

// Lays markers at steps of m_roadFidelity until zEnd, reusing the oldest one in the ring.
// m_lastRoadMarkPoint carries over between calls, so a call whose end is not past it does nothing.
// Without a loaded stage there are no markers and it returns at once.
void SceneryPlacer::MarkRoad(float zEnd) {
    if (m_blockers.empty() || !m_quadTree) return;
    while (m_lastRoadMarkPoint < zEnd) {
        BlockerObject* marker = m_blockers[m_nextBlocker];
        if (!marker) break;
        platform::Node& node = marker->GetNode();
        // Must come before SetPosition: the tree finds an item by its current position, and a
        // marker moved first would be looked for in the wrong cell and leave a stale entry behind.
        if (node.IsActive()) m_quadTree->Remove(marker);
        node.SetPosition(GetSplinePointFromMetres(m_lastRoadMarkPoint).pos);
        // The x scale is what GetMinSeparation returns for a marker: a clearance of 8 makes it 16.
        node.SetLocalScale(platform::Vec3(2.0f * m_roadClearanceSize));
        node.SetActive(true);
        marker->m_splinePos = m_lastRoadMarkPoint;
        m_quadTree->Insert(marker);
        m_nextBlocker = (m_nextBlocker + 1) % static_cast<int>(m_blockers.size());
        m_lastRoadMarkPoint += m_roadFidelity;
    }
}

// Objects leave from the front of each list, in the order they were placed. The scan stops at the
// first one not yet passed, so an object behind it in the list waits, even if the road has already
// left it behind.
void SceneryPlacer::RemoveUnusedObjects(float zBehindSplinePos) {
    const auto release = [&](std::vector<SceneryObject*>& zList, bool zBlocking) {
        size_t passed = 0;
        while (passed < zList.size() && zList[passed]->m_splinePosition < zBehindSplinePos) {
            SceneryObject* object = zList[passed++];
            // The tree looks the object up by m_centrePos, which must still be the value it was
            // inserted with.
            if (zBlocking) m_quadTree->Remove(object);
            object->GetNode().SetActive(false);
            object->ReleaseToPool();
        }
        zList.erase(zList.begin(), zList.begin() + static_cast<std::ptrdiff_t>(passed));
    };
    release(m_nonBlockingSpawnedObjects, false);
    release(m_blockingSpawnedObjects, true);
}

// Degrees from the x axis towards the z axis, from -180 to 180: x 0 and z 1 give 90.
float SceneryPlacer::GetAngle(float zX, float zZ) { return std::atan2(zZ, zX) * DEGREES_PER_RADIAN; }

// The signed change of heading, brought into -180 up to but not including 180. From 170 to -170
// the plain difference is -340, and adding 360 gives 20. One correction is enough because GetAngle
// stays within -180 to 180.
float SceneryPlacer::AngleDiff(float zBefore, float zAfter) {
    float difference = zAfter - zBefore;
    if (difference < -180.0f) difference += 360.0f;
    if (difference >= 180.0f) difference -= 360.0f;
    return difference;
}

// Draws by weight: with frequencies 1 and 3, a draw of 2.5 out of 4 leaves 1.5 after the first
// object and -1.5 after the second, which is returned. Null for an empty list, for a draw of
// exactly 0, or when rounding leaves a remainder at the end; callers must allow for it.
SceneryObject* SceneryPlacer::GetRandomSceneryObject(const std::vector<SceneryObject*>& zObjects, float zTotalRandom) {
    float draw = Random().Range(0.0f, zTotalRandom);
    if (draw == 0.0f) return nullptr;
    for (SceneryObject* object : zObjects) {
        draw -= object->m_relativeFrequency;
        if (draw <= 0.0f) return object;
    }
    return nullptr;
}

// The right-angle setting wins over the free one, and zOffsetNorm counts only when neither is set.
// The angle is then negated because GetAngle counts the opposite way to a turn about the up axis:
// an offset of (0, 0, 1) gives 90, then -90, then 270.
platform::Quat SceneryPlacer::GetQuaternionForObject(const SceneryObject& zSource, platform::Vec3 zOffsetNorm) {
    float angle = 0.0f;
    if (zSource.m_randomRotationRightAngle) {
        angle = 90.0f * static_cast<float>(Random().Range(0, 4));
    } else if (zSource.m_randomRotationAny) {
        angle = static_cast<float>(Random().Range(0, 359));
    } else {
        angle = -GetAngle(zOffsetNorm.x, zOffsetNorm.z);
        if (angle < 0.0f) angle += 360.0f;
    }
    return glm::angleAxis(glm::radians(angle), platform::AXIS_UP);
}

// zDistance is measured from the centre line, square to the road. If the tangent has no length the
// result is the centre point itself, which avoids a division by zero.
platform::Vec3 SceneryPlacer::SidePosition(float zAt, eSide zSide, float zDistance) const {
    const SplinePoint point = GetSplinePointFromMetres(zAt);
    const platform::Vec3 across = TurnAboutUp(point.tangent, zSide == eSide::left ? -90.0f : 90.0f);
    const float length = glm::length(across);
    return point.pos + zDistance * (length > 0.0f ? across / length : platform::Vec3(0.0f));
}

// Moves the inactive source to the spot and reads its bounds there, so a spot can be tested
// without taking an instance from the pool. Without a renderer, or with empty bounds, the position
// itself serves as the centre.
platform::Vec3 SceneryPlacer::BoundsCentre(SceneryObject& zSource, platform::Vec3 zPosition) const {
    zSource.GetNode().SetPosition(zPosition);
    const auto* renderer = zSource.GetNode().GetInChildren<platform::MeshRenderer>();
    const platform::Bounds bounds = renderer ? renderer->WorldBounds() : platform::Bounds{};
    return bounds.IsEmpty() ? zPosition : bounds.Center();
}

// Does no testing of its own: callers check the spot first. Returns null, with nothing changed,
// when the pool has no free instance. zPosition is where the node stands, while zCentre is the
// point the tree files it under.
SceneryObject* SceneryPlacer::Place(SceneryObject& zSource, platform::Vec3 zPosition, platform::Vec3 zCentre,
                                    eSide zSide, float zAt, std::string zName) {
    SceneryObject* instance = zSource.GetFreefromPool();
    if (!instance) return nullptr;
    const float sideAngle = zSide == eSide::left ? -90.0f : 90.0f;
    // The side angle makes the two sides face opposite ways: with m_wrongAngle at 10, an object on
    // the right is turned 10 degrees from the road's direction and one on the left -170.
    const platform::Vec3 facing = TurnAboutUp(GetSplinePointFromMetres(zAt).tangent,
                                              static_cast<float>(zSource.m_wrongAngle) + sideAngle - 90.0f);
    platform::Node& node = instance->GetNode();
    node.SetPosition(zPosition);
    node.SetRotation(GetQuaternionForObject(zSource, facing));
    node.SetActive(true);
    node.SetName(std::move(zName));
    instance->m_splinePosition = instance->m_splinePos = zAt;
    // Must be set before the insert below, because the tree reads the position from it.
    instance->m_centrePos = zCentre;
    instance->m_placedLeft = zSide == eSide::left;
    if (zSource.m_isBlocking) {
        m_blockingSpawnedObjects.push_back(instance);
        m_quadTree->Insert(instance);
    } else {
        m_nonBlockingSpawnedObjects.push_back(instance);
    }
    (zSide == eSide::left ? zSource.m_lastPosLeft : zSource.m_lastPosRight) = zPosition;
    return instance;
}

// Decides whether the shape of the road suits the candidate. Turn warnings are looked at first,
// and a source with one never reaches the straight test; a source with neither setting is allowed
// anywhere.
bool SceneryPlacer::TurnAndStraightAllow(const SceneryObject& zCandidate, float zAt, float zMaxSplinePoint) const {
    const auto heading = [&](float zMetres) {
        const platform::Vec3 tangent = GetSplinePointFromMetres(zMetres).tangent;
        return GetAngle(tangent.x, tangent.z);
    };
    if (zCandidate.m_leftTurnWarning || zCandidate.m_rightTurnWarning) {
        // With both warnings set a turn either way will do; with one set, only a turn to that side
        // that reaches m_minShowTurnAngle.
        const float turn = AngleDiff(heading(zAt), heading(zAt + m_showTurnLookAheadDistance));
        // The heading rises in a left turn and falls in a right one.
        return (turn >= m_minShowTurnAngle && !zCandidate.m_rightTurnWarning) ||
               (turn <= -m_minShowTurnAngle && !zCandidate.m_leftTurnWarning);
    }
    if (zCandidate.m_longStraightDistance > 0.0f) {
        // The stretch is centred on the object: 200 m at metre 1000 compares the headings at 900
        // and 1100. The far end is held to zMaxSplinePoint, the limit OnUpdate takes from the
        // road's look-ahead.
        const float half = zCandidate.m_longStraightDistance / 2.0f;
        const float bend = AngleDiff(heading(zAt - half), heading(std::min(zAt + half, zMaxSplinePoint)));
        return bend > -m_maxStraightAngle && bend < m_maxStraightAngle;
    }
    return true;
}

// Serves two streams in one loop: random objects at even steps up to their own limit, then the
// regular source that is due next. Both keep their next position between calls, so each position
// is tried once. A turned-down position is not tried again later.
void SceneryPlacer::AddRoadsideObjects(float zAddRegularObjectsUpToHere, float zAddRandomObjectsToHereUpToHere,
                                       float zMaxSplinePoint) {
    const float regularLimit = zAddRegularObjectsUpToHere, randomLimit = zAddRandomObjectsToHereUpToHere;
    // Without random sources the next position is put past the limit, so the loop below serves
    // only regular ones.
    if (m_totalRoadsideRandomRandom == 0.0f) m_nextRandomRoadsideSplinePosition = randomLimit + 1.0f;
    const auto nextRegular = [&]() -> SceneryObject* {
        SceneryObject* first = nullptr;
        for (SceneryObject* source : m_roadsideRegularSourceObjects) {
            if (!first || source->m_nextPlaceOnSpline < first->m_nextPlaceOnSpline) first = source;
        }
        return first;
    };
    SceneryObject* regular = nextRegular();
    // The largest float stands for no regular source, which keeps that half of the loop condition
    // false.
    float regularAt = regular ? regular->m_nextPlaceOnSpline : std::numeric_limits<float>::max();
    if (regularAt >= regularLimit && m_nextRandomRoadsideSplinePosition >= randomLimit) return;

    float previousSeparation = 0.0f;
    while (regularAt < regularLimit || m_nextRandomRoadsideSplinePosition < randomLimit) {
        SceneryObject* candidate = nullptr;
        float at = 0.0f;
        if (m_nextRandomRoadsideSplinePosition < randomLimit) {
            candidate = GetRandomSceneryObject(m_roadsideRandomSourceObjects, m_totalRoadsideRandomRandom);
            at = m_nextRandomRoadsideSplinePosition;
            m_nextRandomRoadsideSplinePosition += m_createRoadsideObjectsSeparation;
        } else {
            candidate = regular;
            at = regularAt;
            const float low = regular->m_regularDistanceMin, high = regular->m_regularDistanceMax;
            // The source must move on before nextRegular looks again, or the same source would be
            // picked at the same place.
            regular->m_nextPlaceOnSpline += low <= high ? Random().Range(low, high) : low;
            regular = nextRegular();
            regularAt = regular ? regular->m_nextPlaceOnSpline : std::numeric_limits<float>::max();
        }
        // A weighted draw can come up empty: the position is used up and nothing is placed.
        if (!candidate || !TurnAndStraightAllow(*candidate, at, zMaxSplinePoint)) continue;

        std::vector<eSide> passes;
        switch (candidate->m_placement) {
            case SceneryObject::ePlacement::Symmetrical: passes = {eSide::left, eSide::right}; break;
            case SceneryObject::ePlacement::LeftOnly: passes = {eSide::left}; break;
            case SceneryObject::ePlacement::RightOnly: passes = {eSide::right}; break;
            case SceneryObject::ePlacement::Random:
                // Half the draws follow the toggle and flip it. The others pick a side freely and
                // set the toggle to the opposite side, so the next draw that follows it changes
                // sides.
                if (Random().Range(0, 2) == 1) {
                    passes = {m_roadsideLeftRightToggle ? eSide::left : eSide::right};
                    m_roadsideLeftRightToggle = !m_roadsideLeftRightToggle;
                } else {
                    const bool left = Random().Range(0, 2) == 1;
                    passes = {left ? eSide::left : eSide::right};
                    m_roadsideLeftRightToggle = !left;
                }
                break;
        }

        for (eSide side : passes) {
            // Two tries a side. One too close to the source's last object draws a new distance;
            // one blocked by another object may change sides, but only under Random placement.
            for (int attempt = 0; attempt < 2; ++attempt) {
                const float low = candidate->m_minDistFromSpline, high = candidate->m_maxDistFromSpline;
                const float distance = low < high ? Random().Range(low, high) : low;
                const platform::Vec3 position = SidePosition(at, side, distance);
                const platform::Vec3 last = side == eSide::left ? candidate->m_lastPosLeft : candidate->m_lastPosRight;
                // Spacing is kept from the last object of the same source on this side, plus the
                // separation of whatever this call placed last. With 5 and 8 that is 13 m,
                // compared as 169.
                const float spacing = candidate->GetMinSeparation() + previousSeparation;
                if (glm::dot(position - last, position - last) < spacing * spacing) continue;

                platform::Vec3 centre = position;
                if (candidate->m_isBlocking) {
                    centre = BoundsCentre(*candidate, position);
                    const platform::Vec2 flat(centre.x, centre.z);
                    // The search square's full side: with an own separation of 10 and a largest of
                    // 30 it reaches 20 m each way from the centre.
                    const float side2 = candidate->GetMinSeparation() + m_maxObjectSize;
                    const float own = candidate->GetMinSeparation();
                    bool blocked = false;
                    if (const auto near =
                            m_quadTree->RetrieveObjectsInArea({flat.x - side2 / 2, flat.y - side2 / 2, side2, side2})) {
                        for (BlockerObject* other : *near) {
                            if (other->IsRoad()) continue;
                            // The cast holds because SceneryObject is the class that answers false
                            // to IsRoad, and markers were skipped above.
                            const auto* scenery = static_cast<const SceneryObject*>(other);
                            const float theirs = other->GetMinSeparation();
                            const bool sameSide = scenery->m_placedLeft == (side == eSide::left);
                            // With both separations at 10 the limit is 0.6 * 200 = 120, so a
                            // centre within about 10.9 m on the same side blocks.
                            if (SquaredDistance(other->GetPosition(), flat) <=
                                    OVERLAP_SHARE * (theirs * theirs + own * own) &&
                                sameSide) {
                                blocked = true;
                                break;
                            }
                        }
                    }
                    if (blocked) {
                        if (candidate->m_placement == SceneryObject::ePlacement::Random && attempt == 0) {
                            // Changes the loop's own copy of the side, so the second try runs on
                            // the other side with a new distance.
                            side = side == eSide::left ? eSide::right : eSide::left;
                            continue;
                        }
                        break;
                    }
                }
                // A roadside object is known in the tree by where it stands, not by its bounds.
                if (!Place(*candidate, position, position, side, at,
                           fmt::format("{}_fromRoad{}", candidate->OriginalName(), distance))) {
                    break;
                }
                previousSeparation = candidate->GetMinSeparation();
                break;
            }
        }
    }
}

// Walks from the last position towards zEnd in steps of m_createSceneryObjectsSeparation, with one
// weighted draw a step. Unlike the roadside method it also tests against road markers, which keeps
// large objects off nearby road. An empty draw uses up its step.
void SceneryPlacer::AddSceneryObjects(float zStart, float zEnd) {
    if (zEnd < m_nextScenerySplinePosition) return;
    float metres = std::max(zStart, m_nextScenerySplinePosition);
    while (metres < zEnd) {
        SceneryObject* source = GetRandomSceneryObject(m_scenerySourceObjects, m_totalSceneryRandom);
        if (source) {
            std::vector<eSide> passes;
            switch (source->m_placement) {
                case SceneryObject::ePlacement::Symmetrical: passes = {eSide::left, eSide::right}; break;
                case SceneryObject::ePlacement::LeftOnly: passes = {eSide::left}; break;
                case SceneryObject::ePlacement::RightOnly: passes = {eSide::right}; break;
                case SceneryObject::ePlacement::Random:
                    // Here a free pick leaves the toggle alone, so only the draws that follow it
                    // alternate.
                    if (Random().Range(0, 1000) > 499) {
                        passes = {m_sceneryLeftRightToggle ? eSide::left : eSide::right};
                        m_sceneryLeftRightToggle = !m_sceneryLeftRightToggle;
                    } else {
                        passes = {Random().Range(0, 1000) > 499 ? eSide::left : eSide::right};
                    }
                    break;
            }
            for (size_t pass = 0; pass < passes.size(); ++pass) {
                const eSide side = passes[pass];
                const float low = source->m_minDistFromSpline, high = source->m_maxDistFromSpline;
                const float distance = low < high ? Random().Range(low, high) : low;
                const platform::Vec3 position = SidePosition(metres, side, distance);
                platform::Vec3 centre = position;
                if (source->m_isBlocking) {
                    centre = BoundsCentre(*source, position);
                    const platform::Vec2 flat(centre.x, centre.z);
                    const float own = source->GetMinSeparation();
                    const float square = own + m_maxObjectSize;
                    bool blocked = false;
                    if (const auto near = m_quadTree->RetrieveObjectsInArea(
                            {flat.x - square / 2, flat.y - square / 2, square, square})) {
                        for (BlockerObject* other : *near) {
                            if (other->IsRoad()) {
                                // For a spot at metre 1000, a marker at 1015 still counts and one
                                // at 1020 does not.
                                if (other->m_splinePos >= metres + MARKER_IGNORED_AHEAD) continue;
                            } else if (static_cast<const SceneryObject*>(other)->m_placedLeft !=
                                       (side == eSide::left)) {
                                continue;
                            }
                            // With separations of 16 and 10 the reach is 0.6 * 26 = 15.6 m. For a
                            // marker the 16 is twice the road clearance.
                            const float reach = OVERLAP_SHARE * (other->GetMinSeparation() + own);
                            if (SquaredDistance(other->GetPosition(), flat) <= reach * reach) {
                                blocked = true;
                                break;
                            }
                        }
                    }
                    if (blocked) {
                        if (pass == 0) {
                            // Together with the full step below this moves on by half a step: with
                            // 20 m steps, a block at 1000 goes to 990 and then 1010. The break
                            // also gives up the second side of a symmetrical pair.
                            metres -= m_createSceneryObjectsSeparation / 2.0f;
                            break;
                        }
                        // The second side is simply left out; the first keeps its object.
                        continue;
                    }
                }
                // A null result is ignored: with the pool used up this side stays empty and the
                // walk goes on.
                Place(*source, position, centre, side, metres,
                      fmt::format("{}_{}m_spl{}", source->OriginalName(), metres, distance));
            }
        }
        metres += m_createSceneryObjectsSeparation;
    }
    // Leaves one more step free between calls: if the walk ends at 1010 with 20 m steps, calls
    // return at once until zEnd reaches 1030.
    m_nextScenerySplinePosition = metres + m_createSceneryObjectsSeparation;
}

}  // namespace Tessarine::Game::KVEngine
