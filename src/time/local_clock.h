#pragma once
#include <cstdint>

#include "time/stamp_conversion.h"

namespace stampwright {

// The local clock's date and time as a date-time value (no zone applied afterwards).
TDateTime LocalNow();
int CurrentYear();
// The Unix time now: the moment itself, whatever the local zone.
std::int64_t UnixNow();

}  // namespace stampwright
