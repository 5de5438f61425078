#pragma once
#include <QObject>
#include <QString>
#include <QSet>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <memory>

#include "news/news_writer.h"
#include "time/regional_settings.h"
#include "app/background.h"
#include "app/job_result.h"

namespace stampwright {

class TSettings;

class TChangeJournal;
struct JournalContents;
class TNewsSession;
class TUserQuestions;

// The window's file commands, from the question before work could be lost to
// the file read or written: opening, reloading, saving, the questions on the
// way and the files last used. The reading and writing run on threads of their
// own; this object only starts them and follows them, and tells the window
// through its signals what to show. It never waits: a save asked for on the
// way (by the unsaved-work question) carries on with what was asked once it
// has ended. It asks the user through questions, which name no widget.
class TFileFlow : public QObject {
    Q_OBJECT
public:
    // What a read needs from the window: how to read dates, and the zone to
    // show them in for that file.
    struct ReadSetup {
        RegionalSettings settings;
        int currentYear = 0;
        std::string zone = "UTC";
    };
    using SetupFor = std::function<ReadSetup(const QString& path)>;

    TFileFlow(TNewsSession& session, std::shared_ptr<TUserQuestions> questions, TSettings& settings,
              SetupFor setupFor, QObject* parent = nullptr);

    // File › Load: the unsaved-work question, the open dialog, then the read.
    void Open();
    // A file named on the command line, dropped or picked from the recent
    // files; an address (sftp://, ftps://, ftp://) names one on a server.
    void OpenFile(const QString& path);
    // File › Open from Server: the unsaved-work question, the address, then the read.
    void OpenFromServer();
    void Reload();
    // Reads the loaded file again without the unsaved-work question: the user
    // already chose to drop the changes.
    void ReloadDroppingChanges();
    void Save();
    void SaveAs();
    // Reads the list's file again, as someone else left it, and carries the
    // unsaved date changes over to it (see TNewsSession::StartMerge); the
    // result is left unsaved, to be checked and saved.
    void Merge();
    // Escape or Cancel: stops a read at once, a save where it still can.
    void Cancel();
    // Asked by the window as it closes: true when it may close now. Otherwise
    // closeReady follows once a save asked for on the way, or the file work
    // running, has ended well.
    bool MayClose();
    bool Busy() const;
    // The path of the file work running, from workStarted to workEnded.
    const QString& WorkingPath() const { return working_; }

    // The files last opened or saved, newest first.
    QStringList RecentFiles() const;
    // Whether a recent file was missing when last looked at (off this thread).
    bool RecentFileMissing(const QString& path) const { return missing_.contains(path); }
    void ClearRecentFiles();
    // Looks again which recent files are there; recentFilesChecked tells.
    void CheckRecentFiles();

    // The journal of the session's unsaved changes (see TChangeJournal).
    TChangeJournal& Journal() { return *journal_; }

    static constexpr qsizetype kRecentFiles = 8;

signals:
    // File work began; its progress may follow (see TNewsSession::jobProgress).
    void workStarted(stampwright::TFileWork work);
    void workProgress(stampwright::TJobStage stage, std::uint64_t done, std::uint64_t total);
    // The work ended, as result says; see TNewsSession::jobFinished. A read
    // that is done put a new list in place; a save that is done wrote path.
    // What could not even start (a list that cannot be saved) ends Failed
    // without a workStarted.
    void workEnded(stampwright::TFileWork work, const stampwright::TJobResult& result, const QString& path);
    // Something to say in the status bar for a while.
    void note(const QString& text);
    // Something to say of the list as it now is, until it next changes.
    void listNote(const QString& text);
    // The window may close now: the save or the putting back its closing waited for is done.
    void closeReady();
    void recentFilesChecked();

private:
    enum class Then { Nothing, Open, OpenFile, OpenFromServer, Reload, Close };
    // The unsaved-work question; true when the action may go on now, false
    // when it was cancelled or waits for the save it started.
    bool Settled(Then then, const QString& path = {});
    void Read(const QString& path);
    void StartSave(const QString& path);
    void ChooseAndRead();
    void AskAddressAndRead();
    // Plain FTP is read only after the user was warned, each time.
    bool MayConnect(const QString& path);
    void JobFinished(TFileWork work, const TJobResult& result);
    void LoadFinished(const QString& path, const TJobResult& result);
    // Offers back the previous text that a save cut short left beside path.
    void OfferInterruptedSave(const QString& path);
    void SettleFinished(TFileWork work, const QString& path, const TJobResult& result);
    // Offers back the changes a window on path left unsaved when it ended (see TChangeJournal).
    void OfferJournal(const QString& path);
    // Merges a left journal's changes into the file as it is now; the journal
    // goes once they are in the list, and stays should the merge not end so.
    void MergeJournal(const QString& path, const JournalContents& contents, const std::string& journal);
    void SaveFinished(const QString& path, const TJobResult& result);
    void MergeFinished(const QString& path, const TJobResult& result);
    void Refuse(TFileWork work, std::exception_ptr error, const QString& path);
    bool AllowSaveWithoutBackup(const QString& path, const BackupResult& backup);
    void RememberRecent(const QString& path);
    bool HasRowsToSave();

    TNewsSession& session_;
    std::shared_ptr<TUserQuestions> questions_;
    TSettings& settings_;
    SetupFor setupFor_;
    QString working_;            // the path being read or written, or whose left copy is settled
    bool puttingBack_ = false;
    bool mergeInstead_ = false;  // the save's overwrite question was answered Merge
    Then then_ = Then::Nothing;  // what a save asked for on the way goes on with
    QString thenPath_;
    QString backupWaivedFor_;    // the loaded file the user agreed to save without a backup
    QSet<QString> missing_;      // recent files not there when last looked at
    TBackground* background_;
    TChangeJournal* journal_;
    std::string mergedJournal_;  // the left journal a merge running carries over
};

// Why the backup of path was not made, as a sentence; empty when it was, or
// when an earlier one is kept. shorten: how the backup's name is shown, where
// room is short.
QString BackupProblem(const QString& path, const BackupResult& backup,
                      const std::function<QString(const QString&)>& shorten = {});

}  // namespace stampwright
