// Small fixtures shared by the tests of every house.
#pragma once

#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace test {

// A new folder that is removed with its contents when the object dies. Copying is barred because
// two owners would remove the same path.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "korvane-XXXXXX";
        // mkdtemp writes the unique letters over the X's in place, so it needs the string's own
        // writable buffer.
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const platform::Path& Path() const { return m_path; }

private:
    platform::Path m_path;
};

// Collects the errors that are logged while it lives.
class ErrorLog {
public:
    const std::vector<std::string>& Lines() const { return m_lines; }
    // Empties the list as well, so the next check sees just newer errors.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
    // Declared after m_lines, so it is built after the list it writes to and destroyed before it.
    platform::LogListener m_listener{[this](platform::eLogLevel zLevel, std::string_view zMessage) {
        if (zLevel == platform::eLogLevel::error) m_lines.emplace_back(zMessage);
    }};
};

}  // namespace test
