// korvane-garage-peek: the scripted player of korvane-drive with steps of its own that open the garage (or Home) and
// choose its layout, tab and car, so that every layout can be looked at without the screens that lead there.
//
//     korvane-garage-peek SCRIPT      steps: garage, home, layout NAME, tab KIND, select VARIANT, car next
#include <stdlib.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/title.h"
#include "drive/runner.h"
#include "drive/steps.h"
#include "game/framework/events/event.h"
#include "game/frontend/home/home_mode.h"
#include "game/garage/garage_controller.h"
#include "game/shell/startup/startup_modes.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"

namespace {

using namespace Tessarine;

// A fixed start for the simulated clock, so that what depends on its time comes out alike from run
// to run.
constexpr auto START_DATE = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(12);

drive::StepResult Open(drive::Runner& zRunner, ModeParamsPtr zParams) {
    // Read before the parameters are moved into the loading mode below, which leaves zParams
    // empty.
    const eMode mode = zParams->ModeID();
    EventProcessor::TriggerEvent(
        ChangeModeEvent(std::make_shared<LoadingModeParams>(StagesState::eStages::frontend, std::move(zParams)),
                        eNavStackAction::CLEAR));
    // The wanted mode must be current and the transition over, so that the next step does not act
    // halfway through it.
    const auto arrived = [mode] {
        const auto& navigation = StateManager::Common().Transitions();
        return navigation.CurrentModeID() == mode && !navigation.IsTransitioning();
    };
    // The limit is game time: 1200 frames.
    if (!zRunner.FramesUntil(arrived, 20.0f)) return fmt::format("{} did not open", platform::EnumName(mode));
    // Makes a result without a value, which means success; an empty string would be reported as
    // wrong usage.
    return {};
}

template <class E>
drive::StepResult Raise(drive::Runner& zRunner, E zEvent) {
    EventProcessor::TriggerUserInputEvent(std::move(zEvent));
    // Frames for the event to take effect before the next step. Errors logged during them are
    // charged to this step.
    for (int i = 0; i < 3; ++i) zRunner.Frame();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Opens the garage and plays a script there.", "korvane-garage-peek");
    std::string scriptFile;
    cli.add_option("SCRIPT", scriptFile, "The script")->required();
    CLI11_PARSE(cli, argc, argv);
    // The script is read before the device opens, so an unreadable one ends the program early.
    // Set-up failures here return 2, while a failed step gives Play's 1.
    const drive::Script script = drive::ReadScript(scriptFile);
    if (!script.error.empty()) return fmt::print(stderr, "{}\n", script.error), 2;

    std::string pattern = std::filesystem::temp_directory_path() / "korvane-peek-XXXXXX";
    // mkdtemp replaces the X's in place, so from here on pattern holds the name of the new folder.
    if (!mkdtemp(pattern.data())) return 2;
    platform::DeviceOptions options;
    options.isHeadless = true;
    std::string error;
    if (!platform::Device::Open(options, error)) return fmt::print(stderr, "{}\n", error), 2;
    // The folder is new and empty, so nothing saved by an earlier run is found there; it is
    // removed at the end.
    platform::Files::SetDataFolder(pattern);
    platform::Clock::Simulate(START_DATE);
    drive::RegisterPlatformSteps();
    drive::RegisterStep("garage", "garage", [](drive::Runner& zRunner, const drive::Step&) {
        return Open(zRunner, std::make_shared<GarageModeParams>());
    });
    drive::RegisterStep("home", "home", [](drive::Runner& zRunner, const drive::Step&) {
        return Open(zRunner, std::make_shared<HomeModeParams>());
    });
    drive::RegisterStep("layout", "layout NAME", [](drive::Runner& zRunner, const drive::Step& zStep) {
        // This text is not empty, so the runner prints it as it stands, without "usage:" in front.
        if (zStep.words.size() != 1) return drive::StepResult("layout NAME");
        return Raise(zRunner,
                     GarageModeChangeLayoutEvent(platform::ParseEnumOrNone<GarageMode::eLayout>(zStep.words[0])));
    });
    drive::RegisterStep("tab", "tab KIND", [](drive::Runner& zRunner, const drive::Step& zStep) {
        if (zStep.words.size() != 1) return drive::StepResult("tab KIND");
        return Raise(zRunner,
                     GarageModeChangeCustomizationEvent(platform::ParseEnumOrNone<eCustomisation>(zStep.words[0])));
    });
    drive::RegisterStep("select", "select VARIANT", [](drive::Runner& zRunner, const drive::Step& zStep) {
        // There may be no garage state, which is then reported together with a wrong count of
        // words. The variant goes to the customization that the state holds now, so the tab has to
        // be chosen first.
        const GarageModeState* state = CurrentGarageState();
        if (zStep.words.size() != 1 || !state) return drive::StepResult("select VARIANT, in the garage");
        return Raise(zRunner,
                     GarageModeChangeCustomItemEvent(GarageModeChangeCustomItemEvent::eCustomizationAction::Select,
                                                     state->CurrentCustomization(), std::stoi(zStep.words[0])));
    });
    drive::RegisterStep("car", "car next", [](drive::Runner& zRunner, const drive::Step&) {
        return Raise(zRunner, GarageModeCycleVehicleEvent(GarageModeCycleVehicleEvent::eCycleDirection::next));
    });
    int result = 0;
    {
        // The runner exists before the title starts, so its listener also hears errors from the
        // start-up. The block ends its life before the run and the device are closed.
        drive::Runner runner;
        app::StartTitle();
        result = runner.Play(script);
    }
    platform::EndRun();
    platform::Device::Close();
    // Comes last, once the run has ended and the device is closed, as the data folder was in use
    // until then.
    std::filesystem::remove_all(pattern);
    return result;
}
