// The real window, on the offscreen platform unless QT_QPA_PLATFORM names
// another (xcb under Xvfb, as a user sees it): "Load news.txt" with a scripted
// file answer, "Reload" (F5) of the loaded file, one date edit through the double-click with its re-sort, its
// undo and redo, finding a word, shifting every row's date and taking that
// back, "Save".
//   bench_window <news file> [zone]   (the file is rewritten; its .bak is removed first;
//   the dates are shown in the zone, as --time-zone names it, UTC without one)
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "bench_answers.h"
#include "bench_util.h"
#include "time/regional_settings.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/error_display.h"

using namespace stampwright;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2 && argc != 3) return 2;
    if (argc == 3) FileFromCommandLine({QStringLiteral("bench_window"), QStringLiteral("--time-zone"), QString::fromLocal8Bit(argv[2])});
    SetErrorSink([](const QString& text, const QString&) {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        std::exit(1);
    });
    auto answers = std::make_shared<BenchAnswers>();
    answers->file = QString::fromLocal8Bit(argv[1]);
    answers->date = QStringLiteral("1/1/2038 0:00:00");  // moves a row from the middle to near the top
    QFile::remove(answers->file + ".bak");
    TForm1 form(answers);
    form.show();
    form.activateWindow();  // the undo shortcuts reach only the active window
    if (!QTest::qWaitForWindowActive(&form)) return 1;

    // Files are read and written on a thread of their own: timed until the window has shown the outcome.
    const auto waitForFiles = [&] {
        while (form.Files1->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
    };
    const long long fileKiB = QFileInfo(answers->file).size() / 1024;
    Stopwatch clock;
    QTest::mouseClick(form.btnLoad, Qt::LeftButton);
    waitForFiles();  // the list shows its rows
    const double load = clock.Lap();
    const long loadPeak = PeakMemoryKiB();

    // F5, the list as loaded: the old list stays until the new one has been
    // read, in case the read fails, but its bytes need not stay in memory.
    const char* const lineBefore = form.Session1->Items().Tail(0).data();
    const int rowsBefore = form.ListView1->Model().rowCount();
    QTest::keyClick(&form, Qt::Key_F5);
    waitForFiles();
    const double reload = clock.Lap();
    const long reloadPeak = PeakMemoryKiB();
    if (form.Session1->Items().Tail(0).data() == lineBefore ||
        form.ListView1->Model().rowCount() != rowsBefore) {
        std::fprintf(stderr, "the reload did not replace the list\n");
        return 1;
    }
    // The peaks below are those of the steps that follow, from the reloaded list on.
    const bool peakReset = ResetPeakMemory();

    const int rows = form.ListView1->Model().rowCount();
    const int row = rows / 2;
    form.ListView1->selectRow(row);
    form.ListView1->scrollTo(form.ListView1->Model().index(row, 0));
    QCoreApplication::processEvents();
    const QPoint at = form.ListView1->visualRect(form.ListView1->Model().index(row, 0)).center();
    clock.Lap();
    QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    const double edit = clock.Lap();
    if (form.ListView1->SelectedRow() == row) {
        std::fprintf(stderr, "the edited row did not move\n");
        return 1;
    }

    // A Ctrl shortcut on the window, timed until its repaints are done.
    const auto timedShortcut = [&](Qt::Key key) {
        QTest::keyClick(&form, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return clock.Lap();
    };
    // Ctrl+Z and Ctrl+Y: the row and the order go back and come again.
    const double undo = timedShortcut(Qt::Key_Z);
    const double redo = timedShortcut(Qt::Key_Y);
    const TNewsSession& session = *form.Session1;
    if (session.HistoryCount() != 1 || !session.CanUndo() || session.CanRedo() || !form.isWindowModified()) {
        std::fprintf(stderr, "undo and redo did not take the edit back and again\n");
        return 1;
    }

    const long editPeak = PeakMemoryKiB();

    // Find: Ctrl+F, then the time from a keystroke until the count is shown;
    // the first search also learns which lines are UTF-8.
    const auto waitForCount = [&] {
        while (form.FindBar1->Searching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
    };
    QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
    clock.Lap();
    QTest::keyClicks(form.FindBar1->FindEdit, QString::fromUtf8("\u00dc"));
    waitForCount();
    const double findFirst = clock.Lap();
    // Each keystroke starts afresh. What the window's thread spends on one:
    // the keystroke itself, then taking in its count as it comes.
    double keystrokeWork = 0, countWork = 0;
    for (const QChar c : QStringLiteral("ber")) {
        Stopwatch own;
        QTest::keyClick(form.FindBar1->FindEdit, c.toLatin1());
        keystrokeWork = std::max(keystrokeWork, own.Lap());
        while (form.FindBar1->Searching()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // the wait is no work
            (void)own.Lap();
            QCoreApplication::processEvents();
            countWork = std::max(countWork, own.Lap());
        }
    }
    waitForCount();
    const double findCount = clock.Lap();
    QTest::keyClick(form.FindBar1->FindEdit, Qt::Key_Return);
    QCoreApplication::processEvents();
    const double findNext = clock.Lap();
    const QString counted = form.FindBar1->CountLabel->text();
    QTest::keyClick(form.FindBar1->FindEdit, Qt::Key_Escape);

    // Every row selected and shifted back by two hours, then the shift taken back.
    form.ListView1->setFocus();
    QTest::keyClick(form.ListView1, Qt::Key_A, Qt::ControlModifier);
    answers->shift = -2 * 3600;
    QCoreApplication::processEvents();
    clock.Lap();
    const double shift = timedShortcut(Qt::Key_T);
    const long shiftPeak = PeakMemoryKiB();
    const double shiftUndo = timedShortcut(Qt::Key_Z);
    if (session.HistoryCount() != 2 || !session.CanUndo() || !session.CanRedo() ||
        form.ListView1->SelectedRows().size() != static_cast<std::size_t>(rows)) {
        std::fprintf(stderr, "the shift was not one step over every row\n");
        return 1;
    }

    clock.Lap();
    QTest::mouseClick(form.btnSave, Qt::LeftButton);
    waitForFiles();
    const double save = clock.Lap();
    Report("window_load", load);
    Report("window_reload", reload);
    Report("window_edit", edit);
    Report("window_undo", undo);
    Report("window_redo", redo);
    Report("window_find_first", findFirst);
    Report("window_find_count", findCount);
    Report("window_find_next", findNext);
    Report("window_find_keystroke_work", keystrokeWork);
    Report("window_find_count_work", countWork);
    Report("window_shift_all", shift);
    Report("window_shift_undo", shiftUndo);
    Report("window_save", save);
    std::printf("window_find_says %s\n", qPrintable(counted));
    std::printf("window_rows %d\nwindow_file_kib %lld\nwindow_load_peak_kib %ld\nwindow_reload_peak_kib %ld\n"
                "window_peak_kib %ld\nwindow_shift_only_peak_kib %ld\nwindow_shift_peak_kib %ld\n",
                rows, fileKiB, loadPeak, reloadPeak, editPeak,
                shiftPeak, PeakMemoryKiB());
    if (!peakReset) std::printf("window_peaks_include_reload 1\n");
    return 0;
}
