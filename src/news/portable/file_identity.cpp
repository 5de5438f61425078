#include "news/file_identity.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace stampwright {

// The standard library tells no file's identity (device and inode), so a file
// is known by its size and its modification time to the system's resolution:
// another program's write or replacement shows in the time.
std::optional<FileIdentity> FileIdentity::Of(const QString& path) {
    namespace fs = std::filesystem;
    const fs::path where = QFileInfo(path).filesystemFilePath();
    std::error_code error;
    const fs::file_status status = fs::status(where, error);
    if (status.type() == fs::file_type::not_found) return FileIdentity{};
    if (error) return std::nullopt;
    FileIdentity identity;
    identity.exists = true;
    if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(where, error);
        if (error) return std::nullopt;
        identity.size = static_cast<std::int64_t>(size);
    }
    const auto modified = fs::last_write_time(where, error).time_since_epoch();
    if (error) return std::nullopt;
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(modified).count();
    identity.modifiedSeconds = nanoseconds / 1'000'000'000;
    identity.modifiedNanoseconds = nanoseconds % 1'000'000'000;
    return identity;
}

FileIdentity FileIdentity::OfOpen(const QFile& file) { return Of(file.fileName()).value_or(FileIdentity{}); }

}  // namespace stampwright
