#include "ui/converter.h"

#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"
#include "time/stamp_text.h"

namespace stampwright {

std::int64_t WallSecondsOfDate(const QString& dateText, const RegionalSettings& settings, int currentYear) {
    return DateTimeToStamp(ParseDateTimeText(dateText.toStdString(), settings, currentYear));
}

QString DateTextOfStamp(const QString& stampText, const TimeZone& zone, const RegionalSettings& settings,
                        int currentYear) {
    const std::int32_t stamp = ParseStampInput(stampText.toStdString());
    return QString::fromStdString(DateTimeText(WallDateTime(zone, stamp), settings, currentYear));
}

}  // namespace stampwright
