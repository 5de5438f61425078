#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "remote/address.h"

namespace stampwright::testing {

// An FTP server on 127.0.0.1 (pyftpdlib, in a process of its own) serving a
// fresh temporary folder to one user, for as long as the object lives.
class FtpsTestServer {
public:
    struct Options {
        bool tls = true;    // explicit TLS required on both channels; false: plain FTP
        bool mlst = true;   // false: no MLST, as vsftpd
        bool replace = true;  // false: RNTO refuses an existing target, as some servers on Windows
        // Faults the server makes, in turn: "CMD[=NAME]:ACTION" (see ftps_server.py).
        std::vector<std::string> faults = {};
        // Steered while it runs through control() (see ftps_server.py's --control).
        bool steered = false;
        bool stat = true;  // false: STAT of a path is refused, as on some servers
        // Every connection after the first shows another certificate (also for
        // 127.0.0.1): secondCertificate().
        bool certificateChanges = false;
    };
    static constexpr const char* kUser = "tester";
    static constexpr const char* kPassword = "correct horse";

    FtpsTestServer() : FtpsTestServer(Options{}) {}
    explicit FtpsTestServer(Options options);
    ~FtpsTestServer();
    FtpsTestServer(const FtpsTestServer&) = delete;
    FtpsTestServer& operator=(const FtpsTestServer&) = delete;

    int port() const { return port_; }
    // The folder the user logs in to, as the local file system sees it.
    const std::filesystem::path& root() const { return root_; }
    // The server's self-signed certificate (PEM), for 127.0.0.1.
    const std::filesystem::path& certificate() const { return certificate_; }
    // The certificate of Options::certificateChanges (PEM).
    std::filesystem::path secondCertificate() const { return folder_ / "second-certificate.pem"; }
    // The folder of Options::steered: commands, faults, at, gone, release.
    std::filesystem::path control() const { return folder_ / "control"; }
    // Its SHA-256 fingerprint, "AB:CD:…", as the server's own library made it.
    const std::string& fingerprint() const { return fingerprint_; }
    // path on this server for the test user (ftps, or ftp without TLS).
    remote::Address AddressOf(const std::string& path) const;

    // The served folder's files, by their path under root().
    std::string Read(const std::string& path) const;
    void Write(const std::string& path, const std::string& bytes, unsigned mode = 0644) const;
    unsigned ModeOf(const std::string& path) const;
    std::int64_t MtimeOf(const std::string& path) const;
    // The names in a folder under root(), sorted.
    std::vector<std::string> Names(const std::string& folder = "") const;

    // Ends the server at once, connections and all; safe from any thread.
    void Kill();

private:
    void Stop();

    Options options_;
    std::filesystem::path folder_, root_, certificate_;
    std::string fingerprint_;
    int port_ = 0;
    std::atomic<pid_t> pid_{0};
    int output_ = -1;
};

}  // namespace stampwright::testing
