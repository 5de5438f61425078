#include "ui/news_session.h"

#include "news/interrupted_save.h"
#include "ui/server_copy.h"

namespace stampwright {

namespace {
struct Stopped {};  // thrown out of a worker's progress report once its work was stopped

TNewsDocument::LoadedFile ReadFile(const QString& path, const RegionalSettings& settings, int currentYear,
                                   const TNewsDocument::LoadProgress& progress) {
    return TNewsDocument::Read(path, settings, currentYear, progress);
}
}  // namespace

struct TNewsSession::LoadResult {
    std::optional<TNewsDocument::LoadedFile> file;
    std::optional<TServerCopy> server;
    std::optional<TimeZoneError> zoneProblem;
    bool interruptedSave = false;
};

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

void TNewsSession::Clear() {
    ReplaceRows([this] { document_.Clear(); });
}

void TNewsSession::StartLoad(const QString& path, const RegionalSettings& settings, int currentYear,
                             const std::string& zoneSetting) {
    if (Saving()) return;
    CancelLoad();
    work_ = Work::Loading;
    const std::uint64_t serial = ++serial_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // Progress told, never thrown: a transfer's passes through a library's code.
    auto tell = [this, serial, post = background_.MakePoster()](std::uint64_t done, std::uint64_t size) {
        // Runs here only while this session and its load last.
        post([this, serial, done, size] {
            if (Loading() && serial == serial_) emit loadProgress(done, size);
        });
    };
    // A read's progress also ends the read once it was stopped.
    auto report = [tell, cancel = cancel_](std::size_t done, std::size_t size) {
        if (*cancel) throw Stopped{};
        tell(done, size);
    };
    background_.Run(
        [report, tell, path, settings, currentYear, zoneSetting, read = reader_, server = server_, cancel = cancel_] {
            auto result = std::make_shared<LoadResult>();
            TimeZone zone;
            try {
                zone = TimeZone::FromSetting(zoneSetting);
            } catch (const TimeZoneError& e) {
                result->zoneProblem = e;
            }
            report(0, 0);
            TNewsDocument::LoadProgress progress;
            progress.bytes = report;
            progress.rows = [&](std::size_t rows) { report(rows, 0); };
            if (IsServerPath(path)) {
                remote::Work work{cancel.get(), tell, nullptr};
                std::optional<NewsLines> fetched;
                try {
                    result->server = FetchServerCopy(path, server, work, &fetched);
                } catch (const remote::RemoteError& e) {
                    if (e.kind() == remote::RemoteError::Kind::Stopped) return result;  // nothing to tell
                    throw;
                }
                try {
                    const QString local = QString::fromStdString(result->server->local);
                    // The bytes came into memory as they were written: no second pass over the copy.
                    result->file = fetched ? TNewsDocument::Read(std::move(*fetched), local, settings, currentYear,
                                                                 progress.rows)
                                           : read(local, settings, currentYear, progress);
                } catch (...) {
                    RemoveServerCopy(*result->server);
                    throw;
                }
                result->file->path = path;  // the list belongs to the server's file
            } else {
                result->file = read(path, settings, currentYear, progress);
                result->interruptedSave = HasInterruptedSave(path);
            }
            result->file->items.SetZone(zone);
            return result;
        },
        [this, serial](std::shared_ptr<LoadResult> result, std::exception_ptr error) {
            FinishLoad(serial, result, error);
        });
}

void TNewsSession::FinishLoad(std::uint64_t serial, const std::shared_ptr<LoadResult>& result,
                              std::exception_ptr error) {
    if (!Loading() || serial != serial_) {  // stopped meanwhile
        if (result && result->server) DropServerCopy(*result->server);
        return;
    }
    EndWork();
    if (error || !result || !result->file) {
        emit loadFinished(false, error);
        return;
    }
    KeepServerCopy(result->server);
    const std::exception_ptr stoppedAt = result->file->error;
    zoneProblem_ = result->zoneProblem;
    interruptedSave_ = result->interruptedSave;
    ReplaceRows([&] {
        document_.Adopt(std::move(*result->file));
        result->file.reset();
    });
    emit pathChanged(document_.Path());
    emit loadFinished(true, stoppedAt);
}

void TNewsSession::SetZone(const TimeZone& zone) {
    Rearrange([&](TNewsDocument& document) { document.SetZone(zone); });
}

void TNewsSession::CancelLoad() {
    if (!Loading()) return;
    EndWork();
    emit loadFinished(false, nullptr);
}

void TNewsSession::EndWork() {
    if (cancel_) *cancel_ = true;
    cancel_.reset();
    work_ = Work::None;
    ++serial_;
    emit historyChanged();  // undo and redo wait for no work
}

void TNewsSession::StartSave(const QString& path, SaveQuestions questions) {
    if (Busy()) return;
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
        [=, ended = saveEnded_, cancel = cancel_, server = server_, serverCopy = serverCopy_] {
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
                remote::Work work{cancel.get(), {}, nullptr};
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
}

void TNewsSession::FinishSave(std::uint64_t serial, const QString& path, const std::shared_ptr<SaveResult>& result,
                              std::exception_ptr error) {
    if (!Saving() || serial != serial_) return;
    EndWork();
    std::optional<SaveReport> report = result ? result->report : std::nullopt;
    if (report) {
        if (result->server) KeepServerCopy(result->server);
        const QString before = document_.Path();
        document_.Saved(path, report->written);
        MarkClean();
        if (document_.Path() != before) emit pathChanged(document_.Path());
    }
    emit saveFinished(report, error);
}

bool TNewsSession::CancelSave() {
    if (!Saving() || !cancel_) return false;
    *cancel_ = true;
    return true;
}

}  // namespace stampwright
