// A window's work without its window, for the journal's kill test: opens the
// file named, makes two changes, says "synced" once the journal holds them on
// the disk (and how long that took), and waits to be killed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "app/journal_files.h"
#include "journal_fixture.h"

using namespace stampwright;
using namespace stampwright::testing;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    QTemporaryDir dir;
    JournalWindow window(dir.filePath(QStringLiteral("settings.ini")), JournalFolder());
    window.Run([&](TFileFlow& f) { f.OpenFile(QString::fromLocal8Bit(argv[1])); });
    if (window.session.Items().Count() < 20) return 3;
    QElapsedTimer timer;
    timer.start();
    window.SetStamp(10, 1500000000);
    window.SetStamp(3, 1800000000);
    window.Settle();
    std::printf("synced in %lld ms\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    return app.exec();
}
