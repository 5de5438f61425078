#include "news/news_lines.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include "news/news_errors.h"
#include "news/open_for_reading.h"

namespace stampwright {

namespace {
[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
    throw EFOpenError(path.toStdString(), SystemErrorText(reason.toStdString()));
}
}  // namespace

NewsLines ReadNewsLines(const QString& path, const ByteProgress& progress) {
    QFile file;
    OpenForReading(file, path);
    NewsLines result;
    // Taken before the first read: should the file change while it is read,
    // the file on disk then differs from this, and the next save says so.
    result.identity = FileIdentity::OfOpen(file);
    qint64 size = file.size();
    result.bytes = ByteBuffer(static_cast<std::size_t>(size));
    qint64 got = 0;
    // Small enough that a load stops soon after it is told to, large enough to cost nothing.
    constexpr qint64 kPiece = qint64{4} << 20;
    bool lookedAgain = false;
    for (;;) {
        if (got == size) {
            // Lines added while the file was read are kept, but only those there
            // by the end: a file that keeps growing is not followed for ever.
            if (lookedAgain) break;
            lookedAgain = true;
            const qint64 now = file.size();
            if (now <= size) break;
            ByteBuffer grown(static_cast<std::size_t>(now));
            std::memcpy(grown.data(), result.bytes.data(), static_cast<std::size_t>(got));
            result.bytes = std::move(grown);
            size = now;
        }
        const qint64 n = file.read(result.bytes.data() + got, std::min(size - got, kPiece));
        if (n < 0) ThrowOpenError(path, file.errorString());
        if (n == 0) break;  // the file shrank while being read
        got += n;
        if (progress) progress(static_cast<std::size_t>(got), static_cast<std::size_t>(size));
    }
    result.size = static_cast<std::size_t>(got);
    return result;
}

}  // namespace stampwright
