#include "app/file_watch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>

#include <mutex>

#include "app/background.h"

namespace stampwright {

namespace {

// The file, its folder (a new file renamed over it shows only there) and, for a
// symbolic link, the target and its folder.
QStringList PathsToWatch(const QString& path) {
    const QFileInfo info(path);
    QStringList paths{info.absoluteFilePath(), info.absolutePath()};
    if (info.isSymLink()) {
        const QFileInfo target(info.canonicalFilePath());
        if (!target.filePath().isEmpty()) paths << target.absoluteFilePath() << target.absolutePath();
    }
    paths.removeDuplicates();
    return paths;
}

// A look at a server asks nothing: of the session's answers it takes only
// those given already, and every question is answered no.
class TKnownAnswersOnly : public remote::Questions {
public:
    explicit TKnownAnswersOnly(std::unique_ptr<remote::Questions> session) : session_(std::move(session)) {}
    remote::HostKeyAnswer UnknownHostKey(const remote::Address&, const std::string&, const std::string&) override {
        return remote::HostKeyAnswer::Cancel;
    }
    std::optional<remote::Secret> Secret(const remote::Address&, const std::string&, bool) override {
        return std::nullopt;
    }
    std::optional<remote::Secret> KnownSecret(const remote::Address& address, const std::string& prompt) override {
        return session_ ? session_->KnownSecret(address, prompt) : std::nullopt;
    }
    bool KnownCertificate(const remote::Address& address, const std::string& fingerprint) override {
        return session_ && session_->KnownCertificate(address, fingerprint);
    }
    bool TrustCertificate(const remote::Address&, const std::string&, const std::string&) override { return false; }
    bool ReplaceWithoutAtomicRename(const remote::Address&) override { return false; }

private:
    std::unique_ptr<remote::Questions> session_;
};

}  // namespace

// The watcher, on its own thread, takes what to watch from a mailbox under a
// lock of ours, so that the thread sanitizer sees the hand-over it cannot see
// in Qt's event queue. Wishes made before the thread comes to them add up:
// a stop forgets every path, a file adds its paths that are missing.
class TPathWatcher : public QFileSystemWatcher {
    Q_OBJECT
public:
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            forget_ = true;
            wanted_.reset();
        }
        Post();
    }
    // Adds path's paths that are not watched (again, once one dropped out).
    void Watch(const QString& path) {
        {
            std::lock_guard lock(mutex_);
            wanted_ = path;
        }
        Post();
    }

protected:
    // Its only events of a type of a program's own are these, and the event
    // is never read: only the mailbox is, under the lock.
    void customEvent(QEvent*) override {
        bool forget = false;
        std::optional<QString> path;
        {
            std::lock_guard lock(mutex_);
            std::swap(forget, forget_);
            path = wanted_;
        }
        if (forget) {
            const QStringList all = files() + directories();
            if (!all.isEmpty()) removePaths(all);
        }
        if (!path) return;
        QStringList missing;
        for (const QString& p : PathsToWatch(*path))
            if (!files().contains(p) && !directories().contains(p)) missing << p;
        // Only paths newly watched can have missed a change; one that cannot
        // be watched (the file gone for now) is tried again at the next check.
        if (!missing.isEmpty() && addPaths(missing).size() < missing.size()) emit armed();
    }

signals:
    // Paths asked for are watched from now on: a change made before, after
    // the file was last looked at, came with no event.
    void armed();

private:
    static QEvent::Type ApplyEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    void Post() { QCoreApplication::postEvent(this, new QEvent(ApplyEvent())); }

    std::mutex mutex_;
    bool forget_ = false;
    std::optional<QString> wanted_;
};

struct TFileWatch::Learned {
    std::optional<TFileContents> contents;
    std::optional<FileIdentity> identity;
    bool asRead = false;  // the file was still as identity said while it was read
};

struct TFileWatch::Looked {
    std::optional<FileIdentity> identity;
    std::optional<TFileContents> contents;  // none: not read, the file being as last seen or unreadable
    TArticleCounts counts;
};

TFileWatch::TFileWatch(QObject* parent)
    : QObject(parent), thread_(new QThread), watcher_(new TPathWatcher), background_(new TBackground(this)),
      settle_(new QTimer(this)), retry_(new QTimer(this)) {
    thread_->setObjectName(QStringLiteral("file watch"));
    watcher_->moveToThread(thread_);
    connect(thread_, &QThread::finished, watcher_, &QObject::deleteLater);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &TFileWatch::Noticed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &TFileWatch::Noticed);
    connect(watcher_, &TPathWatcher::armed, this, &TFileWatch::Noticed);
    thread_->start();
    // A save by another program comes as several events within a moment.
    settle_->setSingleShot(true);
    settle_->setInterval(150);
    connect(settle_, &QTimer::timeout, this, &TFileWatch::Check);
    retry_->setSingleShot(true);
    retry_->setInterval(300);
    connect(retry_, &QTimer::timeout, this, [this] {
        if (pending_) Check();
    });
}

TFileWatch::~TFileWatch() {
    if (serverStop_) *serverStop_ = true;
    thread_->quit();
    // A thread stuck on a disk that does not answer is left to end alone.
    if (thread_->wait(QDeadlineTimer(2000))) delete thread_;
}

void TFileWatch::Watch(const QString& path, const FileIdentity& identity) {
    Stop();
    path_ = path;
    Arm();
    learning_ = true;
    const std::uint64_t serial = learnSerial_;
    background_->Run(
        [path, identity] {
            auto learned = std::make_shared<Learned>();
            const std::optional<FileIdentity> before = FileIdentity::Of(path);
            learned->contents = TFileContents::Read(path);
            learned->identity = FileIdentity::Of(path);
            learned->asRead = before && before == identity && learned->identity == identity;
            return learned;
        },
        [this, serial](std::shared_ptr<Learned> learned, std::exception_ptr) {
            if (serial != learnSerial_) return;
            learning_ = false;
            if (!learned || !learned->contents) return;  // unreadable: nothing to compare with
            known_ = std::make_shared<const TFileContents>(std::move(*learned->contents));
            knownAsRead_ = learned->asRead;
            lastSeen_ = learned->identity;
            // Changed between its reading here and now: what was read is not
            // to be had again, so how it changed cannot be told.
            if (!learned->asRead) {
                told_ = known_->digest;
                emit changed(path_, std::nullopt);
            }
            if (pending_) settle_->start();
        });
}

void TFileWatch::Stop() {
    ++learnSerial_;
    ++checkSerial_;
    settle_->stop();
    retry_->stop();
    path_.clear();
    known_.reset();
    knownAsRead_ = true;
    lastSeen_.reset();
    told_.clear();
    serverKnown_.reset();
    lastServerLook_.reset();
    serverTold_ = false;
    // A look under way gives up: a server that does not answer holds no one.
    if (serverStop_) *serverStop_ = true;
    serverStop_.reset();
    pending_ = holding_ = checking_ = learning_ = false;
    watcher_->Stop();
}

void TFileWatch::Hold() {
    holding_ = true;
    ++checkSerial_;  // a look under way may see the save half done
    checking_ = false;
}

void TFileWatch::WatchServer(const QString& path, const remote::FileState& known, TServerAccess access) {
    Stop();
    path_ = path;
    serverKnown_ = known;
    access_ = std::move(access);
    lastServerLook_ = std::chrono::steady_clock::now();  // just read or written
}

void TFileWatch::LookAtServer() {
    if (checking_ || serverTold_ || (mayCheck_ && !mayCheck_())) return;
    const auto now = std::chrono::steady_clock::now();
    if (lastServerLook_ && now - *lastServerLook_ < serverInterval_) return;
    lastServerLook_ = now;
    checking_ = true;
    const std::uint64_t serial = checkSerial_;
    serverStop_ = std::make_shared<std::atomic<bool>>(false);
    background_->Run(
        [path = path_, known = *serverKnown_, access = access_, stop = serverStop_]() -> std::optional<bool> {
            const remote::Address address = ServerAddress(path);
            TKnownAnswersOnly questions(access.questions ? access.questions(stop.get()) : nullptr);
            remote::Work work;
            work.stop = stop.get();
            work.questions = &questions;
            const std::optional<remote::FileState> state =
                access.makeClient(address.protocol)->LookWithoutAsking(address, work);
            if (!state) return std::nullopt;
            return !remote::SameFile(*state, known);
        },
        [this, serial](std::optional<bool> changed, std::exception_ptr) {
            if (serial != checkSerial_) return;
            checking_ = false;
            // Not looked at (no kept connection, a failure): the save still compares.
            if (!changed || !*changed || serverTold_) return;
            serverTold_ = true;
            emit changedOnServer(path_);
        });
}

void TFileWatch::Resume() {
    holding_ = false;
    if (serverKnown_) return LookAtServer();
    if (pending_ && !settle_->isActive()) Check();
}

void TFileWatch::Arm() {
    // A file renamed over or removed drops out of the watcher: added again.
    watcher_->Watch(path_);
}

void TFileWatch::Noticed() {
    if (path_.isEmpty()) return;
    pending_ = true;
    settle_->start();
}

void TFileWatch::Check() {
    if (path_.isEmpty()) return;
    pending_ = true;
    if (!known_ || learning_ || checking_) return;  // looked at once those end
    if (holding_) return;
    if (mayCheck_ && !mayCheck_()) return retry_->start();
    pending_ = false;
    checking_ = true;
    Arm();
    const std::uint64_t serial = checkSerial_;
    background_->Run(
        [path = path_, known = known_, seen = lastSeen_] {
            auto looked = std::make_shared<Looked>();
            looked->identity = FileIdentity::Of(path);
            if (looked->identity && looked->identity == seen) return looked;
            looked->contents = TFileContents::Read(path);
            if (looked->contents) looked->counts = CompareArticles(*known, *looked->contents);
            return looked;
        },
        [this, serial](std::shared_ptr<Looked> looked, std::exception_ptr) { Checked(serial, looked); });
}

void TFileWatch::Checked(std::uint64_t serial, const std::shared_ptr<Looked>& looked) {
    if (serial != checkSerial_) return;
    checking_ = false;
    if (looked) {
        // Gone for now (a new file not yet renamed into place): its folder tells when it is back.
        if (looked->contents) lastSeen_ = looked->identity;
        if (looked->contents && looked->contents->SameBytes(*known_)) {
            // Only the bytes read here are the file restored; when the known
            // ones are those of a change already told, this is that change still.
            if (!told_.isEmpty() && knownAsRead_) {
                told_.clear();
                emit restored(path_);
            }
        } else if (looked->contents && looked->contents->digest != told_) {
            told_ = looked->contents->digest;
            emit changed(path_, knownAsRead_ ? std::optional(looked->counts) : std::nullopt);
        }
    }
    if (pending_) settle_->start();
}

}  // namespace stampwright

#include "file_watch.moc"
