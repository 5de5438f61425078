#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace stampwright::remote::sftp {

// How far a running program has read a local file: the offset of its open
// descriptor for it (Linux's /proc), since sftp in batch mode reports no
// progress of its own. nullopt where it cannot be seen.
class ReadPosition {
public:
    ReadPosition(pid_t pid, const std::filesystem::path& file);
    std::optional<std::uint64_t> Get();

private:
    pid_t pid_;
    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace stampwright::remote::sftp
