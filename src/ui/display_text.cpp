/*
 * Turns raw bytes into text fit for display. Valid UTF-8 is decoded as such; anything else is read
 * as Latin-1, which has a character for every byte and so cannot fail. With a limit, the whole
 * text is still validated, but only its beginning is decoded into the result.
 */
#include "ui/display_text.h"

#include <QStringDecoder>
#include <QStringList>

#include <vector>

namespace stampwright {

namespace {

QByteArrayView View(std::string_view bytes) { return {bytes.data(), static_cast<qsizetype>(bytes.size())}; }

// How many of the first `most` bytes end on a character boundary of UTF-8.
std::size_t WholeCharacters(std::string_view bytes, std::size_t most) {
    if (most >= bytes.size()) return bytes.size();
    std::size_t end = most;
    // Steps back over continuation bytes (10xxxxxx), of which a character has at most three. For
    // the bytes 61 E2 82 AC and most 3, the end moves from AC to E2 and the result is 1.
    for (int back = 0; back < 3 && end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80; ++back) --end;
    return end;
}

// Checked piece by piece, cut at character boundaries, so that a long text
// needs no decoded copy of its own.
bool IsUtf8(std::string_view bytes) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<QChar> scratch;
    // Stateless makes an incomplete sequence at the end of a piece an error, so pieces must not
    // split a character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    while (!bytes.empty()) {
        const std::size_t n = WholeCharacters(bytes, kPiece);
        const std::string_view piece = bytes.substr(0, n == 0 ? bytes.size() : n);
        scratch.resize(utf8.requiredSpace(static_cast<qsizetype>(piece.size())));
        utf8.appendToBuffer(scratch.data(), View(piece));
        if (utf8.hasError()) return false;
        bytes.remove_prefix(piece.size());
    }
    return true;
}

}  // namespace

QString DisplayText(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(View(bytes));
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString DisplayText(std::string_view bytes, qsizetype limit) {
    const auto most = static_cast<std::size_t>(limit);
    if (bytes.size() <= most) return DisplayText(bytes);
    QString text;
    // With a limit of 80, at most 320 bytes are decoded, however long the text is.
    if (IsUtf8(bytes))  // up to four bytes a character
        text = QString::fromUtf8(View(bytes.substr(0, WholeCharacters(bytes, 4 * most))));
    else
        text = QString::fromLatin1(bytes.data(), limit + 1);
    // More bytes than the limit need not mean more characters: 100 two-byte letters under a limit
    // of 150 come back whole and unmarked.
    if (text.size() <= limit) return text;
    text.truncate(limit);
    return text + QChar(0x2026);
}

QString VisibleControls(QString text) {
    for (QChar& c : text) {
        // The pictures follow the order of the codes, so a tab (0x09) becomes U+2409; DEL lies
        // outside that run and has its own case.
        if (c.unicode() < 0x20) c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7f) c = QChar(0x2421);
    }
    return text;
}

QString VisibleLines(QString text) {
    // Done first, or the CR of each CR LF would show as a picture; a lone CR still does.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(u'\n')) text.chop(1);
    // Split before the replacement, since LF is itself a control character and would turn into a
    // picture.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) line = VisibleControls(line);
    return lines.join(u'\n');
}

}  // namespace stampwright
