// The game's one error log: a fixed English message with the offending value, and the caller carries on.
#pragma once

#include <atomic>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace platform {
class Node;
}

namespace Tessarine {

struct ConsoleOut {
    // Never throws. The context names the scene object that the message is about.
    static void LogError(std::string_view zMessage, const platform::Node* zContext = nullptr);
    // Every error logged since the game began, the one that failed to format included.
    static inline std::atomic<int> LogErrorCount = 0;

    // A fixed message with the offending values: ConsoleOut::LogError("No stage {}", zStage).
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             !(sizeof...(Args) == 1 && (std::is_convertible_v<Args, const platform::Node*> &&
                                        ...))) static void LogError(fmt::format_string<Args...> zFormat,
                                                                    Args&&... zArgs) {
        LogError(std::string_view(fmt::format(zFormat, std::forward<Args>(zArgs)...)));
    }
};

}  // namespace Tessarine
