#include "game/garage/popup_parts.h"

#include "game/framework/theme/frames.h"
#include "game/framework/ui_kit/currency_view.h"
#include "game/garage/garage_controller.h"

namespace Tessarine {

namespace {
constexpr float BAR_RIM = 6.0f;  // canvas units of track showing round the fill
}

const std::vector<platform::Ref<Atlas::UISprite>>& StarLevelView::GetStars() {
    if (!m_collected) {
        m_collected = true;
        for (Atlas::UISprite* sprite : GetNode().GetAllInChildren<Atlas::UISprite>()) m_stars.emplace_back(sprite);
    }
    return m_stars;
}

void StarLevelView::SetStarLevel(int zLevel) {
    const auto& stars = GetStars();
    for (size_t i = 0; i < stars.size(); ++i) {
        if (Atlas::UISprite* star = stars[i].Get()) {
            star->SetSprite(Atlas::UIAtlas::eAtlases::IconAtlas,
                            static_cast<int>(i) <= zLevel ? "icon_star" : "icon_star_bg");
        }
    }
}

namespace GaragePopups {

using namespace theme;
using platform::Node;

void DismissIfOpen(ePopupTypes zType) {
    const PopupBaseState* state = StateManager::Common().Popups().GetActiveState(zType);
    if (state && state->Phase() != ePopupPhase::DISMISSED) {
        EventProcessor::TriggerEvent(ChangePopupPhaseEvent(zType, ePopupPhase::DISMISSED));
    }
}

void RefreshGarage(bool zAfterPurchase) {
    if (!CurrentGarageState()) return;
    EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(zAfterPurchase));
    EventProcessor::TriggerEvent(GarageModeRefreshInventoryEvent());
}

Shell PopupShell(std::string zName, float zCardHeight) {
    Node& root = Node::Create(std::move(zName));
    Frame frame = DialogFrame(root);
    return {root, PopupCard(frame.panel, "", zCardHeight)};
}

Atlas::UISprite& Icon(Node& zNode, Atlas::UIAtlas::eAtlases zAtlas, std::string_view zSprite) {
    auto& icon = zNode.Add<Atlas::UISprite>();
    icon.SetSprite(zAtlas, zSprite);
    icon.SetPreserveAspect(true);
    return icon;
}

platform::ui::Slider& LevelBar(Node& zNode, platform::Color zFill, platform::ui::Image** oFillImage) {
    Panel(zNode, NEUTRAL);
    Node& fill = Stretched(zNode, "Fill", BAR_RIM);
    platform::ui::Image& image = Panel(fill, zFill);
    if (oFillImage) *oFillImage = &image;
    auto& slider = zNode.Add<platform::ui::Slider>();
    slider.SetFillRect(&platform::ui::RectOf(fill));
    slider.SetInteractable(false);
    return slider;
}

StarLevelView& StarRow(Node& zNode) {
    const float size = platform::ui::RectOf(zNode).Size().y;
    for (int i = 0; i < StarLevelView::STAR_COUNT; ++i) {
        const float x = (static_cast<float>(i) - (StarLevelView::STAR_COUNT - 1) / 2.0f) * size * 1.1f;
        Icon(Placed(zNode, "Star", {0.5f, 0.5f}, {size, size}, {x, 0.0f}), Atlas::UIAtlas::eAtlases::IconAtlas,
             "icon_star_bg");
    }
    return zNode.Add<StarLevelView>();
}

CurrencyView& PriceTag(Node& zParent, std::string zName, platform::Vec2 zOffset, float zWidth) {
    Node& node = Placed(zParent, std::move(zName), {0.5f, 0.5f}, {zWidth, TypeSize(eType::figure) * 1.4f}, zOffset);
    return Currency(node, eType::figure);
}

}  // namespace GaragePopups
}  // namespace Tessarine
