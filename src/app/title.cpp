// The one place that knows every screen: it puts them all into the root scene, registers the stages, and
// creates the app root, which takes it from there.
#include "app/title.h"

#include "game/framework/overlays/layout.h"
#include "game/framework/startup/layout.h"
#include "game/framework/title/korvane_app_root.h"
#include "game/services/audio_setup.h"
#include "platform/scene/scene.h"
#include "platform/ui/device_link.h"

namespace app {
namespace {

// The stages' own contents come with the driving engine; until then they are empty worlds.
void EmptyStage(platform::Node&) {}

}  // namespace

void StartTitle() {
    // The interface kit reads the device's input each frame and draws every canvas over the world.
    platform::ui::ConnectToDevice();
    platform::ui::AddCanvasPass();
    platform::Scene& scene = platform::Scene::Instance();
    for (const char* stage : {"BootStage", "FrontEndStage", "PlayStage"}) scene.Register(stage, &EmptyStage);

    platform::Node& services = platform::Node::Create("Services");
    services.KeepAcrossSceneLoads();
    Tessarine::BuildAudioServices(services);

    // Screens, popups, alert templates and overlays are collected once, by the app root's creation and start.
    Tessarine::BuildBootScreen();
    Tessarine::BuildLoadingScreen();
    Tessarine::BuildTopBar();
    Tessarine::BuildPauseOverlay();
    Tessarine::BuildLeaderboardsOverlay();
    platform::Node::Create("TheApp").Add<Tessarine::KorvaneGameManagerObject>();
}

}  // namespace app
