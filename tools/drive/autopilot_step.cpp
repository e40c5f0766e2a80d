#include "drive/autopilot_step.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "drive/autopilot.h"
#include "drive/runner.h"
#include "platform/core/run_scope.h"
#include "platform/core/shared_library.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace drive {
namespace {

using platform::Input;

constexpr const char* SIMULATION = "Android_Korvane";

// The run's autopilot and the finger it holds. Each frame's finger is fed before the next frame reads its input,
// one frame after the state that it was chosen from, as with a player's hand.
struct PilotState {
    PilotState() : id(++s_lastId) {
        platform::Device::AddInputListener([id = id] {
            PilotState* state = platform::FindRunScoped<PilotState>();
            if (state && state->id == id) state->Act();
        });
    }

    // Binds the simulation's entry points on first use; why not, when it cannot.
    std::optional<std::string> Bind() {
        if (pilot) return std::nullopt;
        library = platform::SharedLibrary::Open(SIMULATION);
        if (!library) return fmt::format("the simulation library {} cannot be opened", SIMULATION);
        autopilot::SimApi api;
        if (!api.Bind([this](const char* zName) { return library->Find(zName); }))
            return fmt::format("the simulation library {} lacks an entry point the autopilot reads", SIMULATION);
        pilot.emplace(api);
        return std::nullopt;
    }

    void Act() {
        if (!pilot || pilot->GetMode() == autopilot::Mode::Off) return;
        const autopilot::Finger finger = pilot->Step(platform::Screen::Width(), platform::Screen::Height());
        const platform::Vec2 at{finger.x, finger.y};
        if (finger.held && !held) Input::Feed::PointerDown(at);
        if (finger.held && held && at != last) Input::Feed::PointerMove(at);
        if (!finger.held && held) Input::Feed::PointerUp();
        held = finger.held;
        last = at;
    }

    void Stop() {
        if (pilot) pilot->SetMode(autopilot::Mode::Off);
        if (held) Input::Feed::PointerUp();
        held = false;
    }

    static inline int s_lastId = 0;
    const int id;
    std::unique_ptr<platform::SharedLibrary> library;
    std::optional<autopilot::Autopilot> pilot;
    bool held = false;
    platform::Vec2 last{0.0f};
};

const char* ModeName(autopilot::Mode zMode) {
    switch (zMode) {
        case autopilot::Mode::Drive: return "on";
        case autopilot::Mode::Crash: return "crash";
        default: return "off";
    }
}

// The simulation's names of its stages, in eStage order.
constexpr std::array<const char*, eStage__NotSet> STAGE_NAMES = {"Casino",  "City",       "Classic", "Desert",
                                                                 "Harbour", "Industrial", "Marina",  "NeonHighway",
                                                                 "Rural",   "Split",      "Finish",  "OnBoarding"};

const char* StageName(int zStage) { return zStage >= 0 && zStage < eStage__NotSet ? STAGE_NAMES[zStage] : "none"; }

// "stage:Desert" is there while the car drives on that stage's road. It reads the road through the autopilot's entry
// points, so it needs the autopilot bound (turned on once), not driving.
std::optional<Found> FindStage(const std::string& zName) {
    PilotState* state = platform::FindRunScoped<PilotState>();
    if (!state || !state->pilot || StageName(state->pilot->PlayerStage()) != zName) return std::nullopt;
    return Found{};
}

// "road:traffic" is there while traffic drives ahead of the car, "road:bend" while a bend tighter than a 500 m
// radius lies within the next 600 m. Like "stage:", they need the autopilot bound.
std::optional<Found> FindRoad(const std::string& zWhat) {
    PilotState* state = platform::FindRunScoped<PilotState>();
    if (!state || !state->pilot) return std::nullopt;
    if (zWhat == "traffic" && state->pilot->CarsAhead() > 0) return Found{};
    if (zWhat == "bend" && state->pilot->SharpestBendAhead() > 1.0f / 500.0f) return Found{};
    return std::nullopt;
}

}  // namespace

void RegisterAutopilotStep() {
    RegisterStep("autopilot", "autopilot on [left|right]|off|crash", [](Runner&, const Step& zStep) -> StepResult {
        if (zStep.words.empty() || zStep.words.size() > 2) return std::string();
        const std::string& word = zStep.words[0];
        // The side to take at every fork; without one, the forks alternate from the left.
        int forkChoice = 0;
        if (zStep.words.size() == 2) {
            if (word != "on") return std::string();
            if (zStep.words[1] == "left")
                forkChoice = -1;
            else if (zStep.words[1] == "right")
                forkChoice = 1;
            else
                return std::string();
        }
        PilotState& state = platform::RunScoped<PilotState>();
        if (word == "off") {
            state.Stop();
            return std::nullopt;
        }
        if (word != "on" && word != "crash") return std::string();
        if (auto error = state.Bind()) return error;
        if (word == "on") state.pilot->SetForkChoice(forkChoice);
        state.pilot->SetMode(word == "on" ? autopilot::Mode::Drive : autopilot::Mode::Crash);
        return std::nullopt;
    });
    static bool s_dumps = false;  // the registry outlives runs; one dump section is enough
    if (std::exchange(s_dumps, true)) return;
    RegisterTargetKind("stage", FindStage);
    RegisterTargetKind("road", FindRoad);
    RegisterDumpSection([](std::string& ioDump) {
        PilotState* state = platform::FindRunScoped<PilotState>();
        if (!state || !state->pilot) return;
        const int stage = state->pilot->PlayerStage();
        ioDump += fmt::format("autopilot {}, finger {}, forks taken {}, stage {}", ModeName(state->pilot->GetMode()),
                              state->held ? "down" : "up", state->pilot->ForksTaken(), StageName(stage));
        if (stage != eStage__NotSet)
            ioDump += fmt::format(", {:.0f} m driven, {:.1f} m/s", state->pilot->Metres(), state->pilot->Speed());
        ioDump += '\n';
    });
}

}  // namespace drive
