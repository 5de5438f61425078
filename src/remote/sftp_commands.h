#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writing sftp batch commands and reading what sftp and ssh print back.
namespace stampwright::remote::sftp {

// path as one argument of a batch command: double-quoted with '"' and '\'
// escaped. sftp escapes glob characters inside quotes itself, so the same
// text names the file literally for commands that glob and those that do not.
// A path starting with '-' gets "./" so that it is not read as an option.
// Throws RemoteError Failed for control characters, which a batch line
// cannot carry.
std::string Quote(std::string_view path);

// A line of `ls -ln`: "-rw-r--r--    ? 0  0   1234 Jan  5 10:23 name".
struct LsEntry {
    std::uint64_t size = 0;
    unsigned mode = 0;  // 07777 from the mode string
    bool regular = false;
};
std::optional<LsEntry> ParseLsLine(std::string_view line);

// ssh's question for a host key it does not know: the key's type and
// "SHA256:..." fingerprint.
struct HostKeyQuestion {
    std::string keyType;
    std::string fingerprint;
};
std::optional<HostKeyQuestion> ParseHostKeyPrompt(std::string_view prompt);

// What ssh -G says about the options that decide host key checking.
struct SshConfig {
    std::vector<std::string> userKnownHostsFiles;
    std::string strictHostKeyChecking;  // "true", "false", "ask", "accept-new"
    bool connectTimeoutSet = false;
    bool serverAliveSet = false;
};
SshConfig ParseSshG(std::string_view output);

// "Server supports extension "name" revision N" from sftp -vv: the name.
std::optional<std::string> ParseExtensionLine(std::string_view line);

}  // namespace stampwright::remote::sftp
