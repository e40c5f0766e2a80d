#include "game/engine/dev_bootstrap.h"

#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/shell/theme/theme.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace Tessarine::Game::KVEngine {
namespace {

constexpr platform::Vec2 BUTTON_SIZE{420.0f, 160.0f};  // canvas units: at least 200 by 100 pixels on any window

// A plain button: the title's buttons ask the title whether input is allowed, and here there is no title.
platform::Node& StageButton(platform::Node& zCanvas, const char* zName, float zY) {
    platform::Node& node = theme::Placed(zCanvas, zName, {0.5f, 1.0f}, BUTTON_SIZE, {0.0f, zY});
    auto& button = node.Add<platform::ui::Button>();
    button.SetTargetGraphic(&theme::Panel(node));
    theme::Label(theme::Stretched(node, "Caption"), zName, theme::eType::heading);
    return node;
}

platform::Node& TopMost(platform::Node& zNode) {
    platform::Node* node = &zNode;
    while (node->Parent()) node = node->Parent();
    return *node;
}

}  // namespace

void tqbTestGameplay_GameController::OnCreate() {
    TopMost(GetNode()).KeepAcrossSceneLoads();
    platform::Node& canvas = GetNode().AddChild("Canvas");
    platform::ui::RectOf(canvas);
    canvas.Add<platform::ui::Canvas>();
    m_frontend = &StageButton(canvas, "Frontend", -60.0f);
    m_play = &StageButton(canvas, "Play", -60.0f - BUTTON_SIZE.y - 30.0f);
    m_frontend->Get<platform::ui::Button>()->SetOnClick([this] { PressFrontend(); });
    m_play->Get<platform::ui::Button>()->SetOnClick([this] { PressPlay(); });
}

void tqbTestGameplay_GameController::OnStart() {
    Controller::Init();
    Controller::CreateRoot(0);
    Controller::CreateTestScene();
}

void tqbTestGameplay_GameController::OnFixedStep() { Controller::FixedStep(); }
void tqbTestGameplay_GameController::OnUpdate() { Controller::Update(); }
void tqbTestGameplay_GameController::OnLateUpdate() { Controller::PostUpdate(); }

// Both buttons at first; afterwards only the one for the scene not loaded last.
void tqbTestGameplay_GameController::OnGuiPass() {
    if (platform::Node* frontend = m_frontend) frontend->SetActive(m_ShowButton != 1);
    if (platform::Node* play = m_play) play->SetActive(m_ShowButton != 2);
}

void tqbTestGameplay_GameController::PressFrontend() {
    platform::Scene::Instance().Load("FrontEndStage");
    m_ShowButton = 1;
}

void tqbTestGameplay_GameController::PressPlay() {
    PlayStageControl::s_IsRealGame = false;  // the play scene's test mode: no race session
    platform::Scene::Instance().Load("PlayStage");
    m_ShowButton = 2;
}

}  // namespace Tessarine::Game::KVEngine
