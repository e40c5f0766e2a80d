// The race's rewards on the results screens: the tile that pops in for one reward, the crate tile whose bar fills
// with the shards won, the Endless panel that reveals them one after another, and the claim-reward popup that shows
// a challenge medal with its gold.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "game/framework/layers/popups.h"
#include "game/race/session_state.h"
#include "game/services/ui_sprite.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

class CurrencyView;

// The animator states of a reward tile and of a score row: it pops in, counts, then rests.
struct RevealStates {
    static constexpr const char* HIDDEN = "Hidden";  // before the reveal
    static constexpr const char* INTRO = "Intro";
    static constexpr const char* UPDATE = "Update";
    static constexpr const char* VISIBLE = "Visible";
};

class RewardItemView : public platform::Component {
public:
    using eRewards = Game::RewardsGameData::eRewards;

    void BeforeFirstRefresh(const Game::RewardItemState& zState);
    // Called each frame by its panel on the one tile being revealed; follows the tile's animator.
    void RefreshView(float zDeltaTime);
    void Skip();

    virtual void OnUpdate(float zProgress);
    virtual void OnVisible();
    virtual void OnSkip() {}

    bool IsUpdating() const { return m_isUpdating; }
    float GetProgress() const { return m_progress; }
    bool IntroComplete() const { return m_isIntroComplete; }
    bool CompleteAndHidden() const;
    eRewards RewardID() const { return m_rewardID; }
    int BonusValue() const { return m_bonusValue; }
    bool Played() const { return m_played; }
    bool Skipped() const { return m_skipped; }

    platform::Ref<platform::Node> m_container;  // the animated part, hidden before and after the reveal
    platform::Ref<Atlas::UISprite> m_rewardIcon;
    platform::Ref<platform::ui::Text> m_rewardQuantityLabel;
    platform::Ref<platform::anim::Animator> m_introAnimation;

protected:
    void SetContainerShown(bool zShown);
    bool ContainerShown() const;

    bool m_isUpdating = false;
    float m_progress = 0.0f;  // 0..1 through the count
    bool m_isIntroComplete = false;

private:
    eRewards m_rewardID = eRewards::none;
    int m_bonusValue = 0;
    bool m_played = false;
    bool m_skipped = false;
};

// The crate with its bar of shards; it stays on screen once revealed.
class CrateResultRewardItemView final : public RewardItemView {
public:
    void SetFillIcon(const Atlas::UISpriteDetails& zSprite, float zFill);
    void SetFillProgress(float zFill);
    float FillProgress() const;
    void OnVisible() override;
    void OnSkip() override;

    platform::Ref<Atlas::UISprite> m_fillIcon;
    platform::Ref<platform::ui::Slider> m_fillSlider;

private:
    void Rest();
};

// The rewards of a results screen: a wait for the reply, then the tiles one by one. On the Endless screen the crates
// and shards go to its crate tile, revealed last; without one (Classic) they are tiles like the others.
class RewardsView : public platform::Component {
public:
    void BeforeFirstRefresh(const Game::GameSessionStateBase& zSession, int zSortOrder);
    void RefreshView(const Game::GameSessionStateBase& zSession, bool zScoreIntroComplete, bool zRewardSkipped,
                     float zDeltaTime);
    void AfterLastRefresh();
    const std::vector<platform::Ref<RewardItemView>>& RewardViews() const { return m_rewardViews; }

    platform::Ref<platform::Node> m_waitingObj;
    platform::Ref<platform::anim::Animator> m_waitingAnimation;
    platform::Ref<platform::Node> m_offlineContainer;
    platform::Template m_rewardItemTemplate;
    platform::Ref<platform::Node> m_container;
    platform::Ref<platform::Node> m_rewardTitle;
    platform::Ref<CrateResultRewardItemView> m_crateRewardItemView;  // a fixed tile of the Endless screen
    // The card behind it all, shown only while it holds something: the wait, the offline notice or a tile. A race
    // that asked for no reward has none of them, and shows no empty card.
    platform::Ref<platform::Node> m_panel;

protected:
    // Whether a reward of the session is shown at all.
    virtual bool ShowsReward(const Game::RewardItemState&) const { return true; }

private:
    void GenerateRewards(const Game::GameSessionStateBase& zSession);
    void ShowPanelWhenFilled();
    // True once every reward's tile has played and rested.
    bool UpdateRewardsDisplays(const Game::GameSessionStateBase& zSession);
    RewardItemView* FindView(Game::RewardsGameData::eRewards zReward) const;

    std::vector<platform::Ref<RewardItemView>> m_rewardViews;
    bool m_areRewardsGenerated = false;
};

// Classic's rewards: every reward a plain tile.
using ClassicRewardsView = RewardsView;

// A challenge's gold is claimed through its popup, never shown as a tile.
class ChallengeRewardsView final : public RewardsView {
protected:
    bool ShowsReward(const Game::RewardItemState& zReward) const override;
};

// The tiles' shared look, for every results screen: a template of one tile and the states of its animator.
void BuildRewardTile(platform::Node& zNode);
// The same tile in the Classic screens' flat retro colours.
void BuildRetroRewardTile(platform::Node& zNode);
// The crate tile, a fixed part of a results screen, on zNode of that size.
CrateResultRewardItemView& BuildCrateRewardTile(platform::Node& zNode, float zWidth, float zHeight);
std::shared_ptr<const platform::anim::AnimatorController> RevealAnimator(const std::string& zCard,
                                                                         const std::string& zBurst);
// A stopped animator with those reveal states on zNode, and beside it the View that plays them on zContainer.
template <class View>
View& AddRevealView(platform::Node& zNode, platform::Node& zContainer, const std::string& zCard,
                    const std::string& zBurst) {
    auto& animator = zNode.Add<platform::anim::Animator>();
    animator.SetController(RevealAnimator(zCard, zBurst));
    animator.speed = 0.0f;
    auto& view = zNode.Add<View>();
    view.m_container = &zContainer;
    view.m_introAnimation = &animator;
    return view;
}
// The waiting spinner's single looping state "Loop".
std::shared_ptr<const platform::anim::AnimatorController> WaitingAnimator(const std::string& zSpinner);

// Claim-reward popup

struct ClaimRewardPopupParams final : PopupParams {
    using eMedal = Game::ChallengeGameData::eChallengeMedals;
    using eCurrency = Game::GameDataTypes::eCurrency;
    ClaimRewardPopupParams(eMedal zMedal, eCurrency zCurrency, int zQuantity)
        : PopupParams(ePopupTypes::claimReward, true), Medal(zMedal), Currency(zCurrency), Quantity(zQuantity) {}
    const eMedal Medal;
    const eCurrency Currency;
    const int Quantity;
};

class ClaimRewardPopupState final : public PopupState<ePopupTypes::claimReward, ClaimRewardPopupParams> {
public:
    explicit ClaimRewardPopupState(std::shared_ptr<const ClaimRewardPopupParams> zParams);
    std::string RewardTitle;
    Atlas::UISpriteDetails MedalIcon;
    ClaimRewardPopupParams::eCurrency Currency = ClaimRewardPopupParams::eCurrency::None;
    int Quantity = 0;
};

class ClaimRewardPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::claimReward; }
};

class ClaimRewardPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::claimReward; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override;

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<Atlas::UISprite> m_medalIcon;
    platform::Ref<CurrencyView> m_rewardView;
};

class ClaimRewardPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss);

private:
    platform::Ref<platform::ui::Button> m_dismissButton;
};

ClaimRewardPopup& BuildClaimRewardPopup();

}  // namespace Tessarine
