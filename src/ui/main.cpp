#include "ui/Unit1.h"
#include "ui/app_icon.h"
#include "ui/error_display.h"
#include "ui/locale_settings.h"

int main(int argc, char** argv) {
    stampwright::TApplication app(argc, argv);
    app.setWindowIcon(stampwright::AppIcon());
    app.setDesktopFileName(QStringLiteral("stampwright"));
    stampwright::ReloadRegionalSettings();
    stampwright::TForm1 Form1;
    Form1.show();
    return app.exec();
}
