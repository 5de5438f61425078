/*
 * Words the reasons that file errors carry: a translated save step, and a system message trimmed
 * at its end.
 */
#include "news/news_errors.h"

#include <QCoreApplication>
#include <QFile>

namespace stampwright {

std::string SaveStep(const char* step, const std::string& name) {
    QString text = QCoreApplication::translate("stampwright::SaveStep", step);
    // Without a %1, arg() would only log a warning.
    if (text.contains(QLatin1String("%1"))) text = text.arg(QFile::decodeName(name.c_str()));
    return text.toStdString();
}

std::string SystemErrorText(std::string text) {
    // "Denied. \r\n" becomes "Denied"; all-blank text ends empty.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '.'))
        text.pop_back();
    return text;
}

}  // namespace stampwright
