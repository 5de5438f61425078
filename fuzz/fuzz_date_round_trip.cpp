// Any date-time value of years 1 to 9999, shown under a numeric four-digit-year
// setting, reads back to the same second.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_settings.h"
#include "time/civil.h"
#include "time/date_parse.h"
#include "time/date_text.h"

using namespace stampwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    std::uint64_t bits;
    std::memcpy(&bits, data + 1, sizeof bits);
    const std::uint8_t numericFourDigit[] = {0, 1, 2, 4};  // the settings whose dates read back
    RegionalSettings settings = FuzzSettings(numericFourDigit[data[0] % 4]);
    if (settings.shortDatePattern == "m/d/yy") settings.shortDatePattern = "m/d/yyyy";

    const double first = static_cast<double>(DaysFromCivil(1, 1, 1) + UnixEpochDay);
    const double last = static_cast<double>(DaysFromCivil(9999, 12, 31) + UnixEpochDay) + 86399.0 / 86400.0;
    const TDateTime value = first + (last - first) * (static_cast<double>(bits >> 11) / 9007199254740992.0);

    // What the text shows: the value to the millisecond, milliseconds dropped.
    const long double ms = std::nearbyint(static_cast<long double>(value) * 86400000.0L);
    const auto shownSecond = static_cast<std::int64_t>(std::floor(ms / 1000.0L));
    const std::int64_t expected = shownSecond - UnixEpochDay * SecondsPerDay;

    const std::string text = DateTimeText(value, settings, 2026);
    const std::int64_t got = DateTimeToStamp(ParseDateTimeText(text, settings, 2026));
    if (got != expected) {
        std::fprintf(stderr, "%.17g shown as '%s' reads back as %lld, not %lld\n", value, text.c_str(),
                     static_cast<long long>(got), static_cast<long long>(expected));
        std::abort();
    }
    return 0;
}
