// What the car panels share: the car image that turns the showroom car under the finger, and the race screens' car
// preview that shows a car as it is equipped.
#pragma once

#include "game/data/vehicle_catalogue.h"
#include "game/garage/popup_parts.h"
#include "game/services/ui_sprite.h"
#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tessarine {

using VehicleGameData = Game::VehicleGameData;

// Hands a drag on the car image to the showroom: the first touch's movement turns the car.
struct CarDrag {
    static void OnDrag();
    static void OnDragEnd();
    // Adds the event trigger for begin-drag, drag and end-drag to the image's object.
    static void Wire(platform::Node& zCarImage);
};

// Puts the showroom's picture into a car image, or clears it when no showroom exists. The showroom camera already
// draws it with its top row first, so the image shows it as it would any picture.
void ShowShowroomPicture(platform::ui::RawImage* zImage);

// The race screens' car preview: the name, the stars and the showroom car with its equipped variants.
class CarSelectView final : public platform::Component {
public:
    void BeforeFirstRefresh(const VehicleGameData& zData) { UpdateData(zData); }
    void RefreshView(const VehicleGameData& zData) { UpdateData(zData); }
    // Rebuilds the showroom only when the car differs from the one last shown.
    void UpdateData(const VehicleGameData& zData);
    // When the screen closes: the next refresh shows its car again.
    void AfterLastRefresh();
    void SetActive(bool zActive);

    // Binds its controls; a builder calls it again once it has set the fields.
    void Wire();
    void OnCreate() override { Wire(); }

    platform::Ref<platform::Node> m_container;
    platform::Ref<platform::ui::Text> m_vehicleName;
    platform::Ref<StarLevelView> m_starLevelView;
    platform::Ref<platform::ui::RawImage> m_carDisplay;
    // The part of the framed showroom picture that the image shows, in uv from the top left.
    platform::ui::Rect m_window{{0.0f, 0.0f}, {1.0f, 1.0f}};

private:
    Game::VehicleTypes::eVehicle m_lastVehicleID = Game::VehicleTypes::eVehicle::none;
};

// zWindow, a part of the framed showroom picture, as uv of a showroom picture zAspect wide for each unit of height:
// the camera keeps the framed view's width on a taller picture and its height on a wider one.
platform::ui::Rect ShowroomWindow(const platform::ui::Rect& zWindow, float zAspect);

// Where the preview sits in its panel: canvas units kept clear at the top and the bottom, and whether it shows the
// car's name itself.
struct CarPreviewFrame {
    float top = 0.0f;
    float bottom = 0.0f;
    bool withName = true;
    platform::ui::Rect window{{0.0f, 0.0f}, {1.0f, 1.0f}};  // see CarSelectView::m_window
};
// The preview's objects under zParent, which must have its size: the stars, the name when asked, and the picture.
CarSelectView& BuildCarSelectView(platform::Node& zParent, const CarPreviewFrame& zFrame);
// The pre-race screens' car preview in their car panel zPanel, for the car at zDisplayIndex in the display order.
void SetUpPreRaceCarPreview(platform::Node& zPanel, int zDisplayIndex);
void RefreshPreRaceCarPreview(platform::Node& zPanel, int zDisplayIndex);
void TearDownPreRaceCarPreview(platform::Node& zPanel);

}  // namespace Tessarine
