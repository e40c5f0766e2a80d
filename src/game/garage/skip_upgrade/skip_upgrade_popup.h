// The skip-upgrade popup: a running upgrade's time left and the gold that finishes it now, a price that falls with
// the time left.
#pragma once

#include "game/backend/meta_engine.h"
#include "game/framework/layers/popups.h"
#include "game/garage/garage_model.h"
#include "game/garage/popup_parts.h"
#include "platform/ui/text.h"

namespace Tessarine {

class CurrencyView;

struct SkipPropertyUpgradePopupParams final : PopupParams {
    SkipPropertyUpgradePopupParams(eVehicle zVehicle, eCarUpgrade zUpgrade)
        : PopupParams(ePopupTypes::skipPropertyUpgrade, true), VehicleID(zVehicle), UpgradeID(zUpgrade) {}
    const eVehicle VehicleID;
    const eCarUpgrade UpgradeID;  // any of the five, the star level-up included
};

class SkipPropertyUpgradePopupState final
    : public PopupState<ePopupTypes::skipPropertyUpgrade, SkipPropertyUpgradePopupParams> {
public:
    explicit SkipPropertyUpgradePopupState(std::shared_ptr<const SkipPropertyUpgradePopupParams> zParams);
    std::string Title;
    eVehicle VehicleID = eVehicle::none;
    eCarUpgrade UpgradeID = eCarUpgrade::None;
    int Level = 0;  // the level the running upgrade reaches
    std::string LevelString;
    platform::DateTime EndTime;  // device clock
    bool CanSkip = false;        // as the popup opened; the press decides afresh
};

// The gold that finishes an upgrade with zTimeLeft to run: every started minute counts, and at least 1.
int SkipCost(platform::TimeSpan zTimeLeft);

class SkipPropertyUpgradePopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::skipPropertyUpgrade; }
    const SkipPropertyUpgradePopupState* State() const;
    static void SkipUpgrade(eVehicle zVehicleID, eCarUpgrade zUpgradeID);
    static void OnSkipUpgradeComplete(const MetaEngineRequestBase::RequestCallbackData& zData);
};

struct SkipPropertyUpgradeEvent;

class SkipPropertyUpgradePopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(SkipPropertyUpgradeEvent& zEvent);
    static void OnAlertDismissed() {}
};

using SkipPropertyUpgradePopupEventBase = EventArea<PopupsEventBase, SkipPropertyUpgradePopupEventProcessor>;

struct SkipPropertyUpgradeEvent final : UserInput<SkipPropertyUpgradeEvent, SkipPropertyUpgradePopupEventBase> {
    SkipPropertyUpgradeEvent(eVehicle zVehicle, eCarUpgrade zUpgrade) : VehicleID(zVehicle), UpgradeID(zUpgrade) {}
    eVehicle VehicleID;
    eCarUpgrade UpgradeID;
};

class SkipPropertyUpgradePopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::skipPropertyUpgrade; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}
    void UpdatePopup(const PopupBaseState& zState) override;
    void UpdateTimeAndCost(const SkipPropertyUpgradePopupState& zState);

    platform::Ref<platform::ui::Text> m_titleLabel;
    platform::Ref<GaragePopups::PopIn> m_popIn;
    platform::Ref<platform::Node> m_starUpgradeContainer;
    platform::Ref<StarLevelView> m_starLevelView;
    platform::Ref<platform::Node> m_partsUpgradeContainer;
    platform::Ref<Atlas::UISprite> m_upgradeIcon;
    platform::Ref<platform::ui::Text> m_timeLeftLabel;
    platform::Ref<platform::Node> m_skipButton;
    platform::Ref<CurrencyView> m_costView;
};

class SkipPropertyUpgradePopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zClose, platform::ui::Button* zSkip);
    static void OnClosePressed();
    static void OnSkipPressed();
    static void OnDeclinePressed() {}
    static void OnStorePressed();
};

SkipPropertyUpgradePopup& BuildSkipPropertyUpgradePopup();

}  // namespace Tessarine
