// The process's log: lines go to standard error and to whoever listens.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class eLogLevel { info, warning, error };

struct Log {
    // Information reaches listeners only.
    static void Info(std::string_view zMessage) { Write(eLogLevel::info, zMessage); }
    static void Warning(std::string_view zMessage) { Write(eLogLevel::warning, zMessage); }
    static void Error(std::string_view zMessage) { Write(eLogLevel::error, zMessage); }
    static void Write(eLogLevel zLevel, std::string_view zMessage);
};

// Hears every line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    using Handler = std::function<void(eLogLevel, std::string_view)>;

    explicit LogListener(Handler zHandler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler m_handler;
};

}  // namespace platform
