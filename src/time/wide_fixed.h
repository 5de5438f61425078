#pragma once
#include <cstdint>

namespace stampwright {

// A signed binary fixed-point number with 64 whole bits and 128 fraction bits,
// and a sticky flag for a nonzero rest below them. It carries out a short chain
// of binary roundings exactly, the same on every platform, without relying on
// a wider floating-point type than double.
class WideFixed {
public:
    static WideFixed FromInteger(std::int64_t value);
    // numerator / divisor, with the rest below 2^-128 kept as the sticky flag.
    static WideFixed Quotient(std::int64_t numerator, std::uint32_t divisor);
    // Exact for |value| >= 2^-75 (all its bits fit); anything smaller reads as 0.
    // |value| must be below 2^63.
    static WideFixed FromDouble(double value);

    // Exact sum; neither side may carry a sticky rest.
    friend WideFixed operator+(const WideFixed& a, const WideFixed& b);
    // Exact product; the result must stay below 2^64.
    WideFixed Times(std::uint32_t factor) const;

    // To nearest with `bits` significant bits, ties to even: a binary floating
    // point operation's result. Leaves no sticky rest.
    WideFixed RoundedToBits(int bits) const;
    // To the nearest integer, ties to even.
    WideFixed RoundedToInteger() const;

    // The value as a double; it must have at most 53 significant bits.
    double ToDouble() const;
    // The whole part; it must fit in 63 bits.
    std::int64_t WholePart() const;

private:
    bool negative_ = false;
    std::uint64_t word_[3] = {0, 0, 0};  // whole part, then the fraction from the top
    bool sticky_ = false;

    bool IsZero() const { return word_[0] == 0 && word_[1] == 0 && word_[2] == 0 && !sticky_; }
    // Keeps bits [0, keep) counted from the top of word_[0]; rounds by the rest.
    WideFixed RoundedAtBit(int keep) const;
};

}  // namespace stampwright
