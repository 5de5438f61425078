/*
 * Reads two kinds of text from ssh: its question about an unknown host key, and the option listing
 * of ssh -G. Both functions keep no state and return copies, so the input may go away afterwards.
 */
#include "remote/sftp_commands.h"

#include <regex>
#include <sstream>

#include "remote/remote_file.h"

namespace stampwright::remote::sftp {

std::optional<HostKeyQuestion> ParseHostKeyPrompt(std::string_view prompt) {
    // The full stop that may follow the fingerprint is matched outside the group: "ED25519 key
    // fingerprint is SHA256:abc." gives "ED25519" and "SHA256:abc".
    static const std::regex pattern(R"((?:^|\n)(\S+) key fingerprint is (SHA256:[A-Za-z0-9+/=]+)\.?\s*(?:\n|$))");
    std::match_results<std::string_view::const_iterator> m;
    if (prompt.find("can't be established") == std::string_view::npos ||
        !std::regex_search(prompt.begin(), prompt.end(), m, pattern))
        return std::nullopt;
    return HostKeyQuestion{m[1].str(), m[2].str()};
}

SshConfig ParseSshG(std::string_view output) {
    SshConfig config;
    std::istringstream in{std::string(output)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key, value;
        words >> key;
        // One line may list several files, so each word becomes an entry of its own.
        if (key == "userknownhostsfile") {
            while (words >> value) config.userKnownHostsFiles.push_back(value);
        } else if (key == "stricthostkeychecking") {
            words >> config.strictHostKeyChecking;
        } else if (key == "connecttimeout") {
            words >> value;
            config.connectTimeoutSet = value != "none";
        } else if (key == "serveraliveinterval") {
            words >> value;
            config.serverAliveSet = value != "0";
        }
    }
    return config;
}

}  // namespace stampwright::remote::sftp
