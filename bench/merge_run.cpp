// The peak memory of a merge beside a load's and a reload's, in the real
// window: the file is loaded, read again (F5), one date is changed, another
// program puts an article at the file's top, and the change is merged into
// the file as it is now. Each peak is that of its step alone, from what was
// resident before it.
//   bench_merge <news file> [unordered]   (the file is rewritten)
// The new article is the newest, as a news script writes it; with
// "unordered" it is older than the one below it, so that the file as it is
// now is not newest first and the whole list is ordered again.
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "bench_answers.h"
#include "bench_util.h"
#include "ui/Unit1.h"
#include "ui/error_display.h"

using namespace stampwright;

namespace {
// The other program's save: a line in front of the file's, streamed, so
// that the benchmark's own memory stays out of the figures.
bool PutArticleOnTop(const QString& path, bool newest) {
    QFile in(path), out(path + ".new");
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    // The generated file's first stamp is 2147482647.
    out.write(newest ? "2147483000" : "2147480000");
    out.write("|A new article|<p>written elsewhere</p>|someone|news\n");
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) out.write(chunk);
    out.close();
    in.close();
    return QFile::remove(path) && QFile::rename(path + ".new", path);
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "unordered") == 0)) return 2;
    const bool newest = argc == 2;
    SetErrorSink([](const QString& text, const QString&) {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        std::exit(1);
    });
    auto answers = std::make_shared<BenchAnswers>();
    answers->file = QString::fromLocal8Bit(argv[1]);
    answers->date = QStringLiteral("1/1/2030 0:00:00");
    TForm1 form(answers);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return 1;
    // The work a step leaves on other threads (the watch and the journal
    // learning the file read) counts as the step's.
    const auto waitForFiles = [&] {
        while (form.Files1->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        for (Stopwatch settle; settle.Elapsed() < 2.0;) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    };
    const long long fileKiB = QFileInfo(answers->file).size() / 1024;
    Stopwatch clock;

    if (!ResetPeakMemory()) std::printf("merge_peaks_not_reset 1\n");
    QTest::mouseClick(form.btnLoad, Qt::LeftButton);
    waitForFiles();
    const double load = clock.Lap();
    const long loadPeak = PeakMemoryKiB();

    ResetPeakMemory();
    QTest::keyClick(&form, Qt::Key_F5);
    waitForFiles();
    const double reload = clock.Lap();
    const long reloadPeak = PeakMemoryKiB();

    const long afterReload = ResidentKiB();
    const int rows = form.ListView1->Model().rowCount();
    form.ListView1->selectRow(rows / 2);
    form.ListView1->scrollTo(form.ListView1->Model().index(rows / 2, 0));
    QCoreApplication::processEvents();
    QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {},
                       form.ListView1->visualRect(form.ListView1->Model().index(rows / 2, 0)).center());
    QCoreApplication::processEvents();
    if (!form.isWindowModified()) {
        std::fprintf(stderr, "the date was not changed\n");
        return 1;
    }
    if (!PutArticleOnTop(answers->file, newest)) {
        std::fprintf(stderr, "the file could not be changed\n");
        return 1;
    }
    const long afterEdit = ResidentKiB();
    // As the user would: the bar has told of the change before Merge is chosen.
    for (double waited = 0; !form.ChangedBar1->isVisible(); waited += clock.Lap()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        if (waited > 60) {
            std::fprintf(stderr, "the change was not noticed\n");
            return 1;
        }
    }
    QCoreApplication::processEvents();
    ResetPeakMemory();
    const long residentBefore = PeakMemoryKiB();  // what is resident now
    clock.Lap();
    form.Files1->Merge();
    waitForFiles();
    const double merge = clock.Lap();
    const long mergePeak = PeakMemoryKiB();
    if (form.ListView1->Model().rowCount() != rows + 1 || !form.isWindowModified()) {
        std::fprintf(stderr, "the merge did not take the other program's article with the change\n");
        return 1;
    }
    std::printf("merge_rows %d\nmerge_file_kib %lld\nmerge_load %.3f\nmerge_reload %.3f\nmerge_merge %.3f\n"
                "merge_load_peak_kib %ld\nmerge_reload_peak_kib %ld\nmerge_merge_peak_kib %ld\n"
                "merge_resident_after_reload_kib %ld\nmerge_resident_after_edit_kib %ld\n"
                "merge_resident_before_kib %ld\n",
                rows, fileKiB, load, reload, merge, loadPeak, reloadPeak, mergePeak, afterReload, afterEdit,
                residentBefore);
    std::printf("peak / file size: load %.2f  reload %.2f  merge %.2f\n", double(loadPeak) / double(fileKiB),
                double(reloadPeak) / double(fileKiB), double(mergePeak) / double(fileKiB));
    return 0;
}
