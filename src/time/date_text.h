#pragma once
#include <string>

#include "time/regional_settings.h"
#include "time/stamp_conversion.h"

namespace stampwright {

// The short date, then the time with seconds unless it is exactly midnight.
std::string DateTimeText(TDateTime value, const RegionalSettings& settings);
// The same, appended to out: saves an allocation per text in bulk work.
void AppendDateTimeText(std::string& out, TDateTime value, const RegionalSettings& settings);
std::string DateTimeText(TDateTime value);  // with the current settings

}  // namespace stampwright
