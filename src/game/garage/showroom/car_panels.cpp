#include "game/garage/showroom/car_panels.h"

#include <algorithm>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/garage/garage_model.h"
#include "game/garage/showroom/showroom.h"
#include "game/shell/theme/theme.h"
#include "platform/input/input.h"
#include "platform/ui/events.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {
namespace {

using eVehicle = Game::VehicleTypes::eVehicle;

constexpr float NAME_HEIGHT = 110.0f;  // canvas units
constexpr float STAR_SIZE = 64.0f;
constexpr float PICTURE_ASPECT = 1.48f;    // the showroom texture's width over its height
constexpr float PRE_RACE_TOP = 10.0f;      // a pre-race car panel's edge
constexpr float PRE_RACE_BOTTOM = 150.0f;  // its own name and change-car row
// Where the car turns in the framed showroom picture (uv from the top left): the whole width, which its side needs
// when it is turned across the view, and from above its roof to the turntable's near edge. A pre-race panel has
// little height to spare, so it leaves out the empty sky above and gives the car the width that this frees.
constexpr platform::ui::Rect PRE_RACE_WINDOW{{0.0f, 0.14f}, {1.0f, 0.97f}};

const Game::VehicleData* PlayerCar(eVehicle zVehicleID) {
    return Game::MetaData::Instance().User().Garage().GetVehicle(zVehicleID);
}

}  // namespace

void ShowShowroomPicture(platform::ui::RawImage* zImage) {
    if (zImage) zImage->SetTexture(std::shared_ptr<platform::Texture>(UIVehicleDisplayManager::GetRenderTexture()));
}

platform::ui::Rect ShowroomWindow(const platform::ui::Rect& zWindow, float zAspect) {
    constexpr float FRAMED = UIVehicleDisplayManager::FRAMED_ASPECT;
    if (zAspect <= 0.0f) return zWindow;
    const platform::Vec2 squeeze =
        zAspect < FRAMED ? platform::Vec2{1.0f, zAspect / FRAMED} : platform::Vec2{FRAMED / zAspect, 1.0f};
    const platform::Vec2 centre{0.5f};
    return {centre + (zWindow.min - centre) * squeeze, centre + (zWindow.max - centre) * squeeze};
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

void CarSelectView::Wire() {
    if (platform::ui::RawImage* image = m_carDisplay) CarDrag::Wire(image->GetNode());
}

void CarSelectView::UpdateData(const VehicleGameData& zData) {
    const eVehicle id = zData.VehicleID();
    if (id != m_lastVehicleID) {
        using Helper = Game::GameDataHelper;
        const Game::VehicleData* car = PlayerCar(id);
        const int decal = car ? car->Decal : 0;
        const int rim = car ? car->Rim : 0;
        const int lighting = car ? car->Lighting : 0;
        const int smoke = car ? car->Smoke : 0;
        UIVehicleDisplayManager::SetActive(true);
        UIVehicleDisplayManager::SetVehicle(Helper::GetCarModel(id), Helper::GetCarWheel(rim),
                                            Helper::GetCarPaintjob(decal), Helper::GetCarLighting(id, lighting));
        UIVehicleDisplayManager::SetSmoke(Helper::GetCarSmoke(id, smoke));
        ShowShowroomPicture(m_carDisplay);
        if (platform::ui::RawImage* image = m_carDisplay) {
            const auto picture = UIVehicleDisplayManager::GetRenderTexture();
            const float aspect =
                picture && picture->Height() > 0 ? static_cast<float>(picture->Width()) / picture->Height() : 0.0f;
            image->SetUvRect(ShowroomWindow(m_window, aspect));
        }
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

CarSelectView& BuildCarSelectView(platform::Node& zParent, const CarPreviewFrame& zFrame) {
    platform::Node& container = theme::Stretched(zParent, "CarSelect");
    // The picture keeps the shape of the part of the showroom's that it shows, as large as the free part of the
    // panel allows.
    const float aspect = PICTURE_ASPECT * zFrame.window.Width() / zFrame.window.Height();
    const platform::Vec2 panel = platform::ui::RectOf(zParent).Size();
    const float free = std::max(panel.y - zFrame.top - zFrame.bottom, 0.0f);
    const float width = std::min(free * aspect, panel.x);
    const platform::Vec2 size{width, width / aspect};
    const float centre = (zFrame.bottom - zFrame.top) / 2.0f;
    platform::Node& image = theme::Placed(container, "CarDisplay", {0.5f, 0.5f}, size, {0.0f, centre});
    auto& display = image.Add<platform::ui::RawImage>();
    auto& view = container.Add<CarSelectView>();
    view.m_container = &container;
    view.m_carDisplay = &display;
    view.m_window = zFrame.window;
    if (zFrame.withName) {
        platform::Node& name = theme::Placed(container, "VehicleName", {0.5f, 1.0f}, {panel.x, NAME_HEIGHT});
        view.m_vehicleName = &theme::Label(name, "", theme::eType::heading);
    }
    // Under the name, or in the panel's top corner beside the picture when the panel has its own name. A panel taller
    // than the picture needs (a tall phone's) centres the picture, so the stars come down to its top and stay with the
    // car.
    const float starsWidth = StarLevelView::STAR_COUNT * STAR_SIZE * 1.1f;
    const float pictureTop = (panel.y - size.y) / 2.0f - centre;  // below the panel's top
    platform::Node& starsSlot =
        zFrame.withName ? theme::Placed(container, "Stars", {0.5f, 1.0f}, {starsWidth, STAR_SIZE}, {0.0f, -NAME_HEIGHT})
                        : theme::Placed(container, "Stars", {0.0f, 1.0f}, {starsWidth, STAR_SIZE},
                                        {theme::SPACING, -std::max(theme::SPACING, pictureTop)});
    view.m_starLevelView = &GaragePopups::StarRow(starsSlot);
    view.Wire();
    return view;
}

namespace {
CarSelectView& PreRaceView(platform::Node& zPanel) {
    if (CarSelectView* found = zPanel.GetInChildren<CarSelectView>()) return *found;
    return BuildCarSelectView(zPanel, {PRE_RACE_TOP, PRE_RACE_BOTTOM, false, PRE_RACE_WINDOW});
}

std::shared_ptr<const VehicleGameData> CarAt(int zDisplayIndex) {
    return Game::GameData::Instance().Vehicles.GetVehicle(
        Game::GameDataHelper::GetVehicleForDisplayIndex(zDisplayIndex));
}
}  // namespace

void SetUpPreRaceCarPreview(platform::Node& zPanel, int zDisplayIndex) {
    if (const auto car = CarAt(zDisplayIndex)) PreRaceView(zPanel).BeforeFirstRefresh(*car);
}

void RefreshPreRaceCarPreview(platform::Node& zPanel, int zDisplayIndex) {
    if (const auto car = CarAt(zDisplayIndex)) PreRaceView(zPanel).RefreshView(*car);
}

void TearDownPreRaceCarPreview(platform::Node& zPanel) {
    if (CarSelectView* found = zPanel.GetInChildren<CarSelectView>()) found->AfterLastRefresh();
}

}  // namespace Tessarine
