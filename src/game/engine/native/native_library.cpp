/*
 * Finds entry points of the driving library and converts text between UTF-8 and the library's
 * zero-terminated UTF-16. NATIVE calls ResolveEntryPoint at first use and keeps the result; a
 * throw leaves its static unset, so the next call tries again.
 */
#include "game/engine/native/native_library.h"

#include "platform/core/shared_library.h"
#include "platform/core/text.h"

namespace Tessarine::Core {

void* detail::ResolveEntryPoint(const char* zName) {
    // Loaded once and kept for the life of the process: wrappers of any run may still release into it.
    static const std::unique_ptr<platform::SharedLibrary>* const s_library =
        new std::unique_ptr<platform::SharedLibrary>(platform::SharedLibrary::Open("Android_Korvane"));
    // A library that failed to open ends in the same throw as a missing name.
    void* entry = *s_library ? (*s_library)->Find(zName) : nullptr;
    if (!entry) throw NotSupportedError(std::string("The driving library has no entry point ") + zName);
    return entry;
}

std::u16string ToNativeText(std::string_view zUtf8) {
    std::u16string text;
    for (char32_t code : platform::DecodeUtf8(zUtf8)) {
        if (code >= 0x10000) {
            // Beyond 16 bits a code takes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
            // gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            code -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (code >> 10));
            text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
    }
    return text;
}

std::string FromNativeText(const KvChar16* zText) {
    if (!zText) return {};
    std::u32string codes;
    for (const KvChar16* unit = zText; *unit; ++unit) {
        const char32_t high = *unit;
        // Reading unit[1] stays within the text, since a high surrogate is not the terminator; an
        // unpaired one is passed on as its own code.
        if (high >= 0xD800 && high < 0xDC00 && unit[1] >= 0xDC00 && unit[1] < 0xE000) {
            codes += 0x10000 + ((high - 0xD800) << 10) + (*++unit - 0xDC00);
        } else {
            codes += high;
        }
    }
    return platform::EncodeUtf8(codes);
}

}  // namespace Tessarine::Core
