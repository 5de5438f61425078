#pragma once
#include <sys/stat.h>

#include "news/backup_result.h"
#include "news/linux/dir_entry.h"
#include "news/linux/new_file.h"

namespace stampwright {

// Copies every byte of `from`, from its start, to the start of `to`; false
// with errno set on failure.
bool CopyBytes(int from, int to);

// A complete copy of the open file `from` (status st), with its times, owner
// and attributes where they can be given (else open to its owner alone, as
// KeepAttributes leaves it), synced to the disk but not yet named; returns
// the system's error code, 0 on success.
int MakeCopy(int from, const struct stat& st, const DirEntry& folder, NewFile& copy, Naming naming);

// Keeps the open file `from` (status st), which `target` names, under the name
// `backup`, without ever replacing another file that has that name: a hard
// link where the file system allows one, else a synced copy. With copyOnly
// (the file is about to be written in place, which a hard link would follow)
// always a copy, which then stays open in `copy`; a name that is only another
// link to the file itself is no backup and is replaced by the copy.
BackupResult MakeBackup(const DirEntry& target, int from, const struct stat& st, const DirEntry& backup, bool copyOnly,
                        NewFile& copy, Naming naming);

// Takes back a backup that MakeBackup made, when the save it was for failed.
void RemoveBackup(const DirEntry& backup, const BackupResult& result);

}  // namespace stampwright
