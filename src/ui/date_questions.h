#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "app/date_questions.h"
#include "ui/wait_cursor.h"

namespace stampwright {

class TDialogs;
class TForm1;

// The date commands' questions as the window asks them: through its dialogs,
// in its words, with the dates shown in its zone; the list shows the rows
// they changed, and the status bar a long change.
class TWindowDateQuestions : public TDateQuestions {
public:
    // refuseIncomplete says why an incomplete list takes no edit.
    TWindowDateQuestions(TForm1& form, TDialogs& dialogs, std::function<void()> refuseIncomplete);
    ~TWindowDateQuestions() override;

    std::optional<QString> AskDate(const QString& example, const QString& proposal, std::int64_t rowStamp) override;
    TWhichMoment AskWhichMoment(std::int64_t wall, const WallTimeAnswer& answer) override;
    std::optional<std::int64_t> AskShift(std::size_t rowCount, const Preview& preview, bool again) override;
    void Tell(const TDateProblem& problem) override;
    void ChangeBegins(std::size_t announced) override;
    void ChangeEnded() override;
    void Changed(std::optional<std::size_t> movedRow) override;
    void Finished() override;

    // What a shift would do, as the dialog says it.
    QString PreviewText(const TShiftPreview& preview) const;

private:
    // "" in UTC; else a line naming the zone, with its offset at the stamp.
    QString ZoneLine(std::int64_t stamp) const;

    TForm1& form_;
    TDialogs& dialogs_;
    std::function<void()> refuseIncomplete_;
    std::optional<WaitCursor> wait_;  // through a change
    bool announced_ = false;          // a change of many rows shows its progress
};

}  // namespace stampwright
