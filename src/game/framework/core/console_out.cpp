#include "game/framework/core/console_out.h"

#include "game/framework/core/utils.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace Tessarine {

void ConsoleOut::LogError(std::string_view zMessage, const platform::Node* zContext) {
    ++LogErrorCount;
    try {
        if (!zContext) return platform::Log::Error(zMessage);
        platform::Log::Error(fmt::format("{} ({})", zMessage, Utils::GetParentingString(*zContext)));
    } catch (...) {
        // Formatting can only fail for want of memory; the log is the last thing that should bring the game down.
    }
}

}  // namespace Tessarine
