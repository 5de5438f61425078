// Any text: no crash; a decimal text is accepted exactly when a plain reading
// of it lies in 32 bits, and every accepted value prints and reads back.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "time/convert_error.h"
#include "time/stamp_text.h"

using namespace stampwright;

namespace {
// Spaces, an optional sign and decimal digits only: the value, or no value when
// the text has another form or lies outside 32 bits.
bool PlainDecimal(std::string_view t, bool& inRange, std::int64_t& value) {
    std::size_t i = t.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    const bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') ++i;
    if (i == t.size() || t.find_first_not_of("0123456789", i) != std::string_view::npos) return false;
    const std::size_t first = std::min(t.find_first_not_of('0', i), t.size());
    inRange = t.size() - first <= 10;
    value = 0;
    if (inRange) std::from_chars(t.data() + first, t.data() + t.size(), value);
    if (negative) value = -value;
    inRange = inRange && value >= INT32_MIN && value <= INT32_MAX;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool accepted = true;
    std::int32_t value = 0;
    try {
        value = ParseStampText(text);
    } catch (const EConvertError&) {
        accepted = false;
    }
    bool inRange = false;
    std::int64_t expected = 0;
    if (PlainDecimal(text, inRange, expected) && (accepted != inRange || (accepted && value != expected)))
        std::abort();
    if (accepted && ParseStampText(StampNumberText(value)) != value) std::abort();
    return 0;
}
