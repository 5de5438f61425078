#include "ui/app_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>

namespace stampwright {

namespace {
class TAppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons && QGuiApplication::isRightToLeft()) return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
    // Fusion sizes a menu entry for less than it paints: its check column
    // for a fixed width where the painting takes 0.79 of the entry's height,
    // and the text without its "&" where the painting measures it with the
    // "&" before shortening it to fit. An entry made taller or wider by its
    // font (Noto's Arabic and CJK faces, a larger size) lost the difference,
    // and its text was cut in the middle.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuItem || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            return size;
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!item || item->menuItemType == QStyleOptionMenuItem::Separator || item->text.isEmpty()) return size;
        const int dpi = widget ? widget->logicalDpiX() : 96;
        const int sizedColumn = std::max(item->maxIconWidth, 21 * dpi / 96);
        const int paintedColumn = int(std::ceil(size.height() * 0.79));
        QFont font = item->font;  // as Fusion paints it
        font.setPointSizeF(QFontInfo(item->font).pointSizeF());
        const int measured = int(std::ceil(QFontMetricsF(font).horizontalAdvance(item->text.section(u'\t', 0, 0))));
        size.rwidth() += std::max(0, paintedColumn - sizedColumn) + std::max(0, measured - contents.width());
        return size;
    }
};
}  // namespace

void UseOwnStyle(QApplication& app) {
    QStyle* platform = QStyleFactory::create(app.style()->name());
    if (platform) app.setStyle(new TAppStyle(platform));
}

}  // namespace stampwright
