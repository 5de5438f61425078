#include "news/linux/backup_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "news/linux/file_attributes.h"
#include "news/news_errors.h"

namespace stampwright {

namespace {

BackupResult Failure(int error) {
    return {BackupResult::Failed, SystemErrorText(std::strerror(error)), false, error};
}

BackupResult WhatHasTheName(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {BackupResult::KeptExisting};
    if (S_ISDIR(st.st_mode)) return {BackupResult::TakenByFolder};
    if (S_ISLNK(st.st_mode)) return {BackupResult::TakenByLink};
    return {BackupResult::TakenByOther};
}

BackupResult WhatHasTheName(const DirEntry& backup) {
    struct stat st {};
    if (::fstatat(backup.dir.get(), backup.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Failure(errno);
    return WhatHasTheName(st);
}

}  // namespace

bool CopyBytes(int from, int to) {
    bool inKernel = true;
    std::vector<char> buffer;
    off_t in = 0, out = 0;
    for (;;) {
        ssize_t n;
        if (inKernel) {
            n = ::copy_file_range(from, &in, to, &out, std::size_t{1} << 30, 0);
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                inKernel = false;  // older kernels and some file systems copy only within themselves
                continue;
            }
        } else {
            if (buffer.empty()) buffer.resize(std::size_t{1} << 20);
            n = ::pread(from, buffer.data(), buffer.size(), in);
            if (n > 0) in += n;
            for (ssize_t done = 0, w; n > 0 && done < n; done += w) {
                w = ::pwrite(to, buffer.data() + done, static_cast<std::size_t>(n - done), out);
                if (w < 0 && errno == EINTR) w = 0;
                else if (w < 0) return false;
                out += w;
            }
        }
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

int MakeCopy(int from, const struct stat& st, const DirEntry& folder, NewFile& copy, Naming naming) {
    if (const int error = copy.Create(folder, kPrivateMode, naming)) return error;
    const timespec times[2] = {st.st_atim, st.st_mtim};
    if (!CopyBytes(from, copy.Handle())) return errno;
    // Best effort: a copy that cannot have the owner is still the previous text, for its saver's eyes only.
    (void)KeepAttributes(from, st, copy.Handle());
    if (::futimens(copy.Handle(), times) != 0 || ::fsync(copy.Handle()) != 0) return errno;
    return 0;
}

BackupResult MakeBackup(const DirEntry& target, int from, const struct stat& st, const DirEntry& backup, bool copyOnly,
                        NewFile& copy, Naming naming) {
    const int dir = backup.dir.get();
    const char* name = backup.name.c_str();
    bool stale = false;
    struct stat taken {};
    if (::fstatat(dir, name, &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        stale = copyOnly && S_ISREG(taken.st_mode) && taken.st_dev == st.st_dev && taken.st_ino == st.st_ino;
        if (!stale) return WhatHasTheName(taken);
    } else if (errno != ENOENT) {
        return Failure(errno);  // a name too long for the folder lands here, before any copying
    }
    if (!copyOnly && !stale) {
        if (::linkat(target.dir.get(), target.name.c_str(), dir, name, 0) == 0) return {BackupResult::Made};
        switch (errno) {
        case EEXIST:
            return WhatHasTheName(backup);
        case ENOENT:
            return {BackupResult::NothingToKeep};
        case EXDEV:       // the backup name lies on another file system (the file is reached through a link)
        case EPERM:       // a file system without hard links, or links limited to the file's owner
        case EMLINK:
        case EOPNOTSUPP:
            break;
        default:
            return Failure(errno);
        }
    }
    // The copy is named only once it is whole, so a kill never leaves half a backup.
    if (const int error = MakeCopy(from, st, backup, copy, naming)) {
        copy.Discard();
        return Failure(error);
    }
    if (const int error = stale ? copy.Replace(backup.name) : copy.Link(backup.name)) {
        copy.Discard();
        return error == EEXIST ? WhatHasTheName(backup) : Failure(error);
    }
    return {BackupResult::Made, {}, true};
}

void RemoveBackup(const DirEntry& backup, const BackupResult& result) {
    if (result.kind == BackupResult::Made) ::unlinkat(backup.dir.get(), backup.name.c_str(), 0);
}

}  // namespace stampwright
