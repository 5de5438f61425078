/*
 * Runs the file commands as jobs of the session: a command checks Busy, asks its questions, starts
 * the job and emits workStarted, and JobFinished later passes the result to the handler for that
 * kind of work. A command that would replace unsaved changes goes through Settled first, which may
 * start a save and leave the command in then_ for SaveFinished to resume. Handlers can start
 * further jobs: a load may lead to settling an interrupted save, and a declined save to a merge.
 * working_ holds the path of the running job, then_ and thenPath_ what is to follow it.
 */
#include "app/file_flow.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

#include "news/interrupted_save.h"
#include "news/news_errors.h"
#include "app/change_journal.h"
#include "app/explained_error.h"
#include "app/news_session.h"
#include "app/server_copy.h"
#include "app/server_errors.h"
#include "app/server_questions.h"
#include "app/settings_store.h"
#include "app/user_questions.h"

namespace stampwright {

namespace {

const QString kFolderKey = QStringLiteral("open/folder");
// The list is kept newest first, without duplicates, and cut to kRecentFiles entries by
// RememberRecent.
const QString kRecentKey = QStringLiteral("recent/files");
// Written only once an address has parsed and WithoutPassword had nothing to take out of it.
const QString kServerKey = QStringLiteral("open/server");


// Used both before a save starts, in StartSave, and for the same error coming back from the job,
// in SaveFinished, so the user reads one explanation either way.
EExplained IncompleteSaveError(const EStringListError& e) {
    return EExplained(ListIndexErrorText(e), QCoreApplication::translate("stampwright::TForm1", "A line of the file could not be read when it was loaded, so the "
                                                "list is incomplete and cannot be saved. Correct the file and load "
                                                "it again."));
}

}  // namespace

// Names the backup by its file name alone, passed through shorten when one is given. A kind that
// is no problem gives an empty string.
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

TFileFlow::TFileFlow(TNewsSession& session, std::shared_ptr<TUserQuestions> questions, TSettings& settings,
                     SetupFor setupFor, QObject* parent)
    : QObject(parent),
      session_(session),
      questions_(std::move(questions)),
      settings_(settings),
      setupFor_(std::move(setupFor)),
      background_(new TBackground(this)),
      journal_(new TChangeJournal(session, this)) {
    connect(&session_, &TNewsSession::jobProgress, this, &TFileFlow::workProgress);
    connect(&session_, &TNewsSession::jobFinished, this, &TFileFlow::JobFinished);
    TServerAccess access;
    // The lambda owns the TServerQuestions through the shared pointer, so its copies share one
    // object, which lives as long as the last of them.
    access.questions = [server = std::make_shared<TServerQuestions>(background_->MakePoster(), questions_,
                                                                    settings_)](const std::atomic<bool>* stop) {
        return server->For(stop);
    };
    session_.SetServerAccess(std::move(access));
}

bool TFileFlow::Busy() const { return session_.Busy(); }

// Busy is tested first, so no question is asked while a job runs. When Settled starts a save it
// returns false, and SaveFinished goes on with ChooseAndRead.
void TFileFlow::Open() {
    if (Busy() || !Settled(Then::Open)) return;
    ChooseAndRead();
}

void TFileFlow::ChooseAndRead() {
    // A cancelled dialog leaves the list, its file and its history as they were.
    const std::optional<QString> chosen = questions_->ChooseFileToOpen();
    if (!chosen) return;
    // Remembered before the read, so the folder is kept even when the file then fails to load.
    settings_.setValue(kFolderKey, QFileInfo(*chosen).absolutePath());
    Read(*chosen);
}

// The path travels through Settled into thenPath_, because a save may have to finish before it can
// be read. SaveFinished then repeats the two steps below.
void TFileFlow::OpenFile(const QString& path) {
    if (Busy() || !Settled(Then::OpenFile, path)) return;
    if (!IsServerPath(path)) questions_->ProposeToOpen(path);
    Read(path);
}

void TFileFlow::OpenFromServer() {
    if (Busy() || !Settled(Then::OpenFromServer)) return;
    AskAddressAndRead();
}

// Loops until an address parses or the prompt is cancelled; proposal and problem carry what the
// next round shows.
void TFileFlow::AskAddressAndRead() {
    const QString last = settings_.value(kServerKey).toString();
    QString proposal = last.isEmpty() ? QStringLiteral("sftp://") : last, problem;
    // Refused, the prompt comes back with what was typed, so that one mistake
    // costs no more than its correction; a password is never shown back.
    for (;;) {
        const std::optional<QString> typed = questions_->AskServerAddress(proposal, problem);
        if (!typed) return;
        const QString address = typed->trimmed();
        // Tested before parsing, so an address with a password in it is neither stored nor read
        // from; the next round offers it without the password.
        if (const std::optional<std::string> without = remote::WithoutPassword(address.toStdString())) {
            proposal = QString::fromStdString(*without);
            problem = QCoreApplication::translate(
                "stampwright::TForm1",
                "The password was taken out of the address: an address is shown and remembered, so it never "
                "holds one. Type the password when the server asks for it.");
            continue;
        }
        std::string why;
        if (remote::ParseAddress(address.toStdString(), &why)) {
            // Stored before the connection is tried, so an address whose load fails is still
            // proposed next time.
            settings_.setValue(kServerKey, address);
            return Read(address);
        }
        proposal = address;
        problem = QCoreApplication::translate("stampwright::TForm1",
                                              "That address cannot be opened: %1. Correct it and try again.")
                      .arg(ServerReasonText(why));
    }
}

// Only an address that parses as plain FTP, which sends everything unencrypted, needs the user's
// consent. Local paths pass, and so does an address that does not parse.
bool TFileFlow::MayConnect(const QString& path) {
    if (!IsServerPath(path)) return true;
    const std::optional<remote::Address> address = remote::ParseAddress(path.toStdString());
    return !address || address->protocol != remote::Protocol::Ftp || questions_->AskPlainFtp(path);
}

void TFileFlow::Reload() {
    if (Busy() || session_.Path().isEmpty() || !Settled(Then::Reload)) return;
    Read(session_.Path());
}

// Skips Settled, unlike Reload: the caller must already have the user's agreement to lose the
// changes.
void TFileFlow::ReloadDroppingChanges() {
    if (Busy() || session_.Path().isEmpty()) return;
    Read(session_.Path());
}

// Replaces the list without asking about unsaved changes, so callers settle those first. When
// consent is refused or the session does not start the load, no signal is emitted and nothing
// changes here.
void TFileFlow::Read(const QString& path) {
    if (!MayConnect(path)) return;
    const ReadSetup setup = setupFor_(path);
    if (!session_.StartLoad(path, setup.settings, setup.currentYear, setup.zone)) return;
    // Set only after the start succeeded, so the session must not report the job finished from
    // inside the start call: JobFinished would find an empty path.
    working_ = path;
    emit workStarted(TFileWork::Reading);
}

void TFileFlow::JobFinished(TFileWork work, const TJobResult& result) {
    // Emptied before the handlers run, since a handler may start the next job, which sets working_
    // anew.
    const QString path = std::exchange(working_, QString());
    switch (work) {
    case TFileWork::Reading:
        return LoadFinished(path, result);
    case TFileWork::Saving:
        return SaveFinished(path, result);
    case TFileWork::PuttingBack:
    case TFileWork::Discarding:
        return SettleFinished(work, path, result);
    case TFileWork::Merging:
        return MergeFinished(path, result);
    }
}

void TFileFlow::LoadFinished(const QString& path, const TJobResult& result) {
    emit workEnded(TFileWork::Reading, result, path);
    // Stopped, or the file could not be read: the list and its file stay.
    if (!result.Succeeded()) return;
    // Consent to save without a backup lasts until the next successful load, even one of the same
    // file.
    backupWaivedFor_.clear();
    RememberRecent(path);
    // The cut-short save is settled first: its answer decides which text the journal's changes meet.
    if (session_.InterruptedSaveLeft()) OfferInterruptedSave(path);
    else OfferJournal(path);
}

// Later leaves the copy alone and goes straight on to the journal. The other answers start a job,
// and the journal waits for SettleFinished or for the load after it.
void TFileFlow::OfferInterruptedSave(const QString& path) {
    const TLeftCopyAnswer answer = questions_->AskInterruptedSave(path, InterruptedSavePath(path));
    if (answer == TLeftCopyAnswer::Later) return OfferJournal(path);
    // Kept in a member because MayClose words its note by it while the job runs.
    puttingBack_ = answer == TLeftCopyAnswer::PutBack;
    if (!session_.StartSettle(path, puttingBack_)) return;
    working_ = path;
    emit workStarted(puttingBack_ ? TFileWork::PuttingBack : TFileWork::Discarding);
}

// then_ is taken before the result is looked at, so a failed job also drops a pending close.
void TFileFlow::SettleFinished(TFileWork work, const QString& path, const TJobResult& result) {
    const Then then = std::exchange(then_, Then::Nothing);
    emit workEnded(work, result, path);
    // A failure keeps the window open, as a failed save does: the copy stays, and the user hears why.
    if (!result.Succeeded()) return;
    if (then == Then::Close) {
        // MayClose runs again because the list may hold unsaved changes. If the user chooses to
        // save them, closeReady comes from SaveFinished instead.
        if (MayClose()) emit closeReady();
        return;
    }
    // The list shows what the file held before: read again, it shows the text put back.
    if (work == TFileWork::PuttingBack && session_.Path() == path && session_.IsClean()) Read(path);
    // After putting back, the read above offers the journal when it ends in LoadFinished, so only
    // a discard offers it here.
    if (work == TFileWork::Discarding) OfferJournal(path);
}

bool TFileFlow::HasRowsToSave() {
    if (session_.Items().Count() > 0) return true;
    questions_->Tell(QCoreApplication::translate("stampwright::TForm1", "Cannot save empty list"), {});
    return false;
}

void TFileFlow::Save() {
    if (Busy() || !HasRowsToSave()) return;
    StartSave(session_.Path());
}

void TFileFlow::SaveAs() {
    if (Busy() || !HasRowsToSave()) return;
    const QString current = session_.Path();
    const std::optional<QString> chosen = questions_->ChooseFileToSave(current);
    if (chosen) StartSave(*chosen);
}

void TFileFlow::Merge() {
    if (Busy() || session_.Path().isEmpty()) return;
    const QString path = session_.Path();
    if (!MayConnect(path)) return;
    // The session calls this back with the conflicts it meets; path is captured by value because
    // the call outlives this method.
    if (!session_.StartMerge([this, path](const std::vector<MergeConflict>& conflicts) {
            return questions_->AskMergeConflicts(path, conflicts);
        }))
        return;
    working_ = path;
    emit workStarted(TFileWork::Merging);
}

void TFileFlow::MergeFinished(const QString& path, const TJobResult& result) {
    // Carried over: this window's own journal holds them now, written before the old one goes.
    if (!mergedJournal_.empty() && result.Succeeded()) journal_->DropLeft(mergedJournal_);
    // Cleared on failure too, so that a later merge cannot drop a journal whose changes it did not
    // carry.
    mergedJournal_.clear();
    emit workEnded(TFileWork::Merging, result, path);
    if (result.Succeeded() && !session_.IsClean())
        emit listNote(QCoreApplication::translate("stampwright::TForm1",
                                              "Your date changes were merged into the file as it is now. Check "
                                              "them and save."));
}

// Reports a failure found before any job was started, through the signal a failed job uses. No
// workStarted precedes it.
void TFileFlow::Refuse(TFileWork work, std::exception_ptr error, const QString& path) {
    emit workEnded(work, TJobResult::Of(error), path);
}

// Checks for an incomplete list before starting, so that the user is not asked about overwriting
// or backups for a save that cannot happen. Wherever no job starts, then_ is cleared, since no
// SaveFinished will come to take it.
void TFileFlow::StartSave(const QString& path) {
    try {
        session_.Document().RefuseIncompleteSave();
    } catch (const EStringListError& e) {
        then_ = Then::Nothing;
        return Refuse(TFileWork::Saving, std::make_exception_ptr(IncompleteSaveError(e)), path);
    }
    TNewsSession::SaveQuestions questions;
    mergeInstead_ = false;
    // Only Overwrite answers true. Merge declines the save like Cancel does, but leaves
    // mergeInstead_ set for SaveFinished to act on.
    questions.overwrite = [this, path](bool removed) {
        // Only the list's own file can take its changes: Save As asks of another.
        const TOverwriteAnswer answer = path == session_.Path() ? questions_->AskOverwriteOrMerge(path, removed)
                                        : questions_->AskOverwrite(path, removed) ? TOverwriteAnswer::Overwrite
                                                                                  : TOverwriteAnswer::Cancel;
        // A removed file has no present contents to merge into.
        mergeInstead_ = answer == TOverwriteAnswer::Merge && !removed;
        return answer == TOverwriteAnswer::Overwrite;
    };
    questions.withoutBackup = [this, path](const BackupResult& backup) { return AllowSaveWithoutBackup(path, backup); };
    if (!session_.StartSave(path, std::move(questions))) {
        then_ = Then::Nothing;
        return;
    }
    working_ = path;
    emit workStarted(TFileWork::Saving);
}

// One path is remembered at a time: after agreeing for A and then for B, a save to A asks again. A
// refusal is not remembered.
bool TFileFlow::AllowSaveWithoutBackup(const QString& path, const BackupResult& backup) {
    if (backupWaivedFor_ == path) return true;
    const bool agreed = questions_->AskSaveWithoutBackup(path, BackupPath(path), BackupProblem(path, backup));
    if (agreed) backupWaivedFor_ = path;
    return agreed;
}

void TFileFlow::SaveFinished(const QString& path, const TJobResult& result) {
    const Then then = std::exchange(then_, Then::Nothing);
    if (result.outcome == TJobResult::Outcome::Failed) {
        try {
            // Rethrown only to learn its type: a row index error is reported with the explanation,
            // and any other falls through to be reported as it came.
            std::rethrow_exception(result.error);
        } catch (const EStringListError& e) {
            return emit workEnded(TFileWork::Saving,
                                  TJobResult::Of(std::make_exception_ptr(IncompleteSaveError(e))), path);
        } catch (...) {
        }
    }
    emit workEnded(TFileWork::Saving, result, path);
    // The exchange resets the flag whatever the outcome. Merging returns here, so the command that
    // was to follow the save is dropped: the merged changes are still to be checked and saved.
    if (std::exchange(mergeInstead_, false) && result.outcome == TJobResult::Outcome::Declined) return Merge();
    if (!result.Succeeded()) return;
    RememberRecent(path);
    // Resumes the command with the half that comes after Settled, so the user is not asked a
    // second time about changes just saved.
    switch (then) {
    case Then::Nothing:
        break;
    case Then::Open:
        ChooseAndRead();
        break;
    case Then::OpenFile:
        if (!IsServerPath(thenPath_)) questions_->ProposeToOpen(thenPath_);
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

// True lets the caller go on at once. False means stop: the user cancelled, there are no rows to
// save, or a save was started and then_ holds the command for SaveFinished.
bool TFileFlow::Settled(Then then, const QString& path) {
    if (session_.IsClean()) return true;
    switch (questions_->AskSaveChanges(QFileInfo(session_.Path()).fileName())) {
    case TUnsavedAnswer::Discard:
        return true;
    case TUnsavedAnswer::Cancel:
        return false;
    case TUnsavedAnswer::Save:
        break;
    }
    if (!HasRowsToSave()) return false;
    // Set before StartSave, which clears then_ again if the save cannot start; set afterwards, it
    // would linger and follow some later save.
    then_ = then;
    thenPath_ = path;
    StartSave(session_.Path());
    return false;
}

// A save may be past stopping: when CancelSave returns false, then_ is kept and the pending
// command still follows. Settling an interrupted save is not stopped from here.
void TFileFlow::Cancel() {
    if (session_.Loading()) {
        session_.CancelLoad();
    } else if (session_.Merging()) {
        session_.CancelMerge();
    } else if (session_.Saving() && session_.CancelSave()) {
        then_ = Then::Nothing;  // what was to follow the save waits for no stopped one
    }
}

// True lets the window close now. After false, closeReady follows if a job or save was waited for
// and succeeded; if the user cancelled, the window stays.
bool TFileFlow::MayClose() {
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
    if (path.isEmpty()) return;  // a job the session ran for someone else
    QStringList recent = settings_.value(kRecentKey).toStringList();
    // Removed before it is prepended, so an entry moves up rather than appearing twice: opening C
    // with A, B, C in the list gives C, A, B.
    recent.removeAll(path);
    recent.prepend(path);
    settings_.setValue(kRecentKey, recent.mid(0, kRecentFiles));
    CheckRecentFiles();
}

void TFileFlow::CheckRecentFiles() {
    // A file on a server that does not answer must not hold up the menu.
    background_->Run(
        [recent = RecentFiles()] {
            // Works on the copy of the list captured above, so the background task touches neither
            // settings_ nor the members.
            QSet<QString> missing;
            // A server's file is looked at only when asked for: no connection for a menu.
            for (const QString& path : recent)
                if (!IsServerPath(path) && !QFileInfo::exists(path)) missing.insert(path);
            return missing;
        },
        [this](QSet<QString> missing, std::exception_ptr error) {
            if (error) return;  // the marks stay as they were
            // The whole set is replaced, so a file that is there again loses its mark.
            missing_ = std::move(missing);
            emit recentFilesChecked();
        });
}

QStringList TFileFlow::RecentFiles() const { return settings_.value(kRecentKey).toStringList(); }

void TFileFlow::ClearRecentFiles() {
    settings_.remove(kRecentKey);
    // The marks belong to the entries just removed, so they go with them.
    missing_.clear();
}

}  // namespace stampwright
