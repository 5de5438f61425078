// The journal of unsaved changes, per size of file: how long the window's
// thread spends on a step (the edit, its capture for the journal), how soon
// the step is on the disk after it, the journal's size, and how long opening
// the file takes with a restore of it, against without.
//   bench_journal <folder> [articles ...]     (default: 1000 100000 1000000)
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_util.h"
#include "journal_fixture.h"

using namespace stampwright;
using namespace stampwright::testing;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_journal <folder> [articles ...]\n");
        return 2;
    }
    std::vector<int> sizes;
    for (int k = 2; k < argc; ++k) sizes.push_back(std::atoi(argv[k]));
    if (sizes.empty()) sizes = {1000, 100000, 1000000};
    // Holds the news file, settings and journals of the run, and is removed with them when main
    // returns.
    QTemporaryDir dir(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/journal-XXXXXX"));
    const QString news = dir.filePath(QStringLiteral("news.txt"));
    const QString folder = dir.filePath(QStringLiteral("journals"));
    for (const int articles : sizes) {
        PutFile(news, NewsText(articles));
        auto w = std::make_unique<JournalWindow>(dir.filePath(QStringLiteral("settings.ini")), folder);
        Stopwatch watch;
        w->Run([&](TFileFlow& f) { f.OpenFile(news); });
        const double opened = watch.Lap();
        w->SetStamp(std::size_t(articles / 2), 1500000000);
        // Lap also restarts the clock, so the next figure covers only the time from here until
        // Settle returns.
        const double oneOnThread = watch.Lap();
        w->Settle();
        const double oneOnDisk = watch.Lap();
        RowIndexes all(static_cast<std::size_t>(articles));
        for (int k = 0; k < articles; ++k) all[std::size_t(k)] = std::uint32_t(k);
        // Discards the time spent filling the index list, which is no part of the shift.
        watch.Lap();
        w->Shift(all, 3600);
        const double shiftOnThread = watch.Lap();
        w->Settle();
        const double shiftOnDisk = watch.Lap();
        // The end of each round empties the folder, so the first journal found is this round's.
        const QString name = folder + u'/' + JournalsIn(folder).front();
        const qint64 bytes = QFileInfo(name).size();
        // Closing the window takes the journal away, so a copy is kept for the second window to
        // find.
        QFile::copy(name, name + QStringLiteral(".left"));
        w.reset();
        // The original must be gone first, because QFile::rename does not replace an existing
        // file.
        SpinUntil([&] { return !QFile::exists(name); });
        QFile::rename(name + QStringLiteral(".left"), name);

        auto again = std::make_unique<JournalWindow>(dir.filePath(QStringLiteral("settings.ini")), folder);
        // Set before the file is opened, so that the answer is ready when the journal is found.
        again->questions->journalAnswers = {TJournalAnswer::Restore};
        watch.Lap();
        again->Run([&](TFileFlow& f) { f.OpenFile(news); });
        // The restored changes are what makes the session no longer clean, so the figure runs
        // until they are in, beyond the opening itself.
        SpinUntil([&] { return !again->session.IsClean(); });
        const double restored = watch.Lap();
        // Laps are in seconds; times 1e3 they print as milliseconds, 0.0025 as 2.50.
        std::printf("%8d articles: one edit %.2f ms on the window's thread, on the disk %.2f ms later; "
                    "shift of all %.1f ms on the thread, on the disk %.1f ms later; journal %lld bytes; "
                    "opened in %.1f ms, and with the journal found and restored in %.1f ms\n",
                    articles, oneOnThread * 1e3, oneOnDisk * 1e3, shiftOnThread * 1e3, shiftOnDisk * 1e3,
                    static_cast<long long>(bytes), opened * 1e3, restored * 1e3);
        // The window goes before its journals are deleted. A journal left here could be taken by
        // the next size for its own.
        again.reset();
        for (const QString& left : JournalsIn(folder)) QFile::remove(folder + u'/' + left);
    }
    return 0;
}
