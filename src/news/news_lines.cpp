#include "news/news_lines.h"

#include <QFile>


#include "news/news_errors.h"

namespace stampwright {

namespace {
[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
    throw EFOpenError("Cannot open file \"" + path.toStdString() + "\". " + SystemErrorText(reason.toStdString()));
}
}  // namespace

NewsLines ReadNewsLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowOpenError(path, file.errorString());
    NewsLines result;
    const qint64 size = file.size();
    result.bytes = ByteBuffer(static_cast<std::size_t>(size));
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(result.bytes.data() + got, size - got);
        if (n < 0) ThrowOpenError(path, file.errorString());
        if (n == 0) break;  // the file shrank while being read
        got += n;
    }
    result.size = static_cast<std::size_t>(got);
    result.identity = FileIdentity::OfOpen(file.handle());
    return result;
}

}  // namespace stampwright
