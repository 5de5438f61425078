#include "ui/news_session.h"

#include "news/interrupted_save.h"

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
    std::optional<TimeZoneError> zoneProblem;
    bool interruptedSave = false;
};

struct TNewsSession::SaveResult {
    std::optional<SaveReport> report;  // none: declined or stopped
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
    auto report = [this, serial, cancel = cancel_, post = background_.MakePoster()](std::size_t done, std::size_t size) {
        if (*cancel) throw Stopped{};
        // Runs here only while this session and its load last.
        post([this, serial, done, size] {
            if (Loading() && serial == serial_) emit loadProgress(done, size);
        });
    };
    background_.Run(
        [report, path, settings, currentYear, zoneSetting, read = reader_] {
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
            result->file = read(path, settings, currentYear, progress);
            result->file->items.SetZone(zone);
            result->interruptedSave = HasInterruptedSave(path);
            return result;
        },
        [this, serial](std::shared_ptr<LoadResult> result, std::exception_ptr error) {
            FinishLoad(serial, result, error);
        });
}

void TNewsSession::FinishLoad(std::uint64_t serial, const std::shared_ptr<LoadResult>& result,
                              std::exception_ptr error) {
    if (!Loading() || serial != serial_) return;  // stopped meanwhile
    EndWork();
    if (error || !result || !result->file) {
        emit loadFinished(false, error);
        return;
    }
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
        [=, ended = saveEnded_, cancel = cancel_] {
            struct Ended {
                std::shared_ptr<std::promise<void>> promise;
                ~Ended() { promise->set_value(); }
            } end{ended};
            auto result = std::make_shared<SaveResult>();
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
