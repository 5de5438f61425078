#pragma once
#include <cstdint>

#include "time/regional_settings.h"

// A handful of regional settings that differ in every way the readers care about.
inline stampwright::RegionalSettings FuzzSettings(std::uint8_t pick) {
    stampwright::RegionalSettings s;
    switch (pick % 5) {
        case 1:
            s.shortDatePattern = "dd.mm.yyyy";
            s.dateSeparator = ".";
            s.decimalSeparator = ",";
            s.twentyFourHour = true;
            s.hourLeadingZero = true;
            break;
        case 2:
            s.shortDatePattern = "yyyy-mm-dd";
            s.dateSeparator = "-";
            s.designatorFirst = true;
            s.amDesignator = "午前";
            s.pmDesignator = "午後";
            break;
        case 3:
            s.shortDatePattern = "d 'de' mmmm yyyy";
            s.amDesignator = "a.m.";
            s.pmDesignator = "p.m.";
            break;
        case 4:
            // 24-hour settings often have no designators at all.
            s.shortDatePattern = "m/d/yyyy";
            s.timeSeparator = ".";
            s.twentyFourHour = true;
            s.amDesignator = "";
            s.pmDesignator = "";
            break;
        default:
            break;
    }
    return s;
}
