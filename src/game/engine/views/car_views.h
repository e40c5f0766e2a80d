// The views of what the simulation moves: the player's car with its lights, smoke, skidmarks, boost, sparks and
// damage, and its safety checks; traffic cars with their lights and trails; road blockers; and small helpers.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/records/game_types.h"
#include "game/engine/effects/dynamic_mesh.h"
#include "game/engine/native/scene_object.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"

namespace Tessarine::Game::KVEngine {

class PlayerEntity final : public platform::Component {
public:
    static constexpr float OFF_ROAD_METRES = 18.0f;
    static constexpr float CHECK_INTERVAL = 0.5f;       // seconds between road checks
    static constexpr float RESET_PAUSE = 1.0f;          // seconds added after a reset
    static constexpr float ROLL_LIMIT = 0.1f;           // of a rotation's x or z component
    static constexpr float ROLL_SECONDS = 2.0f;         // tilted this long resets the car
    static constexpr float SKID_HALF_WIDTH = 0.4f;      // metres
    static constexpr float SKID_SEGMENT_LENGTH = 0.5f;  // metres
    static constexpr float SPARK_TOWARDS_CAR = 0.25f;   // metres

    struct Templates {
        std::shared_ptr<platform::Template> rearLight, tyreSmoke, sparks, boost;
    };

    void Init(std::shared_ptr<Engine::SceneObject> zVehicleObj, const VehicleFactory::ResultInfo& zInfo,
              float zMaxSpeedMph, const Templates& zTemplates, platform::Color zSmokeColor,
              BoostGameData::eBoost zBoost);
    void CopyTransforms();
    static bool IsSkidding();
    void PlayBoostEffect();
    void StopBoostEffect();
    void AddToContainer(platform::Node& zContainer, DynamicMeshPool& zPool,
                        std::shared_ptr<platform::Material> zMaterial, int zWheelNum);
    bool HasCrashed() const;
    float Speed() const;
    void OnUpdate() override;
    void UpdateVfx(float zDT);
    void UpdateAudio(float zDT);

    // Raised when the car has lain on its side too long; the race stage turns it into the reset event.
    std::function<void()> m_onResetCar;

    // Readings for tests and the race stage.
    float RollTime() const { return m_rollTime; }
    void RunChecks(float zDT);

private:
    void CheckRoad(float zDT);
    void CheckRoll(float zDT);

    std::array<platform::Ref<platform::Node>, 4> m_WheelNodes;
    std::shared_ptr<Engine::SceneObject> m_VehicleObj;
    // The body leans on its springs in the simulation; each step copies that lean onto the drawn body.
    platform::Ref<platform::Node> m_BodyNode;
    std::shared_ptr<Engine::SceneObject> m_BodyObj;
    std::array<std::shared_ptr<Engine::SceneObject>, 4> m_WheelObjs;
    platform::Ref<rcVehicleShaderConfig> m_ShaderConfig;
    std::array<platform::Ref<platform::Node>, 3> m_VfxDamage;
    std::array<platform::Ref<platform::Node>, 2> m_VfxLights;
    std::array<platform::Ref<platform::ParticleSystem>, 4> m_VfxTireSmoke;
    platform::Ref<platform::ParticleSystem> m_VfxGrindSparks;
    platform::Ref<platform::Node> m_VfxGrindSparksNode;
    std::vector<platform::Ref<platform::Node>> m_VfxBoost;
    std::array<bool, 4> m_tiresSmoking{};
    bool m_grindSparking = false;
    bool m_boostWasActive = false;
    float m_MaxSpeed = 90.0f;  // metres a second, although the callers name it in miles an hour
    platform::Ref<platform::Node> m_containerNode;
    platform::Vec3 m_lastPos{0.0f};
    std::vector<std::unique_ptr<HfLineMesh>> m_VfxWheelsSkidmarks;
    float m_rollTime = 0.0f;  // seconds tilted
    float m_positionCheckDelay = 1.0f;
    bool m_backwardsCheck = false;
};

class TrafficEntity final : public platform::Component {
public:
    static constexpr float RECYCLE_JUMP = 30.0f;  // metres in one frame

    void Init(std::shared_ptr<Engine::SceneObject> zSceneObj, const VehicleFactory::ResultInfo& zInfo,
              const std::vector<std::shared_ptr<platform::Template>>& zLights);
    void CopyTransforms();
    void OnUpdate() override;

    bool m_hasGotCloseToPlayer = false;
    bool m_hasHadNearMiss = false;
    bool m_hasBeenRecycled = false;

private:
    std::shared_ptr<Engine::SceneObject> m_SceneObj;
    std::array<platform::Ref<platform::Node>, 4> m_lights;
    std::array<platform::Ref<platform::TrailRenderer>, 2> m_trailRenderer;
    platform::Vec3 m_lastPosition{0.0f};
    platform::Ref<rcVehicleShaderConfig> m_ShaderConfig;
};

class StaticObjectEntity final : public platform::Component {
public:
    void Init(std::shared_ptr<Engine::SceneObject> zSceneObj) { m_SceneObj = std::move(zSceneObj); }
    void CopyTransforms();

private:
    std::shared_ptr<Engine::SceneObject> m_SceneObj;
};

// The damage smokes of the three damage stages.
class ParticleLst final : public platform::Component {
public:
    std::array<std::shared_ptr<platform::Template>, 3> m_DamageSmoke;
    std::shared_ptr<platform::Template> m_Sparks;  // not read
};

}  // namespace Tessarine::Game::KVEngine

namespace Tessarine {

// Keeps its face to the play camera's view plane.
class FaceMe final : public platform::Component {
public:
    void OnUpdate() override;

private:
    static inline platform::Ref<platform::Camera> s_camera;  // the scene's camera outlives no scene
    // Every one faces the same way, worked out again only when the camera turns.
    static inline std::optional<platform::Quat> s_cameraTurn;
    static inline platform::Quat s_facing;
};

}  // namespace Tessarine

namespace Tessarine::Game {

// Logs when its object is on although it should not be.
class MustBeOffObject final : public platform::Component {
public:
    void OnCreate() override;
};

// Starts off; something turns it on.
class TobrekObject final : public platform::Component {
public:
    void OnCreate() override { GetNode().SetActive(false); }
    void TurnObjectOn() { GetNode().SetActive(true); }
};

}  // namespace Tessarine::Game
