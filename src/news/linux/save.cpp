#include "news/platform_save.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "news/linux/backup_file.h"
#include "news/linux/descriptor_identity.h"
#include "news/linux/file_attributes.h"
#include "news/linux/linux_save.h"
#include "news/linux/new_file.h"
#include "news/interrupted_save.h"
#include "news/news_errors.h"

namespace stampwright {

namespace {

constexpr std::size_t kPiecesPerWrite = IOV_MAX;
constexpr off_t kWriteBackStep = off_t{8} << 20;

[[noreturn]] void ThrowCreateError(const std::string& path, int error) {
    throw EFCreateError(path, SystemErrorText(std::strerror(error)));
}

// A folder that takes no new file: the new text could not be made there, nor
// the backup, so the save stops before any question or write.
bool FolderRefuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

[[noreturn]] void ThrowFolderClosed(const std::string& path, const std::string& resolved, int error) {
    const QString folder = QFileInfo(QFile::decodeName(resolved.c_str())).absolutePath();
    throw EFolderClosed(path, QFile::encodeName(folder).toStdString(), SystemErrorText(std::strerror(error)));
}

// A step and the system's reason for its failure, in the user's language.
std::string StepFailure(const char* step, int error, const std::string& name = {}) {
    return SaveStep(step, name) + ": " + SystemErrorText(std::strerror(error));
}

[[noreturn]] void ThrowWriteError(const char* step, int error, const std::string& name = {}) {
    throw EWriteError(StepFailure(step, error, name));
}

// The caller's stop flag and a test's seam. A flag that is no longer heeded
// is left out, so that its reading is neither done nor reported.
struct StopFlag {
    const std::atomic<bool>* flag = nullptr;
    const SaveSeam* seam = nullptr;

    void At(SaveMoment moment) const {
        if (seam && *seam) (*seam)(moment);
    }
    bool Set() const {
        if (!flag) return false;
        At(SaveMoment::ReadingStop);
        return flag->load(std::memory_order_acquire);
    }
    // Unwinding takes back what the save made, as after a failure.
    void ThrowIfSet() const {
        if (Set()) throw ESaveStopped();
    }
    StopFlag Ignored() const { return {nullptr, seam}; }
};

// Hands the rows' own bytes to the system in batches of pieces, so that
// saving neither copies the text nor holds a second copy of the file.
// Writes from the descriptor's position; returns the bytes written.
off_t WriteLines(int fd, const TListItems& items, const StopFlag& stop) {
    // The save waits until the file is on the disk. Sending each finished
    // stretch on its way now lets the disk work while the rest is written;
    // this is only a head start, and a failure shows in the save's own sync.
    off_t written = 0, sent = 0;
    auto startWriteBack = [&] {
        if (written - sent < kWriteBackStep) return;
        (void)::sync_file_range(fd, sent, written - sent, SYNC_FILE_RANGE_WRITE);
        sent = written;
    };
    std::vector<iovec> pieces;
    pieces.reserve(kPiecesPerWrite);
    // Changed stamps' texts are made one at a time; the batch keeps copies.
    std::string made;
    made.reserve(kPiecesPerWrite * sizeof(StampScratch));
    auto writeAll = [&] {
        stop.ThrowIfSet();
        std::size_t first = 0;
        while (first < pieces.size()) {
            const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
            const ssize_t done = ::writev(fd, pieces.data() + first, count);
            if (done < 0) {
                if (errno == EINTR) continue;
                ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Writing the new text failed"), errno);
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
        made.clear();
        startWriteBack();
        stop.At(SaveMoment::BatchWritten);
    };
    ForEachSavedPiece(items, [&](std::string_view bytes, bool lasting) {
        if (bytes.empty()) return;
        if (!lasting) {  // fits: at most one such piece per row, and never more pieces than that
            const std::size_t at = made.size();
            made.append(bytes);
            bytes = std::string_view(made).substr(at);
        }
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
    return written;
}

// Takes a backup that this save made back when the save fails, unless told to keep it.
class BackupGuard {
public:
    BackupGuard(const DirEntry& backup, const BackupResult& result) : backup_(backup), result_(result) {}
    ~BackupGuard() {
        if (!kept_) RemoveBackup(backup_, result_);
    }
    BackupGuard(const BackupGuard&) = delete;
    BackupGuard& operator=(const BackupGuard&) = delete;
    void Keep() { kept_ = true; }

private:
    const DirEntry& backup_;
    const BackupResult& result_;
    bool kept_ = false;
};

// The previous file, open for reading and writing, with its status.
struct PreviousFile {
    UniqueFd fd;
    struct stat st {};
};

// The new text in a new file, which already has the previous one's owner and
// attributes, and then takes the previous one's name.
FileIdentity WriteReplacement(NewFile& fresh, const DirEntry& target, const TListItems& items, BackupGuard& guard,
                              const StopFlag& stop, SaveReport& report) {
    WriteLines(fresh.Handle(), items, stop);
    // The whole file, not only its data: its owner and attributes are new too.
    if (::fsync(fresh.Handle()) != 0) ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Syncing the new text to the disk failed"), errno);
    const FileIdentity written = IdentityOfDescriptor(fresh.Handle());
    stop.ThrowIfSet();
    if (const int error = fresh.Replace(target.name))
        ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Putting the new file in place of %1 failed"), error,
                        target.name);
    guard.Keep();
    stop.At(SaveMoment::NewTextInPlace);
    // The new name is on the disk only once its folder is; the text is saved
    // all the same, which the caller shows with this warning.
    if (target.syncable && ::fsync(target.dir.get()) != 0)
        report.syncWarning = StepFailure(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Syncing the folder after putting the new file in place failed"), errno);
    return written;
}

// Puts the previous bytes and times back into a file whose writing in place failed.
bool PutBack(const PreviousFile& old, int copy) {
    const timespec times[2] = {old.st.st_atim, old.st.st_mtim};
    return ::ftruncate(old.fd.get(), 0) == 0 && CopyBytes(copy, old.fd.get()) &&
           ::ftruncate(old.fd.get(), old.st.st_size) == 0 && ::fdatasync(old.fd.get()) == 0 &&
           ::futimens(old.fd.get(), times) == 0;
}

// The new text written into the previous file itself, once a complete copy of
// the previous text is on the disk under the copy's name: a second name of the
// backup just made, or else a copy of its own. The name goes once the new text
// is on the disk; a save cut short leaves it, for the next load to offer back.
FileIdentity WriteInPlace(const PreviousFile& old, const TListItems& items, const DirEntry& folder,
                          const DirEntry& backup, const BackupResult& backupResult, NewFile& backupCopy,
                          BackupGuard& guard, Naming naming, const StopFlag& stop, SaveReport& report) {
    const int dir = folder.dir.get();
    NewFile spare;
    std::string spareName;  // the copy's name in folder, once it has one
    const bool backedUp = backupResult.kind == BackupResult::Made && backupCopy.Valid();
    int copy = backedUp ? backupCopy.Handle() : -1;
    if (backedUp && ::linkat(backup.dir.get(), backup.name.c_str(), dir, folder.name.c_str(), 0) == 0) {
        spareName = folder.name;
    } else {
        int error = MakeCopy(old.fd.get(), old.st, folder, spare, naming);
        if (error == 0) error = spare.Link(folder.name);
        if (error != 0) ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Keeping a copy of the previous text failed"), error);
        spareName = folder.name;
        copy = spare.Handle();
    }
    const auto dropSpare = [&] {
        if (!spareName.empty()) return ::unlinkat(dir, spareName.c_str(), 0) == 0 ? 0 : errno;
        return 0;
    };
    // The backup, when there is one, has the same folder.
    if (folder.syncable && ::fsync(dir) != 0) {
        const int error = errno;
        dropSpare();
        ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Syncing the folder failed"), error);
    }
    // The last moment to stop: a file half written in place would need the previous text put back.
    if (stop.Set()) {
        dropSpare();
        throw ESaveStopped();
    }
    try {
        if (::lseek(old.fd.get(), 0, SEEK_SET) != 0) ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Writing the new text failed"), errno);
        const off_t length = WriteLines(old.fd.get(), items, stop.Ignored());
        if (::ftruncate(old.fd.get(), length) != 0)
            ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Cutting the file to the new text's length failed"), errno);
        if (::fdatasync(old.fd.get()) != 0) ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Syncing the new text to the disk failed"), errno);
    } catch (const EWriteError& e) {
        if (PutBack(old, copy)) {
            dropSpare();
            throw;
        }
        guard.Keep();
        throw EWriteError(e.Reason() + SaveStep(QT_TRANSLATE_NOOP("stampwright::SaveStep", "; the previous text is kept in %1"),
                                                spareName.empty() ? backup.name : spareName));
    }
    const FileIdentity written = IdentityOfDescriptor(old.fd.get());
    guard.Keep();
    stop.At(SaveMoment::NewTextInPlace);
    // The text is saved; a copy left now would be offered back on the next load, so the user hears of it.
    if (spareName.empty()) return written;
    if (const int error = dropSpare())
        report.syncWarning = StepFailure(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Removing the copy of the previous text, %1, failed"), error, spareName);
    else if (folder.syncable && ::fsync(dir) != 0)
        report.syncWarning = StepFailure(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Syncing the folder after removing %1 failed"), errno, spareName);
    return written;
}

// Where an in-place save keeps its copy, under the name the next load looks
// for: a save finds it free (see RefuseOverInterruptedSave), or it is refused.
// A name the file system finds too long is refused too: a copy the load cannot
// find would leave a torn file that nobody is told of.
DirEntry CopyNameFor(const std::string& name) {
    const std::string copyPath = QFile::encodeName(InterruptedSavePath(QFile::decodeName(name.c_str()))).toStdString();
    DirEntry result;
    if (const int error = DirEntry::Open(copyPath, result))
        ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Keeping a copy of the previous text failed"), error);
    struct stat st {};
    const int error = ::fstatat(result.dir.get(), result.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? EEXIST : errno;
    if (error != ENOENT)
        ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Keeping a copy of the previous text in %1 failed"),
                        error, copyPath);
    return result;
}

}  // namespace

std::optional<SaveReport> SaveOnLinux(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                      Naming naming, const std::atomic<bool>* stopFlag, const SaveSeam& seam) {
    const StopFlag stop{stopFlag, &seam};
    stop.ThrowIfSet();
    const std::string name = QFile::encodeName(path).toStdString();
    const std::string resolved = ResolveLinks(name);
    DirEntry target;
    if (const int error = DirEntry::Open(resolved, target)) ThrowCreateError(name, error);
    const int dir = target.dir.get();
    PreviousFile old;
    // A file that may not be written is not replaced behind the user's back.
    if (::fstatat(dir, target.name.c_str(), &old.st, 0) == 0) {
        if (S_ISDIR(old.st.st_mode)) ThrowCreateError(name, EISDIR);
        if (::faccessat(dir, target.name.c_str(), W_OK, AT_EACCESS) != 0) {
            const int error = errno;
            if (error == EROFS) ThrowFolderClosed(name, resolved, error);
            if (FolderRefuses(error)) throw EFileReadOnly(name, SystemErrorText(std::strerror(error)));
            ThrowCreateError(name, error);
        }
        if (!S_ISREG(old.st.st_mode)) ThrowCreateError(name, EINVAL);
        old.fd = UniqueFd(::openat(dir, target.name.c_str(), O_RDWR | O_CLOEXEC));
        if (!old.fd.valid() && errno != ENOENT) ThrowCreateError(name, errno);
        if (old.fd.valid() && ::fstat(old.fd.get(), &old.st) != 0) ThrowCreateError(name, errno);
    } else if (errno != ENOENT) {
        ThrowCreateError(name, errno);
    }
    const bool exists = old.fd.valid();

    // The new file is made first (unnamed where it can be, so that it leaves
    // nothing behind); whether it takes the previous one's owner and
    // attributes decides the way to save. Only a file with other names, or
    // whose owner or attributes could not be kept, is written in place.
    NewFile fresh;
    if (const int error = fresh.Create(target, exists ? kPrivateMode : 0666, naming)) {
        if (FolderRefuses(error)) ThrowFolderClosed(name, resolved, error);
        ThrowCreateError(name, error);
    }
    const bool inPlace = exists && (old.st.st_nlink > 1 || KeepAttributes(old.fd.get(), old.st, fresh.Handle()) != 0);
    std::optional<DirEntry> copyName;
    if (inPlace) {
        fresh.Discard();
        copyName = CopyNameFor(name);
    }

    SaveReport report;
    report.inPlace = inPlace;
    DirEntry backup;
    NewFile backupCopy;  // a copy kept open to put the previous text back from
    if (!exists)
        report.backup = {BackupResult::NothingToKeep};
    else if (const int error = DirEntry::Open(name + ".bak", backup))
        report.backup = {BackupResult::Failed, SystemErrorText(std::strerror(error)), false, error};
    else
        report.backup = MakeBackup(target, old.fd.get(), old.st, backup, inPlace, backupCopy, naming);
    report.backup.path = BackupPath(path);
    if (report.backup.LosesPrevious() && ask && !ask(report.backup)) return std::nullopt;

    BackupGuard guard(backup, report.backup);
    stop.ThrowIfSet();
    if (inPlace) {
        report.written =
            WriteInPlace(old, items, *copyName, backup, report.backup, backupCopy, guard, naming, stop, report);
        return report;
    }
    // The backup's name must be on the disk before the previous file loses its
    // own; the backup may lie in another folder than the file a link names.
    if (report.backup.kind == BackupResult::Made && backup.syncable && ::fsync(backup.dir.get()) != 0)
        ThrowWriteError(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Syncing the folder of the backup failed"), errno);
    report.written = WriteReplacement(fresh, target, items, guard, stop, report);
    return report;
}

std::optional<SaveReport> WriteReplacing(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                         const std::atomic<bool>* stop) {
    return SaveOnLinux(path, items, ask, Naming::UnnamedWherePossible, stop);
}

}  // namespace stampwright
