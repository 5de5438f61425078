#pragma once
#include <QLabel>
#include <QWidget>

namespace stampwright {

// The bar below the list after a save that did not do all a save does (keep
// a backup, reach the disk): it says so whole, in as many lines as it needs,
// beside the status bar's count rather than over it. The window hides it
// again once the list changes.
class TSaveNoteBar : public QWidget {
    Q_OBJECT
public:
    explicit TSaveNoteBar(QWidget* parent);

    QLabel* MessageLabel;

    // Shown with the text, or hidden when text is empty.
    void Show(const QString& text);
    QString Text() const { return text_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The label's text for its width: a word wider than a line (a long file
    // name) breaks after its separators, or gives way in its middle.
    void Fit();

    QLabel* icon_;
    QString text_;
    int fittedTo_ = -1;
};

}  // namespace stampwright
