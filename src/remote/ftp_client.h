#pragma once
#include "remote/clients.h"
#include "remote/ftp_session.h"

namespace stampwright::remote::ftp {

// Files on FTP servers, over explicit TLS (Protocol::Ftps) or none (Protocol::Ftp).
class FtpClient : public Client {
public:
    FtpClient(Protocol protocol, FtpSetup setup) : protocol_(protocol), setup_(std::move(setup)) {}
    FileState Fetch(const Address& address, const std::filesystem::path& local, Work& work) override;
    PutResult Put(const Address& address, const PutRequest& request, Work& work) override;
    // No connection is kept between calls: a short one of its own, which
    // logs in only with what the user gave in this run.
    std::optional<FileState> LookWithoutAsking(const Address& address, Work& work) override;

private:
    Protocol protocol_;
    FtpSetup setup_;
};

// Throws Failed if address's path cannot go into an FTP command.
void CheckPath(const Address& address);
// Copies the server's path, of size bytes, into local (0600), which it
// replaces only once the bytes are all there: more or fewer is an error.
void DownloadTo(Session& session, const std::string& path, const std::filesystem::path& local, std::uint64_t size);

}  // namespace stampwright::remote::ftp
