/*
 * Makes a node into a UI canvas with a rect and a sort order, and on request adds a translucent
 * black layer stretched across it.
 */
#include "game/framework/layers/canvas_setup.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace Tessarine {

void CanvasSetup::Bind(platform::Node& zCanvas, eLook zLook) {
    SetupCanvas(zCanvas);
    if (zLook == eLook::dimmed) SetCanvasDimmer(zCanvas);
}

void CanvasSetup::SetupCanvas(platform::Node& zCanvas) {
    platform::ui::RectOf(zCanvas);
    zCanvas.GetOrAdd<platform::ui::Canvas>();
}

void CanvasSetup::SetCanvasDimmer(platform::Node& zCanvas) {
    // Binding the same canvas again must not add a second layer and darken it twice.
    if (zCanvas.Find("Dimmer")) return;
    platform::Node& dimmer = zCanvas.AddChild("Dimmer");
    platform::ui::RectOf(dimmer).Stretch();
    // Index 0 puts it ahead of the children the canvas already has.
    dimmer.SetSiblingIndex(0);
    dimmer.Add<platform::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, DIMMER_ALPHA});
}

void CanvasSetup::SetupCanvasSortOrder(platform::Node& zCanvas, int zOrder) {
    platform::ui::RectOf(zCanvas);
    zCanvas.GetOrAdd<platform::ui::Canvas>().SetSortOrder(zOrder);
}

int CanvasSetup::SortOrder(const platform::Node& zCanvas) {
    const auto* canvas = zCanvas.Get<platform::ui::Canvas>();
    // A result of 0 can also mean that the node has no canvas.
    return canvas ? canvas->SortOrder() : 0;
}

}  // namespace Tessarine
