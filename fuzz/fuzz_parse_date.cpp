// Any text under several regional settings and current years: no crash, no
// undefined behaviour, and whatever is accepted is a date the program can show.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_settings.h"
#include "time/civil.h"
#include "time/convert_error.h"
#include "time/date_parse.h"
#include "time/date_text.h"

using namespace stampwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const RegionalSettings settings = FuzzSettings(data[0]);
    const int currentYear = 1 + (data[1] << 8 | data[2]) % 9999;
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    TDateTime value;
    try {
        value = ParseDateTimeText(text, settings, currentYear);
    } catch (const EConvertError&) {
        return 0;
    }
    const double first = static_cast<double>(DaysFromCivil(1, 1, 1) + UnixEpochDay);
    const double last = static_cast<double>(DaysFromCivil(9999, 12, 31) + UnixEpochDay + 1);
    const bool timeAlone = value >= 0 && value < 1;
    if (!std::isfinite(value) || (!timeAlone && (value < first || value >= last))) std::abort();
    (void)DateTimeText(value, settings, 2026);
    return 0;
}
