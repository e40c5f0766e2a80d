#include "game/garage/showroom/car_panels.h"

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/theme/theme.h"
#include "game/garage/showroom/showroom.h"
#include "platform/input/input.h"
#include "platform/ui/events.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {
namespace {

using VehicleFactory = Game::KVEngine::VehicleFactory;
using eVehicle = Game::VehicleTypes::eVehicle;

constexpr float NAME_HEIGHT = 110.0f;  // canvas units
constexpr float STAR_SIZE = 72.0f;
constexpr platform::Color FLOOR_GLOW = platform::Rgb(0x6C8CFF, 0.16f);

const Game::VehicleData* PlayerCar(eVehicle zVehicleID) {
    return Game::MetaData::Instance().User().Garage().GetVehicle(zVehicleID);
}

}  // namespace

VehicleFactory::eModel CarLooks::GetCarModel(eVehicle zVehicleID) {
    const int model = static_cast<int>(Game::VehicleTypes::GetModelForVehicleID(zVehicleID)) - 1;
    if (model < 0 || model >= static_cast<int>(VehicleFactory::PLAYER_END)) {
        ConsoleOut::LogError("Couldn't find car model for vehicle {}", platform::EnumName(zVehicleID));
        return VehicleFactory::PLAYER_START;
    }
    return static_cast<VehicleFactory::eModel>(model);
}

VehicleFactory::eWheelModel CarLooks::GetCarWheel(int zRimVariant) {
    if (zRimVariant < 0 || zRimVariant > 3) {
        ConsoleOut::LogError("Couldn't find wheel for wheel index {}", zRimVariant);
        return VehicleFactory::eWheelModel::_NotSet;
    }
    return static_cast<VehicleFactory::eWheelModel>(static_cast<int>(VehicleFactory::eWheelModel::Set0) + zRimVariant);
}

VehicleFactory::ePaintJob CarLooks::GetCarPaintjob(int zDecalVariant) {
    if (zDecalVariant < 0 || zDecalVariant > 4) {
        ConsoleOut::LogError("Couldn't find paintjob for paintjob index {}", zDecalVariant);
        return VehicleFactory::ePaintJob::_NotSet;
    }
    return static_cast<VehicleFactory::ePaintJob>(static_cast<int>(VehicleFactory::ePaintJob::Default) + zDecalVariant);
}

platform::Color CarLooks::Tint(const std::vector<platform::Color>& zTints, int zIndex) {
    if (zIndex < 0 || zIndex >= static_cast<int>(zTints.size())) return platform::WHITE;
    return zTints[static_cast<size_t>(zIndex)];
}

void ShowShowroomPicture(platform::ui::RawImage* zImage) {
    if (zImage) zImage->SetTexture(std::shared_ptr<platform::Texture>(UIVehicleDisplayManager::GetRenderTexture()));
}

void CarDrag::OnDrag() {
    const auto& touches = platform::Input::Touches();
    if (!touches.empty()) UIVehicleDisplayManager::UpdateDrag(touches.front().deltaPosition);
}

void CarDrag::OnDragEnd() {
    const auto& touches = platform::Input::Touches();
    if (!touches.empty()) UIVehicleDisplayManager::EndDrag(touches.front().deltaPosition);
}

void CarDrag::Wire(platform::Node& zCarImage) {
    auto& trigger = zCarImage.GetOrAdd<platform::ui::EventTrigger>();
    trigger.onBeginDrag = [](platform::ui::PointerEvent&) { OnDrag(); };
    trigger.onDrag = [](platform::ui::PointerEvent&) { OnDrag(); };
    trigger.onEndDrag = [](platform::ui::PointerEvent&) { OnDragEnd(); };
}

void CarSelectView::OnCreate() {
    if (platform::ui::RawImage* image = m_carDisplay) CarDrag::Wire(image->GetNode());
}

void CarSelectView::UpdateData(const VehicleGameData& zData) {
    const eVehicle id = zData.VehicleID();
    if (id != m_lastVehicleID) {
        const Game::VehicleData* car = PlayerCar(id);
        const int decal = car ? car->Decal : 0;
        const int rim = car ? car->Rim : 0;
        const int lighting = car ? car->Lighting : 0;
        const int smoke = car ? car->Smoke : 0;
        UIVehicleDisplayManager::SetActive(true);
        UIVehicleDisplayManager::SetVehicle(CarLooks::GetCarModel(id), CarLooks::GetCarWheel(rim),
                                            CarLooks::GetCarPaintjob(decal),
                                            CarLooks::Tint(zData.LightsTint(), lighting));
        UIVehicleDisplayManager::SetSmoke(CarLooks::Tint(zData.SmokesTint(), smoke));
        ShowShowroomPicture(m_carDisplay);
        if (StarLevelView* stars = m_starLevelView) stars->SetStarLevel(car ? car->GetStarLevel() : 0);
        if (platform::ui::Text* name = m_vehicleName)
            name->SetText(Game::GameDataHelper::GetVehicleDisplayNameFromID(id));
    }
    m_lastVehicleID = id;
}

void CarSelectView::AfterLastRefresh() {
    if (platform::ui::RawImage* image = m_carDisplay) image->SetTexture(std::shared_ptr<platform::Texture>());
    m_lastVehicleID = eVehicle::none;
}

void CarSelectView::SetActive(bool zActive) {
    if (platform::Node* container = m_container) container->SetActive(zActive);
}

CarSelectView& BuildCarSelectView(platform::Node& zParent) {
    platform::Node& container = theme::Stretched(zParent, "CarSelect");
    platform::Node& glow = theme::Placed(container, "FloorGlow", {0.5f, 0.0f}, {0.0f, 160.0f}, {0.0f, 150.0f});
    platform::ui::RectOf(glow).SetAnchors({0.08f, 0.0f}, {0.92f, 0.0f});
    theme::Panel(glow, FLOOR_GLOW);
    platform::Node& image = theme::Stretched(container, "CarDisplay");
    platform::ui::RectOf(image).Stretch(0.0f, 0.0f, 0.0f, NAME_HEIGHT + STAR_SIZE);
    auto& display = image.Add<platform::ui::RawImage>();
    platform::Node& name = theme::Placed(container, "VehicleName", {0.5f, 1.0f}, {900.0f, NAME_HEIGHT});
    auto& nameText = theme::Label(name, "", theme::eType::heading);
    platform::Node& starsSlot =
        theme::Placed(container, "Stars", {0.5f, 1.0f}, {600.0f, STAR_SIZE}, {0.0f, -NAME_HEIGHT});
    StarLevelView& stars = GaragePopups::StarRow(starsSlot);
    auto& view = container.Add<CarSelectView>();
    view.m_container = &container;
    view.m_vehicleName = &nameText;
    view.m_starLevelView = &stars;
    view.m_carDisplay = &display;
    return view;
}

}  // namespace Tessarine
