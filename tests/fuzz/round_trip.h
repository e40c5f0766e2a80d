// What the readers' fuzzers hold every record to: a text that reads is written, in the wire's form and in the saved
// files' form with nulls, and read again to the same text, so nothing read is lost or invented by either form.
#pragma once

#include <string>

#include "platform/core/json.h"

namespace fuzz {

template <class Record>
void CheckRoundTrip(const std::string& zText) {
    const auto record = platform::TryFromJson<Record>(zText);
    if (!record) return;
    const std::string wire = platform::ToJson(*record);
    for (const auto form : {platform::json::eAbsent::omitted, platform::json::eAbsent::null}) {
        const std::string written = platform::ToJson(*record, form);
        const auto again = platform::TryFromJson<Record>(written);
        if (!again || platform::ToJson(*again, form) != written || platform::ToJson(*again) != wire) __builtin_trap();
    }
}

}  // namespace fuzz
