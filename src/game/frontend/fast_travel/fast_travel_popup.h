// The fast-travel confirmation popup: asks whether to travel to a later Endless stage and, on yes, selects it on
// the Endless pre-race screen. It is complete and wired, though no screen opens it: the Endless pre-race screen
// selects its stages directly.
#pragma once

#include <functional>
#include <string>

#include "game/data/records/catalogue_rules.h"
#include "game/framework/layers/popups.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {

using eStage = Game::StageGameData::eStage;

// The Endless pre-race screen's stage choice; its wiring fills it. Unset, a confirmation only closes the popup.
struct FastTravelLinks {
    std::function<void(eStage)> selectEndlessStage;
    static FastTravelLinks& Instance();
};

struct ConfirmFastTravelPopupParams final : PopupParams {
    explicit ConfirmFastTravelPopupParams(eStage zStageID)
        : PopupParams(ePopupTypes::confirmFastTravel, true), StageID(zStageID) {}
    const eStage StageID;
};

class ConfirmFastTravelPopupState final
    : public PopupState<ePopupTypes::confirmFastTravel, ConfirmFastTravelPopupParams> {
public:
    static constexpr int FAST_TRAVEL_COST = 1;  // tokens; the Endless screen's own rules decide what is spent

    explicit ConfirmFastTravelPopupState(std::shared_ptr<const ConfirmFastTravelPopupParams> zParams);
    const eStage StageID;
    const std::string StageName;
    const int Cost;
};

class ConfirmFastTravelPopupController final : public PopupControllerBase {
public:
    ePopupTypes PopupType() const override { return ePopupTypes::confirmFastTravel; }
    const ConfirmFastTravelPopupState* State() const;
};

struct ConfirmFastTravelPopupConfirmStageEvent;

class ConfirmFastTravelPopupEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ConfirmFastTravelPopupConfirmStageEvent& zEvent);
};

using ConfirmFastTravelPopupEventBase = EventArea<PopupsEventBase, ConfirmFastTravelPopupEventProcessor>;

struct ConfirmFastTravelPopupConfirmStageEvent final
    : UserInput<ConfirmFastTravelPopupConfirmStageEvent, ConfirmFastTravelPopupEventBase> {
    explicit ConfirmFastTravelPopupConfirmStageEvent(eStage zStageID) : StageID(zStageID) {}
    const eStage StageID;
};

class ConfirmFastTravelPopup final : public PopupBase {
public:
    ePopupTypes getPopupType() const override { return ePopupTypes::confirmFastTravel; }
    void BeforeFirstFrame(const PopupBaseState& zState) override;
    void OnShow() override {}  // the texts are set before the first frame

    platform::Ref<platform::ui::Text> m_message;
};

class ConfirmFastTravelPopupInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button* zConfirm, platform::ui::Button* zRefuse, platform::ui::Button* zDismiss);
    void OnConfirmPressed();
    void OnDismissPressed();

private:
    ePopupTypes m_popupType = ePopupTypes::none;
};

ConfirmFastTravelPopup& BuildConfirmFastTravelPopup();
void RegisterConfirmFastTravelPopupState();
void AddConfirmFastTravelPopupProcessor(PopupsEventProcessor& zPopups);
void AddConfirmFastTravelPopupController(class KorvanePopupsControllerHolder& zHolder);

}  // namespace Tessarine
