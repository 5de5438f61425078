#pragma once
#include "remote/clients.h"

namespace stampwright::remote::ftp {

// Files on FTP servers, over explicit TLS (Protocol::Ftps) or none (Protocol::Ftp).
class FtpClient : public Client {
public:
    FtpClient(Protocol protocol, FtpSetup setup) : protocol_(protocol), setup_(std::move(setup)) {}
    FileState Fetch(const Address& address, const std::filesystem::path& local, Work& work) override;
    PutResult Put(const Address& address, const PutRequest& request, Work& work) override;

private:
    Protocol protocol_;
    FtpSetup setup_;
};

// Throws Failed if address's path cannot go into an FTP command.
void CheckPath(const Address& address);

}  // namespace stampwright::remote::ftp
