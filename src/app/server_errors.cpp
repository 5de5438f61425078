/*
 * Turns a failed piece of work on a server's file into one sentence for the user: what could not
 * be done, to which file and, where known, why. ServerFailureText joins a headline, picked by the
 * kind of work, to a reason, picked by the kind of error; over SFTP, what ssh itself said is tried
 * first. An empty string means that there is nothing to add, and the caller then falls back: from
 * ssh's words to the general reasons, and from no reason to the headline alone. ServerReasonText
 * stands apart and translates the address parser's reasons by their exact text.
 */
#include "app/server_errors.h"

#include <QCoreApplication>

#include <optional>
#include <string_view>

#include "remote/sftp_prompts.h"

namespace stampwright {

namespace {
// Used only where the text is known at run time. The other calls spell the context out, since Qt's
// lupdate collects texts from literals in the source.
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
    // The password is taken out before parsing, because the parser refuses an address that holds
    // one. Where WithoutPassword gives nothing, the text is used as it stands.
    const std::string text = path.toStdString();
    const std::string shown = remote::WithoutPassword(text).value_or(text);
    const std::optional<remote::Address> address = remote::ParseAddress(shown);
    if (!address) return QString::fromStdString(shown);
    // Both values go in with one arg call, which fills the places in a single pass. With two calls
    // in a row, a file named "a%2.txt" would have its own %2 replaced by the host.
    return QCoreApplication::translate("stampwright::ServerErrors", "%1 on %2")
        .arg(QString::fromStdString(address->FileName()), QString::fromStdString(address->host));
}

// What ssh's own lines say went wrong, as the part of a sentence after the
// headline; empty when they say nothing this knows.
QString SshReason(const remote::RemoteError& e, const remote::Address& address) {
    using F = remote::sftp::SshFailure::Kind;
    // The reason is read out of the error's message, so this works only as long as that message
    // still carries ssh's own lines.
    const remote::sftp::SshFailure failure = remote::sftp::ReadSshFailure(std::string_view(e.what()));
    const QString host = QString::fromStdString(address.host), user = QString::fromStdString(address.user),
                  key = QString::fromStdString(failure.key);
    switch (failure.kind) {
    case F::LoginRefused:
        // Where keys are the only way in, advice about a password would mislead, so this case has
        // its own text.
        if (failure.text == "publickey")
            return QCoreApplication::translate("stampwright::ServerErrors",
                                               "the server takes only keys, and took none of yours for user %1; "
                                               "check the user name, and that your public key is on the server")
                .arg(user);
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the server did not accept the password or key for user %1; check the "
                                           "user name and the password, or that your public key is on the server")
            .arg(user);
    case F::TooManyFailures:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the server gave up after too many failed logins, perhaps because ssh "
                                           "offered it too many keys; name the one to use with IdentityFile and "
                                           "IdentitiesOnly in your ssh configuration");
    case F::ConnectionRefused:
        // The port is named even if the address leaves it out, so that the user sees which one was
        // tried. It is made a string because this form of arg takes strings only.
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "nothing answers on port %1 of %2; check the address and its port")
            .arg(QString::number(address.PortOrDefault()), host);
    case F::TimedOut:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the server did not answer in time; check the address, and that the "
                                           "server is on and can be reached from here");
    case F::UnknownHost:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "no server of the name %1 is known; check how it is spelled")
            .arg(host);
    case F::HostKeyFailed:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the server's host key could not be verified, so the connection was "
                                           "refused");
    case F::NoRoute:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the network has no way to the server; check your connection");
    case F::ClosedByServer:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "the server closed the connection before the login");
    case F::KeyBadPermissions:
        return QCoreApplication::translate("stampwright::ServerErrors",
                                           "ssh does not use the key %1, since others may read it; make it "
                                           "readable to you alone with chmod 600")
            .arg(key);
    case F::KeyInvalidFormat:
        return QCoreApplication::translate("stampwright::ServerErrors", "ssh cannot read the key file %1")
            .arg(key);
    case F::Disconnected:
        return QCoreApplication::translate("stampwright::ServerErrors", "the server ended the connection");
    // Ends in the empty string below, on which Reason goes on to its general texts.
    case F::Unknown:
        break;
    }
    return {};
}

// Each kind of work has its own case and there is no default. A new kind without a case would give
// an empty headline, and so a message that starts with its colon or is blank.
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
QString Reason(const remote::RemoteError& e, TFileWork work, const std::optional<remote::Address>& address) {
    using Kind = remote::RemoteError::Kind;
    // Without a valid address the protocol is unknown, so ssh's words are not looked for.
    const bool ssh = address && address->protocol == remote::Protocol::Sftp;
    // Only these two kinds are looked up in ssh's words. The others, such as a changed host key,
    // already say what happened and keep their own text below.
    if (ssh && (e.kind() == Kind::LoginRefused || e.kind() == Kind::Failed)) {
        // A save that timed out reads in the end: "Could not save news.txt on example.org: the
        // server did not answer in time; check the address, and that the server is on and can be
        // reached from here, and the file on the server is as it was".
        const QString why = SshReason(e, *address);
        // Nothing on the server was touched before the connection was made.
        if (!why.isEmpty() && work == TFileWork::Saving && !e.outcomeUnknown())
            return QCoreApplication::translate("stampwright::ServerErrors",
                                               "%1, and the file on the server is as it was")
                .arg(why);
        if (!why.isEmpty()) return why;
    }
    // The kinds that return here give the same reason for any work. Stopped and Failed say too
    // little by themselves and go on to the checks after the switch.
    switch (e.kind()) {
    case Kind::HostKeyChanged:
        return QCoreApplication::translate(
            "stampwright::ServerErrors",
            "the server's host key has changed! Someone could be intercepting the connection (a man-in-the-middle "
            "attack), or the server's key was replaced. The connection was refused; if the new key is right, "
            "remove the old one from your known hosts");
    // Over SFTP this is reached only when ssh's lines were not understood; other protocols come
    // here directly.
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
    // Must be asked before the last return, which promises that the file is unchanged; that cannot
    // be said when the connection broke during the replacing.
    if (e.outcomeUnknown())
        return QCoreApplication::translate(
            "stampwright::ServerErrors",
            "the connection was lost while the file on the server was being replaced, and it could not be told "
            "whether it was: check the file on the server");
    return QCoreApplication::translate("stampwright::ServerErrors", "the file on the server is as it was");
}
}  // namespace

QString ServerReasonText(const std::string& why) {
    // The lookup goes by the whole text, so a reason reworded in the parser must be reworded in
    // kAddressReasons too. One without a translation comes back from translate unchanged, in
    // English.
    const QString text = QCoreApplication::translate(kContext, why.c_str());
    return text.isEmpty() ? QString::fromStdString(why) : text;
}

QString ServerFailureText(const remote::RemoteError& e, TFileWork work, const QString& path) {
    const std::string text = path.toStdString();
    // The address is parsed here without its password, as in Place, so that one typed with a
    // password still counts as SFTP and gets ssh's reasons.
    const QString headline = Headline(work, Place(path)),
                  reason = Reason(e, work, remote::ParseAddress(remote::WithoutPassword(text).value_or(text)));
    if (reason.isEmpty()) return headline;
    // The third argument is a note for translators and also part of the lookup key: changing it
    // loses the existing translations of this text.
    return QCoreApplication::translate("stampwright::ServerErrors", "%1: %2", "what could not be done: why")
        .arg(headline, reason);
}

}  // namespace stampwright
