#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QSettings>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLocale>
#include <QScopeGuard>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QScrollBar>
#include <QSizeGrip>
#include <QVBoxLayout>

#include <algorithm>

#include "news/date_edit.h"
#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/stamp_conversion.h"
#include "ui/app_icon.h"
#include "ui/bidi_text.h"
#include "ui/converter.h"
#include "ui/credits.h"
#include "ui/display_text.h"
#include "ui/error_display.h"
#include "ui/help_text.h"
#include "ui/locale_settings.h"
#include "ui/wait_cursor.h"

namespace stampwright {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }
std::string ToUtf8(const QString& s) { return s.toStdString(); }

void ShowUnorderedMessage(TDialogs& dialogs, QWidget* parent) {
    dialogs.ShowMessage(parent, QCoreApplication::translate("stampwright::TForm1", "The date/time format you have entered is not valid."),
                        QCoreApplication::translate("stampwright::TForm1", "A line of the file could not be read, so the list cannot be put "
                                       "in order. Correct the file and load it again."));
}

NewStamp ShiftedBy(std::int64_t offset) {
    return [offset](std::int64_t stamp) { return stamp + offset; };
}


// What a shift would do, shown in the dialog while the offset is typed.
QString ShiftPreviewText(const StampChangeCheck& check, const RegionalSettings& settings, int currentYear) {
    const int n = static_cast<int>(check.outOfRange);
    if (n > 0)
        return (n == 1 ? QCoreApplication::translate("stampwright::TForm1", "1 article would get a date outside the range that a news file can hold, the first at row %1.")
                       : QCoreApplication::translate("stampwright::TForm1", "%n articles would get a date outside the range that a news file can hold, the first at row %1.", nullptr, n))
            .arg(check.firstOutOfRange + 1);
    if (check.count == 0) return QString();
    const auto text = [&](std::int64_t stamp) {
        return Isolated(FromUtf8(DateTimeText(StampToDateTime(stamp), settings, currentYear)));
    };
    if (check.count == 1)
        return QCoreApplication::translate("stampwright::TForm1", "Changes 1 article: its new date is %1.").arg(text(check.earliest));
    const int count = static_cast<int>(check.count);
    return QCoreApplication::translate("stampwright::TForm1", "Changes %n articles: the new dates run from %1 to %2.", nullptr, count)
        .arg(text(check.earliest), text(check.latest));
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Keeps the designed columns of a fixed layout where their texts fit; a
// longer text (a translation's) widens its label or button, and pushes the
// columns after it along in every row.
void FitColumns(std::initializer_list<std::initializer_list<QWidget*>> rows, std::initializer_list<int> designed) {
    int next = 0;
    for (std::size_t column = 0; column < designed.size(); ++column) {
        const int left = std::max(designed.begin()[column], next);
        for (const auto& row : rows) {
            QWidget* w = row.begin()[column];
            int width = w->width(), needed = width + 4;
            if (auto* label = qobject_cast<QLabel*>(w)) {  // a label's text may run up to the next column
                needed = label->fontMetrics().horizontalAdvance(label->text());
                width = std::max(width, needed);
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
                if (text + 8 > width) width = std::max(width, button->sizeHint().width());
                needed = width + 4;
            }
            w->setGeometry(left, w->y(), width, w->height());
            next = std::max(next, left + needed);
        }
    }
}

// Strips of fixed height at the top of a tab and, below them, a widget that
// takes all the space left when the window is resized.
void StackFilling(QWidget* tab, std::initializer_list<QWidget*> top, QWidget* fill) {
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* strip : top) layout->addWidget(strip);
    layout->addWidget(fill, 1);
}

}  // namespace

TForm1::TForm1(std::shared_ptr<TDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs ? std::move(dialogs) : std::make_shared<TQtDialogs>()) {
    settings_ = new QSettings(this);
    Session1 = new TNewsSession(this);
    UndoStack1 = &Session1->History();
    OpenDialog1 = new TOpenDialog(*dialogs_, this);
    setAcceptDrops(true);
    BuildWindow();
    BuildActions();
    BuildMenus();
    BuildStatusBar();
    BuildMainTab();
    BuildHelpTab();
    SetKeyboardOrder();
    ConnectEvents();
    RestoreSettings();
    FormCreate();
    UpdateCommands();
}

TForm1::~TForm1() = default;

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
    PageControl1->setAccessibleName(tr("Pages"));
    setCentralWidget(PageControl1);
}

void TForm1::BuildActions() {
    const auto action = [this](const QString& text, QList<QKeySequence> keys) {
        auto* a = new QAction(text, this);
        a->setShortcuts(keys);
        addAction(a);
        return a;
    };
    actLoad = action(tr("&Load news.txt"), {QKeySequence::Open});
    actSave = action(tr("&Save"), {QKeySequence::Save});
    actSaveAs = action(tr("Save &As\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // No two entries of one menu share a letter: Open &Recent has the R.
    actReload = action(tr("R&eload"), {QKeySequence(Qt::Key_F5)});
    actQuit = action(tr("&Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // Their texts and states follow the session's history (UpdateHistoryCommands).
    actUndo = action(tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    actRedo = action(tr("&Redo"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    actChangeDate = new QAction(tr("Change &date\u2026"), this);  // &Copy has the C
    // The list's own key, shown in the menus; Enter works there too.
    actChangeDate->setShortcut(QKeySequence(Qt::Key_F2));
    actChangeDate->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actSetNow = new QAction(tr("Set to no&w"), this);  // Find &Next has the N
    actShiftDates = new QAction(tr("S&hift dates\u2026"), this);
    actShiftDates->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(actShiftDates);
    actFind = action(tr("&Find\u2026"), {QKeySequence::Find});
    actFindNext = action(tr("Find &Next"), {QKeySequence::FindNext});
    actFindPrevious = action(tr("Find Pre&vious"), {QKeySequence::FindPrevious});
    actCopy = new QAction(tr("&Copy"), this);
    actCopy->setShortcut(QKeySequence::Copy);
    actCopy->setShortcutContext(Qt::WidgetWithChildrenShortcut);  // the list's own; the edits copy their text
}

void TForm1::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(actLoad);
    RecentMenu = file->addMenu(tr("Open &Recent"));
    connect(RecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
    file->addActions({actReload, actSave, actSaveAs});
    file->addSeparator();
    file->addAction(actQuit);
    menuBar()->setAccessibleName(tr("Menu bar"));
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({actUndo, actRedo});
    edit->addSeparator();
    edit->addActions(RowActions());
    edit->addSeparator();
    edit->addActions({actFind, actFindNext, actFindPrevious});
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    actAbout = help->addAction(tr("&About Quorvel Stampwright"));
    // A menu is named as its entry in the bar; Qt names only the entry.
    for (QMenu* menu : {file, RecentMenu, edit, help}) menu->setAccessibleName(QString(menu->title()).remove(u'&'));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setAccessibleName(tr("Article menu"));
    PopupMenu1->addActions(RowActions());
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(actFind);

}

QList<QAction*> TForm1::RowActions() const { return {actChangeDate, actSetNow, actShiftDates, actCopy}; }

void TForm1::BuildStatusBar() {
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setFont(QApplication::font(StatusBar1));  // the system's status font
    setStatusBar(StatusBar1);
    StatusBar1->setAccessibleName(tr("Status bar"));
    // Until a load gives it a text, the count panel is named for what it will show.
    StatusBar1->Panels(0)->setAccessibleName(tr("No file loaded"));
    StatusBar1->Panels(0)->setAccessibleDescription(tr("The number of articles, or how far a load has come"));
    if (auto* grip = StatusBar1->findChild<QSizeGrip*>()) {
        grip->setAccessibleName(tr("Size grip"));
        grip->setAccessibleDescription(tr("Drag to resize the window"));
    }
    // Shown while a long load or shift runs.
    ProgressBar1 = new QProgressBar(StatusBar1);
    ProgressBar1->setAccessibleName(tr("Progress"));
    ProgressBar1->setMaximumWidth(160);
    ProgressBar1->setTextVisible(false);
    btnCancelLoad = new QPushButton(tr("Cancel"), StatusBar1);
    btnCancelLoad->setAccessibleDescription(tr("Stops reading the file and keeps the list as it was (Esc)"));
    StatusBar1->addPermanentWidget(ProgressBar1);
    StatusBar1->addPermanentWidget(btnCancelLoad);
    ProgressBar1->hide();
    btnCancelLoad->hide();
}

void TForm1::BuildMainTab() {
    TabSheet1 = new QWidget;
    BuildPanel();
    BuildListView();
    BuildFindBar();
    BuildIncompleteBar();
    StackFilling(TabSheet1, {Panel1, IncompleteBar1, FindBar1}, ListView1);
    PageControl1->addTab(TabSheet1, tr("Main"));
}

void TForm1::BuildPanel() {
    Panel1 = new QWidget(TabSheet1);
    Panel1->setFixedHeight(57);
    btnLoad = new QPushButton(tr("&Load news.txt"), Panel1);
    btnLoad->setGeometry(8, 16, 97, 25);
    btnSave = new QPushButton(tr("&Save"), Panel1);
    btnSave->setGeometry(120, 17, 97, 25);
    btnLoad->setAccessibleDescription(tr("Opens a news file and lists its articles"));
    btnSave->setAccessibleDescription(tr("Writes the changed dates back to the file"));
    // Plain text: the path is shown exactly, an "&" included.
    FNameLabel = new TPathLabel(tr("Filename"), Panel1);
    FNameLabel->move(232, 24);
    FNameLabel->setText(FNameLabel->text());
    FNameLabel->setAccessibleDescription(tr("The loaded file"));
}

void TForm1::BuildListView() {
    ListView1 = new TListView(Session1, TabSheet1);
    ListView1->addActions({actChangeDate, actCopy});
    ListView1->setAccessibleDescription(tr("Press Enter or double-click to change the date of an article"));
}

void TForm1::BuildFindBar() {
    FindBar1 = new TFindBar(Session1, ListView1, TabSheet1);
}

void TForm1::BuildIncompleteBar() {
    IncompleteBar1 = new TIncompleteBar(TabSheet1);
}

void TForm1::BuildHelpTab() {
    TabSheet2 = new QWidget;
    BuildConverterGroup();
    BuildMemo();
    StackFilling(TabSheet2, {GroupBox1}, Memo1);
    PageControl1->addTab(TabSheet2, tr("Help, etc"));
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::BuildConverterGroup() {
    GroupBox1 = new QGroupBox(tr(" Debug stuff : Convert: "), TabSheet2);
    GroupBox1->setFixedHeight(89);
    Label4 = PlainLabel(tr("Datetime"), GroupBox1);
    Label4->move(24, 24);
    Edit2 = new QLineEdit(QStringLiteral("Edit2"), GroupBox1);
    Edit2->setGeometry(80, 21, 129, 21);
    Edit2->setAccessibleName(Label4->text());
    Label4->setBuddy(Edit2);
    Button1 = new QPushButton(tr("to &unix time"), GroupBox1);
    Button1->setGeometry(228, 19, 75, 25);
    Edit3 = new QLineEdit(tr("unix value"), GroupBox1);
    Edit3->setGeometry(320, 21, 121, 21);
    Edit3->setAccessibleName(tr("Unix value"));
    Edit3->setAccessibleDescription(tr("The Unix time of the date in Datetime"));
    Button1->setAccessibleDescription(tr("Converts the date in Datetime to a Unix time"));
    Label2 = PlainLabel(tr("Unix time"), GroupBox1);
    Label2->move(24, 60);
    Edit1 = new QLineEdit(QStringLiteral("1067508039"), GroupBox1);
    Edit1->setGeometry(80, 56, 129, 21);
    Edit1->setAccessibleName(Label2->text());
    Label2->setBuddy(Edit1);
    Button2 = new QPushButton(tr("to &datetime"), GroupBox1);
    Button2->setGeometry(228, 54, 75, 25);
    Label3 = PlainLabel(tr("Date / time"), GroupBox1);
    // Its caption stays while its text becomes an answer, which goes to the description.
    Label3->setAccessibleName(Label3->text());
    Button2->setAccessibleDescription(tr("Converts the Unix time to a date"));
    Label3->move(324, 58);
    for (QLabel* label : {Label4, Label2, Label3}) label->adjustSize();
    FitColumns({{Label4, Edit2, Button1, Edit3}, {Label2, Edit1, Button2, Label3}}, {24, 80, 228, 320});
}

void TForm1::BuildMemo() {
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(HelpText());
    Memo1->setAccessibleName(tr("Help"));
    Memo1->verticalScrollBar()->setAccessibleName(tr("Vertical scroll bar"));
    Memo1->horizontalScrollBar()->setAccessibleName(tr("Horizontal scroll bar"));
}

// The window's visual order: the strip, the bars above the list while they
// show, then the list.
void TForm1::SetKeyboardOrder() {
    QWidget* const order[] = {btnLoad, btnSave, IncompleteBar1->btnOpenInEditor, IncompleteBar1->btnReload,
                              FindBar1->FindEdit, FindBar1->btnPrevious, FindBar1->btnNext, FindBar1->btnClose,
                              ListView1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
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
    Bind(actReload, &QAction::triggered, &TForm1::ReloadClick);
    Bind(actAbout, &QAction::triggered, &TForm1::AboutClick);
    connect(IncompleteBar1->btnReload, &QPushButton::clicked, actReload, &QAction::trigger);
    Bind(IncompleteBar1->btnOpenInEditor, &QPushButton::clicked, &TForm1::OpenInEditorClick);
    Bind(actUndo, &QAction::triggered, &TForm1::UndoClick);
    Bind(actRedo, &QAction::triggered, &TForm1::RedoClick);
    connect(actQuit, &QAction::triggered, this, &QWidget::close);
    connect(UndoStack1, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    Bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    Bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    Bind(ListView1, &TListView::DblClick, &TForm1::ListView1DblClick);
    Bind(ListView1, &TListView::EditKey, &TForm1::ListView1DblClick);
    Bind(ListView1, &TListView::ContextMenu, &TForm1::ListView1ContextMenu);
    Bind(actChangeDate, &QAction::triggered, &TForm1::ListView1DblClick);
    Bind(actSetNow, &QAction::triggered, &TForm1::SetNowClick);
    Bind(actShiftDates, &QAction::triggered, &TForm1::ShiftDatesClick);
    Bind(actCopy, &QAction::triggered, &TForm1::CopyClick);
    connect(actFind, &QAction::triggered, FindBar1, &TFindBar::Open);
    connect(actFindNext, &QAction::triggered, FindBar1, &TFindBar::FindNext);
    connect(actFindPrevious, &QAction::triggered, FindBar1, &TFindBar::FindPrevious);
    Bind(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, &TForm1::ListView1ColumnClick);
    // The count follows every change of the list, emptying it included.
    Bind(Session1, &TNewsSession::rowsReplaced, &TForm1::ListView1Change);
    Bind(Session1, &TNewsSession::rowsRearranged, &TForm1::ListView1Change);
    Bind(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, &TForm1::ListView1Change);
    connect(Session1, &TNewsSession::rowsReplaced, this, &TForm1::UpdateCommands);
    connect(Session1, &TNewsSession::rowsRearranged, this, &TForm1::UpdateCommands);
    connect(Session1, &TNewsSession::historyChanged, this, &TForm1::UpdateHistoryCommands);
    connect(Session1, &TNewsSession::pathChanged, this, &TForm1::ShowFileName);
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TForm1::UpdateCommands);
}

void TForm1::UpdateCommands() {
    // While a file is being read, only what leaves the list alone can act.
    const bool idle = !Session1->Loading();
    const bool loaded = idle && !Session1->Path().isEmpty();
    const bool rows = idle && ListView1->Items().Count() > 0;
    const bool selected = idle && ListView1->SelectedRow() >= 0;
    for (QAction* a : {actSave, actSaveAs, actReload}) a->setEnabled(loaded);
    btnSave->setEnabled(loaded);
    actLoad->setEnabled(idle);
    btnLoad->setEnabled(idle);
    RecentMenu->setEnabled(idle);
    for (QAction* a : RowActions()) a->setEnabled(selected);
    for (QAction* a : {actFind, actFindNext, actFindPrevious}) a->setEnabled(rows);
    UpdateHistoryCommands();
}

void TForm1::UpdateHistoryCommands() {
    // As QUndoStack's own actions say it, but only as far back as the history still reaches.
    // One pattern a command, so that each language puts the step's name where it belongs.
    const auto update = [](QAction* a, const QString& bare, const QString& pattern, bool can, const QString& step) {
        a->setEnabled(can);
        a->setText(can && !step.isEmpty() ? pattern.arg(step) : bare);
    };
    const bool idle = !Session1->Loading();
    update(actUndo, tr("&Undo"), tr("&Undo %1"), idle && Session1->CanUndo(), UndoStack1->undoText());
    update(actRedo, tr("&Redo"), tr("&Redo %1"), idle && Session1->CanRedo(), UndoStack1->redoText());
}

void TForm1::AboutClick() {
    const QString home = QString::fromUtf8(credits::QuorvelAddress);
    dialogs_->ShowAbout(
        this, tr("About Quorvel Stampwright"),
        tr("<h3>Quorvel Stampwright %1</h3><p>Changes the publication dates of the articles in a Quorvel news "
           "file.</p><p>Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may "
           "use it and pass it on freely, at your own risk.</p><p>%2</p><p><a href=\"%3\">%3</a></p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped(), StatusBar1->Panels(1)->text().toHtmlEscaped(),
                 home.toHtmlEscaped()));
}

void TForm1::FormCreate() {
    Edit2->setText(FromUtf8(DateTimeText(LocalNow())));
    StatusBar1->Panels(1)->setText(
        tr("Freeware written by %1: %2")
            .arg(QString::fromUtf8(credits::AuthorName), QString::fromUtf8(credits::AuthorContact)));
}

void TForm1::ListView1DblClick() {
    const int row = ListView1->SelectedRow();
    // While a file is read the list it will replace takes no edit.
    if (row < 0 || Session1->Loading() || RefuseIncompleteList()) return;
    TArticleModel& model = ListView1->Model();
    const QString caption = model.data(model.index(row, 0), Qt::DisplayRole).toString();
    // The row's own date text shows the form to type; a row without one gets today's.
    const QString example = caption.isEmpty() ? FromUtf8(DateTimeText(LocalNow())) : caption;
    QString proposal = caption;
    for (;;) {
        const std::optional<QString> entered = dialogs_->InputQuery(
            this, tr("Change date"), tr("Edit date/time\nFor example: %1").arg(Isolated(example)), proposal);
        if (!entered) return;  // a cancelled dialog changes nothing
        // Compare as shown, so that a caption shown as Latin-1 counts as unchanged.
        const std::string text = *entered == caption ? ListView1->Items().Caption(static_cast<std::size_t>(row))
                                                     : ToUtf8(*entered);
        TNewsDocument::DateEdit edit;
        {
            WaitCursor wait;
            edit = Session1->Rearrange([&](TNewsDocument& document) {
                return document.SetRowDate(static_cast<std::size_t>(row), text, CurrentRegionalSettings(), CurrentYear());
            });
        }
        const DateEditResult result = edit.result;
        Done(std::move(edit), tr("Change date"));
        switch (result) {
        case DateEditResult::Done:
            return;
        case DateEditResult::NotADate:
            dialogs_->ShowMessage(this, tr("The date/time format you have entered is not valid."),
                                  tr("Enter it like %1").arg(Isolated(example)));
            break;
        case DateEditResult::OutOfRange:
            dialogs_->ShowMessage(this, tr("The date is outside the range that a news file can hold."),
                                  tr("A news file holds dates from %1 to %2.")
                                      .arg(Isolated(QStringLiteral("1901-12-13 20:45:52")),
                                           Isolated(QStringLiteral("2038-01-19 03:14:07"))));
            break;
        case DateEditResult::Unordered:
            ShowUnorderedMessage(*dialogs_, this);
            return;
        case DateEditResult::Incomplete:
            RefuseIncompleteList();
            return;
        }
        proposal = *entered;  // asked again, with the text to correct
    }
}

void TForm1::SetNowClick() {
    const RowIndexes rows = ListView1->SelectedRows();
    if (rows.empty() || RefuseIncompleteList()) return;
    if (rows.size() > 1) {
        const std::int64_t now = UnixNow();
        ChangeStamps(rows, [now](std::int64_t) { return now; }, tr("Set to now"));
        return;
    }
    const int row = ListView1->SelectedRow();
    if (row < 0) return;
    TNewsDocument::DateEdit edit = Session1->Rearrange([&](TNewsDocument& document) {
        return document.SetRowStamp(static_cast<std::size_t>(row), UnixNow(), CurrentRegionalSettings(), CurrentYear());
    });
    const DateEditResult result = edit.result;
    Done(std::move(edit), tr("Set to now"));
    if (result == DateEditResult::Unordered) ShowUnorderedMessage(*dialogs_, this);
    if (result == DateEditResult::Incomplete) RefuseIncompleteList();
}

void TForm1::ShiftDatesClick() {
    const RowIndexes rows = ListView1->SelectedRows();
    if (rows.empty() || RefuseIncompleteList()) return;
    const TListItems& items = ListView1->Items();
    const RegionalSettings settings = CurrentRegionalSettings();
    const int year = CurrentYear();
    const auto preview = [&](std::int64_t offset) {
        return ShiftPreviewText(CheckNewStamps(items, rows, ShiftedBy(offset)), settings, year);
    };
    // A shift refused for leaving the file's range asks again, with the offset as typed.
    for (bool again = false;; again = true) {
        const std::optional<std::int64_t> offset =
            dialogs_->AskShift(this, static_cast<int>(rows.size()), preview, again);
        if (!offset || *offset == 0 || ChangeStamps(rows, ShiftedBy(*offset), tr("Shift dates"))) return;
    }
}

bool TForm1::ChangeStamps(const RowIndexes& rows, const NewStamp& newStamp, const QString& what) {
    TNewsDocument::BatchEdit edit;
    {
        WaitCursor wait;
        // Many rows take a moment (a tenth of a second a million here): said before it starts.
        constexpr std::size_t kManyRows = 500000;
        const bool many = rows.size() >= kManyRows;
        if (many) {
            StatusBar1->SetCountText(tr("Changing the dates of %1 articles\u2026").arg(GroupedCount(rows.size(), QLocale::system())));
            ProgressBar1->setRange(0, 0);
            ProgressBar1->show();
            if (QLayout* layout = StatusBar1->layout()) layout->activate();
            StatusBar1->repaint();
        }
        const auto hide = qScopeGuard([&] {
            if (many) ProgressBar1->hide();
        });
        edit = Session1->Rearrange([&](TNewsDocument& document) {
            return document.SetRowStamps(rows, newStamp, CurrentRegionalSettings(), CurrentYear());
        });
    }
    if (edit.record) {
        Push(std::move(*edit.record), what);
        ListView1->scrollTo(ListView1->currentIndex());  // the selection followed its rows
    }
    if (edit.result == DateEditResult::OutOfRange) {
        const StampChangeCheck& c = edit.check;
        const QString first = Isolated(FromUtf8(DateTimeText(StampToDateTime(c.firstOutOfRangeStamp))));
        const int n = static_cast<int>(c.outOfRange);
        dialogs_->ShowMessage(this,
                              n == 1 ? tr("1 article would get a date outside the range that a news file can hold.")
                                     : tr("%n articles would get a date outside the range that a news file can hold.",
                                          nullptr, n),
                              tr("The first is row %1, which would be dated %2. A news file holds dates "
                                 "from %3 to %4. Nothing was changed.")
                                  .arg(QString::number(c.firstOutOfRange + 1), first,
                                       Isolated(QStringLiteral("1901-12-13 20:45:52")),
                                       Isolated(QStringLiteral("2038-01-19 03:14:07"))));
    } else if (edit.result == DateEditResult::Unordered) {
        ShowUnorderedMessage(*dialogs_, this);
    } else if (edit.result == DateEditResult::Incomplete) {
        RefuseIncompleteList();
    }
    return edit.result != DateEditResult::OutOfRange;
}

void TForm1::Done(TNewsDocument::DateEdit&& edit, const QString& what) {
    if (!edit.record) return;
    const int after = static_cast<int>(edit.record->rows.front().after);
    Push(std::move(*edit.record), what);
    ListView1->ShowRow(after);
}

void TForm1::Push(EditRecord&& record, const QString& what) {
    Session1->Push(std::move(record), what, [this](RowIndexes rows) { ListView1->ShowRows(std::move(rows)); });
}

void TForm1::CopyClick() {
    const RowIndexes rows = ListView1->SelectedRows();
    if (rows.empty()) return;
    // Each line decoded on its own, as the list shows it: one Latin-1 line
    // must not turn the UTF-8 ones around it into mojibake.
    QString lines;
    std::string line;
    for (const std::size_t row : rows) {
        if (row != rows.front()) lines += u'\n';
        line.clear();
        StampScratch scratch;
        line.append(ListView1->Items().StampText(row, scratch)).append(ListView1->Items().Tail(row));
        lines += DisplayText(line);
    }
    QGuiApplication::clipboard()->setText(lines);
}

void TForm1::UndoClick() { StepHistory(true); }

void TForm1::RedoClick() { StepHistory(false); }

void TForm1::StepHistory(bool back) { Session1->Step(back); }

void TForm1::ListView1ContextMenu(const QPoint& globalPos) {
    UpdateCommands();
    PopupMenu1->popup(globalPos);
}

void TForm1::IndexFilesListSort() {
    std::optional<EditRecord> record = Session1->Rearrange([](TNewsDocument& document) { return document.Sort(); });
    if (record) Session1->Push(std::move(*record), tr("Sort"));
}

void TForm1::ListView1Change() {
    StatusBar1->SetCountText(tr("%n items in news.txt", nullptr, static_cast<int>(ListView1->Items().Count())));
}

void TForm1::ListView1ColumnClick(int) {}

void TForm1::Button1Click() {
    Edit3->setText(StampTextOfDate(Edit2->text(), CurrentRegionalSettings(), CurrentYear()));
}

void TForm1::Button2Click() {
    const QString date = DateTextOfStamp(Edit1->text(), CurrentRegionalSettings(), CurrentYear());
    Label3->setText(Isolated(date));
    Label3->setAccessibleDescription(date);
    Label3->adjustSize();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReloadRegionalSettings();
    QMainWindow::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        if (!restoreGeometry(settings_->value(QStringLiteral("window/geometry")).toByteArray())) {
            // The first run: the designed size is the outer size, frame included.
            const QSize frame = frameGeometry().size() - size();
            if (frame.isValid() && !frame.isEmpty()) resize(QSize(605, 550) - frame);
        }
        KeepOnScreen();
        // A window manager adds its frame after the window shows: fitted again once it has.
        QTimer::singleShot(300, this, &TForm1::KeepOnScreen);
    }
}

void TForm1::KeepOnScreen() {
    // The screen under the window's middle, or the one it is on: a place
    // remembered from a screen no longer there comes back onto this one.
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen) screen = this->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize outer = frameGeometry().size().boundedTo(area.size());
    if (outer != frameGeometry().size()) resize((outer - frame).expandedTo(minimumSizeHint()));
    const QRect now = frameGeometry();
    const int x = std::clamp(now.x(), area.left(), std::max(area.left(), area.right() + 1 - now.width()));
    const int y = std::clamp(now.y(), area.top(), std::max(area.top(), area.bottom() + 1 - now.height()));
    if (QPoint(x, y) != now.topLeft()) move(x, y);
}

}  // namespace stampwright
