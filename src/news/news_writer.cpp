#include "news/news_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "news/news_errors.h"
#include "time/stamp_text.h"

namespace stampwright {

namespace {

void CheckEveryRow(const TListItems& items) {
    for (const TListItem& row : items) {
        (void)ParseStampText(row.SubItems(0));
        (void)row.SubItems(1);
    }
}

// Streams the lines in pieces so that saving needs no second copy of the file.
void WriteLines(QSaveFile& file, const TListItems& items) {
    std::string chunk;
    chunk.reserve(1 << 20);
    auto flushChunk = [&] {
        if (!chunk.empty() && file.write(chunk.data(), static_cast<qint64>(chunk.size())) != static_cast<qint64>(chunk.size()))
            throw EWriteError();
        chunk.clear();
    };
    for (const TListItem& row : items) {
        chunk += row.SubItems(0);
        chunk += row.SubItems(1);
        chunk += "\r\n";
        if (chunk.size() >= (1 << 20)) flushChunk();
    }
    flushChunk();
    if (!file.flush()) throw EWriteError();
}

enum class Backup { Linked, Renamed, None };

// Keeps the previous file under the backup name unless something already has
// that name. A hard link leaves the file under its own name too until the new
// one replaces it; where links are not supported, a rename that never replaces.
Backup MakeBackup(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(BackupPath(path));
    if (::link(from.constData(), to.constData()) == 0) return Backup::Linked;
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
    // A file that may not be written is not replaced behind the user's back;
    // say so in the system's words rather than the save file's own.
    if (const QFileInfo existing(path); existing.isFile() && !existing.isWritable())
        throw createError(QString::fromLocal8Bit(std::strerror(EACCES)));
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
