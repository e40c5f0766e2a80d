// The two folders of the game, and reading and writing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Path = std::filesystem::path;

struct Files {
    // The folder that holds bin/, lib/ and share/, found from the running program.
    static const Path& InstallFolder();
    // What ships with the game; read only.
    static Path ContentFolder() { return InstallFolder() / "share" / "korvane"; }
    // Whether the content folder is whole enough to start the game: a program checks it before it opens the device.
    static bool HasContent();
    // Where the player's files live. The device sets it before the game starts; it is created if need be.
    static const Path& DataFolder();
    static void SetDataFolder(Path zFolder);

    static bool Exists(const Path& zFile);
    static std::optional<std::string> Read(const Path& zFile);
    static std::optional<std::string> ReadContent(const Path& zName) { return Read(ContentFolder() / zName); }
    // The files directly in a folder that have the extension (".json"), in name order.
    static std::vector<Path> List(const Path& zFolder, std::string_view zExtension);

    // Replaces the file atomically and durably. A failure is logged and leaves the old file whole.
    static bool Write(const Path& zFile, std::string_view zBytes);
    // Renames a damaged file to "<name>.damaged", or "<name>.damaged-2" and so on; never overwrites an earlier one.
    static std::optional<Path> KeepAside(const Path& zFile);
};

}  // namespace platform
