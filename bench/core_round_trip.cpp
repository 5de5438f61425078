// The news file's round trip without the window: read into article rows with
// their date texts, then save with the backup.
//   bench_core <news file>   (the file is rewritten; its .bak is removed first)
#include <QFile>

#include <cstdio>

#include "bench_util.h"
#include "news/article_rows.h"
#include "news/news_lines.h"
#include "news/news_writer.h"

using namespace stampwright;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path + ".bak");
    Stopwatch clock;
    TListItems items;
    AppendArticleRows(items, ReadNewsLines(path), RegionalSettings{}, 2026);
    const double read = clock.Lap();
    SaveNewsFile(path, items);
    const double save = clock.Lap();
    Report("core_read", read);
    Report("core_save", save);
    Report("core_total", read + save);
    std::printf("core_rows %zu\ncore_peak_kib %ld\n", items.Count(), PeakMemoryKiB());
    return 0;
}
