#include "ui/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QScrollBar>
#include <QSizeGrip>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/stamp_conversion.h"
#include "time/stamp_text.h"
#include "app/command_rules.h"
#include "app/count_text.h"
#include "ui/app_icon.h"
#include "ui/bidi_text.h"
#include "ui/converter.h"
#include "ui/credits.h"
#include "ui/date_questions.h"
#include "ui/display_text.h"
#include "ui/error_display.h"
#include "ui/help_text.h"
#include "ui/locale_settings.h"
#include "ui/tab_list_accessible.h"

namespace stampwright {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A button of its designed width, or wider when its text needs it.
QPushButton* DesignButton(const QString& text, int designWidth, QWidget* parent) {
    return new TFittingButton(text, designWidth, parent);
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
    settings_ = new TSettings(this);
    Zones1 = std::make_unique<TZoneMemory>(*settings_);
    Session1 = new TNewsSession(this);
    DateQuestions1 = std::make_unique<TWindowDateQuestions>(*this, *dialogs_, [this] { RefuseIncompleteList(); });
    Dates1 = std::make_unique<TDateEditFlow>(*Session1, *DateQuestions1,
                                             [this](RowIndexes rows) { ListView1->ShowRows(std::move(rows)); });
    OpenDialog1 = new TOpenDialog(*dialogs_, this);
    setAcceptDrops(true);
    BuildWindow();
    BuildActions();
    BuildMenus();
    BuildStatusBar();
    BuildMainTab();
    BuildHelpTab();
    BuildFileFlow();
    BuildFileWatch();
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
    // Qt would name the tab list after its current tab.
    InstallTabListAccessible();
    PageControl1->tabBar()->setAccessibleName(tr("Pages"));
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
    actOpenServer = action(tr("&Open from Server\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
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
    file->addActions({actLoad, actOpenServer});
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
    QMenu* view = menuBar()->addMenu(tr("&View"));
    BuildZoneMenu(view);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    actAbout = help->addAction(tr("&About Quorvel Stampwright"));
    // A menu is named as its entry in the bar; Qt names only the entry.
    for (QMenu* menu : {file, RecentMenu, edit, view, help}) menu->setAccessibleName(QString(menu->title()).remove(u'&'));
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
    // Shown as well as read: a screen reader reads the panel's text as its name.
    StatusBar1->SetCountText(tr("No file loaded"));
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
    BuildZonePanel();
}

void TForm1::BuildMainTab() {
    TabSheet1 = new QWidget;
    BuildPanel();
    BuildListView();
    BuildFindBar();
    BuildIncompleteBar();
    ChangedBar1 = new TChangedBar(TabSheet1);
    StackFilling(TabSheet1, {Panel1, ChangedBar1, IncompleteBar1, FindBar1}, ListView1);
    // Below the list, beside the status bar's count: what the last save could not do.
    SaveNote1 = new TSaveNoteBar(TabSheet1);
    TabSheet1->layout()->addWidget(SaveNote1);
    PageControl1->addTab(TabSheet1, tr("Main"));
}

void TForm1::BuildPanel() {
    Panel1 = new QWidget(TabSheet1);
    Panel1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Panel1->setMinimumHeight(57);  // the designed height, or more for a larger font
    btnLoad = DesignButton(tr("&Load news.txt"), 97, Panel1);
    btnSave = DesignButton(tr("&Save"), 97, Panel1);
    btnLoad->setAccessibleDescription(tr("Opens a news file and lists its articles"));
    btnSave->setAccessibleDescription(tr("Writes the changed dates back to the file"));
    // Plain text: the path is shown exactly, an "&" included.
    FNameLabel = new TShortenedLabel(tr("Filename"), Panel1);
    FNameLabel->setText(FNameLabel->text());
    FNameLabel->setAccessibleDescription(tr("The loaded file"));
    // The designed strip: 8 px in, the buttons 15 px apart, the name 15 px
    // after them; 16 px above and below, 57 px high at the designed font.
    auto* strip = new QHBoxLayout(Panel1);
    strip->setContentsMargins(8, 16, 8, 16);
    strip->setSpacing(15);
    strip->addWidget(btnLoad);
    strip->addWidget(btnSave);
    strip->addWidget(FNameLabel, 1);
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
    GroupBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    GroupBox1->setMinimumHeight(89);  // the designed height, or more for a larger font
    Label4 = PlainLabel(tr("Datetime"), GroupBox1);
    Edit2 = new TFittingEdit(QStringLiteral("Edit2"), 129, GroupBox1);
    Edit2->setAccessibleName(Label4->text());
    Label4->setBuddy(Edit2);
    Button1 = DesignButton(tr("to &unix time"), 75, GroupBox1);
    Edit3 = new TFittingEdit(tr("unix value"), 121, GroupBox1);
    Edit3->setAccessibleName(tr("Unix value"));
    Edit3->setAccessibleDescription(tr("The Unix time of the date in Datetime"));
    Button1->setAccessibleDescription(tr("Converts the date in Datetime to a Unix time"));
    Label2 = PlainLabel(tr("Unix time"), GroupBox1);
    Edit1 = new TFittingEdit(QStringLiteral("1067508039"), 129, GroupBox1);
    Edit1->setAccessibleName(Label2->text());
    Label2->setBuddy(Edit1);
    Button2 = DesignButton(tr("to &datetime"), 75, GroupBox1);
    Label3 = PlainLabel(tr("Date / time"), GroupBox1);
    // Its caption stays while its text becomes an answer, which goes to the description.
    Label3->setAccessibleName(Label3->text());
    Button2->setAccessibleDescription(tr("Converts the Unix time to a date"));
    // The designed two rows of four columns, 24 px in; each column as wide as
    // its widest control, so a longer translation moves the next along.
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(24, 6, 16, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(9);
    QWidget* const rows[2][4] = {{Label4, Edit2, Button1, Edit3}, {Label2, Edit1, Button2, Label3}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) grid->addWidget(rows[r][c], r, c);
    grid->setColumnStretch(4, 1);  // the rest of a wider window stays empty on the far side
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
    QWidget* const order[] = {btnLoad, btnSave, ChangedBar1->btnMerge, ChangedBar1->btnReload, ChangedBar1->btnKeep,
                              IncompleteBar1->btnOpenInEditor, IncompleteBar1->btnReload,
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
    Bind(actOpenServer, &QAction::triggered, &TForm1::OpenFromServerClick);
    Bind(actSave, &QAction::triggered, &TForm1::btnSaveClick);
    Bind(actSaveAs, &QAction::triggered, &TForm1::SaveAsClick);
    Bind(actReload, &QAction::triggered, &TForm1::ReloadClick);
    Bind(actAbout, &QAction::triggered, &TForm1::AboutClick);
    connect(IncompleteBar1->btnReload, &QPushButton::clicked, actReload, &QAction::trigger);
    Bind(IncompleteBar1->btnOpenInEditor, &QPushButton::clicked, &TForm1::OpenInEditorClick);
    Bind(actUndo, &QAction::triggered, &TForm1::UndoClick);
    Bind(actRedo, &QAction::triggered, &TForm1::RedoClick);
    connect(actQuit, &QAction::triggered, this, &QWidget::close);
    connect(Session1, &TNewsSession::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    // The last save's note speaks of the list as saved: any edit, undo or load ends it.
    connect(Session1, &TNewsSession::cleanChanged, SaveNote1, [this](bool clean) {
        if (!clean) SaveNote1->Show(QString());
    });
    connect(Session1, &TNewsSession::rowsReplaced, SaveNote1, [this] { SaveNote1->Show(QString()); });
    connect(Session1, &TNewsSession::stepMade, SaveNote1, [this] { SaveNote1->Show(QString()); });
    Bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    Bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    Bind(ListView1, &TListView::DblClick, &TForm1::ListView1DblClick);
    Bind(ListView1, &TListView::EditKey, &TForm1::ListView1DblClick);
    Bind(ListView1, &TListView::ContextMenu, &TForm1::ListView1ContextMenu);
    Bind(actChangeDate, &QAction::triggered, &TForm1::ListView1DblClick);
    Bind(actSetNow, &QAction::triggered, &TForm1::SetNowClick);
    Bind(actShiftDates, &QAction::triggered, &TForm1::ShiftDatesClick);
    Bind(actCopy, &QAction::triggered, &TForm1::CopyClick);
    Bind(actZoneUtc, &QAction::triggered, &TForm1::ZoneUtcClick);
    Bind(actZoneLocal, &QAction::triggered, &TForm1::ZoneLocalClick);
    Bind(actZoneOther, &QAction::triggered, &TForm1::ZoneOtherClick);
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
    const TCommandRules can = TCommandRules::For(*Session1, ListView1->SelectedRow() >= 0);
    for (QAction* a : {actSave, actSaveAs}) {
        a->setEnabled(can.save);
        a->setStatusTip(can.incomplete);
    }
    btnSave->setEnabled(can.save);
    btnSave->setStatusTip(can.incomplete);
    btnSave->setToolTip(can.incomplete);
    actReload->setEnabled(can.reload);
    for (QWidget* w : std::initializer_list<QWidget*>{btnLoad, RecentMenu}) w->setEnabled(can.open);
    for (QAction* a : {actLoad, actOpenServer}) a->setEnabled(can.open);
    for (QAction* a : {actChangeDate, actSetNow, actShiftDates}) {
        a->setEnabled(can.editRows);
        a->setStatusTip(can.incomplete);
    }
    actCopy->setEnabled(can.copy);
    for (QAction* a : {actFind, actFindNext, actFindPrevious}) a->setEnabled(can.find);
    UpdateHistoryCommands();
}

void TForm1::UpdateHistoryCommands() {
    // One pattern a command, so that each language puts the step's name where it belongs.
    const auto update = [](QAction* a, const QString& bare, const QString& pattern, bool can, const QString& step) {
        a->setEnabled(can);
        a->setText(can && !step.isEmpty() ? pattern.arg(step) : bare);
    };
    const TCommandRules can = TCommandRules::For(*Session1, false);
    update(actUndo, tr("&Undo"), tr("&Undo %1"), can.undo, Session1->UndoText());
    update(actRedo, tr("&Redo"), tr("&Redo %1"), can.redo, Session1->RedoText());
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
    ShowZone();  // the converter's date: the present moment in the zone
    StatusBar1->Panels(1)->setText(
        tr("Freeware written by %1: %2")
            .arg(QString::fromUtf8(credits::AuthorName), QString::fromUtf8(credits::AuthorContact)));
}

void TForm1::ListView1DblClick() {
    const int row = ListView1->SelectedRow();
    if (row < 0) return;
    TArticleModel& model = ListView1->Model();
    const QString shown = model.data(model.index(row, 0), Qt::DisplayRole).toString();
    Dates1->ChangeDate(static_cast<std::size_t>(row), shown, DateSetup());
}

void TForm1::SetNowClick() { Dates1->SetToNow(ListView1->SelectedRows(), DateSetup()); }

void TForm1::ShiftDatesClick() { Dates1->Shift(ListView1->SelectedRows(), DateSetup()); }

TDateEditFlow::Setup TForm1::DateSetup() const { return {zone_, CurrentRegionalSettings(), CurrentYear()}; }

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

void TForm1::IndexFilesListSort() { Dates1->Sort(); }

void TForm1::ListView1Change() {
    if (Session1->Busy()) return;  // the panel tells the work's progress meanwhile
    const int count = static_cast<int>(ListView1->Items().Count());  // the list holds no more than an int counts
    QString name = QFileInfo(Session1->Path()).fileName();
    // The panel widens for its text: a long name gives way in its middle, not the window.
    constexpr qsizetype kLongestName = 32;
    if (name.size() > kLongestName) name = name.left(kLongestName / 2) + u'\u2026' + name.right(kLongestName / 2);
    StatusBar1->SetCountText(name.isEmpty() || name == QLatin1String("news.txt")
                                 ? WithCount(tr("%1 items in news.txt", nullptr, count), count)
                                 : WithCount(tr("%1 items in %2", nullptr, count), count).arg(Isolated(name)));
}

void TForm1::ListView1ColumnClick(int) {}

void TForm1::Button1Click() {
    const std::int64_t wall = WallSecondsOfDate(Edit2->text(), CurrentRegionalSettings(), CurrentYear());
    bool again = false;
    if (const std::optional<std::int64_t> stamp = Dates1->MomentIn(zone_, wall, again))
        Edit3->setText(FromUtf8(StampNumberText(*stamp)));
}

void TForm1::Button2Click() {
    const QString date = DateTextOfStamp(Edit1->text(), zone_, CurrentRegionalSettings(), CurrentYear());
    Label3->setText(Isolated(date));
    Label3->setAccessibleDescription(date);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReloadRegionalSettings();
    if (event->type() == QEvent::ActivationChange && Watch1 && isActiveWindow()) Watch1->Resume();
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

bool TForm1::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    // Grown for its contents (a bar shown, a longer text): kept on its screen.
    if (event->type() == QEvent::LayoutRequest && placed_) QTimer::singleShot(0, this, &TForm1::KeepOnScreen);
    return done;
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
