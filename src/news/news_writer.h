#pragma once
#include <QString>

#include <string_view>

#include "news/backup_result.h"
#include "news/file_identity.h"
#include "news/list_items.h"

namespace stampwright {

struct SaveReport {
    BackupResult backup;
    FileIdentity written;  // the file on disk right after the save
};

// Writes every row as its stamp text and tail followed by CR LF, replacing the
// file in one atomic step once the new text is complete and on the disk. Just
// before that, the previous file is kept under "<path>.bak" unless that name is
// already taken; the report says how that went.
// Every row is checked first: a row without sub-items throws EStringListError,
// a stamp text outside 32 bits EConvertError, and then nothing is touched.
// Throws EFCreateError when the new file cannot be created and EWriteError when
// writing or replacing fails; the previous contents stay whole either way, and
// no backup or temporary file is left behind.
SaveReport SaveNewsFile(const QString& path, const TListItems& items);

QString BackupPath(const QString& path);

// The bytes a save writes, in order, as views into the rows: each row's stamp
// text and tail, then CR LF.
template <typename Visit>
void ForEachSavedPiece(const TListItems& items, Visit visit) {
    for (const TListItem& row : items) {
        visit(row.SubItems(0));
        visit(row.SubItems(1));
        visit(std::string_view("\r\n", 2));
    }
}

}  // namespace stampwright
