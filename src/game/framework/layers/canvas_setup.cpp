#include "game/framework/layers/canvas_setup.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Tessarine {

void CanvasSetup::Bind(platform::Node& zCanvas, eLook zLook) {
    platform::ui::RectOf(zCanvas);
    zCanvas.GetOrAdd<platform::ui::Canvas>();
    if (zLook != eLook::dimmed || zCanvas.Find("Dimmer")) return;
    platform::Node& dimmer = zCanvas.AddChild("Dimmer");
    platform::ui::RectOf(dimmer).Stretch();
    dimmer.SetSiblingIndex(0);
    dimmer.Add<platform::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, DIMMER_ALPHA});
}

void CanvasSetup::SetSortOrder(platform::Node& zCanvas, int zOrder) {
    platform::ui::RectOf(zCanvas);
    zCanvas.GetOrAdd<platform::ui::Canvas>().SetSortOrder(zOrder);
}

int CanvasSetup::SortOrder(const platform::Node& zCanvas) {
    const auto* canvas = zCanvas.Get<platform::ui::Canvas>();
    return canvas ? canvas->SortOrder() : 0;
}

}  // namespace Tessarine
