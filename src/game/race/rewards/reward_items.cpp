/*
 * Turns the rewards of a race session into tiles, reveals them one after another and fills the
 * popup for claiming a medal reward. RewardItemState works out icon and starting value, and
 * RewardsView makes the tiles once the session has its rewards. In later frames it advances the
 * first tile whose reveal is not complete and reads the tiles' progress to move the crate bar and
 * refresh the top bar. A tile follows its animator, with the container's visibility and m_played
 * telling the phase. BeforeFirstRefresh has to run before RefreshView, and AfterLastRefresh
 * removes the tiles made for the race.
 */
#include "game/race/rewards/reward_items.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/state/korvane_state.h"
#include "game/race/game_sessions.h"
#include "game/race/race_screen_kit.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {

namespace Game {

namespace {
// The helper of the same name further down must list the same crates: this one picks the base
// value, that one picks the tile.
bool IsWholeCrate(RewardsGameData::eRewards zReward) {
    using R = RewardsGameData::eRewards;
    return zReward == R::crate0 || zReward == R::crate1 || zReward == R::crate2 || zReward == R::crate3 ||
           zReward == R::crate4;
}
}  // namespace

RewardItemState::RewardItemState(int zIndex, RewardsGameData::eRewards zReward, int zQuantity)
    : Index(zIndex), Type(zReward), Quantity(zQuantity) {
    using R = RewardsGameData::eRewards;
    // Without a current session the regular crate and the Endless race type stand in, so the state
    // can still be built.
    const GameSessionStateBase* session = GameSessions::Instance().CurrentSession();
    const CratesGameData::eCrate nextCrate = session ? session->NextCrateType() : CratesGameData::eCrate::regular;
    const GameDataTypes::eRaceType race = session ? session->RaceType() : GameDataTypes::eRaceType::Endless;
    const InventoryData& inventory = MetaData::Instance().User().Inventory();
    switch (zReward) {
        case R::crateShard:
            // Outside an Endless session the inventory is read as already holding the new shards,
            // so they are taken off to get the start: progress 7 with 3 earned gives 4, and the
            // bar runs from 4 to 7.
            BaseValue = session && session->SessionType() == eSession::Endless
                            ? session->StartCrateShards()
                            : inventory.GetCrateProgress(race) - zQuantity;
            // A crate waiting to be opened fills the bar whatever the shards say.
            if (inventory.HasFreeCratePending(race)) {
                BaseValue = CratesGameData::SHARDS_PER_CRATE;
                Quantity = 1;
            }
            Icon = GameDataHelper::GetCrateSprite(nextCrate);
            break;
        case R::cash:
        case R::gold:
        case R::nitrousParts:
        case R::engineParts:
        case R::weightParts:
        case R::tiresParts:
            BaseValue = 0;
            Icon = GameDataHelper::GetRewardSprite(zReward);
            break;
        default:
            // Whole crates start with a full bar. A type not handled here is logged and keeps the
            // member defaults for icon and base value.
            if (IsWholeCrate(zReward)) {
                BaseValue = CratesGameData::SHARDS_PER_CRATE;
                Icon = GameDataHelper::GetCrateSprite(nextCrate);
            } else {
                ConsoleOut::LogError("UNEXPECTED REWARD: {}", zReward);
            }
            break;
    }
}

}  // namespace Game

namespace {
using eRewards = Game::RewardsGameData::eRewards;
// A float, so the shares below are not cut by integer division, which would give 0 for a partly
// filled crate.
constexpr float SHARDS_PER_CRATE = static_cast<float>(Game::CratesGameData::SHARDS_PER_CRATE);

bool IsOffline() { return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode(); }

bool IsWholeCrate(eRewards zReward) {
    return zReward == eRewards::crate0 || zReward == eRewards::crate1 || zReward == eRewards::crate2 ||
           zReward == eRewards::crate3 || zReward == eRewards::crate4;
}

using Game::SetShown;

float StartFill(const Game::GameSessionStateBase& zSession) {
    return std::max(0.0f, static_cast<float>(zSession.StartCrateShards()) / SHARDS_PER_CRATE);
}
}  // namespace

// A tile

void RewardItemView::BeforeFirstRefresh(const Game::RewardItemState& zState) {
    m_rewardID = zState.Type;
    m_bonusValue = zState.Quantity;
    if (Atlas::UISprite* icon = m_rewardIcon.Get()) icon->SetSprite(zState.Icon);
    if (platform::ui::Text* label = m_rewardQuantityLabel.Get()) {
        label->SetText(fmt::format("+{0}", Extensions::ToNumberString(zState.Quantity)));
    }
    // The crate tile is used again for later races, so the whole reveal state goes back to the
    // start, not just the picture and the figure.
    m_played = false;
    m_skipped = false;
    m_isUpdating = false;
    m_isIntroComplete = false;
    m_progress = 0.0f;
    if (platform::anim::Animator* animator = m_introAnimation.Get()) animator->speed = 0.0f;
    SetContainerShown(false);
}

// Three phases: hidden and not played starts the intro, hidden and played is over, shown and
// played follows the animator. The starting call returns at once, so the animator's state is first
// read on the next call.
void RewardItemView::RefreshView(float) {
    if (!ContainerShown()) {
        if (m_played) return;  // revealed and rested
        m_played = true;
        SetContainerShown(true);
        if (platform::anim::Animator* animator = m_introAnimation.Get()) {
            animator->speed = 1.0f;
            animator->Play(RevealStates::INTRO, 0.0f);
        }
        return;
    }
    if (!m_played) return;
    const platform::anim::Animator* animator = m_introAnimation.Get();
    if (!animator) {
        OnVisible();  // nothing to follow: the tile shows at once
        return;
    }
    // During the intro neither branch runs and progress stays 0. The cap keeps a time past the
    // clip's end from pushing progress beyond 1; with the 0.6 second count clip, 0.3 seconds in
    // gives 0.5.
    if (animator->IsInState(RevealStates::UPDATE)) {
        OnUpdate(std::min(animator->NormalizedTime(), 1.0f));
    } else if (animator->IsInState(RevealStates::VISIBLE)) {
        OnVisible();
    }
}

void RewardItemView::OnUpdate(float zProgress) {
    m_isUpdating = true;
    m_progress = zProgress;
}

// m_isIntroComplete lets RewardsView move on to the next tile; hiding the container then makes
// CompleteAndHidden true.
void RewardItemView::OnVisible() {
    m_progress = 1.0f;
    m_isIntroComplete = true;
    m_isUpdating = false;
    SetContainerShown(false);
}

// Jumps to the end without playing the clips. Speed 0 stops the animator from moving on into the
// count, and Sample applies the end pose of the intro, with the card at full size, in this same
// call. OnSkip comes last so that a subclass can replace that pose.
void RewardItemView::Skip() {
    m_played = true;
    m_skipped = true;
    m_isUpdating = false;
    m_progress = 1.0f;
    m_isIntroComplete = true;
    SetContainerShown(false);
    if (platform::anim::Animator* animator = m_introAnimation.Get()) {
        animator->speed = 0.0f;
        animator->Play(RevealStates::INTRO, 1.0f);
        animator->Sample();
    }
    OnSkip();
}

bool RewardItemView::CompleteAndHidden() const { return m_played && !ContainerShown(); }

void RewardItemView::SetContainerShown(bool zShown) { SetShown(m_container, zShown); }

bool RewardItemView::ContainerShown() const {
    const platform::Node* container = m_container.Get();
    return container && container->IsActive();
}

// The crate tile

void CrateResultRewardItemView::SetFillIcon(const Atlas::UISpriteDetails& zSprite, float zFill) {
    const bool wasShown = ContainerShown();
    SetContainerShown(true);
    if (Atlas::UISprite* icon = m_rewardIcon.Get()) icon->SetSprite(zSprite);
    if (Atlas::UISprite* fill = m_fillIcon.Get()) fill->SetSprite(zSprite);
    SetFillProgress(zFill);
    // Puts the container back as it was: left shown before the reveal, it would make RefreshView
    // return early each time and the reveal would not start.
    SetContainerShown(wasShown);
}

void CrateResultRewardItemView::SetFillProgress(float zFill) {
    if (platform::ui::Slider* slider = m_fillSlider.Get()) theme::ShowShare(*slider, zFill);
}

float CrateResultRewardItemView::FillProgress() const {
    const platform::ui::Slider* slider = m_fillSlider.Get();
    return slider ? slider->Value() : 0.0f;
}

void CrateResultRewardItemView::OnVisible() { Rest(); }
void CrateResultRewardItemView::OnSkip() {
    Rest();
    // The skip leaves the animator at the flare's height; the crate rests as after a whole reveal.
    if (platform::anim::Animator* animator = m_introAnimation.Get()) {
        // The end of VISIBLE has the glow faded out. The speed is still 0 from Skip, so Sample is
        // what applies the pose.
        animator->Play(RevealStates::VISIBLE, 1.0f);
        animator->Sample();
    }
}

void CrateResultRewardItemView::Rest() {
    m_progress = 1.0f;
    m_isIntroComplete = true;
    m_isUpdating = false;
    // Stays on, unlike in the plain tile, so the glow can fade out in view; CompleteAndHidden is
    // therefore false for a resting crate tile.
    SetContainerShown(true);
    if (platform::ui::Text* label = m_rewardQuantityLabel.Get()) label->SetText("");
}

// The panel

void RewardsView::BeforeFirstRefresh(const Game::GameSessionStateBase& zSession, int) {
    SetShown(m_offlineContainer, false);
    SetShown(m_waitingObj, !zSession.AreRewardsReceived());
    if (platform::anim::Animator* waiting = m_waitingAnimation.Get()) {
        waiting->speed = 0.0f;
        waiting->Play("Loop");
    }
    SetShown(m_rewardTitle, false);
    if (CrateResultRewardItemView* crate = m_crateRewardItemView.Get()) {
        crate->SetNodeActive(!IsOffline());
        // The tile outlives the screen: what the last race revealed on it goes before this one starts, and the
        // crate to come shows from the start, also for a race that earns no shard.
        Game::RewardItemState fresh;
        fresh.Icon = Game::GameDataHelper::GetCrateSprite(zSession.NextCrateType());
        crate->BeforeFirstRefresh(fresh);
        crate->SetFillIcon(fresh.Icon, StartFill(zSession));
    }
    m_areRewardsGenerated = false;
    m_rewardViews.clear();
    if (zSession.AreRewardsReceived()) {
        GenerateRewards(zSession);
        m_areRewardsGenerated = true;
    }
    ShowPanelWhenFilled();
}

// Goes through three cases in order: no rewards yet, offline, and reveal. ShowPanelWhenFilled ends
// each path because it reads what the steps before it have shown or hidden.
void RewardsView::RefreshView(const Game::GameSessionStateBase& zSession, bool zScoreIntroComplete, bool zRewardSkipped,
                              float zDeltaTime) {
    if (zSession.AreRewardsReceived()) SetShown(m_waitingObj, false);
    if (!zSession.AreRewardsReceived()) {
        if (platform::anim::Animator* waiting = m_waitingAnimation.Get()) waiting->speed = 1.0f;
        ShowPanelWhenFilled();
        return;
    }
    if (IsOffline()) {
        SetShown(m_offlineContainer, zScoreIntroComplete);
        SetShown(m_rewardTitle, false);
        if (CrateResultRewardItemView* crate = m_crateRewardItemView.Get()) crate->SetNodeActive(false);
        ShowPanelWhenFilled();
        return;
    }
    SetShown(m_offlineContainer, false);
    bool finished = false;
    if (zRewardSkipped) {
        if (!m_areRewardsGenerated) {
            GenerateRewards(zSession);
            m_areRewardsGenerated = true;
        }
        for (const auto& view : m_rewardViews) {
            // Also settles tiles that have already been revealed. The Skipped test makes it happen
            // once per tile even when zRewardSkipped stays true for many frames.
            if (RewardItemView* tile = view.Get(); tile && !tile->Skipped()) tile->Skip();
        }
        finished = UpdateRewardsDisplays(zSession);
    } else if (m_areRewardsGenerated) {
        if (zScoreIntroComplete) {
            for (const auto& view : m_rewardViews) {
                RewardItemView* tile = view.Get();
                // Complete tiles are passed over and the first open one takes the frame: with
                // three tiles and the first done, the second moves and the third waits.
                if (!tile || tile->IntroComplete()) continue;
                tile->RefreshView(zDeltaTime);
                break;  // one tile at a time
            }
        }
        finished = UpdateRewardsDisplays(zSession);
    } else {
        GenerateRewards(zSession);  // the first frame after the reply
        m_areRewardsGenerated = true;
    }
    SetShown(m_rewardTitle, zScoreIntroComplete && !finished);
    ShowPanelWhenFilled();
}

void RewardsView::ShowPanelWhenFilled() {
    const auto shown = [](const platform::Ref<platform::Node>& zNode) {
        const platform::Node* node = zNode.Get();
        return node && node->IsActive();
    };
    const CrateResultRewardItemView* crate = m_crateRewardItemView.Get();
    SetShown(m_panel, shown(m_waitingObj) || shown(m_offlineContainer) || !m_rewardViews.empty() ||
                          (crate && crate->GetNode().IsActive()));
}

void RewardsView::AfterLastRefresh() {
    CrateResultRewardItemView* crate = m_crateRewardItemView.Get();
    for (const auto& view : m_rewardViews) {
        RewardItemView* tile = view.Get();
        // Only tiles made from the template are destroyed; the crate tile belongs to the panel and
        // is needed for the next race.
        if (tile && tile != crate) tile->GetNode().Destroy();
    }
    m_rewardViews.clear();
    m_areRewardsGenerated = false;
}

void RewardsView::GenerateRewards(const Game::GameSessionStateBase& zSession) {
    // The crate reward is only noted in the loop and its tile added last, so it is revealed after
    // the others. The pointer goes into the session's own list, which must not change before the
    // call ends.
    const Game::RewardItemState* crateRecord = nullptr;
    float fill = 0.0f;
    const auto& rewards = zSession.Rewards();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const Game::RewardItemState& reward = rewards[i];
        if (!ShowsReward(reward)) continue;
        // Without a crate tile, crates and shards become plain tiles like the rest.
        if (m_crateRewardItemView && IsWholeCrate(reward.Type)) {
            crateRecord = &reward;
            fill = 1.0f;
        } else if (m_crateRewardItemView && reward.Type == eRewards::crateShard) {
            crateRecord = &reward;
            fill = StartFill(zSession);
        } else {
            RewardItemView* tile =
                Utils::InstantiateViewAtIdentity<RewardItemView>(m_rewardItemTemplate, "RewardItem", m_container.Get());
            if (!tile) continue;
            tile->BeforeFirstRefresh(reward);
            m_rewardViews.emplace_back(tile);
        }
    }
    CrateResultRewardItemView* crate = m_crateRewardItemView.Get();
    if (crateRecord && crate) {
        crate->SetNodeActive(true);
        crate->BeforeFirstRefresh(*crateRecord);
        crate->SetFillIcon(Game::GameDataHelper::GetCrateSprite(zSession.NextCrateType()), fill);
        m_rewardViews.emplace_back(crate);
    }
}

RewardItemView* RewardsView::FindView(eRewards zReward) const {
    for (const auto& view : m_rewardViews) {
        if (RewardItemView* tile = view.Get(); tile && tile->RewardID() == zReward) return tile;
    }
    return nullptr;
}

// Returns true once each shown reward has finished its reveal, and at once when there is none to
// show. A missing tile is logged and keeps the answer false.
bool RewardsView::UpdateRewardsDisplays(const Game::GameSessionStateBase& zSession) {
    bool finished = true;
    CrateResultRewardItemView* crate = m_crateRewardItemView.Get();
    for (const Game::RewardItemState& reward : zSession.Rewards()) {
        if (!ShowsReward(reward)) continue;
        RewardItemView* tile = FindView(reward.Type);
        if (!tile) {
            ConsoleOut::LogError("Couldn't find reward item for reward {} generated? {}", reward.Type,
                                 m_areRewardsGenerated);
            finished = false;
            continue;
        }
        const bool shows = tile->IsUpdating() || tile->IntroComplete();
        if (reward.Type == eRewards::crateShard && crate && tile == crate) {
            // The bar waits at the start until the count begins, then follows it. If a crate took
            // 10 shards, a base of 4 with 3 earned would run from 0.4 to 0.7 and stand at 0.55
            // half way.
            const float from = static_cast<float>(reward.BaseValue) / SHARDS_PER_CRATE;
            const float to = static_cast<float>(reward.BaseValue + reward.Quantity) / SHARDS_PER_CRATE;
            crate->SetFillProgress(shows ? from + (to - from) * tile->GetProgress() : from);
        } else if (IsWholeCrate(reward.Type) && crate && tile == crate) {
            if (shows) crate->SetFillProgress(1.0f);
        } else if (reward.Type == eRewards::cash && shows) {
            EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, false));
        } else if (reward.Type == eRewards::gold && shows) {
            EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(false, true));
        }
        // The crate tile rests on screen; it counts as finished once its reveal is complete.
        const bool done = tile == crate ? tile->Played() && tile->IntroComplete() : tile->CompleteAndHidden();
        finished = finished && done;
    }
    return finished;
}

// GenerateRewards and UpdateRewardsDisplays both ask this, so gold gets no tile here and no
// missing-tile error.
bool ChallengeRewardsView::ShowsReward(const Game::RewardItemState& zReward) const {
    return zReward.Type != eRewards::gold;
}

// Claim-reward popup

ClaimRewardPopupState::ClaimRewardPopupState(std::shared_ptr<const ClaimRewardPopupParams> zParams)
    : PopupState(std::move(zParams)) {
    // zParams has been moved into the base class, so the parameters are read back through
    // Params(). Without them the fields keep their defaults.
    const ClaimRewardPopupParams* params = Params();
    if (!params) return;
    using eMedal = ClaimRewardPopupParams::eMedal;
    switch (params->Medal) {
        case eMedal::gold: RewardTitle = Localization::Popup_ClaimReward_Gold.Str; break;
        case eMedal::silver: RewardTitle = Localization::Popup_ClaimReward_Silver.Str; break;
        case eMedal::bronze: RewardTitle = Localization::Popup_ClaimReward_Bronze.Str; break;
        default: break;
    }
    MedalIcon = Game::GameDataHelper::GetMedalSprite(params->Medal);
    Currency = params->Currency;
    Quantity = params->Quantity;
}

void ClaimRewardPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    const auto* state = dynamic_cast<const ClaimRewardPopupState*>(&zState);
    if (!state) return;
    if (platform::ui::Text* title = m_titleLabel.Get()) title->SetText(state->RewardTitle);
    if (Atlas::UISprite* medal = m_medalIcon.Get()) medal->SetSprite(state->MedalIcon);
    if (CurrencyView* reward = m_rewardView.Get()) reward->Set(state->Currency, state->Quantity);
}

void ClaimRewardPopup::OnShow() { EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(false, true)); }

void ClaimRewardPopupInputs::Bind(platform::ui::Button* zDismiss) {
    m_dismissButton = zDismiss;
    // A null button is stored but gets no handler. The handler captures nothing, so it does not
    // depend on this component, and it asks for the dismissal through an event.
    if (zDismiss) {
        zDismiss->SetOnClick([] {
            EventProcessor::TriggerUserInputEvent(
                ChangePopupPhaseEvent(ePopupTypes::claimReward, ePopupPhase::DISMISSED));
        });
    }
}

}  // namespace Tessarine
