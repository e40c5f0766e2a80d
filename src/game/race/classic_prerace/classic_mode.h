// The Classic pre-race screen: the car to race, the entry price of one classic token, the token balance with a way
// to buy more, the Classic leaderboards (always shown) and Drive.
#pragma once

#include "game/framework/navigation/navigation_manager.h"
#include "game/race/race_modes.h"
#include "game/shell/overlays/leaderboards_overlay.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace Tessarine {
class CurrencyView;
}

namespace Tessarine::Game {

class ClassicModeState final : public ModeState<eMode::Classic, ClassicModeParams>, public ILeaderboardModeState {
public:
    explicit ClassicModeState(ModeParamsPtr zParams);
    int VehicleDisplayIndex() const { return m_vehicleDisplayIndex; }
    int ClassicTokens() const { return m_classicTokens; }
    bool ShowLeaderboard() const override { return m_showLeaderboard; }
    LeaderboardEntries LeaderboardState() const override { return m_leaderboardState; }
    LeaderboardEntries SocialLeaderboardState() const override { return m_socialLeaderboardState; }

    // The controller's face.
    struct IWritableClassicModeState {
        ClassicModeState& m_self;
        void SetShowLeaderboard(bool zShow) { m_self.m_showLeaderboard = zShow; }
    };
    IWritableClassicModeState Edit() { return {*this}; }

private:
    LeaderboardEntries m_leaderboardState;
    LeaderboardEntries m_socialLeaderboardState;
    int m_classicTokens = 0;  // when the screen opened
    int m_vehicleDisplayIndex = 0;
    bool m_showLeaderboard = true;  // never cleared
};

class ClassicModeController final : public ModeController {
public:
    static constexpr int ENTRY_COST = 1;  // classic tokens

    eMode getMode() const override { return eMode::Classic; }
    ClassicModeState* ClassicState() const { return dynamic_cast<ClassicModeState*>(State()); }
    // Without a token the purchase opens instead, and a purchase there drives on.
    void Drive();
    void ToggleLeaderboard();
    void OnBack() override;

private:
    RaceRegistration m_registration;
};

struct ClassicDriveEvent;
struct GetClassicTokensEvent;
struct ClassicToggleLeaderboardEvent;

class ClassicModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ClassicDriveEvent& zEvent);
    void HandleEvent(GetClassicTokensEvent& zEvent);
    void HandleEvent(ClassicToggleLeaderboardEvent& zEvent);
};

using ClassicModeEventBase = EventArea<ModeEventBase, ClassicModeEventProcessor>;
struct ClassicDriveEvent final : UserInput<ClassicDriveEvent, ClassicModeEventBase> {};
struct GetClassicTokensEvent final : UserInput<GetClassicTokensEvent, ClassicModeEventBase> {};
// Nothing raises it: the board is always shown.
struct ClassicToggleLeaderboardEvent final : UserInput<ClassicToggleLeaderboardEvent, ClassicModeEventBase> {};

class ClassicMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Classic; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;

    platform::Ref<platform::ui::Text> m_carName;
    platform::Ref<platform::Node> m_carSelectView;  // the car panel, which the garage's preview fills once
    platform::Ref<CurrencyView> m_costView;
    platform::Ref<CurrencyView> m_classicTokens;
};

class ClassicModeInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button& zChangeCar, platform::ui::Button& zGetTokens, platform::ui::Button& zDrive);
    static void OnChangeCarPressed();
    static void OnGetTokensPressed();
    static void OnDrivePressed();
};

ClassicMode& BuildClassicScreen();

}  // namespace Tessarine::Game
