#pragma once
#include <cstddef>
#include <string>

namespace stampwright {

// Reasons a news file cannot be read, for EFOpenError, in the user's language.
std::string NotRegularFileReason();
// most: the number of articles a list holds at most.
std::string TooManyArticlesReason(std::size_t most);

}  // namespace stampwright
