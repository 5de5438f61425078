// Writes the program's icon for installation in the layout of an icon theme:
// make_icons <folder> <name> gives <folder>/<n>x<n>/apps/<name>.png for each
// size and <folder>/scalable/apps/<name>.svg.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : stampwright::AppIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(folder)) return 1;
        if (!stampwright::DrawAppIcon(size).save(out.filePath(folder + '/' + name + ".png"))) return 1;
    }
    if (!out.mkpath(QStringLiteral("scalable/apps"))) return 1;
    constexpr int kSide = 256;
    QSvgGenerator svg;
    svg.setFileName(out.filePath("scalable/apps/" + name + ".svg"));
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("Quorvel Stampwright"));
    QPainter painter;
    if (!painter.begin(&svg)) return 1;
    stampwright::PaintAppIcon(painter, kSide);
    return painter.end() ? 0 : 1;
}
