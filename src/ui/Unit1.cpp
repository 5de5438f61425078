#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cstring>

#include "news/date_edit.h"
#include "news/news_lines.h"
#include "news/news_errors.h"
#include "news/news_writer.h"
#include "time/date_parse.h"
#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/stamp_text.h"
#include "ui/app_icon.h"
#include "ui/credits.h"
#include "ui/edit_command.h"
#include "ui/error_display.h"
#include "ui/help_text.h"
#include "ui/locale_settings.h"

namespace stampwright {

namespace {

// A wait cursor for the length of a long operation, also when it throws.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }
std::string ToUtf8(const QString& s) { return s.toStdString(); }

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A strip of fixed height at the top of a tab and, below it, a widget that
// takes all the space left when the window is resized.
void StackFilling(QWidget* tab, QWidget* top, QWidget* fill) {
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(fill, 1);
}

}  // namespace

TForm1::TForm1(std::shared_ptr<TDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs ? std::move(dialogs) : std::make_shared<TQtDialogs>()) {
    OpenDialog1 = new TOpenDialog(*dialogs_, this);
    BuildWindow();
    BuildActions();
    BuildMenus();
    BuildStatusBar();
    BuildMainTab();
    BuildHelpTab();
    SetKeyboardOrder();
    ConnectEvents();
    FormCreate();
}

void TForm1::BuildWindow() {
    setWindowTitle(QString::fromUtf8(credits::ApplicationTitle));
    setWindowIcon(AppIcon());
    const bool hasTahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    QFont font = hasTahoma ? QFont(QStringLiteral("Tahoma")) : QApplication::font();
    font.setPointSize(8);
    setFont(font);
    move(317, 202);
    resize(605, 550);
    PageControl1 = new QTabWidget(this);
    PageControl1->setAccessibleName(QStringLiteral("Pages"));
    setCentralWidget(PageControl1);
}

void TForm1::BuildActions() {
    UndoStack1 = new QUndoStack(this);
    const auto action = [this](const QString& text, QList<QKeySequence> keys) {
        auto* a = new QAction(text, this);
        a->setShortcuts(keys);
        addAction(a);
        return a;
    };
    actLoad = action(QStringLiteral("&Load news.txt"), {QKeySequence::Open});
    actSave = action(QStringLiteral("&Save"), {QKeySequence::Save});
    actSaveAs = action(QStringLiteral("Save &As\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    actQuit = action(QStringLiteral("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    actUndo = UndoStack1->createUndoAction(this, QStringLiteral("&Undo"));
    actUndo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    actRedo = UndoStack1->createRedoAction(this, QStringLiteral("&Redo"));
    actRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    addActions({actUndo, actRedo});
}

void TForm1::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({actLoad, actSave, actSaveAs});
    file->addSeparator();
    file->addAction(actQuit);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({actUndo, actRedo});
}

void TForm1::BuildStatusBar() {
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setFont(QApplication::font(StatusBar1));  // the system's status font
    setStatusBar(StatusBar1);
}

void TForm1::BuildMainTab() {
    TabSheet1 = new QWidget;
    BuildPanel();
    BuildListView();
    StackFilling(TabSheet1, Panel1, ListView1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Main"));
}

void TForm1::BuildPanel() {
    Panel1 = new QWidget(TabSheet1);
    Panel1->setFixedHeight(57);
    btnLoad = new QPushButton(QStringLiteral("Load news.txt"), Panel1);
    btnLoad->setGeometry(8, 16, 97, 25);
    btnSave = new QPushButton(QStringLiteral("Save"), Panel1);
    btnSave->setGeometry(120, 17, 97, 25);
    // Plain text: the path is shown exactly, an "&" included.
    FNameLabel = PlainLabel(QStringLiteral("Filename"), Panel1);
    FNameLabel->move(232, 24);
    FNameLabel->adjustSize();
}

void TForm1::BuildListView() { ListView1 = new TListView(TabSheet1); }

void TForm1::BuildHelpTab() {
    TabSheet2 = new QWidget;
    BuildConverterGroup();
    BuildMemo();
    StackFilling(TabSheet2, GroupBox1, Memo1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Help, etc"));
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::BuildConverterGroup() {
    GroupBox1 = new QGroupBox(QStringLiteral(" Debug stuff : Convert: "), TabSheet2);
    GroupBox1->setFixedHeight(89);
    Label4 = PlainLabel(QStringLiteral("Datetime"), GroupBox1);
    Label4->move(24, 24);
    Edit2 = new QLineEdit(QStringLiteral("Edit2"), GroupBox1);
    Edit2->setGeometry(80, 21, 129, 21);
    Edit2->setAccessibleName(Label4->text());
    Button1 = new QPushButton(QStringLiteral("to unix time"), GroupBox1);
    Button1->setGeometry(228, 19, 75, 25);
    Edit3 = new QLineEdit(QStringLiteral("unix value"), GroupBox1);
    Edit3->setGeometry(320, 21, 121, 21);
    Edit3->setAccessibleName(QStringLiteral("Unix value"));
    Label2 = PlainLabel(QStringLiteral("Unix time"), GroupBox1);
    Label2->move(24, 60);
    Edit1 = new QLineEdit(QStringLiteral("1067508039"), GroupBox1);
    Edit1->setGeometry(80, 56, 129, 21);
    Edit1->setAccessibleName(Label2->text());
    Button2 = new QPushButton(QStringLiteral("to datetime"), GroupBox1);
    Button2->setGeometry(228, 54, 75, 25);
    Label3 = PlainLabel(QStringLiteral("Date / time"), GroupBox1);
    Label3->move(324, 58);
    for (QLabel* label : {Label4, Label2, Label3}) label->adjustSize();
}

void TForm1::BuildMemo() {
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(HelpText());
    Memo1->setAccessibleName(QStringLiteral("Help"));
}

void TForm1::SetKeyboardOrder() {
    setTabOrder(btnLoad, btnSave);
    setTabOrder(btnSave, ListView1);
    setTabOrder(Edit2, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Edit3);
    setTabOrder(Edit3, Memo1);
}

template <typename Sender, typename Signal, typename... Args>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)(Args...)) {
    connect(sender, signal, this, [this, handler](Args... args) { RunHandler([&] { (this->*handler)(args...); }); });
}

void TForm1::ConnectEvents() {
    connect(btnLoad, &QPushButton::clicked, actLoad, &QAction::trigger);
    connect(btnSave, &QPushButton::clicked, actSave, &QAction::trigger);
    Bind(actLoad, &QAction::triggered, &TForm1::btnLoadClick);
    Bind(actSave, &QAction::triggered, &TForm1::btnSaveClick);
    Bind(actSaveAs, &QAction::triggered, &TForm1::SaveAsClick);
    connect(actQuit, &QAction::triggered, this, &QWidget::close);
    connect(UndoStack1, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    Bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    Bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    Bind(ListView1, &TListView::DblClick, &TForm1::ListView1DblClick);
    Bind(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, &TForm1::ListView1ColumnClick);
    // The count follows every change of the list, emptying it included.
    TArticleModel* model = &ListView1->Model();
    Bind(model, &QAbstractItemModel::modelReset, &TForm1::ListView1Change);
    Bind(model, &QAbstractItemModel::dataChanged, &TForm1::ListView1Change);
    Bind(model, &QAbstractItemModel::layoutChanged, &TForm1::ListView1Change);
    Bind(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, &TForm1::ListView1Change);
}

void TForm1::FormCreate() {
    Edit2->setText(FromUtf8(DateTimeText(LocalNow())));
    StatusBar1->Panels(1)->setText(QStringLiteral("Freeware written by ") + QString::fromUtf8(credits::AuthorName) +
                                   QStringLiteral(": ") + QString::fromUtf8(credits::AuthorContact));
}

void TForm1::btnLoadClick() {
    if (!MaybeSave()) return;
    UndoStack1->clear();  // its records point into the rows about to go
    ListView1->Model().Clear();
    if (!OpenDialog1->Execute()) return;
    WaitCursor wait;
    try {
        ListView1->Model().Load(OpenDialog1->FileName(), CurrentRegionalSettings());
    } catch (...) {
        ShowFileName();  // reading may stop at a bad stamp after the file was read
        throw;
    }
    ShowFileName();
}

void TForm1::btnSaveClick() {
    if (ListView1->Items().Count() == 0) {
        dialogs_->ShowMessage(this, QStringLiteral("Cannot save empty list"));
        return;
    }
    SaveTo(ListView1->Model().Document().Path());
}

void TForm1::SaveAsClick() {
    if (ListView1->Items().Count() == 0) {
        dialogs_->ShowMessage(this, QStringLiteral("Cannot save empty list"));
        return;
    }
    const QString current = ListView1->Model().Document().Path();
    const std::optional<QString> chosen = dialogs_->SaveFile(this, current.isEmpty() ? OpenDialog1->FileName() : current);
    if (chosen) SaveTo(*chosen);
}

bool TForm1::SaveTo(const QString& path) {
    const TNewsDocument& document = ListView1->Model().Document();
    if (path == document.Path() && document.ChangedOnDisk() &&
        !dialogs_->AskOverwrite(this, path, !document.ExistsOnDisk()))
        return false;
    WaitCursor wait;
    const SaveReport report = ListView1->Model().SaveAs(path);
    UndoStack1->setClean();
    ShowFileName();
    ShowBackupNote(path, report.backup);
    return true;
}

bool TForm1::MaybeSave() {
    if (UndoStack1->isClean()) return true;
    const QString name = QFileInfo(ListView1->Model().Document().Path()).fileName();
    switch (dialogs_->AskSaveChanges(this, name)) {
    case TUnsavedAnswer::Discard:
        return true;
    case TUnsavedAnswer::Cancel:
        return false;
    case TUnsavedAnswer::Save:
        break;
    }
    bool saved = false;
    RunHandler([&] {
        if (ListView1->Items().Count() == 0)
            dialogs_->ShowMessage(this, QStringLiteral("Cannot save empty list"));
        else
            saved = SaveTo(ListView1->Model().Document().Path());
    });
    return saved;
}

void TForm1::ShowFileName() {
    const QString path = ListView1->Model().Document().Path();
    if (path.isEmpty()) return;
    FNameLabel->setText(path);
    FNameLabel->adjustSize();
    setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*] \u2014 ") +
                   QString::fromUtf8(credits::ApplicationTitle));
}

void TForm1::ShowBackupNote(const QString& path, const BackupResult& backup) {
    const QString name = QFileInfo(BackupPath(path)).fileName();
    QString why;
    switch (backup.kind) {
    case BackupResult::TakenByFolder:
        why = name + QStringLiteral(" is a folder");
        break;
    case BackupResult::TakenByLink:
        why = name + QStringLiteral(" is a symbolic link");
        break;
    case BackupResult::TakenByOther:
        why = name + QStringLiteral(" is not a regular file");
        break;
    case BackupResult::Failed:
        why = name + QStringLiteral(" could not be made (") +
              QString::fromLocal8Bit(SystemErrorText(std::strerror(backup.error))) + u')';
        break;
    default:
        StatusBar1->clearMessage();
        return;
    }
    StatusBar1->showMessage(QStringLiteral("Saved; no backup: ") + why + u'.');
}

void TForm1::ListView1DblClick() {
    const int row = ListView1->SelectedRow();
    if (row < 0) return;
    const QString caption = ListView1->Model().data(ListView1->Model().index(row, 0), Qt::DisplayRole).toString();
    const std::optional<QString> entered =
        dialogs_->InputQuery(this, QStringLiteral("Change date"), QStringLiteral("Edit date/time"), caption);
    if (!entered) return;  // a cancelled dialog changes nothing
    // Compare as shown, so that a caption shown as Latin-1 counts as unchanged.
    const std::string text = *entered == caption ? std::string(ListView1->Items()[static_cast<std::size_t>(row)].Caption())
                                                 : ToUtf8(*entered);
    WaitCursor wait;
    TArticleModel& model = ListView1->Model();
    TNewsDocument::DateEdit edit = model.Rearrange([&](TNewsDocument& document) {
        return document.SetRowDate(static_cast<std::size_t>(row), text, CurrentRegionalSettings(), CurrentYear());
    });
    if (edit.record) UndoStack1->push(new TEditCommand(model, std::move(*edit.record), QStringLiteral("Change date")));
    if (!edit.ok) dialogs_->ShowMessage(this, QStringLiteral("The date/time format you have entered is not valid."));
}

void TForm1::IndexFilesListSort() {
    TArticleModel& model = ListView1->Model();
    std::optional<EditRecord> record = model.Rearrange([](TNewsDocument& document) { return document.Sort(); });
    if (record) UndoStack1->push(new TEditCommand(model, std::move(*record), QStringLiteral("Sort")));
}

void TForm1::ListView1Change() {
    StatusBar1->Panels(0)->setText(QString::number(ListView1->Items().Count()) + QStringLiteral(" items in news.txt"));
}

void TForm1::ListView1ColumnClick(int) {}

void TForm1::Button1Click() {
    const std::int64_t stamp = DateTimeToStamp(ParseDateTimeText(ToUtf8(Edit2->text())));
    Edit3->setText(FromUtf8(StampNumberText(stamp)));
}

void TForm1::Button2Click() {
    const std::int32_t stamp = ParseStampText(ToUtf8(Edit1->text()));
    Label3->setText(FromUtf8(DateTimeText(StampToDateTime(stamp))));
    Label3->adjustSize();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReloadRegionalSettings();
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (MaybeSave())
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {  // the designed size is the outer size, frame included
        placed_ = true;
        const QSize frame = frameGeometry().size() - size();
        if (frame.isValid() && !frame.isEmpty()) resize(QSize(605, 550) - frame);
    }
}

}  // namespace stampwright
