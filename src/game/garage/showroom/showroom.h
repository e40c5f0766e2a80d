// The showroom: one car on a turntable in the front-end scene, with its wheels, paint, under-car light and tyre
// smoke, drawn by its own camera into a texture that the car panels show and that the player turns with a finger.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/engine/vehicle/vehicle_factory.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

class UIVehicleDisplayManager final : public platform::Component {
public:
    using VehicleFactory = Game::KVEngine::VehicleFactory;
    using GarageVehicle = Game::KVEngine::GarageVehicle;

    static constexpr const char* SMOKE_TEMPLATE = "GameData/VehicleTemplates/tyre_smoke";
    static constexpr const char* LAYER = "UIVehicle";
    static constexpr float START_YAW = 90.0f;                             // degrees
    static constexpr float SPIN_SPEED = 10.0f;                            // degrees a second while nobody drags
    static constexpr float DRAG_TURN = 0.5f;                              // degrees a pixel of finger movement
    static constexpr float TEXTURE_SHARE = 0.9f;                          // of the canvas width
    static constexpr int TEXTURE_HEIGHT = 700;                            // canvas units, at most a pixel each
    static constexpr platform::Vec3 CAMERA_POSITION{0.0f, 1.33f, -4.0f};  // metres, under the turntable
    static constexpr float FRAMED_ASPECT = 1.48f;  // the picture's width over its height where the car is framed
    // The camera's vertical field, in degrees, for a picture of this shape: a narrower picture opens it, so that the
    // view is never narrower than the framed one and the car stays whole at every turn.
    static float FieldOfViewFor(float zAspect);

    // Each does nothing, or gives null, while no front-end scene holds a showroom.
    static void SetActive(bool zActive);
    static std::shared_ptr<platform::RenderTexture> GetRenderTexture();
    static void SetVehicle(VehicleFactory::eModel zModel, VehicleFactory::eWheelModel zWheel,
                           VehicleFactory::ePaintJob zPaintJob, platform::Color zLightingColor);
    static void SetSmoke(platform::Color zColor);
    static void DestroySmoke();
    static void DestroyVehicle();
    static void UpdateDrag(platform::Vec2 zDelta);
    static void EndDrag(platform::Vec2 zDelta);
    static bool IsDragging() { return s_isDragging; }
    static void SetIsDragging(bool zDragging) { s_isDragging = zDragging; }

    // The showroom of the loaded front-end scene, or null.
    static UIVehicleDisplayManager* Instance() { return s_instance; }

    // What is on show, for the panels' tests and the drive tool.
    GarageVehicle* Vehicle() const { return m_vehicle; }
    float Yaw() const { return m_hRotation; }
    platform::Node* SmokeObject(VehicleFactory::eCorner zCorner) const;
    const std::vector<platform::Ref<platform::ParticleSystem>>* SmokeSystems(VehicleFactory::eCorner zCorner) const;

    // Set by the scene builder before the first frame.
    platform::Ref<platform::Node> m_cameraContainer;
    platform::Ref<platform::Camera> m_vehicleCamera;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Emitter {
        platform::Ref<platform::Node> object;
        // Null while no emitter exists; an emitter that went with its car reads as none too.
        std::optional<std::vector<platform::Ref<platform::ParticleSystem>>> systems;
        bool Exists() const { return systems.has_value() && object; }
    };

    GarageVehicle* CreateVehicle(VehicleFactory::eModel zModel, VehicleFactory::eWheelModel zWheel,
                                 VehicleFactory::ePaintJob zPaintJob, platform::Node& zRoot);
    void ApplyVehicle(VehicleFactory::eModel zModel, VehicleFactory::eWheelModel zWheel,
                      VehicleFactory::ePaintJob zPaintJob, platform::Color zLightingColor);
    void ApplySmoke(platform::Color zColor);
    bool MakeEmitter(Emitter& zEmitter, const char* zName, VehicleFactory::eCorner zCorner);
    void BindSmoke();
    void UnbindSmoke();
    void RemoveSmoke();
    void RemoveVehicle();
    void SetLightingColor(platform::Color zColor);
    void ShowCamera();

    static inline UIVehicleDisplayManager* s_instance = nullptr;
    static inline bool s_isDragging = false;

    std::shared_ptr<platform::RenderTexture> m_vehicleRenderTexture;
    platform::Ref<GarageVehicle> m_vehicle;
    VehicleFactory::eModel m_currentModel = VehicleFactory::eModel::AmericanFerrigno;
    VehicleFactory::eWheelModel m_currentWheel = VehicleFactory::eWheelModel::_NotSet;
    VehicleFactory::ePaintJob m_currentPaintjob = VehicleFactory::ePaintJob::_NotSet;
    std::shared_ptr<platform::Template> m_smokeTemplate;
    platform::Color m_currentSmokeColor = platform::BLACK;
    platform::Color m_currentLightColor = platform::BLACK;
    Emitter m_left, m_right;
    float m_hRotation = START_YAW;
    platform::Quat m_baseRotation{1.0f, 0.0f, 0.0f, 0.0f};  // how the scene set the showroom, towards its sun
    platform::Vec2 m_dragMomentum{0.0f};                    // screen pixels
    float m_dragTimer = 0.0f;                               // seconds; kept for the drag's bookkeeping
};

// The showroom's objects, added to the front-end scene: the turntable, its camera and floor.
void BuildShowroom(platform::Node& zScene);
// The tyre-smoke template and the title's clean-up of the car after leaving the screens that show it.
void InstallShowroom();

}  // namespace Tessarine
