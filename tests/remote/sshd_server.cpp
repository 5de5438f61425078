/*
 * Runs sshd as a child process with its keys, configurations and logs in one temporary folder. The
 * constructor makes the folder, and Start creates the keys, writes both configurations, spawns the
 * daemon and probes its port until it takes connections. Stop kills the sessions and the daemon,
 * and the destructor then deletes the folder. The calls share pid_: it is positive while a daemon
 * runs and -1 otherwise, and the methods that signal or look for processes return at once in that
 * case.
 */
#include "sshd_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace stampwright::testing {

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened gives an empty string and no error. The walks over /proc need this,
// since a process can end between being listed and being read.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::string ShellOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("failed: " + command);
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
    ::pclose(pipe);
    return out;
}

// The port stays 0, so bind makes the kernel choose one and getsockname reads it back. The socket
// is closed again because sshd has to bind the port itself.
int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port");
    ::close(fd);
    return ntohs(address.sin_port);
}

bool Accepts(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Every process below root: sshd gives each connection its own session,
// outside its process group.
std::vector<pid_t> Descendants(pid_t root) {
    std::set<pid_t> family{root};
    std::vector<pid_t> found;
    // /proc may list a child before its parent, so the passes repeat until one adds nothing. With
    // 120 below 110 below root 100 and 120 listed first, pass one finds 110, pass two 120, and
    // pass three ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            pid_t pid = std::atoi(entry.path().filename().c_str());
            if (pid <= 0 || family.count(pid)) continue;
            std::string stat = Read(entry.path() / "stat");
            // The program's name stands in parentheses and may itself hold blanks or a ")", so the
            // fields are counted from the last one: "42 (a) b) S 7" leaves "S 7", state S and
            // parent 7.
            auto close = stat.rfind(')');
            if (close == std::string::npos) continue;
            std::istringstream fields(stat.substr(close + 2));
            std::string state;
            pid_t parent = 0;
            fields >> state >> parent;
            if (family.count(parent)) {
                family.insert(pid);
                found.push_back(pid);
                grew = true;
            }
        }
    }
    return found;
}

}  // namespace

SshdServer::SshdServer(Options options) {
    // The client must use the test's key, never an agent's.
    ::unsetenv("SSH_AUTH_SOCK");
    char pattern[] = "/tmp/stampwright-sshd-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    // A server that could not start leaves nothing behind either.
    try {
        Start(options);
    } catch (...) {
        // No destructor runs when a constructor throws, so the daemon and the folder are cleared
        // here. The error_code keeps a failed removal from hiding the first error.
        Stop();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

void SshdServer::Start(const Options& options) {
    fs::create_directory(files());
    const passwd* entry = options.login.empty() ? ::getpwuid(::getuid()) : ::getpwnam(options.login.c_str());
    if (!entry) throw std::runtime_error("no user " + options.login);
    user_ = entry->pw_name;
    const std::string dir = folder_.string();

    Shell("ssh-keygen -q -t ed25519 -N '' -C test-host -f " + dir + "/host_key");
    Shell("ssh-keygen -q -t ed25519 -N '" + options.keyPassphrase + "' -C test-client -f " + dir + "/client_key");
    fs::copy_file(folder_ / "client_key.pub", folder_ / "authorized_keys");
    if (!options.login.empty()) {
        // sshd reads the keys with the login's rights.
        fs::permissions(folder_, fs::perms(0755));
        fs::permissions(folder_ / "authorized_keys", fs::perms(0644));
    }
    // The listing reads like "256 SHA256:... test-host (ED25519)", so the second word is the
    // fingerprint.
    std::istringstream listing(ShellOutput("ssh-keygen -l -f " + dir + "/host_key.pub"));
    std::string bits;
    listing >> bits >> fingerprint_;
    port_ = FreePort();

    // sftpProgram wins over separateSftpServer, and sshd's internal server is the default. Exactly
    // one of password and key login is on. StrictModes is off because sshd would otherwise refuse
    // keys below /tmp, which others can write to.
    std::ostringstream server;
    server << "ListenAddress 127.0.0.1\nPort " << port_ << "\nHostKey " << dir << "/host_key\n"
           << "AuthorizedKeysFile " << dir << "/authorized_keys\n"
           << "UsePAM no\nStrictModes no\nPidFile none\nSubsystem sftp "
           << (!options.sftpProgram.empty()       ? options.sftpProgram + " " + dir
               : options.separateSftpServer ? dir + "/sftp-server"
                                            : std::string("internal-sftp"))
           << "\n"
           << "KbdInteractiveAuthentication no\n"
           << "PasswordAuthentication " << (options.passwords ? "yes" : "no") << "\n"
           << "PubkeyAuthentication " << (options.passwords ? "no" : "yes") << "\n"
           << "PermitRootLogin yes\nAllowUsers \"" << user_ << "\"\nLogLevel ERROR\n";
    Write(folder_ / "sshd_config", server.str());
    if (options.separateSftpServer) {
        // exec puts the server in the shell's place, under the same pid, and >> lets several
        // sessions share one log.
        Write(folder_ / "sftp-server",
              "#!/bin/sh\nexec /usr/lib/openssh/sftp-server -e -l DEBUG3 2>>" + dir + "/sftp.log\n");
        fs::permissions(folder_ / "sftp-server", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }

    std::ostringstream client;
    client << "Host *\n  User \"" << user_ << "\"\n  UserKnownHostsFile " << dir << "/known_hosts\n"
           << "  GlobalKnownHostsFile /dev/null\n  IdentitiesOnly yes\n";
    if (options.passwords)
        client << "  IdentityFile none\n  PubkeyAuthentication no\n  PreferredAuthentications password\n";
    else
        client << "  IdentityFile " << dir << "/client_key\n  PreferredAuthentications publickey\n";
    Write(clientConfig(), client.str());
    // Empty, so the host key is unknown until TrustHostKey is called.
    Write(knownHosts(), "");

    if (::getuid() == 0) ::mkdir("/run/sshd", 0755);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (dir + "/sshd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Group 0 gives the daemon a process group numbered by its own pid, the one Stop signals with
    // -pid_.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    std::string config = dir + "/sshd_config";
    // sshd insists on an absolute path because it starts itself again for connections. -D keeps it
    // in the foreground, so pid_ stays the daemon's.
    char* argv[] = {const_cast<char*>("/usr/sbin/sshd"), const_cast<char*>("-D"), const_cast<char*>("-e"),
                    const_cast<char*>("-f"), config.data(), nullptr};
    int rc = ::posix_spawn(&pid_, argv[0], &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) throw std::runtime_error("cannot start sshd");
    for (int i = 0; i < 200 && !Accepts(port_); ++i) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // waitpid has reaped the process and its pid may be given out again, so Stop must not
            // signal it.
            pid_ = -1;
            throw std::runtime_error("sshd ended: " + Read(folder_ / "sshd.log"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

SshdServer::~SshdServer() {
    Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string SshdServer::AddressOf(const std::string& name) const {
    return "sftp://" + user_ + "@127.0.0.1:" + std::to_string(port_) + (files() / name).string();
}

void SshdServer::TrustHostKey(bool anotherKey) const {
    std::string key = Read(folder_ / "host_key.pub");
    if (anotherKey) {
        fs::path other = folder_ / "other_key";
        fs::remove(other);
        fs::remove(folder_ / "other_key.pub");
        Shell("ssh-keygen -q -t ed25519 -N '' -f " + other.string());
        key = Read(folder_ / "other_key.pub");
    }
    std::istringstream words(key);
    std::string type, base64;
    words >> type >> base64;
    // A host on a port other than the default is written as [host]:port. The file is replaced, so
    // it holds one key at a time.
    Write(knownHosts(), "[127.0.0.1]:" + std::to_string(port_) + " " + type + " " + base64 + "\n");
}

void SshdServer::KillSessions() {
    if (pid_ <= 0) return;
    for (pid_t pid : Descendants(pid_)) ::kill(pid, SIGKILL);
}

std::vector<pid_t> SshdServer::SftpServers() const {
    std::vector<pid_t> found;
    if (pid_ <= 0) return found;
    for (pid_t pid : Descendants(pid_)) {
        std::string name = Read("/proc/" + std::to_string(pid) + "/comm");
        // comm ends in a newline, so the start of the name is compared and not the whole.
        if (name.rfind("sftp-server", 0) == 0) found.push_back(pid);
    }
    return found;
}

std::string SshdServer::sftpLog() const { return Read(folder_ / "sftp.log"); }

void SshdServer::Stop() {
    if (pid_ <= 0) return;
    // Sessions go first: once the daemon is dead its children get another parent, and Descendants
    // could no longer find them.
    KillSessions();
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // A second call, such as the destructor's after a test's own, then does nothing.
    pid_ = -1;
}

}  // namespace stampwright::testing
