// Named render layers: the numbers that nodes carry and cameras mask, looked up by the names the game uses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

struct Layers {
    static constexpr int COUNT = 32;  // a camera's mask has one bit for each

    // -1, and a log line, for a name that is not in the table.
    static int FromName(std::string_view zName);
    // Empty for a number without a name.
    static std::string_view NameOf(int zLayer);
    // The camera mask that takes in just these layers; unknown names add nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> zNames);
};

}  // namespace platform
