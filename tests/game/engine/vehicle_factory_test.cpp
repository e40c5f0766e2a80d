#include "game/engine/vehicle/vehicle_factory.h"

#include <gmock/gmock.h>

#include "game/engine/stand_in_cars.h"
#include "platform/core/run_scope.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

using F = VehicleFactory;

struct VehicleFactoryTest : testing::Test {
    VehicleFactoryTest() {
        // Both cars get a shader config under the name Lemons, the folder in which the one
        // registered paint lies.
        AddStandInCars({"Lemons", "saloon01"}, [](platform::Node& zCar) {
            zCar.AddChild("ShaderConfig").Add<rcVehicleShaderConfig>().SetVehName("Lemons");
        });
        // The loader runs when the asset is asked for, not when it is added, so paintLoads starts
        // at 0 in each test.
        platform::Resources::Add<platform::BytesAsset>("VehiclePaintConfigs/Lemons/Job1", [this] {
            ++paintLoads;
            return std::make_shared<platform::BytesAsset>(platform::BytesAsset{WritePaintConfig({})});
        });
    }
    ~VehicleFactoryTest() override { platform::EndRun(); }
    int paintLoads = 0;
};

TEST_F(VehicleFactoryTest, ACarShowsOnlyItsChosenWheelSet) {
    F::sCreateDesc desc;
    desc.name = "Player";
    desc.model = F::eModel::Lemons;
    desc.wheelModel = F::eWheelModel::Set2;
    const auto info = F::Create(desc);
    ASSERT_TRUE(info.rootNode && info.shaderConfig);
    EXPECT_EQ(info.rootNode->Name(), "Player");
    // One entry for each wheel corner, each with its wheel types by index; Set2 must show index 2
    // and hide the others.
    for (const auto& models : info.wheelModels) {
        EXPECT_FALSE(models[0]->IsActive());
        EXPECT_TRUE(models[2]->IsActive());
    }
    desc.model = F::eModel::Saloon;
    desc.wheelModel = F::eWheelModel::Set0;
    const auto traffic = F::Create(desc);
    EXPECT_TRUE(traffic.wheelModels[0][0]->IsActive());
    EXPECT_EQ(traffic.wheelModels[0][1], nullptr);  // traffic has one wheel type
}

TEST_F(VehicleFactoryTest, NamesMapBothWaysExactly) {
    EXPECT_EQ(F::GetModelFrom("MUSCLECAR_GT"), F::eModel::MuscleGT);
    // Names are matched with their case, so the lower-case spelling is unknown and throws.
    EXPECT_THROW(F::GetModelFrom("musclecar_gt"), std::invalid_argument);
    EXPECT_EQ(F::GetTemplateNameFrom(F::eModel::TruckMixer), "truck01_mixer01");
    EXPECT_EQ(F::GetDefaultPaintJobNameFor(F::eModel::SUV), "Blue_dark");
    EXPECT_EQ(F::GetPaintJobFilename(F::eModel::Lemons, F::ePaintJob::Job2), "Job2");
    EXPECT_THROW(F::GetPaintJobFilename(F::eModel::Coupe, F::ePaintJob::Default), std::invalid_argument);
    EXPECT_THROW(F::GetTemplateNameFrom(F::eModel::TRAFFIC_END), std::invalid_argument);
}

TEST_F(VehicleFactoryTest, TheGarageCarChangesOnlyWhatDiffers) {
    // The count is shared by the factory as a whole, so the test compares with the value it began
    // with.
    const int before = F::VehicleCount();
    GarageVehicle& car = F::CreateGarageVehicle(F::eModel::Lemons, F::eWheelModel::Set1, F::ePaintJob::Job1, nullptr);
    EXPECT_EQ(car.GetNode().Parent(), nullptr);
    EXPECT_EQ(car.GetNode().Name(), "GarageVehicle - Lemons");
    EXPECT_EQ(paintLoads, 1);
    // The car already wears this paint and these wheels, so the asset is not read again and the
    // load count stays at 1.
    car.ChangePaintJob(F::ePaintJob::Job1);
    car.ChangeWheelModel(F::eWheelModel::Set1);
    EXPECT_EQ(paintLoads, 1);
    // An unset wheel model hides the old set and shows no other.
    car.ChangeWheelModel(F::eWheelModel::_NotSet);
    EXPECT_FALSE(car.GetWheelNode(F::eCorner::RL)->Find("Type0")->IsActive());
    EXPECT_FALSE(car.GetWheelNode(F::eCorner::RL)->Find("Type1")->IsActive());

    F::Destroy(car.GetNode());
    F::CreateGarageVehicle(F::eModel::Lemons, F::eWheelModel::Set0, F::ePaintJob::Job1, nullptr);
    // Two cars were made and one destroyed, which leaves one more than before.
    EXPECT_EQ(F::VehicleCount(), before + 1);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
