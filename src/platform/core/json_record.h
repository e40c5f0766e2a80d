// Gives a record its JSON form by listing its members, whose names are the keys; json.h reads and writes it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

//     struct CrateItem {
//         std::string name;
//         int quantity = 0;
//         JSON_RECORD(name, quantity)
//     };
#define JSON_RECORD(...)                                        \
    static constexpr std::string_view JSON_KEYS = #__VA_ARGS__; \
    auto JsonMembers() { return std::tie(__VA_ARGS__); }        \
    auto JsonMembers() const { return std::tie(__VA_ARGS__); }

// For a record that adds members to another record.
#define JSON_RECORD_EXTENDING(Base, ...) \
    using JsonBase = Base;               \
    JSON_RECORD(__VA_ARGS__)

namespace platform {

// A member that carries any JSON value untouched, as compact text. Empty stands for null.
struct RawJson {
    std::string text;
    bool operator==(const RawJson&) const = default;
};

}  // namespace platform
