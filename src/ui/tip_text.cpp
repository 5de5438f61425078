#include "ui/tip_text.h"

#include <QStringList>

namespace stampwright {

namespace {
// The next line of at most length characters from `from`: up to its last
// blank where there is one, else cut hard (a long word, a URL).
qsizetype LineEnd(const QString& text, qsizetype from, int length) {
    const qsizetype hardEnd = std::min<qsizetype>(text.size(), from + length);
    const qsizetype newline = text.indexOf(u'\n', from);
    if (newline >= 0 && newline < hardEnd) return newline;
    if (hardEnd == text.size()) return hardEnd;
    const qsizetype blank = text.lastIndexOf(u' ', hardEnd);
    return blank > from ? blank : hardEnd;
}
}  // namespace

QString TipText(const QString& text, int lineLength, int maxLines) {
    QStringList lines;
    qsizetype at = 0;
    while (at < text.size() && lines.size() < maxLines) {
        const qsizetype end = LineEnd(text, at, lineLength);
        lines << text.mid(at, end - at);
        at = end;
        if (at < text.size() && (text[at] == u' ' || text[at] == u'\n')) ++at;  // the break itself
    }
    if (at < text.size()) lines.last() += u'\u2026';
    for (QString& line : lines) line = line.toHtmlEscaped();
    // white-space: pre keeps runs of blanks as they are in the file.
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

}  // namespace stampwright
