#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "news/file_identity.h"
#include "remote/remote_file.h"
#include "app/file_contents.h"
#include "app/server_copy.h"

class QFileSystemWatcher;
class QThread;
class QTimer;

namespace stampwright {

class TBackground;
class TPathWatcher;

// Notices when another program changes the open local file: a write in place,
// a new file renamed over it, a change of a symbolic link's target. Only a
// real change of its bytes counts, against the contents it had when it was
// read or saved here; a touch or the program's own save does not. Every look
// at the disk runs off the window's thread, and a check runs only when the
// window lets it (active, no dialog open); until then it waits.
class TFileWatch : public QObject {
    Q_OBJECT
public:
    explicit TFileWatch(QObject* parent = nullptr);
    ~TFileWatch() override;

    // Asked before each check; false holds it until Resume (or a moment later).
    void SetMayCheck(std::function<bool()> mayCheck) { mayCheck_ = std::move(mayCheck); }
    // path was just read or written here, and was then as identity says: its
    // contents now are the known ones, and any change from them is told.
    void Watch(const QString& path, const FileIdentity& identity);
    void Stop();
    // A file on a server, as it was when read or written here: looked at
    // cheaply (size and time, over a connection kept from earlier work or
    // one that logs in with what the session knows, asking nothing) when
    // Resume comes, at most once an interval. Stop ends a look under way.
    void WatchServer(const QString& path, const remote::FileState& known, TServerAccess access);
    void SetServerInterval(std::chrono::milliseconds interval) { serverInterval_ = interval; }
    // The program's own work on the file begins: nothing seen until Watch or
    // Resume is taken as someone else's.
    void Hold();
    // The window may check again (it became active, a dialog closed, its own
    // work ended without new contents): a change noticed meanwhile is checked.
    void Resume();
    const QString& Path() const { return path_; }
    // The contents to compare with have been read: changes from now on are told.
    bool Knows() const { return known_ && !learning_; }

signals:
    // The file's bytes differ from the known ones, and from those told last;
    // counts are missing when the known contents could not be had.
    void changed(const QString& path, std::optional<stampwright::TArticleCounts> counts);
    // The file is back as it was known, after a change was told.
    void restored(const QString& path);
    // The server's file is not the one read or written here; told once.
    void changedOnServer(const QString& path);

private:
    struct Learned;
    struct Looked;
    void Arm();
    void Noticed();
    void Check();
    void Checked(std::uint64_t serial, const std::shared_ptr<Looked>& looked);
    void LookAtServer();

    QThread* thread_;  // the watcher's: adding a path looks at the disk
    TPathWatcher* watcher_;
    TBackground* background_;
    QTimer* settle_;  // gathers the events of one write into one check
    QTimer* retry_;   // while a check is held, looks again whether it may run
    std::function<bool()> mayCheck_;
    QString path_;
    std::shared_ptr<const TFileContents> known_;
    // known_ holds the bytes read here; else those of a change made before
    // they could be had again, which was told without counts.
    bool knownAsRead_ = true;
    std::optional<FileIdentity> lastSeen_;  // at the last look: the same again needs no reading
    QByteArray told_;                       // the digest last told as changed
    std::optional<remote::FileState> serverKnown_;
    TServerAccess access_;
    std::chrono::milliseconds serverInterval_ = std::chrono::minutes(1);
    std::optional<std::chrono::steady_clock::time_point> lastServerLook_;
    std::shared_ptr<std::atomic<bool>> serverStop_;  // the look under way's
    bool serverTold_ = false;
    bool pending_ = false;
    bool holding_ = false;
    bool checking_ = false;
    bool learning_ = false;
    std::uint64_t learnSerial_ = 0;
    std::uint64_t checkSerial_ = 0;
};

}  // namespace stampwright
