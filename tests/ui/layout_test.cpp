// The window and its dialogs as relations that hold in every shipped language
// and any font: the controls in their designed order (mirrored right to
// left), none over another, every text inside its control, every window
// inside its screen. ctest runs these once more under a fontconfig file that
// swaps every family for another (tests/ui/fonts/).
#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "app/count_text.h"
#include "news/stamp_merge.h"
#include "painted_text.h"
#include "ui/changed_bar.h"
#include "ui/merge_conflicts_dialog.h"
#include "ui/dialog_fit.h"
#include "ui/display_text.h"
#include "ui/translations.h"
#include "when_open.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

QString Plain(QString text) { return text.remove(u'&'); }

// Where a widget's text does not fit, a line saying so; empty when it fits.
QString Cut(const QWidget* w) {
    const auto report = [w](const QString& text, int need, int room) {
        return need <= room ? QString()
                            : QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                  .arg(QString::fromLatin1(w->metaObject()->className()), text)
                                  .arg(need)
                                  .arg(room);
    };
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty()) return {};
        const QString text = label->buddy() ? Plain(label->text()) : label->text();  // "&" marks the mnemonic
        if (label->wordWrap())  // its widest unbreakable piece
            return report(text, label->minimumSizeHint().width(), label->width());
        int widest = 0;
        for (const QString& line : text.split(u'\n')) widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        return report(text, widest, label->contentsRect().width());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w))
        return report(button->text(), button->sizeHint().width(), button->width()) +
               report(button->text(), button->fontMetrics().horizontalAdvance(Plain(button->text())),
                      button->contentsRect().width());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return report(spin->text(), spin->minimumSizeHint().width(), spin->width());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())) return {};
        const QMargins m = edit->textMargins();
        return report(edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()) + m.left() + m.right(),
                      edit->contentsRect().width() - 4);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return report(group->title(), group->fontMetrics().horizontalAdvance(group->title()), group->width());
    return {};
}

// Every shown control under root whose text is cut; a shortened label (the
// path, the credit line) gives way in the middle by design and is left out.
QStringList CutTexts(const QWidget* root) {
    QStringList cut;
    QList<const QWidget*> all{root};
    for (const QWidget* w : root->findChildren<QWidget*>()) all << w;
    for (const QWidget* w : all)
        if (w->isVisible() && !dynamic_cast<const TShortenedLabel*>(w))
            if (const QString c = Cut(w); !c.isEmpty()) cut << c;
    return cut;
}

// Pairs of shown children of a container that overlap.
QStringList Overlaps(const QWidget* container) {
    QList<const QWidget*> shown;
    for (const QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow()) shown << w;
    QStringList overlaps;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                overlaps << QString::fromLatin1(shown[i]->metaObject()->className()) + u'/' +
                                QString::fromLatin1(shown[j]->metaObject()->className());
    return overlaps;
}

// The letters of a text, whatever order its runs are painted in and however
// it is spaced: a text shortened to fit lacks some and has an ellipsis.
QString Letters(const QString& text) {
    QString letters = text;
    letters.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Each entry of an open menu as it was painted: its whole text and its
// shortcut, every run of them inside the entry.
QStringList CutEntries(QMenu& menu) {
    const QVector<TPaintedText> painted = PaintedTexts(menu);
    QStringList cut;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QRect entry = menu.actionGeometry(action);
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        QString drawn;
        QVector<TPaintedText> runs;
        for (const TPaintedText& run : painted) {
            if (!entry.contains(QPoint(entry.center().x(), qRound(run.at.y())))) continue;
            // A disabled entry's text comes twice: the second is its etched shadow.
            const auto shadowOf = [&run](const TPaintedText& r) {
                return r.text == run.text && (r.at - run.at).manhattanLength() <= 2;
            };
            if (std::any_of(runs.begin(), runs.end(), shadowOf)) continue;
            runs << run;
            drawn += run.text;
            const double right = run.at.x() + QFontMetricsF(run.font).horizontalAdvance(run.text);
            if (run.at.x() < entry.left() || right > entry.right() + 1)
                cut << QStringLiteral("%1: \"%2\" painted over %3..%4, the entry is %5..%6")
                           .arg(menu.accessibleName(), run.text)
                           .arg(run.at.x())
                           .arg(right)
                           .arg(entry.left())
                           .arg(entry.right() + 1);
        }
        if (Letters(drawn) != Letters(Plain(action->text()) + shortcut))
            cut << QStringLiteral("%1: \"%2\" painted as \"%3\"").arg(menu.accessibleName(), action->text(), drawn);
    }
    return cut;
}

bool Inside(const QWidget* w) { return w->parentWidget()->rect().contains(w->geometry()); }

// Each widget after the one before it in reading order: right of it left to
// right, left of it right to left.
void ExpectReadingOrder(std::initializer_list<const QWidget*> order, bool rightToLeft) {
    const QWidget* before = nullptr;
    for (const QWidget* w : order) {
        EXPECT_TRUE(Inside(w)) << w->metaObject()->className();
        if (before) {
            const QRect a = before->geometry(), b = w->geometry();
            if (rightToLeft)
                EXPECT_LT(b.right(), a.left()) << w->metaObject()->className();
            else
                EXPECT_GT(b.left(), a.right()) << w->metaObject()->className();
        }
        before = w;
    }
}

void ExpectWhole(QDialog* d) {
    SCOPED_TRACE(d->windowTitle().toStdString());
    EXPECT_EQ(CutTexts(d), QStringList());
    EXPECT_EQ(Overlaps(d), QStringList());
    EXPECT_TRUE(d->screen()->availableGeometry().contains(d->geometry())) << d->width() << "x" << d->height();
    // The title in the frame's font, the platform's title font, and in the dialog's.
    for (const QFont& font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), d->font()})
        EXPECT_GE(d->width(), TitleTextWidth(d->windowTitle(), font)) << qPrintable(font.toString());
}

// Checks the next dialog once it is open and laid out, then closes it.
void LookAtNextDialog(std::function<void(QDialog*)> more = {}) {
    WhenOpen<QDialog>([more](QDialog* d) {
        QTest::qWait(50);  // laid out and sized as shown
        ExpectWhole(d);
        if (more) more(d);
        d->reject();
    });
}

}  // namespace

// The fonts a setup of ctest's (STAMPWRIGHT_EXPECT_FAMILY) is made of, and
// that it took effect: a missing file would let fontconfig answer with
// another family, and the layout would be checked in fonts nobody chose.
TEST(FontSetup, HasItsFilesAndFamily) {
    struct TFontFile {
        const char* path;
        const char* package;
    };
    const std::map<QString, std::vector<TFontFile>> setups{
        {QStringLiteral("DejaVu Sans"),
         {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
          {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"}}},
        {QStringLiteral("DejaVu Serif"),
         {{"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "fonts-dejavu-core"},
          {"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", "fonts-dejavu-core"}}},
        {QStringLiteral("Noto Sans"),
         {{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "fonts-noto-core"},
          {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core"},
          {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "fonts-noto-core"},
          {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "fonts-noto-core"},
          {"/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf", "fonts-noto-core"},
          {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "fonts-noto-cjk"},
          {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk"}}},
    };
    const QString family = qEnvironmentVariable("STAMPWRIGHT_EXPECT_FAMILY");
    if (family.isEmpty()) return;  // run by hand in the machine's fonts
    const auto setup = setups.find(family);
    ASSERT_NE(setup, setups.end()) << "no font files listed for " << qPrintable(family);
    for (const TFontFile& file : setup->second)
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(file.path)))
            << file.path << " is missing: install the package " << file.package;
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), family);
}

// (language, point size; 0 for the window's designed font)
class Layout : public WindowTest, public ::testing::WithParamInterface<std::tuple<QString, int>> {
protected:
    // This computer's zone, named in the View menu: a long name, whatever
    // the machine's. Set before any window's zone catalogue reads it.
    static void SetUpTestSuite() { qputenv("TZ", "America/Argentina/Buenos_Aires"); }
    void SetUp() override {
        language = std::get<0>(GetParam());
        pointSize = std::get<1>(GetParam());
        InstallTranslations(QLocale(language));
        QCoreApplication::processEvents();
        if (pointSize) {
            QFont font = QApplication::font();
            font.setPointSize(pointSize);
            QApplication::setFont(font);  // the dialogs' and the status bar's
        }
        WindowTest::SetUp();
        if (pointSize) form->setFont(QApplication::font());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(QFont());
        InstallTranslations(QLocale::c());
        QCoreApplication::processEvents();
    }
    bool RightToLeft() const { return language == QLatin1String("ar"); }
    // A number reads left to right, yet stands at the side the window reads
    // from: beside its label, not across the field from it.
    void ExpectValueBesideItsLabel(QLineEdit& field) {
        field.end(false);
        const int end = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        field.home(false);
        const int start = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        if (RightToLeft())
            EXPECT_GT(end, field.width() * 3 / 4) << qPrintable(field.text());
        else
            EXPECT_LT(start, field.width() / 4) << qPrintable(field.text());
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    QString language;
    int pointSize = 0;
};

TEST_P(Layout, TheMainTabFitsAndMirrors) {
    Put(Path("news.txt"), "300|" + QByteArray(400, 'w') + "\n200|b\n|x\n100|a\n");  // the incomplete bar shows
    ClickLoad(Path("news.txt"));
    form->actFind->trigger();
    form->StatusBar1->SetCountText(WithCount(TForm1::tr("%1 items in news.txt", nullptr, 1000000), 1000000));
    // The changed bar with the longest of its texts in this language.
    const QString name = QStringLiteral("news.txt");
    const QStringList changedTexts{
        TForm1::tr("%1 was changed by another program.").arg(name),
        TForm1::tr("%1 was changed by another program: the same articles, with other dates or in another order.")
            .arg(name),
        TForm1::tr("%1 was changed by another program: %2, %3.")
            .arg(name, TForm1::tr("%n articles added", nullptr, 1234), TForm1::tr("%n removed", nullptr, 1234)),
        TForm1::tr("%1 was changed on the server.").arg(name)};
    const QFontMetrics metrics = form->ChangedBar1->MessageLabel->fontMetrics();
    form->ChangedBar1->Show(*std::max_element(changedTexts.begin(), changedTexts.end(),
                                              [&metrics](const QString& a, const QString& b) {
                                                  return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
                                              }));
    Settle();
    ASSERT_TRUE(form->ChangedBar1->isVisible());
    ASSERT_TRUE(form->IncompleteBar1->isVisible());
    ASSERT_TRUE(form->FindBar1->isVisible());
    EXPECT_EQ(form->layoutDirection(), RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    ExpectReadingOrder({form->btnLoad, form->btnSave, form->FNameLabel}, RightToLeft());
    ExpectReadingOrder({form->StatusBar1->Panels(0), form->StatusBar1->Panels(1)}, RightToLeft());
    ExpectReadingOrder({form->ChangedBar1->MessageLabel, form->ChangedBar1->btnMerge, form->ChangedBar1->btnReload,
                        form->ChangedBar1->btnKeep},
                       RightToLeft());
    for (const QWidget* container : {static_cast<QWidget*>(form->Panel1), form->TabSheet1,
                                     static_cast<QWidget*>(form->ChangedBar1),
                                     static_cast<QWidget*>(form->StatusBar1), static_cast<QWidget*>(form->FindBar1),
                                     static_cast<QWidget*>(form->IncompleteBar1)})
        EXPECT_EQ(Overlaps(container), QStringList()) << container->metaObject()->className();
    EXPECT_EQ(CutTexts(form.get()), QStringList());
    QTabBar* tabs = form->PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(Plain(tabs->tabText(i))));

    // The window grew to what its parts need, and stays inside its screen.
    EXPECT_GE(form->width(), form->minimumSizeHint().width());
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry())) << form->width();
}

TEST_P(Layout, TheConverterFitsAndMirrors) {
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    form->Edit2->setText(form->Edit2->text());
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    Settle();
    ExpectReadingOrder({form->Label4, form->Edit2, form->Button1, form->Edit3}, RightToLeft());
    ExpectReadingOrder({form->Label2, form->Edit1, form->Button2, form->Label3}, RightToLeft());
    // Two rows of aligned columns.
    EXPECT_LT(form->Edit2->geometry().bottom(), form->Edit1->geometry().top());
    EXPECT_EQ(form->Edit2->geometry().left(), form->Edit1->geometry().left());
    EXPECT_EQ(form->Button1->geometry().left(), form->Button2->geometry().left());
    EXPECT_EQ(Overlaps(form->GroupBox1), QStringList());
    EXPECT_EQ(CutTexts(form->TabSheet2), QStringList());
    ExpectValueBesideItsLabel(*form->Edit1);
    EXPECT_TRUE(errors.isEmpty());
}

// Every menu and submenu, open: each entry painted whole beside its
// shortcut, the menu inside its screen. The View menu once it names this
// computer's zone, the recent files with a file in them.
TEST_P(Layout, MenusShowTheirEntriesWhole) {
    Put(Path("news.txt"), "100|a\n");
    ClickLoad(Path("news.txt"));
    QTRY_VERIFY(form->ZoneCatalog1->Ready());
    QList<QMenu*> menus{form->PopupMenu1};
    for (QAction* a : form->menuBar()->actions())
        if (a->menu()) menus << a->menu();
    for (qsizetype i = 0; i < menus.size(); ++i)
        for (QAction* a : menus[i]->actions())
            if (a->menu()) menus << a->menu();
    ASSERT_GE(menus.size(), 7);
    for (QMenu* menu : menus) {
        SCOPED_TRACE(menu->accessibleName().toStdString());
        menu->popup(form->mapToGlobal(form->rect().center()));
        QTRY_VERIFY(menu->isVisible());
        Settle();
        EXPECT_EQ(CutEntries(*menu), QStringList());
        EXPECT_TRUE(menu->screen()->availableGeometry().contains(menu->geometry()));
        menu->hide();
    }
}

TEST_P(Layout, DialogsFitTheirTextsAndTheScreen) {
    TQtDialogs real;
    QWidget* parent = form.get();
    // The questions with a file name of 252 bytes, which wraps or shortens, never widens past the screen.
    const QString longName = QString(248, u'n') + QStringLiteral(".txt");
    LookAtNextDialog();
    real.AskSaveChanges(parent, longName);
    LookAtNextDialog();
    real.AskSaveWithoutBackup(parent, Path(longName), Path(longName + ".bak"), QStringLiteral("File name too long"));
    LookAtNextDialog();
    real.AskOverwrite(parent, Path(longName), false);
    LookAtNextDialog();
    real.ShowMessage(parent, TForm1::tr("The date/time format you have entered is not valid."), Path(longName));
    LookAtNextDialog();
    real.InputQuery(parent, TForm1::tr("Change date"), TForm1::tr("Edit date/time\nFor example: %1").arg("12/31/99"),
                    QStringLiteral("12/31/99"));
    // A sentence without spaces (Japanese, Chinese) wraps between its characters and is never shortened.
    const QString sentence = QString(120, u'\u5B57') + u'\u3002';
    const auto whole = [sentence](QDialog* d) {
        bool shown = false;
        for (const QLabel* label : d->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->text().contains(u'\u2026')) << qPrintable(label->text());
            shown = shown || label->text().remove(QChar(0x200B)).contains(sentence);
        }
        EXPECT_TRUE(shown);
        EXPECT_LE(d->width(), d->screen()->availableGeometry().width() * 3 / 4);
    };
    LookAtNextDialog(whole);
    real.ShowMessage(parent, sentence, {});
    LookAtNextDialog(whole);
    real.InputQuery(parent, QStringLiteral("Open from Server"), sentence + u'\n' + QStringLiteral("Address:"),
                    QStringLiteral("sftp://anna@example.org/www/news.txt"));
    // A prompt brought back with its reason above it wraps at a message's width.
    LookAtNextDialog([](QDialog* d) { EXPECT_LE(d->width(), d->screen()->availableGeometry().width() * 3 / 4); });
    real.InputQuery(parent, QStringLiteral("Open from Server"),
                    QString(60, u'w').replace(QStringLiteral("ww"), QStringLiteral("w ")).repeated(4) + u'\n' +
                        QStringLiteral("Address of the news file:"),
                    QStringLiteral("sftp://anna@example.org/www/news.txt"));
    LookAtNextDialog([this](QDialog* d) {
        for (QSpinBox* box : d->findChildren<QSpinBox*>()) {
            EXPECT_GE(box->width(), box->minimumSizeHint().width());
            if (auto* field = box->findChild<QLineEdit*>()) ExpectValueBesideItsLabel(*field);
        }
    });
    real.AskShift(parent, 40, [](std::int64_t) { return QStringLiteral("Changes 40 articles"); }, false);

    // The save's and the merge's questions, the journal's offers, the certificate's question.
    const QString fingerprint = QStringLiteral("AB:CD:EF:01:").repeated(8).chopped(1);
    const std::function<void()> questions[] = {
        [&] { real.AskOverwriteOrMerge(parent, Path(longName), false); },
        [&] { real.AskRestoreChanges(parent, Path(longName), TJournalOffer::Restorable, 12); },
        [&] { real.AskRestoreChanges(parent, Path(longName), TJournalOffer::FileChanged, 12); },
        [&] { real.AskRestoreChanges(parent, Path(longName), TJournalOffer::CutOff, 12); },
        [&] { real.AskRestoreChanges(parent, Path(longName), TJournalOffer::Damaged, 12); },
        [&] { real.AskTrustCertificate(parent, QStringLiteral("ftp.example.org:990"), fingerprint,
                                       QStringLiteral("self-signed certificate"), {}); },
        [&] { real.AskTrustCertificate(parent, QStringLiteral("ftp.example.org:990"), fingerprint,
                                       QStringLiteral("self-signed certificate"), fingerprint); },
    };
    for (const auto& ask : questions) {
        LookAtNextDialog();
        ask();
    }

    // Two conflicts, the second without Use Mine and the reason beside it.
    std::vector<MergeConflict> conflicts(2);
    conflicts[0].change = {std::string(200, 'a'), "1700000000", "1700003600"};
    conflicts[0].theirs = {"1700007200"};
    conflicts[0].lines = 1;
    conflicts[0].mineRow = 3;
    conflicts[1].kind = MergeConflict::Kind::Gone;
    conflicts[1].change = {"An article", "1700000000", "1700003600"};
    LookAtNextDialog([](QDialog* d) {
        const auto* dialog = qobject_cast<TMergeConflictsDialog*>(d);
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->Lines.size(), 2U);
        EXPECT_FALSE(dialog->Lines[1].useMine->isEnabled());
        ASSERT_TRUE(dialog->Lines[1].reason);
        EXPECT_TRUE(dialog->Lines[1].reason->isVisible());
    });
    real.AskMergeConflicts(parent, Path(longName), conflicts, [this](std::int64_t stamp) {
        return DisplayText(form->Session1->Items().ShownDate(stamp));  // as the window's questions show them
    });
}

// A status text as long as a merge's in German gives way in its panel rather
// than widening the window, and is whole in its tooltip and accessible name.
TEST_P(Layout, AStatusTextNeverWidensTheWindow) {
    Settle();
    const int width = form->width();
    const QString text = TForm1::tr("Reading %1 to merge your changes\u2026").arg(QString(40, u'n') + ".txt") + u' ' +
                         WithCount(TForm1::tr("%1 items in news.txt", nullptr, 1000000), 1000000);
    form->StatusBar1->SetCountText(text);
    Settle();
    EXPECT_EQ(form->width(), width);
    QLabel* panel = form->StatusBar1->Panels(0);
    EXPECT_LT(panel->width(), panel->fontMetrics().horizontalAdvance(text));  // it was long enough to give way
    EXPECT_EQ(panel->toolTip(), text);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), text);
    form->StatusBar1->SetCountText(TForm1::tr("No file loaded"));
    Settle();
    EXPECT_EQ(form->width(), width);
    EXPECT_EQ(panel->toolTip(), QString());
}

namespace {
std::string SetupName(const ::testing::TestParamInfo<std::tuple<QString, int>>& info) {
    const int size = std::get<1>(info.param);
    return std::get<0>(info.param).toStdString() + (size ? "_" + std::to_string(size) + "pt" : "_designed");
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Layout,
                         ::testing::Combine(::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "ru", "ja",
                                                              "zh_CN", "ar"),
                                            ::testing::Values(0, 13)),
                         SetupName);
