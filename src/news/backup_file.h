#pragma once
#include "news/dir_entry.h"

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
        Failed,          // the system refused; error holds its code
    } kind = NothingToKeep;
    int error = 0;
    bool copied = false;  // made as a copy of the bytes where no hard link could be
};

// Keeps the file `target` names under the name `backup` without ever replacing
// anything that has that name: a hard link where the file system allows one,
// else a synced copy of the bytes.
BackupResult MakeBackup(const DirEntry& target, const DirEntry& backup);

// Takes back a backup that MakeBackup made, when the save it was for failed.
void RemoveBackup(const DirEntry& backup, const BackupResult& result);

}  // namespace stampwright
