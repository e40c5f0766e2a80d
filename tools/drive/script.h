// A script of the scripted player: one step a line, words split at spaces, "quoted text" kept whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/files.h"

namespace drive {

struct Step {
    std::string verb;
    std::vector<std::string> words;  // after the verb, quotes removed
    std::vector<bool> quoted;        // for each word, whether it was written in quotes
    int line = 0;
    std::string text;  // the line as written, for messages
    platform::Path file;
};

struct Script {
    std::vector<Step> steps;
    std::string error;  // the first line that could not be read, with its number; empty when all were read
};

// Lines that are empty or begin with "//" are skipped. In quotes, \" is a quote and \\ a backslash.
Script ParseScript(std::string_view zText, const platform::Path& zFile = {});
// "-" reads standard input.
Script ReadScript(const platform::Path& zFile);

// What a step points at: "part of a visible text" (not empty), #ObjectName, #ObjectName[N] for the Nth of the items
// that share a name (rows of a list, cells of a grid), or kind:Value for kinds that later code registers.
struct Target {
    enum class eKind { text, name, other };
    eKind kind = eKind::text;
    std::string prefix;  // "mode" for mode:Home
    std::string value;
    int nth = 1;          // of the items named so, counted from 1 in the order the screen lists them
    std::string written;  // as the script has it
};

std::optional<Target> ParseTarget(const std::string& zWord, bool zWasQuoted);

}  // namespace drive
