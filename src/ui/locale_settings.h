#pragma once
#include <QLocale>

#include "time/regional_settings.h"

namespace stampwright {

// The regional date and time settings of a Qt locale; the C locale, which has
// none of its own, gives the defaults.
RegionalSettings RegionalSettingsFromLocale(const QLocale& locale);

// Reads the system's settings into the program's current settings.
void ReloadRegionalSettings();

}  // namespace stampwright
