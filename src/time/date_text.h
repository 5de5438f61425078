#pragma once
#include <string>

#include "time/regional_settings.h"
#include "time/stamp_conversion.h"

namespace stampwright {

// The short date, then the time with seconds unless it is exactly midnight.
// A two-digit year pattern writes all four digits of a year that would read
// back in another century in currentYear (see ParseDateTimeText).
std::string DateTimeText(TDateTime value, const RegionalSettings& settings, int currentYear);
// The same, appended to out: saves an allocation per text in bulk work.
void AppendDateTimeText(std::string& out, TDateTime value, const RegionalSettings& settings, int currentYear);
std::string DateTimeText(TDateTime value);  // with the current settings and the local clock's year

}  // namespace stampwright
