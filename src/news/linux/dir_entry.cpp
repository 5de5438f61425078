/*
 * Splits a path into an open folder and a name within it, and follows links at a path's end by
 * reading them one at a time. UniqueFd holds the folder's descriptor and closes it when it is
 * replaced or destroyed.
 */
#include "news/linux/dir_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace stampwright {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int DirEntry::Open(const std::string& path, DirEntry& out) {
    // "a/b" gives folder "a" and name "b", "/b" gives "/" and "b", and a bare "b" gives ".".
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0                ? std::string("/")
                                                           : path.substr(0, slash);
    out.name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a slash leaves an empty name, refused like the two dot names because none
    // can name a file.
    if (out.name.empty() || out.name == "." || out.name == "..") return EISDIR;
    // A folder we may search but not list can still take new names; it only
    // cannot be synced.
    out.syncable = true;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        out.syncable = false;
        fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) return errno;
    out.dir = UniqueFd(fd);
    return 0;
}

std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    std::vector<char> target(PATH_MAX);
    for (int hop = 0; hop < 40; ++hop) {  // the system's own limit on a chain of links
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        // A result that fills the buffer may have been cut short, so the link itself is returned
        // rather than a partial target.
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return current;
        const std::string link(target.data(), static_cast<std::size_t>(n));
        if (link.front() == '/') {
            current = link;
        } else {
            // A relative target counts from the link's own folder: "/a/b" holding "../c" becomes
            // "/a/../c".
            const std::size_t slash = current.rfind('/');
            current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
    }
    // After 40 hops, as in a loop of links, the result may itself still be a link.
    return current;
}

}  // namespace stampwright
