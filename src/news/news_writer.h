#pragma once
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "news/backup_result.h"
#include "news/file_identity.h"
#include "news/list_items.h"

namespace stampwright {

struct SaveReport {
    BackupResult backup;
    FileIdentity written;  // the file on disk right after the save
    // The new text went into the existing file rather than a new one, since a
    // new file could not have kept its owner and group, or the file has other
    // names (hard links) that must show the new text too.
    bool inPlace = false;
    // Set when a step after the new text was in place failed (syncing its
    // folder, removing the copy of the previous text): the step and the
    // system's reason, in the user's language. The file is saved; the caller
    // shows this as a warning.
    std::string syncWarning{};
};

// Asked before anything is written when the previous file cannot be kept
// under the backup name; true to save without a backup.
using AskSaveWithoutBackup = std::function<bool(const BackupResult&)>;

// Writes every row as its stamp text and tail followed by CR LF. The first
// save keeps the previous file under "<path>.bak" before writing anything
// (an existing file there stays as it is); when that is not possible, ask
// decides whether to go on without it (no ask: go on).
// The new text normally goes into a new file that takes the old one's place in
// one atomic step once complete and on the disk, with the old one's owner,
// group, permissions, ACL and extended attributes. Where those cannot all be
// kept, or the file has other hard links, it is written into the file itself,
// but only once a synced copy of the previous text exists under
// InterruptedSavePath(path), which goes again once the new text is on the
// disk. Any save is refused (EWriteError) while a copy that a save cut short
// left is there, with nothing changed: it would stay, to be offered back over
// the newer text. Copies of the previous text never let more people read
// it than the file did: where its owner or group cannot be kept they are open
// to the saver alone.
// Every row is checked first: a row without sub-items throws EStringListError,
// a stamp text outside 32 bits EConvertError, and then nothing is touched.
// Throws EFCreateError when the new file cannot be created (EFolderClosed when
// the folder takes no new file, EFileReadOnly when the file may not be written:
// both before ask is called) and EWriteError
// (Reason() names the step) when writing or replacing fails; the previous
// contents stay whole either way, and no backup or temporary file is left behind.
// A failure once the new text is in place throws nothing: see syncWarning.
// Returns nothing, with no file touched, when ask said no.
// stop, when given, may be set from another thread: it is read before anything
// is written, between batches of the new text and right before the new file
// takes the old one's place, and when set the save throws ESaveStopped, having
// taken back all it made. A save in place heeds it only until it begins to
// write into the file, and any save once its new text is in place.
std::optional<SaveReport> SaveNewsFile(const QString& path, const TListItems& items,
                                       const AskSaveWithoutBackup& ask = {}, const std::atomic<bool>* stop = nullptr);

QString BackupPath(const QString& path);

// The bytes a save writes, in order: each row's stamp text and tail, then CR
// LF. visit(bytes, lasting) sees views into the rows, which last as long as
// the rows, except for a changed stamp's text (lasting false), which lasts
// only until the next call.
template <typename Visit>
void ForEachSavedPiece(const TListItems& items, Visit visit) {
    StampScratch scratch;
    for (std::size_t row = 0; row < items.Count(); ++row) {
        const std::string_view stampText = items.StampText(row, scratch);
        visit(stampText, stampText.data() != scratch.data());
        visit(items.Tail(row), true);
        visit(std::string_view("\r\n", 2), true);
    }
}

}  // namespace stampwright
