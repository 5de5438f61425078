/*
 * Makes, locks, fills and finds the journal files on disk. A writer calls Create, then Append and
 * Sync as steps come in, and Remove when the journal is no longer wanted. The flock taken in
 * Create lasts as long as the descriptor, and FindLeftJournals reads it as the sign of a live
 * window: a journal it can lock was left behind. Names start with a digest of the file's canonical
 * name, so a search can pass over other files' journals by name and opens only likely ones.
 */
#include "app/journal_files.h"

#include <QCryptographicHash>
#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/journal_format.h"

namespace stampwright {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// Makes each missing folder of path 0700; the last one is made 0700 even if it was there.
void MakePrivateFolders(const std::string& path) {
    // Goes from slash to slash, so /a/b/c makes /a, /a/b and /a/b/c in turn; npos gives the whole
    // path and ends the loop. EEXIST is the usual case for the upper folders, whose modes stay as
    // they are.
    std::string sofar;
    for (std::size_t at = 1; at != std::string::npos;) {
        at = path.find('/', at + 1);
        sofar = path.substr(0, at);
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) Fail(sofar);
    }
    if (::chmod(path.c_str(), 0700) != 0) Fail(path);
}

// Best effort: a folder that cannot be opened or synced is no error, since the file itself is
// already made or removed.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Half of the SHA-256, 16 bytes, gives 32 hex digits. FindLeftJournals compares the full canonical
// name from the header as well, so a shared prefix does no harm.
std::string DigestHex(std::string_view canonical) {
    const QByteArray sum = QCryptographicHash::hash(QByteArrayView(canonical.data(), qsizetype(canonical.size())),
                                                    QCryptographicHash::Sha256);
    return sum.left(16).toHex().toStdString();
}

}  // namespace

QString JournalFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/stampwright/journals"));
}

std::string JournalNamePrefix(std::string_view canonical) { return DigestHex(canonical) + '-'; }

std::string JournalFileName(std::string_view canonical) {
    // Atomic, so two threads asking at once get different numbers; the first name in process 4242
    // ends in -4242-1.journal.
    static std::atomic<unsigned> counter{0};
    return JournalNamePrefix(canonical) + std::to_string(::getpid()) + '-' + std::to_string(++counter) + ".journal";
}

TJournalFile::~TJournalFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TJournalFile::Create(const QString& folder, const std::string& name) {
    const std::string dir = QFile::encodeName(folder).toStdString();
    MakePrivateFolders(dir);
    path_ = dir + '/' + name;
    // O_EXCL makes a name already there an error, so an older journal is not written over.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) Fail(path_);
    // A umask cannot widen 0600, but a folder's default ACL could.
    ::fchmod(fd_, 0600);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) Fail(path_);
    SyncFolder(dir);  // the name itself survives a power cut
}

void TJournalFile::Append(std::string_view bytes) {
    // A write may take only part of the bytes; the rest goes round again. After a throw a part may
    // already be in the file, which DecodeJournal refuses as a frame cut short.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail(path_);
        bytes.remove_prefix(std::size_t(written));
    }
}

void TJournalFile::Sync() {
    if (::fdatasync(fd_) != 0) Fail(path_);
}

void TJournalFile::Remove() {
    // Harmless when called twice or before Create. The unlink comes before the close, so the name
    // is gone before the lock is free and no search can take it for a left journal.
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::vector<TLeftJournal> FindLeftJournals(const QString& folder, std::string_view canonical) {
    std::vector<std::pair<std::filesystem::file_time_type, TLeftJournal>> found;
    const std::string prefix = JournalNamePrefix(canonical);
    // With this the iterator does not throw for a missing folder but starts at its end, and the
    // result is empty.
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), error)) {
        const std::string name = item.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const int fd = ::open(item.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat st {};
        // A window still holds it: its journal is live.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        TLeftJournal left;
        left.path = item.path().string();
        char buffer[65536];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            left.bytes.append(buffer, std::size_t(n));
        }
        ::close(fd);
        // Another file whose name's digest begins alike is not this one's.
        const std::optional<JournalHeader> header = DecodeJournalHeader(left.bytes);
        // A journal whose header does not read is still returned, on the strength of its name
        // alone.
        if (header && header->canonical != canonical) continue;
        found.emplace_back(item.last_write_time(error), std::move(left));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TLeftJournal> journals;
    for (auto& [when, left] : found) journals.push_back(std::move(left));
    return journals;
}

bool RemoveJournal(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return false;
    SyncFolder(std::filesystem::path(path).parent_path().string());
    return true;
}

}  // namespace stampwright
