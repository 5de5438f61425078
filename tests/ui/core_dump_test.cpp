// A core dump of the program, taken with gdb's gcore after a key's passphrase
// was typed into the real dialog and used for a real ssh login, holds no copy
// of the passphrase: neither its UTF-8 nor its UTF-16 (QString) bytes, nor the
// copy remembered for the window's later connections. The window runs in a
// child (core_dump_child.cpp), whose core this process takes.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sshd_server.h"

extern char** environ;

namespace fs = std::filesystem;
using stampwright::testing::SshdServer;

namespace {

// Long and odd enough never to turn up by chance; no quote, for ssh-keygen's shell.
const std::string kPassphrase = "Zq9!vX-Ld7#mRw2@Tk5%Hn8^Pc3*Jy6+Gb4";
constexpr unsigned char kMask = 0x5a;  // as core_dump_child.cpp undoes it

std::string Obfuscated(const std::string& text) {
    std::string hex;
    char pair[3];
    for (unsigned char c : text) {
        std::snprintf(pair, sizeof pair, "%02x", c ^ kMask);
        hex += pair;
    }
    return hex;
}

std::string Utf16le(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii) bytes += {c, '\0'};
    return bytes;
}

// Where needle occurs in the file's bytes.
std::vector<std::size_t> Occurrences(const fs::path& file, const std::string& needle) {
    std::vector<std::size_t> found;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return found;
    struct stat st {};
    ::fstat(fd, &st);
    const auto size = static_cast<std::size_t>(st.st_size);
    void* map = size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED) return found;
    const char* bytes = static_cast<const char*>(map);
    for (const char* at = bytes; at + needle.size() <= bytes + size;) {
        at = static_cast<const char*>(::memmem(at, static_cast<std::size_t>(bytes + size - at), needle.data(), needle.size()));
        if (!at) break;
        found.push_back(static_cast<std::size_t>(at - bytes));
        ++at;
    }
    ::munmap(map, size);
    return found;
}

std::string Output(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return "cannot run " + command;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
    status = ::pclose(pipe);
    return out;
}

// The window in a child process, logged in with the passphrase.
class LoggedInWindow {
public:
    LoggedInWindow(const SshdServer& server, bool keepPlainCopy) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("XDG_CONFIG_HOME=", 0) != 0) env.emplace_back(*e);
        env.push_back("STAMPWRIGHT_TYPED=" + Obfuscated(kPassphrase));
        env.push_back(std::string("STAMPWRIGHT_KEEP_PLAIN=") + (keepPlainCopy ? "1" : "0"));
        env.push_back(std::string("STAMPWRIGHT_ASKPASS_PROGRAM=") + STAMPWRIGHT_ASKPASS);
        env.push_back("STAMPWRIGHT_SSH_CONFIG=" + server.clientConfig().string());
        env.push_back("STAMPWRIGHT_ONCE_KNOWN_HOSTS=" + (server.folder() / "once_known_hosts").string());
        env.push_back("STAMPWRIGHT_ADDRESS=" + server.AddressOf("news.txt"));
        env.push_back("XDG_CONFIG_HOME=" + (server.folder() / "child-config").string());
        std::vector<char*> envp;
        for (auto& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);

        int toChild[2], fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        char program[] = STAMPWRIGHT_CORE_DUMP_CHILD;
        char* argv[] = {program, nullptr};
        if (::posix_spawn(&pid_, program, &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        stdin_ = toChild[1];
        stdout_ = ::fdopen(fromChild[0], "r");
    }
    ~LoggedInWindow() {
        if (stdin_ >= 0) ::close(stdin_);
        if (stdout_) std::fclose(stdout_);
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The child's first line: "ready <rows>" once the file is open.
    std::string FirstLine() {
        char line[256] = {};
        if (!stdout_ || !std::fgets(line, sizeof line, stdout_)) return "";
        return line;
    }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    FILE* stdout_ = nullptr;
};

struct Found {
    std::string encoding;
    std::size_t offset;
};

class CoreDump : public ::testing::Test {
protected:
    void SetUp() override {
        SshdServer::Options options;
        options.keyPassphrase = kPassphrase;  // ssh-keygen -N here, in the parent
        server = std::make_unique<SshdServer>(options);
        server->TrustHostKey();
        std::ofstream(server->files() / "news.txt", std::ios::binary) << "1700000200|b|y\r\n1700000100|a|z\r\n";
        dumps = fs::temp_directory_path() / ("stampwright-core-" + std::to_string(::getpid()));
        fs::create_directories(dumps);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dumps, ignored);
    }

    // Logs in in a child, takes its core and returns where the passphrase is in it.
    std::vector<Found> PassphraseInCore(bool keepPlainCopy) {
        LoggedInWindow window(*server, keepPlainCopy);
        EXPECT_GT(window.pid(), 0) << "the window's program did not start";
        if (window.pid() <= 0) return {};
        const std::string ready = window.FirstLine();
        EXPECT_EQ(ready.rfind("ready 2", 0), 0u) << "the window did not log in and open the file: '" << ready << "'";
        if (ready.rfind("ready", 0) != 0) return {};
        const fs::path prefix = dumps / (keepPlainCopy ? "control" : "core");
        int status = 0;
        const std::string said =
            Output("gcore -o " + prefix.string() + " " + std::to_string(window.pid()), status);
        const fs::path core = prefix.string() + "." + std::to_string(window.pid());
        std::error_code error;
        const auto size = fs::file_size(core, error);
        EXPECT_TRUE(status == 0 && !error && size > 0)
            << "gcore made no core (status " << status << "). If ptrace was refused, the system forbids a "
            << "process to trace its child (/proc/sys/kernel/yama/ptrace_scope above 1, or a container "
            << "without CAP_SYS_PTRACE): gcore said:\n" << said;
        std::vector<Found> found;
        for (const auto& [encoding, bytes] : {std::pair<std::string, std::string>{"UTF-8", kPassphrase},
                                              {"UTF-16LE", Utf16le(kPassphrase)}})
            for (std::size_t offset : Occurrences(core, bytes)) found.push_back({encoding, offset});
        fs::remove(core, error);
        return found;
    }

    std::unique_ptr<SshdServer> server;
    fs::path dumps;
};

std::string Describe(const std::vector<Found>& found) {
    std::string text;
    for (const auto& f : found) text += "  " + f.encoding + " at offset " + std::to_string(f.offset) + "\n";
    return text;
}

}  // namespace

TEST_F(CoreDump, HoldsNoCopyOfThePassphraseTypedAndRemembered) {
    const std::vector<Found> found = PassphraseInCore(false);
    EXPECT_TRUE(found.empty()) << "the core holds the passphrase " << found.size() << " times:\n"
                               << Describe(found);
}

// The control: a plain copy kept by the child is found, so the search above can fail.
TEST_F(CoreDump, FindsAPlainCopyKeptOnPurpose) {
    const std::vector<Found> found = PassphraseInCore(true);
    bool utf8 = false;
    for (const auto& f : found) utf8 = utf8 || f.encoding == "UTF-8";
    EXPECT_TRUE(utf8) << "the child's own copy was not found in its core";
}
