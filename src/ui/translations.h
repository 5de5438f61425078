#pragma once
#include <QLocale>
#include <QStringList>

namespace stampwright {

// The languages the program's texts are translated into, as translation file
// suffixes ("de", "pt_BR", ...).
QStringList ShippedLanguages();

// Installs the program's translation and Qt's own (for its standard buttons
// and dialogs) for the first of the locale's user-interface languages that
// has one, in place of any installed before; English, C and untranslated
// languages install none. Returns whether the program's own was found.
bool InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace stampwright
