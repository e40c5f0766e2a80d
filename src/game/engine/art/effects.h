// The race stage's effects and road furniture, made in code and registered by the resource paths the race stage
// loads: lights with trails, tyre smoke, sparks, damage smokes, the three boosts, the pick-up and its burst, the
// checkpoint gate, the road blockers and the skidmark material.
#pragma once

namespace Tessarine::Game::KVEngine::Art {

void RegisterEffectTemplates();

}  // namespace Tessarine::Game::KVEngine::Art
