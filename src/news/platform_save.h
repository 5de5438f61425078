#pragma once
// The system's part of a save. The build links one implementation: the Linux
// one, or the portable one on Qt and the standard library alone.
#include <QString>

#include "news/news_writer.h"

namespace stampwright {

// Writes the rows' bytes (ForEachSavedPiece) as a new file that takes path's
// place in one step once it is complete and on the disk; just before that, the
// previous file is kept under BackupPath(path) unless that name is taken.
// Throws EFCreateError or EWriteError with nothing changed and nothing left behind.
SaveReport WriteReplacing(const QString& path, const TListItems& items);

}  // namespace stampwright
