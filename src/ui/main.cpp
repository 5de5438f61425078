#include <QDir>
#include <QTimer>

#include "ui/Unit1.h"
#include "ui/app_icon.h"
#include "ui/command_line.h"
#include "ui/error_display.h"
#include "ui/locale_settings.h"

int main(int argc, char** argv) {
    stampwright::TApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(STAMPWRIGHT_VERSION));
    const std::optional<QString> file = stampwright::FileFromCommandLine(app.arguments());
    app.setWindowIcon(stampwright::AppIcon());
    app.setDesktopFileName(QStringLiteral("stampwright"));
    stampwright::ReloadRegionalSettings();
    stampwright::TForm1 Form1;
    Form1.show();
    // Once the event loop runs, so that the window is there while the file loads.
    if (file) QTimer::singleShot(0, &Form1, [&] { Form1.LoadFile(QDir::current().absoluteFilePath(*file)); });
    return app.exec();
}
