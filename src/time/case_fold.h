#pragma once
#include <cstddef>
#include <string_view>

namespace stampwright {

// How many bytes at the start of text spell word, compared without regard to
// case by Unicode's case folding ("Μ.Μ." matches "μ.μ.", "PM" matches "pm");
// 0 when text does not start with word. Both are UTF-8.
std::size_t MatchFolded(std::string_view text, std::string_view word);

}  // namespace stampwright
