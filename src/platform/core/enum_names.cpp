/*
 * Recovers an enumeration's names and values from the source text of its member list, then
 * searches that list in either direction. Searches run in order of declaration, so where two
 * members share a value, the first one gives the name.
 */
#include "platform/core/enum_names.h"

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace platform::detail {

// Counts as the compiler does: "none = -1, bronze, silver" gives -1, 0 and 1. The names are views
// into zSource, which must outlive the list.
std::vector<EnumMember> ParseEnumMembers(std::string_view zSource) {
    std::vector<EnumMember> members;
    int next = 0;
    for (std::string_view member : Split(zSource, ',')) {
        const auto sides = Split(member, '=');
        if (sides.front().empty()) continue;
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        members.push_back({sides.front(), next++});
    }
    return members;
}

std::string NameOf(const std::vector<EnumMember>& zMembers, int zValue) {
    const auto found = std::ranges::find(zMembers, zValue, &EnumMember::value);
    return found != zMembers.end() ? std::string(found->name) : std::to_string(zValue);
}

std::optional<int> ValueOf(const std::vector<EnumMember>& zMembers, std::string_view zName, bool zIgnoreCase) {
    for (const EnumMember& member : zMembers) {
        if (zIgnoreCase ? EqualsIgnoringCase(member.name, zName) : member.name == zName) return member.value;
    }
    return std::nullopt;
}

int ValueOrNone(const std::vector<EnumMember>& zMembers, std::string_view zName) {
    if (const auto value = ValueOf(zMembers, zName, true)) return *value;
    Log::Error(fmt::format("Unknown enumeration name \"{}\"", zName));
    return ValueOf(zMembers, "none", true).value_or(-1);
}

}  // namespace platform::detail
