#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace stampwright {

// The bar above a list whose file could not be read to its end: it says which
// line stopped the load and offers to fix the file and to load it again.
class TIncompleteBar : public QWidget {
    Q_OBJECT
public:
    explicit TIncompleteBar(QWidget* parent);

    QLabel* MessageLabel;
    QPushButton* btnOpenInEditor;  // "Open in Text Editor"
    QPushButton* btnReload;        // "Reload"

    // Shown with the text, or hidden when text is empty.
    void Show(const QString& text);
};

}  // namespace stampwright
