// The crate popups: buying a crate for gold, and opening crates, where the backend's rewards are revealed one card
// at a time over the opened crate, then summed up. Each has its params, state, events, processor, controller, view and
// inputs; the opening also drives the crate's, the card's and the badge's animators by state name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/backend/meta_engine.h"
#include "game/data/records/game_types.h"
#include "game/data/records/refresh_records.h"
#include "game/framework/layers/popups.h"
#include "game/services/ui_atlas.h"
#include "game/services/ui_sprite.h"
#include "game/shell/theme/sparkles.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Tessarine {

// A forward declaration is enough for the reference held below; code that calls the view includes
// currency_view.h itself.
class CurrencyView;
using eCrate = Game::CratesGameData::eCrate;

// Crate purchase

struct BuyCratePopupParams final : PopupParams {
    explicit BuyCratePopupParams(eCrate zCrateID) : PopupParams(ePopupTypes::buyCrate, true), CrateID(zCrateID) {}
    const eCrate CrateID;
};

// A snapshot taken when the popup is created. Its members are const, so a later change in the game
// data does not reach the title, picture or price on show.
class BuyCratePopupState final : public PopupState<ePopupTypes::buyCrate, BuyCratePopupParams> {
public:
    explicit BuyCratePopupState(std::shared_ptr<const BuyCratePopupParams> zParams);
    // Must stay declared before the three members below: members are initialised in declaration
    // order, and each of those is looked up by this id.
    const eCrate CrateID;
    const Atlas::UISpriteDetails Sprite;  // the closed crate
    const std::string Title;
    // For display only; Buy() reads the current price for its own check.
    const int Cost;  // gold
};

// Keeps no fields of its own: each call fetches the active state, so it must allow for there being
// none.
class BuyCratePopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::buyCrate; }
    const BuyCratePopupState* State() const;
    void Buy();
    void OnNotEnoughGoldDismissed() {}  // the alert closes; the popup stays open
    void OnNotEnoughGoldGoToStore();
    static BuyCratePopupController* Find();
};

// Declared ahead because the processor's handler names the event, while the event's base in turn
// names the processor.
struct BuyCratePopupBuyEvent;

class BuyCratePopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(BuyCratePopupBuyEvent& zEvent);
};

using BuyCratePopupEventBase = EventArea<PopupsEventBase, BuyCratePopupEventProcessor>;
struct BuyCratePopupBuyEvent final : UserInput<BuyCratePopupBuyEvent, BuyCratePopupEventBase> {};

// Shows the state and decides nothing. BuildBuyCratePopup sets the references after adding the
// component, so they must be tested before use.
class BuyCratePopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::buyCrate; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // the picture and price are set before the first frame

    platform::Ref<platform::ui::Text> m_title;
    platform::Ref<Atlas::UISprite> m_crateIcon;
    platform::Ref<CurrencyView> m_costView;
    platform::Ref<platform::ui::Text> m_description;
};

// The handlers are static so that they can be passed as plain function pointers, and they reach
// the controller only by raising events.
class BuyCratePopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zDismiss, platform::ui::Button* zBuy);
    static void OnBuyPressed();
    static void OnDismissPressed();
};

// Crate opening

struct OpenCratePopupParams final : PopupParams {
    // The garage passes the crates owned of that kind and false; the race results 1 and false; a purchase 1 and true.
    OpenCratePopupParams(eCrate zCrateID, int zQuantity, bool zBuy)
        : PopupParams(ePopupTypes::openCrate, false), CrateID(zCrateID), Quantity(zQuantity), IsBought(zBuy) {}
    const eCrate CrateID;
    const int Quantity;
    const bool IsBought;
};

// One reward of the reply, as its cards show it.
class CrateRewardItemState {
public:
    CrateRewardItemState(const std::string& zReward, int zQuantity);
    // The references returned here and by the sprite getters point into this item, so keep the
    // CrateRewards pointer while using them.
    const std::string& Name() const { return m_name; }
    Game::RewardsGameData::eRewards RewardID() const { return m_rewardID; }
    int Quantity() const { return m_quantity; }
    const Atlas::UISpriteDetails& Sprite() const { return m_sprite; }
    bool IsLargeIcon() const { return m_isLargeIcon; }
    const Atlas::UISpriteDetails& RarityBackground() const { return m_rarityBackground; }

    // Blueprints and customisation items fill the card; everything else sits small in it.
    static bool IsLargeIconReward(Game::RewardsGameData::eRewards zReward);

private:
    std::string m_name;
    Game::RewardsGameData::eRewards m_rewardID = Game::RewardsGameData::eRewards::none;
    int m_quantity = 0;
    Atlas::UISpriteDetails m_sprite;
    bool m_isLargeIcon = false;
    Atlas::UISpriteDetails m_rarityBackground;
};
using CrateRewards = std::shared_ptr<const std::vector<CrateRewardItemState>>;

// The writing side of the opening's state, for the controller. The protected destructor, which is
// not virtual, stops anyone deleting the state through this interface.
class IWritableOpenCratePopupState {
public:
    virtual bool GetShowSummary() const = 0;
    virtual void SetShowSummary(bool zValue) = 0;
    virtual bool GetHasReceivedRewards() const = 0;
    virtual void SetHasReceivedRewards(bool zValue) = 0;
    virtual bool GetHasOpenedBox() const = 0;
    virtual void SetHasOpenedBox(bool zValue) = 0;
    virtual int GetCurrentRewardIndex() const = 0;
    virtual void SetCurrentRewardIndex(int zValue) = 0;
    virtual bool GetAnimationComplete() const = 0;
    virtual void SetAnimationComplete(bool zValue) = 0;
    virtual CrateRewards GetRewards() const = 0;
    virtual void SetRewards(CrateRewards zValue) = 0;
    virtual float GetAnimationTimer() const = 0;
    virtual void SetAnimationTimer(float zValue) = 0;

protected:
    ~IWritableOpenCratePopupState() = default;
};

// Holds the progress of one opening. The plain getters serve readers with a const state; the Get
// and Set pairs implement the writable interface over the same fields, so both sides see one set
// of values.
class OpenCratePopupState final : public PopupState<ePopupTypes::openCrate, OpenCratePopupParams>,
                                  public IWritableOpenCratePopupState {
public:
    // The card's "Hide" and "Show" clips in the layout take 0.18 + 0.45 = 0.63 s, just inside
    // this; "Delay" and "Show" take 0.3 + 0.45 = 0.75 s, which is longer. Check it again when
    // those clips change.
    static constexpr float REWARD_ANIMATION_DURATION = 0.66f;         // seconds a reward's reveal counts as running
    // The layout's "Open" clip has its own length of 0.5 s, so a change here does not retime it.
    static constexpr float CRATE_OPENING_ANIMATION_DURATION = 0.33f;  // seconds; nothing waits on it

    explicit OpenCratePopupState(std::shared_ptr<const OpenCratePopupParams> zParams);

    eCrate CrateID() const { return m_crateID; }
    int Quantity() const { return m_quantity; }
    bool IsBought() const { return m_isBought; }
    bool ShowSummary() const { return m_showSummary; }
    bool HasReceivedRewards() const { return m_hasReceivedRewards; }
    bool HasOpenedBox() const { return m_hasOpenedBox; }
    int CurrentRewardIndex() const { return m_currentRewardIndex; }
    bool AnimationComplete() const { return m_animationComplete; }
    float AnimationTimer() const { return m_animationTimer; }
    // Returns the state's own pointer by reference, and it may be null. Copy it to keep the list
    // alive across a later SetRewards.
    const CrateRewards& Rewards() const { return m_rewards; }
    // Gives 0 both before the reply and for an empty reply; only a null Rewards() tells the two
    // apart. The result is an int so that it compares directly with the reward index.
    int RewardCount() const { return m_rewards ? static_cast<int>(m_rewards->size()) : 0; }

    bool GetShowSummary() const override { return m_showSummary; }
    void SetShowSummary(bool zValue) override { m_showSummary = zValue; }
    bool GetHasReceivedRewards() const override { return m_hasReceivedRewards; }
    void SetHasReceivedRewards(bool zValue) override { m_hasReceivedRewards = zValue; }
    bool GetHasOpenedBox() const override { return m_hasOpenedBox; }
    void SetHasOpenedBox(bool zValue) override { m_hasOpenedBox = zValue; }
    int GetCurrentRewardIndex() const override { return m_currentRewardIndex; }
    // Stores the value without a range check, so code that reads a reward by this index must first
    // compare it with RewardCount().
    void SetCurrentRewardIndex(int zValue) override { m_currentRewardIndex = zValue; }
    bool GetAnimationComplete() const override { return m_animationComplete; }
    void SetAnimationComplete(bool zValue) override { m_animationComplete = zValue; }
    CrateRewards GetRewards() const override { return m_rewards; }
    // Replaces the whole list. The vector is const behind the pointer, so holders of the old list
    // keep it unchanged.
    void SetRewards(CrateRewards zValue) override { m_rewards = std::move(zValue); }
    float GetAnimationTimer() const override { return m_animationTimer; }
    void SetAnimationTimer(float zValue) override { m_animationTimer = zValue; }

private:
    eCrate m_crateID = eCrate::none;
    int m_quantity = 0;
    bool m_isBought = false;
    bool m_showSummary = false;
    bool m_hasReceivedRewards = false;
    bool m_hasOpenedBox = false;
    // Counts from zero: with three rewards the last one is index 2.
    int m_currentRewardIndex = 0;
    bool m_animationComplete = false;
    float m_animationTimer = 0.0f;  // seconds
    CrateRewards m_rewards;         // in reply order; null until the reply
};

class OpenCratePopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::openCrate; }
    // A const view for readers: the setters are not const, so they cannot be called through it.
    const OpenCratePopupState* State() const;
    // The same state through its setters. Like State(), it returns a pointer, so test it before
    // writing.
    IWritableOpenCratePopupState* WritableState() const;

    void RequestRewards();
    // Failure comes by the same call as success, so zItems has to be read together with zSuccess.
    void OnCrateReceived(bool zSuccess, const std::vector<Game::CrateItem>& zItems);
    void Next();
    void RevealAll();
    void UpdateAnimation(float zDt);
    static OpenCratePopupController* Find();
};

// Needed before the processor for the same reason as the purchase event above.
struct OpenCratePopupRequestRewardsEvent;
struct OpenCratePopupUpdateAnimationEvent;
struct OpenCratePopupTapEvent;
struct OpenCrateRevealAllEvent;

// The overload is picked by the event's type, so a new event needs a handler here as well as its
// own struct below.
class OpenCratePopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(OpenCratePopupRequestRewardsEvent& zEvent);
    void HandleEvent(OpenCratePopupUpdateAnimationEvent& zEvent);
    void HandleEvent(OpenCratePopupTapEvent& zEvent);
    void HandleEvent(OpenCrateRevealAllEvent& zEvent);
};

using OpenCratePopupEventBase = EventArea<PopupsEventBase, OpenCratePopupEventProcessor>;
// This event and the next are plain events, not user input, because they do not stand for
// something the player pressed; the tap and reveal-all below do.
struct OpenCratePopupRequestRewardsEvent final : Event<OpenCratePopupRequestRewardsEvent, OpenCratePopupEventBase> {};
struct OpenCratePopupUpdateAnimationEvent final : Event<OpenCratePopupUpdateAnimationEvent, OpenCratePopupEventBase> {
    explicit OpenCratePopupUpdateAnimationEvent(float zDt) : DeltaTime(zDt) {}
    // Carried in the event, so that the handler can advance the timer by the time step it is given
    // without reading a clock.
    const float DeltaTime;  // seconds
};
struct OpenCratePopupTapEvent final : UserInput<OpenCratePopupTapEvent, OpenCratePopupEventBase> {};
struct OpenCrateRevealAllEvent final : UserInput<OpenCrateRevealAllEvent, OpenCratePopupEventBase> {};

// The large card for the reward being revealed. Both public methods go through the same Refresh,
// so the first drawing and later ones cannot drift apart.
class CrateRewardItemView final : public platform::Component {
public:
    void BeforeFirstRefresh(const CrateRewardItemState& zState) { Refresh(zState); }
    void RefreshView(const CrateRewardItemState& zState) { Refresh(zState); }

    platform::Ref<platform::Node> m_container;
    platform::Ref<Atlas::UISprite> m_background;
    platform::Ref<Atlas::UISprite> m_rewardIcon;
    // The layout makes this 460 units square against 300 for m_rewardIcon; the item's
    // IsLargeIcon() tells which of the two suits the reward.
    platform::Ref<Atlas::UISprite> m_largeIcon;
    platform::Ref<platform::ui::Text> m_rewardName;
    platform::Ref<platform::Node> m_rewardProgressContainer;
    platform::Ref<platform::ui::Text> m_rewardQuantity;

private:
    void Refresh(const CrateRewardItemState& zState);
};

// The summary's version of the card, without a name or a progress container. Its container is the
// item's own root node, so hiding that hides the entire card.
class CrateRewardItemSmallView final : public platform::Component {
public:
    void BeforeFirstRefresh(const CrateRewardItemState& zState) { Refresh(zState); }
    void RefreshView(const CrateRewardItemState& zState) { Refresh(zState); }

    platform::Ref<platform::Node> m_container;
    platform::Ref<Atlas::UISprite> m_background;
    platform::Ref<Atlas::UISprite> m_rewardIcon;
    platform::Ref<Atlas::UISprite> m_largeIcon;
    platform::Ref<platform::ui::Text> m_rewardQuantity;

private:
    void Refresh(const CrateRewardItemState& zState);
};

// The opening's view. BuildOpenCratePopup fills the public references, and the private fields are
// the view's own record beside the popup's state.
class OpenCratePopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::openCrate; }
    void InitManual() override;
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override;
    void UpdatePopup(const PopupBaseState& zState) override;
    void OnHide() override;
    // Takes the concrete state, while UpdatePopup is handed the base type, so a caller there has
    // to cast first and allow for a mismatch.
    void RefreshView(const OpenCratePopupState& zState);
    void CreateSummary(const OpenCratePopupState& zState);
    CrateRewardItemSmallView* CreateSummaryItem();
    // Static and given its list, so one routine can serve both the background's and the crate's
    // sparkles.
    static void InitParticleSystems(const std::vector<platform::Ref<UiSparkles>>& zSystems, int zSortOrder,
                                    bool zActive);
    // The list holds references, not the cards themselves; test each one before use, as a card can
    // be missing.
    const std::vector<platform::Ref<CrateRewardItemSmallView>>& SummaryItems() const { return m_summaryItems; }

    std::vector<platform::Ref<UiSparkles>> m_backgroundParticles;
    platform::Ref<platform::Node> m_crateCanvas;
    std::vector<platform::Ref<UiSparkles>> m_crateParticles;
    // The "Open" clip turns this node on and m_closeContainer off at the same moment, 0.28 s in.
    // The "Idle" clip sets neither.
    platform::Ref<platform::Node> m_openContainer;
    platform::Ref<Atlas::UISprite> m_openCrate;
    platform::Ref<platform::Node> m_closeContainer;
    platform::Ref<Atlas::UISprite> m_closeCrate;
    // Has the states "Idle", which loops, and "Open". They are played by name, so a state renamed
    // in the layout must be renamed where it is played.
    platform::Ref<platform::anim::Animator> m_crateAnimator;
    platform::Ref<platform::Node> m_rewardsCanvas;
    // Built inactive, so it must be switched on before its count can be seen.
    platform::Ref<platform::Node> m_rewardsGameCounter;
    platform::Ref<platform::ui::Text> m_rewardsRemainingLabels;
    platform::Ref<platform::ui::Text> m_crateNameLabel;
    // Its controller has a single state, "Pulse", which swells the badge to 1.35 times its size
    // and back within 0.3 s.
    platform::Ref<platform::anim::Animator> m_counterAnimator;
    platform::Ref<CrateRewardItemView> m_rewardItem;
    // Of its states, "Delay" and "Hide" lead on to "Show" by themselves, while "Idle" keeps the
    // card scaled to nothing until another state is played.
    platform::Ref<platform::anim::Animator> m_rewardAnimator;
    platform::Ref<platform::Node> m_summaryContainer;
    // Builds one summary card. The grid puts four in a row, 4 x 220 + 3 x 24 = 952 of 1000 units.
    // Two rows under the title need 140 + 2 x 220 + 24 = 604 of 700 units; a third would need 848
    // and run over.
    platform::Template m_summaryTemplate;
    // Refers to the button's node and not to the button, so that hiding it takes the caption
    // along.
    platform::Ref<platform::Node> m_skipAllButton;
    platform::Ref<platform::ui::Text> m_hintLabel;  // what a tap does next

private:
    void DestroySummary();

    std::vector<platform::Ref<CrateRewardItemSmallView>> m_summaryItems;
    bool m_hasSummaryList = false;
    // This and the next two fields start at the same values as a new state's: box not opened,
    // index 0, no rewards. A new view and a new state therefore begin in step.
    bool m_wasOpened = false;
    int m_lastRewardIndex = 0;
    bool m_hadReveivedRewards = false;
    bool m_canPlayArriveSound = false;
};

class OpenCratePopupInputs final : public platform::Component {
public:
    // The layout passes the full-screen tap area as zContinue, so "continue" is a tap wherever no
    // other control takes it.
    void Bind(platform::ui::Button* zContinue, platform::ui::Button* zRevealAll);
    static void OnContinuePressed();
    static void OnRevealAllPressed();
};

// Each builder creates a new root node and returns the popup component on it, with its references
// set and its buttons bound.
BuyCratePopup& BuildBuyCratePopup();
OpenCratePopup& BuildOpenCratePopup();
void RegisterCratePopupStates();
void AddCratePopupProcessors(PopupsEventProcessor& zPopups);
// The class keyword in the parameter declares the holder on the spot, so this header need not
// include its definition. Until the controllers are added, a lookup such as
// BuyCratePopupController::Find() has nothing to return.
void AddCratePopupControllers(class KorvanePopupsControllerHolder& zHolder);

}  // namespace Tessarine
