#pragma once
#include "time/stamp_conversion.h"

namespace stampwright {

// The local clock's date and time as a date-time value (no zone applied afterwards).
TDateTime LocalNow();
int CurrentYear();

}  // namespace stampwright
