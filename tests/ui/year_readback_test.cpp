// Every date a news file holds is shown so that it reads back as itself: the
// edit dialog's text, changed only in its time, keeps the article's day.
#include <algorithm>

#include "time/civil.h"
#include "time/stamp_conversion.h"
#include "window_fixture.h"

using namespace stampwright;

class YearReadback : public WindowTest {};

TEST_F(YearReadback, TheShownDateWithANewTimeKeepsItsDay) {
    // One article a year, and the one found a century off; newest first, so
    // that no edit moves a row.
    std::vector<std::pair<std::int64_t, std::int64_t>> articles;  // day, second of the day
    for (int year = 1902; year <= 2037; ++year)
        articles.push_back({DaysFromCivil(year, static_cast<unsigned>(year % 12 + 1), 15), 43200});
    articles.push_back({DaysFromCivil(1910, 5, 5), 5 * 3600 + 5 * 60 + 5});
    std::sort(articles.rbegin(), articles.rend());
    QByteArray text;
    std::vector<std::int64_t> days;
    for (const auto& [day, second] : articles) {
        days.push_back(day);
        text += QByteArray::number(static_cast<qint64>(day * SecondsPerDay + second)) + "|x\n";
    }
    Put(Path("news.txt"), text);

    struct Case {
        const char* pattern;
        const char* separator;
        bool twentyFour;
        const char* newTime;  // 06:05:05 as the settings write it
    } const cases[] = {
        {"m/d/yy", "/", false, "6:05:05 am"},
        {"dd.mm.yy", ".", true, "6:05:05"},
        {"yy/mm/dd", "/", true, "6:05:05"},
        {"d/m/yyyy", "/", false, "6:05:05 am"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        RegionalSettings s;
        s.shortDatePattern = c.pattern;
        s.dateSeparator = c.separator;
        s.twentyFourHour = c.twentyFour;
        SetCurrentRegionalSettings(s);
        ClickLoad(Path("news.txt"));
        ASSERT_EQ(form->ListView1->Model().rowCount(), static_cast<int>(days.size()));
        for (int row = 0; row < static_cast<int>(days.size()); ++row) {
            const QString shown = Cell(row, 0);
            const QString entered = shown.left(shown.indexOf(' ')) + ' ' + c.newTime;
            dialogs->inputs.push_back(entered);
            form->ListView1->ShowRow(row);
            form->actChangeDate->trigger();
            ASSERT_TRUE(dialogs->prompts.back().endsWith('|' + shown));
            const std::int64_t want = days[static_cast<std::size_t>(row)] * SecondsPerDay + 6 * 3600 + 5 * 60 + 5;
            ASSERT_EQ(Cell(row, 1).toLongLong(), want) << entered.toStdString();
        }
        ASSERT_TRUE(dialogs->messages.isEmpty()) << dialogs->messages.join('\n').toStdString();
        dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
    }
}
