#include "framework_fixture.h"

#include "platform/ui/canvas.h"

namespace Tessarine::test {

namespace {
// Each mode listed here gets a screen, a state and a controller. Boot and Loading are left out
// because the constructor adds their real screens.
constexpr eMode TEST_MODES[] = {eMode::Login,          eMode::Home,           eMode::Endless,     eMode::EndlessPlay,
                                eMode::Garage,         eMode::Classic,        eMode::ClassicPlay, eMode::Settings,
                                eMode::EndlessResults, eMode::OnBoardingPlay, eMode::Test};
constexpr ePopupTypes TEST_POPUPS[] = {ePopupTypes::buyCrate, ePopupTypes::dailyTasks, ePopupTypes::openCrate};
// A type added here also needs its own OverlayStateFactory call in the constructor, since those
// are written out one by one.
constexpr eOverlayType TEST_OVERLAYS[] = {eOverlayType::CommonTopBar, eOverlayType::Pause, eOverlayType::Leaderboards};

void AddTimelines(platform::Node& zCanvas) {
    zCanvas.AddChild("In").Add<UIAnimationController>(eAnimationType::Default_In, SCREEN_TIMELINE);
    zCanvas.AddChild("Out").Add<UIAnimationController>(eAnimationType::Default_Out, SCREEN_TIMELINE);
}

// The screen component sits on a "Screen" child beside the canvas and not on the root. The node
// owns it, so the returned reference must not be kept past the end of the run.
template <class Screen, class... Args>
Screen& AddScreen(const std::string& zName, Args&&... zArgs) {
    platform::Node& screenRoot = platform::Node::Create(zName);
    platform::Node& canvas = screenRoot.AddChild("Canvas");
    canvas.AddChild("Panel");
    AddTimelines(canvas);
    return screenRoot.AddChild("Screen").Add<Screen>(std::forward<Args>(zArgs)...);
}
}  // namespace

FrameworkTest::FrameworkTest() {
    // The phone the screens are laid out for, whatever size an earlier test in this run left the screen at.
    platform::ui::UiScreen::Set(540, 960, 160.0f);
    // The flag is static so that the reader can see it without a capture. A press left unplayed by
    // an earlier test would otherwise still be set.
    s_backPressed = false;
    BackKey::SetReader([] { return s_backPressed; });  // true for the whole frame of a press, as the device reports it
    UiSounds::SetSink(&sounds);
    // Must be read before the next line replaces it, or the destructor would put back the
    // fixture's own registry.
    m_previousAtlases = AssetController::AtlasRegistry();
    AssetController::SetAtlasRegistry(&atlases);
    platform::Scene& scene = platform::Scene::Instance();
    // The stages have empty builders, so loading one by name works but adds no content.
    for (const char* name : {"BootStage", "FrontEndStage", "PlayStage"}) scene.Register(name, [](platform::Node&) {});

    AddScreen<BootMode>("BootScreen");
    AddScreen<LoadingMode>("LoadingScreen");
    // The screens keep a reference to trace, which therefore has to outlive them.
    for (eMode mode : TEST_MODES) m_screens[mode] = &AddScreen<TestScreen>(platform::EnumName(mode), mode, trace);
    for (ePopupTypes type : TEST_POPUPS) {
        platform::Node& node = platform::Node::Create(platform::EnumName(type));
        node.AddChild("Canvas");
        m_popups[type] = &node.Add<TestPopup>(type);
    }
    for (eOverlayType type : TEST_OVERLAYS) {
        platform::Node& node = platform::Node::Create(platform::EnumName(type));
        AddTimelines(node.AddChild("Canvas"));
        m_overlays[type] = &node.Add<TestOverlay>(type);
    }

    root = &platform::Node::Create("AppRoot").Add<KorvaneGameManagerObject>();
    for (eMode mode : TEST_MODES) {
        // One factory body serves all the modes because the state reads its mode from the
        // parameters.
        ModeStateFactory::Register(mode, [](const ModeParamsPtr& zParams) -> std::shared_ptr<ModeStateBase> {
            return std::make_shared<TestModeStateAny>(zParams);
        });
        m_controllers[mode] =
            &KorvaneGameController::GameInstance->GameModes().CreateController<TestModeController>(mode);
    }
    for (ePopupTypes type : TEST_POPUPS) {
        PopupsStateFactory::Register(type, [](const PopupParamsPtr& zParams) -> PopupStatePtr {
            return std::make_shared<TestPopupState>(zParams);
        });
    }
    // This factory receives no parameters, so the type has to be written into each function.
    OverlayStateFactory::Register(eOverlayType::CommonTopBar, [] {
        return OverlayStatePtr(std::make_shared<TestOverlayState>(eOverlayType::CommonTopBar));
    });
    OverlayStateFactory::Register(
        eOverlayType::Pause, [] { return OverlayStatePtr(std::make_shared<TestOverlayState>(eOverlayType::Pause)); });
    OverlayStateFactory::Register(eOverlayType::Leaderboards, [] {
        return OverlayStatePtr(std::make_shared<TestOverlayState>(eOverlayType::Leaderboards));
    });
    // Alerts have no view up front, unlike popups. A template fills a new node for each alert, so
    // several of one type can be open together.
    root->AlertManager().RegisterTemplate(eAlertType::simple, [](platform::Node& zNode) {
        zNode.AddChild("Canvas");
        zNode.Add<SimpleAlert>();
    });
    root->AlertManager().RegisterTemplate(eAlertType::dual_choice, [](platform::Node& zNode) {
        zNode.AddChild("Canvas");
        zNode.Add<DualChoiceAlert>();
    });
    root->AlertManager().RegisterTemplate(eAlertType::network_spinner, [](platform::Node& zNode) {
        zNode.AddChild("Canvas");
        zNode.Add<NetworkSpinnerAlert>();
    });
    root->AlertManager().RegisterTemplate(eAlertType::network_retry_offline, [](platform::Node& zNode) {
        zNode.AddChild("Canvas");
        zNode.Add<NetworkRetryOfflineAlert>();
    });
    // The test type is the one alert type whose state is registered here along with its template.
    AlertsStateFactory::Register(eAlertType::test, &AlertsStateFactory::Create<TestAlertState>);
    root->AlertManager().RegisterTemplate(eAlertType::test, [](platform::Node& zNode) {
        zNode.AddChild("Canvas");
        zNode.Add<TestAlert>();
    });
}

FrameworkTest::~FrameworkTest() {
    // The sink, the registry and the key reader point at fixture data, so they are detached before
    // that data goes.
    UiSounds::SetSink(nullptr);
    AssetController::SetAtlasRegistry(m_previousAtlases);
    BackKey::SetReader(nullptr);
    // Run in the destructor body, while members such as trace still exist; they are destroyed
    // after it.
    platform::EndRun();
}

void FrameworkTest::Frame(float zSeconds) {
    platform::Scene& scene = platform::Scene::Instance();
    // The step count depends on the time passed in; when it is 0 the frame runs no fixed step.
    const int steps = platform::Time::BeginFrame(zSeconds);
    scene.BeginFrame();
    for (int i = 0; i < steps; ++i) scene.Run(platform::ePhase::fixedStep);
    scene.Run(platform::ePhase::update);
    scene.Run(platform::ePhase::lateUpdate);
    scene.Run(platform::ePhase::guiPass);
    scene.EndFrame();
    // Cleared after the last phase, so a press is seen by the whole of one frame and by no later
    // one.
    s_backPressed = false;
}

void FrameworkTest::Settle(int zLimit) {
    for (int i = 0; i < zLimit; ++i) {
        // The frame comes before the check, so at least one is played even when navigation is idle
        // already. The default limit of 200 frames is 3.125 s of game time.
        Frame();
        if (!Game().Transitions().IsTransitioning()) return;
    }
    ADD_FAILURE() << "the navigation did not settle";
}

void FrameworkTest::Go(eMode zMode, eNavStackAction zAction, int zTag) {
    EventProcessor::TriggerEvent(ChangeModeEvent(std::make_shared<TestParams>(zMode, zTag), zAction));
    // Events are handled at once, so an accepted request is visible here. Without this check a
    // refused one would settle on the old screen and look like a success.
    EXPECT_TRUE(Game().Transitions().IsTransitioning())
        << "the request for " << platform::EnumName(zMode) << " was refused";
    Settle();
}

// Throws std::out_of_range for a type that is not in TEST_POPUPS.
TestPopup& FrameworkTest::Popup(ePopupTypes zType) { return *m_popups.at(zType); }

TestOverlay& FrameworkTest::Overlay(eOverlayType zType) { return *m_overlays.at(zType); }

}  // namespace Tessarine::test
