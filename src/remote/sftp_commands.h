#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading what ssh asks and what its configuration says.
namespace stampwright::remote::sftp {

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

}  // namespace stampwright::remote::sftp
