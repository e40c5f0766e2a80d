// How the layers set up the canvas of a screen, popup, alert or overlay: its camera, scale, dimmer and sort order.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

// The canvas's place among the layers; the interface kit draws canvases in this order.
class CanvasSortOrder final : public platform::Component {
public:
    int m_sortOrder = 0;
    bool m_isDimmed = false;  // a black veil at half opacity over everything below
};

struct CanvasSetup {
    enum class eLook { plain, dimmed };
    static void Bind(platform::Node& zCanvas, eLook zLook);
    static void SetSortOrder(platform::Node& zCanvas, int zOrder);
    static int SortOrder(const platform::Node& zCanvas);
};

}  // namespace Tessarine
