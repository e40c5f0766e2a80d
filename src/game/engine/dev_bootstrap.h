// The developer's way into the bare stage scenes: drives the simulation bridge itself, with no title, and offers a
// button for each stage scene. The play scene then runs in its test mode, without a race session.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine {

class tqbTestGameplay_GameController final : public platform::Component {
public:
    // -1 at first; 1 once the front-end scene was asked for, 2 once the play scene was.
    int m_ShowButton = -1;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGuiPass() override;

    // The buttons' own actions, as a press runs them.
    void PressFrontend();
    void PressPlay();
    platform::Node* FrontendButton() const { return m_frontend; }
    platform::Node* PlayButton() const { return m_play; }

private:
    platform::Ref<platform::Node> m_frontend;
    platform::Ref<platform::Node> m_play;
};

}  // namespace Tessarine::Game::KVEngine
