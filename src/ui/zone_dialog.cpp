#include "ui/zone_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/zone_catalog.h"

namespace stampwright {

TZoneDialog::TZoneDialog(QWidget* parent, const TZoneCatalog& catalog, const QString& current) : QDialog(parent) {
    setWindowTitle(tr("Time zone"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Find a zone:"), this);
    FilterEdit = new QLineEdit(this);
    FilterEdit->setClearButtonEnabled(true);
    label->setBuddy(FilterEdit);
    shown_.setSourceModel(&names_);
    shown_.setFilterCaseSensitivity(Qt::CaseInsensitive);
    ZoneList = new QListView(this);
    ZoneList->setModel(&shown_);
    ZoneList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ZoneList->setAccessibleName(tr("Time zone"));
    ZoneList->setMinimumSize(280, 320);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label);
    layout->addWidget(FilterEdit);
    layout->addWidget(ZoneList, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ZoneList, &QListView::activated, this, &QDialog::accept);
    connect(FilterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_.setFilterFixedString(text);
        SelectFirstShown();
    });
    if (catalog.Ready())
        Fill(catalog, current);
    else
        connect(&catalog, &TZoneCatalog::ready, this, [this, &catalog, current] { Fill(catalog, current); });
    FilterEdit->setFocus();
}

void TZoneDialog::Fill(const TZoneCatalog& catalog, const QString& current) {
    names_.setStringList(catalog.Result().names);
    const QModelIndexList at = shown_.match(shown_.index(0, 0), Qt::DisplayRole, current, 1, Qt::MatchExactly);
    if (at.isEmpty())
        SelectFirstShown();
    else
        ZoneList->setCurrentIndex(at.constFirst());
}

void TZoneDialog::SelectFirstShown() {
    if (shown_.rowCount() > 0) ZoneList->setCurrentIndex(shown_.index(0, 0));
}

QString TZoneDialog::Chosen() const {
    const QModelIndex current = ZoneList->currentIndex();
    return current.isValid() ? current.data().toString() : QString();
}

}  // namespace stampwright
