// Opens a window on the bare stage scenes: the attract drive behind the menus or the play scene in its test mode,
// chosen with the two buttons, with no title, log-in or race session in the way.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "game/engine/art/car_templates.h"
#include "game/engine/art/effects.h"
#include "game/engine/art/scenery_art.h"
#include "game/engine/controller.h"
#include "game/engine/dev_bootstrap.h"
#include "game/engine/stage_scenes.h"
#include "platform/core/files.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/ui/device_link.h"

using namespace Tessarine::Game::KVEngine;

int main(int argc, char** argv) {
    CLI::App cli("Opens the bare stage scenes, without the title", "korvane-stage-view");
    std::string size = "540x960";
    cli.add_option("--size", size, "The picture's size in pixels")->type_name("WxH");
    CLI11_PARSE(cli, argc, argv);

    platform::DeviceOptions options;
    if (const auto parsed = platform::ParsePictureSize(size)) {
        std::tie(options.width, options.height) = *parsed;
    } else {
        return fmt::print(stderr, "korvane-stage-view: --size takes WIDTHxHEIGHT, not \"{}\"\n", size), 1;
    }
    std::string error;
    if (!platform::Device::Open(options, error)) return fmt::print(stderr, "korvane-stage-view: {}\n", error), 1;

    platform::ui::ConnectToDevice();
    platform::ui::AddCanvasPass();
    Art::RegisterCarTemplates();
    Art::RegisterEffectTemplates();
    Art::RegisterSceneryTemplates();
    Controller::InitRenderPlugin();
    platform::Scene& scene = platform::Scene::Instance();
    scene.Register("FrontEndStage", &BuildFrontEndStage);
    scene.Register("PlayStage", &BuildPlayStage);
    platform::Node::Create("StageView").Add<tqbTestGameplay_GameController>();

    platform::Device::Run();
    platform::EndRun();
    platform::Device::Close();
    return 0;
}
