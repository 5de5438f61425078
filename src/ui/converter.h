#pragma once
#include <QString>

#include "time/regional_settings.h"
#include "time/time_zone.h"

namespace stampwright {

// The converter's two directions, from the text typed. Both throw
// EConvertError for a text they cannot read. A date text is a wall-clock
// time: its seconds since 1970-01-01 00:00 on the clock, which in a zone may
// mean one moment, none or two (ResolveWallSeconds); in UTC they are the stamp.
std::int64_t WallSecondsOfDate(const QString& dateText, const RegionalSettings& settings, int currentYear);
QString DateTextOfStamp(const QString& stampText, const TimeZone& zone, const RegionalSettings& settings,
                        int currentYear);

}  // namespace stampwright
