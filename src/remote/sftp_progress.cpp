/*
 * Finds the descriptor in the process's /proc fd folder whose link names the file, then reads the
 * offset from the fdinfo entry of the same number. The number found is kept between calls, so
 * later calls skip the scan.
 */
#include "remote/sftp_progress.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace stampwright::remote::sftp {

namespace fs = std::filesystem;

ReadPosition::ReadPosition(pid_t pid, const fs::path& file) : pid_(pid) {
    std::error_code error;
    // A path that cannot be resolved stays empty, and Get then answers nullopt.
    file_ = fs::canonical(file, error);
}

std::optional<std::uint64_t> ReadPosition::Get() {
    if (pid_ <= 0 || file_.empty()) return std::nullopt;
    fs::path fds = "/proc/" + std::to_string(pid_) + "/fd";
    std::error_code error;
    auto names = [&](int fd) { return fs::read_symlink(fds / std::to_string(fd), error) == file_ && !error; };
    // The process may have closed this number and reused it for another file.
    if (fd_ < 0 || !names(fd_)) {
        fd_ = -1;
        for (fs::directory_iterator it(fds, error), end; !error && it != end; it.increment(error)) {
            int fd = std::atoi(it->path().filename().c_str());
            if (names(fd)) {
                fd_ = fd;
                break;
            }
        }
        if (fd_ < 0) return std::nullopt;
    }
    std::ifstream info("/proc/" + std::to_string(pid_) + "/fdinfo/" + std::to_string(fd_));
    std::string key;
    std::uint64_t value = 0;
    while (info >> key) {
        if (key == "pos:" && info >> value) return value;
    }
    return std::nullopt;
}

}  // namespace stampwright::remote::sftp
