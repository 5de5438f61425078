#include "ui/news_session.h"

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
    ChangeHistory([](TEditHistory& history) { history.Clear(); });  // its records are of the rows that go now
    replace();
    emit rowsReplaced();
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

std::optional<SaveReport> TNewsSession::SaveAs(const QString& path, const AskSaveWithoutBackup& ask) {
    const QString before = document_.Path();
    std::optional<SaveReport> report = document_.SaveAs(path, ask);
    if (!report) return report;
    MarkClean();
    if (document_.Path() != before) emit pathChanged(document_.Path());
    return report;
}

}  // namespace stampwright
