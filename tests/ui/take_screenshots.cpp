// Starts the real window on a real display (Xvfb), loads a file through the
// real file dialog and saves screenshots of both tabs, in the language and
// region of the environment (LANG), named main<suffix>.png and help<suffix>.png:
//   take_screenshots <news file> <output folder> [suffix]
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/app_icon.h"
#include "ui/error_display.h"
#include "ui/locale_settings.h"
#include "ui/translations.h"

using namespace stampwright;

namespace {
bool Save(TForm1& form, const QDir& out, const QString& name) {
    QTest::qWait(300);
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    return !shot.isNull() && shot.save(out.filePath(name));
}
}  // namespace

int main(int argc, char** argv) {
    // Qt's own dialogs, which this program can find and answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    TApplication app(argc, argv);
    if (argc != 3 && argc != 4) return 2;
    InstallTranslations();
    const QString suffix = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString news = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    app.setWindowIcon(AppIcon());
    SetErrorSink([](const QString& text, const QString&) {
        fprintf(stderr, "%s\n", qPrintable(text));
        std::exit(1);
    });
    ReloadRegionalSettings();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            QTest::qWait(200);
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(news);  // typed, as a user would
            static_cast<QDialog*>(d)->accept();
        }
    });
    answer.start(50);
    QTest::mouseClick(form.btnLoad, Qt::LeftButton);
    if (form.ListView1->Model().rowCount() == 0) return 1;
    form.ListView1->selectRow(1);

    bool ok = Save(form, out, QStringLiteral("main%1.png").arg(suffix));
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    ok = Save(form, out, QStringLiteral("help%1.png").arg(suffix)) && ok;
    return ok ? 0 : 1;
}
