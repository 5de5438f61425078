/*
 * Keeps one program-wide settings object, built with the defaults on first use. References handed
 * out earlier see later replacements.
 */
#include "time/regional_settings.h"

namespace stampwright {

namespace {
RegionalSettings& Current() {
    static RegionalSettings settings;
    return settings;
}
}  // namespace

const RegionalSettings& CurrentRegionalSettings() { return Current(); }

void SetCurrentRegionalSettings(const RegionalSettings& settings) { Current() = settings; }

}  // namespace stampwright
