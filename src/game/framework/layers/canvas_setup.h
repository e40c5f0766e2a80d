// How the layers set up the canvas of a screen, popup, alert or overlay: its veil and its sort order.
#pragma once

#include "platform/scene/node.h"

namespace Tessarine {

struct CanvasSetup {
    static constexpr float DIMMER_ALPHA = 0.5f;

    enum class eLook { plain, dimmed };
    // Makes the node a canvas covering the screen; a dimmed one gets a black veil beneath its own elements.
    static void Bind(platform::Node& zCanvas, eLook zLook);
    static void SetupCanvas(platform::Node& zCanvas);
    // The black veil; a second call adds none.
    static void SetCanvasDimmer(platform::Node& zCanvas);
    // Canvases draw in this order; the plane distance of 3000 minus it has no use with a flat interface.
    static void SetupCanvasSortOrder(platform::Node& zCanvas, int zOrder);
    // 0 for a node that is no canvas.
    static int SortOrder(const platform::Node& zCanvas);
};

}  // namespace Tessarine
