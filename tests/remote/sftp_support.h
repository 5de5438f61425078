#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "remote/address.h"
#include "remote/clients.h"
#include "sshd_server.h"

// What the SFTP tests share: scripted answers to ssh's questions, a client
// for a test server, and small file helpers.
namespace stampwright::testing {

class ScriptedQuestions : public remote::Questions {
public:
    remote::HostKeyAnswer hostKeyAnswer = remote::HostKeyAnswer::Cancel;
    std::optional<std::string> secret;  // nullopt: cancel
    bool replaceWithoutAtomic = false;

    struct HostKeyCall {
        std::string keyType, fingerprint;
    };
    std::vector<HostKeyCall> hostKeyCalls;
    std::vector<std::pair<std::string, bool>> secretCalls;  // prompt, again

    remote::HostKeyAnswer UnknownHostKey(const remote::Address&, const std::string& keyType,
                                         const std::string& fingerprint) override {
        hostKeyCalls.push_back({keyType, fingerprint});
        return hostKeyAnswer;
    }
    std::optional<remote::Secret> Secret(const remote::Address&, const std::string& prompt, bool again) override {
        secretCalls.emplace_back(prompt, again);
        return Given();
    }
    std::optional<remote::Secret> Given() const {
        if (!secret) return std::nullopt;
        return remote::Secret(*secret);
    }
    bool TrustCertificate(const remote::Address&, const std::string&, const std::string&) override { return false; }
    bool ReplaceWithoutAtomicRename(const remote::Address&) override { return replaceWithoutAtomic; }
};

// Each test server's Connect Once keys apart: a later server of the same
// process may get the same port with another key.
inline remote::SftpSetup SetupFor(const SshdServer& server) {
    remote::SftpSetup setup;
    setup.askpassProgram = STAMPWRIGHT_ASKPASS;
    setup.extraOptions = server.clientOptions();
    setup.onceKnownHosts = server.folder() / "once_known_hosts";
    return setup;
}

inline std::unique_ptr<remote::Client> ClientFor(const SshdServer& server) {
    return remote::MakeSftpClient(SetupFor(server));
}

inline remote::Address AddressFor(const SshdServer& server, const std::string& name) {
    remote::Address address;
    address.user = server.user();
    address.host = "127.0.0.1";
    address.port = server.port();
    address.path = (server.files() / name).string();
    return address;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives file (a link itself, not what it names) this modification time.
inline void SetTime(const std::filesystem::path& file, std::int64_t seconds) {
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Names in folder, sorted: to see that no temporary file is left.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A temporary local folder for a test's own files.
class LocalFolder {
public:
    LocalFolder() {
        char pattern[] = "/tmp/stampwright-sftp-test-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~LocalFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace stampwright::testing
