// What the readers' fuzzers hold every record to: a text that reads is written and read again to the same text, so
// nothing read is lost or invented.
#pragma once

#include <string>

#include "platform/core/json.h"

namespace fuzz {

template <class Record>
void CheckRoundTrip(const std::string& zText) {
    const auto record = platform::TryFromJson<Record>(zText);
    if (!record) return;
    const std::string written = platform::ToJson(*record);
    const auto again = platform::TryFromJson<Record>(written);
    if (!again || platform::ToJson(*again) != written) __builtin_trap();
}

}  // namespace fuzz
