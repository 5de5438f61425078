#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/app_icon.h"
#include "ui/command_line.h"
#include "ui/credits.h"
#include "ui/error_display.h"
#include "app/background.h"
#include "ui/locale_settings.h"
#include "ui/quit_signal.h"
#include "app/server_copy.h"
#include "ui/translations.h"

namespace {
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(STAMPWRIGHT_VERSION));
    if (stampwright::AsksForHelpOrVersion(ArgumentsOf(argc, argv))) {
        // Printed without opening the window system, so that it works without a display.
        const QCoreApplication text(argc, argv);
        stampwright::InstallTranslations();
        QCoreApplication::setApplicationName(QString::fromUtf8(stampwright::credits::ApplicationTitle));
        stampwright::FileFromCommandLine(text.arguments());  // prints and ends the program
    }
    stampwright::TApplication app(argc, argv);
    stampwright::InstallTranslations();
    const std::optional<QString> file = stampwright::FileFromCommandLine(app.arguments());
    app.setWindowIcon(stampwright::AppIcon());
    app.setDesktopFileName(QStringLiteral("com.example.quorvel.Stampwright"));
    stampwright::ReloadRegionalSettings();
    int code = 0;
    {
        stampwright::TForm1 Form1;
        stampwright::CloseOnTerminate(&Form1);
        Form1.show();
        // Once the event loop runs, so that the window is there while the file loads.
        if (file) QTimer::singleShot(0, &Form1, [&] { Form1.LoadFile(stampwright::IsServerPath(*file) ? *file : QDir::current().absoluteFilePath(*file)); });
        code = app.exec();
    }
    // The window has told its threads to stop: they remove what they made in
    // the temporary folder as they end. One stuck in a file system that never
    // answers is not waited for long.
    stampwright::TBackground::WaitForThreads(std::chrono::seconds(10));
    return code;
}
