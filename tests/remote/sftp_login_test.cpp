/*
 * Logs in to a test sshd in different ways and checks what the user is asked, which error comes
 * back and what is written to known_hosts. Session joins a server, a local folder and scripted
 * answers; its Fetch turns the outcome into an error kind or nullopt. A test sets the answers
 * first, calls Fetch, then reads the recorded questions. Tests about passwords and passphrases
 * trust the host key beforehand, so that no host key question comes first.
 */
#include <gtest/gtest.h>

#include "remote/sftp_prompts.h"
#include "sftp_support.h"

namespace stampwright::testing {
namespace {

namespace fs = std::filesystem;
using remote::HostKeyAnswer;
using remote::RemoteError;

SshdServer::Options PasswordLogin() {
    SshdServer::Options options;
    options.passwords = true;
    return options;
}

SshdServer::Options KeyWithPassphrase(const std::string& passphrase) {
    SshdServer::Options options;
    options.keyPassphrase = passphrase;
    return options;
}

struct Session {
    explicit Session(SshdServer::Options options = {}) : server(options) {
        WriteFile(server.files() / "news.txt", "text\n");
    }
    // Fetch's error kind, or nullopt when it worked.
    std::optional<RemoteError::Kind> Fetch(std::string* message = nullptr) {
        try {
            // The client is a temporary that is gone at the end of this statement, so a second
            // Fetch starts with a new one and not with state kept from the first.
            ClientFor(server)->Fetch(AddressFor(server, "news.txt"), local / "read", work);
            return std::nullopt;
        } catch (const RemoteError& error) {
            if (message) *message = error.what();
            return error.kind();
        }
    }
    SshdServer server;
    LocalFolder local;
    ScriptedQuestions questions;
    remote::Work work{nullptr, nullptr, &questions};
};

TEST(SftpHostKey, UnknownKeyIsAskedAndRememberedOnlyWhenSaidSo) {
    struct Case {
        HostKeyAnswer answer;
        std::optional<RemoteError::Kind> result;
        bool remembered;
    } cases[] = {
        {HostKeyAnswer::ConnectOnce, std::nullopt, false},
        {HostKeyAnswer::ConnectAndRemember, std::nullopt, true},
        {HostKeyAnswer::Cancel, RemoteError::Kind::Stopped, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Session s;
        // A line already in the file must survive, whether or not a key is added after it.
        WriteFile(s.server.knownHosts(), "# the user's own\n");
        s.questions.hostKeyAnswer = c.answer;
        EXPECT_EQ(s.Fetch(), c.result);
        ASSERT_EQ(s.questions.hostKeyCalls.size(), 1u);
        EXPECT_EQ(s.questions.hostKeyCalls[0].keyType, s.server.hostKeyType());
        EXPECT_EQ(s.questions.hostKeyCalls[0].fingerprint, s.server.hostKeyFingerprint());
        EXPECT_EQ(fs::exists(s.local / "read"), !c.result.has_value());
        std::string knownHosts = ReadFile(s.server.knownHosts());
        // Connecting once and cancelling both leave the file unchanged to the byte.
        if (!c.remembered) {
            EXPECT_EQ(knownHosts, "# the user's own\n");
            continue;
        }
        // rfind with position 0 tests for a prefix: it gives 0 only if the text starts this way.
        // The new entry must therefore follow the user's line directly, with the port in brackets
        // form; the key itself is not compared.
        EXPECT_EQ(knownHosts.rfind("# the user's own\n[127.0.0.1]:" + std::to_string(s.server.port()) + " ssh-ed25519 ", 0),
                  0u)
            << knownHosts;
        // Emptied so that the second Fetch can show that the remembered key raises no question.
        s.questions.hostKeyCalls.clear();
        EXPECT_EQ(s.Fetch(), std::nullopt);
        EXPECT_TRUE(s.questions.hostKeyCalls.empty());
    }
}

TEST(SftpHostKey, ChangedKeyIsRefusedWithoutAsking) {
    Session s;
    // With true the file holds an entry that the server's key does not match, which is what makes
    // this a changed key and not an unknown one.
    s.server.TrustHostKey(true);
    std::string before = ReadFile(s.server.knownHosts());
    // Even an answer that would accept the key must not matter, since the question is never put.
    s.questions.hostKeyAnswer = HostKeyAnswer::ConnectAndRemember;
    std::string message;
    EXPECT_EQ(s.Fetch(&message), RemoteError::Kind::HostKeyChanged);
    EXPECT_NE(message.find(s.server.hostKeyFingerprint()), std::string::npos) << message;
    EXPECT_NE(message.find("line 1 of " + s.server.knownHosts().string()), std::string::npos) << message;
    EXPECT_TRUE(s.questions.hostKeyCalls.empty());
    EXPECT_TRUE(s.questions.secretCalls.empty());
    EXPECT_EQ(ReadFile(s.server.knownHosts()), before);
}

TEST(SftpLogin, WrongPasswordIsAskedAgainThenRefusedWithTheServersReason) {
    Session s(PasswordLogin());
    s.server.TrustHostKey();
    s.questions.secret = "not the password";
    std::string message;
    EXPECT_EQ(s.Fetch(&message), RemoteError::Kind::LoginRefused);
    EXPECT_NE(message.find("Permission denied (password)"), std::string::npos) << message;
    // The message shown to the user has to keep enough of ssh's wording to be parsed again; the
    // text found is the list of methods in the parentheses, here "password".
    const remote::sftp::SshFailure why = remote::sftp::ReadSshFailure(std::string_view(message));
    EXPECT_EQ(why.kind, remote::sftp::SshFailure::Kind::LoginRefused) << message;
    EXPECT_EQ(why.text, "password");
    // A lower bound, because ssh decides how often it asks before giving up.
    ASSERT_GE(s.questions.secretCalls.size(), 2u);
    // ssh's own prompt, read into whose password on which server.
    const remote::sftp::SshPrompt asked = remote::sftp::ParseSshPrompt(s.questions.secretCalls[0].first);
    EXPECT_EQ(asked.kind, remote::sftp::SshPrompt::Kind::Password) << s.questions.secretCalls[0].first;
    EXPECT_EQ(asked.user, s.server.user());
    EXPECT_EQ(asked.host, "127.0.0.1");
    // The second member marks a repeated question: false at the first prompt, true after a wrong
    // answer.
    EXPECT_FALSE(s.questions.secretCalls[0].second);
    EXPECT_TRUE(s.questions.secretCalls[1].second);
}

TEST(SftpLogin, CancelledPasswordStops) {
    Session s(PasswordLogin());
    s.server.TrustHostKey();
    // No secret has been set, which the scripted questions treat as cancelling. The single
    // recorded call shows that a cancelled prompt is not put again.
    EXPECT_EQ(s.Fetch(), RemoteError::Kind::Stopped);
    EXPECT_EQ(s.questions.secretCalls.size(), 1u);
}

TEST(SftpLogin, KeyPassphraseIsAskedFor) {
    Session s(KeyWithPassphrase("correct horse"));
    s.server.TrustHostKey();
    s.questions.secret = "correct horse";
    EXPECT_EQ(s.Fetch(), std::nullopt);
    ASSERT_EQ(s.questions.secretCalls.size(), 1u);
    const remote::sftp::SshPrompt asked = remote::sftp::ParseSshPrompt(s.questions.secretCalls[0].first);
    EXPECT_EQ(asked.kind, remote::sftp::SshPrompt::Kind::KeyPassphrase) << s.questions.secretCalls[0].first;
    // The prompt names the key file, so the user can be told which key the passphrase is for.
    EXPECT_EQ(asked.key, (s.server.folder() / "client_key").string());
    EXPECT_EQ(ReadFile(s.local / "read"), "text\n");
}

}  // namespace
}  // namespace stampwright::testing
