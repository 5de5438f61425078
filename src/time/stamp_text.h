#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace stampwright {

// Leading spaces, one sign, then decimal digits within 32 bits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X" (one to eight digits, two's complement).
// Throws EConvertError "'<text>' is not a valid integer value", or of kind
// OutOfRange for a whole number outside 32 bits; text is cut to 80 characters
// and "…" there.
std::int32_t ParseStampText(std::string_view text);

// The same for a stamp the user typed, in the decimal digits of any script.
std::int32_t ParseStampInput(std::string_view text);

// Plain decimal, "-" for negatives, no grouping.
std::string StampNumberText(std::int64_t stamp);

}  // namespace stampwright
