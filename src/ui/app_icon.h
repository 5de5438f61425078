#pragma once
#include <QIcon>
#include <QImage>

class QPainter;

namespace stampwright {

inline constexpr int AppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon, a dated page with a stamp, painted on a square of side s.
void PaintAppIcon(QPainter& p, qreal s);
// The icon drawn at one size.
QImage DrawAppIcon(int size);
QIcon AppIcon();

}  // namespace stampwright
