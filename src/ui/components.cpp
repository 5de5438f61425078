#include "ui/components.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace stampwright {

TOpenDialog::TOpenDialog(TDialogs& dialogs, QWidget* owner) : QObject(owner), dialogs_(dialogs), owner_(owner) {}

bool TOpenDialog::Execute() {
    const std::optional<QString> chosen = dialogs_.OpenFile(owner_, fileName_);
    if (!chosen) return false;
    fileName_ = *chosen;
    return true;
}

TStatusBar::TStatusBar(QWidget* parent)
    : QStatusBar(parent), panel0_(new QLabel(this)), panel1_(new QLabel(this)) {
    for (QLabel* panel : {panel0_, panel1_}) {
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    panel0_->setFixedWidth(160);
    addWidget(panel0_);
    addWidget(panel1_, 1);
    setSizeGripEnabled(true);
}

TListView::TListView(QWidget* parent) : QTableView(parent), model_(this) {
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep a million rows cheap: no row is measured.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    const int widths[] = {150, 100, 300};
    for (int c = 0; c < 3; ++c) horizontalHeader()->resizeSection(c, widths[c]);
    // The selection stays visible when the list has no focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    setAccessibleName(QStringLiteral("Articles"));
}

int TListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void TListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

}  // namespace stampwright
