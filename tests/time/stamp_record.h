#pragma once
// What the conversions give for one stamp, as the sweep checks it: its value,
// the way back, and the way back from next to the half second after it. A
// machine with the extended format records this for a sample of stamps
// (extended_record), and one without it compares its own results with that.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace stampwright::record {

struct StampRecord {
    std::int64_t stamp;
    std::uint64_t valueBits;
    std::int64_t back[4];

    bool operator==(const StampRecord&) const = default;
};

// A prime stride, so the sample meets every remainder of the day.
inline constexpr std::int64_t kStride = 4093;
inline constexpr std::int64_t kFirst = INT32_MIN, kEnd = std::int64_t{INT32_MAX} + 1;
inline constexpr std::int64_t kCount = (kEnd - kFirst + kStride - 1) / kStride + 1;  // and the last stamp

template <typename Each>
void ForEachSampledStamp(Each each) {
    for (std::int64_t s = kFirst; s < kEnd; s += kStride) each(s);
    each(kEnd - 1);
}

template <typename ToValue, typename ToStamp>
StampRecord Record(std::int64_t stamp, ToValue toValue, ToStamp toStamp) {
    const double value = toValue(stamp);
    const double half = value + 0.5 / 86400.0;
    return {stamp, std::bit_cast<std::uint64_t>(value),
            {toStamp(value), toStamp(half), toStamp(std::nextafter(half, 0.0)), toStamp(std::nextafter(half, 1e9))}};
}

}  // namespace stampwright::record
