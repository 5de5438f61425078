#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace stampwright {

namespace {
// Marks the layout direction as the translations' to give: Qt lays the whole
// window out right to left when a language's translation says "RTL".
// ("LTR" or "RTL": the same message that Qt's own translations carry.)
[[maybe_unused]] const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

std::unique_ptr<QTranslator>& Installed(int which) {
    static std::unique_ptr<QTranslator> installed[2];
    return installed[which];
}

void Replace(int which, std::unique_ptr<QTranslator> translator) {
    if (Installed(which)) QCoreApplication::removeTranslator(Installed(which).get());
    Installed(which) = std::move(translator);
    if (Installed(which)) QCoreApplication::installTranslator(Installed(which).get());
}
}  // namespace

QStringList ShippedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("stampwright_*.qm")}))
        languages << file.mid(12, file.size() - 12 - 3);
    return languages;
}

bool InstallTranslations(const QLocale& locale) {
    auto own = std::make_unique<QTranslator>();
    const bool found = own->load(locale, QStringLiteral("stampwright"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    auto qt = std::make_unique<QTranslator>();
    // Qt's own only with the program's, so that the window never mixes two languages.
    const bool qtFound = found && qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Replace(0, qtFound ? std::move(qt) : nullptr);
    Replace(1, found ? std::move(own) : nullptr);
    return found;
}

}  // namespace stampwright
