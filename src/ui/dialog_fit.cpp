#include "ui/dialog_fit.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace stampwright {

namespace {
constexpr QChar kBreak(0x200B);  // zero width space: a place to break a line, unseen

bool IsSeparator(QChar c) {
    return c == u'/' || c == u'\\' || c == u'_' || c == u'-' || c == u'.' || c == u',' || c == u':';
}

QString WrappableWord(const QString& word, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(word) <= width) return word;
    QString out;
    QString piece;
    const auto flush = [&] {
        out += metrics.horizontalAdvance(piece) <= width ? piece : metrics.elidedText(piece, Qt::ElideMiddle, width);
        piece.clear();
    };
    // Where the line may break anyway (between two ideographs, say: a
    // Japanese sentence has no spaces), the label breaks it, and a piece ends.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
    for (qsizetype i = 0; i < word.size(); ++i) {
        breaks.setPosition(i);
        if (i > 0 && breaks.isAtBoundary()) flush();
        const QChar c = word[i];
        piece += c;
        if (IsSeparator(c)) {
            flush();
            out += kBreak;
        }
    }
    flush();
    return out;
}

const QScreen* ScreenOf(const QWidget* dialog, const QWidget* parent) {
    if (parent && parent->screen()) return parent->screen();
    return dialog ? dialog->screen() : nullptr;
}
}  // namespace

QString Wrappable(const QString& text, const QFontMetrics& metrics, int width) {
    QString out;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            out += WrappableWord(word, metrics, width);
            out += c;
            word.clear();
        } else {
            word += c;
        }
    }
    return out + WrappableWord(word, metrics, width);
}

int MessageWidth(const QWidget* dialog, const QWidget* parent) {
    const QScreen* screen = ScreenOf(dialog, parent);
    return screen ? std::max(200, screen->availableGeometry().width() / 2) : 500;
}

int TitleTextWidth(const QString& title, QFont font) {
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

namespace {
// The title as a window frame draws it: in the platform's title font, often
// bold, which need not be the dialog's (a desktop of Noto has it wider), with
// room for the frame's icon and buttons; never more than the screen.
int TitleWidth(const QDialog& dialog, const QWidget* parent) {
    const int wanted = std::max(TitleTextWidth(dialog.windowTitle(), QFontDatabase::systemFont(QFontDatabase::TitleFont)),
                                TitleTextWidth(dialog.windowTitle(), dialog.font())) +
                       160;
    const QScreen* screen = ScreenOf(&dialog, parent);
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}
}  // namespace

void KeepTitleWhole(QDialog& dialog, const QWidget* parent) {
    const int width = TitleWidth(dialog, parent);
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), width));
    // A layout of fixed size sets the dialog's minimum to its own, so it holds the width too.
    if (QLayout* layout = dialog.layout())
        layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void FitMessageBox(QMessageBox& box, const QWidget* parent) {
    const int width = MessageWidth(&box, parent);
    const QFontMetrics metrics = box.fontMetrics();
    box.setText(Wrappable(box.text(), metrics, width));
    if (!box.informativeText().isEmpty()) box.setInformativeText(Wrappable(box.informativeText(), metrics, width));
    // A message box sizes itself from its layout's minimum, which this spacer widens to the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box, parent), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace stampwright
