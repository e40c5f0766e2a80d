// Plays scripts against the running game on simulated clocks, one frame a sixtieth of a second, as a player would.
//
// Steps and target kinds are registered by name, so that code which knows more of the game can add its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/inspection.h"
#include "drive/script.h"

namespace drive {

class Runner;

// Empty when the step worked; otherwise why it failed.
using StepResult = std::optional<std::string>;
using StepFunction = std::function<StepResult(Runner&, const Step&)>;

// Where a target is, when it is there: a rectangle when it has one to tap.
struct Found {
    std::optional<ScreenRect> rect;
};
// Looks for prefix:value targets; nothing when it is not there (now).
using TargetFinder = std::function<std::optional<Found>(const std::string& zValue)>;
// Adds lines to a dump, before the texts and controls.
using DumpSection = std::function<void(std::string& ioDump)>;

void RegisterStep(std::string zVerb, std::string zUsage, StepFunction zStep);
// How each registered step is written, in the order of their verbs.
std::vector<std::string> StepUsages();
void RegisterTargetKind(std::string zPrefix, TargetFinder zFinder);
// Whether some code registered prefix:value targets of this kind.
bool HasTargetKind(const std::string& zPrefix);
void RegisterDumpSection(DumpSection zSection);
// Log lines with this text never fail a run, as the game's known start-up notices.
void AllowAlways(std::string zText);
// Whether the screen asks the player something now, such as a dialog to answer; a player reads it before answering.
void RegisterQuestionCheck(std::function<bool()> zAsks);

class Runner {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Plays every step; 0 when all worked, 1 after printing the failing step and a dump.
    int Play(const Script& zScript);
    StepResult PlayStep(const Step& zStep);

    // One frame; drawn when asked or when a window is shown.
    void Frame(bool zDraw = false);
    // Frames until the condition holds or the seconds of game time run out; whether it held.
    bool FramesUntil(const std::function<bool()>& zCondition, float zSeconds);

    // How long a player reads a question before answering it, in seconds of game time.
    static constexpr float ANSWER_PACE = 1.5f;
    // Plays ANSWER_PACE seconds first when the screen asks something, so that a script answers at a person's pace.
    void ReadQuestion();

    std::optional<Found> Find(const Target& zTarget) const;
    // Holds the pointer down at zTopLeft (pixels from the top left) for one frame and lets go in the next.
    void Tap(platform::Vec2 zTopLeft);
    static platform::Vec2 ToBottomLeft(platform::Vec2 zTopLeft);

    void AllowError(std::string_view zText) { m_allowed.emplace_back(zText); }
    // The first error in the log since the last look that no allowance covers.
    std::optional<std::string> TakeUnallowedError();
    std::string Dump() const;

    void SetDrawsEveryFrame(bool zDraws) { m_drawsEveryFrame = zDraws; }

private:
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_errors;
    struct Listener;
    std::unique_ptr<Listener> m_listener;
    bool m_drawsEveryFrame = false;
};

// Reads a number of seconds, or fails the step.
std::optional<float> ParseSeconds(const std::string& zWord);

}  // namespace drive
