#include "game/garage/showroom/showroom.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "game/engine/stand_in_cars.h"
#include "game/framework/app/title_hooks.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/render/layers.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "support/headless_device.h"
#include "support/test_support.h"

namespace Tessarine {
namespace {

using F = Game::KVEngine::VehicleFactory;
using Showroom = UIVehicleDisplayManager;

constexpr platform::Color RED = platform::Rgb(0xFF2020);
constexpr platform::Color BLUE = platform::Rgb(0x2040FF);

// Two plain cars with four wheels of four types each, and the showroom in an otherwise empty scene.
class ShowroomTest : public ::test::HeadlessSuite<testing::Test, 90, 160> {
public:
    ShowroomTest() {
        AddStandInCars({"Lemons", "Lamberani"});
        InstallShowroom();
        BuildShowroom(platform::Node::Create("FrontEnd"));
        Frame();
    }
    ~ShowroomTest() override {
        platform::EndRun();
        TitleHooks::Instance() = {};
    }

    static void Frame(float zSeconds = 1.0f / 60.0f) { platform::Device::RunFrame(zSeconds, false); }
    static Showroom& Room() { return *Showroom::Instance(); }
    static void Show(F::eModel zModel, F::eWheelModel zWheel = F::eWheelModel::Set0) {
        Showroom::SetVehicle(zModel, zWheel, F::ePaintJob::Default, BLUE);
    }
    static platform::Color SmokeColour(F::eCorner zCorner) {
        const auto* systems = Room().SmokeSystems(zCorner);
        return systems && !systems->empty() && systems->front() ? systems->front()->Settings().startColor
                                                                : platform::Color(-1.0f);
    }

    test::ErrorLog errors;
};

TEST_F(ShowroomTest, AnotherWheelSetKeepsTheCarAndAnotherModelKeepsTheSmokeAndItsColour) {
    Show(F::eModel::Lemons);
    Showroom::SetSmoke(RED);
    platform::Node* car = &Room().Vehicle()->GetNode();
    platform::Node* smoke = Room().SmokeObject(F::eCorner::RL);
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(car->Layer(), platform::Layers::FromName("UIVehicle"));
    EXPECT_EQ(smoke->Layer(), platform::Layers::FromName("UIVehicle"));

    Show(F::eModel::Lemons, F::eWheelModel::Set2);
    Showroom::SetSmoke(RED);
    EXPECT_EQ(&Room().Vehicle()->GetNode(), car);
    EXPECT_EQ(Room().Vehicle()->WheelModel(), F::eWheelModel::Set2);
    EXPECT_EQ(Room().SmokeObject(F::eCorner::RL), smoke);

    Show(F::eModel::Lamberani);
    Showroom::SetSmoke(RED);
    ASSERT_EQ(Room().Vehicle()->Model(), F::eModel::Lamberani);
    EXPECT_EQ(Room().SmokeObject(F::eCorner::RL), smoke);
    EXPECT_EQ(smoke->Parent(), Room().Vehicle()->GetWheelNode(F::eCorner::RL));
    EXPECT_EQ(Room().SmokeObject(F::eCorner::RR)->Parent(), Room().Vehicle()->GetWheelNode(F::eCorner::RR));
    EXPECT_EQ(SmokeColour(F::eCorner::RR), RED);
    EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(ShowroomTest, DestroyedSmokeReadsAsNoneAtOnceAndComesBackInTheSameColour) {
    Show(F::eModel::Lemons);
    Showroom::SetSmoke(platform::BLACK);  // the very first smoke is coloured even though the cache says black
    EXPECT_EQ(SmokeColour(F::eCorner::RL), platform::BLACK);
    Showroom::SetSmoke(RED);
    Showroom::DestroySmoke();
    EXPECT_EQ(Room().SmokeObject(F::eCorner::RL), nullptr);
    EXPECT_EQ(Room().SmokeSystems(F::eCorner::RR), nullptr);
    Frame();
    Showroom::SetSmoke(RED);
    EXPECT_EQ(SmokeColour(F::eCorner::RL), RED);
    EXPECT_EQ(SmokeColour(F::eCorner::RR), RED);

    // Smoke that went with its car is made again for the next car.
    Showroom::DestroyVehicle();
    EXPECT_EQ(Room().Vehicle(), nullptr);
    Show(F::eModel::Lemons);
    Showroom::SetSmoke(RED);
    ASSERT_NE(Room().SmokeObject(F::eCorner::RL), nullptr);
    EXPECT_EQ(Room().SmokeObject(F::eCorner::RL)->Parent(), Room().Vehicle()->GetWheelNode(F::eCorner::RL));
}

TEST_F(ShowroomTest, TheTurntableSpinsTenDegreesASecondAndAFingerTurnsItHalfADegreeAPixel) {
    Show(F::eModel::Lemons);
    const float start = Room().Yaw();
    Frame(0.1f);
    EXPECT_NEAR(Room().Yaw() - start, 1.0f, 1e-4f);

    Showroom::UpdateDrag({20.0f, 7.0f});
    float before = Room().Yaw();
    Frame(0.1f);
    EXPECT_NEAR(Room().Yaw() - before, 10.0f, 1e-4f);  // no spin while the finger is down
    before = Room().Yaw();
    Frame(0.1f);
    EXPECT_NEAR(Room().Yaw() - before, 0.0f, 1e-4f);  // a finger held still holds the car

    Showroom::EndDrag({0.0f, 0.0f});
    before = Room().Yaw();
    Frame(0.05f);
    EXPECT_NEAR(Room().Yaw() - before, 0.5f, 1e-4f);
}

// The scene has one sun: the camera keeps its place and the car turns under it, so the side in view stays the lit one.
TEST_F(ShowroomTest, TheCarTurnsUnderACameraThatKeepsItsPlace) {
    Show(F::eModel::Lemons);
    Frame(0.1f);  // each frame shows the turn of the one before
    const platform::Node& eye = Room().m_vehicleCamera->GetNode();
    const platform::Vec3 look = eye.Forward();
    const platform::Vec3 heading = Room().Vehicle()->GetNode().Forward();
    for (int i = 0; i < 20; ++i) Frame(0.1f);  // 20 degrees of spin
    EXPECT_NEAR(glm::dot(eye.Forward(), look), 1.0f, 1e-5f);
    const float turned =
        glm::degrees(std::acos(std::clamp(glm::dot(heading, Room().Vehicle()->GetNode().Forward()), -1.0f, 1.0f)));
    EXPECT_NEAR(turned, 20.0f, 0.2f);
}

// A picture narrower than the framed one (a tall phone's) sees as wide as the framed one, so that the car is never cut
// at its sides; a wider one keeps the framed height.
TEST_F(ShowroomTest, ANarrowPictureOpensTheFieldSoThatItSeesAsWideAsTheFramedOne) {
    const auto halfWidth = [](float zAspect) {
        return std::tan(Showroom::FieldOfViewFor(zAspect) * std::numbers::pi_v<float> / 360.0f) * zAspect;
    };
    const float framed = halfWidth(Showroom::FRAMED_ASPECT);
    const float framedField = Showroom::FieldOfViewFor(Showroom::FRAMED_ASPECT);
    for (const float aspect : {0.8f, 1.0f, 1.215f, 1.4f}) {
        EXPECT_NEAR(halfWidth(aspect), framed, 1e-4f) << aspect;
        EXPECT_GT(Showroom::FieldOfViewFor(aspect), framedField) << aspect;
        EXPECT_LT(Showroom::FieldOfViewFor(aspect), 180.0f) << aspect;
    }
    for (const float aspect : {1.6f, 1.97f}) EXPECT_FLOAT_EQ(Showroom::FieldOfViewFor(aspect), framedField) << aspect;
}

// The picture is made smaller on a small screen, and the same in both directions: the car is framed by its shape.
TEST_F(ShowroomTest, TheFieldFollowsThePicturesShapeWhateverItsSize) {
    Showroom::SetActive(false);  // as between two screens with a car panel
    Showroom::SetActive(true);
    const auto picture = Showroom::GetRenderTexture();
    ASSERT_TRUE(picture);
    ASSERT_LT(picture->Height(), Showroom::TEXTURE_HEIGHT) << "this screen is smaller than the canvas";
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    EXPECT_NEAR(aspect, Showroom::FRAMED_ASPECT, 0.05f) << "a phone of 9:16";
    EXPECT_NEAR(Room().m_vehicleCamera->FieldOfView(), Showroom::FieldOfViewFor(aspect), 1e-3f);
}

TEST_F(ShowroomTest, AModelThatCannotBeBuiltLeavesNoCarAndNoSmoke) {
    Show(F::eModel::Vetaweta);
    Showroom::SetSmoke(RED);
    EXPECT_EQ(Room().Vehicle(), nullptr);
    EXPECT_EQ(Room().SmokeObject(F::eCorner::RL), nullptr);
    EXPECT_THAT(errors.Lines(), testing::Contains("Fail to load vehicle of model Vetaweta"));
}

TEST_F(ShowroomTest, LeavingTheScreensWithACarDestroysItAndNoShowroomIsNoFault) {
    Show(F::eModel::Lemons);
    Showroom::SetSmoke(RED);
    const int cars = F::VehicleCount();
    TitleHooks::Call(&TitleHooks::destroyShowroomCar);
    EXPECT_EQ(Room().Vehicle(), nullptr);
    EXPECT_EQ(F::VehicleCount(), cars - 1);

    Room().GetNode().DestroyNow();
    ASSERT_EQ(Showroom::Instance(), nullptr);
    Show(F::eModel::Lemons);
    Showroom::SetSmoke(RED);
    Showroom::SetActive(true);
    Showroom::UpdateDrag({3.0f, 0.0f});
    TitleHooks::Call(&TitleHooks::destroyShowroomCar);
    EXPECT_EQ(Showroom::GetRenderTexture(), nullptr);
}

}  // namespace
}  // namespace Tessarine
