/*
 * Fills the shared PreRaceCarPreview with a factory that makes new garage parameters on each call
 * and with the functions that set up, refresh and tear down the preview.
 */
#include "game/garage/garage_model.h"
#include "game/garage/showroom/car_panels.h"
#include "game/race/pre_race/race_pickers.h"
#include "game/title/screen_links.h"

namespace Tessarine {

void WireCarPreviewLinks() {
    PreRaceCarPreview& preview = PreRaceCarPreview::Instance();
    preview.garageParams = [] { return std::make_shared<GarageModeParams>(); };
    preview.setUp = &SetUpPreRaceCarPreview;
    preview.refresh = &RefreshPreRaceCarPreview;
    preview.tearDown = &TearDownPreRaceCarPreview;
}

}  // namespace Tessarine
