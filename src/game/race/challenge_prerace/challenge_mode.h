// The Challenge pre-race screen: the chosen challenge's kind, stage, medal targets and the player's best, the car
// to race with a way to the garage, the challenge's leaderboard, and Drive.
#pragma once

#include "game/framework/navigation/navigation_manager.h"
#include "game/race/race_modes.h"
#include "game/shell/overlays/leaderboards_overlay.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace Tessarine::Game {

class ChallengeModeState final : public ModeState<eMode::Challenge, ChallengeModeParams>, public ILeaderboardModeState {
public:
    explicit ChallengeModeState(ModeParamsPtr zParams);
    int VehicleDisplayIndex() const { return m_vehicleDisplayIndex; }
    bool ShowLeaderboard() const override { return m_showLeaderboard; }
    LeaderboardEntries LeaderboardState() const override { return m_leaderboardState; }
    LeaderboardEntries SocialLeaderboardState() const override { return m_socialLeaderboardState; }

    // The controller's face.
    struct IWritableChallengeModeState {
        ChallengeModeState& m_self;
        void SetShowLeaderboard(bool zShow) { m_self.m_showLeaderboard = zShow; }
    };
    IWritableChallengeModeState Edit() { return {*this}; }

private:
    LeaderboardEntries m_leaderboardState;
    LeaderboardEntries m_socialLeaderboardState;
    int m_vehicleDisplayIndex = 0;
    bool m_showLeaderboard = false;
};

class ChallengeModeController final : public ModeController {
public:
    eMode getMode() const override { return eMode::Challenge; }
    ChallengeModeState* ChallengeState() const { return dynamic_cast<ChallengeModeState*>(State()); }
    void Drive();
    void ToggleLeaderboard();
    // Backing out returns to the list; the session stays.
    void OnBack() override {}

private:
    RaceRegistration m_registration;
};

struct ChallengeDriveEvent;
struct ChallengeToggleLeaderboardEvent;

class ChallengeModeEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(ChallengeDriveEvent& zEvent);
    void HandleEvent(ChallengeToggleLeaderboardEvent& zEvent);
};

using ChallengeModeEventBase = EventArea<ModeEventBase, ChallengeModeEventProcessor>;
struct ChallengeDriveEvent final : UserInput<ChallengeDriveEvent, ChallengeModeEventBase> {};
struct ChallengeToggleLeaderboardEvent final : UserInput<ChallengeToggleLeaderboardEvent, ChallengeModeEventBase> {};

// One medal's target on the card, as a challenge time or as a number.
struct ChallengeMedalTargetView {
    void BeforeFirstRefresh(int zTargetScore, bool zConvertToTime);
    platform::Ref<platform::ui::Text> m_scoreLabel;
};

// The challenge's card: kind, stage, the three targets and the best score.
class ChallengeDetailsView final : public platform::Component {
public:
    void BeforeFirstRefresh(const std::string& zChallengeUID);

    platform::Ref<platform::ui::Image> m_challengeTypeIcon;
    platform::Ref<platform::ui::Text> m_challengeDescLabel;
    std::array<ChallengeMedalTargetView, 3> m_targetViews;  // bronze, silver, gold
    platform::Ref<platform::ui::Image> m_stageSprite;
    platform::Ref<platform::ui::Text> m_stageName;
    platform::Ref<platform::ui::Text> m_bestScoreLabel;
};

class ChallengeMode final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Challenge; }
    void BeforeFirstUpdate() override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    void AfterLastUpdate() override;

    platform::Ref<platform::ui::Text> m_carName;
    platform::Ref<platform::Node> m_carSelectView;    // the car panel, which the garage's preview fills
    platform::Ref<platform::Node> m_bottomContainer;  // the button bar, hidden while the leaderboard is open
    platform::Ref<ChallengeDetailsView> m_challengeDetails;
};

class ChallengeModeInputs final : public platform::Component {
public:
    void Bind(platform::ui::Button& zChange, platform::ui::Button& zLeaderboard, platform::ui::Button& zDrive);
    static void OnDrivePressed();
    static void OnChangePressed();
    static void OnLeaderboardPressed();
};

ChallengeMode& BuildChallengeScreen();

}  // namespace Tessarine::Game
