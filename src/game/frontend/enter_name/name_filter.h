// The rules a display name must meet: which characters an edit drops, its length, and the bad-word test that also
// sees through accented letters and look-alike digits.
#pragma once

#include <string>
#include <string_view>

namespace Tessarine::NameFilter {

inline constexpr int NAME_MINIMUM_LENGTH = 4;   // UTF-16 units
inline constexpr int NAME_MAXIMUM_LENGTH = 12;  // UTF-16 units

// Drops the forbidden punctuation and every whitespace character; UTF-8 in and out.
std::string Clean(std::string_view zName);
// Length in UTF-16 units, as the server counts it.
int Utf16Length(std::string_view zName);
bool CheckLength(std::string_view zName);
// Accented letters and look-alike digits and signs become plain lower-case letters; 1, 2, 6 and 8 and plain
// letters stay.
std::string Fold(std::string_view zName);
// Whether the word list finds a bad word anywhere in the text, ignoring the case of plain letters.
bool ContainsBadWord(std::string_view zText);
// The text as typed, then folded with every 1 read as i, then folded with every 1 read as l.
bool IsProfane(std::string_view zText);

}  // namespace Tessarine::NameFilter
