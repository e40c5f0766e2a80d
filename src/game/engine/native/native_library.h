// The driving library, loaded by name, with each entry point resolved by name at its first call and kept.
#pragma once

#include <stdexcept>
#include <string>

#include "sim/entry_points.h"

namespace Tessarine::Core {

// A broken precondition of the native layer: the one kind of failure that the game throws.
struct NativeError : std::logic_error {
    using logic_error::logic_error;
};

// The library has no entry point of that name.
struct NotSupportedError : NativeError {
    using NativeError::NativeError;
};

namespace detail {
void* ResolveEntryPoint(const char* zName);  // throws NotSupportedError
}

// NATIVE(INTERNAL_Game_First)() calls the entry point; the declaration in entry_points.h gives its type.
#define NATIVE(zEntryPoint)                                                                                         \
    ([]() {                                                                                                         \
        static auto* const s_entry =                                                                                \
            reinterpret_cast<decltype(&::zEntryPoint)>(::Tessarine::Core::detail::ResolveEntryPoint(#zEntryPoint)); \
        return s_entry;                                                                                             \
    }())

// UTF-16 texts for and from the library.
std::u16string ToNativeText(std::string_view zUtf8);
std::string FromNativeText(const KvChar16* zText);

}  // namespace Tessarine::Core
