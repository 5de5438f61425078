#pragma once
#include <QChar>
#include <QString>

// The character after a text's mnemonic "&" ("&&" is a plain "&"), or a null one.
inline QChar MnemonicLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1];
        ++i;
    }
    return {};
}
