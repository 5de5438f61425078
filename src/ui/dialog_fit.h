#pragma once
#include <QString>

class QDialog;
class QFont;
class QFontMetrics;
class QMessageBox;
class QWidget;

namespace stampwright {

// A message's text that a word-wrapping label can fit into width pixels: a
// word wider than that (a long path or file name) may break after each of its
// separators, and a piece still wider is shortened in the middle.
QString Wrappable(const QString& text, const QFontMetrics& metrics, int width);

// The widest a message's text may be on the screen the dialog shows on:
// half the screen, as Qt's message boxes wrap at.
int MessageWidth(const QWidget* dialog, const QWidget* parent);

// The width of a window's title in a frame's font, drawn bold.
int TitleTextWidth(const QString& title, QFont font);

// Makes a dialog at least as wide as its title needs, so that the window
// frame does not cut the title short, but never wider than its screen.
void KeepTitleWhole(QDialog& dialog, const QWidget* parent);

// Both of the above for a message box, whose text and informative text are
// made wrappable too.
void FitMessageBox(QMessageBox& box, const QWidget* parent);

}  // namespace stampwright
