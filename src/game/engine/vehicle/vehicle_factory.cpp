/*
 * Builds car objects from templates and lets the garage restyle one in place. Create turns a model
 * into a template name through a table indexed by the enum, instantiates the template, shows one
 * wheel set and returns the nodes it found in a ResultInfo. CreateGarageVehicle hands that result
 * to a GarageVehicle, whose Init has the materials copied and then applies wheels, paint and light
 * through the same Change methods that later swaps use. Create raises and Destroy lowers one
 * shared count, so each car made needs one matching Destroy.
 */
#include "game/engine/vehicle/vehicle_factory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

using eModel = VehicleFactory::eModel;

// The names differ from the enum's own spelling (MuscleGT is MUSCLECAR_GT here, SUV is suv01), so
// template paths must come from this table and not from EnumName.
struct ModelNames {
    std::string_view templateName;
    std::string_view defaultPaint;
};

// By eModel.
constexpr std::array<ModelNames, 18> MODELS = {{{"AmericanFerrigno", "Default"},
                                                {"BuckRogairer", "Default"},
                                                {"Lamberani", "Default"},
                                                {"Lemons", "Default"},
                                                {"MUSCLECAR_GT", "Default"},
                                                {"Panthertura", "Default"},
                                                {"Snakehipster", "Default"},
                                                {"Vetaweta", "Default"},
                                                {"saloon01", "Red"},
                                                {"suv01", "Blue_dark"},
                                                {"coupe01", "orange"},
                                                {"van01_minibus", "Grey"},
                                                {"van01_panel", "Yellow"},
                                                {"truck01_box01", "White"},
                                                {"truck01_flatbed01", "Red_white"},
                                                {"truck01_dump01", "Yellow_White"},
                                                {"truck01_mixer01", "Yellow_Black"},
                                                {"truck01_tanker01", "Green_yellow"}}};

// The check runs on the signed index, so both -1 and 18 (TRAFFIC_END) throw before the table is
// read.
const ModelNames& NamesOf(eModel zModel) {
    const int index = static_cast<int>(zModel);
    if (index < 0 || index >= std::ssize(MODELS)) throw std::invalid_argument(fmt::format("No car model {}", index));
    return MODELS[index];
}

// In eCorner order, because the ResultInfo arrays are indexed by that enum: index 2 is RL and
// gives the node name WheelRL.
constexpr std::array<std::string_view, 4> CORNERS = {"FL", "FR", "RL", "RR"};

}  // namespace

std::string VehicleFactory::GetTemplateNameFrom(eModel zModel) { return std::string(NamesOf(zModel).templateName); }

eModel VehicleFactory::GetModelFrom(std::string_view zName) {
    for (size_t i = 0; i < MODELS.size(); ++i) {
        // The position in the table is the enum value: MUSCLECAR_GT is found at 4, which is
        // MuscleGT.
        if (MODELS[i].templateName == zName) return static_cast<eModel>(i);
    }
    throw std::invalid_argument(fmt::format("No car model is called {}", zName));
}

std::string VehicleFactory::GetDefaultPaintJobNameFor(eModel zModel) {
    return std::string(NamesOf(zModel).defaultPaint);
}

std::string VehicleFactory::GetPaintJobFilename(eModel zModel, ePaintJob zPaintJob) {
    // Called only for its range check: IsPlayerVehicle tests just the upper bound, so -1 would
    // otherwise pass as a player's car.
    NamesOf(zModel);
    if (!IsPlayerVehicle(zModel)) throw std::invalid_argument("Not supported for non player vehicles");
    return platform::EnumName(zPaintJob);
}

bool VehicleFactory::HasPaintJob(eModel zModel, ePaintJob zPaintJob) {
    // A traffic car answers false for any other value; only players' cars reach the check that
    // throws for _NotSet or a value past Job3.
    if (!IsPlayerVehicle(zModel)) return zPaintJob == ePaintJob::Default;
    if (zPaintJob < ePaintJob::Default || zPaintJob > ePaintJob::Job3) {
        throw std::invalid_argument(fmt::format("No paint job {}", static_cast<int>(zPaintJob)));
    }
    return true;
}

VehicleFactory::ResultInfo VehicleFactory::Create(const sCreateDesc& zDesc) {
    const std::string path = "BuiltTemplates/Vehicles/" + GetTemplateNameFrom(zDesc.model);
    const auto build = platform::Resources::Load<platform::Template>(path);
    if (!build) throw std::invalid_argument("There is no car template at " + path);
    platform::Node& root = platform::Node::Instantiate(*build, zDesc.name);

    ResultInfo info;
    info.model = zDesc.model;
    info.curWheelModel = zDesc.wheelModel;
    // Paint and light are only recorded here; for a garage car, Init passes them on to the
    // materials.
    info.curPaintJob = zDesc.paintJob;
    info.curUnderCarLightColor = zDesc.underCarLightColor;
    info.rootNode = &root;
    if (platform::Node* holder = root.Find("ShaderConfig")) info.shaderConfig = holder->Get<rcVehicleShaderConfig>();
    // Traffic cars are searched for Type0 alone, so their other three entries stay null.
    const int wheelTypes = IsPlayerVehicle(zDesc.model) ? 4 : 1;
    for (int corner = 0; corner < 4; ++corner) {
        platform::Node* wheel = root.Find(fmt::format("Wheel{}", CORNERS[corner]));
        info.wheelNodes[corner] = wheel;
        if (!wheel) continue;
        wheel->SetActive(true);
        for (int type = 0; type < wheelTypes; ++type) {
            platform::Node* model = wheel->Find(fmt::format("Type{}", type));
            info.wheelModels[corner][type] = model;
            // _NotSet takes the value 0, hence the minus one: Set2 is 3 and shows Type2, while
            // _NotSet gives -1 and hides every type found.
            if (model) model->SetActive(type == static_cast<int>(zDesc.wheelModel) - 1);
        }
    }
    // Comes last, so a missing template throws without changing the count.
    ++s_VehicleCount;
    return info;
}

GarageVehicle& VehicleFactory::CreateGarageVehicle(eModel zModel, eWheelModel zWheelModel, ePaintJob zPaintJob,
                                                   platform::Node* zContainer) {
    sCreateDesc desc;
    desc.name = "GarageVehicle - " + platform::EnumName(zModel);
    desc.model = zModel;
    desc.wheelModel = zWheelModel;
    desc.paintJob = zPaintJob;
    desc.underCarLightColor = {0.0f, 1.0f, 0.0f, 1.0f};
    desc.wantSwapablePaintJobs = desc.wantSwapableWheels = true;
    const ResultInfo info = Create(desc);
    platform::Node& car = *info.rootNode;
    if (zContainer) car.SetParent(zContainer, false);
    GarageVehicle& vehicle = car.Add<GarageVehicle>();
    vehicle.Init(info);
    return vehicle;
}

void VehicleFactory::Destroy(platform::Node& zCar) {
    zCar.DestroyNow();
    // Runs after the node is gone; before that, the car itself would still be using its resources.
    platform::Resources::UnloadUnused();
    --s_VehicleCount;
}

// The current wheel and paint values start as _NotSet, so the first real choices get past the
// early returns in the Change methods. m_Model and m_ShaderConfig are set first because
// ChangePaintJob reads both.
void GarageVehicle::Init(const VehicleFactory::ResultInfo& zInfo) {
    m_Model = zInfo.model;
    m_WheelNodes = zInfo.wheelNodes;
    m_WheelModels = zInfo.wheelModels;
    m_ShaderConfig = zInfo.shaderConfig;
    // Must precede the paint and light calls, which write into the config's materials and would
    // otherwise alter the originals instead of this car's copies.
    if (rcVehicleShaderConfig* config = m_ShaderConfig) config->CloneMaterials();
    ChangeWheelModel(zInfo.curWheelModel);
    ChangePaintJob(zInfo.curPaintJob);
    ChangeUnderCarLightColor(zInfo.curUnderCarLightColor);
}

// Swaps by switching the existing nodes on and off, so nothing is loaded or instantiated.
void GarageVehicle::ChangeWheelModel(VehicleFactory::eWheelModel zWheelModel) {
    if (zWheelModel == m_CurWheelModel) return;
    for (const auto& models : m_WheelModels) {
        for (int type = 0; type < 4; ++type) {
            if (platform::Node* model = models[type]) model->SetActive(static_cast<int>(zWheelModel) == type + 1);
        }
    }
    m_CurWheelModel = zWheelModel;
}

void GarageVehicle::ChangePaintJob(VehicleFactory::ePaintJob zPaintJob) {
    if (zPaintJob == m_CurPaintJob) return;
    if (rcVehicleShaderConfig* config = m_ShaderConfig) {
        // The order matters: LoadResources picks the pattern texture from the paint record read
        // here, then writes the panels.
        config->LoadPaintConfig(VehicleFactory::GetPaintJobFilename(m_Model, zPaintJob));
        config->LoadResources();
    }
    m_CurPaintJob = zPaintJob;
}

void GarageVehicle::ChangeUnderCarLightColor(platform::Color zColor) {
    if (zColor == m_CurUnderCarLightColor) return;
    if (rcVehicleShaderConfig* config = m_ShaderConfig) config->SetUnderCarLightColor(zColor);
    m_CurUnderCarLightColor = zColor;
}

}  // namespace Tessarine::Game::KVEngine
