/*
 * Turns numbers into plain digits, then puts in the separators read from the current regional
 * settings at each call.
 */
#include "app/count_text.h"

#include "time/regional_settings.h"

namespace stampwright {

QString GroupedDigits(std::uint64_t n, const QString& separator) {
    QString digits = QString::number(n);
    // Going from the right keeps the positions still to come valid: 1234567 is split at 4, then 1,
    // and 123 not at all.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, separator);
    return digits;
}

QString CountText(std::uint64_t n) {
    return GroupedDigits(n, QString::fromStdString(CurrentRegionalSettings().digitGroupSeparator));
}

QString WithCount(QString text, std::uint64_t n) {
    const QString count = CountText(n);
    for (qsizetype at = text.indexOf(QLatin1String("%1")); at >= 0; at = text.indexOf(QLatin1String("%1"), at)) {
        if (at + 2 < text.size() && text[at + 2].isDigit()) {  // %10 and on are other places
            at += 2;
            continue;
        }
        text.replace(at, 2, count);
        // The search resumes after the inserted count, so its text is never searched for a place.
        at += count.size();
    }
    return text;
}

QString MebibytesText(std::uint64_t bytes) {
    // Tenths rounded once, so that 1023.96 MiB reads 1,024.0 and not 1,023.10.
    const std::uint64_t tenths = (bytes * 10 + (1u << 19)) >> 20;
    // For 1572864 bytes tenths is 15, giving 1 and 5.
    return CountText(tenths / 10) + QString::fromStdString(CurrentRegionalSettings().decimalSeparator) +
           QString::number(tenths % 10);
}

}  // namespace stampwright
