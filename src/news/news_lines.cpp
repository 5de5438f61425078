#include "news/news_lines.h"

#include <QFile>

#include <algorithm>

#include "news/news_errors.h"

namespace stampwright {

namespace {
[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
    throw EFOpenError("Cannot open file \"" + path.toStdString() + "\". " + SystemErrorText(reason.toStdString()));
}
}  // namespace

NewsLines ReadNewsLines(const QString& path, const ByteProgress& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowOpenError(path, file.errorString());
    NewsLines result;
    const qint64 size = file.size();
    result.bytes = ByteBuffer(static_cast<std::size_t>(size));
    qint64 got = 0;
    constexpr qint64 kPiece = qint64{64} << 20;  // small enough to tell progress, large enough to cost nothing
    while (got < size) {
        const qint64 n = file.read(result.bytes.data() + got, std::min(size - got, kPiece));
        if (n < 0) ThrowOpenError(path, file.errorString());
        if (n == 0) break;  // the file shrank while being read
        got += n;
        if (progress) progress(static_cast<std::size_t>(got), static_cast<std::size_t>(size));
    }
    result.size = static_cast<std::size_t>(got);
    result.identity = FileIdentity::OfOpen(file);
    return result;
}

}  // namespace stampwright
