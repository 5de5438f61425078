// Starts the real window on a real display (Xvfb) and saves the README's
// screenshots, in the language and region of the environment (LANG):
//   take_screenshots <news file> <news file with a long name> <output folder> [suffix]
// main<suffix>.png     the list, loaded through the real file dialog
// help<suffix>.png     the converter after "to datetime"
// shift<suffix>.png    the shift dialog for three selected articles
// backup-question<suffix>.png, quit-question<suffix>.png
//                      the questions that name a file: its backup cannot be
//                      made (the name is too long for ".bak"), and closing the
//                      window with unsaved changes
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "ui/Unit1.h"
#include "ui/app_icon.h"
#include "ui/error_display.h"
#include "ui/locale_settings.h"
#include "ui/translations.h"

using namespace stampwright;

namespace {
QDir out;
QString suffix;

bool Grab(QWidget& window, const QString& what) {
    QTest::qWait(300);  // the last paint
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QString name = out.filePath(what + suffix + QStringLiteral(".png"));
    if (shot.isNull() || !shot.save(name)) {
        fprintf(stderr, "could not write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

// Runs trigger, which opens a modal dialog, and hands that dialog to answer
// once it shows; answer must close it. False when no dialog came.
template <typename Dialog>
bool WhenShown(const std::function<void()>& trigger, const std::function<void(Dialog&)>& answer) {
    bool answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        if (!QTest::qWaitForWindowExposed(dialog)) return;
        answer(*dialog);
        answered = true;
    });
    poll.start(50);
    trigger();
    return QTest::qWaitFor([&] { return answered; }, 10000);
}

// As a click and a shift-click would: QTableView::selectRow picks no column
// under right to left.
void SelectRows(TListView& list, int first, int last) {
    const QModelIndex top = list.model()->index(first, 0);
    list.selectionModel()->setCurrentIndex(top, QItemSelectionModel::NoUpdate);
    list.selectionModel()->select(QItemSelection(top, list.model()->index(last, 0)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Then the window puts the keyboard on the first row, which a selection made
// before would lose.
bool Loaded(TForm1& form, const QString& path) {
    const bool loaded = QTest::qWaitFor(
        [&] { return form.Session1->Document().Path() == path && form.ListView1->Model().rowCount() > 0; }, 20000);
    QTest::qWait(300);
    return loaded;
}
}  // namespace

int main(int argc, char** argv) {
    // Qt's own dialogs, which this program can find and answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    TApplication app(argc, argv);
    if (argc != 4 && argc != 5) return 2;
    InstallTranslations();
    const QString news = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString longNews = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    out = QDir(QString::fromLocal8Bit(argv[3]));
    suffix = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    app.setWindowIcon(AppIcon());
    SetErrorSink([](const QString& text, const QString&) {
        fprintf(stderr, "%s\n", qPrintable(text));
        std::exit(1);
    });
    ReloadRegionalSettings();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;

    // Loaded through the dialog, with the name typed as a user would.
    const bool opened = WhenShown<QFileDialog>([&] { QTest::mouseClick(form.btnLoad, Qt::LeftButton); },
                                               [&](QFileDialog& dialog) {
                                                   QTest::qWait(200);
                                                   dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(news);
                                                   static_cast<QDialog&>(dialog).accept();
                                               });
    if (!opened || !Loaded(form, news)) return 1;
    SelectRows(*form.ListView1, 1, 1);
    bool ok = Grab(form, QStringLiteral("main"));

    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    ok = Grab(form, QStringLiteral("help")) && ok;
    form.PageControl1->setCurrentWidget(form.TabSheet1);

    // The long name: a list that has changes asks about them by the file's name.
    form.LoadFile(longNews);
    if (!Loaded(form, longNews)) return 1;
    SelectRows(*form.ListView1, 1, 3);
    ok = WhenShown<QDialog>([&] { form.actShiftDates->trigger(); },
                            [&](QDialog& dialog) {
                                const auto fields = dialog.findChildren<QSpinBox*>();
                                if (!fields.isEmpty()) fields.constFirst()->setValue(7);  // a week later
                                ok = Grab(dialog, QStringLiteral("shift")) && ok;
                                dialog.accept();
                            }) && ok;
    ok = WhenShown<QDialog>([&] { form.actSave->trigger(); },
                            [&](QDialog& dialog) {
                                ok = Grab(dialog, QStringLiteral("backup-question")) && ok;
                                dialog.reject();  // nothing is written
                            }) && ok;
    ok = WhenShown<QDialog>([&] { form.close(); },
                            [&](QDialog& dialog) {
                                ok = Grab(dialog, QStringLiteral("quit-question")) && ok;
                                dialog.reject();  // the window stays, with its changes
                            }) && ok;
    return ok ? 0 : 1;
}
