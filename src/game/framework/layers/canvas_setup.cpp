#include "game/framework/layers/canvas_setup.h"

namespace Tessarine {

void CanvasSetup::Bind(platform::Node& zCanvas, eLook zLook) {
    zCanvas.GetOrAdd<CanvasLayer>().m_isDimmed = zLook == eLook::dimmed;
}

void CanvasSetup::SetSortOrder(platform::Node& zCanvas, int zOrder) {
    zCanvas.GetOrAdd<CanvasLayer>().m_sortOrder = zOrder;
}

int CanvasSetup::SortOrder(const platform::Node& zCanvas) {
    const auto* layer = zCanvas.Get<CanvasLayer>();
    return layer ? layer->m_sortOrder : 0;
}

}  // namespace Tessarine
