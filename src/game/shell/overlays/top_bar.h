// The common top bar over the menu screens: back, cash and gold with their store buttons, settings. Its counters
// run to the values that RefreshTopBarDisplayEvent last set, and it owns the back key on the menu screens.
#pragma once

#include <functional>
#include <vector>

#include "game/framework/layers/overlays.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/shell/theme/sparkles.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

// Where the top bar leads, and where the player's money is read; the data, store and settings issues fill it in.
struct TopBarLinks {
    NAMED_ENUM(eStoreFocus, None, Cash, Gold);
    std::function<int64_t()> cashBalance;
    std::function<int64_t()> goldBalance;
    std::function<void()> openSettings;           // raises the settings request, stacked
    std::function<void(eStoreFocus)> openStore;   // raises the store request, stacked
    std::function<void(eStoreFocus)> focusStore;  // the store already shown scrolls to its offers
    std::function<void()> quitApplication;        // the device's quit when unset
    static TopBarLinks& Instance();
};

// The figures the bar shows; they change only on a refresh event, and last the whole run.
class CommonTopBarOverlayStatePermanent final : public ICommonTopBarCurrencies {
public:
    CommonTopBarOverlayStatePermanent();
    int64_t DisplayCash() const { return m_displayCash; }
    int64_t DisplayGold() const { return m_displayGold; }
    void RefreshDisplayCurrency(bool zRefreshCash, bool zRefreshGold) override;

private:
    int64_t m_displayCash = 0;
    int64_t m_displayGold = 0;
};

class CommonTopBarOverlayState final : public OverlayState<eOverlayType::CommonTopBar> {};

// One counter of the bar: it closes the fraction of the gap that its timer has reached, so it arrives within a
// second of scaled time after the last change of target.
struct TopBarCounter {
    int64_t shown = 0;
    int64_t last = 0;
    float timer = 0.0f;  // seconds since the target last changed

    void Reset(int64_t zValue) {
        shown = last = zValue;
        timer = 0.0f;
    }
    // True when the target rose, which calls for a burst.
    bool Run(int64_t zTarget, float zDt);
};

class CommonTopBarOverlay final : public OverlayBase {
public:
    static constexpr float ENDLESS_CONTINUE_SHOW_TIME = 2.5f;  // seconds into the continue before the bar shows

    eOverlayType getType() const override { return eOverlayType::CommonTopBar; }
    void CreateManual() override;
    bool IsVisible() override;
    void BeforeFirstRefresh() override;
    void RefreshView() override;
    void AfterLastRefresh() override;

    const TopBarCounter& Cash() const { return m_cash; }
    const TopBarCounter& Gold() const { return m_gold; }

    platform::Ref<platform::Node> m_backButton;
    platform::Ref<platform::Node> m_settingsButton;
    platform::Ref<platform::ui::Text> m_cashLabel;
    platform::Ref<platform::ui::Text> m_goldLabel;
    platform::Ref<platform::Node> m_cashButton;
    platform::Ref<platform::Node> m_goldButton;
    platform::Ref<InteractivityObject> m_cashInteractivity;
    platform::Ref<InteractivityObject> m_goldInteractivity;
    platform::Ref<platform::Node> m_vfxCanvas;
    // Stopped as the bar comes in, and started again each time their counter rises.
    std::vector<platform::Ref<UiSparkles>> m_cashBursts;
    std::vector<platform::Ref<UiSparkles>> m_goldBursts;

private:
    void SetButtonsForMode();
    // The back button and the figures as they stand, so the bar comes in right even under an open alert or popup.
    void ShowBackButtonAndFigures();
    void StopBursts();
    void RunCounter(TopBarCounter& zCounter, int64_t zTarget, const platform::Ref<platform::ui::Text>& zLabel,
                    const std::vector<platform::Ref<UiSparkles>>& zBursts);

    TopBarCounter m_cash;
    TopBarCounter m_gold;
};

class CommonTopBarOverlayInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zBack, platform::ui::Button* zSettings, platform::ui::Button* zCash,
              platform::ui::Button* zGold);
    static void OnBackPressed();
    static void OnSettingPressed();
    static void OnCashPressed() { OpenStore(TopBarLinks::eStoreFocus::Cash); }
    static void OnGoldPressed() { OpenStore(TopBarLinks::eStoreFocus::Gold); }

private:
    static void OpenStore(TopBarLinks::eStoreFocus zFocus);
};

}  // namespace Tessarine
