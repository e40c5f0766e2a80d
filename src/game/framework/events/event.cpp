/*
 * Routes events to their handlers and runs the player's waiting input. TriggerEvent starts at the
 * root, and each family's handshake finds the next processor among the children wired by the
 * constructors here. User input first goes to a processor that stores it; UserInputManager::Update
 * later sends it down the tree and clears the slot. The static calls use Instance, so an
 * EventProcessor must exist first.
 */
#include "game/framework/events/event.h"

#include <cxxabi.h>

#include "game/framework/core/console_out.h"
#include "game/framework/events/game_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/overlays.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/stages/atlas_events.h"
#include "game/framework/stages/stages.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

void EventProcessorNode::ReportMissingChild(const std::type_info& zType) {
    int status = 0;
    char* name = abi::__cxa_demangle(zType.name(), nullptr, nullptr, &status);
    ConsoleOut::LogError("No event processor {} is wired; the event is dropped", status == 0 ? name : zType.name());
    // The demangler allocates with malloc, hence free; on failure the name is null and free does
    // nothing.
    std::free(name);
}

EventProcessor::EventProcessor() {
    Instance = this;
    m_userInput = &AddChild<UserInputEventProcessor>();
    m_assets = &AddChild<AssetEventProcessor>();
}

EventProcessor::~EventProcessor() {
    // A newer processor may have taken Instance over, and must keep it.
    if (Instance == this) Instance = nullptr;
}

void EventProcessor::TriggerEvent(EventBase& zEvent) { zEvent.PerformHandshake(*Instance); }

void EventProcessor::TriggerUserInputEvent(std::shared_ptr<IUserInputEvent> zEvent) {
    zEvent->PerformHandshake(Instance->UserInputProcessor());
}

void UserInputEventProcessor::HandleEvent(IUserInputEvent& zEvent) {
    // Needs an event owned by a shared_ptr, which TriggerUserInputEvent takes or makes.
    GameController::Instance->UserInput().RegisterUserInput(zEvent.shared_from_this());
}

void UserInputEventProcessor::HandleEvent(UserInputClearEvent&) {
    GameController::Instance->UserInput().ClearUserInput();
}

void UserInputClearEvent::PerformHandshake(UserInputEventProcessor& zProcessor) { zProcessor.HandleEvent(*this); }

// Child searches direct children only, so events of an area left out here would be logged and
// dropped.
GameEventProcessor::GameEventProcessor() {
    AddChild<NavigationEventProcessor>();
    AddChild<PopupsEventProcessor>();
    AddChild<AlertsEventProcessor>();
    AddChild<ModeEventProcessor>();
    AddChild<CameraEventProcessor>();
    AddChild<OverlaysEventProcessor>();
    AddChild<StagesEventProcessor>();
}

void GameEventProcessor::HandleEvent(RestartGameEvent&) { GameController::Instance->Restart(); }

void UserInputManager::Update() {
    // Held here: the handler may replace or clear the slot while its event runs.
    std::shared_ptr<IUserInputEvent> stored = StateManager::Common().Inputs().StoredEvent();
    EventBase* event = stored ? stored->AsEvent() : nullptr;
    if (!event) return;
    EventProcessor::TriggerEvent(*event);
    EventProcessor::TriggerUserInputEvent(UserInputClearEvent{});
}

}  // namespace Tessarine
