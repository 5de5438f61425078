/*
 * Builds a file's identity from its device, inode, size and modification time, through one
 * conversion whether the file is named by path or already open.
 */
#include "news/file_identity.h"
#include "news/linux/descriptor_identity.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace stampwright {

namespace {
FileIdentity FromStat(const struct stat& st) {
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}
}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) return FromStat(st);
    // Nothing at the path is a definite answer, the default identity; other errors, such as
    // EACCES, leave the question open and give no value.
    if (errno == ENOENT || errno == ENOTDIR) return FileIdentity{};
    return std::nullopt;
}

FileIdentity FileIdentity::OfOpen(const QFile& file) { return IdentityOfDescriptor(file.handle()); }

FileIdentity IdentityOfDescriptor(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return FromStat(st);
}

}  // namespace stampwright
