#pragma once
#include <QIcon>
#include <QImage>

namespace stampwright {

inline constexpr int AppIconSizes[] = {16, 24, 32, 48};

// The program's icon drawn at one size: a dated page with a stamp.
QImage DrawAppIcon(int size);
QIcon AppIcon();

}  // namespace stampwright
