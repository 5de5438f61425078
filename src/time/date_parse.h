#pragma once
#include <string_view>

#include "time/regional_settings.h"
#include "time/stamp_conversion.h"

namespace stampwright {

// Reads a date, a date and time, or a time alone (on day 0), in the decimal
// digits of any script. One- and two-digit
// years fall in the hundred years that begin fifty years before currentYear.
// Throws EConvertError "'<text>' is not a valid date and time".
TDateTime ParseDateTimeText(std::string_view text, const RegionalSettings& settings, int currentYear);
TDateTime ParseDateTimeText(std::string_view text);  // current settings and local clock

}  // namespace stampwright
