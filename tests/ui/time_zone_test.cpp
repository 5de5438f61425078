// The time zone the window shows and reads dates in, through the real window:
// chosen on the command line and from the menu, remembered per file, and the
// times the clocks skip or show twice when a date is typed.
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/time_zone.h"
#include "ui/command_line.h"
#include "app/zone_catalog.h"
#include "ui/zone_dialog.h"
#include "when_open.h"
#include "app/background.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// Tokyo's midnight of 16 August 2015: 3 pm the day before in UTC.
constexpr const char* kTokyoMidnight = "1439650800";

QString Plain(QString text) { return text.remove(QChar(0x2068)).remove(QChar(0x2069)); }

// The scripted dialogs with answers for the zone list and the question which moment is meant.
class ZoneDialogs : public ScriptedDialogs {
public:
    std::deque<std::optional<QString>> zones;
    std::deque<TMomentAnswer> moments;
    QStringList momentQuestions;

    std::optional<QString> AskTimeZone(QWidget*, const TZoneCatalog&, const QString&) override {
        if (zones.empty()) {
            ADD_FAILURE() << "a zone was not expected to be asked for";
            return std::nullopt;
        }
        std::optional<QString> zone;
        zone.swap(zones.front());
        zones.pop_front();
        return zone;
    }
    TMomentAnswer AskWhichMoment(QWidget*, const QString& text, const QString& earlier, const QString& later) override {
        momentQuestions << Plain(text + "|" + earlier + "|" + later);
        if (moments.empty()) {
            ADD_FAILURE() << "no question was expected";
            return TMomentAnswer::Cancel;
        }
        const TMomentAnswer answer = moments.front();
        moments.pop_front();
        return answer;
    }
};

}  // namespace

class TimeZoneWindow : public WindowTest {
protected:
    void SetUp() override {
        // This computer's zone, whatever the machine's: a half-hour zone. A
        // window's zone catalogue reads TZ on a thread of its own: none may
        // still run while it changes.
        ASSERT_TRUE(TBackground::WaitForThreads(std::chrono::seconds(20)));
        hadTz_ = qEnvironmentVariableIsSet("TZ");
        oldTz_ = qgetenv("TZ");
        qputenv("TZ", "Asia/Kolkata");
        WindowTest::SetUp();
        Restart({});
    }
    void TearDown() override {
        WindowTest::TearDown();
        FileFromCommandLine({"stampwright"});  // no zone named for the tests that follow
        EXPECT_TRUE(TBackground::WaitForThreads(std::chrono::seconds(20)));
        if (hadTz_)
            qputenv("TZ", oldTz_);
        else
            qunsetenv("TZ");
    }

    // A new window, as started with these arguments; the settings stay.
    void Restart(const QStringList& arguments) {
        form.reset();
        FileFromCommandLine(QStringList{"stampwright"} + arguments);
        zoneDialogs = std::make_shared<ZoneDialogs>();
        dialogs = zoneDialogs;
        form = std::make_unique<TForm1>(dialogs);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->ZoneCatalog1->Ready(); }, 10000));
    }
    QString ZoneShown() const { return form->ZonePanel->text(); }
    void LoadStamps(const QString& name, const QByteArray& lines) {
        Put(Path(name), lines);
        ClickLoad(Path(name));
    }

    std::shared_ptr<ZoneDialogs> zoneDialogs;

private:
    bool hadTz_ = false;
    QByteArray oldTz_;
};

TEST_F(TimeZoneWindow, CommandLineZoneShowsTheDatesTheSiteShows) {
    EXPECT_EQ(ZoneShown(), "UTC");
    LoadStamps("news.txt", QByteArray(kTokyoMidnight) + "|a\n");
    EXPECT_EQ(Cell(0, 0), "8/15/15 3:00:00 pm");  // UTC unless told otherwise

    Restart({"--time-zone", "Asia/Tokyo"});
    EXPECT_EQ(ZoneShown(), "Asia/Tokyo, UTC+09:00");
    EXPECT_TRUE(form->actZoneOther->isChecked());
    LoadStamps("news.txt", QByteArray(kTokyoMidnight) + "|a\n");
    EXPECT_EQ(Column(0), QStringList{"8/16/15"});
    EXPECT_EQ(Column(1), QStringList{kTokyoMidnight});

    // "local" is this computer's zone; an unknown name falls back to UTC and says so.
    Restart({"--time-zone", "local"});
    EXPECT_EQ(ZoneShown(), "Asia/Kolkata, UTC+05:30");
    EXPECT_TRUE(form->actZoneLocal->isChecked());
    EXPECT_TRUE(dialogs->messages.isEmpty());
    Restart({"--time-zone", "Mars/Olympus_Mons"});
    EXPECT_EQ(ZoneShown(), "UTC");
    EXPECT_EQ(dialogs->messages, QStringList{"There is no time zone Mars/Olympus_Mons."});
}

TEST_F(TimeZoneWindow, MenuChoiceRedrawsAtOnceAndIsRememberedPerFile) {
    LoadStamps("a.txt", QByteArray(kTokyoMidnight) + "|a\n1439600000|b\n");
    zoneDialogs->zones.push_back(QString("Asia/Tokyo"));
    form->actZoneOther->trigger();
    EXPECT_EQ(Column(0), (QStringList{"8/16/15", "8/15/15 9:53:20 am"}));
    EXPECT_EQ(Column(1), (QStringList{kTokyoMidnight, "1439600000"}));  // stamps never change
    EXPECT_EQ(ZoneShown(), "Asia/Tokyo, UTC+09:00");
    EXPECT_TRUE(form->Session1->IsClean());

    EXPECT_EQ(Plain(form->actZoneLocal->text()), "&This computer's zone (Asia/Kolkata)");
    form->actZoneLocal->trigger();
    EXPECT_EQ(Cell(0, 0), "8/15/15 8:30:00 pm");
    EXPECT_EQ(ZoneShown(), "Asia/Kolkata, UTC+05:30");

    LoadStamps("b.txt", QByteArray(kTokyoMidnight) + "|b\n");
    EXPECT_EQ(Cell(0, 0), "8/15/15 3:00:00 pm");  // another file: UTC, its own
    EXPECT_EQ(ZoneShown(), "UTC");
    ClickLoad(Path("a.txt"));
    EXPECT_EQ(Cell(0, 0), "8/15/15 8:30:00 pm");

    Restart({});  // remembered across runs
    ClickLoad(Path("a.txt"));
    EXPECT_EQ(ZoneShown(), "Asia/Kolkata, UTC+05:30");
    ClickLoad(Path("b.txt"));
    EXPECT_EQ(ZoneShown(), "UTC");
}

// The command line names the zone a user wants for this run: it holds over
// what is remembered, which stays for the next run, until a zone is chosen.
TEST_F(TimeZoneWindow, CommandLineZoneHoldsForTheRunOverTheRememberedOne) {
    LoadStamps("a.txt", QByteArray(kTokyoMidnight) + "|a\n");
    form->actZoneLocal->trigger();  // remembered for a.txt
    LoadStamps("b.txt", QByteArray(kTokyoMidnight) + "|b\n");

    Restart({"--time-zone", "Asia/Tokyo"});
    for (const char* name : {"a.txt", "b.txt"}) {
        ClickLoad(Path(name));
        EXPECT_EQ(ZoneShown(), "Asia/Tokyo, UTC+09:00") << name;
        EXPECT_EQ(Cell(0, 0), "8/16/15") << name;
    }
    zoneDialogs->zones.push_back(QString("Europe/Berlin"));
    form->actZoneOther->trigger();  // chosen in this run: it holds for b.txt
    ClickLoad(Path("a.txt"));
    EXPECT_EQ(ZoneShown(), "Asia/Tokyo, UTC+09:00");
    ClickLoad(Path("b.txt"));
    EXPECT_EQ(Cell(0, 0), "8/15/15 5:00:00 pm");

    Restart({});
    ClickLoad(Path("a.txt"));
    EXPECT_EQ(ZoneShown(), "Asia/Kolkata, UTC+05:30");
    ClickLoad(Path("b.txt"));
    EXPECT_EQ(Cell(0, 0), "8/15/15 5:00:00 pm");
}

TEST_F(TimeZoneWindow, CommandLineZoneInAnyCaseIsTheDatabasesAndAnUnknownOneIsSaidOnce) {
    Restart({"--time-zone", "asia/TOKYO"});
    EXPECT_EQ(ZoneShown(), "Asia/Tokyo, UTC+09:00");
    LoadStamps("news.txt", QByteArray(kTokyoMidnight) + "|a\n");
    EXPECT_EQ(Cell(0, 0), "8/16/15");
    EXPECT_TRUE(dialogs->messages.isEmpty());

    Restart({"--time-zone", "Mars/Olympus_Mons"});
    LoadStamps("news.txt", QByteArray(kTokyoMidnight) + "|a\n");
    LoadStamps("other.txt", QByteArray(kTokyoMidnight) + "|a\n");
    EXPECT_EQ(ZoneShown(), "UTC");
    EXPECT_EQ(Cell(0, 0), "8/15/15 3:00:00 pm");
    EXPECT_EQ(dialogs->messages, QStringList{"There is no time zone Mars/Olympus_Mons."});
}

TEST_F(TimeZoneWindow, FindSearchesTheDatesAsShownInTheZone) {
    SKIP_WITHOUT_ACTIVATION();
    Restart({"--time-zone", "Asia/Tokyo"});
    LoadStamps("news.txt", QByteArray(kTokyoMidnight) + "|a\n1439600000|b\n");
    form->FindBar1->Open();
    QTest::keyClicks(form->FindBar1->FindEdit, "8/16/15");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->FindBar1->Searching(); }, 10000));
    EXPECT_EQ(form->FindBar1->CountLabel->text(), "1 of 1");
    EXPECT_EQ(form->ListView1->currentIndex().row(), 0);
}

TEST_F(TimeZoneWindow, SetToNowAndShiftShowTheZonesDates) {
    Restart({"--time-zone", "Asia/Tokyo"});
    LoadStamps("news.txt", QByteArray(kTokyoMidnight) + "|a\n");
    ClickRow(0);
    dialogs->shifts.push_back(3600);
    form->actShiftDates->trigger();
    EXPECT_EQ(Plain(dialogs->previews.value(0)),
              "1: Changes 1 article: its new date is 8/16/15 1:00:00 am.\nTime zone: Asia/Tokyo, UTC+09:00");
    EXPECT_EQ(Cell(0, 1), "1439654400");  // an hour of absolute time
    EXPECT_EQ(Cell(0, 0), "8/16/15 1:00:00 am");

    const std::int64_t before = UnixNow();
    form->actSetNow->trigger();
    const std::int64_t stamp = Cell(0, 1).toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, UnixNow());
    EXPECT_EQ(Cell(0, 0).toStdString(),
              DateTimeText(WallDateTime(TimeZone::Named("Asia/Tokyo"), stamp), RegionalSettings{}, CurrentYear()));
}

TEST_F(TimeZoneWindow, ConverterStartsWithThePresentMomentOfTheZone) {
    Restart({"--time-zone", "America/New_York"});
    const std::int64_t before = UnixNow();
    form->Button1->click();
    const std::int64_t converted = form->Edit3->text().toLongLong();
    EXPECT_GE(converted, before - 1);  // the start value is to the second
    EXPECT_LE(converted, UnixNow());
    form->Edit1->setText(kTokyoMidnight);
    form->Button2->click();
    EXPECT_EQ(Plain(form->Label3->text()), "8/15/15 11:00:00 am");
}

// Europe/Berlin: 2:00 to 3:00 was skipped on 30 March 2025, and 2:00 to 3:00
// was shown twice on 26 October 2025.
TEST_F(TimeZoneWindow, TypedTimeInASpringGapIsRefusedAndComesBack) {
    Restart({"--time-zone", "Europe/Berlin"});
    LoadStamps("news.txt", "1743292800|a\n");  // 3/30/25 1:00:00 am in Berlin
    dialogs->inputs = {QString("3/30/25 2:30:00 am"), std::nullopt};
    DoubleClickRow(0);
    ASSERT_EQ(dialogs->prompts.size(), 2);
    EXPECT_EQ(Plain(dialogs->prompts[0]), "Change date|Edit date/time\nFor example: 3/30/25 1:00:00 am\n"
                                          "Time zone: Europe/Berlin, UTC+01:00|3/30/25 1:00:00 am");
    EXPECT_EQ(Plain(dialogs->messages.value(0)),
              "3/30/25 2:30:00 am does not exist in Europe/Berlin: the clocks went from 3/30/25 2:00:00 am to "
              "3/30/25 3:00:00 am (UTC+01:00 to UTC+02:00).");
    EXPECT_TRUE(dialogs->prompts[1].endsWith("|3/30/25 2:30:00 am"));  // the text to correct
    EXPECT_EQ(Cell(0, 1), "1743292800");
    EXPECT_TRUE(form->Session1->IsClean());
}

TEST_F(TimeZoneWindow, TypedTimeShownTwiceAsksWhichMomentIsMeant) {
    Restart({"--time-zone", "Europe/Berlin"});
    const struct {
        TMomentAnswer answer;
        const char* stamp;
        const char* caption;
    } cases[] = {
        {TMomentAnswer::Cancel, "1743292800", "3/30/25 1:00:00 am"},  // nothing changes
        {TMomentAnswer::Earlier, "1761438600", "10/26/25 2:30:00 am +02:00"},  // told apart in the list
        {TMomentAnswer::Later, "1761442200", "10/26/25 2:30:00 am +01:00"},
    };
    for (const auto& c : cases) {
        if (!form->Session1->IsClean()) dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
        LoadStamps("news.txt", "1743292800|a\n");
        zoneDialogs->momentQuestions.clear();
        dialogs->inputs = {QString("10/26/25 2:30:00 am")};
        zoneDialogs->moments = {c.answer};
        DoubleClickRow(0);
        EXPECT_EQ(zoneDialogs->momentQuestions,
                  QStringList{"10/26/25 2:30:00 am occurs twice in Europe/Berlin: the clocks went back from "
                              "UTC+02:00 to UTC+01:00. Which moment is meant?|10/26/25 2:30:00 am (UTC+02:00)|"
                              "10/26/25 2:30:00 am (UTC+01:00)"});
        EXPECT_EQ(Cell(0, 1), c.stamp);
        EXPECT_EQ(Cell(0, 0), c.caption);
        EXPECT_TRUE(dialogs->inputs.empty());
    }
}

// The message through the real dialog: once, and as wide as its title needs.
TEST_F(TimeZoneWindow, UnknownCommandLineZoneIsOneWholeMessage) {
    form.reset();
    FileFromCommandLine({"stampwright", "--time-zone", "Mars/Olympus_Mons"});
    struct Seen {
        QString title, text;
        int width = 0, titleWidth = 0;
    };
    QList<Seen> seen;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        QTest::qWait(50);  // laid out and sized as shown
        QFont bold = d->font();
        bold.setBold(true);
        const QList<QLabel*> labels = d->findChildren<QLabel*>();
        seen.push_back({d->windowTitle(), labels.isEmpty() ? QString() : Plain(labels.first()->text()), d->width(),
                        QFontMetrics(bold).horizontalAdvance(d->windowTitle())});
        d->reject();
    });
    answer.start();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ZoneCatalog1->Ready() && !seen.isEmpty(); }, 10000));
    Put(Path("news.txt"), QByteArray(kTokyoMidnight) + "|a\n");
    Load(Path("news.txt"));
    Load(Path("news.txt"));
    QTest::qWait(100);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].title, "Quorvel Stampwright");
    EXPECT_EQ(seen[0].text.remove(QChar(0x200B)), "There is no time zone Mars/Olympus_Mons.");
    // Room for the frame's icon and buttons too, as the other dialogs leave.
    EXPECT_GE(seen[0].width, seen[0].titleWidth + 100);
    EXPECT_EQ(ZoneShown(), "UTC");
}

// The zone list through the real dialog: places found as typed, and the keys
// of any filtered list.
TEST_F(TimeZoneWindow, ZoneSearchFindsPlacesAsTypedAndTheKeysMoveThroughThem) {
    SKIP_WITHOUT_ACTIVATION();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ZoneCatalog1->Ready(); }, 10000));
    const auto shown = [](TZoneDialog* d) {
        QStringList names;
        for (int r = 0; r < d->ZoneList->model()->rowCount(); ++r)
            names << d->ZoneList->model()->index(r, 0).data().toString();
        return names;
    };
    const auto search = [](TZoneDialog* d, const QString& text) {
        d->FilterEdit->clear();
        d->FilterEdit->insert(text);  // as typed: QTest types ASCII alone
    };
    QStringList inAmericaN;  // the database's own list, as the dialog has no part in it
    for (const QString& name : form->ZoneCatalog1->Result().names)
        if (name.startsWith("America/N")) inAmericaN << name;
    ASSERT_GE(inAmericaN.size(), 3);

    QMap<QString, QStringList> found;
    QString current;
    WhenOpen<TZoneDialog>([&](TZoneDialog* d) {
        // The search has the keyboard once the dialog is active, which a busy machine takes a moment for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return d->FilterEdit->hasFocus(); }, 5000));
        for (const char* text : {"new york", "st johns", "São Paulo", "johns", "ork", "america/n"}) {
            search(d, text);
            found[text] = shown(d);
        }
        QTest::keyClick(d->FilterEdit, Qt::Key_Down);
        QTest::keyClick(d->FilterEdit, Qt::Key_Down);
        EXPECT_TRUE(d->FilterEdit->hasFocus());  // typing goes on in the search
        current = d->ZoneList->currentIndex().data().toString();
        QTest::keyClick(d->FilterEdit, Qt::Key_Return);
    });
    form->actZoneOther->trigger();
    EXPECT_EQ(found["new york"], QStringList{"America/New_York"});
    EXPECT_EQ(found["st johns"], QStringList{"America/St_Johns"});
    EXPECT_EQ(found["São Paulo"], QStringList{"America/Sao_Paulo"});
    EXPECT_TRUE(found["johns"].contains("America/St_Johns")) << found["johns"].join(", ").toStdString();
    EXPECT_EQ(found["ork"], QStringList{});
    EXPECT_EQ(found["america/n"], inAmericaN);
    EXPECT_EQ(current, inAmericaN[2]);  // Down twice from the first
    EXPECT_TRUE(ZoneShown().startsWith(inAmericaN[2] + ", UTC")) << ZoneShown().toStdString();

    // Up goes back; Enter in the list takes the current one as well.
    WhenOpen<TZoneDialog>([&](TZoneDialog* d) {
        search(d, "america/n");
        QTest::keyClick(d->FilterEdit, Qt::Key_Down);
        QTest::keyClick(d->FilterEdit, Qt::Key_Down);
        QTest::keyClick(d->FilterEdit, Qt::Key_Up);
        QTest::keyClick(d->ZoneList, Qt::Key_Return);
    });
    form->actZoneOther->trigger();
    EXPECT_TRUE(ZoneShown().startsWith(inAmericaN[1] + ", UTC")) << ZoneShown().toStdString();
}

// 26 October 2025 in Berlin: 2:30 came at 00:30 UTC (summer time) and again at
// 01:30 UTC (winter time). The list tells them apart; finding and copying go
// by the date as before, and the edit offers text that reads back as the row's moment.
TEST_F(TimeZoneWindow, TimesShownTwiceAreToldApartByTheirOffsets) {
    Restart({"--time-zone", "Europe/Berlin"});
    LoadStamps("news.txt", "1761438600|a\n1761442200|b\n1761435000|c\n");
    EXPECT_EQ(Column(0), (QStringList{"10/26/25 2:30:00 am +02:00", "10/26/25 2:30:00 am +01:00",
                                      "10/26/25 1:30:00 am"}));

    form->ListView1->selectAll();
    form->actCopy->trigger();
    // A headless compositor gives the window no seat, and so no clipboard.
    if (!OnWayland()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "1761438600|a\n1761442200|b\n1761435000|c");
    }

    // Offered as shown and taken unchanged: no question, no change.
    dialogs->inputs = {std::nullopt};
    ClickRow(1);
    DoubleClickRow(1);
    ASSERT_EQ(dialogs->prompts.size(), 1);
    EXPECT_TRUE(dialogs->prompts[0].endsWith("|10/26/25 2:30:00 am +01:00")) << dialogs->prompts[0].toStdString();
    dialogs->inputs = {QString("10/26/25 2:30:00 am +01:00")};
    DoubleClickRow(1);
    EXPECT_TRUE(form->Session1->IsClean());

    // The offset typed after the time says which moment is meant; without it the question comes.
    const struct {
        const char* typed;
        const char* stamp;
    } cases[] = {
        {"10/26/25 2:45:00 am +01:00", "1761443100"},
        {"10/26/25 2:45:00 am +02:00", "1761439500"},
        {"10/26/25 2:30:00 am +02:00", "1761438600"},  // the other moment of the same reading
    };
    for (const auto& c : cases) {
        if (!form->Session1->IsClean()) dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
        LoadStamps("news.txt", "1761442200|b\n");  // 2:30 in winter time
        dialogs->inputs = {QString(c.typed)};
        DoubleClickRow(0);
        EXPECT_EQ(Cell(0, 1), c.stamp) << c.typed;
        EXPECT_EQ(Cell(0, 0), QString(c.typed)) << c.typed;  // shown as typed, mark and all
    }
    EXPECT_TRUE(zoneDialogs->momentQuestions.isEmpty());
}

TEST_F(TimeZoneWindow, FindGoesByTheDateWithoutTheOffset) {
    SKIP_WITHOUT_ACTIVATION();
    Restart({"--time-zone", "Europe/Berlin"});
    LoadStamps("news.txt", "1761438600|a\n1761442200|b\n");
    form->FindBar1->Open();
    QTest::keyClicks(form->FindBar1->FindEdit, "2:30:00 am");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->FindBar1->Searching(); }, 10000));
    EXPECT_EQ(form->FindBar1->CountLabel->text(), "1 of 2");
    form->FindBar1->FindEdit->clear();
    QTest::keyClicks(form->FindBar1->FindEdit, "+01:00");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->FindBar1->Searching(); }, 10000));
    EXPECT_EQ(form->FindBar1->CountLabel->text(), "No matches");  // the offset is the list's, not the date's
}
