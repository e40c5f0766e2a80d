// Dresses the road that the simulation builds ahead of the car: for the stage the car is in it loads the stage's
// scenery, keeps a ring of road markers, places roadside objects and larger scenery ahead of the road's tail by
// seeded draws, keeps them off the road and each other, and releases what the road has passed.
#pragma once

#include <memory>
#include <vector>

#include "game/engine/controller.h"
#include "game/engine/scenery/scenery_object.h"
#include "game/framework/core/random_gen.h"
#include "platform/scene/routine.h"

namespace Tessarine::Game::KVEngine {

// The road as the placer reads it; the simulation's by default.
class IRoadReader {
public:
    virtual ~IRoadReader() = default;
    virtual sSplineInfo SplineInfo() const = 0;
    virtual sSectionInfo Section(int zIndex) const = 0;
    virtual void CentreAt(float zMetres, platform::Vec3& oPosition, platform::Vec3& oTangent) const = 0;
    // Metres from the centre line to the asphalt's edge on either side.
    virtual float DrivableHalfWidthAt(float zMetres) const = 0;
};

// The simulation's road.
std::unique_ptr<IRoadReader> SimulationRoadReader();

class SceneryPlacer final : public platform::Component {
public:
    struct SplinePoint {
        platform::Vec3 pos{0.0f};
        platform::Vec3 tangent{0.0f, 0.0f, 1.0f};
    };

    static constexpr float ROAD_MARKERS_DIST_AHEAD = 490.0f;  // metres ahead of the road's tail
    static constexpr float SCENERY_OBJECTS_DIST_AHEAD = 490.0f;
    static constexpr float REGULAR_ROADSIDE_OBJECTS_DIST_AHEAD = 400.0f;
    static constexpr float RANDOM_ROADSIDE_OBJECTS_DIST_AHEAD = 400.0f;
    static constexpr float RELEASE_BEHIND = 20.0f;  // metres behind the tail

    SceneryPlacer();
    explicit SceneryPlacer(std::unique_ptr<IRoadReader> zRoad);
    ~SceneryPlacer() override;

    // A routine that the caller starts. zRandomSeed -1 keeps the "scenery" channel as it is.
    platform::Routine LoadStage(eStage zStage, bool zAsynch, float zSplineStart, int zRandomSeed);
    void UnloadStage();
    void Init() { m_wherePlayerIsSectionIndex = 0; }
    void OnUpdate() override;
    void OnDestroy() override { UnloadStage(); }

    // The placement passes, each over a window of road metres.
    void AddRoadsideObjects(float zAddRegularObjectsUpToHere, float zAddRandomObjectsToHereUpToHere,
                            float zMaxSplinePoint);
    void AddSceneryObjects(float zStart, float zEnd);
    SceneryObject* GetRandomSceneryObject(const std::vector<SceneryObject*>& zObjects, float zTotalRandom);
    platform::Quat GetQuaternionForObject(const SceneryObject& zSource, platform::Vec3 zOffsetNorm);
    static float GetAngle(float zX, float zZ);
    static float AngleDiff(float zBefore, float zAfter);
    SplinePoint GetSplinePointFromMetres(float zMetres) const;
    void MarkRoad(float zEnd);
    void RemoveUnusedObjects(float zBehindSplinePos);

    bool IsLoaded() const { return m_initted; }
    bool IsLoading() const { return m_loading; }
    int WherePlayerIsSectionIndex() const { return m_wherePlayerIsSectionIndex; }
    void SetWherePlayerIsSectionIndex(int zIndex) { m_wherePlayerIsSectionIndex = zIndex; }
    const std::vector<SceneryObject*>& BlockingSpawned() const { return m_blockingSpawnedObjects; }
    const std::vector<SceneryObject*>& NonBlockingSpawned() const { return m_nonBlockingSpawnedObjects; }
    const std::vector<SceneryObject*>& Sources() const { return m_listOfSceneryObjects; }
    platform::Node* Container() const { return m_Container; }

private:
    enum class eSide { left, right };
    bool TurnAndStraightAllow(const SceneryObject& zCandidate, float zAt, float zMaxSplinePoint) const;
    platform::Vec3 SidePosition(float zAt, eSide zSide, float zDistance) const;
    platform::Vec3 BoundsCentre(SceneryObject& zSource, platform::Vec3 zPosition) const;
    SceneryObject* Place(SceneryObject& zSource, platform::Vec3 zPosition, platform::Vec3 zCentre, eSide zSide,
                         float zAt, std::string zName);
    RandomChannel& Random() { return RandomGen::GetChannel("scenery"); }

    std::unique_ptr<IRoadReader> m_road;
    platform::Ref<platform::Node> m_Container;
    std::vector<platform::Ref<BlockerObject>> m_blockers;
    int m_nextBlocker = 0;
    bool m_initted = false;
    bool m_loading = false;
    std::vector<SceneryObject*> m_listOfSceneryObjects;  // the sources, which the container owns
    std::vector<SceneryObject*> m_roadsideRandomSourceObjects;
    std::vector<SceneryObject*> m_roadsideRegularSourceObjects;
    std::vector<SceneryObject*> m_scenerySourceObjects;
    std::vector<SceneryObject*> m_nonBlockingSpawnedObjects;
    std::vector<SceneryObject*> m_blockingSpawnedObjects;
    std::unique_ptr<QuadTree<BlockerObject*>> m_quadTree;
    float m_totalRoadsideRandomRandom = 0.0f;
    float m_totalRoadsideRegularRandom = 0.0f;
    float m_totalSceneryRandom = 0.0f;
    float m_nextRandomRoadsideSplinePosition = 0.0f;
    float m_nextScenerySplinePosition = 0.0f;
    bool m_sceneryLeftRightToggle = false;
    bool m_roadsideLeftRightToggle = false;
    float m_maxObjectSize = 200.0f;
    float m_minShowTurnAngle = 10.0f;  // degrees
    float m_maxStraightAngle = 10.0f;
    float m_createSceneryObjectsSeparation = 5.0f;    // metres
    float m_createRoadsideObjectsSeparation = 40.0f;  // metres
    float m_lastSceneryPlacementPosition = 0.0f;
    float m_roadClearanceSize = 20.0f;
    float m_roadFidelity = 20.0f;
    float m_lastRoadMarkPoint = 0.0f;
    float m_showTurnLookAheadDistance = 60.0f;
    int m_wherePlayerIsSectionIndex = 0;
};

}  // namespace Tessarine::Game::KVEngine
