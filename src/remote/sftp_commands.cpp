#include "remote/sftp_commands.h"

#include <regex>
#include <sstream>

#include "remote/remote_file.h"

namespace stampwright::remote::sftp {

std::string Quote(std::string_view path) {
    std::string out = "\"";
    if (!path.empty() && path.front() == '-') out += "./";
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw RemoteError(RemoteError::Kind::Failed,
                              "The file name holds a control character, which sftp cannot be given.");
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

namespace {

unsigned ModeFromString(std::string_view s) {
    // s is "-rwxr-xr-x" (10 characters at least)
    unsigned mode = 0;
    static const unsigned bits[9] = {0400, 0200, 0100, 040, 020, 010, 04, 02, 01};
    for (int i = 0; i < 9; ++i) {
        char c = s[1 + i];
        bool execLike = (i % 3 == 2);
        if (!execLike) {
            if (c != '-') mode |= bits[i];
            continue;
        }
        // s/S t/T carry setuid, setgid, sticky; lower case also means executable.
        unsigned special = i == 2 ? 04000 : i == 5 ? 02000 : 01000;
        if (c == 'x') mode |= bits[i];
        else if (c == 's' || c == 't') mode |= bits[i] | special;
        else if (c == 'S' || c == 'T') mode |= special;
    }
    return mode;
}

}  // namespace

std::optional<LsEntry> ParseLsLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string modeText, links, owner, group, size;
    if (!(in >> modeText >> links >> owner >> group >> size)) return std::nullopt;
    if (modeText.size() < 10 || size.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    LsEntry entry;
    try {
        entry.size = std::stoull(size);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    entry.mode = ModeFromString(modeText);
    entry.regular = modeText[0] == '-';
    return entry;
}

std::optional<HostKeyQuestion> ParseHostKeyPrompt(std::string_view prompt) {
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

std::optional<std::string> ParseExtensionLine(std::string_view line) {
    static constexpr std::string_view marker = "Server supports extension \"";
    auto at = line.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    auto start = at + marker.size();
    auto end = line.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(start, end - start));
}

}  // namespace stampwright::remote::sftp
