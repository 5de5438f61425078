#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace stampwright {

// The bar above the list once another program changed the open file: it says
// how, and offers to merge the changes made here into the new file, to load
// that file in place of the list, or to keep the list as it is.
class TChangedBar : public QWidget {
    Q_OBJECT
public:
    explicit TChangedBar(QWidget* parent);

    QLabel* MessageLabel;
    QPushButton* btnMerge;   // "Merge My Changes", the default
    QPushButton* btnReload;  // "Reload"
    QPushButton* btnKeep;    // "Keep Mine"

    // Shown with the text, or hidden when text is empty.
    void Show(const QString& text);

signals:
    void mergeAsked();
    void reloadAsked();
    void keepAsked();
};

}  // namespace stampwright
