#pragma once
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

#include <memory>

#include "news/backup_file.h"
#include "ui/components.h"
#include "ui/dialogs.h"

namespace stampwright {

// The main window: the article list on "Main", the converter and help on "Help, etc".
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Without dialogs the real ones are used.
    explicit TForm1(std::shared_ptr<TDialogs> dialogs = nullptr, QWidget* parent = nullptr);

    TOpenDialog* OpenDialog1;
    TStatusBar* StatusBar1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* Panel1;
    QLabel* FNameLabel;
    QPushButton* btnLoad;
    QPushButton* btnSave;
    TListView* ListView1;
    QGroupBox* GroupBox1;
    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLineEdit* Edit3;
    QPlainTextEdit* Memo1;

    // The edits that can be taken back; clean while the list is as last loaded or saved.
    QUndoStack* UndoStack1;
    // The commands, each serving its button, shortcut and menu entry.
    QAction* actLoad;
    QAction* actSave;
    QAction* actSaveAs;
    QAction* actQuit;
    QAction* actUndo;
    QAction* actRedo;

public slots:
    void FormCreate();
    void btnLoadClick();
    void btnSaveClick();
    void ListView1DblClick();
    void IndexFilesListSort();
    void ListView1Change();
    void ListView1ColumnClick(int column);
    void Button1Click();
    void Button2Click();
    void SaveAsClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildMainTab();
    void BuildPanel();
    void BuildListView();
    void BuildHelpTab();
    void BuildConverterGroup();
    void BuildMemo();
    void BuildStatusBar();
    void BuildActions();
    void BuildMenus();
    void SetKeyboardOrder();
    void ConnectEvents();
    // Binds a signal to a handler whose errors go to the error display.
    template <typename Sender, typename Signal, typename... Args>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)(Args...));

    // Asks about unsaved edits before they would be lost; false when the user
    // cancels or the save they asked for did not happen.
    bool MaybeSave();
    // Saves the list to path after asking, where the file changed on disk,
    // whether to overwrite it; false when the user said no. Throws on failure.
    bool SaveTo(const QString& path);
    void ShowFileName();
    void ShowBackupNote(const QString& path, const BackupResult& backup);

    std::shared_ptr<TDialogs> dialogs_;
    bool placed_ = false;
};

}  // namespace stampwright
