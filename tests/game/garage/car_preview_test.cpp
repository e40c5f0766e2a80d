// The pre-race screens' car preview against the player's data: it shows the car as equipped, builds itself once into
// the panel it is given, and rebuilds the showroom only for another car or after its screen has closed.
#include <gmock/gmock.h>

#include "game/data/data_fixture.h"
#include "game/engine/stand_in_cars.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/navigation/navigation.h"
#include "game/garage/showroom/car_panels.h"
#include "game/garage/showroom/showroom.h"
#include "game/race/pre_race/race_pickers.h"
#include "game/shell/theme/theme.h"
#include "game/title/screen_links.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "support/headless_device.h"

namespace Tessarine {
namespace {

using F = Game::KVEngine::VehicleFactory;

class CarPreviewTest : public ::test::HeadlessSuite<Game::test::DataFixture, 90, 160> {
protected:
    CarPreviewTest() {
        AddStandInCars({"Lemons", "BuckRogairer"});
        ApplyOnline(StartingProfile());
        // The first car equipped with its third rim set and fourth smoke, as the garage's equip button leaves it.
        using eCustomisation = Game::GameDataTypes::eCustomisation;
        Game::IUserLocalData& local = User().Local();
        local.SetCustomization(Game::VehicleTypes::eVehicle::Car1, eCustomisation::Rim, 2);
        local.SetCustomization(Game::VehicleTypes::eVehicle::Car1, eCustomisation::Smoke, 3);
        User().Garage().GetVehicle(Game::VehicleTypes::eVehicle::Car1)->Edit().UpdateCustomisationData();
        InstallShowroom();
        WireCarPreviewLinks();  // as the title hands the preview to the pre-race screens
        BuildShowroom(platform::Node::Create("FrontEnd"));
        panel = &theme::Placed(platform::Node::Create("Canvas"), "Car", {0.5f, 0.5f}, {1000.0f, 430.0f});
        platform::Device::RunFrame(1.0f / 60.0f, false);
    }
    ~CarPreviewTest() override {
        PreRaceCarPreview::Instance() = {};
        TitleHooks::Instance() = {};
    }

    static UIVehicleDisplayManager& Room() { return *UIVehicleDisplayManager::Instance(); }
    platform::Node* panel = nullptr;
};

TEST_F(CarPreviewTest, ThePanelShowsTheEquippedCarAndRebuildsOnlyForAnotherOrAfterClosing) {
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    ASSERT_TRUE(preview.setUp && preview.refresh && preview.tearDown && preview.garageParams);
    preview.setUp(*panel, 0);
    ASSERT_NE(Room().Vehicle(), nullptr);
    EXPECT_EQ(Room().Vehicle()->Model(), F::eModel::Lemons);
    EXPECT_EQ(Room().Vehicle()->WheelModel(), F::eWheelModel::Set2);
    const auto tints = Game::GameData::Instance().Vehicles.GetVehicle(Game::VehicleTypes::eVehicle::Car1)->SmokesTint();
    EXPECT_EQ(Room().SmokeSystems(F::eCorner::RL)->front()->Settings().startColor, tints[3]);
    CarSelectView* view = panel->GetInChildren<CarSelectView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_carDisplay->GetTexture(),
              std::shared_ptr<platform::Texture>(UIVehicleDisplayManager::GetRenderTexture()));

    // Leaving for a screen without a car panel takes the car away; coming back shows it again, in the same panel.
    preview.tearDown(*panel);
    EXPECT_EQ(view->m_carDisplay->GetTexture(), nullptr);
    TitleHooks::Call(&TitleHooks::destroyShowroomCar);
    ASSERT_EQ(Room().Vehicle(), nullptr);
    preview.setUp(*panel, 0);
    ASSERT_NE(Room().Vehicle(), nullptr);
    EXPECT_EQ(Room().Vehicle()->WheelModel(), F::eWheelModel::Set2);
    EXPECT_NE(view->m_carDisplay->GetTexture(), nullptr);
    EXPECT_EQ(panel->GetAllInChildren<CarSelectView>().size(), 1u);

    preview.refresh(*panel, 1);
    EXPECT_EQ(Room().Vehicle()->Model(), F::eModel::BuckRogairer);
    EXPECT_EQ(preview.garageParams()->ModeID(), eMode::Garage);
}

// On a tall phone the panel is taller than the picture, which sits in its middle: the stars stay at the picture's top
// and do not float in the empty panel above the car.
TEST_F(CarPreviewTest, TheStarsSitAtThePicturesTopInPanelsOfEveryHeight) {
    const PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    for (const float height : {430.0f, 700.0f, 1400.0f}) {
        platform::Node& tall = theme::Placed(platform::Node::Create("Canvas"), "Car", {0.5f, 0.5f}, {1000.0f, height});
        preview.setUp(tall, 0);
        platform::Node* stars = tall.FindDescendant("Stars");
        platform::Node* picture = tall.FindDescendant("CarDisplay");
        ASSERT_TRUE(stars && picture) << height;
        const platform::ui::Rect starsRect = platform::ui::RectOf(*stars).ScreenRect();
        const platform::ui::Rect pictureRect = platform::ui::RectOf(*picture).ScreenRect();
        const float above = starsRect.max.y - pictureRect.max.y;  // from the bottom left: up is positive
        EXPECT_LE(above, 0.0f) << height;
        EXPECT_GE(above, -starsRect.Height()) << height;
    }
}

// The part of the framed picture that a panel shows is the same on every picture the showroom draws: a taller one
// (a tall phone's) adds view above and below, a wider one at the sides, and neither stretches the car.
TEST(ShowroomWindow, ShowsTheSamePartOfTheViewOnPicturesOfEveryShape) {
    constexpr float FRAMED = UIVehicleDisplayManager::FRAMED_ASPECT;
    const platform::ui::Rect window{{0.0f, 0.14f}, {1.0f, 0.97f}};
    const float shape = FRAMED * window.Width() / window.Height();
    struct Case {
        float aspect;
        platform::ui::Rect uv;
    };
    for (const Case& c : {Case{FRAMED, window}, Case{FRAMED / 2.0f, {{0.0f, 0.32f}, {1.0f, 0.735f}}},
                          Case{FRAMED * 2.0f, {{0.25f, 0.14f}, {0.75f, 0.97f}}}}) {
        const platform::ui::Rect uv = ShowroomWindow(window, c.aspect);
        EXPECT_NEAR(uv.min.x, c.uv.min.x, 1e-5f) << c.aspect;
        EXPECT_NEAR(uv.min.y, c.uv.min.y, 1e-5f) << c.aspect;
        EXPECT_NEAR(uv.max.x, c.uv.max.x, 1e-5f) << c.aspect;
        EXPECT_NEAR(uv.max.y, c.uv.max.y, 1e-5f) << c.aspect;
        EXPECT_NEAR(c.aspect * uv.Width() / uv.Height(), shape, 1e-4f) << "unstretched at " << c.aspect;
    }
}

}  // namespace
}  // namespace Tessarine
