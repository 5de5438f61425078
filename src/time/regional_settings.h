#pragma once
#include <array>
#include <string>

namespace stampwright {

// The user's regional date and time settings. Separators are one character,
// kept as UTF-8 text so that non-ASCII characters fit. The defaults are those
// used when the system gives none.
struct RegionalSettings {
    std::string shortDatePattern = "m/d/yy";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string decimalSeparator = ".";
    std::string digitGroupSeparator = ",";  // between the thousands of a count
    bool twentyFourHour = false;
    bool hourLeadingZero = false;
    std::string amDesignator = "am";
    std::string pmDesignator = "pm";
    bool designatorFirst = false;
    // Index 0 is January.
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonthNames{"January", "February", "March",     "April",
                                               "May",     "June",     "July",      "August",
                                               "September", "October", "November", "December"};
    // Index 0 is Sunday.
    std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};

    bool operator==(const RegionalSettings&) const = default;
};

// The settings in force for the whole program; the window replaces them when
// the system announces a change.
const RegionalSettings& CurrentRegionalSettings();
void SetCurrentRegionalSettings(const RegionalSettings& settings);

}  // namespace stampwright
