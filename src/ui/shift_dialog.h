#pragma once
#include <QDialog>
#include <QLabel>
#include <QSpinBox>

#include <array>
#include <cstdint>
#include <functional>

namespace stampwright {

// Asks for an offset in days, hours, minutes and seconds, each positive or
// negative, and shows under the fields what that offset would do.
class TShiftDialog : public QDialog {
    Q_OBJECT
public:
    using Preview = std::function<QString(std::int64_t seconds)>;
    TShiftDialog(QWidget* parent, int rowCount, Preview preview);
    std::int64_t Seconds() const;
    // The four fields: days, hours, minutes, seconds.
    std::array<int, 4> Fields() const;
    void SetFields(const std::array<int, 4>& fields);

    QSpinBox* Days;
    QSpinBox* Hours;
    QSpinBox* Minutes;
    QSpinBox* SecondsBox;
    QLabel* PreviewLabel;

private:
    void ShowPreview();
    Preview preview_;
};

}  // namespace stampwright
