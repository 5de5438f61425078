#include "news/large_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>

namespace stampwright {

namespace {
constexpr std::size_t kMapFrom = std::size_t{4} << 20;

// A file no one else can open, gone once closed; -1 when the folder takes none.
int OpenPrivateFile(const char* folder) noexcept {
    int fd = ::open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
    try {  // a file system without unnamed files: a named one, removed at once
        std::string name = std::string(folder) + "/.stampwright-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0) ::unlink(name.c_str());
        return fd;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

// Keeps as much room free again as it takes: others need the disk too.
bool HasRoomFor(int fd, std::size_t bytes) noexcept {
    struct statvfs fs {};
    return ::fstatvfs(fd, &fs) == 0 && fs.f_bavail / 2 >= bytes / fs.f_frsize + 1;
}

bool WriteAll(int fd, const char* from, std::size_t bytes, const std::atomic<bool>* stop) noexcept {
    constexpr std::size_t kPiece = std::size_t{8} << 20;  // stops soon after it is told to
    for (std::size_t done = 0; done < bytes;) {
        if (stop && *stop) return false;
        const ssize_t n = ::write(fd, from + done, std::min(kPiece, bytes - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kMapFrom) return ::operator new(bytes == 0 ? 1 : bytes);
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    ::madvise(p, bytes, MADV_HUGEPAGE);  // a hint; without it the memory works the same
    return p;
}

void ReleaseLarge(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kMapFrom)
        ::operator delete(p);
    else
        ::munmap(p, bytes);
}

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif

namespace {
// ThreadSanitizer takes a new mapping for a write of all its bytes; one that
// puts the very same bytes under the same addresses is none, and readers on
// other threads (the window painting rows) must not be taken for a race.
struct SameBytesRemap {
#if defined(__SANITIZE_THREAD__)
    SameBytesRemap() { __tsan_ignore_thread_begin(); }
    ~SameBytesRemap() { __tsan_ignore_thread_end(); }
#endif
};
}  // namespace

bool MoveLargeToFile(void* p, std::size_t bytes, bool inFileAlready, const char* folder,
                     const std::atomic<bool>* stop) noexcept {
    if (!p || bytes < kMapFrom) return false;  // heap memory: not a mapping of its own
    // A read-only private mapping of a file only we have: its pages are never
    // copies of their own, so dropping them loses nothing.
    if (inFileAlready) return ::madvise(p, bytes, MADV_DONTNEED) == 0;
    const int fd = OpenPrivateFile(folder);
    if (fd < 0) return false;
    // On the disk before the bytes in memory go: a write that fails later
    // would otherwise lose them without a word.
    bool moved = HasRoomFor(fd, bytes) && WriteAll(fd, static_cast<const char*>(p), bytes, stop) &&
                 ::fdatasync(fd) == 0 && !(stop && *stop);
    // Over the same addresses, which readers on other threads see holding the
    // same bytes throughout. Should the kernel fail it, it may have dropped the
    // old pages already: the file holds them, and a second try maps it.
    if (moved) {
        [[maybe_unused]] const SameBytesRemap remap;
        if (::mmap(p, bytes, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED)
            moved = ::mmap(p, bytes, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0) != MAP_FAILED;
    }
    ::close(fd);  // the mapping keeps the file
    return moved;
}

}  // namespace stampwright
