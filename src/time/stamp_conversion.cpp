#include "time/stamp_conversion.h"

#include <bit>
#include <cmath>
#include <limits>

#include "time/wide_fixed.h"

namespace stampwright {

// Both conversions are defined as a chain of roundings in the x87 extended
// format (64-bit significand, to nearest, ties to even); every stored value
// rests on those results. The chain is carried out in exact fixed point, so it
// needs no such format. That takes tens of nanoseconds, so each conversion
// first tries plain double arithmetic and keeps its result when the chain's
// small errors provably cannot change it; only values near a rounding
// boundary, about one in fifty, take the exact chain.
namespace {

constexpr int kExtendedBits = 64;
constexpr int kDoubleBits = std::numeric_limits<double>::digits;
// Beyond this a day count has no stamp in 64 bits.
constexpr double kLargestDays = 0x1p46;
constexpr std::int64_t kEpochSeconds = UnixEpochDay * SecondsPerDay;

TDateTime ExtendedStampToDateTime(std::int64_t stamp) {
    const WideFixed days = WideFixed::Quotient(stamp, SecondsPerDay).RoundedToBits(kExtendedBits);
    const WideFixed value = (days + WideFixed::FromInteger(UnixEpochDay)).RoundedToBits(kExtendedBits);
    return value.RoundedToBits(kDoubleBits).ToDouble();
}

std::int64_t ExtendedDateTimeToStamp(TDateTime value) {
    const WideFixed days =
        (WideFixed::FromDouble(value) + WideFixed::FromInteger(-UnixEpochDay)).RoundedToBits(kExtendedBits);
    const WideFixed seconds = days.Times(SecondsPerDay).RoundedToBits(kExtendedBits);
    return seconds.RoundedToInteger().WholePart();
}

}  // namespace

TDateTime StampToDateTime(std::int64_t stamp) {
    // The value is v = n / 86400 with n exact in a double. c is v correctly
    // rounded, and r = n - 86400 c exactly (the rest of a rounded quotient is a
    // double, so one fma gives it). The chain's two extended roundings move v
    // by at most 2^-63 (|q| + |v|), q = stamp / 86400; while v lies further
    // than that from the midpoints beside c, the chain also ends at c. (At a
    // power of two the spacing below c halves, so that case takes the chain.)
    if (stamp > -(std::int64_t{1} << 52) && stamp < (std::int64_t{1} << 52)) {
        const double n = static_cast<double>(stamp + kEpochSeconds);
        const double c = n / static_cast<double>(SecondsPerDay);
        const auto bits = std::bit_cast<std::uint64_t>(c);
        constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1, kExponent = std::uint64_t{0x7ff} << 52;
        if (c != 0 && (bits & kFraction) != 0) {
            const double r = std::fma(-c, static_cast<double>(SecondsPerDay), n);
            // Half the spacing of doubles at c: c's exponent, 53 places down (c is at least 1/86400).
            const double halfSpacing = std::bit_cast<double>((bits & kExponent) - (std::uint64_t{kDoubleBits} << 52));
            const double q = static_cast<double>(stamp) / static_cast<double>(SecondsPerDay);
            const double drift = 0x1p-62 * (std::fabs(q) + std::fabs(c));  // twice the bound, for slack
            if (std::fabs(r) < static_cast<double>(SecondsPerDay) * (halfSpacing - drift)) return c;
        }
    }
    return ExtendedStampToDateTime(stamp);
}

std::int64_t DateTimeToStamp(TDateTime value) {
    if (std::isnan(value)) return 0;
    if (std::fabs(value) >= kLargestDays)
        return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // t is the exact seconds e = (value - 25569) 86400 within 2^-51 |e|, and
    // the chain's own result within 2^-62 |e|. Where t is clearly nearer one
    // whole second than the half-way points beside it, so are both.
    const double t = (value - static_cast<double>(UnixEpochDay)) * static_cast<double>(SecondsPerDay);
    if (std::fabs(t) < 0x1p46) {
        const double whole = std::rint(t);
        if (std::fabs(t - whole) < 0.5 - 0x1p-48 * std::fabs(t) - 0x1p-60) return static_cast<std::int64_t>(whole);
    }
    return ExtendedDateTimeToStamp(value);
}

}  // namespace stampwright
