#include "app/server_errors.h"

#include <QCoreApplication>

namespace stampwright {

namespace {
const char* const kContext = "stampwright::ServerErrors";
// The reasons the address parser gives, so that they are translated.
[[maybe_unused]] const char* const kAddressReasons[] = {
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "it does not start with sftp://, ftps:// or ftp://"),
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "it names no file on the server"),
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "it holds a password; leave it out, it is asked for when needed"),
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "its user name is not valid"),
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "its host is not valid"),
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "its port is not a number from 1 to 65535"),
    QT_TRANSLATE_NOOP("stampwright::ServerErrors", "its path is not valid"),
};
}  // namespace

QString ServerReasonText(const std::string& why) {
    const QString text = QCoreApplication::translate(kContext, why.c_str());
    return text.isEmpty() ? QString::fromStdString(why) : text;
}

QString ServerErrorText(const remote::RemoteError& e) {
    using Kind = remote::RemoteError::Kind;
    switch (e.kind()) {
    case Kind::HostKeyChanged:
        return QCoreApplication::translate("stampwright::ServerErrors", "Warning: the server's host key has changed! Someone could be intercepting the connection (a "
                  "man-in-the-middle attack), or the server's key was replaced. The connection was refused; if "
                  "the new key is right, remove the old one from your known hosts.");
    case Kind::LoginRefused:
        return QCoreApplication::translate("stampwright::ServerErrors", "The server refused the login.");
    case Kind::CertificateRefused:
        return QCoreApplication::translate("stampwright::ServerErrors", "The server's certificate could not be verified, so the connection was refused.");
    case Kind::NotFound:
        return QCoreApplication::translate("stampwright::ServerErrors", "The file is not on the server.");
    case Kind::ChangedOnServer:
        return QCoreApplication::translate("stampwright::ServerErrors", "The file on the server was changed by someone else.");
    case Kind::Stopped:
        return QCoreApplication::translate("stampwright::ServerErrors", "The work with the server was stopped; the server's file is as it was.");
    case Kind::Failed:
        if (e.outcomeUnknown())
            return QCoreApplication::translate("stampwright::ServerErrors", "The connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server.");
        break;
    }
    return QCoreApplication::translate("stampwright::ServerErrors", "The work with the server failed; the server's file is as it was.");
}

}  // namespace stampwright
