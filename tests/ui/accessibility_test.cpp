// The window as a screen reader sees it, through Qt's accessibility tree:
// every part has a name and the role of what it is, labels are tied to their
// fields, and the find count and the status bar's count are announced.
#include <QAccessible>
#include <QInputDialog>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSizeGrip>
#include <QToolButton>

#include <set>
#include <vector>

#include "ui/shift_dialog.h"
#include "ui/translations.h"
#include "ui/zone_dialog.h"
#include "when_open.h"
#include "window_fixture.h"

// Qt's offscreen platform never turns accessibility on, and while it is off Qt
// drops every event before an update handler sees it; it is turned on here
// through the platform integration, as Qt's own tests do.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace stampwright;

namespace {

// Each interface below the window once, with the way to it for messages.
struct Node {
    QAccessibleInterface* iface;
    QString path;
};

void Walk(QAccessibleInterface* iface, const QString& path, std::vector<Node>& out, std::set<QAccessibleInterface*>& seen) {
    if (!iface || !iface->isValid() || !seen.insert(iface).second) return;
    out.push_back({iface, path});
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child) continue;
        const QObject* o = child->object();
        Walk(child,
             path + " > " + QString::number(i) + ":" + (o ? QString::fromLatin1(o->metaObject()->className()) : "item") +
                 "/" + child->text(QAccessible::Name),
             out, seen);
    }
}

std::vector<Node> Tree(QWidget* window) {
    std::vector<Node> nodes;
    std::set<QAccessibleInterface*> seen;
    Walk(QAccessible::queryAccessibleInterface(window), "window", nodes, seen);
    return nodes;
}

QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString Name(QObject* o) { return Of(o) ? Of(o)->text(QAccessible::Name) : QString("<none>"); }
QString Description(QObject* o) { return Of(o) ? Of(o)->text(QAccessible::Description) : QString("<none>"); }

// Roles a user works with: each must say what it is.
bool Interactive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::MenuItem:
    case QAccessible::MenuBar:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::Grip:
    case QAccessible::ToolBar:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Roles that only hold or lay out others, or a table's cells and headers,
// which speak their own text (an empty cell says nothing wrongly by being empty).
bool MayGoUnnamed(QAccessibleInterface* iface) {
    const QAccessible::Role role = iface->role();
    // Qt's table puts a corner before its header cells, with no widget behind
    // it and no way to name it; it takes no focus and has nothing to say.
    if (role == QAccessible::Pane && !iface->object() && iface->parent() &&
        iface->parent()->role() == QAccessible::Table)
        return true;
    switch (role) {
    case QAccessible::Client:        // a plain widget holding others: a tab's page, the button strip
    case QAccessible::LayeredPane:   // the tab widget's stack of pages
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::Separator:
        return true;
    default:
        return false;
    }
}

// The accessibility events posted while it is installed.
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name, description;
};
std::vector<Heard>* heard = nullptr;

void Record(QAccessibleEvent* event) {
    if (!heard) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    heard->push_back({event->object(), event->type(), iface ? iface->role() : QAccessible::NoRole,
                      iface ? iface->text(QAccessible::Name) : QString(),
                      iface ? iface->text(QAccessible::Description) : QString()});
}

// Records the accessibility events posted while it lives into events.
class Listening {
public:
    explicit Listening(std::vector<Heard>& events) : before_(QAccessible::installUpdateHandler(&Record)) {
        heard = &events;
    }
    ~Listening() {
        QAccessible::installUpdateHandler(before_);
        heard = nullptr;
    }

private:
    QAccessible::UpdateHandler before_;
};

}  // namespace

class Accessibility : public ActiveWindowTest {
protected:
    void SetUp() override {
        ActiveWindowTest::SetUp();
        // The tree is Qt's own on every platform, and is read here by typing into the window.
        SKIP_WITHOUT_ACTIVATION();
        ASSERT_NE(QGuiApplicationPrivate::platform_integration, nullptr);
        QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
    }
    void TearDown() override {
        if (!OnWayland()) QGuiApplicationPrivate::platform_integration->accessibility()->setActive(false);
        ActiveWindowTest::TearDown();
    }
    // A list that stops at line 3, so that the bar saying so is shown, and
    // the find bar counting "b".
    void ShowEveryBar() {
        Put(Path("news.txt"), "300|abc\n200|b\n|x\n100|a\n");
        ClickLoad(Path("news.txt"));
        ASSERT_TRUE(form->IncompleteBar1->isVisible());
        Find("b");
        ASSERT_EQ(form->FindBar1->CountLabel->text(), "1 of 2");
    }
    void Find(const QString& text) {
        QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(form->FindBar1->isVisible());
        QTest::keyClicks(form->FindBar1->FindEdit, text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->FindBar1->Searching(); }, 10000));
    }
};

TEST_F(Accessibility, EveryPartHasANameAndItsRole) {
    ShowEveryBar();
    const std::vector<Node> tree = Tree(form.get());
    ASSERT_GT(tree.size(), 40u);
    std::set<QObject*> objects;
    for (const Node& n : tree) {
        objects.insert(n.iface->object());
        const QAccessible::Role role = n.iface->role();
        const QString name = n.iface->text(QAccessible::Name).trimmed();
        if (name.isEmpty() && (Interactive(role) || !MayGoUnnamed(n.iface)))
            ADD_FAILURE() << "unnamed, role 0x" << std::hex << role << ": " << n.path.toStdString();
    }
    // The walk reached the parts checked below, the bars' included.
    for (QObject* o : std::initializer_list<QObject*>{form->Edit2, form->FindBar1->FindEdit, form->FindBar1->CountLabel,
                                                      form->IncompleteBar1->btnReload, form->StatusBar1->Panels(0)})
        EXPECT_TRUE(objects.count(o)) << o->metaObject()->className();

    const auto role = [](QObject* o) { return Of(o) ? Of(o)->role() : QAccessible::NoRole; };
    for (QObject* edit : {form->Edit2, form->Edit1, form->Edit3, form->FindBar1->FindEdit})
        EXPECT_EQ(role(edit), QAccessible::EditableText) << Name(edit).toStdString();
    for (QObject* button : {form->btnLoad, form->btnSave, form->Button1, form->Button2, form->FindBar1->btnNext,
                            form->FindBar1->btnPrevious, form->IncompleteBar1->btnOpenInEditor})
        EXPECT_EQ(role(button), QAccessible::PushButton) << Name(button).toStdString();
    EXPECT_EQ(role(form->ListView1), QAccessible::Table);
    EXPECT_EQ(Name(form->ListView1), "Articles");

    // The tabs carry their own names, and the tab widget is not named after one of them.
    QStringList tabs;
    for (const Node& n : tree)
        if (n.iface->role() == QAccessible::PageTab) tabs << n.iface->text(QAccessible::Name);
    EXPECT_EQ(tabs, (QStringList{"Main", "Help, etc"}));
    EXPECT_FALSE(Name(form->PageControl1).isEmpty());
    EXPECT_FALSE(tabs.contains(Name(form->PageControl1)));

    // Qt's own children: the find field's clear button and the status bar's grip.
    auto* clear = form->FindBar1->FindEdit->findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(Name(clear), "Clear");
    EXPECT_FALSE(Description(clear).isEmpty());
    auto* grip = form->StatusBar1->findChild<QSizeGrip*>();
    ASSERT_NE(grip, nullptr);
    EXPECT_FALSE(Name(grip).isEmpty());
    EXPECT_FALSE(Name(form->FindBar1->btnClose).isEmpty());

    // The buttons whose text does not say it all are described.
    for (QObject* o : {form->Button1, form->Button2, form->FindBar1->btnNext, form->FindBar1->btnPrevious})
        EXPECT_FALSE(Description(o).isEmpty()) << Name(o).toStdString();
}

TEST_F(Accessibility, LabelsAreTiedToTheirFields) {
    // Labelled by their own label (and by the group box they are in).
    const auto labelledBy = [](QObject* field) {
        QList<QObject*> labels;
        for (const auto& [iface, relation] : Of(field)->relations(QAccessible::Label)) labels << iface->object();
        return labels;
    };
    EXPECT_TRUE(labelledBy(form->Edit2).contains(form->Label4));
    EXPECT_TRUE(labelledBy(form->Edit1).contains(form->Label2));
    EXPECT_FALSE(labelledBy(form->Edit1).contains(form->Label4));
    EXPECT_EQ(Name(form->FindBar1->FindEdit), "Find");
    EXPECT_EQ(labelledBy(form->FindBar1->FindEdit).size(), 1);
    EXPECT_EQ(form->Label4->buddy(), form->Edit2);
    EXPECT_EQ(form->Label2->buddy(), form->Edit1);
}

TEST_F(Accessibility, TheConvertersAnswerKeepsItsCaption) {
    EXPECT_EQ(Name(form->Label3), "Date / time");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_TRUE(form->Label3->text().contains("10/30/03 10:00:39 am"));
    EXPECT_EQ(Name(form->Label3), "Date / time");
    EXPECT_EQ(Description(form->Label3), "10/30/03 10:00:39 am");
    form->Edit1->setText("0");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(Name(form->Label3), "Date / time");
    EXPECT_EQ(Description(form->Label3), "1/1/1970");
}

TEST_F(Accessibility, TheFindCountAndTheArticleCountAreAnnounced) {
    std::vector<Heard> events;
    const Listening listening(events);

    Put(Path("news.txt"), "300|abc\n200|b\n100|a\n");
    ClickLoad(Path("news.txt"));
    const auto told = [&](QObject* o, QAccessible::Event type) {
        QStringList texts;
        for (const Heard& h : events)
            if (h.object == o && h.type == type) texts << (type == QAccessible::NameChanged ? h.name : h.description);
        return texts;
    };
    EXPECT_TRUE(told(form->StatusBar1->Panels(0), QAccessible::NameChanged).contains("3 items in news.txt"));
    EXPECT_EQ(Name(form->StatusBar1->Panels(0)), "3 items in news.txt");

    events.clear();
    Find("b");
    QLabel* count = form->FindBar1->CountLabel;
    ASSERT_EQ(count->text(), "1 of 2");
    EXPECT_EQ(Name(count), "Matches");
    EXPECT_TRUE(told(count, QAccessible::DescriptionChanged).contains("1 of 2"));
    // The field being typed in is told the count, not the search on its way.
    EXPECT_EQ(told(form->FindBar1->FindEdit, QAccessible::DescriptionChanged), QStringList{"1 of 2"});

    events.clear();
    QTest::keyClick(form->FindBar1->FindEdit, Qt::Key_Return);
    ASSERT_EQ(count->text(), "2 of 2");
    EXPECT_EQ(told(count, QAccessible::DescriptionChanged), QStringList{"2 of 2"});
    EXPECT_EQ(told(form->FindBar1->FindEdit, QAccessible::DescriptionChanged), QStringList{"2 of 2"});

    events.clear();
    QTest::keyClicks(form->FindBar1->FindEdit, "zz");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->FindBar1->Searching(); }, 10000));
    ASSERT_EQ(count->text(), "No matches");
    EXPECT_EQ(Name(count), "Matches");
    EXPECT_EQ(Description(count), "No matches");
    EXPECT_EQ(told(form->FindBar1->FindEdit, QAccessible::DescriptionChanged).value(0), "No matches");
}

// What changes without the focus moving reaches a screen reader too: the
// save's note, the tab list's own name, and the row the keyboard is back on
// after a dialog.
TEST_F(Accessibility, NotesTheTabListAndTheRowAfterADialogAreTold) {
    std::vector<Heard> events;
    const Listening listening(events);

    // The tab list is named for what it is, not after the tab that is current.
    const std::vector<Node> tree = Tree(form.get());
    QStringList tabs, lists;
    for (const Node& n : tree) {
        if (n.iface->role() == QAccessible::PageTab) tabs << n.iface->text(QAccessible::Name);
        if (n.iface->role() == QAccessible::PageTabList) lists << n.iface->text(QAccessible::Name);
    }
    ASSERT_EQ(lists.size(), 1);
    EXPECT_FALSE(lists[0].isEmpty());
    EXPECT_FALSE(tabs.contains(lists[0])) << lists[0].toStdString();

    // A note for a long file name: the reason shows whole, and is told as the bar's description.
    const QString name = QString(200, u'n') + ".txt";
    Put(Path(name), "2|b\n1|a\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(name + ".bak"));
    ClickLoad(Path(name));
    ClickRow(1);
    dialogs->inputs.push_back(QString("1/1/1970 0:10:00"));
    form->btnSave->setFocus();  // as after choosing the command from the menu bar
    events.clear();
    form->actChangeDate->trigger();
    // After the dialog the list has the keyboard on the edited row, and says so.
    EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
    const int row = form->ListView1->currentIndex().row();
    EXPECT_EQ(row, 0);
    bool toldRow = false;
    for (const Heard& h : events) toldRow |= h.object == form->ListView1 && h.type == QAccessible::Focus;
    EXPECT_TRUE(toldRow);

    dialogs->withoutBackupAnswers.push_back(true);
    events.clear();
    ClickSave();
    const QString note = form->SaveNote1->Text();
    EXPECT_TRUE(note.endsWith("is a folder.")) << note.toStdString();
    EXPECT_EQ(Name(form->SaveNote1->MessageLabel), note);
    QStringList described;
    for (const Heard& h : events)
        if (h.object == form->SaveNote1 && h.type == QAccessible::DescriptionChanged) described << h.description;
    EXPECT_TRUE(described.contains(note)) << described.join('|').toStdString();
}

namespace {

// The last focus the events told of.
const Heard* LastFocus(const std::vector<Heard>& events) {
    for (auto h = events.rbegin(); h != events.rend(); ++h)
        if (h->type == QAccessible::Focus) return &*h;
    return nullptr;
}

std::string Said(const Heard* h) {
    if (!h) return "no focus";
    return (h->object ? h->object->metaObject()->className() : "?") + std::string(" role 0x") +
           QString::number(h->role, 16).toStdString() + " \"" + h->name.toStdString() + '"';
}

}  // namespace

// Through the real dialogs: the window is active again only once the dialog
// has gone, and Qt then tells of the list as a whole taking the focus; the
// last word must be of the row the keyboard is on, as after an arrow key.
TEST_F(Accessibility, TheRowHasTheFocusAfterTheEditAndTheShiftDialog) {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Put(Path("news.txt"), "300|c\n200|b\n100|a\n");
    Load(Path("news.txt"));
    ASSERT_EQ(form->ListView1->Model().rowCount(), 3);

    struct Case {
        const char* what;
        int row;                // chosen before the command
        QAction* command;
        std::function<void()> answer;  // once the dialog is open
        int rowAfter;           // where the keyboard is afterwards
    };
    const Case cases[] = {
        {"date changed", 1, form->actChangeDate,
         [] {
             WhenOpen<QInputDialog>([](QInputDialog* d) {
                 d->setTextValue("1/1/1970 0:10:00");
                 d->accept();
             });
         },
         0},
        {"date dialog cancelled", 2, form->actChangeDate,
         [] { WhenOpen<QInputDialog>([](QInputDialog* d) { d->reject(); }); }, 2},
        {"shifted", 2, form->actShiftDates,
         [] {
             WhenOpen<TShiftDialog>([](TShiftDialog* d) {
                 d->Hours->setValue(1);
                 d->accept();
             });
         },
         0},
        {"shift cancelled", 1, form->actShiftDates,
         [] { WhenOpen<TShiftDialog>([](TShiftDialog* d) { d->reject(); }); }, 1},
    };
    std::vector<Heard> events;
    const Listening listening(events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->ListView1->setFocus();
        form->ListView1->ShowRow(c.row);
        c.answer();
        events.clear();
        c.command->trigger();
        form->activateWindow();  // the window manager's part once the dialog has gone
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const auto rowTold = [&] {
            const Heard* last = LastFocus(events);
            return last && last->object == form->ListView1 && last->role == QAccessible::Cell;
        };
        static_cast<void>(QTest::qWaitFor(rowTold, 2000));
        QTest::qWait(50);  // nothing more comes after it
        EXPECT_EQ(QApplication::focusWidget(), form->ListView1);
        ASSERT_EQ(form->ListView1->currentIndex().row(), c.rowAfter);
        const Heard* last = LastFocus(events);
        EXPECT_TRUE(rowTold()) << Said(last);
        EXPECT_EQ(last ? last->name.toStdString() : "", Cell(c.rowAfter, 0).toStdString());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Finding moves the list's current row while the keyboard stays in the find
// field: a screen reader is told of the selection, not of the list taking the
// focus; the row is told once Escape gives the list the keyboard.
TEST_F(Accessibility, FindingMovesTheRowWithoutTakingTheFocus) {
    Put(Path("news.txt"), "300|x\n200|b\n100|ab\n");
    ClickLoad(Path("news.txt"));
    ASSERT_EQ(form->ListView1->currentIndex().row(), 0);
    std::vector<Heard> events;
    const Listening listening(events);
    Find("b");
    EXPECT_EQ(form->ListView1->currentIndex().row(), 1);
    QTest::keyClick(form->FindBar1->FindEdit, Qt::Key_Return);
    EXPECT_EQ(form->ListView1->currentIndex().row(), 2);
    EXPECT_EQ(QApplication::focusWidget(), form->FindBar1->FindEdit);
    QCoreApplication::processEvents();
    int selections = 0;
    for (const Heard& h : events) {
        if (h.object != form->ListView1) continue;
        EXPECT_NE(h.type, QAccessible::Focus) << Said(&h);
        selections += h.type == QAccessible::SelectionAdd;
    }
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(LastFocus(events) ? LastFocus(events)->object : nullptr, form->FindBar1->FindEdit);

    events.clear();
    QTest::keyClick(form->FindBar1->FindEdit, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), form->ListView1);
    static_cast<void>(
        QTest::qWaitFor([&] { return LastFocus(events) && LastFocus(events)->role == QAccessible::Cell; }, 2000));
    const Heard* last = LastFocus(events);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->object, form->ListView1);
    EXPECT_EQ(last->role, QAccessible::Cell) << Said(last);
    EXPECT_EQ(last->name.toStdString(), Cell(2, 0).toStdString());
}

// A save's end is shown in the status bar and told with it, a second alike
// as well as the first, and a save that failed too.
TEST_F(Accessibility, EachSavesEndIsShownAndTold) {
    Put(Path("news.txt"), "2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    std::vector<Heard> events;
    const Listening listening(events);
    const auto told = [&] {
        QStringList texts;
        for (const Heard& h : events)
            if (h.object == form->StatusBar1 && h.type == QAccessible::DescriptionChanged && !h.description.isEmpty())
                texts << h.description;
        return texts;
    };
    for (const char* date : {"1/1/1970 0:00:10", "1/1/1970 0:00:20"}) {
        SCOPED_TRACE(date);
        ClickRow(1);
        dialogs->inputs.push_back(QString::fromLatin1(date));
        form->actChangeDate->trigger();
        ASSERT_TRUE(form->isWindowModified());
        events.clear();
        ClickSave();
        ASSERT_FALSE(form->isWindowModified());
        EXPECT_EQ(form->StatusBar1->currentMessage(), "Saved news.txt.");
        EXPECT_EQ(told(), QStringList{"Saved news.txt."});
    }

    dialogs->saveFiles.push_back(Path("gone/news.txt"));  // a folder that is not there
    events.clear();
    form->actSaveAs->trigger();
    WaitForFiles();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(form->StatusBar1->currentMessage(), "The save failed; the file is as it was.");
    EXPECT_EQ(told(), QStringList{"The save failed; the file is as it was."});
}

// The count panel of a window without a file shows what a screen reader reads there.
TEST_F(Accessibility, TheEmptyWindowsStatusReadsAsItShows) {
    QLabel* count = form->StatusBar1->Panels(0);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text().toStdString(), "No file loaded");
    EXPECT_EQ(Name(count).toStdString(), count->text().toStdString());
    Put(Path("news.txt"), "2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(count->text().toStdString(), "2 items in news.txt");
    EXPECT_EQ(Name(count).toStdString(), count->text().toStdString());
}

// Qt's clear button of the zone search is named, in each language as the find field's is.
TEST_F(Accessibility, TheZoneSearchsClearButtonIsNamedInEachLanguage) {
    const auto clearName = [&] {
        TZoneDialog dialog(form.get(), *form->ZoneCatalog1, QStringLiteral("UTC"));
        auto* clear = dialog.FilterEdit->findChild<QToolButton*>();
        return clear ? Name(clear) : QString("<no button>");
    };
    EXPECT_EQ(clearName().toStdString(), "Clear");
    const auto english = qScopeGuard([] { InstallTranslations(QLocale::c()); });
    for (const QString& language : ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(InstallTranslations(QLocale(language)));
        const QString translated = QCoreApplication::translate("stampwright::TFindBar", "Clear");
        EXPECT_NE(translated.toStdString(), "Clear");
        EXPECT_EQ(clearName().toStdString(), translated.toStdString());
    }
}
