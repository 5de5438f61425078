#include "ui/ssh_question_text.h"

#include "remote/address.h"
#include "remote/sftp_prompts.h"
#include "ui/bidi_text.h"

namespace stampwright {

namespace {

using Kind = remote::sftp::SshPrompt::Kind;

QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The server's name as the prompt gives it, else as the address does.
QString Server(const remote::sftp::SshPrompt& asked, const std::optional<remote::Address>& address,
               const QString& fallback) {
    if (!asked.host.empty()) return Isolated(Text(asked.host));
    return Isolated(address ? Text(address->host) : fallback);
}

QString User(const remote::sftp::SshPrompt& asked, const std::optional<remote::Address>& address) {
    if (!asked.user.empty()) return Isolated(Text(asked.user));
    return Isolated(address ? Text(address->user) : QString());
}

}  // namespace

TSshQuestion TSshQuestionText::Secret(const QString& address, const QString& prompt, bool again) {
    const remote::sftp::SshPrompt asked = remote::sftp::ParseSshPrompt(prompt.toStdString());
    const std::optional<remote::Address> parsed = remote::ParseAddress(address.toStdString());
    const QString server = Server(asked, parsed, address), user = User(asked, parsed),
                  key = Isolated(Text(asked.key));
    TSshQuestion q;
    q.words = prompt.trimmed();
    if (parsed && parsed->protocol != remote::Protocol::Sftp) {
        // An FTP login asks for the password alone, in words of our own, not
        // a server's or ssh's: nothing to show beneath.
        q.heading = again ? tr("The server %1 did not accept the password for user %2. Type it again, or cancel.")
                                .arg(server, user)
                          : tr("The server %1 asks for the password of user %2.").arg(server, user);
        q.words.clear();
        return q;
    }
    switch (asked.kind) {
    case Kind::KeyPassphrase:
        q.heading = again ? tr("The passphrase did not unlock the key %1. Type it again, or cancel.").arg(key)
                          : tr("To connect to %1, ssh needs the passphrase of your key %2.").arg(server, key);
        break;
    case Kind::KeyPin:
        q.heading = again ? tr("The security key %1 did not accept the PIN. Type it again, or cancel.").arg(key)
                          : tr("To connect to %1, type the PIN of your security key %2.").arg(server, key);
        break;
    case Kind::Password:
        q.heading = again ? tr("The server %1 did not accept the password for user %2. Type it again, or cancel.")
                                .arg(server, user)
                          : tr("The server %1 asks for the password of user %2.").arg(server, user);
        break;
    case Kind::OldPassword:
        q.heading = tr("The password of user %2 on %1 has expired: type the current one first.").arg(server, user);
        break;
    case Kind::NewPassword:
        q.heading = tr("Choose a new password for user %2 on %1.").arg(server, user);
        break;
    case Kind::RetypeNewPassword:
        q.heading = tr("Type the new password for user %2 on %1 once more.").arg(server, user);
        break;
    case Kind::ServerPrompt:
        q.heading = again ? tr("The server %1 did not accept the answer for user %2. Answer again, or cancel.")
                                .arg(server, user)
                          : tr("The server %1 asks user %2, in its own words:").arg(server, user);
        q.words = Text(asked.text).trimmed();
        break;
    default:
        q.heading = again ? tr("That answer was not accepted. Try again, or cancel.")
                          : tr("Connecting to %1, ssh asks:").arg(server);
        break;
    }
    return q;
}

TSshQuestion TSshQuestionText::Confirm(const QString& address, const QString& prompt) {
    const remote::sftp::SshPrompt asked = remote::sftp::ParseSshPrompt(prompt.toStdString());
    const std::optional<remote::Address> parsed = remote::ParseAddress(address.toStdString());
    const QString server = Server(asked, parsed, address);
    TSshQuestion q{{}, prompt.trimmed(), tr("&Allow")};
    switch (asked.kind) {
    case Kind::KeyUse:
        q.heading = tr("Allow ssh to use your key %1 to connect to %2?").arg(Isolated(Text(asked.key)), server);
        break;
    case Kind::HostKeyMismatch:
        q.heading = tr("The %1 host key of %2 differs from the one known for its IP address %3. Someone may be "
                       "intercepting the connection.")
                        .arg(Text(asked.keyType), server, Isolated(Text(asked.text)));
        q.goOn = tr("Connect &Anyway");
        break;
    default:
        q.heading = tr("Connecting to %1, ssh asks for your consent:").arg(server);
        break;
    }
    return q;
}

TSshQuestion TSshQuestionText::Notice(const QString& address, const QString& prompt) {
    const remote::sftp::SshPrompt told = remote::sftp::ParseSshPrompt(prompt.toStdString());
    const std::optional<remote::Address> parsed = remote::ParseAddress(address.toStdString());
    const QString server = Server(told, parsed, address);
    TSshQuestion q{{}, prompt.trimmed(), {}};
    if (told.kind == Kind::UserPresence)
        q.heading = tr("To connect to %1, touch your security key (its %2 key %3).")
                        .arg(server, Text(told.keyType), Isolated(Text(told.fingerprint)));
    else
        q.heading = tr("Connecting to %1, ssh tells:").arg(server);
    return q;
}

}  // namespace stampwright
