#include "news/news_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "news/news_errors.h"
#include "time/stamp_text.h"

namespace stampwright {

namespace {

constexpr std::size_t kPiecesPerWrite = IOV_MAX;
constexpr off_t kWriteBackStep = off_t{8} << 20;

// A stamp text reads as a 32-bit integer exactly when its stamp lies in 32 bits:
// texts read from the file were, and an edit writes its stamp in plain decimal.
void CheckEveryRow(const TListItems& items) {
    for (const TListItem& row : items) {
        const std::string_view stampText = row.SubItems(0);
        if (row.Stamp() < INT32_MIN || row.Stamp() > INT32_MAX) (void)ParseStampText(stampText);  // throws its error
    }
}

// Hands the rows' own bytes to the system in batches of pieces, so that
// saving neither copies the text nor holds a second copy of the file.
void WriteLines(QSaveFile& file, const TListItems& items) {
    const int fd = file.handle();
    // The commit waits until the file is on the disk. Sending each finished
    // stretch on its way now lets the disk work while the rest is written;
    // this is only a head start, and a failure shows in the commit's own sync.
    off_t written = 0, sent = 0;
    auto startWriteBack = [&] {
        if (written - sent < kWriteBackStep) return;
        (void)::sync_file_range(fd, sent, written - sent, SYNC_FILE_RANGE_WRITE);
        sent = written;
    };
    std::vector<iovec> pieces;
    pieces.reserve(kPiecesPerWrite);
    auto writeAll = [&] {
        std::size_t first = 0;
        while (first < pieces.size()) {
            const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
            const ssize_t done = ::writev(fd, pieces.data() + first, count);
            if (done < 0) {
                if (errno == EINTR) continue;
                throw EWriteError();
            }
            written += done;
            // Skip what was written; a short write resumes inside a piece.
            auto left = static_cast<std::size_t>(done);
            while (first < pieces.size() && left >= pieces[first].iov_len) left -= pieces[first++].iov_len;
            if (left > 0) {
                pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + left;
                pieces[first].iov_len -= left;
            }
        }
        pieces.clear();
        startWriteBack();
    };
    ForEachSavedPiece(items, [&](std::string_view bytes) {
        if (bytes.empty()) return;
        if (!pieces.empty()) {  // a row's stamp text and tail usually lie side by side
            iovec& last = pieces.back();
            if (static_cast<const char*>(last.iov_base) + last.iov_len == bytes.data()) {
                last.iov_len += bytes.size();
                return;
            }
        }
        pieces.push_back({const_cast<char*>(bytes.data()), bytes.size()});
        if (pieces.size() == kPiecesPerWrite) writeAll();
    });
    writeAll();
}

enum class Backup { Linked, Renamed, None };

// Keeps the previous file under the backup name unless something already has
// that name. A hard link leaves the file under its own name too until the new
// one replaces it; where links are not supported, a rename that never replaces.
Backup MakeBackup(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(BackupPath(path));
    // Through a symbolic link, the file it names is the one replaced and kept.
    if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0) return Backup::Linked;
    if (errno == EEXIST || errno == ENOENT) return Backup::None;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Backup::Renamed;
    return Backup::None;
}

void UndoBackup(const QString& path, Backup backup) {
    if (backup == Backup::Renamed) {
        const QByteArray from = QFile::encodeName(BackupPath(path));
        const QByteArray to = QFile::encodeName(path);
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    }
}

}  // namespace

QString BackupPath(const QString& path) { return path + QStringLiteral(".bak"); }

void SaveNewsFile(const QString& path, const TListItems& items) {
    CheckEveryRow(items);

    const auto createError = [&](const QString& reason) {
        return EFCreateError("Cannot create file \"" + path.toStdString() + "\". " +
                             SystemErrorText(reason.toStdString()));
    };
    // A file that may not be written is not replaced behind the user's back.
    // These two are told in the system's words rather than the save file's own.
    const QFileInfo existing(path);
    if (existing.isDir()) throw createError(QString::fromLocal8Bit(std::strerror(EISDIR)));
    if (existing.isFile() && !existing.isWritable()) throw createError(QString::fromLocal8Bit(std::strerror(EACCES)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw createError(file.errorString());
    try {
        WriteLines(file, items);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    const Backup backup = MakeBackup(path);
    if (!file.commit()) {
        UndoBackup(path, backup);
        throw EWriteError();
    }
}

}  // namespace stampwright
