#include "ui/converter.h"

#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/stamp_conversion.h"
#include "time/stamp_text.h"

namespace stampwright {

QString StampTextOfDate(const QString& dateText, const RegionalSettings& settings, int currentYear) {
    const std::int64_t stamp = DateTimeToStamp(ParseDateTimeText(dateText.toStdString(), settings, currentYear));
    return QString::fromStdString(StampNumberText(stamp));
}

QString DateTextOfStamp(const QString& stampText, const RegionalSettings& settings, int currentYear) {
    const std::int32_t stamp = ParseStampInput(stampText.toStdString());
    return QString::fromStdString(DateTimeText(StampToDateTime(stamp), settings, currentYear));
}

}  // namespace stampwright
