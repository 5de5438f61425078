#pragma once
#include <string>
#include <string_view>
#include <vector>

// What ssh asks through askpass and what it says when it gives up, read into
// their parts, so that the window can say them in the user's language and
// keep ssh's own words beneath.
namespace stampwright::remote::sftp {

struct SshPrompt {
    enum class Kind {
        KeyPassphrase,    // key: the key file
        KeyPin,           // a security key's PIN; keyType, key
        Password,         // user, host
        OldPassword,      // an expired password: user, host
        NewPassword,      // user, host
        RetypeNewPassword,
        ServerPrompt,     // keyboard-interactive: text is the server's own, user and host
        HostKey,          // unknown host key: keyType, fingerprint, host
        HostKeyMismatch,  // the key differs from the one known for the host's IP address; host
        KeyUse,           // the agent asks to allow a key's use: key (its comment), fingerprint
        UserPresence,     // touch the security key: keyType, fingerprint
        Other,            // none of these: text is the whole prompt
    };
    Kind kind = Kind::Other;
    std::string user, host, key, keyType, fingerprint;
    std::string text;  // the words of whoever asks, without ssh's framing
};
// Reads one prompt as OpenSSH 9.2 writes it (blanks and newlines around it
// allowed).
SshPrompt ParseSshPrompt(std::string_view prompt);

// Why ssh gave up, from its stderr lines: the first line that tells it.
struct SshFailure {
    enum class Kind {
        Unknown,
        LoginRefused,        // "Permission denied (publickey,password)."; text: the methods
        TooManyFailures,     // the server stopped after too many tries (often: too many keys offered)
        ConnectionRefused,   // nothing answers on that port
        TimedOut,
        UnknownHost,         // the name does not resolve
        HostKeyFailed,       // "Host key verification failed."
        NoRoute,
        ClosedByServer,      // the server ended the connection before logging in
        KeyBadPermissions,   // key: the file others can read
        KeyInvalidFormat,    // key: the file that is no key
        Disconnected,        // "Received disconnect": text is the server's reason
    };
    Kind kind = Kind::Unknown;
    std::string key, text;
};
SshFailure ReadSshFailure(const std::vector<std::string>& lines);
SshFailure ReadSshFailure(std::string_view text);  // lines joined with '\n'

}  // namespace stampwright::remote::sftp
