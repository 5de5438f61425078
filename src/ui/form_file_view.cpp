// What the main window shows of its file: the flow's progress, its outcome,
// the file's name, the recent files, dropped files and closing.
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

#include "time/convert_error.h"
#include "time/local_clock.h"
#include "ui/Unit1.h"
#include "ui/bidi_text.h"
#include "ui/credits.h"
#include "ui/display_text.h"
#include "ui/error_display.h"
#include "app/count_text.h"
#include "app/file_flow.h"
#include "app/server_copy.h"
#include "remote/address.h"
#include "app/server_errors.h"
#include "ui/dialog_questions.h"
#include "ui/locale_settings.h"

namespace stampwright {

namespace {

// The settings are found again by these strings on the next run: changing one makes the value
// stored under the old string unreachable, with no error.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kFolderKey = QStringLiteral("open/folder");

// One local file, the only thing the window takes when dropped.
std::optional<QString> DroppedFile(const QMimeData* data) {
    // The order of the tests matters: the count is known to be 1 before constFirst below, which
    // needs a list that is not empty. Two files dropped together are refused as a whole, not cut
    // down to the first.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return std::nullopt;
    return url.toLocalFile();  // a folder is refused by the read, off this thread
}

}  // namespace

// Creates Files1 and wires its signals to the window. Session1 and settings_ are dereferenced
// here, so both must exist before the call, and the command handlers below must not run until it
// has returned, as they use Files1 unchecked.
void TForm1::BuildFileFlow() {
    Files1 = new TFileFlow(
        *Session1,
        std::make_shared<TDialogQuestions>(dialogs_, OpenDialog1, this,
                                           [this](std::int64_t stamp) {
                                               return DisplayText(Session1->Items().ShownDate(stamp));
                                           }),
        *settings_,
        [this](const QString& path) {
            // Worked out when the flow asks for it, not when the window is built, so a read gets
            // the regional settings and the year of that moment, and the zone setting that belongs
            // to its own path.
            return TFileFlow::ReadSetup{CurrentRegionalSettings(), CurrentYear(), ZoneSettingFor(path)};
        },
        this);
    // Shown only once the work has taken a while, so that quick work shows nothing.
    ProgressDelay = new QTimer(this);
    ProgressDelay->setSingleShot(true);
    // Work that ends after 200 ms has its timer stopped by WorkEnded and never shows the bar; work
    // of 400 ms shows it for about the last 100 ms.
    ProgressDelay->setInterval(300);
    connect(ProgressDelay, &QTimer::timeout, this, &TForm1::ShowWorkProgress);
    EscapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Off while nothing runs: an enabled window shortcut takes Escape before the focused widget
    // sees the key. WorkStarted turns it on and WorkEnded turns it off.
    EscapeShortcut->setEnabled(false);
    connect(EscapeShortcut, &QShortcut::activated, Files1, &TFileFlow::Cancel);
    connect(btnCancelLoad, &QPushButton::clicked, Files1, &TFileFlow::Cancel);
    connect(Files1, &TFileFlow::workStarted, this, &TForm1::WorkStarted);
    connect(Files1, &TFileFlow::workProgress, this, &TForm1::WorkProgress);
    connect(Files1, &TFileFlow::workEnded, this, &TForm1::WorkEnded);
    connect(Files1, &TFileFlow::note, StatusBar1, &TStatusBar::ShowNote);
    // Below the list, where it covers neither the count nor the list.
    connect(Files1, &TFileFlow::listNote, SaveNote1, &TSaveNoteBar::Show);
    connect(Files1, &TFileFlow::closeReady, this, &QWidget::close);
    // A menu that is open when the check ends is refilled on the spot, so that its "missing" marks
    // match the result.
    connect(Files1, &TFileFlow::recentFilesChecked, this, [this] {
        if (RecentMenu->isVisible()) FillRecentMenu();
    });
    // Last, because the connections above must be in place to receive what the check reports.
    Files1->CheckRecentFiles();
}

void TForm1::btnLoadClick() { Files1->Open(); }

void TForm1::OpenFromServerClick() { Files1->OpenFromServer(); }

// The recent menu's actions and the timer of a drop call this directly, so it goes through
// RunHandler itself.
void TForm1::LoadFile(const QString& path) { RunHandler([&] { Files1->OpenFile(path); }); }

void TForm1::ReloadClick() { Files1->Reload(); }

void TForm1::btnSaveClick() { Files1->Save(); }

void TForm1::SaveAsClick() { Files1->SaveAs(); }

void TForm1::OpenInEditorClick() {
    const QString path = Session1->Document().Path();
    // The attempt to open the file is part of the condition: the message below appears only when
    // there is a path and the attempt returned false. With no path nothing is tried and nothing is
    // said.
    if (path.isEmpty() || dialogs_->OpenInDefaultApplication(path)) return;
    dialogs_->ShowMessage(this, tr("No application could be started to open \"%1\".").arg(Isolated(path)),
                          tr("Open the file in a text editor of your choice."));
}

// Opens a bracket that WorkEnded closes: the hold on the watch, the override cursor, the Escape
// shortcut and the saved count text are each undone there. Qt stacks override cursors, so one set
// without its restore would leave the busy cursor on.
void TForm1::WorkStarted(TFileWork work) {
    Watch1->Hold();  // the program's own writes are no one else's change
    working_ = work;
    // Figures of the job before must not appear when this job's delay runs out.
    progress_.reset();
    // Taken before any progress text goes into the same panel; WorkEnded puts it back.
    countBefore_ = StatusBar1->Panels(0)->text();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);  // busy, but taking input
    // Putting the previous text back or removing its copy cannot stop half-way.
    EscapeShortcut->setEnabled(Stoppable(work));
    btnCancelLoad->setAccessibleDescription(work == TFileWork::Saving    ? tr("Stops the save while the file is still as it was (Esc)")
                                            : work == TFileWork::Merging ? tr("Stops the merge and keeps the list as it was (Esc)")
                                                                         : tr("Stops reading the file and keeps the list as it was (Esc)"));
    ProgressDelay->start();
    UpdateCommands();
}

// Runs once per job, when ProgressDelay fires. A report that came during the delay is shown now;
// without one, the text depends only on the kind of work.
void TForm1::ShowWorkProgress() {
    if (!working_) return;
    ProgressBar1->show();
    if (Stoppable(*working_)) btnCancelLoad->show();
    if (progress_) return ShowProgress(*progress_);
    // A read with no report yet keeps the count text as it is. Its reports reach ShowProgress
    // through WorkProgress from now on, since the timer is no longer active.
    if (working_ == TFileWork::Reading) return;
    // In Qt a range of 0 to 0 turns the bar into a busy indicator without a percentage.
    ProgressBar1->setRange(0, 0);  // the writer tells no progress
    switch (*working_) {
    case TFileWork::Merging:
        StatusBar1->SetCountText(tr("Reading %1 to merge your changes\u2026").arg(Isolated(WorkingName())));
        break;
    case TFileWork::Saving:
        StatusBar1->SetCountText(tr("Saving\u2026"));
        break;
    case TFileWork::PuttingBack:
        StatusBar1->SetCountText(tr("Putting the previous text back\u2026"));
        break;
    default:
        StatusBar1->SetCountText(tr("Removing the copy of the previous text\u2026"));
        break;
    }
}

// Keeps only the latest report and shows it only once the delay is over. Reports at 100 ms and 250
// ms replace each other silently, and ShowWorkProgress shows the second at 300 ms.
void TForm1::WorkProgress(TJobStage stage, std::uint64_t done, std::uint64_t total) {
    // A report that arrives after WorkEnded would otherwise write over the count text just put
    // back.
    if (!working_) return;
    progress_ = Progress{stage, done, total};
    if (!ProgressDelay->isActive()) ShowProgress(*progress_);
}

// Decides for both ways of stopping, the Escape shortcut and the Cancel button, so that the two
// agree.
bool TForm1::Stoppable(TFileWork work) {
    // Putting the previous text back or removing its copy cannot stop half-way.
    return work == TFileWork::Reading || work == TFileWork::Saving || work == TFileWork::Merging;
}

// An address whose path is "/lists/news.txt" gives "news.txt", the part after the last slash. A
// server path that does not parse is treated like a local one.
QString TForm1::WorkingName() const {
    const QString path = Files1->WorkingPath();
    const std::optional<remote::Address> address =
        IsServerPath(path) ? remote::ParseAddress(path.toStdString()) : std::nullopt;
    // A server's file is named by its own name; its address is the path label's.
    return address ? QString::fromStdString(address->path).section(u'/', -1) : QFileInfo(path).fileName();
}

// Turns a stage into text and a bar position. The stage alone is not enough: the same stage reads
// differently for a read and for a merge, so working_ is consulted too and must be set, as both
// callers make sure.
void TForm1::ShowProgress(const Progress& progress) {
    const QString path = Files1->WorkingPath();
    const std::optional<remote::Address> address =
        IsServerPath(path) ? remote::ParseAddress(path.toStdString()) : std::nullopt;
    const bool server = address.has_value();
    const QString name = WorkingName();
    const QString host = server ? QString::fromStdString(address->host) : QString();
    const auto busy = [&](const QString& text) {
        ProgressBar1->setRange(0, 0);  // how far it is is not known
        StatusBar1->SetCountText(text);
    };
    switch (progress.stage) {
    case TJobStage::Connecting:
        return busy(tr("Connecting to %1\u2026").arg(Isolated(host)));
    case TJobStage::LoggingIn:
        return busy(tr("Logging in\u2026"));
    case TJobStage::Writing:
        if (server) busy(tr("Saving %1 on %2\u2026").arg(Isolated(name), Isolated(host)));
        return;
    case TJobStage::Reading:
        // Reading reported in the course of any other work, such as a save, leaves the panel
        // alone, so that it does not claim that a list is being loaded.
        if (working_ != TFileWork::Reading && working_ != TFileWork::Merging) return;
        if (working_ == TFileWork::Merging && progress.total == 0)
            return busy(tr("Reading %1 to merge your changes\u2026").arg(Isolated(name)));
        // A total of 0 means that the size is not known. Returning here also keeps the division
        // below from dividing by zero.
        if (progress.total == 0) return busy(tr("Reading %1\u2026").arg(Isolated(name)));
        ProgressBar1->setRange(0, 1000);
        // The bar counts in thousandths because its values are int, which a byte count above 2 GiB
        // would not fit. With 3 MiB of 12 MiB done the value is 1000 * 3 / 12 = 250.
        ProgressBar1->setValue(
            static_cast<int>(1000.0 * static_cast<double>(progress.done) / static_cast<double>(progress.total)));
        if (working_ == TFileWork::Merging)
            StatusBar1->SetCountText(tr("Reading %1 to merge your changes\u2026 %2 of %3 MiB")
                                         .arg(Isolated(name), MebibytesText(progress.done), MebibytesText(progress.total)));
        else if (server)
            StatusBar1->SetCountText(tr("Reading %1: %2 of %3 MiB")
                                         .arg(Isolated(name), MebibytesText(progress.done), MebibytesText(progress.total)));
        else
            StatusBar1->SetCountText(
                tr("Reading\u2026 %1 of %2 MiB").arg(MebibytesText(progress.done), MebibytesText(progress.total)));
        return;
    case TJobStage::MakingRows: {
        if (working_ != TFileWork::Reading && working_ != TFileWork::Merging) return;
        // This number only picks the plural form, which tr takes as an int, hence the limit. The
        // number shown is made from progress.done itself.
        const int n = static_cast<int>(std::min<std::uint64_t>(progress.done, INT_MAX));
        if (working_ == TFileWork::Merging)
            return busy(tr("Reading %1 to merge your changes\u2026 %2 articles", nullptr, n)
                            .arg(Isolated(name), CountText(progress.done)));
        return busy(WithCount(tr("Reading\u2026 %1 articles", nullptr, n), progress.done));
    }
    }
}

// Works in a fixed order: put the progress display away, let the watch go on, then act on the
// outcome. The error box and the list updates therefore come when the cursor and the commands are
// back to normal.
void TForm1::WorkEnded(TFileWork work, const TJobResult& result, const QString& path) {
    if (working_) {  // a save refused before it started has nothing to put away
        working_.reset();
        ProgressDelay->stop();
        ProgressBar1->hide();
        btnCancelLoad->hide();
        EscapeShortcut->setEnabled(false);
        QGuiApplication::restoreOverrideCursor();
        // Comes before the outcome is handled, so that a successful read or merge can replace the
        // old count with the new one.
        StatusBar1->SetCountText(countBefore_);
        UpdateCommands();
    }
    const bool done =
        result.outcome == TJobResult::Outcome::Done || result.outcome == TJobResult::Outcome::DoneWithWarning;
    // The file now matches the list, so watching starts afresh from its new state. Any other
    // ending, a failure or a stop included, only lifts the hold set in WorkStarted and keeps the
    // old state to compare with.
    if (done && (work == TFileWork::Reading || work == TFileWork::Saving || work == TFileWork::Merging))
        WatchLoadedFile();
    else
        Watch1->Resume();
    switch (result.outcome) {
    case TJobResult::Outcome::Failed:
        // Said before the box, and still there once the box has gone.
        if (work == TFileWork::Saving) StatusBar1->ShowNote(tr("The save failed; the file is as it was."));
        // Failed must come with an error set, since rethrowing a null exception_ptr is undefined.
        // A RemoteError gets its own box here; every other exception passes on to RunHandler.
        return RunHandler([&] {
            try {
                std::rethrow_exception(result.error);
            } catch (const remote::RemoteError& e) {
                ShowErrorBox(ServerFailureText(e, work, path), VisibleLines(DisplayText(e.what())));
            }
        });
    case TJobResult::Outcome::Declined:
        return;
    case TJobResult::Outcome::Stopped:
        // A stopped read gets no note: the old count is back in the panel already.
        if (work == TFileWork::Saving) StatusBar1->ShowNote(tr("The save was stopped; the file is as it was."));
        if (work == TFileWork::Merging) StatusBar1->ShowNote(tr("The merge was stopped; the list is as it was."));
        return;
    case TJobResult::Outcome::Done:
    case TJobResult::Outcome::DoneWithWarning:
        break;
    }
    // An error can accompany a finished read: it tells why reading the lines stopped part-way, and
    // the rows before that point are still shown.
    if (work == TFileWork::Reading) ListLoaded(result.error);
    if (work == TFileWork::Saving) ShowSaved(path, result);
    if (work == TFileWork::Merging) ListMerged();
}

// Unlike ListLoaded, this neither scrolls to the first row nor moves the keyboard focus.
void TForm1::ListMerged() {
    // The rows are the file's as it is now: their count, not the one before the work.
    ShowFileName();
    ShowListState();
    ListView1Change();
    UpdateCommands();
}

// Shows one message at most: a warning from the job goes first, then a backup problem, and the
// plain "Saved" only when both places for notes are empty.
void TForm1::ShowSaved(const QString& path, const TJobResult& result) {
    ShowFileName();
    // Clears what an earlier save left, such as "The save failed", which would be untrue now and
    // could also hold back the "Saved" note below.
    StatusBar1->ShowNote(QString());
    if (!result.warning.isEmpty()) return SaveNote1->Show(result.warning);
    if (Session1->LastSave()) ShowSaveNote(path, *Session1->LastSave());
    // With nothing to warn of, a save still says it is done, to a screen reader
    // too; a note below the list says it already, and the count stays beside it.
    if (StatusBar1->currentMessage().isEmpty() && SaveNote1->Text().isEmpty())
        StatusBar1->ShowPassingNote(tr("Saved %1.").arg(Isolated(QFileInfo(path).fileName())));
}

// stoppedAt is null when the whole file was read. A conversion error supplies the reason that
// IncompleteListText puts in brackets; any other exception leaves it empty, which selects the
// wording without a reason.
void TForm1::ListLoaded(std::exception_ptr stoppedAt) {
    unreadReason_.clear();
    if (stoppedAt) {
        try {
            std::rethrow_exception(stoppedAt);
        } catch (const EConvertError& e) {
            unreadReason_ = VisibleControls(ConvertErrorText(e));
        } catch (...) {
            unreadReason_.clear();
        }
    }
    AdoptLoadedZone();
    ShowFileName();
    // Must follow the setting of unreadReason_ above, because the text shown is built from it.
    ShowListState();
    ListView1Change();
    if (ListView1->Items().Count() > 0) ListView1->ShowRow(0);
    ListView1->setFocus(Qt::OtherFocusReason);
    UpdateCommands();
}

void TForm1::FillRecentMenu() {
    RecentMenu->clear();
    const QStringList recent = Files1->RecentFiles();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString& path = recent[i];
        const bool there = !Files1->RecentFileMissing(path);
        // The first "&" makes the number the access key, and those in the path are doubled to show
        // as themselves: "R&D.txt" in first place becomes "&1 R&&D.txt". The path goes in last, so
        // a "%1" in a file's name is not taken for a placeholder.
        QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace(u'&', QStringLiteral("&&")));
        if (!there) text = tr("%1 (missing)").arg(text);
        QAction* a = RecentMenu->addAction(text);
        a->setEnabled(there);
        // The lambda holds its own copy of the path, since the list it comes from ends with this
        // method while the action lives on in the menu.
        connect(a, &QAction::triggered, this, [this, path] { LoadFile(path); });
    }
    if (!recent.isEmpty()) RecentMenu->addSeparator();
    QAction* clear = RecentMenu->addAction(tr("&Clear Menu"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { Files1->ClearRecentFiles(); });
}

// An empty result means that every line was read; ShowListState and RefuseIncompleteList both
// build on that.
QString TForm1::IncompleteListText() const {
    const TNewsDocument& document = Session1->Document();
    const std::optional<std::size_t> line = document.UnreadLine();
    if (!line) return QString();
    const QString name = Isolated(QFileInfo(document.Path()).fileName());
    if (unreadReason_.isEmpty())
        return tr("This list is incomplete: line %1 of %2 could not be read. Correct that line and load the "
                  "file again.")
            .arg(CountText(*line), name);
    // All values go into one arg call, which replaces them in a single pass, so a "%3" in the
    // file's name stays as it is.
    return tr("This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the "
              "file again.")
        .arg(CountText(*line), name, unreadReason_);
}

void TForm1::ShowListState() { IncompleteBar1->Show(IncompleteListText()); }

// True means refused, with the user already told: the caller should then just return.
bool TForm1::RefuseIncompleteList() {
    const QString text = IncompleteListText();
    if (text.isEmpty()) return false;
    dialogs_->ShowMessage(this, text, {});
    return true;
}

void TForm1::ShowFileName() {
    const QString path = Session1->Document().Path();
    // Before the test for an empty path, so that the commands are updated even when there is no
    // name to show.
    UpdateCommands();
    if (path.isEmpty()) return;
    FNameLabel->setText(path);
    // Qt shows the "[*]" as a modified mark while the window is flagged as modified, and as
    // nothing otherwise.
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*] \u2014 ") +
                   QString::fromUtf8(credits::ApplicationTitle));
}

void TForm1::ShowSaveNote(const QString& path, const SaveReport& report) {
    // The bar wraps the note whole; only a name wider than the bar gives way, in its middle.
    const QString problem = BackupProblem(path, report.backup);
    // An empty text is passed on too: it removes the note of an earlier save, and ShowSaved then
    // looks at whether the bar has any text.
    SaveNote1->Show(problem.isEmpty() ? QString() : tr("Saved; no backup: %1").arg(problem));
}

// A refused close can come back later: the flow's closeReady signal calls close(), which leads
// here again and asks MayClose anew.
void TForm1::closeEvent(QCloseEvent* event) {
    // Starts as false so that the window stays open if MayClose ends in an exception and never
    // gives an answer.
    bool may = false;
    RunHandler([&] { may = Files1->MayClose(); });
    if (!may) {
        event->ignore();
        return;
    }
    // Only for a close that goes ahead, while the window still has its geometry.
    StoreSettings();
    event->accept();
}

// Qt delivers the drop only if the drag was accepted here, so this uses the same test as
// dropEvent.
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
    // After the drop has ended: the questions on the way are no part of it.
    QTimer::singleShot(0, this, [this, path = *path] { LoadFile(path); });
}

// Presets the dialog with a file name in the remembered folder: "/data/lists" gives
// "/data/lists/news.txt", whether or not that file exists. With no folder stored the dialog is
// left as it was.
void TForm1::RestoreSettings() {
    const QString folder = settings_->value(kFolderKey).toString();
    if (!folder.isEmpty()) OpenDialog1->SetFileName(QDir(folder).filePath(QStringLiteral("news.txt")));
}

void TForm1::StoreSettings() const { settings_->setValue(kGeometryKey, saveGeometry()); }

}  // namespace stampwright
