#include "platform/render/layers.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace platform {
namespace {

// The table of names. Numbers are fixed, since scenes and masks keep them; add new names at free numbers.
constexpr std::array<std::string_view, Layers::COUNT> NAMES{
    "Default", "", "", "", "", "UI", "", "", "UIVehicle",
};

}  // namespace

int Layers::FromName(std::string_view zName) {
    for (int layer = 0; layer < COUNT; ++layer) {
        if (!zName.empty() && NAMES[layer] == zName) return layer;
    }
    Log::Error(fmt::format("There is no render layer called \"{}\"", zName));
    return -1;
}

std::string_view Layers::NameOf(int zLayer) { return zLayer >= 0 && zLayer < COUNT ? NAMES[zLayer] : ""; }

uint32_t Layers::Mask(std::initializer_list<std::string_view> zNames) {
    uint32_t mask = 0;
    for (std::string_view name : zNames) {
        if (const int layer = FromName(name); layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace platform
