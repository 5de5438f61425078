#pragma once
#include <memory>
#include <string>
#include <vector>

#include "remote/remote_file.h"

namespace stampwright::remote {

// How the SFTP client runs OpenSSH's sftp.
struct SftpSetup {
    std::string sftpProgram = "sftp";
    // The program ssh runs for its questions (see askpass_main.cpp); empty:
    // the one installed beside this program.
    std::string askpassProgram;
    // Put before everything else on sftp's command line, e.g. {"-F", file}.
    std::vector<std::string> extraOptions;
};
std::unique_ptr<Client> MakeSftpClient(const SftpSetup& setup = {});

// How the FTP client verifies servers.
struct FtpSetup {
    // Certificate authorities to trust instead of the system's (a PEM file).
    std::string caFile;
};
// Protocol::Ftps (explicit TLS, required) or Protocol::Ftp (no encryption).
std::unique_ptr<Client> MakeFtpClient(Protocol protocol, const FtpSetup& setup = {});

}  // namespace stampwright::remote
