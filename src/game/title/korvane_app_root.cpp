/*
 * Assembles the game and then drives it frame by frame. The init steps build the event processor
 * tree, the controllers, the state tree and the managers, and StartGame triggers the events that
 * lead into the boot mode. A screen is spread over several of these structures: its state class
 * goes into a factory, its processor into the tree and its controller into a holder, so a new
 * screen usually needs an entry in more than one function here. After that the per-frame methods
 * pass time on to the managers, and TitleHooks calls reach the backend and the engine at fixed
 * points between them.
 */
#include "game/title/korvane_app_root.h"

#include <cmath>

#include "game/framework/app/title_hooks.h"
#include "game/framework/back_key.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/stages/stages.h"
#include "game/framework/state/korvane_controller.h"
#include "game/framework/ui_sounds.h"
#include "game/frontend/app_rater/app_rater_popup.h"
#include "game/frontend/crates/crate_popups.h"
#include "game/frontend/credits/credits_popup.h"
#include "game/frontend/daily_login/loyalty_popup.h"
#include "game/frontend/enter_name/enter_name_popup.h"
#include "game/frontend/fast_travel/fast_travel_popup.h"
#include "game/frontend/goals/goals_popups.h"
#include "game/frontend/home/home_mode.h"
#include "game/frontend/purchase/purchase_popups.h"
#include "game/frontend/reward_links.h"
#include "game/frontend/settings/settings_mode.h"
#include "game/frontend/store/store_wiring.h"
#include "game/garage/garage_wiring.h"
#include "game/race/endless_mode/endless_mode.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/endless_screens.h"
#include "game/race/race_modes.h"
#include "game/race/tutorial/tutorial_play_mode.h"
#include "game/services/analytics.h"
#include "game/services/audio.h"
#include "game/services/engine_sound.h"
#include "game/services/localization.h"
#include "game/shell/alerts/layout.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/overlays/leaderboards_overlay.h"
#include "game/shell/overlays/pause_overlay.h"
#include "game/shell/overlays/top_bar.h"
#include "game/shell/startup/startup_modes.h"
#include "game/title/screen_links.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/events.h"

namespace Tessarine {

namespace {
// The area over the on-screen boost button, in pixels from the bottom left.

// The framework's cues, played by the game's audio service.
struct AudioCues final : IUiSounds {
    void GoBack() override { Audio::GoBack(); }
    void ClosePopup() override { Audio::ClosePopup(); }
    void AlertMessage() override { Audio::AlertMessage(); }
    void Pausing() override { Audio::DoTheSoundForPausing(); }
    void Resume() override { Audio::Resume(); }
    void Quit() override { Audio::Quit(); }
    void GoToNewMenuScreen() override { Audio::GoToNewMenuScreen(); }
    void ScrollItem() override { Audio::ScrollItem(); }
    void PauseMusic() override {
        // The music manager may be absent, and then the cue does nothing. The same goes for the
        // engine sound below.
        if (MusicManager* music = MusicManager::Instance()) music->Pause();
    }
    void UnPauseMusic() override {
        if (MusicManager* music = MusicManager::Instance()) music->UnPause();
    }
    void PauseEngineSound(int zReason) override {
        // The reason is passed on unchanged, here and in the matching UnPause, so the engine sound
        // manager can tell one pause from another.
        if (EngineSoundManager* engine = EngineSoundManager::Instance()) engine->Pause(zReason);
    }
    void UnPauseEngineSound(int zReason) override {
        if (EngineSoundManager* engine = EngineSoundManager::Instance()) engine->UnPause(zReason);
    }
};
// Static storage, because UiSounds is given the address of this object and no manager owns it.
AudioCues s_audioCues;

// The state class behind each screen value; each folder registers its own screens.
void RegisterScreenStates() {
    // The factories are static and outlive any one app root, so they are emptied before being
    // filled. The clearing must stay ahead of every registration below, or it would wipe entries
    // just made.
    ModeStateFactory::Clear();
    PopupsStateFactory::Clear();
    AlertsStateFactory::Clear();
    OverlayStateFactory::Clear();
    // What is registered is the address of a Create function, so no state object is built at this
    // point.
    ModeStateFactory::Register(eMode::Boot, &ModeStateFactory::Create<BootModeState>);
    ModeStateFactory::Register(eMode::Loading, &ModeStateFactory::Create<LoadingModeState>);
    ModeStateFactory::Register(eMode::Login, &ModeStateFactory::Create<LoginModeState>);
    ModeStateFactory::Register(eMode::Home, &ModeStateFactory::Create<HomeModeState>);
    PopupsStateFactory::Register(ePopupTypes::loyalty, &PopupsStateFactory::Create<LoyaltyPopupState>);
    PopupsStateFactory::Register(ePopupTypes::enterName, &PopupsStateFactory::Create<EnterNamePopupState>);
    // Registers into the alert factory, so it too has to come after the clearing above.
    RegisterStandardAlertStates();
    OverlayStateFactory::Register(eOverlayType::CommonTopBar, &OverlayStateFactory::Create<CommonTopBarOverlayState>);
    OverlayStateFactory::Register(eOverlayType::Pause, &OverlayStateFactory::Create<PauseOverlayState>);
    OverlayStateFactory::Register(eOverlayType::Leaderboards, &OverlayStateFactory::Create<LeaderboardsOverlayState>);
    RegisterSettingsStates();
    RegisterCreditsPopupState();
    RegisterPurchasePopupStates();
    RegisterConfirmFastTravelPopupState();
    Game::RegisterEndlessPlayState();
    RegisterEndlessScreenStates();
    Game::RegisterOnBoardingPlayState();
    RegisterGarageStates();
    Game::RegisterRaceModeStates();
    RegisterStoreState();
    RegisterGoalsPopupStates();
    RegisterCratePopupStates();
    RegisterAppRaterFeedbackPopupState();
}
}  // namespace

// Declared outside the unnamed namespace on purpose of linkage: inside it, the name would mean a
// separate function local to this source file.
void WireTitleLinks();

// The analytics builder comes with the app root, so that an error anywhere in the start-up is reported, even one made
// before the attribution service starts among the managers.
KorvaneGameManagerObject::KorvaneGameManagerObject() { Analytics::Instance(); }
// The destructor body runs before the members are destroyed, so the sink is already unset while
// the managers go, and UiSounds keeps no pointer to the cues afterwards.
KorvaneGameManagerObject::~KorvaneGameManagerObject() {
    if (UiSounds::HasSink()) UiSounds::SetSink(nullptr);
}

// The version is compiled in from the header, while the build number is asked from the title's
// hook.
void KorvaneGameManagerObject::GetVersionning() {
    m_versionNumber = VERSION;
    m_buildNumber = TitleHooks::Call(&TitleHooks::buildNumber);
}

// The KorvaneEventProcessor constructor makes the game processor, and the screens' processors are
// hung under its mode, popup and overlay branches. The result of Child is dereferenced unchecked,
// so those branches must exist as soon as the constructor returns.
void KorvaneGameManagerObject::InitGameEventProcessor() {
    m_eventProcessor = std::make_unique<KorvaneEventProcessor>();
    GameEventProcessor& game = m_eventProcessor->GameProcessor();
    game.Child<ModeEventProcessor>()->AddChild<BootModeEventProcessor>();
    game.Child<ModeEventProcessor>()->AddChild<LoginModeEventProcessor>();
    game.Child<ModeEventProcessor>()->AddChild<HomeModeEventProcessor>();
    game.Child<PopupsEventProcessor>()->AddChild<LoyaltyPopupEventProcessor>();
    game.Child<PopupsEventProcessor>()->AddChild<EnterNamePopupEventProcessor>();
    OverlaysEventProcessor& overlays = *game.Child<OverlaysEventProcessor>();
    overlays.AddChild<PauseOverlayEventProcessor>();
    overlays.AddChild<LeaderboardsOverlayEventProcessor>();
    game.Child<ModeEventProcessor>()->AddChild<SettingsModeEventProcessor>();
    PopupsEventProcessor& popups = *game.Child<PopupsEventProcessor>();
    AddPurchasePopupProcessors(popups);
    AddConfirmFastTravelPopupProcessor(popups);
    Game::AddEndlessPlayProcessor(*game.Child<ModeEventProcessor>());
    AddEndlessScreenProcessors(game);
    Game::AddOnBoardingPlayProcessor(*game.Child<ModeEventProcessor>());
    AddGarageProcessors(game);
    AddStoreProcessor(*game.Child<ModeEventProcessor>());
    AddGoalsPopupProcessors(popups);
    AddCratePopupProcessors(popups);
    AddAppRaterFeedbackPopupProcessor(popups);
}

// The controller's constructor creates the mode and popup holders with their first controllers,
// such as boot and loyalty. Initialise runs next, and only then do the other screens append
// theirs, so the holders are never empty when the Add functions receive them.
void KorvaneGameManagerObject::InitGameController() {
    m_gameController = std::make_unique<KorvaneGameController>();
    m_gameController->Initialise();
    AddSettingsControllers(m_gameController->GameModes());
    AddPurchasePopupControllers(m_gameController->GamePopups());
    AddConfirmFastTravelPopupController(m_gameController->GamePopups());
    Game::AddEndlessPlayController(m_gameController->GameModes());
    AddEndlessScreenControllers(*m_gameController);
    Game::AddOnBoardingPlayController(m_gameController->GameModes());
    AddGarageControllers(*m_gameController);
    Game::AddRaceModeControllers(m_gameController->GameModes());
    AddStoreController(m_gameController->GameModes());
    AddGoalsPopupControllers(m_gameController->GamePopups());
    AddCratePopupControllers(m_gameController->GamePopups());
    AddAppRaterFeedbackPopupController(m_gameController->GamePopups());
}

void KorvaneGameManagerObject::InitPlugins() {
    GameManagerObject::InitPlugins();
    // The base class sets up its own plugins first, then the title's general plugins come before
    // the render plugin.
    TitleHooks::Call(&TitleHooks::initPlugins);
    TitleHooks::Call(&TitleHooks::initRenderPlugin);
}

void KorvaneGameManagerObject::LoadGameData() {
    GameManagerObject::LoadGameData();
    TitleHooks::Call(&TitleHooks::loadGameData);
}

// The order matters here. Links and state classes are in place before the state tree and the
// managers are built, since those may ask for them. Each manager is also built before the calls
// that dereference its pointer, because the pointers are null until this method fills them.
void KorvaneGameManagerObject::InitManagers() {
    Analytics::InitAttribution();
    AlertBase::ResetUniqueIDs();
    WireTitleLinks();
    RegisterScreenStates();
    WireSettingsScreen();
    WireHomeScreen();
    WireEndlessScreens();
    // Fast travel holds only a callback, and this one turns the chosen stage into an event. It
    // captures nothing, so it depends on no object's lifetime.
    FastTravelLinks::Instance().selectEndlessStage = [](eStage zStage) {
        EventProcessor::TriggerEvent(EndlessSelectStageEvent(zStage));
    };
    m_stateManager = std::make_unique<KorvaneStateManager>();
    // Reached through the static accessor, so it has to follow the creation of m_stateManager just
    // above.
    KorvaneStateManager::Game().Overlays().SetCommonTopBarStatePermanent(
        std::make_unique<CommonTopBarOverlayStatePermanent>());
    m_navigation = std::make_unique<NavigationManager>(&ContainerTheGame());
    m_userInput = std::make_unique<UserInputManager>();
    m_popups = std::make_unique<PopupsManager>(ContainerPopups());
    m_alerts = std::make_unique<AlertsManager>(ContainerTemplates(), ContainerActiveAlert());
    RegisterStandardAlertTemplates(*m_alerts);
    m_alerts->RegisterTemplate(eAlertType::test, &BuildTestAlert);
    // A reader that is already set is kept, so one installed before this step wins over the
    // platform's. The sound sink on the next line follows the same rule.
    if (!BackKey::HasReader()) BackKey::SetReader(&platform::Input::BackPressed);
    if (!UiSounds::HasSink()) UiSounds::SetSink(&s_audioCues);
    m_overlays = std::make_unique<OverlaysManager>(ContainerOverlays());
    m_monitors = std::make_unique<MonitorsManager>();
    // Monitors are registered on the object made just above. WireStoreScreen also takes that
    // object, which is why it stands here and not with the other Wire calls near the top.
    RegisterGarageUpgradesMonitor(*m_monitors);
    m_monitors->RegisterMonitor(std::make_unique<LoadingStageMonitor>());
    m_monitors->RegisterMonitor(std::make_unique<OfflineMonitor>());
    m_monitors->RegisterMonitor(std::make_unique<HomeMonitor>());
    RegisterGarageOnBoardingMonitor(*m_monitors);
    WireStoreScreen(*m_monitors);
    WireScreenLinks();
    m_stages = std::make_unique<StagesManager>();
    TitleHooks::Call(&TitleHooks::createBackend);
    Localization::GetInstance();
    // Navigation gets its create step last, once the other managers, the links and the backend are
    // there.
    m_navigation->CreateManual();
}

// The boot mode and the boot stage are both requested before the navigation runs, and the engine
// is initialised only after that.
void KorvaneGameManagerObject::StartGame() {
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<BootModeParams>()));
    EventProcessor::TriggerEvent(StageRequestEvent(StagesState::eStages::boot, false));
    // One navigation pass with no time elapsed, ahead of the regular updates, with the boot events
    // already triggered.
    m_navigation->UpdateManual(0.0f, 0.0f);
    platform::ui::EventSystem::Instance().SetDragThreshold(DragThresholdForDpi(platform::Screen::Dpi()));
    TitleHooks::Call(&TitleHooks::initEngine);
    // Worked out from the screen width at start-up and handed over after initEngine, so that the
    // engine is there to receive it.
    const ExcludeArea area = InputExcludeAreaFor(platform::Screen::Width());
    TitleHooks::Call(&TitleHooks::setInputExcludeArea, area.x, area.y, area.width, area.height);
    TitleHooks::Call(&TitleHooks::createEngineRoot);
    TitleHooks::Call(&TitleHooks::createTestScene);
}

// Of the managers, the user input and the monitors have no start step here; they are only updated.
void KorvaneGameManagerObject::StartManual() {
    GameManagerObject::StartManual();
    m_navigation->StartManual();
    m_popups->StartManual();
    m_alerts->StartManual();
    m_overlays->StartManual();
    m_stages->StartManual();
}

void KorvaneGameManagerObject::FixedStepManual() {
    GameManagerObject::FixedStepManual();
    m_navigation->FixedStepManual();
    TitleHooks::Call(&TitleHooks::fixedStepEngine);
}

// Input is read before the layers and the navigation that may react to it. The monitors come after
// the backend queues, so a change of offline mode made earlier in the pass can be noticed in the
// same pass. The engine is updated last, after the screens and stages have settled.
void KorvaneGameManagerObject::UpdateManual(float zDt, float zRdt) {
    GameManagerObject::UpdateManual(zDt, zRdt);
    m_userInput->Update();
    // The managers take the two times in the opposite order to this method, zRdt first. For
    // example, UpdateManual(0.0f, 0.016f) hands them 0.016 and then 0. Keep the swap when adding a
    // manager with the same signature.
    m_overlays->UpdateManual(zRdt, zDt);
    m_popups->UpdateManual(zRdt, zDt);
    m_alerts->UpdateManual(zRdt, zDt);
    m_navigation->UpdateManual(zRdt, zDt);
    TitleHooks::Call(&TitleHooks::updateBackendQueues);
    m_monitors->Update();
    m_stages->UpdateManual();
    TitleHooks::Call(&TitleHooks::updateEngine);
}

void KorvaneGameManagerObject::PostUpdateManual() {
    GameManagerObject::PostUpdateManual();
    m_navigation->PostUpdateManual();
    TitleHooks::Call(&TitleHooks::postUpdateEngine);
}

void KorvaneGameManagerObject::GuiPassManual() {
    GameManagerObject::GuiPassManual();
    // The engine may run the pass several times a frame; the screen's final pass runs once per frame update.
    if (UpdateCount() == m_LastUpdateCountGuiPass) return;
    // Stored before rendering, so later passes of the same update return early. If the count is 7
    // for three passes, the first stores 7 and renders and the other two stop above; at 8 it
    // renders again. The base class's pass still runs each time.
    m_LastUpdateCountGuiPass = UpdateCount();
    m_navigation->FinalRender();
}

}  // namespace Tessarine
