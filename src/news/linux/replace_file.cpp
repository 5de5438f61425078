#include "news/linux/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "news/linux/descriptor_identity.h"
#include "news/news_errors.h"

namespace stampwright {

namespace {

[[noreturn]] void ThrowCreateError(const std::string& path, int error) {
    throw EFCreateError("Cannot create file \"" + path + "\". " + SystemErrorText(std::strerror(error)));
}

// A fresh name beside the file: the file's own name with a suffix where that
// fits in one name, else a short one.
std::string TemporaryName(const std::string& name, std::mt19937& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(6, '?');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    if (name.size() + 1 + suffix.size() <= NAME_MAX) return name + "." + suffix;
    return ".stampwright-" + suffix;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& path) {
    if (const int error = DirEntry::Open(ResolveLinks(path), target_)) ThrowCreateError(path, error);
    const int dir = target_.dir.get();
    const char* name = target_.name.c_str();
    // A file that may not be written is not replaced behind the user's back.
    struct stat st {};
    mode_t mode = 0666;
    bool exists = false;
    if (::fstatat(dir, name, &st, 0) == 0) {
        if (S_ISDIR(st.st_mode)) ThrowCreateError(path, EISDIR);
        if (::faccessat(dir, name, W_OK, AT_EACCESS) != 0) ThrowCreateError(path, errno);
        mode = st.st_mode & 07777;
        exists = true;
    } else if (errno != ENOENT) {
        ThrowCreateError(path, errno);
    }
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; !fd_.valid(); ++attempt) {
        tempName_ = TemporaryName(target_.name, random);
        fd_ = UniqueFd(::openat(dir, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (!fd_.valid() && (errno != EEXIST || attempt == 100)) ThrowCreateError(path, errno);
    }
    // The new file keeps the old one's permissions, which the creation mask may have narrowed.
    if (exists) (void)::fchmod(fd_.get(), mode);
}

ReplacementFile::~ReplacementFile() {
    if (!placed_ && fd_.valid()) ::unlinkat(target_.dir.get(), tempName_.c_str(), 0);
}

void ReplacementFile::Sync() {
    if (::fdatasync(fd_.get()) != 0) throw EWriteError();
}

FileIdentity ReplacementFile::Replace() {
    const FileIdentity written = IdentityOfDescriptor(fd_.get());
    if (::renameat(target_.dir.get(), tempName_.c_str(), target_.dir.get(), target_.name.c_str()) != 0)
        throw EWriteError();
    placed_ = true;
    // The new name is on the disk only once its folder is.
    if (target_.syncable) (void)::fsync(target_.dir.get());
    return written;
}

}  // namespace stampwright
