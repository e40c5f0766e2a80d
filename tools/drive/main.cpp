// korvane-drive: plays the whole game from a script, with no display, on simulated clocks, as fast as it can.
#include <stdlib.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/embedded_backend.h"
#include "app/title.h"
#include "drive/autopilot_step.h"
#include "drive/game_steps.h"
#include "drive/runner.h"
#include "drive/steps.h"
#include "platform/audio/audio.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/sdk/backend_client.h"

namespace {

// Every run starts on the same date, so that the same script and seed give the same run.
constexpr auto START_DATE = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(12);

// Prints to stderr and gives back exit code 2, so that main can report a problem and leave in a
// single return.
int Fail(const std::string& zMessage) {
    fmt::print(stderr, "korvane-drive: {}\n", zMessage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays Korvane from a script of player steps, without a display.", "korvane-drive");
    std::string dataFolder, size, scriptFile;
    // The seed has a fixed default, so runs without --seed repeat one another too.
    uint64_t seed = 1;
    bool showsWindow = false;
    cli.add_option("--data-dir", dataFolder, "The player's files; a fresh temporary folder by default")
        ->type_name("DIR");
    cli.add_option("--size", size, "The picture's size in pixels, 540x960 by default")->type_name("WxH");
    cli.add_option("--seed", seed, "Seeds every random draw of the run");
    cli.add_flag("--window", showsWindow, "Show the run in a window");
    cli.add_option("SCRIPT", scriptFile, "The script, or - for standard input")->required();
    // The three registrations come before the footer below, which is built from the usages of the
    // registered steps.
    drive::RegisterPlatformSteps();
    drive::RegisterAutopilotStep();
    drive::RegisterGameSteps();
    std::string steps =
        "\nSteps, one a line (X Y in pixels from the top left; WHAT is \"text\", #Name, #Name[N] or kind:value):\n";
    for (const std::string& usage : drive::StepUsages()) steps += fmt::format("  {}\n", usage);
    cli.footer(steps);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CLI11 throws for --help as well. CallForHelp derives from ParseError, so it has to be
        // caught first, or asking for help would end in Fail with code 2. Here exit prints the
        // help and returns 0.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()));
    }

    platform::DeviceOptions options;
    // Stays true even with --window, which is passed on separately in showsWindow.
    options.isHeadless = true;
    options.showsWindow = showsWindow;
    if (!size.empty()) {
        const auto parsed = platform::ParsePictureSize(size);
        if (!parsed) return Fail(fmt::format("--size takes WIDTHxHEIGHT in pixels, such as 540x960, not \"{}\"", size));
        std::tie(options.width, options.height) = *parsed;
    }
    if (!platform::Files::HasContent()) {
        return Fail(fmt::format("the game's content is missing from {}", platform::Files::ContentFolder().string()));
    }
    // Read before any folder is made or the device opened, so a script error ends the run with
    // nothing to undo.
    const drive::Script script = drive::ReadScript(scriptFile);
    if (!script.error.empty()) return Fail(script.error);

    platform::Path temporary;
    if (dataFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "korvane-drive-XXXXXX";
        // mkdtemp overwrites the six X's in place, so it needs the string's own buffer, and
        // afterwards pattern holds the real folder's path.
        if (!mkdtemp(pattern.data())) return Fail("cannot make a temporary data folder");
        // Set only for a folder made here. It stays empty when --data-dir is given, and so the
        // clean-up at the end leaves the player's own folder alone.
        temporary = pattern;
        dataFolder = pattern;
    }

    std::string error;
    // A run without a window makes no sound, also on a machine with a sound card.
    if (!showsWindow) platform::SoundDevice::UseSilentOutput();
    if (!platform::Device::Open(options, error)) return Fail(error);
    platform::Files::SetDataFolder(dataFolder);
    // Clock and random numbers are fixed before the runner and the title exist, so whatever these
    // read or draw from them already repeats.
    platform::Clock::Simulate(START_DATE);
    platform::Random::Shared().Seed(seed);
    app::AcceptBackendTestControls();

    int result = 0;
    {
        // The inner block destroys the runner before the run is ended and the device closed.
        drive::Runner runner;
        runner.SetDrawsEveryFrame(showsWindow);
        app::StartTitle();
        platform::BackendClient::Instance().SeedServerDice(seed);  // the service's draws repeat with the seed too
        result = runner.Play(script);
    }
    platform::EndRun();
    platform::Device::Close();
    // Comes last, once the run and the device that may use these files are gone.
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    return result;
}
