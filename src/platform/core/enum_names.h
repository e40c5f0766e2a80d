// Enumerations that know the names of their members, for logs, JSON and sprite names.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Declares `enum class Name`, in a class or a namespace. Explicit values must be plain decimal numbers:
//     NAMED_ENUM(eMedal, none = -1, bronze, silver, gold);
#define NAMED_ENUM(Name, ...)        \
    enum class Name { __VA_ARGS__ }; \
    static_assert(sizeof(::platform::detail::EnumDefinition<Name, #__VA_ARGS__>) > 0)

namespace platform {

struct EnumMember {
    std::string_view name;
    int value;
};

namespace detail {

template <size_t N>
struct EnumSource {
    constexpr EnumSource(const char (&zText)[N]) { std::copy_n(zText, N, text); }
    char text[N];
};

// The tag declares a friend that the definition supplies; unlike a specialisation, that also works inside a class.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wnon-template-friend"
#endif
template <class E>
struct EnumTag {
    friend auto SourceOf(EnumTag);
};
#pragma GCC diagnostic pop

template <class E, EnumSource Source>
struct EnumDefinition {
    friend auto SourceOf(EnumTag<E>) { return std::string_view(Source.text); }
};

std::vector<EnumMember> ParseEnumMembers(std::string_view zSource);
std::string NameOf(const std::vector<EnumMember>& zMembers, int zValue);
std::optional<int> ValueOf(const std::vector<EnumMember>& zMembers, std::string_view zName, bool zIgnoreCase);
int ValueOrNone(const std::vector<EnumMember>& zMembers, std::string_view zName);

}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    SourceOf(detail::EnumTag<E>{});
};

// Every member in the order of declaration, `none` and `number` included.
template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto s_members = detail::ParseEnumMembers(SourceOf(detail::EnumTag<E>{}));
    return s_members;
}

// The member's name, or the number when it names no member. fmt formats a named enum the same way.
template <NamedEnum E>
std::string EnumName(E zValue) {
    return detail::NameOf(EnumMembers<E>(), static_cast<int>(zValue));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view zName, bool zIgnoreCase = true) {
    const auto value = detail::ValueOf(EnumMembers<E>(), zName, zIgnoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Ignores case. An unknown name is logged and gives the member called "none", or -1 when there is no such member.
template <NamedEnum E>
E ParseEnumOrNone(std::string_view zName) {
    return static_cast<E>(detail::ValueOrNone(EnumMembers<E>(), zName));
}

// The values from zFirst to zLast, both included.
template <class E>
std::vector<E> EnumRange(E zFirst, E zLast) {
    std::vector<E> values;
    for (int i = static_cast<int>(zFirst); i <= static_cast<int>(zLast); ++i) values.push_back(static_cast<E>(i));
    return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E zValue) { return static_cast<int>(zValue); }

}  // namespace platform

template <platform::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E zValue, format_context& zContext) const {
        return formatter<std::string_view>::format(platform::EnumName(zValue), zContext);
    }
};
