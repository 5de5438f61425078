// The time zone the window shows and reads dates in, through the real window:
// chosen on the command line and from the menu, remembered per file, and the
// times the clocks skip or show twice when a date is typed.
#include "time/date_text.h"
#include "time/local_clock.h"
#include "time/time_zone.h"
#include "ui/command_line.h"
#include "app/zone_catalog.h"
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
        // This computer's zone, whatever the machine's: a half-hour zone.
        hadTz_ = qEnvironmentVariableIsSet("TZ");
        oldTz_ = qgetenv("TZ");
        qputenv("TZ", "Asia/Kolkata");
        WindowTest::SetUp();
        Restart({});
    }
    void TearDown() override {
        WindowTest::TearDown();
        FileFromCommandLine({"stampwright"});  // no zone named for the tests that follow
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

    Restart({"--time-zone", "Asia/Tokyo"});  // remembered across runs, before the command line's
    ClickLoad(Path("a.txt"));
    EXPECT_EQ(ZoneShown(), "Asia/Kolkata, UTC+05:30");
    ClickLoad(Path("b.txt"));
    EXPECT_EQ(ZoneShown(), "Asia/Tokyo, UTC+09:00");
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
        {TMomentAnswer::Earlier, "1761438600", "10/26/25 2:30:00 am"},
        {TMomentAnswer::Later, "1761442200", "10/26/25 2:30:00 am"},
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
