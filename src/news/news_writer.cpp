#include "news/news_writer.h"

#include <cstdint>

#include "news/platform_save.h"
#include "time/stamp_text.h"

namespace stampwright {

namespace {

// A stamp text reads as a 32-bit integer exactly when its stamp lies in 32 bits:
// texts read from the file were, and an edit writes its stamp in plain decimal.
void CheckEveryRow(const TListItems& items) {
    for (const TListItem& row : items) {
        const std::string_view stampText = row.SubItems(0);
        if (row.Stamp() < INT32_MIN || row.Stamp() > INT32_MAX) (void)ParseStampText(stampText);  // throws its error
    }
}

}  // namespace

QString BackupPath(const QString& path) { return path + QStringLiteral(".bak"); }

std::optional<SaveReport> SaveNewsFile(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask) {
    CheckEveryRow(items);
    return WriteReplacing(path, items, ask);
}

}  // namespace stampwright
