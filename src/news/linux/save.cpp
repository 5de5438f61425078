#include "news/platform_save.h"

#include <QFile>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "news/linux/backup_file.h"
#include "news/linux/replace_file.h"
#include "news/news_errors.h"

namespace stampwright {

namespace {

constexpr std::size_t kPiecesPerWrite = IOV_MAX;
constexpr off_t kWriteBackStep = off_t{8} << 20;

// Hands the rows' own bytes to the system in batches of pieces, so that
// saving neither copies the text nor holds a second copy of the file.
void WriteLines(int fd, const TListItems& items) {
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

}  // namespace

SaveReport WriteReplacing(const QString& path, const TListItems& items) {
    const std::string name = QFile::encodeName(path).toStdString();
    ReplacementFile file(name);
    WriteLines(file.Handle(), items);
    file.Sync();
    SaveReport report;
    DirEntry backup;
    if (const int error = DirEntry::Open(name + ".bak", backup))
        report.backup = {BackupResult::Failed, SystemErrorText(std::strerror(error))};
    else
        report.backup = MakeBackup(file.Target(), backup);
    try {
        report.written = file.Replace();
    } catch (...) {
        RemoveBackup(backup, report.backup);
        throw;
    }
    return report;
}

}  // namespace stampwright
