#include "news/platform_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "news/news_errors.h"

namespace stampwright {

namespace {

namespace fs = std::filesystem;

constexpr qint64 kChunk = qint64{1} << 20;

std::string Reason(std::errc code) { return SystemErrorText(std::make_error_code(code).message()); }
std::string Reason(const QString& text) { return SystemErrorText(text.toStdString()); }

[[noreturn]] void ThrowCreateError(const QString& path, const std::string& reason) {
    throw EFCreateError(path.toStdString(), reason);
}

// The file a chain of symbolic links ends at, so that its own name is replaced
// and the links stay; a link that names nothing yet ends at the name it holds.
QString ResolveLinks(const QString& path) {
    QString current = path;
    for (int hop = 0; hop < 40 && QFileInfo(current).isSymLink(); ++hop) current = QFileInfo(current).symLinkTarget();
    return current;
}

BackupResult WhatHasTheName(const fs::file_status& taken) {
    switch (taken.type()) {
    case fs::file_type::regular: return {BackupResult::KeptExisting};
    case fs::file_type::directory: return {BackupResult::TakenByFolder};
    case fs::file_type::symlink: return {BackupResult::TakenByLink};
    default: return {BackupResult::TakenByOther};
    }
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A copy of the bytes, its permissions and times, under a name that must be
// new: the system refuses to open an existing name this way, a link included.
BackupResult CopyBackup(const QString& target, const QString& backup) {
    QFile from(target);
    if (!from.open(QIODevice::ReadOnly))
        return from.exists() ? BackupResult{BackupResult::Failed, Reason(from.errorString())} : BackupResult{};
    QFile to(backup);
    // Unbuffered, so that a failed write reports the system's reason; open to
    // its maker alone until it is known whose it is.
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        std::error_code ignored;
        const fs::file_status taken = fs::symlink_status(QFileInfo(backup).filesystemFilePath(), ignored);
        if (fs::exists(taken) || fs::is_symlink(taken)) return WhatHasTheName(taken);
        return {BackupResult::Failed, Reason(to.errorString())};
    }
    std::string failure;
    QByteArray chunk;
    while (failure.empty() && !from.atEnd()) {
        chunk = from.read(kChunk);
        if (chunk.isEmpty() && from.error() != QFileDevice::NoError) failure = Reason(from.errorString());
        // A short write is retried for the rest, whose failure then carries the system's reason.
        for (qint64 done = 0, n = 0; failure.empty() && done < chunk.size(); done += n)
            if ((n = to.write(chunk.constData() + done, chunk.size() - done)) <= 0) failure = Reason(to.errorString());
    }
    if (failure.empty()) {
        // Another owner or group would turn the group's and others' bits to other people.
        const QFileInfo original(target), made(backup);
        const bool sameOwner = original.ownerId() == made.ownerId() && original.groupId() == made.groupId();
        to.setPermissions(sameOwner ? from.permissions() : from.permissions() & kOwnerOnly);
        to.setFileTime(from.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime);
        to.close();
    }
    if (!failure.empty()) {
        to.remove();
        return {BackupResult::Failed, failure};
    }
    return {BackupResult::Made, {}, true};
}

// Keeps the file under the backup name without replacing anything that has
// it: a hard link where the file system has them, else a copy.
BackupResult MakeBackup(const QString& target, const QString& backup) {
    const fs::path from = QFileInfo(target).filesystemFilePath(), to = QFileInfo(backup).filesystemFilePath();
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (!error) return {BackupResult::Made};
    if (error == std::errc::file_exists) return WhatHasTheName(fs::symlink_status(to, error));
    if (error == std::errc::no_such_file_or_directory && !fs::exists(fs::symlink_status(from, error))) return {};
    return CopyBackup(target, backup);
}

void RemoveBackup(const QString& backup, const BackupResult& result) {
    if (result.kind == BackupResult::Made) QFile::remove(backup);
}

// Unwinding takes back what the save made, as after a failure.
void ThrowIfStopped(const std::atomic<bool>* stop) {
    if (stop && stop->load(std::memory_order_acquire)) throw ESaveStopped();
}

void WriteLines(QSaveFile& file, const TListItems& items, const std::atomic<bool>* stop) {
    const auto put = [&](std::string_view bytes) {
        ThrowIfStopped(stop);
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            throw EWriteError(SaveStep(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Writing the new text failed")) + ": " +
                              Reason(file.errorString()));
    };
    std::string chunk;
    chunk.reserve(kChunk);
    ForEachSavedPiece(items, [&](std::string_view bytes, bool) {
        if (chunk.size() + bytes.size() > chunk.capacity() && !chunk.empty()) {
            put(chunk);
            chunk.clear();
        }
        if (bytes.size() >= static_cast<std::size_t>(kChunk)) return put(bytes);  // a long line goes as it is
        chunk.append(bytes);
    });
    put(chunk);
}

}  // namespace

std::optional<SaveReport> WriteReplacing(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                         const std::atomic<bool>* stop) {
    ThrowIfStopped(stop);
    const QString target = ResolveLinks(path);
    // A folder, or a file that may not be written, is not replaced. QSaveFile
    // would refuse as well, but without the system's reason; opening the file
    // to append, which changes nothing, gives it.
    if (QFileInfo(target).isDir()) ThrowCreateError(path, Reason(std::errc::is_a_directory));
    // A folder that takes no new file takes neither the new text nor the
    // backup: the save stops here, before the backup question.
    if (const QString folder = QFileInfo(target).absolutePath(); QDir(folder).exists()) {
        QTemporaryFile probe(folder + QStringLiteral("/.stampwright-XXXXXX"));
        if (!probe.open())
            throw EFolderClosed(path.toStdString(), QFile::encodeName(folder).toStdString(), Reason(probe.errorString()));
    }
    if (QFile probe(target); probe.exists() && !probe.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        if (!QFileInfo(target).isWritable()) throw EFileReadOnly(path.toStdString(), Reason(probe.errorString()));
        ThrowCreateError(path, Reason(probe.errorString()));
    }

    // The backup comes first, so that the question whether to go on without
    // one is asked before anything is written.
    SaveReport report;
    const QString backup = BackupPath(path);
    report.backup = MakeBackup(target, backup);
    report.backup.path = backup;
    if (report.backup.LosesPrevious() && ask && !ask(report.backup)) return std::nullopt;
    struct Guard {
        const QString& backup;
        const BackupResult& result;
        bool kept = false;
        ~Guard() {
            if (!kept) RemoveBackup(backup, result);
        }
    } guard{backup, report.backup};
    ThrowIfStopped(stop);

    // A file left uncommitted takes its temporary file with it.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) ThrowCreateError(path, Reason(file.errorString()));
    WriteLines(file, items, stop);
    ThrowIfStopped(stop);
    // The commit writes the rest, waits until the file is on the disk and
    // only then gives it the old one's name.
    if (!file.commit())
        throw EWriteError(SaveStep(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Putting the new file in place of %1 failed"),
                                   QFile::encodeName(QFileInfo(target).fileName()).toStdString()) +
                          ": " + Reason(file.errorString()));
    guard.kept = true;
    report.written = FileIdentity::Of(target).value_or(FileIdentity{});
    return report;
}

}  // namespace stampwright
