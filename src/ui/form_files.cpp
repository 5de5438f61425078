// The main window's file commands: loading and saving, the questions asked
// before work could be lost, dropped files and what is remembered between runs.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QLocale>
#include <QMimeData>
#include <QWindow>
#include <QSettings>
#include <QShortcut>
#include <QEventLoop>

#include <algorithm>
#include <cstring>
#include <functional>

#include "news/news_errors.h"
#include "time/convert_error.h"
#include "time/local_clock.h"
#include "ui/Unit1.h"
#include "ui/bidi_text.h"
#include "ui/credits.h"
#include "ui/display_text.h"
#include "ui/error_display.h"
#include "ui/locale_settings.h"
#include "ui/wait_cursor.h"

namespace stampwright {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kFolderKey = QStringLiteral("open/folder");
const QString kRecentKey = QStringLiteral("recent/files");
constexpr qsizetype kRecentFiles = 8;


QString LinesRead(std::size_t n) {
    if (n == 0) return QCoreApplication::translate("stampwright::TForm1", "No line before it was read");
    if (n == 1) return QCoreApplication::translate("stampwright::TForm1", "The 1 line before it was read");
    const int lines = static_cast<int>(n);
    return QCoreApplication::translate("stampwright::TForm1", "The %n lines before it were read", nullptr, lines);
}

// Why the backup of path was not made, as a sentence; empty when it was, or
// when an earlier one is kept. A name longer than nameLimit is shortened in
// its middle, so that the reason after it still shows.
// shorten: how the backup's name is shown, where room is short.
QString BackupProblem(const QString& path, const BackupResult& backup,
                      const std::function<QString(const QString&)>& shorten = {}) {
    QString name = QFileInfo(BackupPath(path)).fileName();
    if (shorten) name = shorten(name);
    switch (backup.kind) {
    case BackupResult::TakenByFolder:
        return QCoreApplication::translate("stampwright::TForm1", "%1 is a folder.").arg(name);
    case BackupResult::TakenByLink:
        return QCoreApplication::translate("stampwright::TForm1", "%1 is a symbolic link.").arg(name);
    case BackupResult::TakenByOther:
        return QCoreApplication::translate("stampwright::TForm1", "%1 is not a regular file.").arg(name);
    case BackupResult::Failed:
        return QCoreApplication::translate("stampwright::TForm1", "%1 could not be made (%2).")
            .arg(name, QString::fromLocal8Bit(backup.reason));
    default:
        return QString();
    }
}

// One local file, the only thing the window takes when dropped.
std::optional<QString> DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).isDir()) return std::nullopt;
    return url.toLocalFile();
}

// Tells once the work has taken a while how far it has come, in the count
// panel and the progress bar, with the button that stops it, so that long work
// looks alive; quick work shows nothing.
class ProgressPanel {
public:
    ProgressPanel(TStatusBar* bar, QProgressBar* progress, QWidget* cancel)
        : bar_(bar), progress_(progress), cancel_(cancel) {
        clock_.start();
    }
    ~ProgressPanel() {
        progress_->hide();
        cancel_->hide();
    }
    void Bytes(std::size_t read, std::size_t size) {
        if (!Due()) return;
        progress_->setRange(0, 1000);
        progress_->setValue(size ? static_cast<int>(1000.0 * static_cast<double>(read) / static_cast<double>(size)) : 0);
        bar_->SetCountText(QCoreApplication::translate("stampwright::TForm1", "Reading\u2026 %1 of %2 MiB").arg(read >> 20).arg(size >> 20));
    }
    void Rows(std::size_t rows) {
        if (!Due()) return;
        progress_->setRange(0, 0);  // how many rows there will be is not known
        const int n = static_cast<int>(rows);
        bar_->SetCountText(QCoreApplication::translate("stampwright::TForm1", "Reading\u2026 %1 articles", nullptr, n)
                               .arg(GroupedCount(rows, QLocale::system())));
    }

private:
    bool Due() {
        if (clock_.elapsed() < 300) return false;
        progress_->show();
        cancel_->show();
        return true;
    }
    TStatusBar* bar_;
    QProgressBar* progress_;
    QWidget* cancel_;
    QElapsedTimer clock_;
};

}  // namespace

void TForm1::btnLoadClick() {
    if (!MaybeSave()) return;
    // A cancelled dialog leaves the list, its file and its history as they were.
    if (!OpenDialog1->Execute()) return;
    settings_->setValue(kFolderKey, QFileInfo(OpenDialog1->FileName()).absolutePath());
    ReadFile(OpenDialog1->FileName());
}

void TForm1::LoadFile(const QString& path) {
    if (Session1->Loading()) return;  // a file dropped while another is read waits for no question
    RunHandler([&] {
        if (!MaybeSave()) return;
        OpenDialog1->SetFileName(path);
        ReadFile(path);
    });
}

void TForm1::ReloadClick() {
    const QString path = Session1->Document().Path();
    if (path.isEmpty() || !MaybeSave()) return;
    ReadFile(path);
}

void TForm1::OpenInEditorClick() {
    const QString path = Session1->Document().Path();
    if (path.isEmpty() || dialogs_->OpenInDefaultApplication(path)) return;
    dialogs_->ShowMessage(this, tr("No application could be started to open \"%1\".").arg(Isolated(path)),
                          tr("Open the file in a text editor of your choice."));
}

void TForm1::ReadFile(const QString& path) {
    if (Session1->Loading()) return;  // one load at a time
    // The file is read on another thread while the window goes on: the list,
    // its history and its file stay as they are until it has been read, and
    // Escape or Cancel stop it there.
    const QString countBefore = StatusBar1->Panels(0)->text();
    bool adopted = false;
    std::exception_ptr error;
    {
        ProgressPanel panel(StatusBar1, ProgressBar1, btnCancelLoad);
        QEventLoop loop;
        const QMetaObject::Connection progress = connect(Session1, &TNewsSession::loadProgress, this,
                                                         [&](std::size_t done, std::size_t size) {
                                                             size ? panel.Bytes(done, size) : panel.Rows(done);
                                                         });
        const QMetaObject::Connection finished =
            connect(Session1, &TNewsSession::loadFinished, &loop, [&](bool took, std::exception_ptr e) {
                adopted = took;
                error = std::move(e);
                loop.quit();
            });
        QShortcut escape(QKeySequence(Qt::Key_Escape), this);
        connect(&escape, &QShortcut::activated, Session1, &TNewsSession::CancelLoad);
        const QMetaObject::Connection cancel =
            connect(btnCancelLoad, &QPushButton::clicked, Session1, &TNewsSession::CancelLoad);
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);  // busy, but taking input
        Session1->StartLoad(path, CurrentRegionalSettings(), CurrentYear(), ZoneSettingFor(path));
        UpdateCommands();
        loop.exec();
        QGuiApplication::restoreOverrideCursor();
        for (const auto& c : {progress, finished, cancel}) disconnect(c);
    }
    UpdateCommands();
    if (!adopted && !error) {  // cancelled: everything stays as it was
        StatusBar1->SetCountText(countBefore);
        return;
    }
    if (!adopted) {  // the file could not be read: an empty list, as the file's would be
        Session1->Clear();
        backupWaivedFor_.clear();
        ShowListState();
        std::rethrow_exception(error);
    }
    backupWaivedFor_.clear();
    AdoptLoadedZone();
    struct ListState {  // however the load ends: the bar, the commands, and the keyboard on the first row
        TForm1& form;
        ~ListState() {
            form.ShowListState();
            if (form.ListView1->Items().Count() > 0) form.ListView1->ShowRow(0);
            form.ListView1->setFocus(Qt::OtherFocusReason);
            form.UpdateCommands();
        }
    } state{*this};
    try {
        if (error) std::rethrow_exception(error);
    } catch (const EConvertError& e) {
        ShowFileName();  // the file was read; reading its lines stopped
        RememberRecent(path);
        const std::size_t line = ListView1->Items().Count();
        throw EExplained(ConvertErrorText(e),
                         tr("Reading stopped at line %1 of %2: its stamp, the text before the first "
                            "\"|\", is not a whole number. %3; the rest of the file was not read. "
                            "Correct that line and load the file again.")
                             .arg(QString::number(line), Isolated(QFileInfo(path).fileName()), LinesRead(line - 1)));
    }
    ShowFileName();
    RememberRecent(path);
}

void TForm1::RememberRecent(const QString& path) {
    QStringList recent = settings_->value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    settings_->setValue(kRecentKey, recent.mid(0, kRecentFiles));
}

void TForm1::FillRecentMenu() {
    RecentMenu->clear();
    const QStringList recent = settings_->value(kRecentKey).toStringList();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString& path = recent[i];
        const bool there = QFileInfo::exists(path);
        QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace(u'&', QStringLiteral("&&")));
        if (!there) text = tr("%1 (missing)").arg(text);
        QAction* a = RecentMenu->addAction(text);
        a->setEnabled(there);
        connect(a, &QAction::triggered, this, [this, path] { LoadFile(path); });
    }
    if (!recent.isEmpty()) RecentMenu->addSeparator();
    QAction* clear = RecentMenu->addAction(tr("&Clear Menu"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { settings_->remove(kRecentKey); });
}

QString TForm1::IncompleteListText() const {
    const TNewsDocument& document = Session1->Document();
    const std::optional<std::size_t> line = document.UnreadLine();
    if (!line) return QString();
    return tr("This list is incomplete: line %1 of %2 could not be read. Correct that line and load the "
              "file again.")
        .arg(*line)
        .arg(Isolated(QFileInfo(document.Path()).fileName()));
}

void TForm1::ShowListState() { IncompleteBar1->Show(IncompleteListText()); }

bool TForm1::RefuseIncompleteList() {
    const QString text = IncompleteListText();
    if (text.isEmpty()) return false;
    dialogs_->ShowMessage(this, text, {});
    return true;
}

bool TForm1::AllowSaveWithoutBackup(const QString& path, const BackupResult& backup) {
    if (backupWaivedFor_ == path) return true;
    QGuiApplication::restoreOverrideCursor();  // the question is no wait
    const bool agreed = dialogs_->AskSaveWithoutBackup(this, path, BackupPath(path), BackupProblem(path, backup));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (agreed) backupWaivedFor_ = path;
    return agreed;
}

bool TForm1::HasRowsToSave() {
    if (ListView1->Items().Count() > 0) return true;
    dialogs_->ShowMessage(this, tr("Cannot save empty list"), {});
    return false;
}

void TForm1::btnSaveClick() {
    if (HasRowsToSave()) SaveTo(Session1->Document().Path());
}

void TForm1::SaveAsClick() {
    if (!HasRowsToSave()) return;
    const QString current = Session1->Document().Path();
    const std::optional<QString> chosen = dialogs_->SaveFile(this, current.isEmpty() ? OpenDialog1->FileName() : current);
    if (chosen) SaveTo(*chosen);
}

bool TForm1::SaveTo(const QString& path) {
    const TNewsDocument& document = Session1->Document();
    if (path == document.Path()) {
        const TNewsDocument::DiskChange change = document.ChangeOnDisk();
        if (change != TNewsDocument::DiskChange::None &&
            !dialogs_->AskOverwrite(this, path, change == TNewsDocument::DiskChange::Removed))
            return false;
    }
    WaitCursor wait;
    std::optional<SaveReport> report;
    try {
        report = Session1->SaveAs(
            path, [&](const BackupResult& backup) { return AllowSaveWithoutBackup(path, backup); });
    } catch (const EStringListError& e) {
        throw EExplained(ListIndexErrorText(e),
                         tr("A line of the file could not be read when it was loaded, so the list is "
                            "incomplete and cannot be saved. Correct the file and load it again."));
    }
    if (!report) return false;  // the user would not lose the previous version
    ShowFileName();
    RememberRecent(path);
    ShowBackupNote(path, report->backup);
    return true;
}

bool TForm1::MaybeSave() {
    if (Session1->IsClean()) return true;
    const QString name = QFileInfo(Session1->Document().Path()).fileName();
    switch (dialogs_->AskSaveChanges(this, name)) {
    case TUnsavedAnswer::Discard:
        return true;
    case TUnsavedAnswer::Cancel:
        return false;
    case TUnsavedAnswer::Save:
        break;
    }
    bool saved = false;
    RunHandler([&] { saved = HasRowsToSave() && SaveTo(Session1->Document().Path()); });
    return saved;
}

void TForm1::ShowFileName() {
    const QString path = Session1->Document().Path();
    UpdateCommands();
    if (path.isEmpty()) return;
    FNameLabel->setText(path);
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*] \u2014 ") +
                   QString::fromUtf8(credits::ApplicationTitle));
}

void TForm1::ShowBackupNote(const QString& path, const BackupResult& backup) {
    if (BackupProblem(path, backup).isEmpty()) return StatusBar1->ShowNote(QString());
    // The reason always shows: the name gives way, shortened in the middle.
    const QFontMetrics metrics = StatusBar1->fontMetrics();
    const auto note = [&](const std::function<QString(const QString&)>& shorten) {
        return tr("Saved; no backup: %1").arg(BackupProblem(path, backup, shorten));
    };
    const int others = metrics.horizontalAdvance(note([](const QString&) { return QString(); }));
    const int room = std::max(metrics.horizontalAdvance(QStringLiteral("MMMMMM")), StatusBar1->NoteRoom() - others);
    StatusBar1->ShowNote(note([&](const QString& name) { return metrics.elidedText(name, Qt::ElideMiddle, room); }));
}

void TForm1::closeEvent(QCloseEvent* event) {
    Session1->CancelLoad();  // closing stops a load; the list it would replace is what is asked about
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    StoreSettings();
    event->accept();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = DroppedFile(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    LoadFile(*path);
}

void TForm1::RestoreSettings() {
    const QString folder = settings_->value(kFolderKey).toString();
    if (!folder.isEmpty()) OpenDialog1->SetFileName(QDir(folder).filePath(QStringLiteral("news.txt")));
}

void TForm1::StoreSettings() const { settings_->setValue(kGeometryKey, saveGeometry()); }

}  // namespace stampwright
