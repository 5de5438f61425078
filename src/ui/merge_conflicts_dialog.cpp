#include "ui/merge_conflicts_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "time/stamp_text.h"
#include "ui/bidi_text.h"
#include "ui/credits.h"
#include "ui/dialog_fit.h"
#include "ui/display_text.h"
#include "ui/tip_text.h"

namespace stampwright {

namespace {
// As many characters as the list would show of a line; the label then cuts
// them to its width.
constexpr qsizetype kShownCharacters = 1000;

// A stamp text from a file as the list shows its date; a text no stamp reads
// from (none is, after a merge's reading) as it is.
QString DateOf(const std::string& stampText, const TDialogs::DateOfStamp& dateOf) {
    try {
        return Isolated(dateOf(ParseStampText(stampText)));
    } catch (const std::exception&) {
        return DisplayText(stampText, 40);
    }
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
}  // namespace

TMergeConflictsDialog::TMergeConflictsDialog(QWidget* parent, const QString& path,
                                             const std::vector<MergeConflict>& conflicts,
                                             const TDialogs::DateOfStamp& dateOf)
    : QDialog(parent) {
    setWindowTitle(tr("Merge My Changes"));
    auto* layout = new QVBoxLayout(this);
    // Never narrower than the lines: a minimum set by hand (the title's)
    // would otherwise let adjustSize's cap at two thirds of the screen put
    // the buttons over them.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    const int width = MessageWidth(this, parent);
    const int count = static_cast<int>(conflicts.size());
    const QString name = QFileInfo(path).fileName();  // of an address too: its part after the last slash
    auto* intro = new QLabel(
        Wrappable(tr("%n of your date changes could not be merged into \"%1\" as it is now without a guess. "
                     "Choose which date each article keeps.",
                     nullptr, count)
                      .arg(Isolated(name)),
                  fontMetrics(), width),
        this);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    intro->setMaximumWidth(width);
    layout->addWidget(intro);

    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    const QString headings[] = {tr("Article"), tr("Before"), tr("Mine"), tr("Theirs")};
    for (int c = 0; c < 4; ++c) grid->addWidget(Heading(headings[c], table), 0, c);
    // An article gives way to the dates, which are never cut: it is shortened
    // at the end, as the list shortens it, and shown whole in its tooltip.
    const int articleWidth = fontMetrics().averageCharWidth() * 32;
    int row = 1;
    for (const MergeConflict& conflict : conflicts) {
        Line line{};
        const QString article = DisplayText(conflict.change.article, kShownCharacters);
        line.article = new QLabel(fontMetrics().elidedText(article, Qt::ElideRight, articleWidth), table);
        line.article->setTextFormat(Qt::PlainText);
        line.article->setToolTip(TipText(article));
        line.article->setMinimumWidth(std::min(articleWidth, fontMetrics().horizontalAdvance(line.article->text())));
        line.before = new QLabel(DateOf(conflict.change.before, dateOf), table);
        line.mine = new QLabel(DateOf(conflict.change.mine, dateOf), table);
        QStringList theirs;
        for (const std::string& stamp : conflict.theirs) theirs << DateOf(stamp, dateOf);
        if (conflict.lines > conflict.theirs.size())
            theirs << tr("and %n more", nullptr, static_cast<int>(conflict.lines - conflict.theirs.size()));
        if (conflict.kind == MergeConflict::Kind::Gone) theirs << tr("gone");
        line.theirs = new QLabel(theirs.join(u'\n'), table);
        for (QLabel* label : {line.before, line.mine, line.theirs}) label->setTextFormat(Qt::PlainText);

        auto* choice = new QWidget(table);  // its own parent: the pair is exclusive by itself
        auto* pair = new QHBoxLayout(choice);
        pair->setContentsMargins(0, 0, 0, 0);
        line.useMine = new QRadioButton(tr("Use Mine"), choice);
        line.useTheirs = new QRadioButton(tr("Use Theirs"), choice);
        line.useTheirs->setChecked(true);
        pair->addWidget(line.useMine);
        pair->addWidget(line.useTheirs);
        const QString shortArticle = fontMetrics().elidedText(article, Qt::ElideRight, articleWidth);
        const QString dates = tr("Before: %1. Mine: %2. Theirs: %3.")
                                  .arg(line.before->text(), line.mine->text(), theirs.join(QStringLiteral(", ")));
        line.useMine->setAccessibleName(tr("Use Mine for %1").arg(shortArticle));
        line.useTheirs->setAccessibleName(tr("Use Theirs for %1").arg(shortArticle));
        line.useMine->setAccessibleDescription(dates);
        line.useTheirs->setAccessibleDescription(dates);

        grid->addWidget(line.article, row, 0, Qt::AlignTop);
        grid->addWidget(line.before, row, 1, Qt::AlignTop);
        grid->addWidget(line.mine, row, 2, Qt::AlignTop);
        grid->addWidget(line.theirs, row, 3, Qt::AlignTop);
        grid->addWidget(choice, row, 4, Qt::AlignTop);
        ++row;
        if (!conflict.mineRow) {
            line.useMine->setEnabled(false);
            const QString why = conflict.kind == MergeConflict::Kind::Gone
                                    ? tr("Use Mine is not offered: the article is gone.")
                                    : tr("Use Mine is not offered: the text appears more than once.");
            line.useMine->setToolTip(why);
            line.useMine->setAccessibleDescription(dates + u' ' + why);
            line.reason = new QLabel(why, table);
            line.reason->setTextFormat(Qt::PlainText);
            line.reason->setEnabled(false);  // a note, in the dimmed colour
            grid->addWidget(line.reason, row++, 1, 1, 4);
        }
        Lines.push_back(line);
    }
    grid->setColumnStretch(5, 1);

    auto* scroll = new QScrollArea(this);
    scroll->setWidget(table);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    const QScreen* screen = parent && parent->screen() ? parent->screen() : this->screen();
    // On a narrow screen or in a large font the articles give way further,
    // down to a few letters, so that the dates still fit on the screen.
    const QMargins margins = layout->contentsMargins();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 - margins.left() - margins.right() -
                                  scroll->verticalScrollBar()->sizeHint().width()
                            : INT_MAX;
    if (const int excess = table->sizeHint().width() - room; excess > 0) {
        const int narrower = std::max(fontMetrics().averageCharWidth() * 8, articleWidth - excess);
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            const QString article = DisplayText(conflicts[i].change.article, kShownCharacters);
            QLabel* label = Lines[i].article;
            label->setText(fontMetrics().elidedText(article, Qt::ElideRight, narrower));
            label->setMinimumWidth(std::min(narrower, fontMetrics().horizontalAdvance(label->text())));
        }
    }
    // As wide as the lines, so that no date is cut; as tall as they are, up
    // to half the screen, then scrolled.
    const QSize needed = table->sizeHint();
    scroll->setMinimumWidth(needed.width() + scroll->verticalScrollBar()->sizeHint().width());
    const int tallest = screen ? screen->availableGeometry().height() / 2 : needed.height();
    scroll->setMinimumHeight(std::min(needed.height(), tallest));
    layout->addWidget(scroll, 1);
    // The intro's lines at the narrowest it is laid out: a window's minimum
    // knows no height-for-width, and the lines would go under the buttons.
    intro->setMinimumHeight(intro->heightForWidth(std::min(width, scroll->minimumWidth())));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    MineForAll = buttons->addButton(tr("Use &Mine for All"), QDialogButtonBox::ActionRole);
    TheirsForAll = buttons->addButton(tr("Use &Theirs for All"), QDialogButtonBox::ActionRole);
    MineForAll->setEnabled(std::any_of(conflicts.begin(), conflicts.end(),
                                       [](const MergeConflict& c) { return c.mineRow.has_value(); }));
    for (QPushButton* b : {MineForAll, TheirsForAll}) b->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(MineForAll, &QPushButton::clicked, this, [this] { ChooseAll(MergeChoice::Mine); });
    connect(TheirsForAll, &QPushButton::clicked, this, [this] { ChooseAll(MergeChoice::Theirs); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (!Lines.empty()) Lines.front().useTheirs->setFocus();
}

std::vector<MergeChoice> TMergeConflictsDialog::Choices() const {
    std::vector<MergeChoice> out;
    out.reserve(Lines.size());
    for (const Line& line : Lines) out.push_back(line.useMine->isChecked() ? MergeChoice::Mine : MergeChoice::Theirs);
    return out;
}

void TMergeConflictsDialog::ChooseAll(MergeChoice choice) {
    for (const Line& line : Lines) {
        if (choice == MergeChoice::Mine && line.useMine->isEnabled())
            line.useMine->setChecked(true);
        else if (choice == MergeChoice::Theirs)
            line.useTheirs->setChecked(true);
    }
}

}  // namespace stampwright
