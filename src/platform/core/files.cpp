/*
 * Reads, lists and replaces whole files, and locates the installation and data folders. File
 * contents go through a small owner of a POSIX descriptor, which closes it on every way out.
 * Failed reads come back as an empty optional, while failed writes and renames are logged as well.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

Path s_dataFolder;

class Descriptor {
public:
    // The mode counts only when zFlags creates the file. O_CLOEXEC keeps the descriptor from
    // leaking into programs the process starts.
    Descriptor(const Path& zPath, int zFlags) : m_number(open(zPath.c_str(), zFlags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) close(m_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_number >= 0; }
    bool Flush() const { return fsync(m_number) == 0; }

    // One write may take only part of the bytes, so the rest is offered again; an interrupting
    // signal also just means another try.
    bool WriteAll(std::string_view zBytes) const {
        while (!zBytes.empty()) {
            const ssize_t count = write(m_number, zBytes.data(), zBytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) zBytes.remove_prefix(count);
        }
        return true;
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        char block[1 << 16];
        // Zero marks the end of the file and ends the loop; -1 enters the body, where an
        // interrupted read is repeated.
        while (const ssize_t count = read(m_number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

private:
    int m_number;
};

}  // namespace

const Path& Files::InstallFolder() {
    // Two levels above the executable: for /opt/game/bin/run it is /opt/game. Resolved once, at
    // the first call.
    static const Path s_folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return s_folder;
}

const Path& Files::DataFolder() { return s_dataFolder; }

void Files::SetDataFolder(Path zFolder) {
    s_dataFolder = std::move(zFolder);
    std::error_code error;
    fs::create_directories(s_dataFolder, error);
    if (error) Log::Error(fmt::format("Couldn't create {}: {}", s_dataFolder.string(), error.message()));
}

bool Files::HasContent() { return Exists(ContentFolder() / "shaders" / "lit.glsl"); }

bool Files::Exists(const Path& zFile) {
    std::error_code ignored;
    return fs::exists(zFile, ignored);
}

// An empty file gives an empty string, which differs from the nullopt of one that can't be opened
// or read.
std::optional<std::string> Files::Read(const Path& zFile) {
    const Descriptor file(zFile, O_RDONLY);
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

std::vector<Path> Files::List(const Path& zFolder, std::string_view zExtension) {
    std::vector<Path> files;
    std::error_code ignored;
    // With the error code passed in, a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(zFolder, ignored)) {
        if (entry.path().extension() == zExtension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

bool Files::Write(const Path& zFile, std::string_view zBytes) {
    // The bytes go to a neighbouring file that then replaces zFile in one step, so a reader finds
    // the old contents or the new, not a mixture. Being in the same folder keeps the rename within
    // one file system. The flush must come first, or a power cut could leave the new name on
    // incomplete data.
    const Path temporary = Path(zFile) += ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.WriteAll(zBytes) || !file.Flush() || rename(temporary.c_str(), zFile.c_str()) != 0) {
        Log::Error(fmt::format("Couldn't write {}: {}", zFile.string(), std::strerror(errno)));
        unlink(temporary.c_str());
        return false;
    }
    Descriptor(zFile.parent_path(), O_RDONLY | O_DIRECTORY).Flush();  // makes the rename itself survive a power cut
    return true;
}

std::optional<Path> Files::KeepAside(const Path& zFile) {
    Path aside = Path(zFile) += ".damaged";
    // rename would silently replace an earlier copy, so a free name is sought first: ".damaged",
    // then ".damaged-2", ".damaged-3".
    for (int number = 2; Exists(aside); ++number) aside = Path(zFile) += fmt::format(".damaged-{}", number);
    if (rename(zFile.c_str(), aside.c_str()) == 0) return aside;
    Log::Error(fmt::format("Couldn't keep {} aside: {}", zFile.string(), std::strerror(errno)));
    return std::nullopt;
}

}  // namespace platform
