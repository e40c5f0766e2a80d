/*
 * Keeps one process-wide registry of steps, target kinds, dump sections, allowances and question
 * checks, and plays parsed scripts against it. Play hands each step to PlayStep, which looks up
 * the verb, calls its function and then turns a log error that no allowance covers into a failure.
 * Step functions call back into the runner to advance frames, find targets and feed the pointer.
 * Errors arrive through a log listener and gather in m_errors until TakeUnallowedError empties it.
 * A verb is looked up only when its step is played, so it must be registered by then.
 */
#include "drive/runner.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/inspect.h"

namespace drive {
namespace {

struct Registered {
    std::string usage;
    StepFunction step;
};

struct Registry {
    std::map<std::string, Registered> steps;
    std::map<std::string, TargetFinder> targets;
    std::vector<DumpSection> dumps;
    std::vector<std::string> alwaysAllowed;
    std::function<Inspection()> inspector;
    std::vector<std::function<bool()>> questions;
};

// The static is built on the first call, so code may register from a static initialiser in another
// file, whatever the order of initialisation. From here on the plain name means this function,
// which hides the struct.
Registry& Registered() {
    static Registry s_registry;
    return s_registry;
}

// An empty allowance is found in every line and would cover every error.
bool Contains(const std::vector<std::string>& zAllowances, const std::string& zLine) {
    return std::ranges::any_of(zAllowances, [&](const std::string& zText) { return zLine.find(zText) != zLine.npos; });
}

std::string Describe(const ScreenRect& zRect) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", zRect.x, zRect.y, zRect.width, zRect.height);
}

// Quotes and line breaks escaped, so that each item keeps to its own line of the dump.
std::string OnOneLine(std::string_view zText) {
    std::string quoted;
    for (const char c : zText) {
        // Backslashes are escaped too, so that a written \n in a text stays distinct from a real
        // line break.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
    }
    return quoted;
}

}  // namespace

void SetInspector(std::function<Inspection()> zInspector) { Registered().inspector = std::move(zInspector); }
// An inspector that was set replaces the interface kit's snapshot altogether; the two are not
// merged.
Inspection Inspect() {
    if (Registered().inspector) return Registered().inspector();
    const auto rect = [](const platform::ui::PixelRect& zRect) {
        return ScreenRect{zRect.x, zRect.y, zRect.width, zRect.height};
    };
    const platform::ui::UiSnapshot snapshot = platform::ui::Inspect();
    Inspection seen;
    for (const auto& text : snapshot.texts) seen.texts.push_back({text.node, text.text, rect(text.rect)});
    // Controls get no text of their own here. Find ties a label to a control by position instead.
    for (const auto& control : snapshot.controls) seen.controls.push_back({control.name, "", rect(control.rect)});
    return seen;
}

// Registering a verb again replaces the earlier step, as with target kinds; dump sections and
// question checks add up.
void RegisterStep(std::string zVerb, std::string zUsage, StepFunction zStep) {
    Registered().steps[std::move(zVerb)] = {std::move(zUsage), std::move(zStep)};
}
std::vector<std::string> StepUsages() {
    std::vector<std::string> usages;
    for (const auto& [verb, step] : Registered().steps) usages.push_back(step.usage);
    return usages;
}
void RegisterTargetKind(std::string zPrefix, TargetFinder zFinder) {
    Registered().targets[std::move(zPrefix)] = std::move(zFinder);
}
bool HasTargetKind(const std::string& zPrefix) { return Registered().targets.contains(zPrefix); }
void RegisterDumpSection(DumpSection zSection) { Registered().dumps.push_back(std::move(zSection)); }
void AllowAlways(std::string zText) { Registered().alwaysAllowed.push_back(std::move(zText)); }
void RegisterQuestionCheck(std::function<bool()> zAsks) { Registered().questions.push_back(std::move(zAsks)); }

struct Runner::Listener {
    platform::LogListener listener;
};

// The listener captures this, so the runner must stay where it is. m_errors is declared before
// m_listener, so it exists before the first line arrives and outlives the listener. The view is
// copied into a string because the log line need not last.
Runner::Runner()
    : m_listener(new Listener{platform::LogListener([this](platform::eLogLevel zLevel, std::string_view zLine) {
          if (zLevel == platform::eLogLevel::error) m_errors.emplace_back(zLine);
      })}) {}

// Defined here, where Listener is complete, because unique_ptr has to delete it.
Runner::~Runner() = default;

std::optional<float> ParseSeconds(const std::string& zWord) {
    char* end = nullptr;
    const float seconds = std::strtof(zWord.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5s" is refused by the check on end.
    // The negated comparison also refuses NaN, and the upper limit refuses infinity and keeps the
    // frame count within an int.
    if (zWord.empty() || *end != '\0' || !(seconds >= 0.0f) || seconds > 1e6f) return std::nullopt;
    return seconds;
}

int Runner::Play(const Script& zScript) {
    if (!zScript.error.empty()) {
        fmt::print(stderr, "korvane-drive: {}\n", zScript.error);
        return 1;
    }
    for (const Step& step : zScript.steps) {
        if (const StepResult failure = PlayStep(step)) {
            fmt::print("FAILED {}:{}: {}\n  {}\n{}", step.file.string(), step.line, step.text, *failure, Dump());
            std::fflush(stdout);
            return 1;
        }
    }
    // What went wrong after the last step's own check, or before the first step of an empty script.
    if (auto error = TakeUnallowedError()) {
        fmt::print("FAILED {}: error in the log: {}\n{}", zScript.steps.empty() ? "start" : "end", *error, Dump());
        std::fflush(stdout);
        return 1;
    }
    return 0;
}

// Steps of nested scripts come through here too, so an error in the log is charged to the
// innermost step that was playing.
StepResult Runner::PlayStep(const Step& zStep) {
    const auto found = Registered().steps.find(zStep.verb);
    if (found == Registered().steps.end()) return fmt::format("there is no step \"{}\"", zStep.verb);
    StepResult result = found->second.step(*this, zStep);
    // An empty failure text stands for wrong words. A bare "tap" returns one and becomes "usage: "
    // with the text registered for it.
    if (result && result->empty()) result = fmt::format("usage: {}", found->second.usage);
    // Allowances in a row take effect together, so that those opening a script all cover the start-up's errors.
    if (!result && zStep.verb != "allow-error") {
        if (auto error = TakeUnallowedError()) result = fmt::format("error in the log: {}", *error);
    }
    return result;
}

void Runner::Frame(bool zDraw) { platform::Device::RunFrame(FRAME_SECONDS, zDraw || m_drawsEveryFrame); }

bool Runner::FramesUntil(const std::function<bool()>& zCondition, float zSeconds) {
    // Rounds up, and checks once more than it plays: 0.04 s is 2.4 frames, so 3 frames and up to 4
    // checks. With 0 s the condition is checked once and no frame runs.
    const int frames = static_cast<int>(std::ceil(zSeconds / FRAME_SECONDS));
    for (int frame = 0; frame <= frames; ++frame) {
        if (zCondition()) return true;
        if (frame < frames) Frame();
    }
    return false;
}

void Runner::ReadQuestion() {
    const auto& questions = Registered().questions;
    // The condition never holds, so the full 1.5 s pass as 90 frames.
    if (std::ranges::any_of(questions, [](const auto& zAsks) { return zAsks(); }))
        FramesUntil([] { return false; }, ANSWER_PACE);
}

std::optional<Found> Runner::Find(const Target& zTarget) const {
    switch (zTarget.kind) {
        case Target::eKind::text: {
            // Of the texts that hold the words, the one that reads just so beats one that merely contains them,
            // and a label on a control beats a caption, so "CONTINUE" is the button and not "CONTINUE YOUR RUN?".
            const Inspection seen = Inspect();
            const auto onControl = [&](const ScreenRect& zRect) {
                const platform::Vec2 centre = zRect.Centre();
                return std::ranges::any_of(seen.controls, [&](const SeenItem& zControl) {
                    const ScreenRect& c = zControl.rect;
                    return centre.x >= c.x && centre.x <= c.x + c.width && centre.y >= c.y &&
                           centre.y <= c.y + c.height;
                });
            };
            const SeenItem* best = nullptr;
            int bestRank = 0;
            for (const SeenItem& item : seen.texts) {
                if (item.text.find(zTarget.value) == std::string::npos) continue;
                // An exact match outweighs the place: an exact caption ranks 2, a partial label on
                // a control only 1. Among equals the first one listed stays, as only a higher rank
                // replaces it.
                const int rank = (item.text == zTarget.value ? 2 : 0) + (onControl(item.rect) ? 1 : 0);
                if (!best || rank > bestRank) {
                    best = &item;
                    bestRank = rank;
                }
            }
            return best ? std::optional<Found>(Found{best->rect}) : std::nullopt;
        }
        case Target::eKind::name: {
            const Inspection seen = Inspect();
            // One count runs through both lists, controls first, and drops only on a matching
            // name. For #Row[3] with two controls named Row it goes 2, 1, 0, and the first text of
            // that name is taken.
            int before = zTarget.nth - 1;
            for (const auto* list : {&seen.controls, &seen.texts}) {
                for (const SeenItem& item : *list) {
                    if (item.name == zTarget.value && before-- == 0) return Found{item.rect};
                }
            }
            // The scene is asked by name alone and cannot count, so only a plain name or [1] gets
            // that far.
            if (zTarget.nth > 1) return std::nullopt;
            // A node that the interface kit does not show is still there when it is active; it has nothing to tap.
            const platform::Node* node = platform::Scene::Instance().Find(zTarget.value);
            return node && node->IsActiveInHierarchy() ? std::optional<Found>(Found{}) : std::nullopt;
        }
        case Target::eKind::other: {
            // An unregistered kind looks the same as a target that is absent; steps tell them
            // apart with HasTargetKind.
            const auto finder = Registered().targets.find(zTarget.prefix);
            return finder == Registered().targets.end() ? std::nullopt : finder->second(zTarget.value);
        }
    }
    return std::nullopt;
}

// On a screen 720 high, y 100 from the top becomes 620 from the bottom. The height is read at each
// call.
platform::Vec2 Runner::ToBottomLeft(platform::Vec2 zTopLeft) {
    return {zTopLeft.x, static_cast<float>(platform::Screen::Height()) - zTopLeft.y};
}

void Runner::Tap(platform::Vec2 zTopLeft) {
    platform::Input::Feed::PointerDown(ToBottomLeft(zTopLeft));
    // Without this frame the press and the release would both be fed before the game ran.
    Frame();
    platform::Input::Feed::PointerUp();
    Frame();
}

// Allowances are tested at this look, not when the line was logged, so a later allow-error can
// still cover an earlier error. The whole list is emptied, and further errors after the first are
// dropped with it.
std::optional<std::string> Runner::TakeUnallowedError() {
    std::optional<std::string> first;
    for (const std::string& line : std::exchange(m_errors, {})) {
        if (!first && !Contains(m_allowed, line) && !Contains(Registered().alwaysAllowed, line)) first = line;
    }
    return first;
}

std::string Runner::Dump() const {
    std::string dump;
    for (const DumpSection& section : Registered().dumps) section(dump);
    const Inspection seen = Inspect();
    for (const SeenItem& item : seen.texts) {
        dump += fmt::format("text \"{}\" #{} {}\n", OnOneLine(item.text), item.name, Describe(item.rect));
    }
    for (const SeenItem& item : seen.controls) dump += fmt::format("control #{} {}\n", item.name, Describe(item.rect));
    return dump;
}

}  // namespace drive
