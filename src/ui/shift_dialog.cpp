/*
 * Asks how far to move the dates of the selected articles, as days, hours, minutes and seconds
 * that may each be negative. Every change of a box runs ShowPreview(), which hands the sum from
 * Seconds() to the caller's preview function and shows the text it returns. Fields() and
 * SetFields() carry the four values in the same order, so a caller can put back an earlier entry
 * unchanged.
 */
#include "ui/shift_dialog.h"


#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "app/count_text.h"
#include "time/digits.h"
#include "ui/components.h"

namespace stampwright {

namespace {
// Shows ASCII digits, as the dates do, and takes the digits of any script as
// typed: an Arabic or a full-width keyboard's digits and minus sign.
class TOffsetBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // Rewrites the typed text in place before the base class judges it, so QSpinBox has only the
    // converted form to parse.
    QValidator::State validate(QString& input, int& pos) const override {
        const QString before = input.left(pos);
        input = AsciiNumber(input);
        // The cursor is placed by converting the text before it and taking that length, so it
        // stays behind the same character even if the conversion changes the length.
        pos = static_cast<int>(AsciiNumber(before).size());
        return QSpinBox::validate(input, pos);
    }

private:
    static QString AsciiNumber(const QString& text) {
        QString ascii = QString::fromStdString(AsciiDigits(text.toStdString()));
        for (QChar& c : ascii) {
            if (c == QChar(0x2212) || c == QChar(0xFF0D)) c = u'-';  // minus sign, full-width hyphen-minus
            if (c == QChar(0xFF0B)) c = u'+';
        }
        return ascii;
    }
};

// Wide enough for any move within the years a news file holds.
QSpinBox* OffsetBox(int limit, QWidget* parent) {
    auto* box = new TOffsetBox(parent);
    // The same limit both ways. The limits passed below all fit an int, as QSpinBox needs.
    box->setRange(-limit, limit);
    box->setAccelerated(true);
    box->setLocale(QLocale::c());  // the digits the dates are written in, whatever the region
    AlignAsTheWindowReads(*box);  // beside its label
    return box;
}
}  // namespace

TShiftDialog::TShiftDialog(QWidget* parent, int rowCount, Preview preview)
    : QDialog(parent), preview_(std::move(preview)) {
    setWindowTitle(tr("Shift dates"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(rowCount == 1 ? tr("Move the date of the selected article by:")
                                           : WithCount(tr("Move the dates of the %1 selected articles by:", nullptr, rowCount),
                                                       static_cast<std::uint64_t>(rowCount)),
                             this);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    Days = OffsetBox(50000, this);
    Hours = OffsetBox(999999, this);
    Minutes = OffsetBox(9999999, this);
    SecondsBox = OffsetBox(999999999, this);
    form->addRow(tr("&Days:"), Days);
    form->addRow(tr("&Hours:"), Hours);
    form->addRow(tr("&Minutes:"), Minutes);
    form->addRow(tr("&Seconds:"), SecondsBox);
    layout->addLayout(form);
    auto* back = new QLabel(tr("Negative numbers move the dates back."), this);
    back->setWordWrap(true);
    layout->addWidget(back);
    PreviewLabel = new QLabel(this);
    PreviewLabel->setTextFormat(Qt::PlainText);
    PreviewLabel->setWordWrap(true);
    PreviewLabel->setMinimumWidth(320);
    layout->addWidget(PreviewLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now that all four boxes and PreviewLabel exist, because ShowPreview() uses
    // every one of them.
    for (QSpinBox* box : {Days, Hours, Minutes, SecondsBox})
        connect(box, &QSpinBox::valueChanged, this, &TShiftDialog::ShowPreview);
    Hours->setFocus();
    Hours->selectAll();
    // No box has changed yet, so the text for a move of zero is asked for here.
    ShowPreview();
}

std::int64_t TShiftDialog::Seconds() const {
    // One day, -2 hours and 30 minutes give ((24 - 2) * 60 + 30) * 60 = 81000. The first factor
    // makes the whole sum 64-bit: 50000 days alone are 4320000000 seconds, more than an int holds.
    return ((std::int64_t{Days->value()} * 24 + Hours->value()) * 60 + Minutes->value()) * 60 + SecondsBox->value();
}

std::array<int, 4> TShiftDialog::Fields() const {
    return {Days->value(), Hours->value(), Minutes->value(), SecondsBox->value()};
}

// Takes the order of Fields(). Each box that changes runs the preview, so it passes through mixed
// values and is right after the last one. QSpinBox brings a value outside its range to the nearest
// limit.
void TShiftDialog::SetFields(const std::array<int, 4>& fields) {
    QSpinBox* const boxes[] = {Days, Hours, Minutes, SecondsBox};
    for (std::size_t i = 0; i < 4; ++i) boxes[i]->setValue(fields[i]);
    Hours->selectAll();
}

void TShiftDialog::ShowPreview() {
    // Without a preview function the label stays empty.
    const QString text = preview_ ? preview_(Seconds()) : QString();
    PreviewLabel->setText(text);
    // A screen reader speaks a new description of the field being typed in.
    for (QSpinBox* box : {Days, Hours, Minutes, SecondsBox}) box->setAccessibleDescription(text);
}

}  // namespace stampwright
