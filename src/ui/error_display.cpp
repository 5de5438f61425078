/*
 * Turns exceptions into translated text and shows them in a modal error box, or gives them to a
 * replacement sink. ShowCurrentException rethrows the exception in flight, picks the wording by
 * type and ends in ShowErrorBox, which completes the sentence before either outlet gets it.
 * TApplication::notify sends whatever escapes an event down the same path. The sink is one object
 * shared by the whole process; while it is empty, the box is used.
 */
#include "ui/error_display.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cstdint>
#include <exception>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "news/news_errors.h"
#include "time/convert_error.h"
#include "ui/app_style.h"
#include "ui/credits.h"
#include "ui/dialog_fit.h"
#include "ui/bidi_text.h"
#include "ui/display_text.h"
#include "app/server_errors.h"

namespace stampwright {

namespace {
// Being local to the function, the sink is built on first use, so SetErrorSink works even while
// other static objects are still being constructed.
ErrorSink& Sink() {
    static ErrorSink sink;
    return sink;
}
}  // namespace

namespace {
// Chinese and Japanese end a sentence with their own full stop, and a
// sentence already ended by one takes no other.
bool WrittenInCjk(const QString& text) {
    // One kana (U+3040 to U+30FF) or one common ideograph (U+4E00 to U+9FFF) anywhere is enough,
    // so a Chinese sentence with a Latin file name in it still counts.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF);
    });
}
bool EndsWithFullStop(QChar c) {
    return c == u'\u3002' || c == u'\uFF01' || c == u'\uFF1F' || c == u'\uFF0E' || c == u'\u061F' || c == u'\u06D4';
}
}  // namespace

QString ErrorBoxText(const QString& message) {
    // The empty test comes first because back() needs a character. "Failed" ends in a letter above
    // "." and gets a period; "Failed (5)" ends in ")", code 0x29 against 0x2E, and stays as it is.
    if (message.isEmpty() || message.back().unicode() <= u'.' || EndsWithFullStop(message.back())) return message;
    return message + (WrittenInCjk(message) ? u'\u3002' : u'.');
}

void ShowErrorBox(const QString& message, const QString& detail) {
    const QString text = ErrorBoxText(message);
    if (Sink()) {
        // The sink gets the finished text, and no modal box opens that would wait for a click.
        Sink()(text, detail);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(credits::ApplicationTitle), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(detail);
    // The format set on the box covers its main text. The explanation has a label of its own, made
    // by setInformativeText, so it is looked up after that call; without plain text, a "<" in a
    // file name could be read as markup. With an empty detail there may be no label to find.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    FitMessageBox(box, QApplication::activeWindow());
    box.exec();
}

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef __GLIBC__
    // Blocks of a megabyte and more (a list's indexes, a file's fingerprints)
    // go back to the system once freed, on whichever thread: left to itself,
    // glibc raises this bound after the first such free, and the later ones
    // stay in that thread's heap, which a merge or a reload then adds to.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    setApplicationName(QString::fromUtf8(credits::ApplicationTitle));
    setOrganizationName(QStringLiteral("Quorvel"));  // where the window's place and the last folder are kept
    UseOwnStyle(*this);
}

QString ConvertErrorText(const EConvertError& e) {
    switch (e.What()) {
    case EConvertError::Kind::NotADate:
        return QCoreApplication::translate("stampwright::ErrorDisplay", "'%1' is not a valid date and time")
            .arg(DisplayText(e.Text()));
    case EConvertError::Kind::NotAnInteger:
        return QCoreApplication::translate("stampwright::ErrorDisplay", "'%1' is not a valid integer value")
            .arg(DisplayText(e.Text()));
    case EConvertError::Kind::OutOfRange:
        return QCoreApplication::translate("stampwright::ErrorDisplay",
                                           "'%1' is outside the range of Unix time that a news file can hold: from %2 to %3")
            .arg(DisplayText(e.Text()), QString::number(INT32_MIN), QString::number(INT32_MAX));
    case EConvertError::Kind::Other:
        break;
    }
    return DisplayText(e.Message());
}

QString FileErrorText(const EFileError& e) {
    const QString path = Isolated(QFile::decodeName(e.Path().c_str())), reason = QString::fromLocal8Bit(e.SystemReason());
    // The particular cases are tried first, and an error that matches none of them is worded as a
    // failed creation. Path and reason go into one arg call, which fills its places in a single
    // pass, so a "%2" inside a file name is not taken for a place.
    if (const auto* closed = dynamic_cast<const EFolderClosed*>(&e))
        return QCoreApplication::translate("stampwright::ErrorDisplay",
                                           "\"%1\" cannot be saved: no file can be made in the folder \"%2\" (%3). "
                                           "Nothing was written. Ask for permission to make files in that folder, "
                                           "or use Save As to save in another one")
            .arg(Isolated(QFileInfo(QFile::decodeName(e.Path().c_str())).fileName()),
                 Isolated(QFile::decodeName(closed->Folder().c_str())), reason);
    if (dynamic_cast<const EFileReadOnly*>(&e))
        return QCoreApplication::translate("stampwright::ErrorDisplay",
                                           "\"%1\" cannot be saved: the file may not be written (%2). Nothing was "
                                           "written. Make the file writable for you, or use Save As to save under "
                                           "another name")
            .arg(path, reason);
    if (dynamic_cast<const EFOpenError*>(&e))
        return QCoreApplication::translate("stampwright::ErrorDisplay", "Cannot open file \"%1\". %2").arg(path, reason);
    return QCoreApplication::translate("stampwright::ErrorDisplay", "Cannot create file \"%1\". %2").arg(path, reason);
}

void ShowCurrentException() {
    try {
        // A bare throw raises the current exception again so that the handlers below can sort it;
        // with none in flight it would end the program. The first handler that fits wins, so
        // std::exception stands after the particular types.
        throw;
    } catch (const EExplained& e) {
        ShowErrorBox(VisibleControls(e.Message()), e.Detail());
    } catch (const EConvertError& e) {
        ShowErrorBox(VisibleControls(ConvertErrorText(e)));
    } catch (const EFileError& e) {
        ShowErrorBox(VisibleControls(FileErrorText(e)));
    } catch (const EStringListError& e) {
        ShowErrorBox(ListIndexErrorText(e));
    } catch (const EWriteError& e) {
        ShowErrorBox(QCoreApplication::translate("stampwright::ErrorDisplay", "Stream write error"),
                     VisibleControls(QString::fromLocal8Bit(e.Reason())));
    } catch (const remote::RemoteError& e) {
        ShowErrorBox(VisibleLines(DisplayText(e.what())));
    } catch (const std::exception& e) {
        ShowErrorBox(VisibleControls(DisplayText(e.what())));
    } catch (...) {
        ShowErrorBox(QCoreApplication::translate("stampwright::ErrorDisplay", "Unknown error"));
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    // False tells the caller that the event was not handled.
    return false;
}

}  // namespace stampwright
