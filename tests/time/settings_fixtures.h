#pragma once
#include "time/regional_settings.h"

// A numeric four-digit-year, 24-hour setting with a leading-zero hour.
inline stampwright::RegionalSettings GermanStyleSettings() {
    stampwright::RegionalSettings s;
    s.shortDatePattern = "dd.mm.yyyy";
    s.dateSeparator = ".";
    s.decimalSeparator = ",";
    s.twentyFourHour = true;
    s.hourLeadingZero = true;
    return s;
}
