/*
 * Reads 32-bit stamps from decimal or hexadecimal text and writes stamps as decimal. File text and
 * typed text share one parser; typed text first has its digits turned into ASCII, while errors
 * still quote what was typed. The parser reports failure without throwing, and a wrapper turns
 * that into an exception that separates numbers too large from text that is no number.
 */
#include "time/stamp_text.h"

#include <algorithm>
#include <optional>

#include "time/convert_error.h"
#include "time/digits.h"

namespace stampwright {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// outOfRange tells a whole number that lies outside 32 bits from a text that is none.
std::optional<std::int32_t> TryParse(std::string_view t, bool& outOfRange) {
    outOfRange = false;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negative = false;
    // One sign at most is consumed; a second one fails as a non-digit later.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';

    std::size_t hexStart = std::string_view::npos;
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X'))
        hexStart = i + 1;
    else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X'))
        hexStart = i + 2;

    if (hexStart != std::string_view::npos) {
        const std::size_t count = t.size() - hexStart;
        if (count < 1) return std::nullopt;
        std::uint32_t bits = 0;
        for (std::size_t k = hexStart; k < t.size(); ++k) {
            const int d = HexDigit(t[k]);
            if (d < 0) return std::nullopt;
            bits = bits << 4 | static_cast<std::uint32_t>(d);
        }
        // Checked after the loop, so a stray character is reported as no integer. Leading zeros
        // are skipped: "$100000000" is out of range, whereas "$000000001" is merely malformed.
        if (count > 8) {
            outOfRange = std::min(t.find_first_not_of('0', hexStart), t.size()) + 8 < t.size();
            return std::nullopt;
        }
        // Negation wraps in 32 bits, so "-$1" becomes FFFFFFFF and reads as -1.
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }

    if (i == t.size()) return std::nullopt;
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (t[i] - '0');
        if (magnitude > limit) {
            // Only a text whose remainder is all digits is a number too large; "2147483648x" is no
            // number at all. Stopping here also keeps magnitude from overflowing 64 bits.
            outOfRange = t.find_first_not_of("0123456789", i) == std::string_view::npos;
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The start of a text, to quote in a message: a file's stamp text may run to megabytes.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kMostCharacters = 80;
    std::size_t characters = 0;
    // Counts only bytes that begin a UTF-8 character and cuts where the 81st begins, so no
    // character is split.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == kMostCharacters)
            return std::string(text.substr(0, i)) + "\u2026";
    return std::string(text);
}

std::int32_t Parse(std::string_view read, std::string_view shown) {
    bool outOfRange = false;
    if (const auto value = TryParse(read, outOfRange)) return *value;
    throw EConvertError(outOfRange ? EConvertError::Kind::OutOfRange : EConvertError::Kind::NotAnInteger, Quoted(shown));
}

}  // namespace

std::int32_t ParseStampText(std::string_view text) { return Parse(text, text); }

std::int32_t ParseStampInput(std::string_view text) { return Parse(AsciiDigits(text), text); }

std::string StampNumberText(std::int64_t stamp) { return std::to_string(stamp); }

}  // namespace stampwright
