#include "drive/steps.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "drive/runner.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace drive {
namespace {

using platform::Input;
using platform::Vec2;

constexpr float DEFAULT_WAIT = 30.0f;  // seconds of game time before wait-for and wait-gone give up
constexpr int DEEPEST_RUN = 16;        // scripts running scripts, to stop a loop

const StepResult OK = std::nullopt;
const StepResult USAGE = std::string();  // the runner prints the usage

std::optional<Vec2> ParsePoint(const Step& zStep) {
    if (zStep.words.size() != 2) return std::nullopt;
    const auto x = ParseSeconds(zStep.words[0]), y = ParseSeconds(zStep.words[1]);
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

// A kind that nothing registered is never there: a misspelt one would make wait-gone pass and wait-for time out.
StepResult UnknownKind(const Target& zTarget) {
    if (zTarget.kind != Target::eKind::other || HasTargetKind(zTarget.prefix)) return std::nullopt;
    return fmt::format("there is no kind of target \"{}:\"", zTarget.prefix);
}

// A target and an optional time limit.
StepResult WaitFor(Runner& zRunner, const Step& zStep, bool zUntilGone) {
    if (zStep.words.empty() || zStep.words.size() > 2) return USAGE;
    const auto target = ParseTarget(zStep.words[0], zStep.quoted[0]);
    const auto seconds = zStep.words.size() == 2 ? ParseSeconds(zStep.words[1]) : DEFAULT_WAIT;
    if (!target || !seconds) return USAGE;
    if (StepResult unknown = UnknownKind(*target)) return unknown;
    if (zRunner.FramesUntil([&] { return zRunner.Find(*target).has_value() != zUntilGone; }, *seconds)) return OK;
    return fmt::format("{} was {} after {} s", target->written, zUntilGone ? "still there" : "not seen", *seconds);
}

StepResult Tap(Runner& zRunner, const Step& zStep) {
    zRunner.ReadQuestion();
    if (const auto point = ParsePoint(zStep)) {
        zRunner.Tap(*point);
        return OK;
    }
    if (zStep.words.size() != 1) return USAGE;
    const auto target = ParseTarget(zStep.words[0], zStep.quoted[0]);
    if (!target) return USAGE;
    if (StepResult unknown = UnknownKind(*target)) return unknown;
    const auto found = zRunner.Find(*target);
    if (!found) return fmt::format("{} is not on the screen", target->written);
    if (!found->rect) return fmt::format("{} has no place on the screen to tap", target->written);
    zRunner.Tap(found->rect->Centre());
    return OK;
}

// What the process holds in memory now, for growth over a long run; the peak alone cannot show it.
long ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

StepResult Bench(Runner& zRunner, const Step& zStep) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = zStep.words.size() == 1 ? ParseSeconds(zStep.words[0]) : std::nullopt;
    if (!seconds || *seconds <= 0.0f) return USAGE;
    const int frames = std::max(1, static_cast<int>(*seconds / Runner::FRAME_SECONDS));
    std::vector<double> frameMs, logicMs;
    int drawCalls = 0, triangles = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        zRunner.Frame(true);
        platform::Device::FinishDrawing();
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        logicMs.push_back(platform::Device::LastLogicMilliseconds());
        drawCalls = std::max(drawCalls, platform::Renderer::Stats().drawCalls);
        triangles = std::max(triangles, platform::Renderer::Stats().triangles);
    }
    const auto percentile = [](std::vector<double> zValues, double zShare) {
        std::ranges::sort(zValues);
        return zValues[std::min(zValues.size() - 1, static_cast<size_t>(zShare * zValues.size()))];
    };
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print(
        "frame_ms_p50 {:.2f} frame_ms_p99 {:.2f} logic_ms_p50 {:.2f} logic_ms_max {:.2f} draw_calls {} "
        "triangles {} peak_mb {} now_mb {}\n",
        percentile(frameMs, 0.5), percentile(frameMs, 0.99), percentile(logicMs, 0.5), std::ranges::max(logicMs),
        drawCalls, triangles, usage.ru_maxrss / 1024, ResidentMegabytes());
    std::fflush(stdout);
    return OK;
}

StepResult Run(Runner& zRunner, const Step& zStep) {
    if (zStep.words.size() != 1) return USAGE;
    static int s_depth = 0;
    if (s_depth >= DEEPEST_RUN) return fmt::format("scripts run one another more than {} deep", DEEPEST_RUN);
    platform::Path file = zStep.words[0];
    if (file.is_relative() && !zStep.file.empty() && zStep.file != "-") file = zStep.file.parent_path() / file;
    const Script script = ReadScript(file);
    if (!script.error.empty()) return script.error;
    ++s_depth;
    StepResult result;
    for (const Step& step : script.steps) {
        if ((result = zRunner.PlayStep(step))) {
            result = fmt::format("{}:{}: {}: {}", file.string(), step.line, step.text, *result);
            break;
        }
    }
    --s_depth;
    return result;
}

}  // namespace

void RegisterPlatformSteps() {
    RegisterStep("wait", "wait S", [](Runner& zRunner, const Step& zStep) -> StepResult {
        const auto seconds = zStep.words.size() == 1 ? ParseSeconds(zStep.words[0]) : std::nullopt;
        if (!seconds) return USAGE;
        zRunner.FramesUntil([] { return false; }, *seconds);
        return OK;
    });
    RegisterStep("wait-for", "wait-for WHAT [S]",
                 [](Runner& zRunner, const Step& zStep) { return WaitFor(zRunner, zStep, false); });
    RegisterStep("wait-gone", "wait-gone WHAT [S]",
                 [](Runner& zRunner, const Step& zStep) { return WaitFor(zRunner, zStep, true); });
    RegisterStep("tap", "tap WHAT | tap X Y", Tap);
    RegisterStep("press", "press X Y", [](Runner& zRunner, const Step& zStep) -> StepResult {
        const auto point = ParsePoint(zStep);
        if (!point) return USAGE;
        Input::Feed::PointerDown(Runner::ToBottomLeft(*point));
        zRunner.Frame();
        return OK;
    });
    RegisterStep("move", "move X Y", [](Runner& zRunner, const Step& zStep) -> StepResult {
        const auto point = ParsePoint(zStep);
        if (!point) return USAGE;
        Input::Feed::PointerMove(Runner::ToBottomLeft(*point));
        zRunner.Frame();
        return OK;
    });
    RegisterStep("release", "release", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (!zStep.words.empty()) return USAGE;
        Input::Feed::PointerUp();
        zRunner.Frame();
        return OK;
    });
    RegisterStep("key", "key back", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 1 || zStep.words[0] != "back") return USAGE;
        zRunner.ReadQuestion();
        Input::Feed::Back();
        zRunner.Frame();
        return OK;
    });
    RegisterStep("type", "type \"TEXT\"", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 1) return USAGE;
        Input::Feed::Text(zStep.words[0]);
        zRunner.Frame();
        return OK;
    });
    RegisterStep("focus", "focus on|off", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 1 || (zStep.words[0] != "on" && zStep.words[0] != "off")) return USAGE;
        Input::Feed::Focus(zStep.words[0] == "on");
        zRunner.Frame();
        return OK;
    });
    RegisterStep("run", "run FILE", Run);
    // For what a run may or may not meet, such as a reward that comes only now and then.
    RegisterStep("run-if", "run-if WHAT FILE", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 2) return USAGE;
        const auto target = ParseTarget(zStep.words[0], zStep.quoted[0]);
        if (!target) return USAGE;
        if (StepResult unknown = UnknownKind(*target)) return unknown;
        if (!zRunner.Find(*target)) return OK;
        Step run = zStep;
        run.words.erase(run.words.begin());
        run.quoted.erase(run.quoted.begin());
        return Run(zRunner, run);
    });
    RegisterStep("allow-error", "allow-error \"TEXT\"", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 1 || zStep.words[0].empty()) return USAGE;
        zRunner.AllowError(zStep.words[0]);
        return OK;
    });
    RegisterStep("dump", "dump", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (!zStep.words.empty()) return USAGE;
        fmt::print("{}", zRunner.Dump());
        std::fflush(stdout);
        return OK;
    });
    RegisterStep("shot", "shot FILE.png", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 1 || !zStep.words[0].ends_with(".png")) return USAGE;
        zRunner.Frame(true);
        if (!platform::Device::SavePicture(zStep.words[0])) return fmt::format("cannot write {}", zStep.words[0]);
        return OK;
    });
    RegisterStep("bench", "bench S", Bench);
}

}  // namespace drive
