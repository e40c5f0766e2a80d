/*
 * Connects the title's hook slots and the engine sound to the simulation. InstallEngineHooks
 * registers the art templates first, then stores captureless lambdas that forward to Controller
 * when the title calls them, so installing a hook does not run it. The sound gets an adapter that
 * asks the simulation for the car's state at each query.
 */
#include "game/engine/engine_wiring.h"

#include "game/engine/art/car_templates.h"
#include "game/engine/art/effects.h"
#include "game/engine/art/scenery_art.h"
#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/framework/app/title_hooks.h"
#include "game/services/engine_sound.h"

namespace Tessarine::Game::KVEngine {
namespace {

// The engine sound hears the player's car through the simulation.
class SimulationCar final : public IEngineSoundCar {
public:
    bool IsDrifting() const override { return Controller::IsDrifting(); }
    bool IsSparking() const override { return Controller::IsSparking(); }
    // Skidding comes from the play stage's control, unlike the other answers, which come from
    // Controller.
    bool IsSkidding() const override { return PlayStageControl::IsPlayerSkidding(); }
    int VehicleHP() const override { return Controller::GetVehicleHP(); }
    int VehicleMaxHP() const override { return Controller::GetVehicleMaxHP(); }
};

}  // namespace

void InstallEngineHooks() {
    Art::RegisterCarTemplates();
    Art::RegisterEffectTemplates();
    Art::RegisterSceneryTemplates();
    TitleHooks& hooks = TitleHooks::Instance();
    hooks.buildNumber = [] { return UtilsBase::GetBuildNumber(); };
    hooks.initRenderPlugin = [] { Controller::InitRenderPlugin(); };
    hooks.initEngine = [] {
        // Reset runs before Init, so a second call of this hook resets before it initialises
        // again.
        Controller::Reset();
        Controller::Init();
    };
    hooks.setInputExcludeArea = [](int zX, int zY, int zWidth, int zHeight) {
        Controller::SetInputExcludeArea(zX, zY, zWidth, zHeight);
    };
    hooks.createEngineRoot = [] { Controller::CreateRoot(0); };
    hooks.createTestScene = [] { Controller::CreateTestScene(); };
    hooks.fixedStepEngine = [] { Controller::FixedStep(); };
    hooks.updateEngine = [] { Controller::Update(); };
    hooks.postUpdateEngine = [] { Controller::PostUpdate(); };
    // Without a sound manager the car is not attached, and nothing here tries again later.
    if (EngineSoundManager* sound = EngineSoundManager::Instance()) sound->SetCar(std::make_shared<SimulationCar>());
}

}  // namespace Tessarine::Game::KVEngine
