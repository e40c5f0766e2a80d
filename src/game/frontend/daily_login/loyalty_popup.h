// The daily log-in reward popup: the whole cycle of daily rewards as day tiles, the days already collected in the
// current run greyed, today's tile lit, and one button that claims today's reward and closes the popup.
#pragma once

#include <memory>
#include <vector>

#include "game/backend/meta_engine.h"
#include "game/data/records/catalogue_records.h"
#include "game/framework/layers/popups.h"
#include "game/services/ui_atlas.h"
#include "game/services/ui_sprite.h"
#include "platform/scene/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// Not dismissed by the back key: the reward is claimed or the popup stays.
struct LoyaltyPopupParams final : PopupParams {
    LoyaltyPopupParams() : PopupParams(ePopupTypes::loyalty, false) {}
};

// One day of the cycle.
class LoyaltyRewardItemState {
public:
    // zSuccessive is the player's count of successive daily rewards; zTotal the length of the cycle.
    LoyaltyRewardItemState(int zRewardIndex, const Game::DailyLoyaltyItem& zReward, int zSuccessive, int zTotal);

    int RewardIndex() const { return m_rewardIndex; }
    const Atlas::UISpriteDetails& Sprite() const { return m_sprite; }
    int Quantity() const { return m_quantity; }
    bool Focused() const { return m_focused; }
    bool Collected() const { return m_collected; }
    void SetRewardIndex(int zIndex) { m_rewardIndex = zIndex; }
    void SetSprite(Atlas::UISpriteDetails zSprite) { m_sprite = std::move(zSprite); }
    void SetQuantity(int zQuantity) { m_quantity = zQuantity; }
    void SetFocused(bool zFocused) { m_focused = zFocused; }
    void SetCollected(bool zCollected) { m_collected = zCollected; }

private:
    int m_rewardIndex = 0;  // 0-based day
    Atlas::UISpriteDetails m_sprite;
    int m_quantity = 0;
    bool m_focused = false;  // today's tile
    bool m_collected = false;
};

// A snapshot taken when the popup opens; it is not refreshed while shown.
class LoyaltyPopupState final : public PopupState<ePopupTypes::loyalty, LoyaltyPopupParams> {
public:
    explicit LoyaltyPopupState(std::shared_ptr<const LoyaltyPopupParams> zParams);
    const std::vector<LoyaltyRewardItemState>& Rewards() const { return m_rewards; }

private:
    std::vector<LoyaltyRewardItemState> m_rewards;  // in catalogue order
};

class LoyaltyPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::loyalty; }
    LoyaltyPopupState* State() const;
    void Collect();
    // Whatever the outcome: a failed claim stays collectable, so the popup comes back on the next visit home.
    void OnCollectComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
};

struct LoyaltyPopupCollectEvent;

class LoyaltyPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(LoyaltyPopupCollectEvent& zEvent);
};

using LoyaltyPopupEventBase = EventArea<PopupsEventBase, LoyaltyPopupEventProcessor>;

struct LoyaltyPopupCollectEvent final : UserInput<LoyaltyPopupCollectEvent, LoyaltyPopupEventBase> {};

class LoyaltyRewardItemView final : public platform::Component {
public:
    // A day to come, and a day already collected: the same card, its colour drained.
    static constexpr platform::Color TILE_COLOUR = platform::Rgb(0x2B3552);
    static constexpr platform::Color COLLECTED_COLOUR = platform::Rgb(0x151A26, 0.9f);

    void UpdateView(const LoyaltyRewardItemState& zState);

    platform::Ref<platform::ui::Image> m_background;
    platform::Ref<platform::Node> m_focusBackground;
    platform::Ref<platform::ui::Text> m_dayLabel;
    platform::Ref<Atlas::UISprite> m_iconSprite;
    platform::Ref<platform::ui::Text> m_quantityLabel;
};

class LoyaltyPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::loyalty; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // the days are drawn before the first frame
    void OnHide() override { PopupBase::OnHide(); }

    std::vector<platform::Ref<LoyaltyRewardItemView>> m_rewardViews;  // the template's day tiles
};

class LoyaltyPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zCollect);
    static void OnCollectButton();

private:
    platform::Ref<platform::ui::Button> m_collectButton;
};

}  // namespace Tessarine
