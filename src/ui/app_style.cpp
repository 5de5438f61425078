#include "ui/app_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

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
};
}  // namespace

void UseOwnStyle(QApplication& app) {
    QStyle* platform = QStyleFactory::create(app.style()->name());
    if (platform) app.setStyle(new TAppStyle(platform));
}

}  // namespace stampwright
