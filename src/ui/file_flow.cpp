/*
 * Runs the window's file commands as chains of steps that start work in the session and return;
 * the rest is done when a finished signal arrives. A command that reads first checks Busy, then
 * asks Settled about unsaved changes; if the answer is to save, then_ and thenPath_ hold what was
 * asked, and SaveFinished takes it up. reading_, saving_ and settling_ carry the path from the
 * start of the work to its end, where the finish methods take and clear it before they emit
 * workEnded. Closing uses then_ as well.
 */
#include "ui/file_flow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <utility>

#include "news/interrupted_save.h"
#include "news/news_errors.h"
#include "ui/components.h"
#include "ui/dialogs.h"
#include "ui/error_display.h"
#include "app/news_session.h"
#include "app/server_copy.h"
#include "app/server_errors.h"
#include "ui/server_questions.h"

namespace stampwright {

namespace {

const QString kFolderKey = QStringLiteral("open/folder");
const QString kRecentKey = QStringLiteral("recent/files");
const QString kServerKey = QStringLiteral("open/server");


EExplained IncompleteSaveError(const EStringListError& e) {
    return EExplained(ListIndexErrorText(e), QCoreApplication::translate("stampwright::TForm1", "A line of the file could not be read when it was loaded, so the "
                                                "list is incomplete and cannot be saved. Correct the file and load "
                                                "it again."));
}

}  // namespace

QString BackupProblem(const QString& path, const BackupResult& backup,
                      const std::function<QString(const QString&)>& shorten) {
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
        return QCoreApplication::translate("stampwright::TForm1", "%1 could not be made (%2).").arg(name, QString::fromLocal8Bit(backup.reason));
    default:
        return QString();
    }
}

TFileFlow::TFileFlow(TNewsSession& session, TDialogs& dialogs, TOpenDialog& openDialog, QSettings& settings,
                     SetupFor setupFor, QWidget* dialogParent, QObject* parent)
    : QObject(parent),
      session_(session),
      dialogs_(dialogs),
      openDialog_(openDialog),
      settings_(settings),
      setupFor_(std::move(setupFor)),
      dialogParent_(dialogParent),
      background_(new TBackground(this)) {
    connect(&session_, &TNewsSession::loadProgress, this, &TFileFlow::workProgress);
    connect(&session_, &TNewsSession::loadFinished, this, &TFileFlow::LoadFinished);
    connect(&session_, &TNewsSession::saveFinished, this, &TFileFlow::SaveFinished);
    connect(&session_, &TNewsSession::settleFinished, this, &TFileFlow::SettleFinished);
    TServerAccess access;
    // One questions object serves all calls and is owned by the function itself, so it lives as
    // long as the access handed to the session does.
    access.questions = [questions = std::make_shared<TServerQuestions>(background_->MakePoster(), dialogs_, settings_,
                                                                       dialogParent_)](const std::atomic<bool>* stop) {
        return questions->For(stop);
    };
    session_.SetServerAccess(std::move(access));
}

bool TFileFlow::Busy() const { return session_.Busy(); }

void TFileFlow::Open() {
    // False from Settled means either that the action was called off or that a save was asked for;
    // once that save has ended well, SaveFinished calls ChooseAndRead itself.
    if (Busy() || !Settled(Then::Open)) return;
    ChooseAndRead();
}

void TFileFlow::ChooseAndRead() {
    // A cancelled dialog leaves the list, its file and its history as they were.
    if (!openDialog_.Execute()) return;
    settings_.setValue(kFolderKey, QFileInfo(openDialog_.FileName()).absolutePath());
    Read(openDialog_.FileName());
}

void TFileFlow::OpenFile(const QString& path) {
    if (Busy() || !Settled(Then::OpenFile, path)) return;
    // SaveAs proposes the dialog's file name while the session has no path, so a server address is
    // kept out of it.
    if (!IsServerPath(path)) openDialog_.SetFileName(path);
    Read(path);
}

void TFileFlow::OpenFromServer() {
    if (Busy() || !Settled(Then::OpenFromServer)) return;
    AskAddressAndRead();
}

void TFileFlow::AskAddressAndRead() {
    const QString last = settings_.value(kServerKey).toString();
    const std::optional<QString> typed = dialogs_.InputQuery(
        dialogParent_, QCoreApplication::translate("stampwright::TForm1", "Open from Server"),
        QCoreApplication::translate("stampwright::TForm1",
                                    "Address of the news file, as sftp://user@server/folder/news.txt or "
                                    "ftps://user@server/folder/news.txt:"),
        last.isEmpty() ? QStringLiteral("sftp://") : last);
    if (!typed) return;
    const QString address = typed->trimmed();
    std::string why;
    if (!remote::ParseAddress(address.toStdString(), &why)) {
        dialogs_.ShowMessage(dialogParent_,
                             QCoreApplication::translate("stampwright::TForm1", "\"%1\" is not an address of a file on a server.")
                                 .arg(address),
                             ServerReasonText(why));
        return;
    }
    settings_.setValue(kServerKey, address);
    Read(address);
}

bool TFileFlow::MayConnect(const QString& path) {
    if (!IsServerPath(path)) return true;
    const std::optional<remote::Address> address = remote::ParseAddress(path.toStdString());
    // The question is put only for an address that parses and uses plain FTP; one that does not
    // parse gets no question here and goes on to the load.
    return !address || address->protocol != remote::Protocol::Ftp || dialogs_.AskPlainFtp(dialogParent_, path);
}

void TFileFlow::Reload() {
    if (Busy() || session_.Path().isEmpty() || !Settled(Then::Reload)) return;
    Read(session_.Path());
}

void TFileFlow::Read(const QString& path) {
    if (!MayConnect(path)) return;
    // Set before the load starts, because LoadFinished takes the path from here. The setup is
    // asked for anew with each read, since it can differ from file to file.
    reading_ = path;
    const ReadSetup setup = setupFor_(path);
    session_.StartLoad(path, setup.settings, setup.currentYear, setup.zone);
    emit workStarted(TFileWork::Reading);
}

void TFileFlow::LoadFinished(bool adopted, std::exception_ptr error) {
    const QString path = std::exchange(reading_, QString());
    emit workEnded();
    // Without a new list, a null error means that the load was stopped, which needs no message.
    // With a new list an error can still come along, and listLoaded passes it on.
    if (!adopted) {
        // Stopped, or the file could not be read: the list and its file stay.
        if (error) emit failed(error);
        return;
    }
    // The consent was for the list just replaced; even for the same path, the next save without a
    // backup asks again.
    backupWaivedFor_.clear();
    RememberRecent(path);
    emit listLoaded(path, error);
    if (session_.InterruptedSaveLeft()) OfferInterruptedSave(path);
}

void TFileFlow::OfferInterruptedSave(const QString& path) {
    const TLeftCopyAnswer answer = dialogs_.AskInterruptedSave(dialogParent_, path, InterruptedSavePath(path));
    // Busy is asked again because other work may have begun while the question was open.
    if (answer == TLeftCopyAnswer::Later || Busy()) return;
    settling_ = path;
    puttingBack_ = answer == TLeftCopyAnswer::PutBack;
    session_.StartSettle(path, puttingBack_);
    emit workStarted(puttingBack_ ? TFileWork::PuttingBack : TFileWork::Discarding);
}

void TFileFlow::SettleFinished(std::exception_ptr error) {
    const QString path = std::exchange(settling_, QString());
    const Then then = std::exchange(then_, Then::Nothing);
    emit workEnded();
    // A failure keeps the window open, as a failed save does: the copy stays, and the user hears why.
    if (error) return emit failed(error);
    if (then == Then::Close) {
        // The list may hold unsaved changes of its own, so the whole closing question is asked now
        // that the settling is over; if that starts a save, closeReady waits for SaveFinished.
        if (MayClose()) emit closeReady();
        return;
    }
    // The list shows what the file held before: read again, it shows the text put back.
    if (puttingBack_ && session_.Path() == path && session_.IsClean()) Read(path);
}

bool TFileFlow::HasRowsToSave() {
    if (session_.Items().Count() > 0) return true;
    dialogs_.ShowMessage(dialogParent_, QCoreApplication::translate("stampwright::TForm1", "Cannot save empty list"), {});
    return false;
}

void TFileFlow::Save() {
    if (Busy() || !HasRowsToSave()) return;
    StartSave(session_.Path());
}

void TFileFlow::SaveAs() {
    if (Busy() || !HasRowsToSave()) return;
    const QString current = session_.Path();
    const std::optional<QString> chosen =
        dialogs_.SaveFile(dialogParent_, current.isEmpty() ? openDialog_.FileName() : current);
    if (chosen) StartSave(*chosen);
}

void TFileFlow::StartSave(const QString& path) {
    try {
        // Tested before saving_ is set or the session is started, so a refused save leaves the
        // file untouched and no workEnded is due.
        session_.Document().RefuseIncompleteSave();
    } catch (const EStringListError& e) {
        emit failed(std::make_exception_ptr(IncompleteSaveError(e)));
        return;
    }
    saving_ = path;
    cancelAsked_ = false;
    TNewsSession::SaveQuestions questions;
    // The questions may be asked after StartSave has returned, so they hold their own copy of
    // path.
    questions.overwrite = [this, path](bool removed) { return dialogs_.AskOverwrite(dialogParent_, path, removed); };
    questions.withoutBackup = [this, path](const BackupResult& backup) { return AllowSaveWithoutBackup(path, backup); };
    session_.StartSave(path, std::move(questions));
    emit workStarted(TFileWork::Saving);
}

bool TFileFlow::AllowSaveWithoutBackup(const QString& path, const BackupResult& backup) {
    // One path is held at a time: agreeing for b.txt ends the consent for a.txt. A refusal is not
    // kept, so the next save asks again.
    if (backupWaivedFor_ == path) return true;
    const bool agreed = dialogs_.AskSaveWithoutBackup(dialogParent_, path, BackupPath(path), BackupProblem(path, backup));
    if (agreed) backupWaivedFor_ = path;
    return agreed;
}

void TFileFlow::SaveFinished(const std::optional<SaveReport>& report, std::exception_ptr error) {
    // All three are taken and cleared before anything is emitted or started, since the steps below
    // may begin new work that sets them again.
    const QString path = std::exchange(saving_, QString());
    const Then then = std::exchange(then_, Then::Nothing);
    const bool cancelAsked = std::exchange(cancelAsked_, false);
    emit workEnded();
    if (error) {
        // A stopped save can arrive as an exception too, but is told as a note. After any error,
        // what was to follow is dropped, so a read does not replace changes that were not saved.
        try {
            std::rethrow_exception(error);
        } catch (const EStringListError& e) {
            emit failed(std::make_exception_ptr(IncompleteSaveError(e)));
        } catch (const ESaveStopped&) {
            emit note(QCoreApplication::translate("stampwright::TForm1", "The save was stopped; the file is as it was."));
        } catch (...) {
            emit failed(error);
        }
        return;
    }
    if (!report) {  // a question answered no, or stopped in time: the file is as it was
        if (cancelAsked) emit note(QCoreApplication::translate("stampwright::TForm1", "The save was stopped; the file is as it was."));
        return;
    }
    RememberRecent(path);
    emit saved(path, *report);
    if (cancelAsked)
        emit note(QCoreApplication::translate("stampwright::TForm1", "The new text was already in place when the save was to stop: the file is saved."));
    // Reached only after the rows were written. The steps behind Settled are called directly, so
    // the question about unsaved changes is not put a second time.
    switch (then) {
    case Then::Nothing:
        break;
    case Then::Open:
        ChooseAndRead();
        break;
    case Then::OpenFile:
        if (!IsServerPath(thenPath_)) openDialog_.SetFileName(thenPath_);
        Read(thenPath_);
        break;
    case Then::OpenFromServer:
        AskAddressAndRead();
        break;
    case Then::Reload:
        Read(session_.Path());
        break;
    case Then::Close:
        emit closeReady();
        break;
    }
}

bool TFileFlow::Settled(Then then, const QString& path) {
    if (session_.IsClean()) return true;
    switch (dialogs_.AskSaveChanges(dialogParent_, QFileInfo(session_.Path()).fileName())) {
    case TUnsavedAnswer::Discard:
        return true;
    case TUnsavedAnswer::Cancel:
        return false;
    case TUnsavedAnswer::Save:
        break;
    }
    // An empty list cannot be saved, so the action is called off, not carried on without the save.
    if (!HasRowsToSave()) return false;
    // With changes in a.txt and OpenFile called for b.txt, the answer Save stores OpenFile and
    // b.txt here, starts writing a.txt and returns false. The caller stops there, and SaveFinished
    // reads b.txt.
    then_ = then;
    thenPath_ = path;
    StartSave(session_.Path());
    return false;
}

void TFileFlow::Cancel() {
    // A load is simply told to stop. A save may be past the point where it can: CancelSave then
    // returns false, and both the save and what was to follow go on. Settling is not stopped from
    // here.
    if (session_.Loading()) {
        session_.CancelLoad();
    } else if (session_.Saving() && session_.CancelSave()) {
        cancelAsked_ = true;
        then_ = Then::Nothing;  // what was to follow the save waits for no stopped one
    }
}

bool TFileFlow::MayClose() {
    // Closing takes the place of a step that was waiting, so an Open asked for before the save is
    // then not carried out.
    if (session_.Saving()) {
        // The rows are being written: the window goes once they are.
        then_ = Then::Close;
        emit note(QCoreApplication::translate("stampwright::TForm1", "Saving\u2026 the window closes once the file is saved."));
        return false;
    }
    if (session_.Settling()) {
        then_ = Then::Close;
        emit note(puttingBack_ ? QCoreApplication::translate("stampwright::TForm1", "Putting the previous text back\u2026 the window closes once it is in the file.")
                               : QCoreApplication::translate("stampwright::TForm1", "Removing the copy of the previous text\u2026 the window closes once it is gone."));
        return false;
    }
    session_.CancelLoad();  // closing stops a load; the list it would replace is what is asked about
    return Settled(Then::Close);
}

void TFileFlow::RememberRecent(const QString& path) {
    QStringList recent = settings_.value(kRecentKey).toStringList();
    // Removing before prepending keeps a path in the list once: a, b, c with c used again becomes
    // c, a, b. Cutting to kRecentFiles, which is 8, drops the oldest.
    recent.removeAll(path);
    recent.prepend(path);
    settings_.setValue(kRecentKey, recent.mid(0, kRecentFiles));
    CheckRecentFiles();
}

void TFileFlow::CheckRecentFiles() {
    // A file on a server that does not answer must not hold up the menu.
    background_->Run(
        [recent = RecentFiles()] {
            // This part runs off the window's thread, so it works on a copy of the list taken
            // beforehand and hands back a set; storing that in missing_ is left to the second
            // function.
            QSet<QString> missing;
            // A server's file is looked at only when asked for: no connection for a menu.
            for (const QString& path : recent)
                if (!IsServerPath(path) && !QFileInfo::exists(path)) missing.insert(path);
            return missing;
        },
        [this](QSet<QString> missing, std::exception_ptr error) {
            if (error) return;  // the marks stay as they were
            missing_ = std::move(missing);
            emit recentFilesChecked();
        });
}

QStringList TFileFlow::RecentFiles() const { return settings_.value(kRecentKey).toStringList(); }

void TFileFlow::ClearRecentFiles() {
    settings_.remove(kRecentKey);
    // The marks go with the list; otherwise a path opened again later could show an old one until
    // the next check.
    missing_.clear();
}

}  // namespace stampwright
