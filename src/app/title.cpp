// The one place that knows every screen: it puts them all into the root scene, registers the stages, and
// creates the app root, which takes it from there.
#include "app/title.h"

#include "app/embedded_backend.h"
#include "game/data/data_wiring.h"
#include "game/engine/engine_wiring.h"
#include "game/engine/stage_scenes.h"
#include "game/framework/app/app_root.h"
#include "game/frontend/app_rater/app_rater_popup.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/credits/credits_popup.h"
#include "game/frontend/daily_login/layout.h"
#include "game/frontend/enter_name/layout.h"
#include "game/frontend/fast_travel/fast_travel_popup.h"
#include "game/frontend/goals/goals_popups.h"
#include "game/frontend/home/layout.h"
#include "game/frontend/purchase/purchase_popups.h"
#include "game/frontend/settings/settings_mode.h"
#include "game/frontend/store/store_mode.h"
#include "game/garage/garage_wiring.h"
#include "game/garage/screen/layout.h"
#include "game/garage/showroom/showroom.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_prerace/challenge_mode.h"
#include "game/race/challenge_select/challenge_select_mode.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/classic_prerace/classic_mode.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/endless_screens.h"
#include "game/race/game_sessions.h"
#include "game/race/race_results/race_results_mode.h"
#include "game/race/tutorial/tutorial_play_mode.h"
#include "game/services/audio_setup.h"
#include "game/services/social.h"
#include "game/shell/login/layout.h"
#include "game/shell/overlays/layout.h"
#include "game/shell/startup/layout.h"
#include "game/shell/startup/obb_loader.h"
#include "game/title/korvane_app_root.h"
#include "platform/scene/scene.h"
#include "platform/ui/device_link.h"

namespace app {
namespace {

// The launch stage holds the expansion-file gate alone; once the game's files are there, the gate loads the next
// stage in build order, the boot stage.
void LaunchStage(platform::Node& zScene) { zScene.AddChild("ExpansionGate").Add<Tessarine::ObbLoader>(); }

// The boot stage is an empty world: the start-up screens stand over nothing.
void EmptyStage(platform::Node&) {}

}  // namespace

void StartTitle() {
    // The interface kit reads the device's input each frame and draws every canvas over the world.
    platform::ui::ConnectToDevice();
    platform::ui::AddCanvasPass();
    platform::Scene& scene = platform::Scene::Instance();
    scene.Register("LaunchStage", &LaunchStage);
    scene.Register("BootStage", &EmptyStage);  // build index 1, where the gate goes on to
    scene.Register("FrontEndStage", [](platform::Node& zScene) {
        Tessarine::Game::KVEngine::BuildFrontEndStage(zScene);
        Tessarine::BuildShowroom(zScene);
    });
    scene.Register("PlayStage", &Tessarine::Game::KVEngine::BuildPlayStage);

    platform::Node& services = platform::Node::Create("Services");
    services.KeepAcrossSceneLoads();
    services.Add<Tessarine::FocusManager>();
    Tessarine::BuildAudioServices(services);
    Tessarine::Game::InstallDataHooks();
    Tessarine::Game::KVEngine::InstallEngineHooks();  // after the engine sound, which it hands the car
    Tessarine::InstallShowroom();
    StartEmbeddedBackend();
    Tessarine::Game::InstallRaceSessions();  // after the backend, whose creation it joins
    Tessarine::Game::InstallTutorial();      // after the race sessions, which it joins

    // Screens, popups, alert templates and overlays are collected once, by the app root's creation and start.
    Tessarine::BuildBootScreen();
    Tessarine::BuildLoadingScreen();
    Tessarine::BuildLoginScreen();
    Tessarine::InstallSocialServices();
    Tessarine::BuildHomeScreen();
    Tessarine::BuildTopBar();
    Tessarine::BuildPauseOverlay();
    Tessarine::BuildLeaderboardsOverlay();
    Tessarine::BuildLoyaltyPopup();
    Tessarine::BuildEnterNamePopup();
    Tessarine::BuildSettingsScreen();
    Tessarine::BuildTestScreen();
    Tessarine::BuildTestPopup();
    Tessarine::BuildCreditsPopup();
    Tessarine::BuildPurchaseBoostPopup();
    Tessarine::BuildPurchaseTokensPopup();
    Tessarine::BuildConfirmFastTravelPopup();
    Tessarine::Game::BuildEndlessPlayScreen();
    Tessarine::BuildEndlessScreens();
    Tessarine::Game::BuildOnBoardingPlayScreen();
    Tessarine::BuildGaragePopups();
    Tessarine::BuildGarageScreen();
    Tessarine::Game::BuildChallengeSelectScreen();
    Tessarine::BuildStoreScreen();
    Tessarine::BuildDailyTasksPopup();
    Tessarine::BuildAchievementsPopup();
    Tessarine::BuildBuyCratePopup();
    Tessarine::BuildOpenCratePopup();
    Tessarine::BuildAppRaterFeedbackPopup();
    Tessarine::Game::BuildChallengeScreen();
    Tessarine::Game::BuildClassicScreen();
    Tessarine::Game::BuildClassicPlayScreen();
    Tessarine::Game::BuildClassicResultsScreen();
    Tessarine::Game::BuildChallengePlayScreen();
    Tessarine::Game::BuildChallengeResultsScreen();
    platform::Node::Create("TheApp").Add<Tessarine::KorvaneGameManagerObject>();
    // The game starts in the launch stage, already in place: what was built above is collected by the app root before
    // the gate's first chance to move on.
    LaunchStage(scene.Root());
}

}  // namespace app
