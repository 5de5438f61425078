#pragma once
#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>

namespace stampwright {

// What a file on disk was at one moment: enough to notice that another program
// wrote to it, replaced it or removed it since.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

    // The file a path names, through symbolic links; exists is false when there
    // is none, and nothing is returned when the system cannot tell.
    static std::optional<FileIdentity> Of(const QString& path);
    static FileIdentity OfOpen(const QFile& file);
};

}  // namespace stampwright
