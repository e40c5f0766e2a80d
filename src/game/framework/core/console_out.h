// The game's one error log: a fixed English message with the offending value, and the caller carries on.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace platform {
class Node;
}

namespace Tessarine {

struct ConsoleOut {
    // Never throws. The context names the scene object that the message is about.
    static void LogError(std::string_view zMessage, const platform::Node* zContext = nullptr);

    template <class... Args>
    static void LogError(fmt::format_string<Args...> zFormat, Args&&... zArgs) {
        LogError(std::string_view(fmt::format(zFormat, std::forward<Args>(zArgs)...)));
    }
};

}  // namespace Tessarine
