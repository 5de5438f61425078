// How long the list takes to paint a row whose tail is 16 MiB, in the real
// window on whatever platform QT_QPA_PLATFORM names (offscreen by default).
//   bench_long_line <folder for the news file>
#include <QFile>
#include <QTest>

#include <cstdio>

#include "bench_answers.h"
#include "bench_util.h"
#include "ui/Unit1.h"
#include "ui/error_display.h"

using namespace stampwright;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2) return 2;
    auto answers = std::make_shared<BenchAnswers>();
    answers->file = QString::fromLocal8Bit(argv[1]) + "/long-line.txt";
    {
        QFile f(answers->file);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("2|" + QByteArray(16 << 20, 'x') + "\n1|short\n");
    }
    TForm1 form(answers);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    QTest::mouseClick(form.btnLoad, Qt::LeftButton);
    QCoreApplication::processEvents();
    if (form.ListView1->Model().rowCount() != 2) return 1;

    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        Stopwatch clock;
        form.ListView1->viewport()->repaint();
        best = std::min(best, clock.Lap());
    }
    Report("long_line_repaint", best);
    QFile::remove(answers->file);
    return 0;
}
