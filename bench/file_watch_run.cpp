// How long the watch of the open file takes on a large file: learning its
// contents after a read or save, and telling another program's change from
// the moment that program's rename put the new file in place.
//   bench_file_watch <news file>   (a copy of it is changed; the file stays)
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <optional>

#include "app/background.h"
#include "app/file_contents.h"
#include "app/file_watch.h"
#include "bench_util.h"

using namespace stampwright;

namespace {

template <typename Predicate>
bool Spin(Predicate done) {
    const QDeadlineTimer deadline(120000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <news file>\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString path = source + QStringLiteral(".watched");
    QFile::remove(path);
    if (!QFile::copy(source, path)) return 1;
    Stopwatch watch;
    const std::optional<TFileContents> contents = TFileContents::Read(path);
    Report("watch_read_digest", watch.Lap());
    if (!contents) return 1;
    CompareArticles(*contents, *contents);
    Report("watch_compare", watch.Lap());
    {
        TFileWatch files;
        bool told = false;
        QObject::connect(&files, &TFileWatch::changed, [&] { told = true; });
        watch.Lap();
        files.Watch(path, *FileIdentity::Of(path));
        if (!Spin([&] { return files.Knows(); })) return 1;
        Report("watch_learn", watch.Lap());
        // Another program's save: a new file with one article more, renamed over it.
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return 1;
        const QByteArray changed = "2000000000|one more\r\n" + in.readAll();
        in.close();
        const QString temp = path + QStringLiteral(".new");
        QFile out(temp);
        if (!out.open(QIODevice::WriteOnly) || out.write(changed) != changed.size()) return 1;
        out.close();
        watch.Lap();
        QFile::remove(path);
        if (!QFile::rename(temp, path)) return 1;
        if (!Spin([&] { return told; })) return 1;
        Report("watch_tell", watch.Lap());
    }
    QFile::remove(path);
    TBackground::WaitForThreads(std::chrono::seconds(30));
    std::printf("articles %zu bytes %lld\n", contents->articles.size(), static_cast<long long>(contents->size));
    return 0;
}
