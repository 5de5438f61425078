#include "ui/news_session.h"

#include "ui/edit_command.h"

namespace stampwright {

namespace {
struct LoadCancelled {};
}  // namespace

struct TNewsSession::LoadResult {
    std::optional<TNewsDocument::LoadedFile> file;
    std::exception_ptr error;  // the file could not be read
    std::optional<TimeZoneError> zoneProblem;
};

TNewsSession::TNewsSession(QObject* parent) : QObject(parent) {
    connect(&history_, &QUndoStack::indexChanged, this, &TNewsSession::historyChanged);
    connect(this, &TNewsSession::loaderProgressed, this,
            [this](std::uint64_t serial, std::size_t done, std::size_t size) {
                if (loading_ && serial == loadSerial_) emit loadProgress(done, size);
            },
            Qt::QueuedConnection);
    connect(this, &TNewsSession::loaderFinished, this, &TNewsSession::FinishLoad, Qt::QueuedConnection);
}

TNewsSession::~TNewsSession() {
    // Nothing is told now: whoever listens may be going too.
    blockSignals(true);
    if (loading_) *cancel_ = true;
    JoinLoad();
    search_.Stop();
}

void TNewsSession::ReplaceRows(const std::function<void()>& replace) {
    search_.Forget();
    emit rowsAboutToBeReplaced();
    history_.clear();  // its records are of the rows that go now
    replace();
    emit rowsReplaced();
    emit historyChanged();
}

void TNewsSession::Clear() {
    ReplaceRows([this] { document_.Clear(); });
}

void TNewsSession::StartLoad(const QString& path, const RegionalSettings& settings, int currentYear,
                             const std::string& zoneSetting) {
    CancelLoad();
    loading_ = true;
    const std::uint64_t serial = ++loadSerial_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The thread ends before this session goes (see the destructor).
    auto report = [this, serial, cancel = cancel_](std::size_t done, std::size_t size) {
        if (*cancel) throw LoadCancelled{};
        emit loaderProgressed(serial, done, size, QPrivateSignal());
    };
    loader_ = std::thread([this, serial, report, path, settings, currentYear, zoneSetting] {
        auto result = std::make_shared<LoadResult>();
        TimeZone zone;
        try {
            zone = TimeZone::FromSetting(zoneSetting);
        } catch (const TimeZoneError& e) {
            result->zoneProblem = e;
        }
        try {
            report(0, 0);
            TNewsDocument::LoadProgress progress;
            progress.bytes = report;
            progress.rows = [&](std::size_t rows) { report(rows, 0); };
            result->file = TNewsDocument::Read(path, settings, currentYear, progress);
            result->file->items.SetZone(zone);
        } catch (const LoadCancelled&) {
            return;  // CancelLoad has said so already
        } catch (...) {
            result->error = std::current_exception();
        }
        emit loaderFinished(serial, result, QPrivateSignal());
    });
}

void TNewsSession::FinishLoad(std::uint64_t serial, const std::shared_ptr<LoadResult>& result) {
    if (!loading_ || serial != loadSerial_) return;  // stopped meanwhile
    JoinLoad();
    loading_ = false;
    if (result->error || !result->file) {
        emit loadFinished(false, result->error);
        return;
    }
    const std::exception_ptr error = result->file->error;
    zoneProblem_ = result->zoneProblem;
    ReplaceRows([&] {
        document_.Adopt(std::move(*result->file));
        result->file.reset();
    });
    emit pathChanged(document_.Path());
    emit loadFinished(true, error);
}

void TNewsSession::SetZone(const TimeZone& zone) {
    Rearrange([&](TNewsDocument& document) { document.SetZone(zone); });
}

void TNewsSession::CancelLoad() {
    if (!loading_) return;
    *cancel_ = true;
    JoinLoad();
    loading_ = false;
    emit loadFinished(false, nullptr);
}

void TNewsSession::JoinLoad() {
    if (loader_.joinable()) loader_.join();
}

void TNewsSession::Push(EditRecord&& record, const QString& text, ShowRows show) {
    history_.push(new TEditCommand(*this, std::move(record), text, std::move(show)));
    KeepBudget();
    emit historyChanged();
}

namespace {
const TEditCommand* CommandAt(const QUndoStack& stack, int index) {
    return index >= 0 && index < stack.count() ? static_cast<const TEditCommand*>(stack.command(index)) : nullptr;
}
}  // namespace

bool TNewsSession::CanUndo() const {
    const TEditCommand* command = CommandAt(history_, history_.index() - 1);
    return command && !command->Dropped();
}

bool TNewsSession::CanRedo() const {
    const TEditCommand* command = CommandAt(history_, history_.index());
    return command && !command->Dropped();
}

void TNewsSession::Step(bool back) {
    if (back ? !CanUndo() : !CanRedo()) return;
    const int at = history_.index();
    back ? history_.undo() : history_.redo();
    const TEditCommand* command = CommandAt(history_, back ? at - 1 : at);
    if (const std::exception_ptr failure = command ? command->TakeFailure() : nullptr) {
        // The stack stepped past a change still in force: it goes back to
        // where it stood, which the failed command takes as nothing to do.
        history_.setIndex(at);
        emit historyChanged();
        std::rethrow_exception(failure);
    }
}

std::size_t TNewsSession::HistoryBytes() const {
    std::size_t bytes = 0;
    for (int i = 0; i < history_.count(); ++i) bytes += CommandAt(history_, i)->Bytes();
    return bytes;
}

void TNewsSession::SetHistoryBudget(std::size_t bytes) {
    budget_ = bytes;
    KeepBudget();
    emit historyChanged();
}

void TNewsSession::KeepBudget() {
    // QUndoStack cannot remove its oldest commands; they stay as empty shells
    // below which undo does not go.
    std::size_t bytes = HistoryBytes();
    for (int i = 0; i + 1 < history_.count() && bytes > budget_; ++i) {
        auto* command = const_cast<TEditCommand*>(CommandAt(history_, i));
        if (command->Dropped()) continue;
        bytes -= command->Bytes();
        command->Drop();
        bytes += command->Bytes();
    }
}

std::optional<SaveReport> TNewsSession::SaveAs(const QString& path, const AskSaveWithoutBackup& ask) {
    const QString before = document_.Path();
    std::optional<SaveReport> report = document_.SaveAs(path, ask);
    if (!report) return report;
    history_.setClean();
    if (document_.Path() != before) emit pathChanged(document_.Path());
    return report;
}

}  // namespace stampwright
