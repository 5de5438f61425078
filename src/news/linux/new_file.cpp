/*
 * Makes a file in a folder and names it once its content is ready. Create opens it unnamed or
 * under a temporary name, the caller writes through the descriptor, and Link or Replace then gives
 * the final name. Which system calls these use depends on the way Create settled on. A temporary
 * name is remembered until the file has its own, so that Discard knows what to remove.
 */
#include "news/linux/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>

namespace stampwright {

namespace {
constexpr int kAttempts = 100;
}  // namespace

std::string TemporaryName(const std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // One generator per thread, so concurrent saves need no lock.
    thread_local std::mt19937 random(std::random_device{}());
    std::string suffix(6, '?');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    // With NAME_MAX at 255, a name of 248 bytes still fits (248 + 1 + 6); one of 249 gets the
    // short form.
    if (name.size() + 1 + suffix.size() <= NAME_MAX) return name + "." + suffix;
    return ".stampwright-" + suffix;
}

NewFile::~NewFile() { Discard(); }

void NewFile::Discard() {
    if (fd_.valid() && !tempName_.empty()) ::unlinkat(dir_, tempName_.c_str(), 0);
    tempName_.clear();
    fd_ = UniqueFd();
}

int NewFile::Create(const DirEntry& folder, mode_t mode, Naming naming) {
    Discard();
    // Borrowed, not owned: the folder's descriptor must stay open as long as this object, whose
    // destructor may still unlink through it.
    dir_ = folder.dir.get();
    unnamed_ = false;
    if (naming == Naming::UnnamedWherePossible) {
        fd_ = UniqueFd(::openat(dir_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
        unnamed_ = fd_.valid();
        if (unnamed_) return 0;
        // Refused by file systems (and kernels) without unnamed files.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tempName_ = TemporaryName(folder.name);
        fd_ = UniqueFd(::openat(dir_, tempName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd_.valid()) return 0;
        // Only a taken name is worth another try; after the last one the caller gets EEXIST.
        if (errno != EEXIST) break;
    }
    const int error = errno;
    tempName_.clear();
    return error;
}

int NewFile::LinkUnnamed(const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    // The /proc entry is a symbolic link, so it must be followed to reach the open file itself.
    if (::linkat(AT_FDCWD, self.c_str(), dir_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;
    // No /proc: linking the descriptor itself needs a privilege, which we may have.
    return ::linkat(fd_.get(), "", dir_, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int NewFile::Link(const std::string& name) {
    if (unnamed_) return LinkUnnamed(name);
    if (::linkat(dir_, tempName_.c_str(), dir_, name.c_str(), 0) != 0) return errno;
    ::unlinkat(dir_, tempName_.c_str(), 0);
    tempName_.clear();
    return 0;
}

int NewFile::LinkTemporary(const std::string& like, std::string& name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryName(like);
        const int error = Link(name);
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

int NewFile::Replace(const std::string& name) {
    if (!unnamed_) {
        // On failure the temporary name stays remembered, and Discard removes the file.
        if (::renameat(dir_, tempName_.c_str(), dir_, name.c_str()) != 0) return errno;
        tempName_.clear();
        return 0;
    }
    // There is no replacing link: the file is named for the moment between
    // these two calls, and a kill there leaves it, whole, under that name.
    std::string temporary;
    if (const int error = LinkTemporary(name, temporary)) return error;
    if (::renameat(dir_, temporary.c_str(), dir_, name.c_str()) != 0) {
        // Saved first, as the unlink may overwrite errno.
        const int error = errno;
        ::unlinkat(dir_, temporary.c_str(), 0);
        return error;
    }
    return 0;
}

}  // namespace stampwright
