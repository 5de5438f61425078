#pragma once
#include <QObject>
#include <QString>
#include <QSet>
#include <QStringList>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "news/news_writer.h"
#include "time/regional_settings.h"
#include "app/background.h"

class QSettings;
class QWidget;

namespace stampwright {

class TDialogs;
class TNewsSession;
class TOpenDialog;

// The file work the window shows while it runs: a read, a save, or the copy
// of the previous text a cut-short save left being put back or removed.
enum class TFileWork { Reading, Saving, PuttingBack, Discarding };

// The window's file commands, from the question before work could be lost to
// the file read or written: opening, reloading, saving, the questions on the
// way and the files last used. The reading and writing run on threads of their
// own; this object only starts them and follows them, and tells the window
// through its signals what to show. It never waits: a save asked for on the
// way (by the unsaved-work question) carries on with what was asked once it
// has ended.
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

    // dialogParent: the window the questions are asked over.
    TFileFlow(TNewsSession& session, TDialogs& dialogs, TOpenDialog& openDialog, QSettings& settings,
              SetupFor setupFor, QWidget* dialogParent, QObject* parent = nullptr);

    // File › Load: the unsaved-work question, the open dialog, then the read.
    void Open();
    // A file named on the command line, dropped or picked from the recent
    // files; an address (sftp://, ftps://, ftp://) names one on a server.
    void OpenFile(const QString& path);
    // File › Open from Server: the unsaved-work question, the address, then the read.
    void OpenFromServer();
    void Reload();
    void Save();
    void SaveAs();
    // Escape or Cancel: stops a read at once, a save where it still can.
    void Cancel();
    // Asked by the window as it closes: true when it may close now. Otherwise
    // closeReady follows once a save asked for on the way, or the file work
    // running, has ended well.
    bool MayClose();
    bool Busy() const;

    // The files last opened or saved, newest first.
    QStringList RecentFiles() const;
    // Whether a recent file was missing when last looked at (off this thread).
    bool RecentFileMissing(const QString& path) const { return missing_.contains(path); }
    void ClearRecentFiles();
    // Looks again which recent files are there; recentFilesChecked tells.
    void CheckRecentFiles();

    static constexpr qsizetype kRecentFiles = 8;

signals:
    // File work began; a read's progress may follow.
    void workStarted(stampwright::TFileWork work);
    // While reading: bytes read of size, then (size 0) rows made.
    void workProgress(std::size_t done, std::size_t size);
    void workEnded();
    // A new list took the old one's place; stoppedAt, when reading stopped at
    // a line (the list then holds the lines before it).
    void listLoaded(const QString& path, std::exception_ptr stoppedAt);
    // The rows were written to path.
    void saved(const QString& path, const SaveReport& report);
    // Something to say in the status bar for a while.
    void note(const QString& text);
    // What went wrong, to be shown as an error.
    void failed(std::exception_ptr error);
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
    void LoadFinished(bool adopted, std::exception_ptr error);
    // Offers back the previous text that a save cut short left beside path.
    void OfferInterruptedSave(const QString& path);
    void SettleFinished(std::exception_ptr error);
    void SaveFinished(const std::optional<SaveReport>& report, std::exception_ptr error);
    bool AllowSaveWithoutBackup(const QString& path, const BackupResult& backup);
    void RememberRecent(const QString& path);
    bool HasRowsToSave();

    TNewsSession& session_;
    TDialogs& dialogs_;
    TOpenDialog& openDialog_;
    QSettings& settings_;
    SetupFor setupFor_;
    QWidget* dialogParent_;
    QString reading_;            // the path being read
    QString saving_;             // the path being written
    QString settling_;           // the path whose left copy is put back or removed
    bool puttingBack_ = false;
    bool cancelAsked_ = false;   // Cancel was pressed during the save
    Then then_ = Then::Nothing;  // what a save asked for on the way goes on with
    QString thenPath_;
    QString backupWaivedFor_;    // the loaded file the user agreed to save without a backup
    QSet<QString> missing_;      // recent files not there when last looked at
    TBackground* background_;
};

// Why the backup of path was not made, as a sentence; empty when it was, or
// when an earlier one is kept. shorten: how the backup's name is shown, where
// room is short.
QString BackupProblem(const QString& path, const BackupResult& backup,
                      const std::function<QString(const QString&)>& shorten = {});

}  // namespace stampwright
