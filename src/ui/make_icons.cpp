// Writes the program's icon as PNG files for installation: make_icons <folder>.
#include <QDir>
#include <QGuiApplication>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : stampwright::AppIconSizes) {
        if (!out.mkpath(QString::number(size))) return 1;
        if (!stampwright::DrawAppIcon(size).save(out.filePath(QStringLiteral("%1/stampwright.png").arg(size))))
            return 1;
    }
    return 0;
}
