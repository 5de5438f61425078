#include "app/news_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QStorageInfo>
#include <QThread>

#include <stdexcept>

#include "news/interrupted_save.h"
#include "app/news_session_read.h"
#include "app/progress_throttle.h"
#include "app/server_copy.h"

namespace stampwright {

namespace {

// A server's work that tells its stages and its bytes, moved as transfer.
remote::Work ServerWork(const std::atomic<bool>* stop, const TProgressThrottle& tell, TJobStage transfer) {
    remote::Work work{stop, [tell, transfer](std::uint64_t done, std::uint64_t total) { tell(transfer, done, total); },
                      nullptr};
    work.stage = [tell, transfer](remote::Stage stage) {
        switch (stage) {
        case remote::Stage::Connecting: return tell(TJobStage::Connecting, 0, 0);
        case remote::Stage::LoggingIn: return tell(TJobStage::LoggingIn, 0, 0);
        case remote::Stage::Transferring: return tell(transfer, 0, 0);
        }
    };
    return work;
}

// Thrown out of a read's progress report once its load was stopped. It ends
// no job: a stopped load's report is dropped (its serial is past).
struct ReadStopped {};

// Where the bytes of a list being replaced wait for the new one: the
// temporary folder, or /var/tmp when that one is in memory itself.
std::string PagingFolder() {
    const QString temp = QDir::tempPath();
    const QByteArray type = QStorageInfo(temp).fileSystemType();
    const bool inMemory = type == "tmpfs" || type == "ramfs";
    return QFile::encodeName(inMemory && QDir(QStringLiteral("/var/tmp")).exists() ? QStringLiteral("/var/tmp") : temp)
        .toStdString();
}

TNewsDocument::LoadedFile ReadFile(const QString& path, const RegionalSettings& settings, int currentYear,
                                   const TNewsDocument::LoadProgress& progress) {
    return TNewsDocument::Read(path, settings, currentYear, progress);
}
}  // namespace

struct TNewsSession::SaveResult {
    std::optional<SaveReport> report;  // none: declined or stopped
    std::optional<TServerCopy> server;
};

TNewsSession::TNewsSession(QObject* parent) : QObject(parent), reader_(ReadFile) {
}

TNewsSession::~TNewsSession() {
    // Nothing is told now: whoever listens may be going too.
    blockSignals(true);
    if (cancel_) *cancel_ = true;
    // A save waiting for an answer here gets a no.
    background_.Close();
    // A load's thread keeps what it reads to itself and is left to end on its
    // own; a save's reads these rows, so they stay until it has ended. (The
    // window never closes during a save; only a test gets here.)
    if (work_ == Work::Saving && saveWait_.valid()) saveWait_.wait();
    search_.Stop();
    // The window has gone: the local copy of a server's file goes with it.
    if (serverCopy_) RemoveServerCopy(*serverCopy_);
}

void TNewsSession::KeepServerCopy(std::optional<TServerCopy> copy) {
    if (serverCopy_ && (!copy || copy->folder != serverCopy_->folder)) DropServerCopy(*serverCopy_);
    serverCopy_ = std::move(copy);
}

void TNewsSession::DropServerCopy(const TServerCopy& copy) {
    background_.Run([copy] { RemoveServerCopy(copy); return true; }, [](bool, std::exception_ptr) {});
}

void TNewsSession::SetReader(Reader reader) { reader_ = reader ? std::move(reader) : Reader(ReadFile); }

void TNewsSession::ReplaceRows(const std::function<void()>& replace) {
    search_.Forget();
    emit rowsAboutToBeReplaced();
    ChangeHistory([](TEditHistory& history) { history.Clear(); });  // its records are of the rows that go now
    replace();
    emit rowsReplaced();
}

void TNewsSession::RequireIdle() const {
    Q_ASSERT_X(QThread::currentThread() == thread(), "TNewsSession", "changed from another thread");
    Q_ASSERT_X(!Busy(), "TNewsSession", "rows changed while a job reads them");
    if (QThread::currentThread() != thread())
        throw std::logic_error("the open file was changed from another thread than its window's");
    if (Busy()) throw std::logic_error("the list cannot change while its file is read or written");
}

void TNewsSession::Finish(TFileWork work, const TJobResult& result) { emit jobFinished(work, result); }

void TNewsSession::Clear() {
    RequireIdle();
    ReplaceRows([this] { document_.Clear(); });
    savedStamps_.clear();
}


std::shared_ptr<TNewsSession::LoadResult> TNewsSession::ReadInBackground(ReadRequest& request) {
    const QString& path = request.path;
    const auto& report = request.report;
    const TProgressThrottle& tell = request.tell;
    // The list stays until the new one has been read, in case that fails,
    // but its bytes need not stay in memory meanwhile.
    if (!request.old.empty()) {
        const std::string folder = PagingFolder();
        for (const std::shared_ptr<RowBytes>& bytes : request.old) bytes->LeaveMemory(folder, request.cancel.get());
        request.old.clear();  // they go with the list
    }
    auto result = std::make_shared<LoadResult>();
    // The last report held back is told when the work ends, however it ends.
    struct FlushAtEnd {
        const TProgressThrottle& tell;
        ~FlushAtEnd() { tell.Flush(); }
    } flush{tell};
    TimeZone zone;
    if (request.zone) {
        zone = *request.zone;
    } else {
        try {
            zone = TimeZone::FromSetting(request.zoneSetting);
        } catch (const TimeZoneError& e) {
            result->zoneProblem = e;
        }
    }
    report(0, 0);
    TNewsDocument::LoadProgress progress;
    progress.bytes = report;
    progress.rows = [&](std::size_t rows) { report(rows, 0); };
    if (IsServerPath(path)) {
        remote::Work work = ServerWork(request.cancel.get(), tell, TJobStage::Reading);
        std::optional<NewsLines> fetched;
        try {
            result->server = FetchServerCopy(path, request.server, work, &fetched);
        } catch (const remote::RemoteError& e) {
            if (e.kind() == remote::RemoteError::Kind::Stopped) return result;  // nothing to tell
            throw;
        }
        tell.Flush();
        const QString local = QString::fromStdString(result->server->local);
        // The bytes came into memory as they were written: no second pass over the copy.
        result->file = fetched ? TNewsDocument::Read(std::move(*fetched), local, request.settings,
                                                     request.currentYear, progress.rows)
                               : request.read(local, request.settings, request.currentYear, progress);
        result->file->path = path;  // the list belongs to the server's file
        result->interruptedSave = result->server->state.leftCopy;
    } else {
        result->file = request.read(path, request.settings, request.currentYear, progress);
        result->interruptedSave = HasInterruptedSave(path);
    }
    result->file->items.SetZone(zone);
    return result;
}

TNewsSession::ReadRequest TNewsSession::RequestFor(const QString& path, std::uint64_t serial) {
    // Progress told, never thrown: a transfer's passes through a library's code.
    const TProgressThrottle tell(
        [this, serial, post = background_.MakePoster()](TJobStage stage, std::uint64_t done, std::uint64_t size) {
            // Runs here only while this session and its read last.
            post([this, serial, stage, done, size] {
                if ((Loading() || Merging()) && serial == serial_) emit jobProgress(stage, done, size);
            });
        });
    // A read's progress also ends the read once it was stopped.
    auto report = [tell, cancel = cancel_](std::size_t done, std::size_t size) {
        if (*cancel) throw ReadStopped{};
        tell(size ? TJobStage::Reading : TJobStage::MakingRows, done, size);
    };
    return ReadRequest{path, {}, 0, {}, std::nullopt, reader_, server_, cancel_, Items().Buffers(), report, tell};
}

bool TNewsSession::StartLoad(const QString& path, const RegionalSettings& settings, int currentYear,
                             const std::string& zoneSetting) {
    if (Busy() && !Loading()) return false;
    CancelLoad();
    work_ = Work::Loading;
    const std::uint64_t serial = ++serial_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    ReadRequest request = RequestFor(path, serial);
    request.settings = settings;
    request.currentYear = currentYear;
    request.zoneSetting = zoneSetting;
    background_.Run([request = std::move(request)]() mutable { return ReadInBackground(request); },
                    [this, serial](std::shared_ptr<LoadResult> result, std::exception_ptr error) {
                        FinishLoad(serial, result, error);
                    });
    return true;
}

void TNewsSession::FinishLoad(std::uint64_t serial, const std::shared_ptr<LoadResult>& result,
                              std::exception_ptr error) {
    // The copy's folder is removed off this thread, unless it is kept.
    std::optional<TServerCopy> server;
    if (result) server.swap(result->server);
    if (!Loading() || serial != serial_) {  // stopped meanwhile
        if (server) DropServerCopy(*server);
        return;
    }
    EndWork();
    if (error || !result || !result->file) {
        if (server) DropServerCopy(*server);
        // No file and no error: the server's work was stopped.
        return Finish(TFileWork::Reading, error ? TJobResult::Of(error) : TJobResult::Stopped());
    }
    KeepServerCopy(std::move(server));
    const std::exception_ptr stoppedAt = result->file->error;
    zoneProblem_ = result->zoneProblem;
    interruptedSave_ = result->interruptedSave;
    // The old list's bytes may be a file's by now, whose removal waits for the
    // disk: the last hold on them goes on a thread of its own.
    std::vector<std::shared_ptr<RowBytes>> old = Items().Buffers();
    ReplaceRows([&] {
        document_.Adopt(std::move(*result->file));
        result->file.reset();
    });
    savedStamps_.clear();
    if (!old.empty())
        background_.Run([old = std::move(old)]() mutable { old.clear(); return true; }, [](bool, std::exception_ptr) {});
    emit pathChanged(document_.Path());
    Finish(TFileWork::Reading, stoppedAt ? TJobResult::Warned({}, stoppedAt) : TJobResult::Done());
}

void TNewsSession::SetZone(const TimeZone& zone) {
    Rearrange([&](TNewsDocument& document) { document.SetZone(zone); });
}

void TNewsSession::CancelLoad() {
    if (!Loading()) return;
    EndWork();
    Finish(TFileWork::Reading, TJobResult::Stopped());
}

void TNewsSession::EndWork() {
    if (cancel_) *cancel_ = true;
    cancel_.reset();
    work_ = Work::None;
    ++serial_;
    emit historyChanged();  // undo and redo wait for no work
}

bool TNewsSession::StartSave(const QString& path, SaveQuestions questions) {
    if (Busy()) return false;
    document_.RefuseIncompleteSave();
    work_ = Work::Saving;
    const std::uint64_t serial = ++serial_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    saveEnded_ = std::make_shared<std::promise<void>>();
    saveWait_ = saveEnded_->get_future().share();
    emit historyChanged();
    // A question is asked here while the saving thread waits for its answer;
    // no answer (this session gone) is a no.
    auto ask = [post = background_.MakePoster()](std::function<bool()> question) {
        auto answer = std::make_shared<std::promise<bool>>();
        std::future<bool> answered = answer->get_future();
        if (!post([answer = std::move(answer), question = std::move(question)] { answer->set_value(question()); }))
            return false;
        try {
            return answered.get();
        } catch (const std::future_error&) {
            return false;  // the question went unasked with its session
        }
    };
    const bool own = path == document_.Path();
    const FileIdentity known = document_.OnDisk();
    const TListItems* items = &document_.Items();
    background_.Run(
        [=, this, ended = saveEnded_, cancel = cancel_, server = server_, serverCopy = serverCopy_,
         post = background_.MakePoster()] {
            struct Ended {
                std::shared_ptr<std::promise<void>> promise;
                ~Ended() { promise->set_value(); }
            } end{ended};
            auto result = std::make_shared<SaveResult>();
            if (IsServerPath(path)) {
                // Only back to the server it was read from: the copy is what it is compared with.
                if (!own || !serverCopy)
                    throw remote::RemoteError(remote::RemoteError::Kind::Failed,
                                              "a list can be saved to a server only where it was read from");
                const TProgressThrottle tell(
                    [this, serial, post](TJobStage stage, std::uint64_t done, std::uint64_t size) {
                        post([this, serial, stage, done, size] {
                            if (Saving() && serial == serial_) emit jobProgress(stage, done, size);
                        });
                    });
                remote::Work work = ServerWork(cancel.get(), tell, TJobStage::Writing);
                TServerCopy updated;
                try {
                    result->report = PutServerCopy(
                        path, *serverCopy, *items, server, work,
                        [&](bool removed) { return ask([&] { return questions.overwrite(removed); }); }, updated);
                } catch (const remote::RemoteError& e) {
                    if (e.kind() == remote::RemoteError::Kind::Stopped) return result;  // as it was
                    throw;
                }
                if (result->report) result->server = updated;
                return result;
            }
            if (own) {
                const std::optional<FileIdentity> now = FileIdentity::Of(path);
                // Unknown counts as unchanged: the save itself says why it fails.
                if (now && *now != known && !ask([&] { return questions.overwrite(!now->exists); })) return result;
            }
            if (*cancel) return result;
            result->report = SaveNewsFile(
                path, *items,
                [&](const BackupResult& backup) { return ask([&] { return questions.withoutBackup(backup); }); },
                cancel.get());
            return result;
        },
        [this, serial, path](std::shared_ptr<SaveResult> result, std::exception_ptr error) {
            FinishSave(serial, path, result, error);
        });
    return true;
}

void TNewsSession::FinishSave(std::uint64_t serial, const QString& path, const std::shared_ptr<SaveResult>& result,
                              std::exception_ptr error) {
    if (!Saving() || serial != serial_) return;
    const bool stopAsked = cancel_ && *cancel_;
    EndWork();
    const std::optional<SaveReport> report = result ? result->report : std::nullopt;
    if (!report) {
        // Nothing was written. A refusal of the user's own (a question
        // answered no) is a decline; one after Cancel, a stop.
        TJobResult outcome = TJobResult::Of(error);
        if (!error || outcome.outcome == TJobResult::Outcome::Stopped)
            outcome = stopAsked ? TJobResult::Stopped() : TJobResult::Declined();
        return Finish(TFileWork::Saving, outcome);
    }
    if (result->server) KeepServerCopy(result->server);
    const QString before = document_.Path();
    document_.Saved(path, report->written);
    savedStamps_ = SavedStampsOf(Items());
    lastSave_ = report;
    MarkClean();
    if (document_.Path() != before) emit pathChanged(document_.Path());
    // Past the point of no return a stop is not heeded, and what failed after it is a warning.
    QStringList warnings;
    if (!report->syncWarning.empty())
        warnings << QCoreApplication::translate("stampwright::TForm1", "Saved, but %1")
                        .arg(QString::fromLocal8Bit(report->syncWarning));
    if (stopAsked)
        warnings << QCoreApplication::translate("stampwright::TForm1", "The new text was already in place when the "
                                                                       "save was to stop: the file is saved.");
    Finish(TFileWork::Saving, warnings.isEmpty() ? TJobResult::Done() : TJobResult::Warned(warnings.join(u' ')));
}

bool TNewsSession::StartSettle(const QString& path, bool putBack) {
    if (Busy()) return false;
    work_ = Work::Settling;
    settlingPutBack_ = putBack;
    const std::uint64_t serial = ++serial_;
    emit historyChanged();
    // The worker holds nothing of this session's: it may outlast it.
    background_.Run(
        [path, putBack, server = server_] {
            if (IsServerPath(path)) SettleServerLeftCopy(path, server, putBack);
            else if (putBack) PutBackInterruptedSave(path);
            else DiscardInterruptedSave(path);
            return true;
        },
        [this, serial](bool, std::exception_ptr error) {
            if (!Settling() || serial != serial_) return;
            EndWork();
            if (!error) interruptedSave_ = false;
            Finish(settlingPutBack_ ? TFileWork::PuttingBack : TFileWork::Discarding, TJobResult::Of(error));
        });
    return true;
}

bool TNewsSession::CancelSave() {
    if (!Saving() || !cancel_) return false;
    *cancel_ = true;
    return true;
}

}  // namespace stampwright
