#pragma once
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "news/backup_result.h"
#include "news/news_document.h"
#include "time/time_zone.h"
#include "ui/components.h"
#include "ui/dialogs.h"
#include "ui/find_bar.h"
#include "ui/incomplete_bar.h"
#include "ui/changed_bar.h"
#include "ui/save_note_bar.h"
#include "app/date_edit_flow.h"
#include "app/file_flow.h"
#include "app/file_watch.h"
#include "app/news_session.h"
#include "app/settings_store.h"
#include "app/zone_catalog.h"
#include "app/zone_memory.h"

namespace stampwright {

class TWindowDateQuestions;

// The main window: the article list on "Main", the converter and help on "Help, etc".
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Without dialogs the real ones are used.
    explicit TForm1(std::shared_ptr<TDialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // Opens a file as if it had been chosen in the open dialog (the command
    // line, a dropped file), after the unsaved-work question; the file is read
    // on a thread of its own, and errors are shown, not thrown.
    void LoadFile(const QString& path);

    TOpenDialog* OpenDialog1;    // asks for the news file; proposes the last one chosen
    TStatusBar* StatusBar1;      // panel 0: the row count; panel 1: the credit line
    QProgressBar* ProgressBar1;  // in the status bar while a load or a long shift runs
    QPushButton* btnCancelLoad;  // beside it while a file is read or written
    QTimer* ProgressDelay;       // shows the progress once the work has taken a moment
    QShortcut* EscapeShortcut;   // stops the file's reading or writing
    QLabel* ZonePanel;           // in the status bar: the zone the dates are in, with its offset now
    QTabWidget* PageControl1;    // the two tabs
    QWidget* TabSheet1;          // "Main"
    QWidget* TabSheet2;          // "Help, etc"
    QWidget* Panel1;             // the strip with the two buttons and the file name
    TShortenedLabel* FNameLabel;      // the loaded file's full path
    QPushButton* btnLoad;        // "Load news.txt"
    QPushButton* btnSave;        // "Save"
    TListView* ListView1;        // the articles: date text, stamp text, rest of the line
    TFindBar* FindBar1;          // above the list while finding
    TIncompleteBar* IncompleteBar1;  // above the list while it lacks lines that could not be read
    TChangedBar* ChangedBar1;    // above the list once another program changed the file
    TSaveNoteBar* SaveNote1;     // below the list after a save that could not keep a backup, until the list changes
    QGroupBox* GroupBox1;        // the converter
    QLabel* Label4;              // "Datetime", the caption of Edit2
    QLabel* Label2;              // "Unix time", the caption of Edit1
    QLabel* Label3;              // the converter's answer: the date text of Edit1's stamp
    QLineEdit* Edit2;            // the converter's date text (the current time at start)
    QLineEdit* Edit1;            // the converter's stamp
    QPushButton* Button1;        // "to unix time": Edit2's date as a stamp into Edit3
    QPushButton* Button2;        // "to datetime": Edit1's stamp as a date text into Label3
    QLineEdit* Edit3;            // the converter's answer: the stamp of Edit2's date
    QPlainTextEdit* Memo1;       // the help text

    // The file being worked on: its rows, its history and its search. Made
    // first, so that it goes first, before the views of it.
    TNewsSession* Session1;
    // Opening, reloading and saving, with the questions on the way.
    TFileFlow* Files1;
    // Notices another program's changes to the loaded local file.
    TFileWatch* Watch1 = nullptr;
    // The date commands, and the window's way of asking their questions.
    std::unique_ptr<TWindowDateQuestions> DateQuestions1;
    std::unique_ptr<TDateEditFlow> Dates1;
    // The zone each file was last shown in.
    std::unique_ptr<TZoneMemory> Zones1;
    // The commands, each serving its button, shortcut and menu entry.
    QAction* actLoad;
    QAction* actOpenServer;
    QAction* actSave;
    QAction* actSaveAs;
    QAction* actReload;      // reads the loaded file again
    QMenu* RecentMenu;       // the files last opened or saved
    QAction* actAbout;
    QAction* actQuit;
    QAction* actUndo;
    QAction* actRedo;
    QAction* actChangeDate;  // the selected row's date, as a double-click
    QAction* actSetNow;      // the selected rows' dates become the present moment
    QAction* actShiftDates;  // the selected rows' dates move by an offset
    QAction* actCopy;        // the selected rows' lines, as a save writes them
    QAction* actFind;        // opens the find bar
    QAction* actFindNext;
    QAction* actFindPrevious;
    QMenu* PopupMenu1;       // the list's context menu
    // View › Time Zone: the zone every date is shown and read in.
    QMenu* ZoneMenu;
    QAction* actZoneUtc;
    QAction* actZoneLocal;   // this computer's zone, named once the catalog knows it
    QAction* actZoneOther;   // any zone of the database, from a searchable list
    TZoneCatalog* ZoneCatalog1;

    // The zone every date of the window is shown and read in.
    const TimeZone& Zone() const { return zone_; }

public slots:
    void FormCreate();
    void btnLoadClick();
    void OpenFromServerClick();
    void btnSaveClick();
    void ListView1DblClick();
    void IndexFilesListSort();
    void ListView1Change();
    void ListView1ColumnClick(int column);
    void ListView1ContextMenu(const QPoint& globalPos);
    void Button1Click();
    void Button2Click();
    void SaveAsClick();
    void SetNowClick();
    void ShiftDatesClick();
    void CopyClick();
    void ReloadClick();
    void AboutClick();
    void OpenInEditorClick();
    // The changed bar's commands.
    void MergeChangedFile();
    void ReloadChangedFile();
    void KeepChangedFile();
    void UndoClick();
    void RedoClick();
    void ZoneUtcClick();
    void ZoneLocalClick();
    void ZoneOtherClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildWindow();
    void BuildActions();
    void BuildMenus();
    void BuildMainTab();
    void BuildPanel();
    void BuildListView();
    void BuildFindBar();
    void BuildIncompleteBar();
    void BuildHelpTab();
    void BuildConverterGroup();
    void BuildMemo();
    void BuildStatusBar();
    void BuildFileFlow();
    void BuildFileWatch();
    // After a read or a save: the file as it is now is the one compared with.
    void WatchLoadedFile();
    // Checks of the file wait while the window is inactive, a dialog is open or file work runs.
    bool MayCheckFile() const;
    void FileChanged(const QString& path, std::optional<TArticleCounts> counts);
    void SetKeyboardOrder();
    void ConnectEvents();
    // Binds a signal to a handler whose errors go to the error display.
    template <typename Sender, typename Signal, typename... Args>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)(Args...));

    // The flow's work as the window shows it: commands greyed out, a busy
    // cursor, and after a moment the progress, with Cancel where it can stop.
    void WorkStarted(TFileWork work);
    void ShowWorkProgress();
    void WorkProgress(TJobStage stage, std::uint64_t done, std::uint64_t total);
    struct Progress {
        TJobStage stage;
        std::uint64_t done, total;
    };
    void ShowProgress(const Progress& progress);
    static bool Stoppable(TFileWork work);  // by Cancel and Escape
    QString WorkingName() const;            // of the file the work is on
    // Shows how the file work ended; see TFileFlow::workEnded.
    void WorkEnded(TFileWork work, const TJobResult& result, const QString& path);
    void ShowSaved(const QString& path, const TJobResult& result);
    // A new list: its name, its zone, whether it is whole, the keyboard on its first row.
    void ListLoaded(std::exception_ptr stoppedAt);
    void ListMerged();
    void ShowFileName();
    // What the list lacks when its load stopped at a line; empty when it is whole.
    QString IncompleteListText() const;
    // Shows or hides the bar that says the list is incomplete.
    void ShowListState();
    // Says, and returns true, when the list is incomplete, so no date may change.
    bool RefuseIncompleteList();
    // Undo (back) or redo one step; a step that fails leaves the rows and the
    // history where they were.
    void StepHistory(bool back);
    // What a save could not do although the file was saved: keep a backup, reach the disk.
    void ShowSaveNote(const QString& path, const SaveReport& report);
    // Enables each command where it can act: with a file loaded, rows listed, rows selected.
    void UpdateCommands();
    void UpdateHistoryCommands();
    // The zone and the settings the date commands show and read dates in now.
    TDateEditFlow::Setup DateSetup() const;
    // The commands that work on the selected rows.
    QList<QAction*> RowActions() const;
    // Brings the whole window inside its screen's available area, shrinking it where it must.
    void KeepOnScreen();
    void FillRecentMenu();
    void RestoreSettings();
    void StoreSettings() const;

    void BuildZoneMenu(QMenu* view);
    void BuildZonePanel();
    // Shows every date in the zone at once and remembers it for the loaded file.
    void ChooseZone(const TimeZone& zone);
    // The panel, the menu's marks and the converter's start value.
    void ShowZone();
    void ZoneCatalogReady();
    // The setting a file is opened in: one chosen for it in this run, else the
    // command line's, else the one remembered for it, else UTC.
    std::string ZoneSettingFor(const QString& path) const;
    // After a load: the zone its list is shown in, and why not the one asked for.
    void AdoptLoadedZone();
    void ShowZoneProblem(const TimeZoneError& problem);

    std::shared_ptr<TDialogs> dialogs_;
    // Read from memory and written on a thread of its own: remembering a
    // folder never waits for the disk.
    TSettings* settings_;
    bool placed_ = false;
    std::optional<TFileWork> working_;
    QString countBefore_;      // the count panel's text before the work took it over
    std::optional<Progress> progress_;  // the work's last, shown once the delay is over
    QString unreadReason_;     // why the line where reading stopped could not be read
    TimeZone zone_;
    std::optional<std::string> commandLineZone_;  // --time-zone: every file's zone for this run
    std::string startZone_;    // the command line's setting, or UTC
    std::vector<std::pair<TimeZoneError::Kind, std::string>> zoneProblemsSaid_;
    bool zoneChosen_ = false;  // chosen, or loaded with a file, before the catalog was read

};

}  // namespace stampwright
