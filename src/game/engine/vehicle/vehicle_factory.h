// Turns a car model into a drawable car object: its template, its paint component and wheel nodes, the chosen wheel
// set; and the garage car that swaps wheels, paint and under-car light in place.
#pragma once

#include <array>
#include <string>

#include "game/engine/vehicle/vehicle_shader_config.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine {

class GarageVehicle;

// The model, wheel and paint enumerations stand outside the factory so that the game data can declare them
// without knowing the engine (the presentation helper maps the player's car and variants to them).
// 0-7 are players' cars, 8-17 traffic.
NAMED_ENUM(eFactoryModel, AmericanFerrigno, BuckRogairer, Lamberani, Lemons, MuscleGT, Panthertura, Snakehipster,
           Vetaweta, Saloon, SUV, Coupe, VanMinibus, VanPanel, TruckBox, TruckFlatbed, TruckDump, TruckMixer,
           TruckTanker, TRAFFIC_END);
NAMED_ENUM(eFactoryWheelModel, _NotSet, Set0, Set1, Set2, Set3);
NAMED_ENUM(eFactoryPaintJob, _NotSet, Default, Job0, Job1, Job2, Job3);

class VehicleFactory {
public:
    using eModel = eFactoryModel;
    static constexpr eModel PLAYER_START = eModel::AmericanFerrigno;
    static constexpr eModel PLAYER_END = eModel::Saloon;
    static constexpr eModel TRAFFIC_START = eModel::Saloon;
    using eWheelModel = eFactoryWheelModel;
    using ePaintJob = eFactoryPaintJob;
    NAMED_ENUM(eCorner, FL, FR, RL, RR);

    struct sCreateDesc {
        std::string name;
        eModel model = eModel::AmericanFerrigno;
        eWheelModel wheelModel = eWheelModel::Set0;
        ePaintJob paintJob = ePaintJob::Default;
        platform::Color underCarLightColor{0.0f};
        // Carried for the callers; nothing here acts on them.
        bool wantSwapablePaintJobs = false;
        bool wantSwapableWheels = false;
        bool wantDynamicShadows = false;
        bool wantDynamicEnvMap = false;
        bool wantPhysicsSetup = false;
    };

    struct ResultInfo {
        eModel model = eModel::AmericanFerrigno;
        eWheelModel curWheelModel = eWheelModel::_NotSet;
        ePaintJob curPaintJob = ePaintJob::_NotSet;
        platform::Color curUnderCarLightColor{0.0f};
        platform::Ref<platform::Node> rootNode;
        std::array<platform::Ref<platform::Node>, 4> wheelNodes;                  // by eCorner
        std::array<std::array<platform::Ref<platform::Node>, 4>, 4> wheelModels;  // by corner, then "Type0".."Type3"
        platform::Ref<rcVehicleShaderConfig> shaderConfig;
    };

    // Throws std::invalid_argument when the car's template is missing.
    static ResultInfo Create(const sCreateDesc& zDesc);
    static GarageVehicle& CreateGarageVehicle(eModel zModel, eWheelModel zWheelModel, ePaintJob zPaintJob,
                                              platform::Node* zContainer);
    // At once, not at the end of the frame.
    static void Destroy(platform::Node& zCar);

    // Each throws std::invalid_argument for a value or name outside the table.
    static std::string GetTemplateNameFrom(eModel zModel);
    static eModel GetModelFrom(std::string_view zName);  // exact case
    static std::string GetDefaultPaintJobNameFor(eModel zModel);
    static std::string GetPaintJobFilename(eModel zModel, ePaintJob zPaintJob);
    static bool IsPlayerVehicle(eModel zModel) { return zModel < PLAYER_END; }
    static bool IsTrafficVehicle(eModel zModel) { return zModel >= TRAFFIC_START && zModel < eModel::TRAFFIC_END; }
    static bool HasWheelModel(eModel zModel) { return IsPlayerVehicle(zModel); }
    static bool HasPaintJob(eModel zModel, ePaintJob zPaintJob);

    static int VehicleCount() { return s_VehicleCount; }

private:
    static inline int s_VehicleCount = 0;  // made minus destroyed
};

class GarageVehicle final : public platform::Component {
public:
    void Init(const VehicleFactory::ResultInfo& zInfo);
    void ChangeWheelModel(VehicleFactory::eWheelModel zWheelModel);
    void ChangePaintJob(VehicleFactory::ePaintJob zPaintJob);
    void ChangeUnderCarLightColor(platform::Color zColor);
    platform::Node* GetWheelNode(VehicleFactory::eCorner zCorner) const {
        return m_WheelNodes[static_cast<int>(zCorner)];
    }
    VehicleFactory::eWheelModel WheelModel() const { return m_CurWheelModel; }
    VehicleFactory::ePaintJob PaintJob() const { return m_CurPaintJob; }
    VehicleFactory::eModel Model() const { return m_Model; }
    rcVehicleShaderConfig* ShaderConfig() const { return m_ShaderConfig; }

private:
    VehicleFactory::eModel m_Model = VehicleFactory::eModel::AmericanFerrigno;
    VehicleFactory::eWheelModel m_CurWheelModel = VehicleFactory::eWheelModel::_NotSet;
    VehicleFactory::ePaintJob m_CurPaintJob = VehicleFactory::ePaintJob::_NotSet;
    platform::Color m_CurUnderCarLightColor{0.0f};
    platform::Ref<rcVehicleShaderConfig> m_ShaderConfig;
    std::array<platform::Ref<platform::Node>, 4> m_WheelNodes;
    std::array<std::array<platform::Ref<platform::Node>, 4>, 4> m_WheelModels;
};

}  // namespace Tessarine::Game::KVEngine
