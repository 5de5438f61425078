#pragma once
#include <QDialog>

#include <vector>

#include "news/stamp_merge.h"
#include "ui/dialogs.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace stampwright {

// The date changes a merge could not carry over without a guess, one line
// each: the article, its date before, mine and the file's now, and which to
// keep. Use Mine is off where the merge cannot name the line to give it,
// with the reason beside it. Each starts as Theirs: the file as it is now.
class TMergeConflictsDialog : public QDialog {
    Q_OBJECT
public:
    TMergeConflictsDialog(QWidget* parent, const QString& path, const std::vector<MergeConflict>& conflicts,
                          const TDialogs::DateOfStamp& dateOf);
    std::vector<MergeChoice> Choices() const;

    struct Line {
        QLabel* article;
        QLabel* before;
        QLabel* mine;
        QLabel* theirs;
        QRadioButton* useMine;
        QRadioButton* useTheirs;
        QLabel* reason;  // why Use Mine is off; none where it is on
    };
    std::vector<Line> Lines;
    QPushButton* MineForAll;
    QPushButton* TheirsForAll;

private:
    void ChooseAll(MergeChoice choice);
};

}  // namespace stampwright
