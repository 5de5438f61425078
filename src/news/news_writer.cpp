#include "news/news_writer.h"

#include <cstdint>

#include "news/interrupted_save.h"
#include "news/news_errors.h"
#include "news/platform_save.h"

namespace stampwright {

namespace {

// Stamp texts need no check: texts read from the file were 32-bit integers,
// and an edit writes its 32-bit stamp in plain decimal.
void CheckEveryRow(const TListItems& items) {
    for (const TListItem& row : items)
        if (row.SubItemCount() == 0) throw EStringListError(0);
}

}  // namespace

QString BackupPath(const QString& path) { return path + QStringLiteral(".bak"); }

std::optional<SaveReport> SaveNewsFile(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                       const std::atomic<bool>* stop) {
    CheckEveryRow(items);
    RefuseOverInterruptedSave(path);
    return WriteReplacing(path, items, ask, stop);
}

}  // namespace stampwright
