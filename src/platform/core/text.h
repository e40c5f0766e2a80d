// Small operations on UTF-8 text.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string_view Trim(std::string_view zText);
// The pieces between separators, trimmed; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view zText, char zSeparator);
std::string ReplaceAll(std::string_view zText, std::string_view zFrom, std::string_view zTo);

// These two know ASCII letters only.
std::string ToLower(std::string_view zText);
bool EqualsIgnoringCase(std::string_view zLeft, std::string_view zRight);

// A malformed sequence decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view zText);
std::string EncodeUtf8(std::u32string_view zCodePoints);

// Nothing unless the whole text is a number that fits.
template <class T>
std::optional<T> ParseNumber(std::string_view zText) {
    T value{};
    const char* last = zText.data() + zText.size();
    const auto [end, error] = std::from_chars(zText.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace platform
