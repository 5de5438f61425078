/*
 * Replaces decimal digits of other scripts by ASCII ones, so that parsers need to know only '0' to
 * '9'. Pure ASCII text is copied without decoding.
 */
#include "time/digits.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace stampwright {

std::string AsciiDigits(std::string_view utf8) {
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(utf8.begin(), utf8.end(), ascii)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c;
        // Moves i past one sequence and gives a negative c for malformed bytes, which then fail
        // the test below and are copied from start unchanged.
        U8_NEXT(bytes, i, length, c);
        if (c >= 0x80 && u_charType(c) == U_DECIMAL_DIGIT_NUMBER)
            out += static_cast<char>('0' + u_charDigitValue(c));
        else
            out.append(utf8.data() + start, static_cast<std::size_t>(i - start));
    }
    return out;
}

}  // namespace stampwright
