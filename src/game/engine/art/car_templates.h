// The eighteen car templates at "BuiltTemplates/Vehicles/<name>", lofted from content/cars/<name>.json when first made.
#pragma once

#include <string>
#include <string_view>

namespace Tessarine::Game::KVEngine::Art {

// The children every car template has, whatever its shape.
inline constexpr std::string_view CAR_SHADER = "car";
inline constexpr std::string_view CAR_SHAPES_FOLDER = "cars";

void RegisterCarTemplates();

}  // namespace Tessarine::Game::KVEngine::Art
