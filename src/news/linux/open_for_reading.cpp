#include "news/open_for_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "news/news_errors.h"
#include "news/read_errors.h"

namespace stampwright {

namespace {
[[noreturn]] void Refuse(const QString& path, std::string reason) {
    throw EFOpenError(path.toStdString(), std::move(reason));
}
}  // namespace

void OpenForReading(QFile& file, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK opening a FIFO waits for a writer, and some devices wait too.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (::stat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) Refuse(path, NotRegularFileReason());  // a socket
        Refuse(path, SystemErrorText(std::strerror(error)));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        Refuse(path, SystemErrorText(std::strerror(error)));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        Refuse(path, NotRegularFileReason());
    }
    // A regular file's reads never wait; the flag goes, as the file is read like any other.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Refuse(path, SystemErrorText(file.errorString().toStdString()));
    }
}

}  // namespace stampwright
