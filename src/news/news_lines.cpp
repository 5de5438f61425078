#include "news/news_lines.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

#include "news/news_errors.h"

namespace stampwright {

namespace {
[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
    throw EFOpenError(path.toStdString(), SystemErrorText(reason.toStdString()));
}
}  // namespace

NewsLines ReadNewsLines(const QString& path, const ByteProgress& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowOpenError(path, file.errorString());
    NewsLines result;
    // Taken before the first read: should the file change while it is read,
    // the file on disk then differs from this, and the next save says so.
    result.identity = FileIdentity::OfOpen(file);
    const qint64 expected = file.size();
    qint64 size = expected;
    result.bytes = ByteBuffer(static_cast<std::size_t>(size));
    qint64 got = 0;
    constexpr qint64 kPiece = qint64{64} << 20;  // small enough to tell progress, large enough to cost nothing
    std::vector<char> beyond;
    for (;;) {
        qint64 n;
        if (got < size) {
            n = file.read(result.bytes.data() + got, std::min(size - got, kPiece));
        } else {
            // Read on to the end, however far it now is, so that lines added meanwhile are kept.
            if (beyond.empty()) beyond.resize(std::size_t{64} << 10);
            n = file.read(beyond.data(), static_cast<qint64>(beyond.size()));
            if (n > 0) {
                size = std::max(got + n, size * 2);
                ByteBuffer grown(static_cast<std::size_t>(size));
                std::memcpy(grown.data(), result.bytes.data(), static_cast<std::size_t>(got));
                std::memcpy(grown.data() + got, beyond.data(), static_cast<std::size_t>(n));
                result.bytes = std::move(grown);
            }
        }
        if (n < 0) ThrowOpenError(path, file.errorString());
        if (n == 0) break;  // the end, or the file shrank while being read
        got += n;
        if (progress) progress(static_cast<std::size_t>(got), static_cast<std::size_t>(std::max(got, expected)));
    }
    result.size = static_cast<std::size_t>(got);
    return result;
}

}  // namespace stampwright
