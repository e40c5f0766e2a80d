/*
 * Shows the simulation's cars and static objects by copying poses from Engine::SceneObject onto
 * platform nodes, and switches effects according to what Controller reports. Init finds or spawns
 * the child nodes the other methods work on; parts that are not found stay null and are skipped.
 * CopyTransforms places the nodes, and OnUpdate then judges the node as last placed, so the road,
 * roll and jump tests depend on poses having been copied. Effects are mostly switched on a change,
 * by comparing Controller's state with a remembered flag. FaceMe works apart from this and turns
 * nodes with the play camera through one shared rotation.
 */
#include "game/engine/views/car_views.h"

#include <fmt/format.h>

#include "game/engine/controller.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/services/engine_sound.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine::Game::KVEngine {
namespace {

// The position in this list is the corner number used by the wheel, smoke and skidmark arrays, so
// 2 and 3 are the rear wheels that UpdateVfx works on. The texts also build node names, such as
// WheelRL.
constexpr std::array<std::string_view, 4> CORNERS = {"FL", "FR", "RL", "RR"};
// The front pair comes first: traffic picks a light's template by index / 2, and the player's car
// uses entries 2 and 3, so the order matters to both.
constexpr std::array<std::string_view, 4> LIGHTS = {"FX_Headlight_L", "FX_Headlight_R", "FX_RearLight_L",
                                                    "FX_RearLight_R"};
constexpr platform::Vec3 UP{0.0f, 1.0f, 0.0f};
constexpr float ENGINE_SOUND_SHARE = 0.7f;  // the share of top speed at which the engine sound tops out

platform::Vec3 ToEngine(const Core::Vector3& zVector) { return zVector.ToEngine(); }
platform::Quat ToEngine(const Core::Quaternion& zRotation) { return zRotation.ToEngine(); }

// Returns null for a missing template, so callers test the result unless they have already tested
// the template.
platform::Node* Spawn(const std::shared_ptr<platform::Template>& zTemplate, platform::Node& zParent,
                      const std::string& zName) {
    if (!zTemplate) return nullptr;
    platform::Node& node = Utils::InstantiateTemplateAtIdentity(*zTemplate, zName, &zParent);
    return &node;
}

// Accepts null so that callers can keep their on/off flags up to date even where the effect does
// not exist.
void SetPlaying(platform::ParticleSystem* zSystem, bool zPlaying) {
    if (!zSystem) return;
    zPlaying ? zSystem->Play() : zSystem->Stop();
}

}  // namespace

// Binds the drawn car to its simulated object and builds its effects switched off, in step with
// the flags set to false here. A null zVehicleObj is tolerated: the effects are still built, but
// CopyTransforms then does nothing.
void PlayerEntity::Init(std::shared_ptr<Engine::SceneObject> zVehicleObj, const VehicleFactory::ResultInfo& zInfo,
                        float zMaxSpeedMph, const Templates& zTemplates, platform::Color zSmokeColor,
                        BoostGameData::eBoost zBoost) {
    m_MaxSpeed = zMaxSpeedMph;
    m_ShaderConfig = zInfo.shaderConfig;
    if (rcVehicleShaderConfig* config = m_ShaderConfig) {
        config->CloneMaterials();
        config->LoadPaintConfig(VehicleFactory::GetPaintJobFilename(zInfo.model, zInfo.curPaintJob));
        config->LoadResources();
        config->SetUnderCarLightColor(zInfo.curUnderCarLightColor);
    }
    platform::Node& car = GetNode();
    // The parameter is empty after this move, so everything below reads m_VehicleObj.
    m_VehicleObj = std::move(zVehicleObj);
    // Both are cleared first and then set as a pair, so a repeated Init that finds no body cannot
    // leave the earlier one being driven.
    m_BodyNode = nullptr;
    m_BodyObj = nullptr;
    if (platform::Node* body = car.Find("Body"); body && m_VehicleObj) {
        if (const auto nativeBody = m_VehicleObj->GetChild("Body")) {
            body->SetLocalPosition(ToEngine(nativeBody->Transform().LocalPosition()));
            m_BodyNode = body;
            m_BodyObj = nativeBody;
        }
    }

    for (int corner = 0; corner < 4; ++corner) {
        const auto c = CORNERS[corner];
        // The corner's letters fill each {0}: for FL the path is SuspensionFL/WheelFL/Rim/FixFL.
        if (m_VehicleObj)
            m_WheelObjs[corner] = m_VehicleObj->GetChild(fmt::format("Suspension{0}/Wheel{0}/Rim/Fix{0}", c));
        m_WheelNodes[corner] = car.Find(fmt::format("Wheel{}", c));
        m_tiresSmoking[corner] = false;
        if (platform::Node* wheel = m_WheelNodes[corner]) {
            if (platform::Node* smoke = Spawn(zTemplates.tyreSmoke, *wheel, "TyreSmoke")) {
                for (auto* system : smoke->GetAllInChildren<platform::ParticleSystem>()) {
                    // Only red, green and blue are replaced. Each key keeps its own alpha, so the
                    // smoke still fades as its template lays down.
                    for (platform::ColorKey& key : system->Settings().colorOverLife) {
                        key.color = {zSmokeColor.r, zSmokeColor.g, zSmokeColor.b, key.color.a};
                    }
                }
                // Every system under the smoke node is tinted, but a single one is kept as the
                // handle that UpdateVfx plays and stops.
                m_VfxTireSmoke[corner] = smoke->GetInChildren<platform::ParticleSystem>();
                SetPlaying(m_VfxTireSmoke[corner], false);
            }
        }
    }

    // Init appends to this list, so entries from an earlier call have to go first.
    m_VfxBoost.clear();
    if (zTemplates.boost && zBoost == BoostGameData::eBoost::nitrous) {
        for (const char* side : {"L", "R"}) {
            // A car may have a left and a right exhaust or just one plain FX_Exhaust. With the
            // plain one, the left pass falls back to it and the right pass finds nothing and ends
            // the loop, which leaves one flame.
            platform::Node* exhaust = car.Find(fmt::format("FX_Exhaust_{}", side));
            if (!exhaust && side[0] == 'L') exhaust = car.Find("FX_Exhaust");
            if (!exhaust) break;
            platform::Node* flame = Spawn(zTemplates.boost, *exhaust, "Boost");
            flame->SetLocalRotation(platform::EulerDegrees({-90.0f, 0.0f, 0.0f}));
            m_VfxBoost.emplace_back(flame);
        }
    } else if (zTemplates.boost &&
               (zBoost == BoostGameData::eBoost::shield || zBoost == BoostGameData::eBoost::repellent)) {
        m_VfxBoost.emplace_back(Spawn(zTemplates.boost, car, "Boost"));
    }
    // Hides the new nodes and clears m_boostWasActive together, so the first UpdateVfx compares
    // against what is really shown.
    StopBoostEffect();

    if (platform::Node* sparks = Spawn(zTemplates.sparks, car, "Sparks")) {
        m_VfxGrindSparksNode = sparks;
        m_VfxGrindSparks = sparks->GetInChildren<platform::ParticleSystem>();
        SetPlaying(m_VfxGrindSparks, false);
    }
    m_grindSparking = false;

    if (const auto list = platform::Resources::Load<platform::Template>("SetupTemplates/ParticleLst")) {
        platform::Node& holder = platform::Node::Instantiate(*list, "ParticleLst");
        // The smoke templates are fields of a component, so the list has to be instantiated to be
        // read. The holder can go afterwards because the smokes are spawned under the car's damage
        // node, not under it.
        const ParticleLst* smokes = holder.Get<ParticleLst>();
        platform::Node* damage = car.Find("FX_DamageSmoke");
        for (int stage = 0; smokes && damage && stage < 3; ++stage) {
            if (!smokes->m_DamageSmoke[stage]) continue;
            platform::Node& smoke = Utils::InstantiateTemplateAtIdentity(*smokes->m_DamageSmoke[stage],
                                                                         fmt::format("Damage{}", stage), damage);
            smoke.SetActive(false);
            m_VfxDamage[stage] = &smoke;
        }
        holder.Destroy();
    }

    for (int light = 0; light < 2; ++light) {
        // The drawn light is spawned at the car's origin and then moved to where the simulated car
        // has its light; without that counterpart it stays at the origin.
        platform::Node* rear = Spawn(zTemplates.rearLight, car, std::string(LIGHTS[2 + light]));
        const auto native = m_VehicleObj ? m_VehicleObj->GetChild(LIGHTS[2 + light]) : nullptr;
        if (rear && native) rear->SetLocalPosition(ToEngine(native->Transform().LocalPosition()));
        m_VfxLights[light] = rear;
    }

    // The container is not made a child of the car, so marks already laid do not travel with it.
    platform::Node& container = platform::Node::Create("ContainerTransient_Skidmarks");
    m_containerNode = &container;
    const auto material = platform::Resources::Load<platform::Material>("VisualEffects/MatHfSkidmarks");
    if (!material) ConsoleOut::LogError("VisualEffects/MatHfSkidmarks not found.");
    m_VfxWheelsSkidmarks.clear();
    // A line is made for each of the four corners, although only 2 and 3 are updated, so that the
    // list can be indexed by corner number.
    for (int wheel = 0; wheel < 4; ++wheel) {
        m_VfxWheelsSkidmarks.push_back(
            std::make_unique<HfLineMesh>(fmt::format("Player Wheel {}", wheel), SKID_SEGMENT_LENGTH));
        AddToContainer(container, m_VfxWheelsSkidmarks.back()->DMeshPool(), material, wheel);
    }
}

// Gives each mesh of the pool a node and renderer of its own. The renderer receives a plain
// pointer, so ownership stays with the pool, which belongs to the line in m_VfxWheelsSkidmarks.
void PlayerEntity::AddToContainer(platform::Node& zContainer, DynamicMeshPool& zPool,
                                  std::shared_ptr<platform::Material> zMaterial, int zWheelNum) {
    for (const auto& mesh : zPool.DMeshes()) {
        platform::Node& node = zContainer.AddChild(fmt::format("DMeshRenderer{}", zWheelNum));
        auto& renderer = node.Add<DynamicMeshRenderer>();
        renderer.SetDynamicMesh(mesh.get());
        renderer.SetMaterial(zMaterial);
    }
}

// The car's node is placed before its wheels, because the wheels are set in world space and moving
// their parent afterwards would carry them off. The body takes only its local rotation; its
// position was set once in Init.
void PlayerEntity::CopyTransforms() {
    if (!m_VehicleObj) return;
    GetNode().SetPosition(ToEngine(m_VehicleObj->Transform().WorldPosition()));
    GetNode().SetRotation(ToEngine(m_VehicleObj->Transform().WorldRotation()));
    if (platform::Node* body = m_BodyNode; body && m_BodyObj)
        body->SetLocalRotation(ToEngine(m_BodyObj->Transform().LocalRotation()));
    for (int corner = 0; corner < 4; ++corner) {
        platform::Node* wheel = m_WheelNodes[corner];
        if (!wheel || !m_WheelObjs[corner]) continue;
        wheel->SetPosition(ToEngine(m_WheelObjs[corner]->Transform().WorldPosition()));
        wheel->SetRotation(ToEngine(m_WheelObjs[corner]->Transform().WorldRotation()));
    }
}

bool PlayerEntity::IsSkidding() { return Controller::IsDrifting(); }

// The flag is set even when the list is empty. Otherwise UpdateVfx would see a difference and call
// this again on every frame of a boost that has no effect to show.
void PlayerEntity::PlayBoostEffect() {
    // Absent effects are skipped: a boost without a template has none.
    for (const auto& effect : m_VfxBoost) {
        if (platform::Node* node = effect) node->SetActive(true);
    }
    m_boostWasActive = true;
}

void PlayerEntity::StopBoostEffect() {
    for (const auto& effect : m_VfxBoost) {
        if (platform::Node* node = effect) node->SetActive(false);
    }
    m_boostWasActive = false;
}

bool PlayerEntity::HasCrashed() const { return NATIVE(INTERNAL_Game_HasCrashed)(); }

float PlayerEntity::Speed() const { return NATIVE(INTERNAL_Game_GetSpeed)(); }

// The effects are updated before the checks, so a reset asked for by RunChecks shows in them on
// the next update at the earliest.
void PlayerEntity::OnUpdate() {
    const float dt = platform::Time::Delta();
    UpdateVfx(dt);
    RunChecks(dt);
    // At most one smoke is on at a time: level 1 shows the second, and a level outside 0 to 2
    // hides all three.
    for (int stage = 0; stage < 3; ++stage) {
        if (platform::Node* smoke = m_VfxDamage[stage]) smoke->SetActive(Controller::GetDamageLevel() == stage);
    }
    m_lastPos = GetNode().Position();
    UpdateAudio(dt);
}

void PlayerEntity::RunChecks(float zDT) {
    CheckRoad(zDT);
    CheckRoll(zDT);
}

// Skidmarks are fed on every frame, with strength 0 while not drifting. Boost, smoke and sparks
// are switched only when their state changes, so a running particle system is not started again
// each frame.
void PlayerEntity::UpdateVfx(float /*zDT*/) {
    const bool drifting = Controller::IsDrifting();
    for (int corner = 2; corner < 4; ++corner) {  // the rear wheels mark the road
        platform::Node* wheel = m_WheelNodes[corner];
        // The size test covers updates that come before Init has filled the list; std::ssize keeps
        // the comparison signed.
        if (wheel && corner < std::ssize(m_VfxWheelsSkidmarks)) {
            m_VfxWheelsSkidmarks[corner]->Update(wheel->Position(), UP, SKID_HALF_WIDTH, drifting ? 1.0f : 0.0f);
        }
    }
    // Both calls set m_boostWasActive themselves, which makes the two sides equal again on the
    // next frame.
    if (Controller::IsBoostActive() != m_boostWasActive) m_boostWasActive ? StopBoostEffect() : PlayBoostEffect();

    const bool smoking = drifting || Controller::IsInSlowZone();
    for (int corner = 2; corner < 4; ++corner) {
        if (m_tiresSmoking[corner] == smoking) continue;
        m_tiresSmoking[corner] = smoking;
        SetPlaying(m_VfxTireSmoke[corner], smoking);
    }

    const bool sparking = Controller::IsSparking();
    if (sparking != m_grindSparking) {
        m_grindSparking = sparking;
        SetPlaying(m_VfxGrindSparks, sparking);
    }
    // The contact point moves while the car grinds along, so the sparks are placed again on every
    // sparking frame, not just the first.
    if (sparking) {
        if (platform::Node* sparks = m_VfxGrindSparksNode) {
            const platform::Vec3 hit = Controller::GetLastCollisionPoint();
            const platform::Vec3 towards = GetNode().Position() - hit;
            const float length = glm::length(towards);
            // Moves the sparks a little from the contact point towards the car: with the car 2
            // metres away they sit 0.25 metres along that line. When the two points coincide there
            // is no direction to divide out, so the contact point itself is used.
            sparks->SetPosition(length > 0.0f ? hit + towards / length * SPARK_TOWARDS_CAR : hit);
        }
    }
}

// Resets a car that is too far from the centre line or has faced backwards on two checks running.
// It runs on a countdown rather than on every frame.
void PlayerEntity::CheckRoad(float zDT) {
    m_positionCheckDelay -= zDT;
    if (m_positionCheckDelay > 0.0f) return;
    // Adding the interval instead of assigning it carries the overshoot over: 0.02 left and a
    // frame of 0.05 give -0.03, so the next wait is 0.47 seconds.
    m_positionCheckDelay += CHECK_INTERVAL;
    platform::Vec3 centre{0.0f}, tangent{0.0f};
    Controller::GetCenterSplineDataAtTimeM(Controller::GetTotalDistMeters(), centre, tangent);
    const platform::Vec3 offset = GetNode().LocalPosition() - centre;
    // Compares squares to spare a root: the limit of 18 metres becomes 324.
    if (glm::dot(offset, offset) > OFF_ROAD_METRES * OFF_ROAD_METRES) {
        Controller::ResetNow(false, false);
        // Comes on top of the interval added above, so the next check is about 1.5 seconds away
        // and the car has time to settle after the reset.
        m_positionCheckDelay += RESET_PAUSE;
        return;
    }
    // A negative dot product means the car points more than 90 degrees away from the road's
    // direction. The first such check only arms the flag and the next one resets, so a brief spin
    // that is over by then costs nothing.
    if (glm::dot(GetNode().Forward(), tangent) < 0.0f) {
        if (m_backwardsCheck) {
            Controller::ResetNow(false, false);
            m_positionCheckDelay += RESET_PAUSE;
            m_backwardsCheck = false;
        } else {
            m_backwardsCheck = true;
        }
    } else {
        m_backwardsCheck = false;
    }
}

// Adds up the time spent tilted and raises m_onResetCar once it passes ROLL_SECONDS.
void PlayerEntity::CheckRoll(float zDT) {
    const platform::Quat rotation = GetNode().LocalRotation();
    // A quaternion's x and z hold the sine of half the angle, so for a car turned about one of
    // these axes alone 0.1 is reached at about 11.5 degrees. Pitch counts as well as roll.
    const bool tilted = std::abs(rotation.x) > ROLL_LIMIT || std::abs(rotation.z) > ROLL_LIMIT;
    if (!tilted) {
        // Level time drains the count twice as fast as tilt fills it, but not at once: 1.5 seconds
        // of tilt need 0.75 level seconds to clear, so a rocking car can still add up to a reset.
        m_rollTime = std::max(m_rollTime - 2.0f * zDT, 0.0f);
        return;
    }
    m_rollTime += zDT;
    if (m_rollTime > ROLL_SECONDS) {
        // Calls a copy, so a handler that replaces or clears m_onResetCar does not destroy the
        // function while it runs.
        if (const auto reset = m_onResetCar) reset();
        m_rollTime = 0.0f;
    }
}

void PlayerEntity::UpdateAudio(float /*zDT*/) {
    if (EngineSoundManager* sound = EngineSoundManager::Instance()) {
        // Reaches 1 at the speed where the sound tops out: with m_MaxSpeed at 90, a speed of 63
        // gives 63 / (90 * 0.7) = 1. Higher speeds pass values above 1, as nothing is clamped
        // here.
        sound->UpdateCarNoises(Speed() / (m_MaxSpeed * ENGINE_SOUND_SHARE));
    }
}

// The scene object and body are bound before the lights are checked, so a car whose lights fail
// still follows the simulation.
void TrafficEntity::Init(std::shared_ptr<Engine::SceneObject> zSceneObj, const VehicleFactory::ResultInfo& zInfo,
                         const std::vector<std::shared_ptr<platform::Template>>& zLights) {
    m_ShaderConfig = zInfo.shaderConfig;
    if (rcVehicleShaderConfig* config = m_ShaderConfig) {
        config->CloneMaterials();
        config->LoadPaintConfig(VehicleFactory::GetDefaultPaintJobNameFor(zInfo.model));
        config->LoadResources();
    }
    m_SceneObj = std::move(zSceneObj);
    platform::Node& car = GetNode();
    if (platform::Node* body = car.Find("Body"); body && m_SceneObj) {
        if (const auto nativeBody = m_SceneObj->GetChild("Body"))
            body->SetLocalPosition(ToEngine(nativeBody->Transform().LocalPosition()));
    }
    if (zLights.size() != 2) {
        return ConsoleOut::LogError("A traffic car needs a front and a rear light template, not {}", zLights.size());
    }
    // Index / 2 gives template 0 to the two front lights and template 1 to the two rear ones. A
    // missing counterpart is logged and the light stays at the car's origin.
    for (int i = 0; i < 4; ++i) {
        platform::Node* light = Spawn(zLights[i / 2], car, std::string(LIGHTS[i]));
        m_lights[i] = light;
        const auto native = m_SceneObj ? m_SceneObj->GetChild(LIGHTS[i]) : nullptr;
        if (!native) {
            ConsoleOut::LogError("Can't find {} in {}", LIGHTS[i], m_SceneObj ? m_SceneObj->Name() : car.Name());
        } else if (light) {
            light->SetLocalPosition(ToEngine(native->Transform().LocalPosition()));
        }
    }
    for (int rear = 0; rear < 2; ++rear) {
        platform::Node* light = m_lights[2 + rear];
        m_trailRenderer[rear] = light ? light->GetInChildren<platform::TrailRenderer>() : nullptr;
    }
    if (!m_trailRenderer[0]) return ConsoleOut::LogError("Missing trail renderer on rear traffic light!");
    // A recycled car is moved, not rebuilt: a trail that removes its own node would leave it without one.
    const auto destroysItself = [](platform::TrailRenderer* zTrail) {
        return zTrail && zTrail->Settings().destroysItself;
    };
    if (destroysItself(m_trailRenderer[0]) || destroysItself(m_trailRenderer[1])) {
        ConsoleOut::LogError(
            "Autodestruct set to true in trail renderer! This will probably cause recycled traffic to lose their "
            "trails.");
    }
}

void TrafficEntity::CopyTransforms() {
    if (!m_SceneObj) return;
    GetNode().SetPosition(ToEngine(m_SceneObj->Transform().LocalPosition()));
    GetNode().SetRotation(ToEngine(m_SceneObj->Transform().LocalRotation()));
}

// Detects a recycled car by the size of its step since the last update. m_hasBeenRecycled holds
// for that one update only, so a reader has to look before the next.
void TrafficEntity::OnUpdate() {
    m_hasBeenRecycled = false;
    const platform::Vec3 position = GetNode().LocalPosition();
    const platform::Vec3 moved = position - m_lastPosition;
    // The limit of 30 metres is squared to 900: a step of 20 gives 400 and passes as driving, one
    // of 31 gives 961 and counts as a jump. m_lastPosition starts at the origin, so a first update
    // farther out than that counts too.
    if (glm::dot(moved, moved) > RECYCLE_JUMP * RECYCLE_JUMP) {
        // The simulation has taken this car round again: a new pass can count.
        m_hasGotCloseToPlayer = m_hasHadNearMiss = false;
        m_hasBeenRecycled = true;
        // Drops the old points, which would otherwise join the place the car left to the place it
        // was put.
        for (const auto& trail : m_trailRenderer) {
            if (platform::TrailRenderer* renderer = trail) renderer->Clear();
        }
    }
    m_lastPosition = position;
}

void StaticObjectEntity::CopyTransforms() {
    if (!m_SceneObj) return;
    GetNode().SetPosition(ToEngine(m_SceneObj->Transform().LocalPosition()));
    GetNode().SetRotation(ToEngine(m_SceneObj->Transform().LocalRotation()));
}

}  // namespace Tessarine::Game::KVEngine

namespace Tessarine {

void FaceMe::OnUpdate() {
    // The camera is shared by all instances and looked up only while the reference is empty, so
    // the search is repeated each update until a camera turns up.
    if (!s_camera) {
        if (platform::Node* holder = platform::Scene::Instance().Find("/PlayCamera"))
            s_camera = holder->Get<platform::Camera>();
    }
    const platform::Camera* camera = s_camera;
    if (!camera) return;
    const platform::Quat turn = camera->GetNode().Rotation();
    // An empty optional differs from any rotation, so the first update always computes s_facing.
    // After that, the first instance to see a new camera rotation does the work for the rest.
    if (s_cameraTurn != turn) {
        s_cameraTurn = turn;
        // Uses the camera's own forward and up rather than the direction to the camera, so the
        // result does not depend on where the object stands and can be shared.
        s_facing = platform::LookRotation(turn * platform::AXIS_FORWARD, turn * platform::AXIS_UP);
    }
    GetNode().SetRotation(s_facing);
}

}  // namespace Tessarine

namespace Tessarine::Game {

void MustBeOffObject::OnCreate() {
    ConsoleOut::LogError(Utils::GetParentingString(GetNode()) + " object isn't turned off but should be!");
}

}  // namespace Tessarine::Game
