// The crate opening popup: the backend's rewards for a crate, revealed one card at a time over the opened crate and
// then summed up; and the title's lines for both crate popups.
#include "game/frontend/crates/crate_popups.h"

#include <fmt/format.h>

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_controller.h"
#include "game/frontend/reward_links.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "platform/scene/time.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;
using eRewards = Game::RewardsGameData::eRewards;

// Blueprints 2 to 8 and the four customisation kinds, by their reward values 0 to 30.
constexpr uint32_t LARGE_ICON_MASK = 0x7801FC00u;
// A tap that cuts a card's animation short puts the timer here, 0.1 s past the duration, so the
// time test in UpdateAnimation counts the card as finished too.
constexpr float TAP_COMPLETION_TIME = OpenCratePopupState::REWARD_ANIMATION_DURATION + 0.1f;  // seconds
constexpr float ARRIVAL_POINT = 0.99f;  // of the card's "Show", when the arrival cue plays

// Gives null when there is no StateManager, when no state of that type is active, and when the
// active one is of another class, so callers have a single pointer to check.
template <class S>
S* ActiveState(ePopupTypes zType) {
    if (!StateManager::Instance) return nullptr;
    return dynamic_cast<S*>(StateManager::Common().Popups().GetActiveState(zType));
}

void Dismiss(ePopupTypes zType) { EventProcessor::TriggerEvent(ChangePopupPhaseEvent(zType, ePopupPhase::DISMISSED)); }

// False without a StateManager, which lets callers skip their garage refreshes without a check of
// their own.
bool IsGarageShown() { return StateManager::Instance && StateManager::Common().Modes().IsCurrentMode(eMode::Garage); }

void SetShown(const platform::Ref<platform::Node>& zNode, bool zShown) {
    if (platform::Node* node = zNode.Get()) node->SetActive(zShown);
}

// The card views call this twice with the same sprite and opposite flags, so of the normal and the
// large icon one shows and the other is hidden.
void SetIcon(const platform::Ref<Atlas::UISprite>& zIcon, const Atlas::UISpriteDetails& zSprite, bool zShown) {
    if (Atlas::UISprite* icon = zIcon.Get()) {
        icon->SetSprite(zSprite);
        icon->SetNodeActive(zShown);
    }
}
}  // namespace

// Crate opening: states

CrateRewardItemState::CrateRewardItemState(const std::string& zReward, int zQuantity)
    : m_rewardID(GameDataHelper::GetRewardType(zReward)), m_quantity(zQuantity) {
    // Everything the cards display is looked up once here, so a view can refresh on each frame
    // from plain fields.
    m_name = GameDataHelper::GetRewardName(m_rewardID);
    m_sprite = GameDataHelper::GetRewardSprite(m_rewardID);
    // The rarity is looked up from the reward together with its quantity, not from the reward
    // alone.
    m_rarityBackground = GameDataHelper::GetBackgroundForRarity(GameDataHelper::GetItemRarity(m_rewardID, zQuantity));
    m_isLargeIcon = IsLargeIconReward(m_rewardID);
}

// Tests the reward's own bit in the mask, whose set bits are 10 to 16 and 27 to 30: value 12 finds
// a 1 and is large, value 20 finds a 0 and is not.
bool CrateRewardItemState::IsLargeIconReward(eRewards zReward) {
    const int value = static_cast<int>(zReward);
    // The range test has to come before the shift, since shifting a 32-bit value by a negative
    // count or by 32 and more is undefined. Values outside 0 to 30 count as normal icons.
    return value >= 0 && value <= 30 && ((LARGE_ICON_MASK >> value) & 1u) != 0;
}

// The parameters are copied to the base rather than moved, because the body still reads them. Null
// parameters leave the fields at their defaults.
OpenCratePopupState::OpenCratePopupState(std::shared_ptr<const OpenCratePopupParams> zParams) : PopupState(zParams) {
    if (!zParams) return;
    m_crateID = zParams->CrateID;
    m_quantity = zParams->Quantity;
    m_isBought = zParams->IsBought;
}

// Crate opening: controller and processor

const OpenCratePopupState* OpenCratePopupController::State() const {
    // No pointer is kept between calls, as the popup can close between two events; null means
    // there is no crate popup to work on.
    return ActiveState<const OpenCratePopupState>(ePopupTypes::openCrate);
}

IWritableOpenCratePopupState* OpenCratePopupController::WritableState() const {
    return ActiveState<OpenCratePopupState>(ePopupTypes::openCrate);
}

// Static, so the event processor and the network reply can reach the controller without holding a
// pointer to it. Null when there is no game instance.
OpenCratePopupController* OpenCratePopupController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GamePopups().GetController<OpenCratePopupController>(ePopupTypes::openCrate) : nullptr;
}

// Asks the backend for the crate's contents. The reply continues in OnCrateReceived, and until
// then the state has no rewards and Next ignores taps.
void OpenCratePopupController::RequestRewards() {
    const OpenCratePopupState* state = State();
    if (!state) return;
    // Raised before the request goes out, so that a reply arriving at once still lowers it
    // afterwards.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    Audio::OpenSubMenu();
    // The third argument is true for a quantity of exactly 1 and false for any other number.
    OpenCrateMetaEvent request(state->CrateID(), state->IsBought(), state->Quantity() == 1,
                               [](bool zSuccess, const std::vector<Game::CrateItem>& zItems) {
                                   // The controller is looked up again instead of being captured,
                                   // because it may be gone by the time the reply comes.
                                   if (OpenCratePopupController* self = Find()) {
                                       self->OnCrateReceived(zSuccess, zItems);
                                   } else {
                                       // With no controller left to handle the reply, the waiting
                                       // flag must still be lowered here or the game would go on
                                       // waiting.
                                       EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
                                   }
                               });
    EventProcessor::TriggerEvent(request);
}

// Stores the reply in the state, from where the view picks it up at its next refresh. The waiting
// flag is lowered first, so every path out of here, failure included, ends the wait.
void OpenCratePopupController::OnCrateReceived(bool zSuccess, const std::vector<Game::CrateItem>& zItems) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    IWritableOpenCratePopupState* state = WritableState();
    if (!zSuccess) {
        // A failed request closes the popup, unless it has already gone.
        if (state) Dismiss(ePopupTypes::openCrate);
        return;
    }
    if (state) {
        // The list is filled completely before the state gets it, and the backend's order becomes
        // the order of the cards.
        auto rewards = std::make_shared<std::vector<CrateRewardItemState>>();
        rewards->reserve(zItems.size());
        for (const Game::CrateItem& item : zItems) rewards->emplace_back(item.name, item.quantity);
        const bool empty = rewards->empty();
        state->SetRewards(std::move(rewards));
        state->SetHasReceivedRewards(true);
        // Nothing to reveal: straight to the summary, which the next tap closes.
        if (empty) {
            // All three flags are needed: Next tests the box, the animation and the summary in
            // turn, and a flag left false would use up a tap before the one that closes.
            state->SetHasOpenedBox(true);
            state->SetShowSummary(true);
            state->SetAnimationComplete(true);
        }
    }
    // Outside the state check on purpose of the flow: a successful reply refreshes the top bar and
    // the garage even if the popup has closed meanwhile.
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    if (IsGarageShown()) RewardLinks::Call(&RewardLinks::refreshGarageInventory);
}

// Moves the popup on by one step per tap. With two rewards and finished animations, tap 1 opens
// the box on index 0, tap 2 goes to index 1, tap 3 shows the summary and tap 4 closes. A tap
// during an animation only finishes that animation.
void OpenCratePopupController::Next() {
    IWritableOpenCratePopupState* state = WritableState();
    if (!state || !state->GetHasReceivedRewards()) return;
    if (!state->GetHasOpenedBox()) {
        Audio::OpenBox();
        state->SetHasOpenedBox(true);
        // Each new card starts with the flag cleared and the timer at zero, so the next tap
        // completes its animation instead of skipping the card.
        state->SetAnimationComplete(false);
        state->SetAnimationTimer(0.0f);
        state->SetCurrentRewardIndex(0);
        return;
    }
    if (!state->GetAnimationComplete()) {
        state->SetAnimationComplete(true);
        state->SetAnimationTimer(TAP_COMPLETION_TIME);
        return;
    }
    const CrateRewards rewards = state->GetRewards();
    const int count = rewards ? static_cast<int>(rewards->size()) : 0;
    // The last valid index is count - 1, so with three rewards the index advances from 0 and 1,
    // and at 2 the summary follows. A missing list counts as zero.
    if (!state->GetShowSummary() && state->GetCurrentRewardIndex() < count - 1) {
        state->SetAnimationComplete(false);
        state->SetAnimationTimer(0.0f);
        state->SetCurrentRewardIndex(state->GetCurrentRewardIndex() + 1);
        return;
    }
    if (!state->GetShowSummary()) {
        state->SetShowSummary(true);
        return;
    }
    // Refreshed at the closing tap, while the popup is still active; outside the garage there is
    // nothing to refresh.
    if (IsGarageShown()) {
        RewardLinks::Call(&RewardLinks::refreshGarageVehicle, false);
        RewardLinks::Call(&RewardLinks::refreshGarageInventory);
    }
    Dismiss(ePopupTypes::openCrate);
}

// Jumps to the summary from any card. Does nothing once the summary is shown.
void OpenCratePopupController::RevealAll() {
    IWritableOpenCratePopupState* state = WritableState();
    if (!state || state->GetShowSummary()) return;
    state->SetShowSummary(true);
    const CrateRewards rewards = state->GetRewards();
    // One past the last card, so three rewards give index 3. RefreshView leaves through its
    // summary branch before it would use this index.
    state->SetCurrentRewardIndex(rewards ? static_cast<int>(rewards->size()) : 0);
}

// Driven by the event that RefreshView sends while a card is shown, so the timer stands still
// before the box is opened and during the summary.
void OpenCratePopupController::UpdateAnimation(float zDt) {
    IWritableOpenCratePopupState* state = WritableState();
    if (!state) return;
    state->SetAnimationTimer(state->GetAnimationTimer() + zDt);
    if (state->GetAnimationTimer() >= OpenCratePopupState::REWARD_ANIMATION_DURATION) state->SetAnimationComplete(true);
}

// The handlers here look the controller up for each event and drop the event when there is none.
void OpenCratePopupEventProcessor::HandleEvent(OpenCratePopupRequestRewardsEvent&) {
    if (auto* controller = OpenCratePopupController::Find()) controller->RequestRewards();
}
void OpenCratePopupEventProcessor::HandleEvent(OpenCratePopupUpdateAnimationEvent& zEvent) {
    if (auto* controller = OpenCratePopupController::Find()) controller->UpdateAnimation(zEvent.DeltaTime);
}
void OpenCratePopupEventProcessor::HandleEvent(OpenCratePopupTapEvent&) {
    if (auto* controller = OpenCratePopupController::Find()) controller->Next();
}
void OpenCratePopupEventProcessor::HandleEvent(OpenCrateRevealAllEvent&) {
    if (auto* controller = OpenCratePopupController::Find()) controller->RevealAll();
}

// Cards

void CrateRewardItemView::Refresh(const CrateRewardItemState& zState) {
    if (Atlas::UISprite* background = m_background.Get()) background->SetSprite(zState.RarityBackground());
    SetIcon(m_rewardIcon, zState.Sprite(), !zState.IsLargeIcon());
    SetIcon(m_largeIcon, zState.Sprite(), zState.IsLargeIcon());
    if (platform::ui::Text* name = m_rewardName.Get()) name->SetText(zState.Name());
    // Crate rewards have no progress to show, so the card's progress part is switched off at each
    // refresh.
    SetShown(m_rewardProgressContainer, false);
    if (platform::ui::Text* quantity = m_rewardQuantity.Get()) {
        quantity->SetText(fmt::format("x{0}", Extensions::ToNumberString(zState.Quantity())));
    }
}

// The summary's version of the card: same background, icon choice and quantity, but without the
// name.
void CrateRewardItemSmallView::Refresh(const CrateRewardItemState& zState) {
    if (Atlas::UISprite* background = m_background.Get()) background->SetSprite(zState.RarityBackground());
    SetIcon(m_rewardIcon, zState.Sprite(), !zState.IsLargeIcon());
    SetIcon(m_largeIcon, zState.Sprite(), zState.IsLargeIcon());
    if (platform::ui::Text* quantity = m_rewardQuantity.Get()) {
        quantity->SetText(fmt::format("x{0}", Extensions::ToNumberString(zState.Quantity())));
    }
}

// Crate opening: view

void OpenCratePopup::InitManual() {
    PopupBase::InitManual();
    // Both canvases stay hidden until OnShow.
    SetShown(m_crateCanvas, false);
    SetShown(m_rewardsCanvas, false);
}

// The unnamed sort order is accepted from the caller but not used.
void OpenCratePopup::InitParticleSystems(const std::vector<platform::Ref<UiSparkles>>& zSystems, int, bool zActive) {
    // The sparks are drawn by the popup's own canvas, in their place among its elements, so the draw order is the
    // tree's and only their activity is set here.
    for (const auto& system : zSystems) {
        if (UiSparkles* sparks = system.Get()) sparks->SetNodeActive(zActive);
    }
}

// Resets what an earlier showing could have left: the remembered flags and index, the animators,
// the closed crate and the summary. RefreshView compares against the remembered values, so they
// must be reset before it runs at the end.
void OpenCratePopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const OpenCratePopupState*>(&zState);
    m_wasOpened = false;
    m_lastRewardIndex = 0;
    m_hadReveivedRewards = false;
    if (platform::anim::Animator* reward = m_rewardAnimator.Get()) reward->Play("Idle", 0.0f);
    const eCrate crate = state ? state->CrateID() : eCrate::none;
    if (Atlas::UISprite* open = m_openCrate.Get()) open->SetSprite(GameDataHelper::GetOpenCrateSprite(crate));
    if (Atlas::UISprite* closed = m_closeCrate.Get()) closed->SetSprite(GameDataHelper::GetCloseCrateSprite(crate));
    SetShown(m_openContainer, false);
    SetShown(m_closeContainer, true);
    if (platform::anim::Animator* animator = m_crateAnimator.Get()) animator->Play("Idle", 0.0f);
    if (platform::ui::Text* name = m_crateNameLabel.Get()) name->SetText(GameDataHelper::GetCrateName(crate));
    InitParticleSystems(m_backgroundParticles, zState.SortOrder(), true);
    InitParticleSystems(m_crateParticles, zState.SortOrder() + 2, false);
    DestroySummary();
    // The flag says that a list exists, even an empty one, and lets the next DestroySummary do its
    // work.
    m_hasSummaryList = true;
    if (state) RefreshView(*state);
}

// The request is sent here and not in BeforeFirstFrame, so the rewards are asked for once the
// popup is showing.
void OpenCratePopup::OnShow() {
    EventProcessor::TriggerEvent(OpenCratePopupRequestRewardsEvent());
    SetShown(m_crateCanvas, true);
    SetShown(m_rewardsCanvas, true);
}

void OpenCratePopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    if (const auto* state = dynamic_cast<const OpenCratePopupState*>(&zState)) RefreshView(*state);
}

void OpenCratePopup::OnHide() {
    PopupBase::OnHide();
    SetShown(m_crateCanvas, false);
    SetShown(m_rewardsCanvas, false);
    DestroySummary();
}

// Destroys the item nodes and empties the list. The flag makes a second call harmless, and items
// whose node has already gone are skipped.
void OpenCratePopup::DestroySummary() {
    if (!m_hasSummaryList) return;
    for (const auto& item : m_summaryItems) {
        if (CrateRewardItemSmallView* view = item.Get()) view->GetNode().DestroyNow();
    }
    m_summaryItems.clear();
    m_hasSummaryList = false;
}

// Null when the container or the template is missing; CreateSummary then leaves that reward out.
CrateRewardItemSmallView* OpenCratePopup::CreateSummaryItem() {
    platform::Node* container = m_summaryContainer.Get();
    if (!container || !m_summaryTemplate) return nullptr;
    platform::Node& node = Utils::InstantiateTemplateAtIdentity(m_summaryTemplate, "SummaryItem", container);
    return node.Get<CrateRewardItemSmallView>();
}

// Builds one small card per reward, replacing any earlier list, so calling it again does not
// double the items.
void OpenCratePopup::CreateSummary(const OpenCratePopupState& zState) {
    DestroySummary();
    m_hasSummaryList = true;
    if (!zState.Rewards()) return;
    for (const CrateRewardItemState& reward : *zState.Rewards()) {
        if (CrateRewardItemSmallView* item = CreateSummaryItem()) {
            item->BeforeFirstRefresh(reward);
            m_summaryItems.emplace_back(item);
        }
    }
}

// Draws the state and starts animations and sounds by comparing it with the values remembered from
// the previous refresh. It changes no state itself; the timer is advanced through an event.
void OpenCratePopup::RefreshView(const OpenCratePopupState& zState) {
    const bool received = zState.HasReceivedRewards();
    const bool opened = zState.HasOpenedBox();
    const bool summary = zState.ShowSummary();
    const int index = zState.CurrentRewardIndex();
    const int count = zState.RewardCount();
    CrateRewardItemView* card = m_rewardItem.Get();
    platform::anim::Animator* cardAnimator = m_rewardAnimator.Get();
    if (platform::ui::Text* hint = m_hintLabel.Get()) {
        hint->SetText(!received ? std::string(Localization::Popup_Open_Crate_Waiting.Str)
                      : !opened ? std::string(Localization::Popup_Open_Crate_TapToOpen.Str)
                                : std::string(Localization::Popup_Open_Crate_TapToContinue.Str));
    }
    // A lambda, so that its early returns leave only this block and the remembered values below it
    // are still updated.
    [&] {
        if (!received) {
            if (card) card->SetNodeActive(false);
            SetShown(m_skipAllButton, false);
            SetShown(m_summaryContainer, false);
            SetShown(m_rewardsGameCounter, false);
            return;
        }
        // Runs at the first refresh that sees the rewards, while the summary is still hidden, so
        // showing it later is a matter of switching its container on.
        if (!m_hadReveivedRewards) CreateSummary(zState);
        if (card) card->SetNodeActive(opened && !summary);
        SetShown(m_skipAllButton, opened && !summary);
        SetShown(m_summaryContainer, opened && summary);
        if (summary) {
            SetShown(m_summaryContainer, true);
            SetShown(m_rewardsGameCounter, false);
            return;
        }
        // A reply without rewards goes to the summary; past the list there is no card to show.
        if (index < 0 || index >= count) return;
        const CrateRewardItemState& reward = zState.Rewards()->at(static_cast<size_t>(index));
        // True in the one refresh where the box goes from closed to open, which starts the crate's
        // own animation.
        if (opened != m_wasOpened) {
            if (platform::anim::Animator* crate = m_crateAnimator.Get()) crate->Play("Open");
            SetShown(m_rewardsGameCounter, true);
        }
        // Nothing changed since the last refresh: a closed box needs no more work, and an open one
        // only looks after the card already on screen.
        if (opened == m_wasOpened && index == m_lastRewardIndex) {
            if (!opened) return;
            if (cardAnimator && cardAnimator->IsInState("Show")) {
                // The flag is set for each new card and cleared here, so the cue plays once
                // although the time stays past the arrival point for further frames.
                if (cardAnimator->NormalizedTime() >= ARRIVAL_POINT && m_canPlayArriveSound) {
                    Audio::LootArrives();
                    m_canPlayArriveSound = false;
                }
                // The new reward is written to the card only in "Show", so the previous one stays
                // visible while "Hide" plays.
                if (card) card->RefreshView(reward);
            }
        } else {
            if (opened != m_wasOpened) {
                // The first card waits in "Delay" while the crate opens, and is filled at once
                // because there is no earlier card to hide.
                if (cardAnimator) cardAnimator->Play("Delay", 0.0f);
                if (card) card->BeforeFirstRefresh(reward);
            } else if (cardAnimator) {
                cardAnimator->Play("Hide", 0.0f);
            }
            if (platform::anim::Animator* counter = m_counterAnimator.Get()) counter->Play("Pulse", 0.0f);
            Audio::LootAppears();
            m_canPlayArriveSound = true;
        }
        if (opened) {
            // Cards still to come after this one: with five rewards, index 0 gives 4 and index 4
            // gives 0, which hides the counter.
            const int left = count - 1 - index;
            SetShown(m_rewardsGameCounter, left > 0);
            if (platform::ui::Text* badge = m_rewardsRemainingLabels.Get()) {
                // During "Delay" the first card is not out yet, so it is counted as remaining: 5
                // instead of 4 in a crate of five.
                const bool delaying = cardAnimator && cardAnimator->IsInState("Delay");
                badge->SetText(Extensions::ToNumberString(delaying ? left + 1 : left));
            }
            EventProcessor::TriggerEvent(OpenCratePopupUpdateAnimationEvent(platform::Time::Delta()));
        }
    }();
    // Must come after the block above, which needs the old values to notice a change.
    m_wasOpened = opened;
    m_lastRewardIndex = index;
    m_hadReveivedRewards = received;
}

void OpenCratePopupInputs::Bind(platform::ui::Button* zContinue, platform::ui::Button* zRevealAll) {
    if (zContinue) zContinue->SetOnClick(&OnContinuePressed);
    if (zRevealAll) zRevealAll->SetOnClick(&OnRevealAllPressed);
}

void OpenCratePopupInputs::OnContinuePressed() { EventProcessor::TriggerUserInputEvent(OpenCratePopupTapEvent()); }

// The sound plays at the press itself, before the event is handled.
void OpenCratePopupInputs::OnRevealAllPressed() {
    Audio::Prize();
    EventProcessor::TriggerUserInputEvent(OpenCrateRevealAllEvent());
}

// The title's lines, for both crate popups.

void RegisterCratePopupStates() {
    // Lets the popup framework create the right state object from the popup type alone.
    PopupsStateFactory::Register(ePopupTypes::buyCrate, &PopupsStateFactory::Create<BuyCratePopupState>);
    PopupsStateFactory::Register(ePopupTypes::openCrate, &PopupsStateFactory::Create<OpenCratePopupState>);
}

// The processors pass the popups' events to the controllers added below, so a popup needs both to
// react to input.
void AddCratePopupProcessors(PopupsEventProcessor& zPopups) {
    zPopups.AddChild<BuyCratePopupEventProcessor>();
    zPopups.AddChild<OpenCratePopupEventProcessor>();
}

void AddCratePopupControllers(KorvanePopupsControllerHolder& zHolder) {
    zHolder.AddController(std::make_unique<BuyCratePopupController>());
    zHolder.AddController(std::make_unique<OpenCratePopupController>());
}

}  // namespace Tessarine
