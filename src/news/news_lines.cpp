#include "news/news_lines.h"

#include <QFile>

#include <cstring>

#include "news/news_errors.h"

namespace stampwright {

namespace {
std::size_t FindByte(std::string_view text, char byte, std::size_t from) {
    const void* hit = std::memchr(text.data() + from, byte, text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
}

[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
    throw EFOpenError("Cannot open file \"" + path.toStdString() + "\". " + SystemErrorText(reason.toStdString()));
}
}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 256 + 1);
    const std::size_t n = text.size();
    // Each kind of break is searched ahead once, so text with only one kind stays linear.
    std::size_t nextCr = FindByte(text, '\r', 0);
    std::size_t nextLf = FindByte(text, '\n', 0);
    std::size_t pos = 0;
    while (pos < n) {
        if (nextCr < pos) nextCr = FindByte(text, '\r', pos);
        if (nextLf < pos) nextLf = FindByte(text, '\n', pos);
        const std::size_t brk = nextCr < nextLf ? nextCr : nextLf;
        lines.push_back(text.substr(pos, brk - pos));
        if (brk == n) break;
        pos = brk + 1;
        if (text[brk] == '\r' && pos < n && text[pos] == '\n') ++pos;
    }
    return lines;
}

NewsLines ReadNewsLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowOpenError(path, file.errorString());
    NewsLines result;
    const qint64 size = file.size();
    result.bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size) + 1);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(result.bytes.get() + got, size - got);
        if (n < 0) ThrowOpenError(path, file.errorString());
        if (n == 0) break;  // the file shrank while being read
        got += n;
    }
    result.size = static_cast<std::size_t>(got);
    result.lines = SplitLines({result.bytes.get(), result.size});
    return result;
}

}  // namespace stampwright
