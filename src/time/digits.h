#pragma once
#include <string>
#include <string_view>

namespace stampwright {

// The UTF-8 text with every decimal digit of any script (Arabic-Indic,
// Persian, Devanagari, full-width and every other that Unicode counts as a
// decimal digit) written as the ASCII digit of the same value; everything
// else, bytes that are not UTF-8 included, as it stands.
std::string AsciiDigits(std::string_view utf8);

}  // namespace stampwright
