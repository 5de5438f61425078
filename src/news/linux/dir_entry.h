#pragma once
#include <string>
#include <utility>

namespace stampwright {

// A file descriptor that is closed when it goes out of scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// A name in an open folder. Working relative to the folder keeps every call
// within the system's limits for a single name, however long the whole path.
struct DirEntry {
    UniqueFd dir;
    std::string name;
    bool syncable = false;  // the folder was opened for reading, so it can be synced

    // Opens the folder that holds path; returns the system's error code, 0 on success.
    static int Open(const std::string& path, DirEntry& out);
};

// The path with every symbolic link at its end followed, so that a save writes
// the file a link names and leaves the link itself alone. A link that names
// nothing yet resolves to the name it holds.
std::string ResolveLinks(const std::string& path);

}  // namespace stampwright
