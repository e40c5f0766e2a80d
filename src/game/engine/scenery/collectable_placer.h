// The pick-ups of a collection challenge, laid in groups of up to three lanes ahead of the car and collected when
// the car touches one; and the checkpoint gate over the end of every second road section.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/engine/scenery/scenery_placer.h"

namespace Tessarine::Game::KVEngine {

class CollectableObject final : public platform::Component {
public:
    // One pool for the whole game.
    static void InstantiatePool(const platform::Template& zSource, platform::Node& zParent, int zMaxInWorld);
    static CollectableObject* GetFreefromPool();
    static void DestroyPool();
    static int MaxInWorld() { return m_maxInWorld; }
    void ReleaseToPool();
    // The shine starts again one frame after the pick-up is taken.
    void OnUpdate() override;

    float AddedAtMetres() const { return m_addedAt; }
    void SetAddedAtMetres(float zMetres) { m_addedAt = zMetres; }

private:
    static inline int m_maxInWorld = 50;
    static inline std::vector<platform::Ref<CollectableObject>> mInstances;  // outlives its scene: weak
    float m_addedAt = 0.0f;
    bool mInUse = false;
    platform::Ref<platform::Node> mTroublesomeShine;
};

class CollectablePlacer final : public platform::Component {
public:
    static constexpr float STARTING_GAP = 250.0f;  // metres
    static constexpr float GROUP_GAP_MIN = 60.0f;
    static constexpr float GROUP_GAP_MAX = 70.0f;
    static constexpr float SEPARATION_WITHIN_GROUP = 50.0f;
    static constexpr int GROUP_MIN_LENGTH = 1;
    static constexpr int GROUP_MAX_LENGTH = 5;
    static constexpr int GROUP_WIDTH = 3;
    static constexpr float COLLISION_SPHERE_SIZE = 5.0f;
    static constexpr float LATERAL_GROUP_SEPARATION = 7.0f;
    static constexpr float SIDEWAYS_PLACEMENT_MAX = 2.0f;
    // The drift is held in so that a row's outer pick-ups, glow and all, stay this far inside the asphalt's edge.
    static constexpr float PICK_UP_RADIUS = 1.6f;  // metres: the glow, the widest part of a pick-up
    static constexpr float EDGE_MARGIN = 0.4f;     // metres
    static constexpr int MAX_COLLECTION_VFX = 3;
    static constexpr int POOL_SIZE = 90;

    explicit CollectablePlacer(std::unique_ptr<IRoadReader> zRoad = nullptr);

    // zOnCollect is called once for each pick-up the car touches, in the frame it touches it.
    void Init(platform::Node* zPlayer, int zRandomSeed, int zDifficulty, std::function<void()> zOnCollect);
    void OnUpdate() override;
    void UnloadStage();
    static void DisableCollectables() { m_disabled = true; }
    SceneryPlacer::SplinePoint GetSplinePointFromMetres(float zMetres) const;

    const std::vector<CollectableObject*>& Added() const { return m_addedList; }
    void AddCollectables(float zEnd, float zAbsoluteEnd);
    // Lanes 0, 1 and 2 of a new group, by the difficulty's table row.
    std::array<bool, GROUP_WIDTH> DrawLanes();
    // The drift zDrift of a row at zMetres with the lanes zLanes, moved the least that keeps the row on the asphalt.
    float FitDrift(float zDrift, float zMetres, const std::array<bool, GROUP_WIDTH>& zLanes) const;

private:
    std::unique_ptr<IRoadReader> m_road;
    platform::Ref<platform::Node> m_Container;
    float m_addPoint = 0.0f;
    bool m_initted = false;
    std::vector<CollectableObject*> m_addedList;
    std::vector<platform::Ref<platform::Node>> m_collectionEffects;
    int m_nextEffect = 0;
    int m_difficulty = 0;
    platform::Ref<platform::Node> m_player;
    float DIST_AHEAD = 290.0f;
    std::function<void()> m_onCollect;
    static inline bool m_disabled = false;
};

class CheckpointPlacer final : public platform::Component {
public:
    static constexpr float DIST_AHEAD = 400.0f;
    static constexpr float GATE_HEIGHT = 6.5f;  // metres above the road

    explicit CheckpointPlacer(std::unique_ptr<IRoadReader> zRoad = nullptr);
    void Init();
    void OnUpdate() override;

    bool IsShown() const { return m_isInWorld; }
    bool IsPassed() const { return m_isPassed; }
    platform::Node* Gate() const { return m_checkpointInstance; }

private:
    std::unique_ptr<IRoadReader> m_road;
    bool m_initted = false;
    bool m_isInWorld = false;
    int m_addedAtSectionIndex = 0;
    float m_addedAtPoint = 0.0f;
    int m_nextToAddAt = 0;
    platform::Ref<platform::Node> m_checkpointInstance;
    bool m_isPassed = false;
};

}  // namespace Tessarine::Game::KVEngine
