#pragma once
#include <QString>

#include <cstdint>

namespace stampwright {

// A count, size or row number in a sentence as the user's region writes it:
// ASCII digits, as the dates are, grouped in threes by the region's separator
// ("1,000,000", "1.000.000"). A stamp is never one: it stays plain digits.
QString CountText(std::uint64_t n);

// A plural message (tr with n) with the count put in for its %1, leaving its
// other places to arg(): a form that writes the number as a word (Arabic's
// one and two) has no %1, and arg() would fill the next place with the count.
QString WithCount(QString text, std::uint64_t n);

// The same digits grouped by a given separator.
QString GroupedDigits(std::uint64_t n, const QString& separator);

// Bytes as mebibytes with one decimal, in the region's separators ("1,024.5").
QString MebibytesText(std::uint64_t bytes);

}  // namespace stampwright
