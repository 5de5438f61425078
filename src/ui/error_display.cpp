#include "ui/error_display.h"

#include <QLabel>
#include <QMessageBox>

#include <exception>

#include "news/news_errors.h"
#include "time/convert_error.h"
#include "ui/credits.h"
#include "ui/display_text.h"

namespace stampwright {

namespace {
ErrorSink& Sink() {
    static ErrorSink sink;
    return sink;
}
}  // namespace

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

void ShowErrorBox(const QString& message, const QString& detail) {
    const QString text = ErrorBoxText(message);
    if (Sink()) {
        Sink()(text, detail);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(credits::ApplicationTitle), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.exec();
}

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromUtf8(credits::ApplicationTitle));
    setOrganizationName(QStringLiteral("Quorvel"));  // where the window's place and the last folder are kept
}

void ShowCurrentException() {
    try {
        throw;
    } catch (const EExplained& e) {
        ShowErrorBox(VisibleControls(e.Message()), e.Detail());
    } catch (const EConvertError& e) {
        ShowErrorBox(VisibleControls(DisplayText(e.Message())));
    } catch (const EWriteError& e) {
        ShowErrorBox(QString::fromUtf8(e.what()), VisibleControls(QString::fromLocal8Bit(e.Reason())));
    } catch (const std::exception& e) {
        ShowErrorBox(VisibleControls(DisplayText(e.what())));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error"));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

}  // namespace stampwright
