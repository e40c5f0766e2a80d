// The Endless pre-race screen: the car to race with a way to the garage, one boost to arm, the stage to start from
// (any stage after the first is a fast travel for a travel token), the token balance, the leaderboard and Drive,
// which registers the race and hands car, stage and boost to the Endless session.
#pragma once

#include <memory>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/race/pre_race/race_pickers.h"
#include "game/services/ui_sprite.h"
#include "game/shell/overlays/leaderboards_overlay.h"
#include "platform/ui/scroll_rect.h"

namespace Tessarine {

struct EndlessModeParams final : ModeParams {
    EndlessModeParams() : ModeParams(eMode::Endless) {}
};

class EndlessModeState final : public ModeState<eMode::Endless, EndlessModeParams>, public ILeaderboardModeState {
public:
    explicit EndlessModeState(ModeParamsPtr zParams);

    int VehicleDisplayIndex() const { return m_vehicleDisplayIndex; }
    bool ShowLeaderboard() const override { return m_showLeaderboard; }
    const std::vector<BoostViewState>& BoostsStates() const { return m_boostsStates; }
    const std::vector<StageViewState>& StagesStates() const { return m_stagesStates; }
    int TravelTokensCount() const { return m_numberOfTravelTokens; }
    int CostOfFastTravel() const { return m_costOfFastTravel; }
    LeaderboardEntries LeaderboardState() const override { return m_leaderboardState; }
    LeaderboardEntries SocialLeaderboardState() const override { return m_socialLeaderboardState; }

    // The first entry of that id; null, logged, when there is none.
    const BoostViewState* GetBoostForID(eRaceBoost zBoost) const;
    const StageViewState* GetStageForID(eRaceStage zStage) const;
    // The first selected entry's id, else none.
    eRaceStage GetSelectedStage() const;
    eRaceBoost GetSelectedBoost() const;

    // The controller's face.
    struct IWritableEndlessModeState {
        EndlessModeState& m_self;
        int VehicleDisplayIndex() const { return m_self.m_vehicleDisplayIndex; }
        void SetVehicleDisplayIndex(int zIndex) { m_self.m_vehicleDisplayIndex = zIndex; }
        bool ShowLeaderboard() const { return m_self.m_showLeaderboard; }
        void SetShowLeaderboard(bool zShow) { m_self.m_showLeaderboard = zShow; }
        int CostOfFastTravel() const { return m_self.m_costOfFastTravel; }
        void SetCostOfFastTravel(int zCost) { m_self.m_costOfFastTravel = zCost; }
        std::vector<BoostViewState>& Boosts() { return m_self.m_boostsStates; }
        std::vector<StageViewState>& Stages() { return m_self.m_stagesStates; }
        // Every boost's quantity again from the inventory.
        void RefreshBoosts();
    };
    IWritableEndlessModeState Edit() { return {*this}; }

private:
    LeaderboardEntries m_leaderboardState;
    LeaderboardEntries m_socialLeaderboardState;
    int m_vehicleDisplayIndex = 0;
    bool m_showLeaderboard = false;
    std::vector<BoostViewState> m_boostsStates;  // nitrous, shield, repellent, health
    std::vector<StageViewState> m_stagesStates;  // in the catalogue's stage order
    int m_numberOfTravelTokens = 0;              // when the screen opened
    int m_costOfFastTravel = 0;                  // travel tokens for the selected start stage
};

class EndlessModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Endless; }
    // Null while another mode's state is current.
    EndlessModeState* State() const { return dynamic_cast<EndlessModeState*>(ModeController::State()); }

    void SelectBoost(eRaceBoost zBoost);
    void SelectStage(eRaceStage zStage);
    bool HasEnoughTokenForSelectedStage() const;
    void RegisterRace(Game::VehicleTypes::eVehicle zVehicle, eRaceStage zStage, eRaceBoost zBoost);
    void OnRaceRegistered(bool zSuccess);
    void ToggleLeaderboard();
    void OnBack() override;

private:
    // The set-up remembered while the registration request is under way.
    Game::VehicleTypes::eVehicle m_raceVehicleID = Game::VehicleTypes::eVehicle::none;
    eRaceStage m_raceStageID = eRaceStage::none;
    eRaceBoost m_raceBoostID = eRaceBoost::none;
};

struct EndlessDriveEvent;
struct EndlessSelectBoostEvent;
struct EndlessSelectStageEvent;
struct EndlessToggleLeaderboardEvent;

class EndlessModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(EndlessDriveEvent& zEvent);
    void HandleEvent(EndlessSelectBoostEvent& zEvent);
    void HandleEvent(EndlessSelectStageEvent& zEvent);
    void HandleEvent(EndlessToggleLeaderboardEvent& zEvent);
};

using EndlessModeEventBase = EventArea<ModeEventBase, EndlessModeEventProcessor>;

struct EndlessDriveEvent final : UserInput<EndlessDriveEvent, EndlessModeEventBase> {};
struct EndlessSelectBoostEvent final : UserInput<EndlessSelectBoostEvent, EndlessModeEventBase> {
    explicit EndlessSelectBoostEvent(eRaceBoost zBoost) : BoostID(zBoost) {}
    const eRaceBoost BoostID;
};
struct EndlessSelectStageEvent final : UserInput<EndlessSelectStageEvent, EndlessModeEventBase> {
    explicit EndlessSelectStageEvent(eRaceStage zStage) : StageID(zStage) {}
    const eRaceStage StageID;
};
struct EndlessToggleLeaderboardEvent final : UserInput<EndlessToggleLeaderboardEvent, EndlessModeEventBase> {};

class EndlessMode final : public ModeBase {
public:
    // Normalised scroll positions within which the row counts as at its end.
    static constexpr float SCROLL_END_LEFT = 0.01f;
    static constexpr float SCROLL_END_RIGHT = 0.99f;

    eMode getMode() const override { return eMode::Endless; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;
    void RefreshScrollIndicators();

    platform::Ref<platform::Node> m_carSelectView;  // the car panel, which the garage's preview fills
    platform::Ref<platform::ui::Text> m_carNameLabel;
    platform::Ref<platform::Node> m_bottomContainer;
    platform::Ref<BoostSelectView> m_boostSelectView;
    platform::Ref<StageSelectScrollView> m_stageSelectView;
    platform::Ref<CurrencyView> m_costView;
    platform::Ref<CurrencyView> m_travelTokens;
    platform::Ref<platform::ui::ScrollRect> m_stageScrollRect;
    platform::Ref<Atlas::UISprite> m_leftBar;
    platform::Ref<Atlas::UISprite> m_leftArrow;
    platform::Ref<Atlas::UISprite> m_rightBar;
    platform::Ref<Atlas::UISprite> m_rightArrow;

private:
    const EndlessModeState* CurrentState() const;
    void RefreshCar(const EndlessModeState& zState, bool zFirst);
    void RefreshCost(const EndlessModeState& zState);
};

class EndlessModeInputs final : public platform::Component {
public:
    struct Controls {
        platform::ui::Button* changeCar;
        BoostSelectView* boosts;
        StageSelectScrollView* stages;
        platform::ui::Button* getTravelTokens;
        platform::ui::Button* drive;
        platform::ui::Button* leaderboard;
    };
    void Bind(const Controls& zControls);

    static void OnChangeCarPressed();
    static void OnGetTravelTokensPressed();
    static void OnDrivePressed();
    static void OnBoostPressed(eRaceBoost zBoost);
    static void OnStagePressed(eRaceStage zStage);
    static void OnLeaderboardPressed();

private:
    platform::Ref<platform::ui::Button> m_changeButton;
    platform::Ref<BoostSelectView> m_boostSelectView;
    platform::Ref<StageSelectScrollView> m_stageSelectScrollView;
    platform::Ref<platform::ui::Button> m_getTravelTokensButton;
    platform::Ref<platform::ui::Button> m_driveButton;
    platform::Ref<platform::ui::Button> m_leaderboardButton;
};

// The screen's controller, looked up in the title's holder of controllers, spelled with a small m; null before the
// title is up.
EndlessModeController* EndlessmodeController();

// The front end's purchase popups that the screen offers; the title wiring fills them. Unset, nothing opens.
struct EndlessPurchases {
    static inline std::function<void(eRaceBoost zBoost)> OfferBoost;
    static inline std::function<void(bool zExitToGame)> OfferTravelTokens;  // then drive at once after a purchase
};

// The screen's objects in the root scene.
EndlessMode& BuildEndlessScreen();
// Its state, controller and processor in the title's tables.
void RegisterEndlessModeState();
void AddEndlessModeController(class KorvaneModesControllerHolder& zHolder);
void AddEndlessModeProcessor(ModeEventProcessor& zModes);

}  // namespace Tessarine
