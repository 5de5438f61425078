#pragma once
// The system's local time zone. The build links one implementation: the
// Linux one, or the portable one on the standard library alone.
#include <ctime>

namespace stampwright {

// The local calendar fields of a moment.
std::tm LocalFields(std::time_t seconds);

}  // namespace stampwright
