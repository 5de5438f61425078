#pragma once
#include <QApplication>
#include <QString>

#include <functional>
#include <stdexcept>

#include "app/explained_error.h"

namespace stampwright {

// The message as the error box shows it: a period is added when the last
// character's code is above that of "." (a Chinese or Japanese message takes
// "。"), unless it ends in a full stop of its script already.
QString ErrorBoxText(const QString& message);

class EConvertError;
class EFileError;

// The messages of errors raised below the window, in the user's language.
QString ConvertErrorText(const EConvertError& e);
QString FileErrorText(const EFileError& e);

// Shows the error box (title, error icon, OK) for a message, with an
// explanation under it when there is one.
void ShowErrorBox(const QString& message, const QString& detail = {});

// Shows the exception being handled; call it only inside a catch block.
void ShowCurrentException();

// Runs an event handler. An error that leaves it is shown here, before it could
// unwind through the toolkit's own frames, which do not expect exceptions.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ShowCurrentException();
    }
}

// Where errors that leave an event handler are shown; tests replace it.
using ErrorSink = std::function<void(const QString& boxText, const QString& detail)>;
void SetErrorSink(ErrorSink sink);

// The application: an exception that leaves an event it delivers ends here as a
// last resort, is shown, and the event loop goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace stampwright
