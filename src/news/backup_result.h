#pragma once
#include <QString>

#include <string>

namespace stampwright {

// What became of the backup that a save keeps of the previous file.
struct BackupResult {
    enum Kind {
        Made,            // the previous file is now also under the backup name
        KeptExisting,    // an earlier backup has the name and stays as it is
        NothingToKeep,   // there was no previous file
        TakenByFolder,   // the backup name is taken by something that is not a file
        TakenByLink,
        TakenByOther,
        Failed,          // the system refused; reason says why
    } kind = NothingToKeep;
    std::string reason{};  // the system's own text, for Failed
    bool copied = false;  // made as a copy of the bytes where no hard link could be
    int error = 0;         // the system's error number, for Failed (ENAMETOOLONG, ENOSPC, ...)
    QString path{};        // the backup's name, or the name it would have had

    // The previous file would be gone once saved: the save asks first.
    bool LosesPrevious() const { return kind != Made && kind != KeptExisting && kind != NothingToKeep; }
};

}  // namespace stampwright
