/*
 * Runs the bar's cash and gold counters, its buttons and the back key. The permanent state holds
 * the figures to show, read from the balance callbacks at construction and again on request, and
 * each refresh moves the counters toward them and starts a burst when a figure rises.
 * BeforeFirstRefresh must set the counters before the labels are written, as the labels print what
 * the counters hold. Button presses and the back key leave through events or the TopBarLinks
 * callbacks, which may be unset.
 */
#include "game/shell/overlays/top_bar.h"

#include <cmath>

#include "game/framework/back_key.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/canvas_setup.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/state/korvane_state.h"
#include "game/framework/ui_sounds.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/overlays/race_link.h"
#include "platform/device/device.h"
#include "platform/scene/time.h"

namespace Tessarine {

TopBarLinks& TopBarLinks::Instance() {
    static TopBarLinks s_links;
    return s_links;
}

namespace {
// An unset source counts as a balance of 0; calling an empty std::function would throw.
int64_t Balance(const std::function<int64_t()>& zSource) { return zSource ? zSource() : 0; }

// The result screens and the Endless race show neither settings nor the store buttons.
bool IsResultsOrRace(const ModesStateHolder& zModes) {
    return zModes.IsCurrentMode(eMode::EndlessPlay) || zModes.IsCurrentMode(eMode::EndlessResults) ||
           zModes.IsCurrentMode(eMode::ClassicResults) || zModes.IsCurrentMode(eMode::ChallengeResults);
}
}  // namespace

// The balances are read once here, so sources filled in later show up only through
// RefreshDisplayCurrency.
CommonTopBarOverlayStatePermanent::CommonTopBarOverlayStatePermanent()
    : m_displayCash(Balance(TopBarLinks::Instance().cashBalance)),
      m_displayGold(Balance(TopBarLinks::Instance().goldBalance)) {}

void CommonTopBarOverlayStatePermanent::RefreshDisplayCurrency(bool zRefreshCash, bool zRefreshGold) {
    if (zRefreshCash) m_displayCash = Balance(TopBarLinks::Instance().cashBalance);
    if (zRefreshGold) m_displayGold = Balance(TopBarLinks::Instance().goldBalance);
}

// The fraction applies to the gap still left, so the count speeds toward its end. From 0 to 100 in
// steps of 0.25 s, the factors 0.25, 0.5, 0.75 and 1 give 25, 62, 90 and 100. The result is true
// only on the call that first sees the higher target, because last then takes its value; a burst
// therefore starts once per rise, not on each step of the count.
bool TopBarCounter::Run(int64_t zTarget, float zDt) {
    const bool rose = zTarget > last;
    // A change in mid-count restarts the timer, and the count goes on from the figure shown at
    // that moment.
    if (zTarget != last) timer = 0.0f;
    if (shown != zTarget) {
        timer += zDt;
        const double factor = std::clamp(static_cast<double>(timer), 0.0, 1.0);
        // Floor rounds down in both directions: a rising count may lag slightly until the factor
        // is 1 and it lands exactly, while a falling one may land early, as from 1 to 0 at factor
        // 0.25.
        shown = static_cast<int64_t>(std::floor(static_cast<double>(shown) + (zTarget - shown) * factor));
    }
    last = zTarget;
    return rose;
}

void CommonTopBarOverlay::CreateManual() {
    OverlayBase::CreateManual();
    // The effects canvas covers the screen like the bar's own, and shows only while the bar is in.
    if (platform::Node* vfx = m_vfxCanvas.Get()) {
        CanvasSetup::Bind(*vfx, CanvasSetup::eLook::plain);
        vfx->SetActive(false);
    }
    StopBursts();
}

void CommonTopBarOverlay::StopBursts() {
    for (const auto* bursts : {&m_cashBursts, &m_goldBursts}) {
        for (const auto& burst : *bursts) {
            if (UiSparkles* sparks = burst.Get()) sparks->SetNodeActive(false);
        }
    }
}

bool CommonTopBarOverlay::IsVisible() {
    if (!StateManager::Common().Modes().IsCurrentMode(eMode::EndlessPlay)) return true;
    // During the Endless race the bar shows only in the continue phase, and only once more than
    // ENDLESS_CONTINUE_SHOW_TIME has passed. The callback is tested before it is called, so
    // without a continue time the bar stays hidden.
    return RaceLink::ActiveSessionType() == RaceLink::eSession::Endless &&
           RaceLink::CurrentPhase() == RaceLink::eGamePhase::continue_game && RaceLink::Instance().continueTime &&
           RaceLink::Instance().continueTime() > ENDLESS_CONTINUE_SHOW_TIME;
}

void CommonTopBarOverlay::BeforeFirstRefresh() {
    const auto* figures = dynamic_cast<const CommonTopBarOverlayStatePermanent*>(
        StateManager::Common().Overlays().CommonTopBarStatePermanent());
    // Reset puts both shown and last on the current figure, so a change made while the bar was
    // away neither counts up nor bursts.
    m_cash.Reset(figures ? figures->DisplayCash() : 0);
    m_gold.Reset(figures ? figures->DisplayGold() : 0);
    if (platform::Node* vfx = m_vfxCanvas.Get()) {
        // Just above the bar's own canvas.
        CanvasSetup::SetupCanvasSortOrder(*vfx,
                                          (Canvas() ? CanvasSetup::SortOrder(*Canvas()) : TOP_BAR_SORT_ORDER) + 1);
        vfx->SetActive(true);
    }
    StopBursts();
    SetButtonsForMode();
    ShowBackButtonAndFigures();
}

void CommonTopBarOverlay::ShowBackButtonAndFigures() {
    if (platform::Node* back = m_backButton.Get())
        back->SetActive(StateManager::Common().Transitions().HasPreviousScreen());
    if (platform::ui::Text* label = m_cashLabel.Get()) label->SetText(Extensions::ToNumberString(m_cash.shown));
    if (platform::ui::Text* label = m_goldLabel.Get()) label->SetText(Extensions::ToNumberString(m_gold.shown));
}

void CommonTopBarOverlay::AfterLastRefresh() {
    if (platform::Node* vfx = m_vfxCanvas.Get()) vfx->SetActive(false);
}

void CommonTopBarOverlay::SetButtonsForMode() {
    const ModesStateHolder& modes = StateManager::Common().Modes();
    const bool hideAll = IsResultsOrRace(modes);
    if (platform::Node* settings = m_settingsButton.Get()) {
        // The Settings screen drops its own button too, while the store buttons stay.
        settings->SetActive(!hideAll && !modes.IsCurrentMode(eMode::Settings));
    }
    for (const auto& [button, gate] :
         {std::pair{m_cashButton, m_cashInteractivity}, std::pair{m_goldButton, m_goldInteractivity}}) {
        if (platform::Node* node = button.Get()) node->SetActive(!hideAll);
        if (InteractivityObject* interactivity = gate.Get()) interactivity->SetInteractable(!hideAll);
    }
}

void CommonTopBarOverlay::RunCounter(TopBarCounter& zCounter, int64_t zTarget,
                                     const platform::Ref<platform::ui::Text>& zLabel,
                                     const std::vector<platform::Ref<UiSparkles>>& zBursts) {
    if (zCounter.Run(zTarget, platform::Time::Delta())) {
        // Stopped, then played: a burst still flying starts over.
        for (const auto& burst : zBursts) {
            if (UiSparkles* sparks = burst.Get()) {
                sparks->SetNodeActive(false);
                sparks->SetNodeActive(true);
            }
        }
    }
    if (platform::ui::Text* label = zLabel.Get()) label->SetText(Extensions::ToNumberString(zCounter.shown));
}

void CommonTopBarOverlay::RefreshView() {
    const GameStateBase& game = StateManager::Common();
    const bool hasPrevious = game.Transitions().HasPreviousScreen();
    if (platform::Node* back = m_backButton.Get()) back->SetActive(hasPrevious);
    // The counters wait under a popup or an alert, which own the back key then, and count once it has closed.
    if (game.Popups().HasActivePopups() || game.Alerts().HasActiveAlerts()) return;
    // The return above leaves each counter's last untouched, so a gain made under a popup is still
    // seen as a rise, burst included, on the first refresh that gets this far.
    const auto* figures =
        dynamic_cast<const CommonTopBarOverlayStatePermanent*>(game.Overlays().CommonTopBarStatePermanent());
    RunCounter(m_gold, figures ? figures->DisplayGold() : 0, m_goldLabel, m_goldBursts);
    RunCounter(m_cash, figures ? figures->DisplayCash() : 0, m_cashLabel, m_cashBursts);
    SetButtonsForMode();
    // One press acts once; none while a reply is awaited, nor mid-transition, where a back would pop in vain.
    if (!BackKey::PressedThisFrame() || game.IsWaitingForNetwork() || game.Transitions().IsTransitioning()) return;
    // Going back comes first; with no previous screen, only Home quits, and in other modes the
    // press does nothing.
    if (hasPrevious) {
        EventProcessor::TriggerUserInputEvent(BackEvent());
    } else if (game.Modes().IsCurrentMode(eMode::Home)) {
        const auto quit = TopBarLinks::Instance().quitApplication;
        quit ? quit() : platform::Device::Quit();
    }
}

void CommonTopBarOverlayInputs::Bind(platform::ui::Button* zBack, platform::ui::Button* zSettings,
                                     platform::ui::Button* zCash, platform::ui::Button* zGold) {
    if (zBack) zBack->SetOnClick(&OnBackPressed);
    if (zSettings) zSettings->SetOnClick(&OnSettingPressed);
    if (zCash) zCash->SetOnClick(&OnCashPressed);
    if (zGold) zGold->SetOnClick(&OnGoldPressed);
}

void CommonTopBarOverlayInputs::OnBackPressed() { EventProcessor::TriggerUserInputEvent(BackEvent()); }

void CommonTopBarOverlayInputs::OnSettingPressed() {
    UiSounds::Play(&IUiSounds::GoToNewMenuScreen);
    if (const auto open = TopBarLinks::Instance().openSettings) open();
}

void CommonTopBarOverlayInputs::OpenStore(TopBarLinks::eStoreFocus zFocus) {
    // GameInstance is tested before Game() is used, so with no instance the store request goes
    // ahead as if online.
    if (KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode()) {
        EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert()));
        return;
    }
    UiSounds::Play(&IUiSounds::GoToNewMenuScreen);
    const TopBarLinks& links = TopBarLinks::Instance();
    // zFocus counts only when the store is already the current mode; from elsewhere the store
    // opens with None, whichever button was pressed.
    if (StateManager::Common().Modes().IsCurrentMode(eMode::Store)) {
        if (const auto focus = links.focusStore) focus(zFocus);
    } else if (const auto open = links.openStore) {
        open(TopBarLinks::eStoreFocus::None);
    }
}

}  // namespace Tessarine
