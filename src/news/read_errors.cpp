/*
 * Looks up the reason texts for an unreadable news file in the translations at each call, so a
 * change of language shows in the next error.
 */
#include "news/read_errors.h"

#include <QCoreApplication>
#include <QLocale>

namespace stampwright {

std::string NotRegularFileReason() {
    return QCoreApplication::translate("stampwright::ReadErrors", "Is not a regular file").toStdString();
}

std::string TooManyArticlesReason(std::size_t most) {
    // Digits are grouped as the default locale does.
    return QCoreApplication::translate("stampwright::ReadErrors", "Has more than %1 articles, more than the list can hold")
        .arg(QLocale().toString(static_cast<qulonglong>(most)))
        .toStdString();
}

}  // namespace stampwright
