#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "remote/remote_file.h"

namespace stampwright::remote {

// How the SFTP client runs OpenSSH's ssh, which carries the SFTP connection.
struct SftpSetup {
    std::string sshProgram = "ssh";
    // The program ssh runs for its questions (see askpass_main.cpp); empty:
    // the one installed beside this program.
    std::string askpassProgram;
    // ssh options put before all others, e.g. {"-F", file}.
    std::vector<std::string> extraOptions;
    // A request with no reply for this long is given up: sshd answers
    // keepalives even while its sftp-server is stuck.
    std::chrono::milliseconds replyTimeout{30000};
    // Where host keys accepted with Connect Once are kept; empty: a private
    // file for this program's run (OnceKnownHosts).
    std::filesystem::path onceKnownHosts;
    // Extensions to act as if the server lacked, to try what other servers do.
    std::set<std::string> withoutExtensions;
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
