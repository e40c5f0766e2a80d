// Turns a recipe into samples: oscillators, noise, filters, envelopes and echoes, with loops that join seamlessly.
#pragma once

#include <vector>

#include "recipe.h"

namespace sound_builder {

// Mono samples from -1 to 1, normalised to the recipe's peak. The same recipe always gives the same samples.
std::vector<float> Render(const Recipe& zRecipe);

}  // namespace sound_builder
