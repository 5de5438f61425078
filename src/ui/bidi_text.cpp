#include "ui/bidi_text.h"

#include <QGuiApplication>

namespace stampwright {

namespace {
bool HoldsRightToLeft(const QString& text) {
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}
}  // namespace

QString Isolated(const QString& text) {
    if (!QGuiApplication::isRightToLeft() && !HoldsRightToLeft(text)) return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

}  // namespace stampwright
