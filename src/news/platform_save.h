#pragma once
// The system's part of a save. The build links one implementation: the Linux
// one, or the portable one on Qt and the standard library alone.
#include <QString>

#include "news/news_writer.h"

namespace stampwright {

// Writes the rows' bytes (ForEachSavedPiece) in path's place, as SaveNewsFile
// describes: the backup first, asking when there can be none, then the new text.
// Throws EFCreateError or EWriteError with nothing changed and nothing left
// behind, and ESaveStopped the same way when stop was set in time.
std::optional<SaveReport> WriteReplacing(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                         const std::atomic<bool>* stop = nullptr);

}  // namespace stampwright
