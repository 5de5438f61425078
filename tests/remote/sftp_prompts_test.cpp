// What OpenSSH 9.2 asks through askpass, and the lines it leaves when it
// gives up, as its own source formats them.
#include <gtest/gtest.h>

#include "remote/sftp_prompts.h"

namespace stampwright::remote::sftp {
namespace {

using Kind = SshPrompt::Kind;

TEST(SshPrompts, EachQuestionOfSsh92IsReadIntoItsParts) {
    struct Case {
        const char* prompt;
        // Similar wording can mean different kinds. The unknown host key and the mismatch both end
        // by asking whether to continue connecting, so their first lines have to decide. Likewise
        // "Enter" and "Retype" are all that separates the two questions for a new password, and
        // after a login in parentheses "Password:" is a Password while "Verification code:" is a
        // ServerPrompt.
        Kind kind;
        // A part the prompt does not have is written as "", because a column left out of a row
        // would be a null pointer. What text holds depends on the kind: the server's own words for
        // a prompt after a login in parentheses, the IP address for HostKeyMismatch, and the whole
        // prompt without its line end for Other.
        const char *user, *host, *key, *keyType, *fingerprint, *text;
    } cases[] = {
        {"Enter passphrase for key '/root/.ssh/id_ed25519': ", Kind::KeyPassphrase, "", "", "/root/.ssh/id_ed25519",
         "", "", ""},
        {"\nEnter passphrase for key '/root/.ssh/id_rsa': \n", Kind::KeyPassphrase, "", "", "/root/.ssh/id_rsa", "", "",
         ""},
        {"Enter passphrase for key '/home/a b/.ssh/it's mine': ", Kind::KeyPassphrase, "", "",
         "/home/a b/.ssh/it's mine", "", "", ""},
        {"Enter passphrase for ED25519 key '/root/.ssh/id_ed25519': ", Kind::KeyPassphrase, "", "",
         "/root/.ssh/id_ed25519", "ED25519", "", ""},
        {"Enter passphrase for \"/root/.ssh/id_rsa\": ", Kind::KeyPassphrase, "", "", "/root/.ssh/id_rsa", "", "",
         ""},
        {"Enter passphrase for /root/.ssh/id_rsa (will confirm each use): ", Kind::KeyPassphrase, "", "",
         "/root/.ssh/id_rsa", "", "", ""},
        {"Enter PIN for ECDSA-SK key /root/.ssh/id_ecdsa_sk: ", Kind::KeyPin, "", "", "/root/.ssh/id_ecdsa_sk",
         "ECDSA-SK", "", ""},
        {"root@example.org's password: ", Kind::Password, "root", "example.org", "", "", "", ""},
        {"ann@corp.example@10.0.0.1's password: ", Kind::Password, "ann@corp.example", "10.0.0.1", "", "", "", ""},
        {"(web@example.org) Password: ", Kind::Password, "web", "example.org", "", "", "", "Password:"},
        {"(web@example.org) Verification code: ", Kind::ServerPrompt, "web", "example.org", "", "", "",
         "Verification code:"},
        {"Enter web@example.org's old password: ", Kind::OldPassword, "web", "example.org", "", "", "", ""},
        {"Enter web@example.org's new password: ", Kind::NewPassword, "web", "example.org", "", "", "", ""},
        {"Retype web@example.org's new password: ", Kind::RetypeNewPassword, "web", "example.org", "", "", "", ""},
        {"The authenticity of host '[127.0.0.1]:2222 ([127.0.0.1]:2222)' can't be established.\n"
         "ED25519 key fingerprint is SHA256:Ab3/dE+fGhIjKlMnOpQrStUvWxYz0123456789abcde.\n"
         "This key is not known by any other names.\n"
         "Are you sure you want to continue connecting (yes/no/[fingerprint])? ",
         Kind::HostKey, "", "[127.0.0.1]:2222", "", "ED25519", "SHA256:Ab3/dE+fGhIjKlMnOpQrStUvWxYz0123456789abcde",
         ""},
        {"The authenticity of host 'example.org (203.0.113.5)' can't be established.\n"
         "ECDSA key fingerprint is SHA256:q1w2e3r4t5y6u7i8o9p0.\n"
         "This host key is known by the following other names/addresses:\n"
         "    ~/.ssh/known_hosts:4: old.example.org\n"
         "Are you sure you want to continue connecting (yes/no/[fingerprint])? ",
         Kind::HostKey, "", "example.org", "", "ECDSA", "SHA256:q1w2e3r4t5y6u7i8o9p0", ""},
        {"Warning: the ED25519 host key for 'example.org' differs from the key for the IP address '203.0.113.5'\n"
         "Offending key for IP in /root/.ssh/known_hosts:7\n"
         "Matching host key in /root/.ssh/known_hosts:3\n"
         "Are you sure you want to continue connecting (yes/no)? ",
         Kind::HostKeyMismatch, "", "example.org", "", "ED25519", "", "203.0.113.5"},
        {"Allow use of key /root/.ssh/id_ed25519?\nKey fingerprint SHA256:q1w2e3r4t5y6u7i8o9p0.", Kind::KeyUse, "",
         "", "/root/.ssh/id_ed25519", "", "SHA256:q1w2e3r4t5y6u7i8o9p0", ""},
        {"Confirm user presence for key ED25519-SK SHA256:q1w2e3r4t5y6u7i8o9p0", Kind::UserPresence, "", "", "",
         "ED25519-SK", "SHA256:q1w2e3r4t5y6u7i8o9p0", ""},
        {"Please enter your one-time code\n", Kind::Other, "", "", "", "", "", "Please enter your one-time code"},
    };
    for (const Case& c : cases) {
        // Adds the prompt to the message of a failed check, since the checks below look the same
        // for each row.
        SCOPED_TRACE(c.prompt);
        const SshPrompt p = ParseSshPrompt(c.prompt);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.user, c.user);
        EXPECT_EQ(p.host, c.host);
        EXPECT_EQ(p.key, c.key);
        EXPECT_EQ(p.keyType, c.keyType);
        EXPECT_EQ(p.fingerprint, c.fingerprint);
        EXPECT_EQ(p.text, c.text);
    }
}

// The line that explains the failure need not be the last. A key file that ssh could not load is
// followed by "Permission denied", yet the key problem is expected, as it is the cause and the
// refusal only its result. Near matches count too: "Connection reset by" an address and port is
// ClosedByServer, but "Connection reset by peer" after kex_exchange_identification stays Unknown,
// as does empty input.
TEST(SshFailures, TheLineThatTellsWhySshGaveUpIsFound) {
    using F = SshFailure::Kind;
    struct Case {
        const char* lines;
        F kind;
        // Set only in the two rows about a key file, where it is the path without its quotes.
        const char* key;
        // Holds the detail worth showing for three kinds: the login methods from the parentheses
        // for LoginRefused, the name that did not resolve for UnknownHost, and the server's reason
        // for Disconnected, without the "[preauth]" mark. "Too many authentication failures" has a
        // kind of its own, so its text stays empty.
        const char* text;
    } cases[] = {
        {"root@example.org: Permission denied (publickey,password).", F::LoginRefused, "", "publickey,password"},
        {"web@127.0.0.1: Permission denied (publickey).", F::LoginRefused, "", "publickey"},
        {"Received disconnect from 127.0.0.1 port 2222:2: Too many authentication failures\n"
         "Disconnected from 127.0.0.1 port 2222",
         F::TooManyFailures, "", ""},
        {"ssh: connect to host 127.0.0.1 port 9: Connection refused", F::ConnectionRefused, "", ""},
        {"ssh: connect to host 192.0.2.1 port 22: Connection timed out", F::TimedOut, "", ""},
        {"ssh: connect to host 192.0.2.1 port 22: Operation timed out", F::TimedOut, "", ""},
        {"Connection timed out during banner exchange\nConnection to 127.0.0.1 port 40000 timed out", F::TimedOut, "",
         ""},
        {"ssh: Could not resolve hostname nohost.invalid: Name or service not known", F::UnknownHost, "",
         "nohost.invalid"},
        {"Host key verification failed.", F::HostKeyFailed, "", ""},
        {"ssh: connect to host 10.9.9.9 port 22: No route to host", F::NoRoute, "", ""},
        {"Connection closed by 127.0.0.1 port 2222", F::ClosedByServer, "", ""},
        {"Connection reset by 203.0.113.5 port 22", F::ClosedByServer, "", ""},
        {"@         WARNING: UNPROTECTED PRIVATE KEY FILE!          @\n"
         "Permissions 0644 for '/root/.ssh/id_ed25519' are too open.\n"
         "Load key \"/root/.ssh/id_ed25519\": bad permissions\n"
         "root@example.org: Permission denied (publickey).",
         F::KeyBadPermissions, "/root/.ssh/id_ed25519", ""},
        {"Load key \"/root/key.txt\": invalid format\nroot@example.org: Permission denied (publickey).",
         F::KeyInvalidFormat, "/root/key.txt", ""},
        {"Received disconnect from 203.0.113.5 port 22:11: Closed for maintenance [preauth]\n"
         "Disconnected from 203.0.113.5 port 22",
         F::Disconnected, "", "Closed for maintenance"},
        {"kex_exchange_identification: read: Connection reset by peer", F::Unknown, "", ""},
        {"", F::Unknown, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // All lines go in as one view with the line breaks inside, so finding the line that
        // matters is left to ReadSshFailure.
        const SshFailure f = ReadSshFailure(std::string_view(c.lines));
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.key, c.key);
        EXPECT_EQ(f.text, c.text);
    }
}

}  // namespace
}  // namespace stampwright::remote::sftp
