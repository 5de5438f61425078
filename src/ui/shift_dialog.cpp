#include "ui/shift_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace stampwright {

namespace {
// Wide enough for any move within the years a news file holds.
QSpinBox* OffsetBox(int limit, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(-limit, limit);
    box->setAccelerated(true);
    return box;
}
}  // namespace

TShiftDialog::TShiftDialog(QWidget* parent, int rowCount, Preview preview)
    : QDialog(parent), preview_(std::move(preview)) {
    setWindowTitle(QStringLiteral("Shift dates"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(rowCount == 1 ? QStringLiteral("Move the date of the selected article by:")
                                           : QStringLiteral("Move the dates of the %1 selected articles by:").arg(rowCount),
                             this);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    Days = OffsetBox(50000, this);
    Hours = OffsetBox(999999, this);
    Minutes = OffsetBox(9999999, this);
    SecondsBox = OffsetBox(999999999, this);
    form->addRow(QStringLiteral("&Days:"), Days);
    form->addRow(QStringLiteral("&Hours:"), Hours);
    form->addRow(QStringLiteral("&Minutes:"), Minutes);
    form->addRow(QStringLiteral("&Seconds:"), SecondsBox);
    layout->addLayout(form);
    PreviewLabel = new QLabel(this);
    PreviewLabel->setTextFormat(Qt::PlainText);
    PreviewLabel->setWordWrap(true);
    PreviewLabel->setMinimumWidth(320);
    layout->addWidget(PreviewLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QSpinBox* box : {Days, Hours, Minutes, SecondsBox})
        connect(box, &QSpinBox::valueChanged, this, &TShiftDialog::ShowPreview);
    Hours->setFocus();
    Hours->selectAll();
    ShowPreview();
}

std::int64_t TShiftDialog::Seconds() const {
    return ((std::int64_t{Days->value()} * 24 + Hours->value()) * 60 + Minutes->value()) * 60 + SecondsBox->value();
}

void TShiftDialog::ShowPreview() { PreviewLabel->setText(preview_ ? preview_(Seconds()) : QString()); }

}  // namespace stampwright
