#pragma once
#include <QString>

#include "time/regional_settings.h"

namespace stampwright {

// The converter's two directions, from the text typed to the text shown.
// Both throw EConvertError for a text they cannot read.
QString StampTextOfDate(const QString& dateText, const RegionalSettings& settings, int currentYear);
QString DateTextOfStamp(const QString& stampText, const RegionalSettings& settings, int currentYear);

}  // namespace stampwright
