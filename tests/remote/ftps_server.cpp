/*
 * Runs a Python FTP server as a child process for a test and gives the test direct access to the
 * files it serves. The constructor makes a temporary folder, turns the options into arguments,
 * forks, and waits on the child's standard output for its port and fingerprint. AddressOf then
 * tells a client where to connect, while Read, Write, ModeOf, MtimeOf and Names go straight to the
 * folder under root_, past the server. Stop, shared by the destructor and a failed start, kills
 * the child, reaps it and removes the folder.
 */
#include "ftps_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace stampwright::testing {
namespace {

// Lines the server prints until "READY", or why it gave none.
std::vector<std::string> ReadUntilReady(int fd, const std::filesystem::path& log) {
    std::vector<std::string> lines;
    std::string pending;
    // The deadline is looked at between polls of at most 200 ms, so a silent server is given up
    // after about 30 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of file means the child has exited or closed its output, so no READY can follow; its
        // log becomes the error text.
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        // A read may end in mid-line, so only whole lines leave pending. After "PORT 2121\nREA"
        // the first line is taken and "REA" waits for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            lines.push_back(pending.substr(0, end));
            if (lines.back() == "READY") return lines;
        }
    }
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    throw std::runtime_error("The test FTP server did not start: " + text.str());
}

}  // namespace

FtpsTestServer::FtpsTestServer(Options options) : options_(options) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stampwright-ftp-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    folder_ = pattern;
    root_ = folder_ / "root";
    certificate_ = folder_ / "certificate.pem";
    std::filesystem::create_directory(root_);
    const std::filesystem::path log = folder_ / "server.log";

    std::vector<std::string> args = {"/usr/bin/python3", FTPS_SERVER_SCRIPT, "--root", root_.string(),
                                     "--user", kUser, "--password", kPassword};
    if (options.tls) {
        args.insert(args.end(), {"--cert", certificate_.string(), "--key", (folder_ / "key.pem").string()});
        if (options.certificateChanges)
            args.insert(args.end(), {"--second-cert", secondCertificate().string(), "--second-key",
                                     (folder_ / "second-key.pem").string()});
    } else {
        args.push_back("--plain");
    }
    if (!options.mlst) args.push_back("--no-mlst");
    if (!options.replace) args.push_back("--no-replace");
    if (!options.stat) args.push_back("--no-stat");
    for (const std::string& fault : options.faults) args.insert(args.end(), {"--fault", fault});
    if (options.steered) {
        std::filesystem::create_directory(control());
        args.insert(args.end(), {"--control", control().string()});
    }
    // These pointers lead into args, which must stay unchanged until the execv. The list is built
    // before the fork, so the child has only system calls to make.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps both ends out of the server; the copy that dup2 puts on standard output
    // lacks the flag and survives the execv.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = ::fork();
    // If execv fails, _exit skips the exit handlers and buffers copied from the parent, which then
    // reads end of file and reports the failed start.
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        if (logFd >= 0) ::dup2(logFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (logFd >= 0) ::close(logFd);
    if (pid < 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("Cannot start the test FTP server");
    }
    pid_ = pid;
    output_ = pipeFds[0];
    // No destructor runs for an object whose constructor throws, so a failed start has to clean up
    // here.
    try {
        for (const std::string& line : ReadUntilReady(output_, log)) {
            if (line.rfind("PORT ", 0) == 0) port_ = std::stoi(line.substr(5));
            if (line.rfind("FINGERPRINT ", 0) == 0) fingerprint_ = line.substr(12);
        }
    } catch (...) {
        Stop();
        throw;
    }
}

FtpsTestServer::~FtpsTestServer() { Stop(); }

void FtpsTestServer::Stop() {
    Kill();
    // Taking pid_ to 0 means the child is reaped once, and a later Stop or Kill finds nothing to
    // act on.
    if (const pid_t pid = pid_.exchange(0)) ::waitpid(pid, nullptr, 0);
    if (output_ >= 0) ::close(output_);
    output_ = -1;
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

void FtpsTestServer::Kill() {
    // pid_ stays set, so that Stop can still reap the child. Zero is skipped because kill with pid
    // 0 would signal the test's own process group.
    if (const pid_t pid = pid_.load()) ::kill(pid, SIGKILL);
}

remote::Address FtpsTestServer::AddressOf(const std::string& path) const {
    remote::Address address;
    address.protocol = options_.tls ? remote::Protocol::Ftps : remote::Protocol::Ftp;
    address.user = kUser;
    address.host = "127.0.0.1";
    address.port = port_;
    address.path = path;
    return address;
}

}  // namespace stampwright::testing

namespace stampwright::testing {

std::string FtpsTestServer::Read(const std::string& path) const {
    std::ifstream in(root_ / path, std::ios::binary);
    if (!in) throw std::runtime_error("No file " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void FtpsTestServer::Write(const std::string& path, const std::string& bytes, unsigned mode) const {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement and so before the chmod,
    // which sets the exact mode whatever the umask.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(file.c_str(), mode);
}

unsigned FtpsTestServer::ModeOf(const std::string& path) const {
    struct stat st {};
    if (::stat((root_ / path).c_str(), &st) != 0) throw std::runtime_error("No file " + path);
    // Drops the file type bits: 0100644 becomes 0644.
    return st.st_mode & 07777;
}

std::int64_t FtpsTestServer::MtimeOf(const std::string& path) const {
    struct stat st {};
    if (::stat((root_ / path).c_str(), &st) != 0) throw std::runtime_error("No file " + path);
    return st.st_mtime;
}

std::vector<std::string> FtpsTestServer::Names(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / folder))
        names.push_back(entry.path().filename().string());
    // A directory_iterator gives names in no set order; sorted, they can be compared with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace stampwright::testing
