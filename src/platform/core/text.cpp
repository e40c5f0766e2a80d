/*
 * Trims, splits, replaces and compares text byte by byte, and converts between UTF-8 and code
 * points. Trim and Split return views into the caller's text, which must outlive them; the other
 * conversions build new strings.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

char Lower(char zLetter) { return zLetter >= 'A' && zLetter <= 'Z' ? static_cast<char>(zLetter - 'A' + 'a') : zLetter; }

int EncodedLength(char32_t zCode) { return zCode < 0x80 ? 1 : zCode < 0x800 ? 2 : zCode < 0x10000 ? 3 : 4; }

}  // namespace

std::string_view Trim(std::string_view zText) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = zText.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return zText.substr(first, zText.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> Split(std::string_view zText, char zSeparator) {
    std::vector<std::string_view> pieces;
    // The <= yields a last empty piece after a trailing separator, so "a,b," gives "a", "b" and
    // "", and an empty text gives one empty piece.
    for (size_t start = 0; start <= zText.size();) {
        const size_t end = std::min(zText.find(zSeparator, start), zText.size());
        pieces.push_back(Trim(zText.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view zText, std::string_view zFrom, std::string_view zTo) {
    std::string result;
    // An empty zFrom would match forever. The search resumes after each match, so inserted text is
    // not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !zFrom.empty() && (at = zText.find(zFrom)) != std::string_view::npos;) {
        result.append(zText.substr(0, at)).append(zTo);
        zText.remove_prefix(at + zFrom.size());
    }
    return result.append(zText);
}

std::string ToLower(std::string_view zText) {
    std::string result(zText);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::string_view zLeft, std::string_view zRight) {
    return std::ranges::equal(zLeft, zRight, {}, Lower, Lower);
}

std::u32string DecodeUtf8(std::string_view zText) {
    std::u32string codes;
    for (size_t at = 0; at < zText.size();) {
        const auto lead = static_cast<unsigned char>(zText[at++]);
        // The leading one bits of the first byte give the sequence's length: 0xE2 is 11100010, so
        // 3. A stray continuation byte gives 1, which is refused below.
        const int length = std::countl_one(lead);
        if (length == 0) {
            codes += lead;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, leaving it to start the next
        // character.
        for (; read < length && at < zText.size() && (zText[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (zText[at++] & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // Comparing lengths refuses overlong forms: C0 80 decodes to 0, which needs one byte, not
        // two.
        const bool isValid = length > 1 && read == length && EncodedLength(code) == length && code <= 0x10FFFF;
        codes += isValid && !isSurrogate ? code : REPLACEMENT_CHARACTER;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view zCodePoints) {
    std::string text;
    for (char32_t code : zCodePoints) {
        const int length = EncodedLength(code);
        // For U+20AC the length is 3 and the low byte of the shifted mask is 0xE0; the bytes
        // become E2 82 AC. The cast to char drops the higher bits.
        const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int left = length - 2; left >= 0; --left) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
    }
    return text;
}

}  // namespace platform
