#include "ui/zone_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/zone_catalog.h"
#include "time/zone_search.h"

namespace stampwright {

TZoneDialog::TZoneDialog(QWidget* parent, const TZoneCatalog& catalog, const QString& current) : QDialog(parent) {
    setWindowTitle(tr("Time zone"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Find a zone:"), this);
    FilterEdit = new QLineEdit(this);
    FilterEdit->setClearButtonEnabled(true);
    // Qt's clear button comes unnamed.
    if (auto* clear = FilterEdit->findChild<QToolButton*>()) clear->setAccessibleName(tr("Clear"));
    FilterEdit->installEventFilter(this);
    label->setBuddy(FilterEdit);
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
        ShowFound(text);
        SelectFirstShown();
    });
    if (catalog.Ready())
        Fill(catalog, current);
    else
        connect(&catalog, &TZoneCatalog::ready, this, [this, &catalog, current] { Fill(catalog, current); });
    FilterEdit->setFocus();
}

void TZoneDialog::Fill(const TZoneCatalog& catalog, const QString& current) {
    names_ = catalog.Result().names;
    keys_ = catalog.Result().searchKeys;
    ShowFound(FilterEdit->text());
    const QModelIndexList at = shown_.match(shown_.index(0, 0), Qt::DisplayRole, current, 1, Qt::MatchExactly);
    if (at.isEmpty())
        SelectFirstShown();
    else
        ZoneList->setCurrentIndex(at.constFirst());
}

void TZoneDialog::ShowFound(const QString& search) {
    if (keys_.empty()) return;  // nothing to search until the catalog is read
    const std::string key = ZoneSearchKey(search.toStdString());
    QStringList found;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (ZoneSearchFinds(keys_[i], key)) found << names_[static_cast<qsizetype>(i)];
    shown_.setStringList(found);
}

void TZoneDialog::SelectFirstShown() {
    if (shown_.rowCount() > 0) ZoneList->setCurrentIndex(shown_.index(0, 0));
}

bool TZoneDialog::eventFilter(QObject* watched, QEvent* event) {
    // The keys that move through a list move through the zones found, as in
    // any search over a list; typing goes on in the search.
    if (watched == FilterEdit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const auto* key = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(ZoneList, &copy);
            return true;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TZoneDialog::Chosen() const {
    const QModelIndex current = ZoneList->currentIndex();
    return current.isValid() ? current.data().toString() : QString();
}

}  // namespace stampwright
