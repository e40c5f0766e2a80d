/*
 * Defines the built-in steps and registers each with its usage. A step checks its words first and
 * returns USAGE when they do not fit; an input step then feeds the platform and plays a frame so
 * that the game can take the input in. Places are worked out from the top left and flipped with
 * ToBottomLeft just before they are fed. Run plays another script's steps through the same runner,
 * so allowances given there stay in force after it returns.
 */
#include "drive/steps.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "drive/runner.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace drive {
namespace {

using platform::Input;
using platform::Vec2;

constexpr float DEFAULT_WAIT = 30.0f;  // seconds of game time before wait-for and wait-gone give up
constexpr int DEEPEST_RUN = 16;        // scripts running scripts, to stop a loop

// OK holds no value while USAGE holds an empty string. Returning an empty string for success would
// therefore fail the step.
const StepResult OK = std::nullopt;
const StepResult USAGE = std::string();  // the runner prints the usage

// Pixels from the top left, or "N%" of the picture's width or height, so that a script steers and taps alike at
// every window size.
std::optional<float> ParseCoordinate(const std::string& zWord, int zPictureSize) {
    // ParseSeconds serves here as the reader of any plain number from 0 up.
    if (!zWord.ends_with('%')) return ParseSeconds(zWord);
    const auto percent = ParseSeconds(zWord.substr(0, zWord.size() - 1));
    if (!percent || *percent > 100.0f) return std::nullopt;
    // 50% of a picture 1280 wide is 640. 100% gives the full size, which is the far edge.
    return *percent / 100.0f * static_cast<float>(zPictureSize);
}

// Gives nothing both for a wrong count of words and for a bad number, so PointOf can go on to try
// the words as a target.
std::optional<Vec2> ParsePoint(const Step& zStep) {
    if (zStep.words.size() != 2) return std::nullopt;
    const auto x = ParseCoordinate(zStep.words[0], platform::Screen::Width());
    const auto y = ParseCoordinate(zStep.words[1], platform::Screen::Height());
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
    // The default stands in only when no limit is written; a limit that cannot be read is a usage
    // failure.
    const auto seconds = zStep.words.size() == 2 ? ParseSeconds(zStep.words[1]) : DEFAULT_WAIT;
    if (!target || !seconds) return USAGE;
    if (StepResult unknown = UnknownKind(*target)) return unknown;
    // Find runs afresh before each frame. With zUntilGone false the wait ends once the target is
    // found; with true, once it is not. A target already in the wanted state ends the wait without
    // playing a frame.
    if (zRunner.FramesUntil([&] { return zRunner.Find(*target).has_value() != zUntilGone; }, *seconds)) return OK;
    return fmt::format("{} was {} after {} s", target->written, zUntilGone ? "still there" : "not seen", *seconds);
}

// Where a step points: X Y from the top left, or the centre of a target on the screen.
std::variant<Vec2, StepResult> PointOf(const Runner& zRunner, const Step& zStep) {
    // Two words that are not both coordinates fail on the count below, so a target is always a
    // single word.
    if (const auto point = ParsePoint(zStep)) return *point;
    if (zStep.words.size() != 1) return USAGE;
    const auto target = ParseTarget(zStep.words[0], zStep.quoted[0]);
    if (!target) return USAGE;
    if (StepResult unknown = UnknownKind(*target)) return unknown;
    const auto found = zRunner.Find(*target);
    if (!found) return fmt::format("{} is not on the screen", target->written);
    // An active node that the interface does not show is found without a rectangle: enough for
    // wait-for, but not for a tap.
    if (!found->rect) return fmt::format("{} has no place on the screen to tap", target->written);
    return found->rect->Centre();
}

StepResult Tap(Runner& zRunner, const Step& zStep) {
    // The pause comes before the target is located, because the frames it plays may move or remove
    // what is to be tapped.
    zRunner.ReadQuestion();
    const auto point = PointOf(zRunner, zStep);
    if (const StepResult* failed = std::get_if<StepResult>(&point)) return *failed;
    zRunner.Tap(std::get<Vec2>(point));
    return OK;
}

// A finger beside the mouse's, numbered from 1, held for as many steps as the script likes.
StepResult Finger(Runner& zRunner, const Step& zStep) {
    if (zStep.words.size() < 2) return USAGE;
    const auto number = ParseSeconds(zStep.words[0]);
    const int finger = number ? static_cast<int>(*number) : 0;
    // Casting back catches fractions: 1.5 becomes 1, which differs from 1.5. Nothing at or below
    // MOUSE_FINGER is accepted.
    if (!number || static_cast<float>(finger) != *number || finger <= platform::MOUSE_FINGER) return USAGE;
    const std::string_view action = zStep.words[1];
    // With the number and the action taken off, PointOf sees the words as tap would: "finger 1
    // down 50% 50%" leaves the two percentages.
    Step where = zStep;
    where.words.erase(where.words.begin(), where.words.begin() + 2);
    where.quoted.erase(where.quoted.begin(), where.quoted.begin() + 2);
    if (action == "up") {
        if (!where.words.empty()) return USAGE;
        Input::Feed::FingerUp(finger);
    } else if (action == "down" || action == "move") {
        const auto point = PointOf(zRunner, where);
        if (const StepResult* failed = std::get_if<StepResult>(&point)) return *failed;
        const Vec2 at = Runner::ToBottomLeft(std::get<Vec2>(point));
        action == "down" ? Input::Feed::FingerDown(finger, at) : Input::Feed::FingerMove(finger, at);
    } else {
        return USAGE;
    }
    // The finger stays down after this frame until an "up" step, so other fingers can join it in
    // later steps.
    zRunner.Frame();
    return OK;
}

// What the process holds in memory now, for growth over a long run; the peak alone cannot show it.
long ResidentMegabytes() {
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes give 100. The
    // result is 0 when the file cannot be opened or read.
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
    // At least one frame runs, even for 0.01 s, which truncates to 0. The percentiles and the
    // maximum below need a list that is not empty.
    const int frames = std::max(1, static_cast<int>(*seconds / Runner::FRAME_SECONDS));
    std::vector<double> frameMs, logicMs;
    int drawCalls = 0, triangles = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        // Drawing is forced, and the clock is read again only after FinishDrawing, so the frame
        // time covers both calls.
        zRunner.Frame(true);
        platform::Device::FinishDrawing();
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        logicMs.push_back(platform::Device::LastLogicMilliseconds());
        // The highest counts of the run are kept, and the two may come from different frames.
        drawCalls = std::max(drawCalls, platform::Renderer::Stats().drawCalls);
        triangles = std::max(triangles, platform::Renderer::Stats().triangles);
    }
    // Takes the list by value, so sorting leaves the caller's order alone. For 60 values and a
    // share of 0.5 it reads index 30; the limit keeps a share of 1 inside the list.
    const auto percentile = [](std::vector<double> zValues, double zShare) {
        std::ranges::sort(zValues);
        return zValues[std::min(zValues.size() - 1, static_cast<size_t>(zShare * zValues.size()))];
    };
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024 below.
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
    // Shared by all nested calls. It is raised only after the early returns, so those need not
    // lower it again. With 16 scripts active the next one is refused, which ends a script that
    // runs itself.
    static int s_depth = 0;
    if (s_depth >= DEEPEST_RUN) return fmt::format("scripts run one another more than {} deep", DEEPEST_RUN);
    platform::Path file = zStep.words[0];
    // A relative name is taken from the folder of the script that holds the step: "run b.txt" in
    // a/main.txt reads a/b.txt. A script from standard input has no folder, so there the name
    // stays as written.
    if (file.is_relative() && !zStep.file.empty() && zStep.file != "-") file = zStep.file.parent_path() / file;
    const Script script = ReadScript(file);
    if (!script.error.empty()) return script.error;
    ++s_depth;
    StepResult result;
    for (const Step& step : script.steps) {
        // Each level puts its own file and line in front, so a nested failure reads from the outer
        // script to the inner one. A script without steps succeeds.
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
        // The condition never holds, so the whole time passes. An error logged meanwhile is
        // reported only once the wait is over.
        zRunner.FramesUntil([] { return false; }, *seconds);
        return OK;
    });
    RegisterStep("wait-for", "wait-for WHAT [S]",
                 [](Runner& zRunner, const Step& zStep) { return WaitFor(zRunner, zStep, false); });
    RegisterStep("wait-gone", "wait-gone WHAT [S]",
                 [](Runner& zRunner, const Step& zStep) { return WaitFor(zRunner, zStep, true); });
    RegisterStep("tap", "tap WHAT | tap X Y (pixels or N%)", Tap);
    // The pointer stays down until a release step, so moves in between make a drag. Unlike tap,
    // this plays no pause for a question.
    RegisterStep("press", "press X Y (pixels or N%)", [](Runner& zRunner, const Step& zStep) -> StepResult {
        const auto point = ParsePoint(zStep);
        if (!point) return USAGE;
        Input::Feed::PointerDown(Runner::ToBottomLeft(*point));
        zRunner.Frame();
        return OK;
    });
    RegisterStep("move", "move X Y (pixels or N%)", [](Runner& zRunner, const Step& zStep) -> StepResult {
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
    // The quotes are gone by now and their flag is not checked, so a single word works without
    // them.
    RegisterStep("type", "type \"TEXT\"", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 1) return USAGE;
        Input::Feed::Text(zStep.words[0]);
        zRunner.Frame();
        return OK;
    });
    // As the desktop would: another window takes the focus, the window is minimised or hidden, or it comes back.
    RegisterStep("focus", "focus on|off|minimised|hidden", [](Runner& zRunner, const Step& zStep) -> StepResult {
        using enum platform::eWindowChange;
        using Changes = std::vector<platform::eWindowChange>;
        // Each list is posted in its order, all within one step and before a single frame. "on"
        // posts the same three changes whichever state came before.
        static const std::map<std::string, Changes, std::less<>> s_changes{{"on", {shown, restored, focusGained}},
                                                                           {"off", {focusLost}},
                                                                           {"minimised", {minimised, focusLost}},
                                                                           {"hidden", {hidden, focusLost}}};
        const auto changes = zStep.words.size() == 1 ? s_changes.find(zStep.words[0]) : s_changes.end();
        if (changes == s_changes.end()) return USAGE;
        for (const platform::eWindowChange change : changes->second) platform::Device::PostWindowChange(change);
        zRunner.Frame();
        return OK;
    });
    RegisterStep("finger", "finger N down WHAT | finger N down X Y | finger N move X Y | finger N up", Finger);
    RegisterStep("run", "run FILE", Run);
    // For what a run may or may not meet, such as a reward that comes only now and then.
    RegisterStep("run-if", "run-if WHAT FILE", [](Runner& zRunner, const Step& zStep) -> StepResult {
        if (zStep.words.size() != 2) return USAGE;
        const auto target = ParseTarget(zStep.words[0], zStep.quoted[0]);
        if (!target) return USAGE;
        if (StepResult unknown = UnknownKind(*target)) return unknown;
        // Looks once, without waiting, and an absent target counts as success. A script that has
        // to give it time puts a wait first.
        if (!zRunner.Find(*target)) return OK;
        // The copy keeps the step's file, so FILE is still found beside the script that wrote it.
        Step run = zStep;
        run.words.erase(run.words.begin());
        run.quoted.erase(run.quoted.begin());
        return Run(zRunner, run);
    });
    RegisterStep("allow-error", "allow-error \"TEXT\"", [](Runner& zRunner, const Step& zStep) -> StepResult {
        // An empty text is part of every line and would switch off the error check for the rest of
        // the run.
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
        // Draws a new frame for the picture, since frames may run undrawn; the game moves on by
        // that one frame. The file name is passed on as written, not joined to the script's folder
        // as in Run.
        zRunner.Frame(true);
        if (!platform::Device::SavePicture(zStep.words[0])) return fmt::format("cannot write {}", zStep.words[0]);
        return OK;
    });
    RegisterStep("bench", "bench S", Bench);
}

}  // namespace drive
