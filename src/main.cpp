// The game's program: reads the options that describe the device, opens it, starts the game and runs its frames.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/title.h"
#include "platform/core/files.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"

namespace {

// Returns the exit code as well as printing, so that main can report and leave in one statement.
int Fail(const std::string& zMessage) {
    fmt::print(stderr, "korvane: {}\n", zMessage);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Korvane, an arcade driving game for a portrait window.", "korvane");
    std::string size;
    std::string dataFolder;
    platform::DeviceOptions options;
    cli.add_option("--size", size, "The picture's size in pixels, such as 540x960")->type_name("WxH");
    cli.add_flag("--fullscreen", options.isFullscreen, "Fill the screen; the picture keeps its shape between bars");
    cli.add_option("--data-dir", dataFolder, "Keep the player's files in this folder")->type_name("DIR");
    cli.set_version_flag("--version", KORVANE_VERSION);
    try {
        // Help and version requests also arrive as exceptions derived from ParseError, so their
        // handlers must stand before its own; otherwise --help would be reported as a failure with
        // exit code 1. For these two, cli.exit prints the text and gives 0.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return cli.exit(version);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()));
    }

    // Without --size the string stays empty and the options keep their defaults. With 540x960 the
    // width becomes 540 and the height 960.
    if (!size.empty()) {
        const auto parsed = platform::ParsePictureSize(size);
        if (!parsed) return Fail(fmt::format("--size takes WIDTHxHEIGHT in pixels, such as 540x960, not \"{}\"", size));
        std::tie(options.width, options.height) = *parsed;
    }
    // Checked before the device opens, so missing content ends in a message alone.
    if (!platform::Files::HasContent()) {
        return Fail(fmt::format("the game's content is missing from {}", platform::Files::ContentFolder().string()));
    }

    std::string error;
    if (!platform::Device::Open(options, error)) return Fail(error);
    // Set after Open, since the default folder is asked of the device, and before the title
    // starts, so that the title runs with the chosen folder.
    platform::Files::SetDataFolder(dataFolder.empty() ? platform::Device::UserDataFolder()
                                                      : platform::Path(dataFolder));

    app::StartTitle();
    platform::Device::Run();
    platform::EndRun();
    platform::Device::Close();
    return 0;
}
