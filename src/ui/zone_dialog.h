#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>

namespace stampwright {

class TZoneCatalog;

// Picks a zone of the database by its name: a filter over the list of every
// name, which fills in when the catalog has been read.
class TZoneDialog : public QDialog {
    Q_OBJECT
public:
    TZoneDialog(QWidget* parent, const TZoneCatalog& catalog, const QString& current);
    // The chosen name; empty when none is selected.
    QString Chosen() const;

    QLineEdit* FilterEdit;
    QListView* ZoneList;

private:
    void Fill(const TZoneCatalog& catalog, const QString& current);
    void SelectFirstShown();

    QStringListModel names_;
    QSortFilterProxyModel shown_;
};

}  // namespace stampwright
