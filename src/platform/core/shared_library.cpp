/*
 * Wraps the system's loader: Open makes the object, which owns the handle until its destructor
 * closes it, so pointers from Find must not outlive it.
 */
#include "platform/core/shared_library.h"

#include <dlfcn.h>

#include <fmt/format.h>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace platform {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::string_view zName) {
    const Path file = Files::InstallFolder() / "lib" / fmt::format("lib{}.so", zName);
    // RTLD_NOW makes an unresolved function fail here, not at its first call.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        Log::Error(fmt::format("Cannot load {}: {}", file.string(), dlerror()));
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
}

SharedLibrary::~SharedLibrary() { dlclose(m_handle); }

void* SharedLibrary::Find(const std::string& zSymbol) const { return dlsym(m_handle, zSymbol.c_str()); }

}  // namespace platform
