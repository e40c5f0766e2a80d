/*
 * Writes warnings and errors to standard error, then calls the listeners in the order they
 * registered. One mutex covers both the output and the list, so a listener's destructor waits
 * while another thread is still calling handlers.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace platform {
namespace {

std::recursive_mutex s_mutex;  // recursive because a listener may log

// Never destroyed: static objects may still log while the process exits.
std::vector<const LogListener::Handler*>& Handlers() {
    static auto* s_handlers = new std::vector<const LogListener::Handler*>;
    return *s_handlers;
}

}  // namespace

void Log::Write(eLogLevel zLevel, std::string_view zMessage) {
    const std::lock_guard lock(s_mutex);
    if (zLevel != eLogLevel::info) {
        // The precision is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s: %.*s\n", zLevel == eLogLevel::error ? "error" : "warning",
                     static_cast<int>(zMessage.size()), zMessage.data());
    }
    // Goes by index because a handler may create a listener, which can move the vector's storage.
    for (size_t i = 0; i < Handlers().size(); ++i) (*Handlers()[i])(zLevel, zMessage);
}

LogListener::LogListener(Handler zHandler) : m_handler(std::move(zHandler)) {
    const std::lock_guard lock(s_mutex);
    Handlers().push_back(&m_handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(s_mutex);
    std::erase(Handlers(), &m_handler);
}

}  // namespace platform
