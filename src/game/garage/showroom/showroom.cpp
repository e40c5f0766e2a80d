/*
 * Draws a turning 3D car on a turntable, with tyre smoke at its rear wheels, into a texture that
 * the garage and race panels show as a picture. BuildShowroom makes the objects, and the manager
 * registers itself as s_instance when created; the static calls reach it through that pointer and
 * leave the scene alone while there is none. A car has to be set before its smoke, because the
 * smoke hangs on the car's wheels. Drags are stored as they arrive and used up by the next update,
 * which also adds the idle spin. InstallShowroom registers the smoke template that the manager
 * loads on creation.
 */
#include "game/garage/showroom/showroom.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "game/engine/art/shapes.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/ui_kit/formats.h"
#include "game/garage/showroom/car_panels.h"
#include "platform/core/enum_names.h"
#include "platform/render/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/time.h"

namespace Tessarine {
namespace {

using platform::Color;
using platform::Vec3;

// The look of the showroom, in one place.
constexpr float CAMERA_FIELD_OF_VIEW = 58.0f;  // degrees, vertical
constexpr float CAMERA_AIM_HEIGHT = 0.45f;     // metres above the turntable: the middle of a car's body
constexpr float CAMERA_DEPTH = -10.0f;         // draws before the world's cameras
constexpr float TURNTABLE_RADIUS = 2.35f;      // metres
constexpr float TURNTABLE_HEIGHT = 0.06f;
constexpr Color TURNTABLE_TOP = platform::Rgb(0x2A3350);
constexpr Color TURNTABLE_RIM = platform::Rgb(0xFF8A1F, 0.85f);
constexpr float RIM_INNER = 0.97f;      // of the turntable's radius
constexpr float SHOWROOM_YAW = 180.0f;  // degrees

// Tyre smoke that billows round a rear wheel, rises and grows as it fades; slow and short-lived, so that it stays in
// the showroom's picture instead of ending at its edge.
platform::ParticleSettings ShowroomSmoke() {
    platform::ParticleSettings smoke;
    smoke.emissionRate = 34.0f;
    smoke.lifetime = {1.0f, 1.5f};
    smoke.speed = {0.5f, 1.0f};
    smoke.startSize = {0.6f, 0.9f};
    smoke.endSizeFactor = 2.8f;
    // White throughout, with only the alpha changing: a puff fades in over the first tenth of its
    // life instead of popping up. The tint comes from startColor, which ApplySmoke sets.
    smoke.colorOverLife = {{0.0f, platform::WithAlpha(platform::WHITE, 0.0f)},
                           {0.1f, platform::WithAlpha(platform::WHITE, 0.95f)},
                           {1.0f, platform::WithAlpha(platform::WHITE, 0.0f)}};
    smoke.gravity = -0.06f;
    smoke.coneAngle = 180.0f;
    smoke.emitterRadius = 0.12f;
    // 34 particles a second that live up to 1.5 seconds make about 51 at once, which fits under
    // this cap; a higher rate or a longer life needs a higher cap too.
    smoke.maxParticles = 60;
    return smoke;
}

// The system sits on the template's root, so the root is the object that carries it.
void BuildTyreSmoke(platform::Node& zNode) { zNode.Add<platform::ParticleSystem>().Apply(ShowroomSmoke()); }

// A low dark disc with a warm edge, so that the car stands on something under its own light.
void BuildTurntable(platform::Node& zShowroom, int zLayer) {
    namespace Art = Game::KVEngine::Art;
    // Sunk by its own height, so that local height 1 lies at the showroom's zero, where the cars
    // are placed.
    platform::Node& table =
        Art::AddPart(zShowroom, "Turntable", Art::Cylinder(48, true), Art::Lit(TURNTABLE_TOP),
                     Vec3(0.0f, -TURNTABLE_HEIGHT, 0.0f), Vec3(TURNTABLE_RADIUS, TURNTABLE_HEIGHT, TURNTABLE_RADIUS));
    // A child of the table, so it takes on the table's scale: local height 1.01 ends up 0.01 *
    // 0.06 = 0.0006 metres above the top, just enough to keep the two surfaces from flickering
    // into each other.
    Art::AddPart(table, "Edge", Art::Ring(RIM_INNER, 1.0f, 48), Art::Unlit(TURNTABLE_RIM, platform::eBlend::alpha),
                 Vec3(0.0f, 1.01f, 0.0f));
    // Comes after the edge is added, so that the edge gets the layer too; the showroom camera
    // draws nothing outside it.
    Utils::SetLayer(table, zLayer, true);
}

// An exact comparison, alpha included, so the smallest change in a channel counts as a new colour.
bool Differs(Color zA, Color zB) { return zA.r != zB.r || zA.g != zB.g || zA.b != zB.b || zA.a != zB.a; }

}  // namespace

// Keeps the framed view's width on a narrower picture by opening the vertical angle. At half of
// FRAMED_ASPECT the tangent of the half angle doubles from tan 29° = 0.554 to 1.109, and the
// result grows from 58 to about 96 degrees. Wider pictures, and an aspect of zero or less, get the
// standard angle.
float UIVehicleDisplayManager::FieldOfViewFor(float zAspect) {
    if (zAspect <= 0.0f || zAspect >= FRAMED_ASPECT) return CAMERA_FIELD_OF_VIEW;
    constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
    const float halfWidth = std::tan(CAMERA_FIELD_OF_VIEW / DEGREES / 2.0f) * FRAMED_ASPECT;
    return 2.0f * std::atan(halfWidth / zAspect) * DEGREES;
}

void UIVehicleDisplayManager::SetActive(bool zActive) {
    if (s_instance) s_instance->SetNodeActive(zActive);
}

std::shared_ptr<platform::RenderTexture> UIVehicleDisplayManager::GetRenderTexture() {
    return s_instance ? s_instance->m_vehicleRenderTexture : nullptr;
}

void UIVehicleDisplayManager::SetVehicle(VehicleFactory::eModel zModel, VehicleFactory::eWheelModel zWheel,
                                         VehicleFactory::ePaintJob zPaintJob, Color zLightingColor) {
    if (s_instance) s_instance->ApplyVehicle(zModel, zWheel, zPaintJob, zLightingColor);
}

void UIVehicleDisplayManager::SetSmoke(Color zColor) {
    if (s_instance) s_instance->ApplySmoke(zColor);
}

void UIVehicleDisplayManager::DestroySmoke() {
    if (s_instance) s_instance->RemoveSmoke();
}

void UIVehicleDisplayManager::DestroyVehicle() {
    if (s_instance) s_instance->RemoveVehicle();
}

void UIVehicleDisplayManager::UpdateDrag(platform::Vec2 zDelta) {
    // Replaces the stored movement instead of adding to it, so of several drag events between two
    // updates the last one counts.
    if (s_instance) s_instance->m_dragMomentum = zDelta * DRAG_TURN;
    s_isDragging = true;
}

void UIVehicleDisplayManager::EndDrag(platform::Vec2 zDelta) {
    if (s_instance) {
        // The last movement still turns the car in the next update, where the idle spin also
        // resumes because the flag is down.
        s_instance->m_dragMomentum = zDelta * DRAG_TURN;
        s_instance->m_dragTimer = 0.0f;
    }
    s_isDragging = false;
}

platform::Node* UIVehicleDisplayManager::SmokeObject(VehicleFactory::eCorner zCorner) const {
    return zCorner == VehicleFactory::eCorner::RL ? m_left.object : m_right.object;
}

// Null until smoke has been made for that corner. The pointer leads into the emitter itself, so it
// must not be kept across calls that remove or remake the smoke.
const std::vector<platform::Ref<platform::ParticleSystem>>* UIVehicleDisplayManager::SmokeSystems(
    VehicleFactory::eCorner zCorner) const {
    const Emitter& emitter = zCorner == VehicleFactory::eCorner::RL ? m_left : m_right;
    return emitter.systems ? &*emitter.systems : nullptr;
}

void UIVehicleDisplayManager::OnCreate() {
    s_instance = this;
    // The rotation that the builder gave the showroom; OnUpdate puts its own turn on top of this,
    // so it has to be set before the component is created.
    m_baseRotation = GetNode().LocalRotation();
    // The flag is static and outlives a showroom, so a drag cut off with the last one would
    // otherwise hold back the spin here.
    s_isDragging = false;
    m_smokeTemplate = platform::Resources::Load<platform::Template>(SMOKE_TEMPLATE);
    m_currentSmokeColor = platform::BLACK;
    m_currentLightColor = platform::BLACK;
}

void UIVehicleDisplayManager::OnEnable() {
    // As many pixels as the picture covers on the screen, and never more than at a canvas unit a pixel: every pixel
    // drawn beyond those is shaded and then thrown away when the picture is shrunk onto the screen.
    const int screenHeight = platform::Screen::Height();
    // A screen half as high as the canvas gives 0.5, and so about a quarter of the pixels. An
    // unknown height of 0 counts as full size.
    const float scale =
        screenHeight > 0 ? std::min(1.0f, static_cast<float>(screenHeight) / GameUtils::ScreenHeight()) : 1.0f;
    const int width = static_cast<int>(std::floor(TEXTURE_SHARE * GameUtils::ScreenWidth() * scale));
    const int height = static_cast<int>(std::lround(TEXTURE_HEIGHT * scale));
    // Each run makes a new texture, so an image has to fetch it again through GetRenderTexture
    // after the showroom is enabled.
    m_vehicleRenderTexture = platform::RenderTexture::Create(width, height);
    if (platform::Camera* camera = m_vehicleCamera) {
        camera->SetTarget(m_vehicleRenderTexture);
        // By the picture's own shape: on a small screen both sides shrink, and the car must not shrink with them.
        camera->SetFieldOfView(FieldOfViewFor(height > 0 ? static_cast<float>(width) / height : FRAMED_ASPECT));
        camera->GetNode().SetLocalPosition(CAMERA_POSITION);
        // Needs the position set just before, since the direction is worked out from where the
        // camera stands.
        camera->GetNode().LookAt(GetNode().Position() + Vec3(0.0f, CAMERA_AIM_HEIGHT, 0.0f));
    }
    ShowCamera();
}

void UIVehicleDisplayManager::OnUpdate() {
    if (!m_vehicle) return;
    const float frameTime = platform::Time::Delta();
    // The spin is a speed and is scaled by the frame time; the drag is already a distance moved
    // and is added as it is.
    const float spin = s_isDragging ? 0.0f : frameTime * SPIN_SPEED;
    const float drag = m_dragMomentum.x;
    m_dragTimer = frameTime;
    // The camera circles the car on the turntable's pivot; the showroom itself turns back by as much, so that the
    // camera keeps the place where the scene's one sun lights the car, and the car turns under it instead: whichever
    // side faces the player is the lit one.
    if (platform::Node* pivot = m_cameraContainer) {
        // The pivot is a child of the showroom, so the two turns cancel out: at 30 degrees the
        // pivot adds 30 and the showroom takes 30 away, which leaves the camera at START_YAW from
        // the base rotation.
        pivot->SetLocalRotation(platform::EulerDegrees({0.0f, m_hRotation, 0.0f}));
        GetNode().SetLocalRotation(m_baseRotation * platform::EulerDegrees({0.0f, START_YAW - m_hRotation, 0.0f}));
    }
    // Added after the rotations are set, so a drag shows one frame later.
    m_hRotation += spin + drag;
    // Used up, so a finger that rests without moving does not keep the car turning.
    m_dragMomentum = {0.0f, 0.0f};
}

void UIVehicleDisplayManager::OnDestroy() {
    // A newer showroom may have registered itself before this one goes, and its pointer must stay.
    if (s_instance == this) s_instance = nullptr;
}

UIVehicleDisplayManager::GarageVehicle* UIVehicleDisplayManager::CreateVehicle(VehicleFactory::eModel zModel,
                                                                               VehicleFactory::eWheelModel zWheel,
                                                                               VehicleFactory::ePaintJob zPaintJob,
                                                                               platform::Node& zRoot) {
    // An invalid_argument from the factory counts as having no such car: the result is null and
    // the recorded model, wheel and paint stay as they were. Other exceptions pass through to the
    // caller.
    try {
        m_vehicle = &VehicleFactory::CreateGarageVehicle(zModel, zWheel, zPaintJob, &zRoot);
    } catch (const std::invalid_argument&) {
        m_vehicle = nullptr;
        return nullptr;
    }
    m_currentModel = zModel;
    m_currentWheel = zWheel;
    m_currentPaintjob = zPaintJob;
    m_vehicle->GetNode().SetLocalPosition(Vec3(0.0f));
    // Records black along with setting it, so that ApplyVehicle sees a difference and lights the
    // new car. Without this, a new car with the same light colour as the last would stay dark.
    SetLightingColor(platform::BLACK);
    Utils::SetLayer(m_vehicle->GetNode(), platform::Layers::FromName(LAYER), true);
    return m_vehicle;
}

// Builds a new car only when the model changes or none is there; otherwise it swaps just the
// wheels, paint or light that differ. After a fresh build the wheels and paint already match and
// are skipped.
void UIVehicleDisplayManager::ApplyVehicle(VehicleFactory::eModel zModel, VehicleFactory::eWheelModel zWheel,
                                           VehicleFactory::ePaintJob zPaintJob, Color zLightingColor) {
    if (!m_vehicle || zModel != m_currentModel) {
        if (m_vehicle) {
            // The smoke is moved off the wheels first, or it would be destroyed with the old car.
            UnbindSmoke();
            VehicleFactory::Destroy(m_vehicle->GetNode());
            m_vehicle = nullptr;
            if (CreateVehicle(zModel, zWheel, zPaintJob, GetNode())) BindSmoke();
        } else {
            CreateVehicle(zModel, zWheel, zPaintJob, GetNode());
        }
        m_currentModel = zModel;
        if (m_vehicle) m_vehicle->GetNode().SetLocalPosition(Vec3(0.0f));
        // Also turns the camera off when the new car could not be made.
        ShowCamera();
    }
    if (!m_vehicle) {
        ConsoleOut::LogError("Fail to load vehicle of model {}", platform::EnumName(zModel));
        return;
    }
    if (zWheel != m_currentWheel) {
        m_vehicle->ChangeWheelModel(zWheel);
        m_currentWheel = zWheel;
    }
    if (zPaintJob != m_currentPaintjob) {
        m_vehicle->ChangePaintJob(zPaintJob);
        m_currentPaintjob = zPaintJob;
    }
    if (Differs(zLightingColor, m_currentLightColor)) SetLightingColor(zLightingColor);
}

void UIVehicleDisplayManager::SetLightingColor(Color zColor) {
    if (!m_vehicle) return;
    m_currentLightColor = zColor;
    m_vehicle->ChangeUnderCarLightColor(zColor);
}

// Returns true just when it made new smoke, which tells ApplySmoke that the tint is still to be
// set. The caller must make sure that there is a car.
bool UIVehicleDisplayManager::MakeEmitter(Emitter& zEmitter, const char* zName, VehicleFactory::eCorner zCorner) {
    if (zEmitter.Exists()) return false;
    zEmitter = {};
    platform::Node* wheel = m_vehicle->GetWheelNode(zCorner);
    // The emitter stays empty here, so the next ApplySmoke tries again.
    if (!m_smokeTemplate || !wheel) return false;
    platform::Node& smoke = Utils::InstantiateTemplateAtIdentity(*m_smokeTemplate, zName, wheel);
    Utils::SetLayer(smoke, platform::Layers::FromName(LAYER), true);
    zEmitter.object = &smoke;
    zEmitter.systems.emplace();
    for (platform::ParticleSystem* system : smoke.GetAllInChildren<platform::ParticleSystem>()) {
        zEmitter.systems->emplace_back(system);
    }
    return true;
}

void UIVehicleDisplayManager::ApplySmoke(Color zColor) {
    if (!m_vehicle) return;
    const bool madeLeft = MakeEmitter(m_left, "LeftSmoke", VehicleFactory::eCorner::RL);
    const bool madeRight = MakeEmitter(m_right, "RightSmoke", VehicleFactory::eCorner::RR);
    // New smoke needs its tint even when the colour is the one used before, as when the same
    // colour returns after RemoveSmoke.
    if (madeLeft || madeRight || Differs(zColor, m_currentSmokeColor)) {
        for (const Emitter* emitter : {&m_left, &m_right}) {
            if (!emitter->systems) continue;
            for (const auto& system : *emitter->systems) {
                if (system) system->Settings().startColor = zColor;
            }
        }
    }
    m_currentSmokeColor = zColor;
}

// Parks the smoke under the showroom while the car is replaced; BindSmoke then hangs it on the new
// car's wheels.
void UIVehicleDisplayManager::UnbindSmoke() {
    if (!m_vehicle) return;
    for (Emitter* emitter : {&m_left, &m_right}) {
        if (platform::Node* object = emitter->object) object->SetParent(&GetNode(), false);
    }
}

void UIVehicleDisplayManager::BindSmoke() {
    if (!m_vehicle) return;
    const std::pair<Emitter*, VehicleFactory::eCorner> sides[] = {{&m_left, VehicleFactory::eCorner::RL},
                                                                  {&m_right, VehicleFactory::eCorner::RR}};
    for (const auto& [emitter, corner] : sides) {
        platform::Node* object = emitter->object;
        platform::Node* wheel = m_vehicle->GetWheelNode(corner);
        // Smoke without a matching wheel on the new car stays parked under the showroom.
        if (!object || !wheel) continue;
        object->SetParent(wheel, false);
        // Clears any offset and turn, so the smoke sits at the new wheel's own origin.
        object->SetLocalPosition(Vec3(0.0f));
        object->SetLocalRotation({});
    }
}

// Does nothing without a car, so it has to run before RemoveVehicle. The first system sits on the
// smoke's root, so destroying its node takes the whole effect away.
void UIVehicleDisplayManager::RemoveSmoke() {
    if (!m_vehicle) return;
    for (Emitter* emitter : {&m_left, &m_right}) {
        if (!emitter->systems || emitter->systems->empty()) continue;
        if (platform::ParticleSystem* first = emitter->systems->front()) {
            first->GetNode().SetActive(false);  // gone from this frame's picture, though the node goes at its end
            first->GetNode().Destroy();
        }
        *emitter = {};  // reads as none at once
    }
}

void UIVehicleDisplayManager::RemoveVehicle() {
    if (!m_vehicle) return;
    // Unlike a change of model, this leaves the smoke on the wheels, so it goes with the car.
    VehicleFactory::Destroy(m_vehicle->GetNode());
    m_vehicle = nullptr;
    ShowCamera();
}

// The camera only draws while there is a car to draw.
void UIVehicleDisplayManager::ShowCamera() {
    if (platform::Camera* camera = m_vehicleCamera) camera->SetEnabled(m_vehicle != nullptr);
}

void BuildShowroom(platform::Node& zScene) {
    const int layer = platform::Layers::FromName(UIVehicleDisplayManager::LAYER);
    platform::Node& showroom = zScene.AddChild("UIVehicleDisplay");
    // Turned so that the side the turntable first shows faces the scene's low sun.
    showroom.SetLocalRotation(platform::EulerDegrees({0.0f, SHOWROOM_YAW, 0.0f}));
    platform::Node& pivot = showroom.AddChild("Turntable Pivot");
    platform::Node& eye = pivot.AddChild("UIVehicleCamera");
    auto& camera = eye.Add<platform::Camera>();
    // The mask has one bit for each layer: layer 5 would give 1 << 5 = 32. The camera thus sees
    // the showroom's layer alone.
    camera.SetCullingMask(1u << layer);
    camera.SetClearColor(platform::CLEAR);
    camera.SetFieldOfView(CAMERA_FIELD_OF_VIEW);
    camera.SetClipping(0.3f, 60.0f);
    camera.SetDepth(CAMERA_DEPTH);
    // Stays off until ShowCamera finds a car.
    camera.SetEnabled(false);
    BuildTurntable(showroom, layer);
    // Added once the showroom's rotation is set, because OnCreate takes that as its base.
    auto& manager = showroom.Add<UIVehicleDisplayManager>();
    manager.m_cameraContainer = &pivot;
    manager.m_vehicleCamera = &camera;
}

void InstallShowroom() {
    platform::Resources::AddTemplate(UIVehicleDisplayManager::SMOKE_TEMPLATE, &BuildTyreSmoke);
    // The smoke goes first, since it can no longer be removed by itself once the car is gone. Both
    // calls are harmless without a showroom.
    TitleHooks::Instance().destroyShowroomCar = [] {
        UIVehicleDisplayManager::DestroySmoke();
        UIVehicleDisplayManager::DestroyVehicle();
    };
}

}  // namespace Tessarine
