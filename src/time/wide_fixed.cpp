#include "time/wide_fixed.h"

#include <bit>
#include <cmath>

namespace stampwright {

namespace {

constexpr int kWords = 3;
constexpr int kBits = 64 * kWords;

// The bits of word j whose index, counted from the top of word 0, is at least `from`.
constexpr std::uint64_t BitsFrom(int j, int from) {
    const int first = 64 * j;
    // The two early returns keep the shift between 1 and 63, as a shift by 64 is undefined. With
    // from = 70, word 1 keeps its low 58 bits.
    if (from <= first) return ~std::uint64_t{0};
    if (from >= first + 64) return 0;
    return ~std::uint64_t{0} >> (from - first);
}

// Bit 63 is the units bit and bit 64 is one half.
constexpr bool BitAt(const std::uint64_t (&w)[kWords], int i) { return (w[i / 64] >> (63 - i % 64)) & 1; }

int CompareMagnitudes(const std::uint64_t (&a)[kWords], const std::uint64_t (&b)[kWords]) {
    for (int j = 0; j < kWords; ++j)
        if (a[j] != b[j]) return a[j] < b[j] ? -1 : 1;
    return 0;
}

}  // namespace

WideFixed WideFixed::FromInteger(std::int64_t value) {
    WideFixed r;
    r.negative_ = value < 0;
    // Negated as unsigned, so the lowest int64 gives 2^63 without signed overflow.
    r.word_[0] = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return r;
}

WideFixed WideFixed::Quotient(std::int64_t numerator, std::uint32_t divisor) {
    WideFixed r = FromInteger(numerator);
    // The divisor must not be 0.
    std::uint64_t rest = r.word_[0] % divisor;
    r.word_[0] /= divisor;
    // Long division 32 bits at a time: rest < 2^32, so rest << 32 fits.
    for (int j = 1; j < kWords; ++j) {
        std::uint64_t word = 0;
        for (int half = 0; half < 2; ++half) {
            rest <<= 32;
            // As rest < divisor, each partial quotient fits in 32 bits: 1 / 3 gives 0x55555555 and
            // leaves rest 1 every time.
            word = word << 32 | rest / divisor;
            rest %= divisor;
        }
        r.word_[j] = word;
    }
    r.sticky_ = rest != 0;
    return r;
}

WideFixed WideFixed::FromDouble(double value) {
    WideFixed r;
    r.negative_ = std::signbit(value);
    double magnitude = std::fabs(value);
    if (magnitude < 0x1p-75) return r;
    // Each step splits off a whole number exactly: the parts of a double are doubles.
    for (int j = 0; j < kWords; ++j) {
        const double whole = std::trunc(magnitude);
        r.word_[j] = static_cast<std::uint64_t>(whole);
        magnitude = std::ldexp(magnitude - whole, 64);
    }
    return r;
}

WideFixed operator+(const WideFixed& a, const WideFixed& b) {
    const bool subtract = a.negative_ != b.negative_;
    const bool aFirst = CompareMagnitudes(a.word_, b.word_) >= 0;
    const WideFixed& big = aFirst ? a : b;
    const WideFixed& small = aFirst ? b : a;
    WideFixed r;
    // Taking the smaller magnitude from the larger leaves no final borrow, and the larger one's
    // sign is the result's.
    r.negative_ = big.negative_;
    std::uint64_t carry = 0;
    for (int j = kWords - 1; j >= 0; --j) {
        const std::uint64_t x = big.word_[j], y = small.word_[j];
        if (subtract) {
            const std::uint64_t d = x - y - carry;
            carry = (x < y || (x == y && carry)) ? 1 : 0;
            r.word_[j] = d;
        } else {
            const std::uint64_t s = x + y + carry;
            // With a carry in, s == x means y was all ones and the sum wrapped.
            carry = (s < x || (s == x && carry)) ? 1 : 0;
            r.word_[j] = s;
        }
    }
    if (r.IsZero()) r.negative_ = false;
    return r;
}

WideFixed WideFixed::Times(std::uint32_t factor) const {
    WideFixed r = *this;
    std::uint64_t carry = 0;
    for (int j = kWords - 1; j >= 0; --j) {
        const std::uint64_t low = (word_[j] & 0xffffffffu) * factor;
        const std::uint64_t high = (word_[j] >> 32) * factor;
        std::uint64_t sum = low + (high << 32);
        // The carry takes the top half of `high`, which the shift above drops, and the wrap of the
        // addition.
        std::uint64_t nextCarry = (high >> 32) + (sum < low ? 1 : 0);
        sum += carry;
        nextCarry += sum < carry ? 1 : 0;
        r.word_[j] = sum;
        carry = nextCarry;
    }
    return r;
}

WideFixed WideFixed::RoundedAtBit(int keep) const {
    WideFixed r = *this;
    r.sticky_ = false;
    const bool roundBit = keep < kBits && BitAt(word_, keep);
    bool restBelow = sticky_;
    for (int j = 0; j < kWords; ++j) {
        // Starts at keep + 1 because the round bit itself must not count: 2.5 is a tie and stays
        // 2, 3.5 becomes 4.
        restBelow = restBelow || (word_[j] & BitsFrom(j, keep + 1)) != 0;
        r.word_[j] &= ~BitsFrom(j, keep);
    }
    const bool lastKeptOdd = keep > 0 && BitAt(word_, keep - 1);
    if (roundBit && (restBelow || lastKeptOdd)) {
        // One unit in the last kept place, carried up.
        int j = (keep - 1) / 64;
        std::uint64_t add = std::uint64_t{1} << (63 - (keep - 1) % 64);
        for (; j >= 0 && add != 0; --j) {
            r.word_[j] += add;
            add = r.word_[j] < add ? 1 : 0;
        }
    }
    if (r.IsZero()) r.negative_ = false;
    return r;
}

WideFixed WideFixed::RoundedToBits(int bits) const {
    for (int j = 0; j < kWords; ++j)
        if (word_[j] != 0) return RoundedAtBit(64 * j + std::countl_zero(word_[j]) + bits);
    return WideFixed{};
}

WideFixed WideFixed::RoundedToInteger() const { return RoundedAtBit(64); }

double WideFixed::ToDouble() const {
    // Each word and each partial sum lies within the value's 53 bits: no step rounds.
    const double magnitude = std::ldexp(static_cast<double>(word_[2]), -128) +
                             std::ldexp(static_cast<double>(word_[1]), -64) + static_cast<double>(word_[0]);
    return negative_ ? -magnitude : magnitude;
}

// Cuts toward zero, -2.75 to -2; RoundedToInteger comes first where the nearest is wanted.
std::int64_t WideFixed::WholePart() const {
    const auto whole = static_cast<std::int64_t>(word_[0]);
    return negative_ ? -whole : whole;
}

}  // namespace stampwright
