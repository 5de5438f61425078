#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// A real OpenSSH server on 127.0.0.1 for tests, with its own host key, its
// own client key and configuration files in a temporary folder. It lets in
// only the user running the test.
namespace stampwright::testing {

class SshdServer {
public:
    struct Options {
        // Password logins instead of keys; no password is right (the client
        // configuration then offers no key).
        bool passwords = false;
        // Protect the client's key with this passphrase.
        std::string keyPassphrase;
        // OpenSSH's sftp-server as a program of its own, logging every
        // request to sftpLog(), instead of sshd's internal one: it can then
        // be stopped alone, as a stuck server would be.
        bool separateSftpServer = false;
        // A program of the test's own as the sftp subsystem, given folder()
        // as its one argument, e.g. one that relays to sftp-server.
        std::string sftpProgram{};
        // The one user let in, with the client's key; empty: the user running
        // the test. "nobody" gives a login that owns nothing.
        std::string login;
    };
    explicit SshdServer(Options options);
    SshdServer() : SshdServer(Options{}) {}
    ~SshdServer();
    SshdServer(const SshdServer&) = delete;
    SshdServer& operator=(const SshdServer&) = delete;

    int port() const { return port_; }
    const std::string& user() const { return user_; }
    // For SftpSetup.extraOptions: {"-F", clientConfig()}.
    std::filesystem::path clientConfig() const { return folder_ / "ssh_config"; }
    std::vector<std::string> clientOptions() const { return {"-F", clientConfig().string()}; }
    std::filesystem::path knownHosts() const { return folder_ / "known_hosts"; }
    // "SHA256:..." and OpenSSH's name of its type ("ED25519").
    const std::string& hostKeyFingerprint() const { return fingerprint_; }
    std::string hostKeyType() const { return "ED25519"; }
    // The folder whose files the tests read and write (an absolute path).
    std::filesystem::path files() const { return folder_ / "files"; }
    std::filesystem::path folder() const { return folder_; }
    // sftp://user@127.0.0.1:port/<files()>/name
    std::string AddressOf(const std::string& name) const;
    // Writes known_hosts with the server's key, or with another key for it.
    void TrustHostKey(bool anotherKey = false) const;

    // Ends the connections being served, as a lost network would.
    void KillSessions();
    // The running sftp-server programs (separateSftpServer).
    std::vector<pid_t> SftpServers() const;
    // What they logged: one line per request.
    std::string sftpLog() const;
    void Stop();

private:
    void Start(const Options& options);
    std::filesystem::path folder_;
    std::string user_;
    std::string fingerprint_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace stampwright::testing
