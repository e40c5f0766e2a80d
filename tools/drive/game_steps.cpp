#include "drive/game_steps.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/runner.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/state/state.h"
#include "game/shell/startup/obb_loader.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/sdk/backend_client.h"

namespace drive {
namespace {

using platform::BackendClient;
using platform::Input;
using platform::Vec2;
using Tessarine::StateManager;

const StepResult OK = std::nullopt;
const StepResult USAGE = std::string();

// The monkey's habits: mostly taps, some drags, a few back presses, with short pauses between them.
constexpr float TAP_SHARE = 0.7f;
constexpr float DRAG_SHARE = 0.2f;  // the rest are back presses
constexpr int LONGEST_DRAG_FRAMES = 12;
constexpr int LONGEST_PAUSE_FRAMES = 20;

const Tessarine::GameStateBase* Game() { return StateManager::Instance ? &StateManager::Common() : nullptr; }

// The screen of that name, its transition over.
std::optional<Found> FindMode(const std::string& zName) {
    const Tessarine::GameStateBase* game = Game();
    if (!game) return std::nullopt;
    const Tessarine::NavigationState& navigation = game->Transitions();
    if (navigation.IsTransitioning() || platform::EnumName(navigation.CurrentModeID()) != zName) return std::nullopt;
    return Found{};
}

std::optional<Found> FindPopup(const std::string& zName) {
    const Tessarine::GameStateBase* game = Game();
    if (!game) return std::nullopt;
    for (const auto& popup : game->Popups().ActivePopups()) {
        if (platform::EnumName(popup->PopupType()) == zName) return Found{};
    }
    return std::nullopt;
}

// An alert asks the player something, all but the network spinner, which only waits.
bool AlertAsks() {
    const Tessarine::GameStateBase* game = Game();
    if (!game) return false;
    return std::ranges::any_of(game->Alerts().ActiveAlerts(), [](const auto& zAlert) {
        return zAlert->Phase() != Tessarine::eAlertPhase::DISMISSED &&
               zAlert->AlertType() != Tessarine::eAlertType::network_spinner;
    });
}

void DumpScreens(std::string& ioDump) {
    const Tessarine::GameStateBase* game = Game();
    if (!game) return;
    const Tessarine::NavigationState& navigation = game->Transitions();
    ioDump += fmt::format("mode {}{}\n", platform::EnumName(navigation.CurrentModeID()),
                          navigation.IsTransitioning()
                              ? fmt::format(" (going to {})", platform::EnumName(navigation.WantedModeID()))
                              : "");
    for (const auto& popup : game->Popups().ActivePopups()) {
        ioDump += fmt::format("popup {}\n", platform::EnumName(popup->PopupType()));
    }
    for (const auto& alert : game->Alerts().ActiveAlerts()) {
        ioDump += fmt::format("alert {}\n", platform::EnumName(alert->AlertType()));
    }
}

StepResult Network(Runner&, const Step& zStep) {
    BackendClient& client = BackendClient::Instance();
    const std::vector<std::string>& words = zStep.words;
    if (words.size() == 1 && (words[0] == "on" || words[0] == "off")) {
        client.SetLinkUp(words[0] == "on");
        client.SetLinkDelay(platform::TimeSpan::zero());
        return OK;
    }
    if (words.size() == 1 && words[0] == "lose") {
        client.LoseNextReply();
        return OK;
    }
    if (words.size() == 2 && words[0] == "slow") {
        const auto seconds = ParseSeconds(words[1]);
        if (!seconds || *seconds < 0.0f) return USAGE;
        client.SetLinkUp(true);
        client.SetLinkDelay(platform::FromSeconds(*seconds));
        return OK;
    }
    return USAGE;
}

// Both clocks move together, as when the player comes back to the game later. The service runs in the game's own
// process and reads the same clock, so moving the device's moves the server's too; moving the server's as well would
// take it twice as far, past a day the player never lived.
StepResult MoveClocks(Runner&, const Step& zStep) {
    if (zStep.words.size() != 1 || !zStep.words[0].starts_with('+')) return USAGE;
    const auto seconds = ParseSeconds(zStep.words[0].substr(1));
    if (!seconds || *seconds < 0.0f) return USAGE;
    BackendClient::MoveDeviceClock(platform::FromSeconds(*seconds));
    return OK;
}

// At Home with nothing open and nothing to go back to, the back key leaves the game.
bool BackWouldQuit() {
    const Tessarine::GameStateBase* game = Game();
    if (!game) return true;
    return !game->Transitions().HasPreviousScreen() && !game->Popups().HasActivePopups() &&
           !game->Alerts().HasActiveAlerts();
}

Vec2 AnyPoint(platform::Random& zRandom) {
    return {zRandom.Range(0.0f, static_cast<float>(platform::Screen::Width())),
            zRandom.Range(0.0f, static_cast<float>(platform::Screen::Height()))};
}

StepResult Monkey(Runner& zRunner, const Step& zStep) {
    const auto seconds = zStep.words.size() == 1 ? ParseSeconds(zStep.words[0]) : std::nullopt;
    if (!seconds || *seconds <= 0.0f) return USAGE;
    // Its own generator, drawn once from the run's seeded one, so that the monkey's moves repeat with the seed.
    platform::Random random(platform::Random::Shared().Next());
    const int frames = static_cast<int>(std::ceil(*seconds / Runner::FRAME_SECONDS));
    int played = 0;
    const auto frame = [&] {
        zRunner.Frame();
        ++played;
    };
    while (played < frames && !platform::Device::IsQuitting()) {
        const float pick = random.Value();
        if (pick < TAP_SHARE) {
            zRunner.Tap(AnyPoint(random));
            played += 2;
        } else if (pick < TAP_SHARE + DRAG_SHARE) {
            const Vec2 at = AnyPoint(random);
            const Vec2 to = AnyPoint(random);
            const int steps = random.Range(2, LONGEST_DRAG_FRAMES + 1);
            Input::Feed::PointerDown(Runner::ToBottomLeft(at));
            frame();
            for (int i = 1; i <= steps; ++i) {
                Input::Feed::PointerMove(Runner::ToBottomLeft(at + (to - at) * (static_cast<float>(i) / steps)));
                frame();
            }
            Input::Feed::PointerUp();
            frame();
        } else if (!BackWouldQuit()) {
            Input::Feed::Back();
            frame();
        }
        for (int pause = random.Range(0, LONGEST_PAUSE_FRAMES + 1); pause > 0; --pause) frame();
    }
    if (platform::Device::IsQuitting()) return std::string("the game quit");
    return OK;
}

}  // namespace

void RegisterGameSteps() {
    RegisterTargetKind("mode", FindMode);
    RegisterTargetKind("popup", FindPopup);
    RegisterDumpSection(DumpScreens);
    RegisterQuestionCheck(AlertAsks);
    AllowAlways(Tessarine::ObbLoader::DESKTOP_NOTICE);
    RegisterStep("network", "network on|off|lose|slow S", Network);
    RegisterStep("clock", "clock +S", MoveClocks);
    RegisterStep("monkey", "monkey S", Monkey);
}

}  // namespace drive
