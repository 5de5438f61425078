#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QStringListModel>

#include <string>
#include <vector>

namespace stampwright {

class TZoneCatalog;

// Picks a zone of the database by its name: a search over the list of every
// name, which fills in when the catalog has been read. The search finds
// places as they are typed (see ZoneSearchFinds); the arrow keys move
// through what it found while the search keeps the keyboard, and Enter takes
// the current one.
class TZoneDialog : public QDialog {
    Q_OBJECT
public:
    TZoneDialog(QWidget* parent, const TZoneCatalog& catalog, const QString& current);
    // The chosen name; empty when none is selected.
    QString Chosen() const;

    QLineEdit* FilterEdit;
    QListView* ZoneList;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const TZoneCatalog& catalog, const QString& current);
    void ShowFound(const QString& search);
    void SelectFirstShown();

    QStringList names_;
    std::vector<std::string> keys_;  // each name's ZoneSearchKey
    QStringListModel shown_;
};

}  // namespace stampwright
