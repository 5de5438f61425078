#include "news/linux/backup_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "news/news_errors.h"

namespace stampwright {

namespace {

BackupResult Failure(int error) { return {BackupResult::Failed, SystemErrorText(std::strerror(error))}; }

BackupResult WhatHasTheName(const DirEntry& backup) {
    struct stat st {};
    if (::fstatat(backup.dir.get(), backup.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Failure(errno);
    if (S_ISREG(st.st_mode)) return {BackupResult::KeptExisting};
    if (S_ISDIR(st.st_mode)) return {BackupResult::TakenByFolder};
    if (S_ISLNK(st.st_mode)) return {BackupResult::TakenByLink};
    return {BackupResult::TakenByOther};
}

// Copies all of from into to; false with errno set on failure.
bool CopyBytes(int from, int to) {
    bool inKernel = true;
    std::vector<char> buffer;
    for (;;) {
        ssize_t n;
        if (inKernel) {
            n = ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 30, 0);
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;  // older kernels and some file systems copy only within themselves
                continue;
            }
        } else {
            if (buffer.empty()) buffer.resize(std::size_t{1} << 20);
            n = ::read(from, buffer.data(), buffer.size());
            for (ssize_t done = 0, w; n > 0 && done < n; done += w) {
                w = ::write(to, buffer.data() + done, static_cast<std::size_t>(n - done));
                if (w < 0 && errno == EINTR) w = 0;
                else if (w < 0) return false;
            }
        }
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

BackupResult CopyBackup(const DirEntry& target, const DirEntry& backup) {
    const UniqueFd from(::openat(target.dir.get(), target.name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from.valid()) return errno == ENOENT ? BackupResult{BackupResult::NothingToKeep} : Failure(errno);
    struct stat st {};
    if (::fstat(from.get(), &st) != 0) return Failure(errno);
    // O_EXCL with O_NOFOLLOW: an existing name, a link included, is never written through.
    const UniqueFd to(::openat(backup.dir.get(), backup.name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777));
    if (!to.valid()) return errno == EEXIST ? WhatHasTheName(backup) : Failure(errno);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (!CopyBytes(from.get(), to.get()) || ::futimens(to.get(), times) != 0 || ::fsync(to.get()) != 0) {
        const int error = errno;
        ::unlinkat(backup.dir.get(), backup.name.c_str(), 0);
        return Failure(error);
    }
    return {BackupResult::Made, {}, true};
}

}  // namespace

BackupResult MakeBackup(const DirEntry& target, const DirEntry& backup) {
    if (::linkat(target.dir.get(), target.name.c_str(), backup.dir.get(), backup.name.c_str(), 0) == 0)
        return {BackupResult::Made};
    switch (errno) {
    case EEXIST:
        return WhatHasTheName(backup);
    case ENOENT:
        return {BackupResult::NothingToKeep};
    case EXDEV:       // the backup name lies on another file system (the file is reached through a link)
    case EPERM:       // a file system without hard links, or links limited to the file's owner
    case EMLINK:
    case EOPNOTSUPP:
        return CopyBackup(target, backup);
    default:
        return Failure(errno);
    }
}

void RemoveBackup(const DirEntry& backup, const BackupResult& result) {
    if (result.kind == BackupResult::Made) ::unlinkat(backup.dir.get(), backup.name.c_str(), 0);
}

}  // namespace stampwright
