/*
 * Paints the program's icon from shapes whose coordinates are fractions of the side length, so one
 * routine serves every size; the image and the multi-size icon are built on it.
 */
#include "ui/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace stampwright {

void PaintAppIcon(QPainter& p, qreal s) {
    p.setRenderHint(QPainter::Antialiasing);
    // The page, with a folded corner.
    QPainterPath page;
    page.moveTo(s * 0.16, s * 0.06);
    page.lineTo(s * 0.64, s * 0.06);
    page.lineTo(s * 0.84, s * 0.26);
    page.lineTo(s * 0.84, s * 0.94);
    page.lineTo(s * 0.16, s * 0.94);
    page.closeSubpath();
    // The floor keeps thin outlines visible: at 16 pixels, 16/24 would give a pen of only 0.67.
    p.setPen(QPen(QColor(40, 60, 90), qMax(1.0, s / 24)));
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(page);
    // Lines of text.
    p.setPen(QPen(QColor(120, 140, 170), qMax(1.0, s / 20)));
    for (qreal y : {0.30, 0.42, 0.54}) p.drawLine(QPointF(s * 0.26, s * y), QPointF(s * 0.60, s * y));
    // The stamp: a red disc with a clock's hands.
    const QRectF disc(s * 0.42, s * 0.52, s * 0.52, s * 0.44);
    p.setPen(QPen(QColor(150, 20, 20), qMax(1.0, s / 24)));
    p.setBrush(QColor(210, 45, 45));
    p.drawEllipse(disc);
    p.setPen(QPen(Qt::white, qMax(1.0, s / 16), Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    p.drawLine(c, c + QPointF(0, -disc.height() * 0.3));
    // The disc is wider than high, so the factors differ to give both hands about 0.13 of the
    // side.
    p.drawLine(c, c + QPointF(disc.width() * 0.25, 0));
}

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintAppIcon(p, size);
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    // QPixmap needs a running QGuiApplication, so call this only after one exists.
    for (int size : AppIconSizes) icon.addPixmap(QPixmap::fromImage(DrawAppIcon(size)));
    return icon;
}

}  // namespace stampwright
