// A window's work without its window, for the journal's kill test: opens the
// file named (its settings in the file named second, since a killed child
// removes no folder of its own), makes two changes, says "synced" once the journal holds them on
// the disk (and how long that took), and waits to be killed.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "app/journal_files.h"
#include "journal_fixture.h"

using namespace stampwright;
using namespace stampwright::testing;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    JournalWindow window(QString::fromLocal8Bit(argv[2]), JournalFolder());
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
