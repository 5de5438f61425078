#pragma once
#include "news/backup_result.h"
#include "news/linux/dir_entry.h"

namespace stampwright {

// Keeps the file `target` names under the name `backup` without ever replacing
// anything that has that name: a hard link where the file system allows one,
// else a synced copy of the bytes.
BackupResult MakeBackup(const DirEntry& target, const DirEntry& backup);

// Takes back a backup that MakeBackup made, when the save it was for failed.
void RemoveBackup(const DirEntry& backup, const BackupResult& result);

}  // namespace stampwright
