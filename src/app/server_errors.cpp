#include "app/server_errors.h"

#include <QCoreApplication>

#include <optional>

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

// "news.txt on example.org"; an address that is none (given on the command
// line) is named whole, less any password.
QString Place(const QString& path) {
    const std::string text = path.toStdString();
    const std::string shown = remote::WithoutPassword(text).value_or(text);
    const std::optional<remote::Address> address = remote::ParseAddress(shown);
    if (!address) return QString::fromStdString(shown);
    return QCoreApplication::translate("stampwright::ServerErrors", "%1 on %2")
        .arg(QString::fromStdString(address->FileName()), QString::fromStdString(address->host));
}

QString Headline(TFileWork work, const QString& place) {
    switch (work) {
    case TFileWork::Reading:
    case TFileWork::Merging:  // a merge opens the file as it is now
        return QCoreApplication::translate("stampwright::ServerErrors", "Could not open %1").arg(place);
    case TFileWork::Saving:
        return QCoreApplication::translate("stampwright::ServerErrors", "Could not save %1").arg(place);
    case TFileWork::PuttingBack:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "Could not put the previous text back into %1")
            .arg(place);
    case TFileWork::Discarding:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "Could not remove the copy of the previous text of %1")
            .arg(place);
    }
    return {};
}

// What the error means, as the part of a sentence after the headline; empty
// where the server's own words below say all that is known.
QString Reason(const remote::RemoteError& e, TFileWork work) {
    using Kind = remote::RemoteError::Kind;
    switch (e.kind()) {
    case Kind::HostKeyChanged:
        return QCoreApplication::translate(
            "stampwright::ServerErrors",
            "the server's host key has changed! Someone could be intercepting the connection (a man-in-the-middle "
            "attack), or the server's key was replaced. The connection was refused; if the new key is right, "
            "remove the old one from your known hosts");
    case Kind::LoginRefused:
        return QCoreApplication::translate("stampwright::ServerErrors", "the server refused the login");
    case Kind::CertificateRefused:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the server's certificate could not be verified, so the connection "
                                           "was refused");
    case Kind::NotFound:
        return QCoreApplication::translate("stampwright::ServerErrors", "the file is not on the server");
    case Kind::ChangedOnServer:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the file on the server was changed by someone else");
    case Kind::Stopped:
    case Kind::Failed:
        break;
    }
    // Only a save changes the server's file, so only a save says what became of it.
    if (work != TFileWork::Saving) return {};
    if (e.outcomeUnknown())
        return QCoreApplication::translate(
            "stampwright::ServerErrors",
            "the connection was lost while the file on the server was being replaced, and it could not be told "
            "whether it was: check the file on the server");
    return QCoreApplication::translate("stampwright::ServerErrors", "the file on the server is as it was");
}
}  // namespace

QString ServerReasonText(const std::string& why) {
    const QString text = QCoreApplication::translate(kContext, why.c_str());
    return text.isEmpty() ? QString::fromStdString(why) : text;
}

QString ServerFailureText(const remote::RemoteError& e, TFileWork work, const QString& path) {
    const QString headline = Headline(work, Place(path)), reason = Reason(e, work);
    if (reason.isEmpty()) return headline;
    return QCoreApplication::translate("stampwright::ServerErrors", "%1: %2", "what could not be done: why")
        .arg(headline, reason);
}

}  // namespace stampwright
