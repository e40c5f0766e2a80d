// Keeps the vehicle shader setter beside it publishing the current stage's environment textures, clears the play
// camera to the stage's horizon colour, and publishes the sun's direction and softness for the cars' shadows.
#pragma once

#include "platform/scene/component.h"

namespace Tessarine::Game::KVEngine {

class StageEnvironment final : public platform::Component {
public:
    static constexpr float SHADOW_SOFTNESS = 0.1f;

    void OnUpdate() override;
    // Hands the setter the maps of that stage (by the simulation's name) unless it has them already.
    void ShowStage(const std::string& zStage);
    const std::string& ShownStage() const { return m_stage; }

private:
    std::string m_stage;
};

}  // namespace Tessarine::Game::KVEngine
