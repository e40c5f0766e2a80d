// How the layers set up the canvas of a screen, popup, alert or overlay: its veil and its sort order.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine {

// A canvas's place among the layers, kept where the layers can read it back.
class CanvasLayer final : public platform::Component {
public:
    int m_sortOrder = 0;
    bool m_isDimmed = false;  // a black veil at half opacity over everything below
};

struct CanvasSetup {
    static constexpr float DIMMER_ALPHA = 0.5f;

    enum class eLook { plain, dimmed };
    static void Bind(platform::Node& zCanvas, eLook zLook);
    // The renderer's plane distance follows as 3000 minus the order.
    static void SetSortOrder(platform::Node& zCanvas, int zOrder);
    static int SortOrder(const platform::Node& zCanvas);
};

}  // namespace Tessarine
