#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "remote/clients.h"
#include "remote/ftp_replies.h"
#include "remote/ftp_trust.h"
#include "remote/secret.h"

typedef void CURL;
typedef void CURLM;

// One connection to an FTP server through curl, for the length of one call:
// logging in, the certificate questions, commands and transfers.
namespace stampwright::remote::ftp {

class Session {
public:
    enum class Mode {
        Normal,
        // Tidying after a failed save, or looking whether its last request
        // took effect: asks nothing new (only Questions::KnownSecret and a
        // certificate already trusted), ignores work.stop and gives up quickly.
        Quiet,
        // Looking whether the file changed: asks nothing new, as Quiet, and
        // gives up quickly, but heeds work.stop: the window may close meanwhile.
        Look,
    };
    // pinned: the certificate the user trusted on an earlier connection.
    Session(Protocol protocol, const FtpSetup& setup, const Address& address, Work& work, Mode mode = Mode::Normal,
            std::optional<std::string> pinned = std::nullopt);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Connects and logs in. Over TLS a first connection only looks at the
    // certificate, which the user is asked about if it fails verification,
    // before the password is asked for; the login then takes that certificate
    // alone. Throws RemoteError.
    void Connect();
    // Sends one command and gives its reply, whatever it is. Throws
    // RemoteError when the connection fails.
    Reply Command(const std::string& command);
    // The server's LIST of path; nullopt: the server refused it (no such path).
    std::optional<std::string> Listing(const std::string& path);
    // The names in folder ("": the login folder), by NLST; nullopt: refused.
    std::optional<std::vector<std::string>> Names(const std::string& folder);
    // Copies the server's path into file, reporting progress of total bytes;
    // more than total is an error. Gives the bytes copied.
    std::uint64_t Download(const std::string& path, std::FILE* file, std::uint64_t total);
    // Makes path an empty file on the server.
    void Create(const std::string& path);
    // Copies local into the server's path.
    void Upload(const std::filesystem::path& local, const std::string& path);

    // Throws Stopped if the work was told to stop.
    void StopPoint() const;
    // From now on the work's stop is not heeded: for what must be finished
    // (the steps after the point of no return, removing temporary files).
    void IgnoreStop() { heedStop_ = false; }
    void HeedStop() { heedStop_ = mode_ != Mode::Quiet; }
    // The certificate of this connection (FTPS), for a quiet one later.
    const std::optional<std::string>& Pinned() const { return check_.pinned; }
    // Whether a transfer or command failed here, so that the connection may
    // be gone (curl would log in again by itself, asking nothing).
    bool broken() const { return broken_; }
    // Gives up quickly: for tidying after a failure on a connection that may be gone.
    void Hurry() { hurry_ = true; }

private:
    friend struct SessionCallbacks;
    void Reset();
    int Perform();
    // The handshake alone, broken off before the login: pins the certificate
    // verified, or trusted by the user.
    void Probe();
    [[noreturn]] void Fail(int code, const std::string& doing);

    Protocol protocol_;
    Mode mode_;
    const Address& address_;
    Work& work_;
    CURLM* multi_ = nullptr;  // holds the connection between transfers
    CURL* handle_ = nullptr;
    CertificateCheck check_;
    std::string caFile_;
    Secret password_;
    bool typeSet_ = false;
    bool heedStop_ = true;
    bool hurry_ = false;
    bool broken_ = false;
    std::uint64_t total_ = 0;
    std::FILE* sink_ = nullptr;  // a download's file
    std::uint64_t received_ = 0;
    bool grew_ = false;
    bool awaitingGreeting_ = false;  // Connect: the server's 220 ends the connecting
    std::vector<std::string> lines_;  // the server's replies in the last Perform
    std::string partial_;
    char error_[256] = {};
};

}  // namespace stampwright::remote::ftp
