/*
 * Cleans, measures and checks display names. Wherever characters are counted, dropped or replaced,
 * the UTF-8 text is first decoded to code points, so a multi-byte letter is handled as one
 * character. The bad-word test runs the word list over the raw text and then over two folded
 * readings of it. The functions keep no state and do not call Clean themselves, so a caller that
 * wants the cleaned name measured has to pass that one in.
 */
#include "game/frontend/enter_name/name_filter.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/core/text.h"

namespace Tessarine::NameFilter {

namespace {

// The source is a single UTF-16 unit, so a row can't hold a character from U+10000 up; the target
// is one plain letter.
struct Fold16 {
    char16_t from;
    char to;
};

// Grouped by the letter they read as; no target is also a source, so the order cannot change a result.
constexpr std::array<Fold16, 102> FOLDING = {{
    {u'\u00C0', 'a'}, {u'\u00C1', 'a'}, {u'\u00C2', 'a'}, {u'\u00C4', 'a'}, {u'\u00C6', 'a'}, {u'\u00C3', 'a'},
    {u'\u00C5', 'a'}, {u'\u0100', 'a'}, {u'\u00E0', 'a'}, {u'\u00E1', 'a'}, {u'\u00E2', 'a'}, {u'\u00E4', 'a'},
    {u'\u00E6', 'a'}, {u'\u00E3', 'a'}, {u'\u00E5', 'a'}, {u'\u0101', 'a'}, {u'4', 'a'},      {u'\u00DF', 'b'},
    {u'\u00C7', 'c'}, {u'\u010C', 'c'}, {u'\u0106', 'c'}, {u'\u00E7', 'c'}, {u'\u010D', 'c'}, {u'\u0107', 'c'},
    {u'\u0110', 'd'}, {u'\u0111', 'd'}, {u'3', 'e'},      {u'\u20AC', 'e'}, {u'\u00C8', 'e'}, {u'\u00C9', 'e'},
    {u'\u00CA', 'e'}, {u'\u00CB', 'e'}, {u'\u0112', 'e'}, {u'\u0116', 'e'}, {u'\u0118', 'e'}, {u'\u00E8', 'e'},
    {u'\u00E9', 'e'}, {u'\u00EA', 'e'}, {u'\u00EB', 'e'}, {u'\u0113', 'e'}, {u'\u0117', 'e'}, {u'\u0119', 'e'},
    {u'9', 'g'},      {u'\u00CE', 'i'}, {u'\u00CF', 'i'}, {u'\u00CD', 'i'}, {u'\u012A', 'i'}, {u'\u012E', 'i'},
    {u'\u00CC', 'i'}, {u'\u00EE', 'i'}, {u'\u00EF', 'i'}, {u'\u00ED', 'i'}, {u'\u012B', 'i'}, {u'\u012F', 'i'},
    {u'\u00EC', 'i'}, {u'\u0141', 'l'}, {u'\u0142', 'l'}, {u'\u00D1', 'n'}, {u'\u0143', 'n'}, {u'\u00F1', 'n'},
    {u'\u0144', 'n'}, {u'0', 'o'},      {u'\u00D4', 'o'}, {u'\u00D6', 'o'}, {u'\u00D2', 'o'}, {u'\u00D3', 'o'},
    {u'\u0152', 'o'}, {u'\u00D8', 'o'}, {u'\u014C', 'o'}, {u'\u00D5', 'o'}, {u'\u00F4', 'o'}, {u'\u00F6', 'o'},
    {u'\u00F2', 'o'}, {u'\u00F3', 'o'}, {u'\u0153', 'o'}, {u'\u00F8', 'o'}, {u'\u014D', 'o'}, {u'\u00F5', 'o'},
    {u'$', 's'},      {u'\u0160', 's'}, {u'\u015A', 's'}, {u'\u0161', 's'}, {u'\u015B', 's'}, {u'5', 's'},
    {u'7', 't'},      {u'\u00DB', 'u'}, {u'\u00DC', 'u'}, {u'\u00D9', 'u'}, {u'\u00DA', 'u'}, {u'\u016A', 'u'},
    {u'\u00FB', 'u'}, {u'\u00FC', 'u'}, {u'\u00F9', 'u'}, {u'\u00FA', 'u'}, {u'\u016B', 'u'}, {u'\u00FF', 'y'},
    {u'\u017D', 'z'}, {u'\u0179', 'z'}, {u'\u017B', 'z'}, {u'\u017E', 'z'}, {u'\u017A', 'z'}, {u'\u017C', 'z'},
}};

// ASCII only: Clean looks here just for codes below 0x80.
constexpr std::string_view FORBIDDEN = "~#%&*{}/<>?!|\"";

// Kept short, and to whole roots that no ordinary name contains: "shit" alone would refuse Yamashita, "nazi" Nazir,
// "slut" Slutsky. The test that guards the list names such names.
constexpr std::array<std::string_view, 14> BAD_WORDS = {
    "fuck",   "cunt",  "bitch", "whore",    "nigger",   "nigga",   "faggot",
    "rapist", "pussy", "twat",  "bullshit", "shithead", "asshole", "wanker",
};

// What a "\s" of the server's pattern language matches.
bool IsWhitespace(char32_t zCode) {
    // These are code points, not bytes: 0x85 and 0xA0 also occur as trailing bytes inside UTF-8
    // letters.
    return (zCode >= 0x09 && zCode <= 0x0D) || zCode == 0x20 || zCode == 0x85 || zCode == 0xA0 || zCode == 0x1680 ||
           (zCode >= 0x2000 && zCode <= 0x200A) || zCode == 0x2028 || zCode == 0x2029 || zCode == 0x202F ||
           zCode == 0x205F || zCode == 0x3000;
}

// Working on bytes is enough, since the byte for 1 never occurs inside a multi-byte character. The
// text is a copy, so IsProfane can reuse its folded string for the second reading.
std::string WithOnesAs(std::string zText, char zLetter) {
    std::replace(zText.begin(), zText.end(), '1', zLetter);
    return zText;
}

}  // namespace

std::string Clean(std::string_view zName) {
    std::u32string text = platform::DecodeUtf8(zName);
    std::erase_if(text, [](char32_t zCode) {
        // The 0x80 test must come before the cast: U+0123 cut to one byte would be 0x23, the #
        // sign, and the letter would be dropped.
        return IsWhitespace(zCode) || (zCode < 0x80 && FORBIDDEN.find(static_cast<char>(zCode)) != std::string::npos);
    });
    return platform::EncodeUtf8(text);
}

int Utf16Length(std::string_view zName) {
    int length = 0;
    // A code point from U+10000 up takes two units, so seven such emoji count 14 and exceed the
    // limit of 12.
    for (char32_t code : platform::DecodeUtf8(zName)) length += code >= 0x10000 ? 2 : 1;
    return length;
}

bool CheckLength(std::string_view zName) {
    const int length = Utf16Length(zName);
    return length >= NAME_MINIMUM_LENGTH && length <= NAME_MAXIMUM_LENGTH;
}

std::string Fold(std::string_view zName) {
    std::u32string text = platform::DecodeUtf8(zName);
    // Each row replaces one character by one, so the number of characters stays the same. Plain
    // capitals are left for ContainsBadWord to lower: "$3VEN" becomes "seVEN".
    for (const Fold16& row : FOLDING) std::replace(text.begin(), text.end(), char32_t(row.from), char32_t(row.to));
    return platform::EncodeUtf8(text);
}

bool ContainsBadWord(std::string_view zText) {
    std::string lower(zText);
    // Lowers only A to Z, independent of the locale; the bytes of multi-byte letters pass
    // unchanged.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char zChar) {
        return zChar >= 'A' && zChar <= 'Z' ? static_cast<char>(zChar - 'A' + 'a') : zChar;
    });
    return std::any_of(BAD_WORDS.begin(), BAD_WORDS.end(),
                       [&lower](std::string_view zWord) { return lower.find(zWord) != std::string::npos; });
}

bool IsProfane(std::string_view zText) {
    // Folding leaves plain letters alone, so a hit here would also be found later; this pass just
    // answers sooner.
    if (ContainsBadWord(zText)) return true;
    const std::string folded = Fold(zText);
    // A 1 can stand for either letter: "rap1st" is caught by this reading, "assho1e" by the next.
    if (ContainsBadWord(WithOnesAs(folded, 'i'))) return true;
    return ContainsBadWord(WithOnesAs(folded, 'l'));
}

}  // namespace Tessarine::NameFilter
