/*
 * Turns script text into steps, and single words into targets. ReadScript fetches the text and
 * passes it to ParseScript, which splits each line and takes its first word as the verb. Words and
 * their quoted flags stay in two parallel lists, because ParseTarget needs the flag to tell a text
 * from a name. Parsing stops at the first unclosed quote and keeps the steps before it, so a
 * caller must look at error before playing anything.
 */
#include "drive/script.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace drive {
namespace {

// Splits a line into words; false when a quote is left open.
bool SplitWords(std::string_view zLine, std::vector<std::string>& oWords, std::vector<bool>& oQuoted) {
    size_t at = 0;
    while (at < zLine.size()) {
        if (zLine[at] == ' ' || zLine[at] == '\t') {
            ++at;
            continue;
        }
        std::string word;
        // A quote counts only at the start of a word: a"b is one plain word. The closing quote
        // ends the word even with no space after it, so "a"b gives two.
        if (zLine[at] == '"') {
            ++at;
            bool closed = false;
            while (at < zLine.size()) {
                const char c = zLine[at++];
                // The next character is taken as it is, whichever it is, so \n in a script gives
                // the letter n.
                if (c == '\\' && at < zLine.size()) {
                    word += zLine[at++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) return false;
            oQuoted.push_back(true);
        } else {
            while (at < zLine.size() && zLine[at] != ' ' && zLine[at] != '\t') word += zLine[at++];
            oQuoted.push_back(false);
        }
        oWords.push_back(std::move(word));
    }
    return true;
}

}  // namespace

Script ParseScript(std::string_view zText, const platform::Path& zFile) {
    Script script;
    std::istringstream lines{std::string(zText)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
        Step step;
        step.line = number;
        step.text = line.substr(first);
        step.file = zFile;
        if (!SplitWords(step.text, step.words, step.quoted)) {
            script.error = fmt::format("line {}: a quote is not closed: {}", number, step.text);
            return script;
        }
        // The line holds something other than blanks, so there is at least one word. The verb's
        // flag is erased with it to keep both lists aligned.
        step.verb = step.words.front();
        step.words.erase(step.words.begin());
        step.quoted.erase(step.quoted.begin());
        script.steps.push_back(std::move(step));
    }
    return script;
}

Script ReadScript(const platform::Path& zFile) {
    if (zFile == "-") {
        const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        return ParseScript(text, "-");
    }
    const auto text = platform::Files::Read(zFile);
    if (!text) return {.steps = {}, .error = fmt::format("cannot read the script {}", zFile.string())};
    return ParseScript(*text, zFile);
}

std::optional<Target> ParseTarget(const std::string& zWord, bool zWasQuoted) {
    Target target;
    target.written = zWasQuoted ? fmt::format("\"{}\"", zWord) : zWord;
    if (zWasQuoted) {
        if (zWord.empty()) return std::nullopt;  // a part of every text, so it would be seen everywhere
        target.value = zWord;
        return target;
    }
    if (zWord.size() > 1 && zWord.front() == '#') {
        target.kind = Target::eKind::name;
        target.value = zWord.substr(1);
        const size_t open = target.value.find('[');
        if (open == std::string::npos) return target;
        const std::string count = target.value.substr(open + 1);
        target.value.resize(open);
        int nth = 0;
        const auto [end, failed] = std::from_chars(count.data(), count.data() + count.size(), nth);
        // For #Row[3], count is "3]" and the number must end exactly at the bracket. This refuses
        // [0], [], [3]x and a missing name.
        if (target.value.empty() || failed != std::errc() || nth < 1 || std::string_view(end) != "]") {
            return std::nullopt;
        }
        target.nth = nth;
        return target;
    }
    const size_t colon = zWord.find(':');
    // The first colon splits the word and both sides must hold something; a:b:c gives prefix a and
    // value b:c.
    if (colon == std::string::npos || colon == 0 || colon + 1 == zWord.size()) return std::nullopt;
    target.kind = Target::eKind::other;
    target.prefix = zWord.substr(0, colon);
    target.value = zWord.substr(colon + 1);
    return target;
}

}  // namespace drive
