#pragma once
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/journal_format.h"
#include "app/journal_writer.h"
#include "news/edit_record.h"
#include "news/file_identity.h"
#include "news/row_bytes.h"

namespace stampwright {

class TBackground;
class TNewsSession;
enum class TStepKind;

// The journal of the session's pending changes: every step the user takes
// (an edit, an undo, a redo) is appended to a file of this window's in the
// user's state folder and put on the disk within moments, off the window's
// thread, so that a crash or a power cut loses none. It goes once the rows
// are as their file holds them again: saved, reloaded, another file opened,
// undone back to clean, or the window closed after the changes were discarded.
class TChangeJournal : public QObject {
    Q_OBJECT
public:
    explicit TChangeJournal(TNewsSession& session, QObject* parent = nullptr);
    ~TChangeJournal() override;

    void SetFolder(const QString& folder) { folder_ = folder; }
    const QString& Folder() const { return folder_; }

    // A journal of the session's file that no live window holds, read off
    // this thread after every write queued before.
    struct Left {
        std::string path;
        DecodedJournal journal;
        // The file is, byte for byte, the one the journal's changes were made to.
        bool fileUnchanged = false;
        // Every article the journal names has its line's text (see TailsMatch).
        bool tailsMatch = false;
        // The rows' bytes it was compared with: other ones are another reading of the file.
        std::vector<std::shared_ptr<RowBytes>> rows;
    };
    // found runs on this thread with the newest such journal, or nothing.
    void FindLeft(std::function<void(std::optional<Left>)> found);
    // Removes a left journal, after every write queued before.
    void DropLeft(const std::string& path);
    // Runs done on this thread once every task queued so far has run.
    void AfterWrites(std::function<void()> done);

    // The digests of the rows' texts by row id, made and read on the journal's
    // thread only, each once per reading of the file: a few edits keep a few,
    // a shift of most rows one a row.
    class TailCache {
    public:
        // 0 until set; rows: how many the list has.
        std::uint64_t& At(std::uint32_t id, std::size_t rows);

    private:
        std::vector<std::uint64_t> dense_;
        std::unordered_map<std::uint32_t, std::uint64_t> sparse_;
    };

private:
    void Baseline();
    void Drop();
    void StepMade(const EditRecord& record, TStepKind kind);
    // The file's digest as last worked out, on the journal's thread only:
    // taken when the file is opened, so that its first change waits for no hashing.
    struct KnownDigest {
        QString path;
        FileIdentity identity;
        QByteArray digest;
        std::int64_t size = -1;
    };
    // What hashing the file at path gives while it stays as expected; empty otherwise.
    static QByteArray DigestOf(const QString& path, const FileIdentity& expected, std::int64_t& size);
    static QByteArray DigestOf(KnownDigest& known, const QString& path, const FileIdentity& expected,
                               std::int64_t& size);
    QString HashedFile() const;

    TNewsSession& session_;
    TBackground* background_;
    TJournalWriter writer_;
    QString folder_;
    bool open_ = false;
    // The file's line of each row id, as the rows stood when last clean.
    std::vector<std::uint32_t> lineOfId_;
    std::shared_ptr<TailCache> tails_ = std::make_shared<TailCache>();
    std::shared_ptr<KnownDigest> known_ = std::make_shared<KnownDigest>();
};

}  // namespace stampwright
