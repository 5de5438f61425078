#pragma once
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
};

}  // namespace stampwright
