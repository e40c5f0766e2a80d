// What the scenery placer files in its quadtree: road markers, and the roadside objects and larger scenery of a
// stage with their placement settings and pools of instances.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/engine/scenery/quad_tree.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine {

// A road marker: its separation is its scale along x.
class BlockerObject : public platform::Component, public IQuadTreeObject {
public:
    platform::Vec2 GetPosition() const override;
    virtual bool IsRoad() const { return true; }
    virtual float GetMinSeparation() const { return GetNode().LocalScale().x; }

    float m_splinePos = 0.0f;  // metres along the road
};

class SceneryObject final : public BlockerObject {
public:
    NAMED_ENUM(ePlacement, Random, LeftOnly, RightOnly, Symmetrical);

    platform::Vec2 GetPosition() const override { return {m_centrePos.x, m_centrePos.z}; }
    bool IsRoad() const override { return false; }
    float GetMinSeparation() const override { return std::max(m_boundsSize, m_minSeparation); }
    std::string OriginalName() const { return m_originalName.empty() ? GetNode().Name() : m_originalName; }

    // The source object of a stage: its template makes the instances.
    void SetTemplate(std::shared_ptr<platform::Template> zTemplate) { m_template = std::move(zTemplate); }
    void CalculateBounds();
    void InstantiatePool(platform::Node& zParent);
    void DestroyPool();
    SceneryObject* GetFreefromPool();
    void ReleaseToPool();  // on an instance

    // Set on the template.
    ePlacement m_placement = ePlacement::Random;
    bool m_roadside = false;
    bool m_isBlocking = true;
    float m_minDistFromSpline = 50.0f;  // metres from the centre line
    float m_maxDistFromSpline = 100.0f;
    float m_relativeFrequency = 1.0f;
    float m_regularDistanceMin = 0.0f;  // metres between regular roadside objects
    float m_regularDistanceMax = 0.0f;
    bool m_leftTurnWarning = false;
    bool m_rightTurnWarning = false;
    float m_longStraightDistance = 0.0f;  // metres of straight road it needs; 0 for none
    float m_minSeparation = 5.0f;
    bool m_randomRotationAny = false;
    bool m_randomRotationRightAngle = false;
    int m_wrongAngle = 0;  // degrees
    int m_maxInWorld = 20;

    // Run-time state.
    bool m_placedLeft = false;
    float m_nextPlaceOnSpline = 0.0f;
    platform::Vec3 m_lastPosLeft{0.0f};
    platform::Vec3 m_lastPosRight{0.0f};
    float m_boundsSize = 0.0f;
    float m_splinePosition = 0.0f;
    std::string m_originalName;
    platform::Vec3 m_centrePos{0.0f};
    platform::Ref<SceneryObject> mInstantiator;
    std::vector<platform::Ref<SceneryObject>> mInstances;
    bool mInUse = false;

private:
    std::shared_ptr<platform::Template> m_template;
};

}  // namespace Tessarine::Game::KVEngine
