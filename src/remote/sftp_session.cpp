#include "remote/sftp_session.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "remote/sftp_askpass.h"
#include "remote/sftp_commands.h"
#include "remote/sftp_process.h"

extern char** environ;

namespace stampwright::remote::sftp {

namespace fs = std::filesystem;
using Kind = RemoteError::Kind;

namespace {

std::string RandomToken(std::size_t length) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string token;
    for (std::size_t i = 0; i < length; ++i) token += letters[random() % (sizeof letters - 1)];
    return token;
}

fs::path MakePrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/stampwright-sftp-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw RemoteError(Kind::Failed, "Cannot make a temporary folder: " + std::string(std::strerror(errno)));
    return pattern;
}

fs::path ExecutableFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string AskpassProgram(const SftpSetup& setup) {
    if (!setup.askpassProgram.empty()) return setup.askpassProgram;
    fs::path beside = ExecutableFolder() / "stampwright-askpass";
    if (::access(beside.c_str(), X_OK) == 0) return beside;
    return (ExecutableFolder() / ".." / "libexec" / "stampwright" / "stampwright-askpass").lexically_normal();
}

// An option value for ssh's configuration parser, which splits at blanks.
std::string ConfigQuote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

bool IsNoise(const std::string& line) {
    static const char* const prefixes[] = {"debug", "OpenSSH_", "Authenticated to", "Transferred:",
                                           "Bytes per second", "Warning: Permanently added",
                                           "Pseudo-terminal", "Connected to"};
    for (const char* prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) return true;
    return line.empty();
}

std::string Join(const std::vector<std::string>& lines, std::size_t first) {
    std::string text;
    std::size_t start = lines.size() > first + 6 ? lines.size() - 6 : first;
    for (std::size_t i = start; i < lines.size(); ++i) {
        if (lines[i] == "Connection closed" && i + 1 == lines.size() && i > start) continue;
        if (!text.empty()) text += '\n';
        text += lines[i];
    }
    return text;
}

fs::path HomeFolder() {
    // OpenSSH takes ~ from the password database, not from $HOME.
    if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_dir;
    const char* home = std::getenv("HOME");
    return home ? home : "/";
}

}  // namespace

Session::Session(const SftpSetup& setup, const Address& address, Work& work, Mode mode)
    : setup_(setup), address_(address), work_(work), mode_(mode), folder_(MakePrivateFolder()) {
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    syncToken_ = RandomToken(12);
    try {
        if (address_.host.empty() || address_.host.front() == '-' ||
            address_.host.find_first_of(" \t\r\n") != std::string::npos ||
            address_.user.find_first_of("\r\n") != std::string::npos || address_.user.rfind('-', 0) == 0)
            throw RemoteError(Kind::Failed, "The address's host or user name cannot be given to ssh.");
        ReadSshConfig();
        askpass_ = std::make_unique<AskpassChannel>((folder_ / "askpass").string());
        process_ = std::make_unique<Process>(SftpArguments(), Environment());
        process_->onStderrLine = [this](const std::string& line) {
            if (auto extension = ParseExtensionLine(line)) extensions_.insert(*extension);
            else if (!IsNoise(line) && messages_.size() < 200) messages_.push_back(line);
        };
        bool ended = false;
        Exchange("", ended);
        RememberHostKey();
        if (ended) ThrowConnectError();
        usable_ = true;
    } catch (...) {
        process_.reset();
        RememberHostKey();
        askpass_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

Session::~Session() {
    process_.reset();
    askpass_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

pid_t Session::pid() const { return process_ ? process_->pid() : -1; }

std::vector<std::string> Session::SshCommandLineOptions() const {
    // extraOptions are sftp's: keep those ssh shares, for ssh -G.
    std::vector<std::string> out;
    const auto& options = setup_.extraOptions;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        if (option.size() < 2 || option[0] != '-') continue;
        char letter = option[1];
        bool takesValue = std::strchr("FoiJcBlPRSsDXb", letter) != nullptr;
        bool shared = std::strchr("FoiJc46CA", letter) != nullptr;
        if (shared) out.push_back(option);
        if (takesValue && option.size() == 2 && i + 1 < options.size()) {
            if (shared) out.push_back(options[i + 1]);
            ++i;
        }
    }
    return out;
}

void Session::ReadSshConfig() {
    std::vector<std::string> argv{"ssh", "-G"};
    for (auto& option : SshCommandLineOptions()) argv.push_back(option);
    argv.push_back("-p");
    argv.push_back(std::to_string(address_.PortOrDefault()));
    if (!address_.user.empty()) {
        argv.push_back("-l");
        argv.push_back(address_.user);
    }
    argv.push_back(address_.host);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    Process ssh(argv, env);
    std::vector<std::string> errors, output;
    ssh.onStderrLine = [&](const std::string& line) { errors.push_back(line); };
    ssh.CloseInput();
    ssh.WaitForLine("\x01never", output, [this] { Tick(); }, {});
    std::string text;
    for (auto& line : output) text += line + "\n";
    SshConfig config = ParseSshG(text);
    if (config.strictHostKeyChecking.empty())
        throw RemoteError(Kind::Failed, "ssh cannot read its configuration:\n" + Join(errors, 0));
    knownHostsFiles_ = config.userKnownHostsFiles;
    if (knownHostsFiles_.empty()) knownHostsFiles_.push_back((HomeFolder() / ".ssh" / "known_hosts").string());
    // Only the user's own "yes" is kept: "no" and "accept-new" would take a
    // key unasked, and our question needs "ask".
    strictHostKeyChecking_ = config.strictHostKeyChecking == "true" ? "yes" : "ask";
    connectTimeoutSet_ = config.connectTimeoutSet;
    serverAliveSet_ = config.serverAliveSet;
}

std::vector<std::string> Session::SftpArguments() const {
    std::vector<std::string> argv{setup_.sftpProgram};
    for (auto& option : setup_.extraOptions) argv.push_back(option);
    // ssh takes the first value it is given for an option, so these come
    // before -b, which adds BatchMode yes.
    std::string knownHosts = ConfigQuote((folder_ / "known_hosts.new").string());
    for (auto& file : knownHostsFiles_) knownHosts += " " + ConfigQuote(file);
    for (std::string option : {std::string("BatchMode=no"), "StrictHostKeyChecking=" + strictHostKeyChecking_,
                               "UserKnownHostsFile=" + knownHosts, std::string("NumberOfPasswordPrompts=3")}) {
        argv.push_back("-o");
        argv.push_back(option);
    }
    if (!connectTimeoutSet_) argv.insert(argv.end(), {"-o", "ConnectTimeout=30"});
    if (!serverAliveSet_) argv.insert(argv.end(), {"-o", "ServerAliveInterval=15"});
    if (!address_.user.empty()) argv.insert(argv.end(), {"-o", "User=" + ConfigQuote(address_.user)});
    // -vv: sftp names the server's extensions only in its debug output.
    argv.insert(argv.end(), {"-vv", "-b", "-", "-P", std::to_string(address_.PortOrDefault())});
    argv.push_back(address_.host.find(':') != std::string::npos ? "[" + address_.host + "]" : address_.host);
    return argv;
}

std::vector<std::string> Session::Environment() const {
    std::vector<std::string> env;
    const std::string ours[] = {"SSH_ASKPASS=", "SSH_ASKPASS_REQUIRE=", std::string(kAskpassSocketVariable) + "="};
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (auto& prefix : ours) replaced = replaced || entry.rfind(prefix, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    env.push_back("SSH_ASKPASS=" + AskpassProgram(setup_));
    env.push_back("SSH_ASKPASS_REQUIRE=force");
    env.push_back(std::string(kAskpassSocketVariable) + "=" + (folder_ / "askpass").string());
    return env;
}

std::optional<std::string> Session::Answer(const std::string& prompt) {
    Questions* questions = mode_ == Mode::Normal ? work_.questions : nullptr;
    if (auto hostKey = ParseHostKeyPrompt(prompt)) {
        HostKeyAnswer answer = questions ? questions->UnknownHostKey(address_, hostKey->keyType, hostKey->fingerprint)
                                         : HostKeyAnswer::Cancel;
        if (answer == HostKeyAnswer::Cancel) {
            cancelled_ = true;
            return "no";
        }
        remember_ = answer == HostKeyAnswer::ConnectAndRemember;
        return "yes";
    }
    bool again = !promptsAsked_.insert(prompt).second;
    std::optional<std::string> secret;
    if (questions) secret = questions->Secret(address_, prompt, again);
    if (!secret) {
        // ssh would send an empty password and ask again: end it here.
        cancelled_ = true;
        throw RemoteError(Kind::Stopped, "Cancelled.");
    }
    return secret;
}

void Session::Tick() {
    if (mode_ == Mode::Cleanup) {
        if (std::chrono::steady_clock::now() > deadline_)
            throw RemoteError(Kind::Failed, "The server took too long to answer.");
    } else if (work_.stop && work_.stop->load()) {
        throw RemoteError(Kind::Stopped, "Stopped.");
    }
    if (onTick) onTick();
}

std::vector<std::string> Session::Exchange(const std::string& command, bool& ended) {
    std::string sync = "#stampwright-sync " + syncToken_ + " " + std::to_string(++syncs_);
    std::vector<std::string> lines;
    if (!command.empty()) process_->Send(command);
    process_->Send(sync);
    Process::Watch watch{askpass_->fd(), [this] { askpass_->Serve([this](const std::string& p) { return Answer(p); }); }};
    ended = !process_->WaitForLine("sftp> " + sync, lines, [this] { Tick(); }, watch);
    // The first line is sftp's echo of the command.
    if (!command.empty() && !lines.empty() && lines.front().rfind("sftp> ", 0) == 0) lines.erase(lines.begin());
    return lines;
}

std::vector<std::string> Session::Run(const std::string& command) {
    if (!usable_) throw RemoteError(Kind::Failed, "The connection is closed.");
    std::size_t first = messages_.size();
    usable_ = false;
    bool ended = false;
    auto lines = Exchange(command, ended);
    if (ended) ThrowCommandError(first);
    usable_ = true;
    return lines;
}

std::vector<std::string> Session::TryRun(const std::string& command) { return Run("-" + command); }

void Session::Finish() {
    if (!usable_) return;
    usable_ = false;
    process_->CloseInput();
    process_->WaitForEnd([this] { Tick(); }, {});
}

std::string Session::HostText() const {
    std::string host = address_.host.find(':') != std::string::npos ? "[" + address_.host + "]" : address_.host;
    return address_.port ? host + ":" + std::to_string(address_.port) : host;
}

void Session::RememberHostKey() {
    fs::path added = folder_ / "known_hosts.new";
    std::ifstream in(added, std::ios::binary);
    std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!remember_ || lines.empty()) return;
    if (lines.back() != '\n') lines += '\n';
    fs::path target = knownHostsFiles_.front();
    std::error_code error;
    if (!fs::exists(target.parent_path(), error)) {
        fs::create_directories(target.parent_path(), error);
        ::chmod(target.parent_path().c_str(), 0700);
    }
    int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;  // the connection still goes on; ssh asks again next time
    // Never join our line to one that lacks its newline.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        char last = '\n';
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') lines.insert(lines.begin(), '\n');
    }
    [[maybe_unused]] auto written = ::write(fd, lines.data(), lines.size());
    ::close(fd);
}

void Session::ThrowConnectError() {
    if (cancelled_) throw RemoteError(Kind::Stopped, "Cancelled.");
    for (std::size_t i = 0; i < messages_.size(); ++i) {
        if (messages_[i].find("REMOTE HOST IDENTIFICATION HAS CHANGED") == std::string::npos) continue;
        std::string keyType = "host", fingerprint, where;
        for (std::size_t j = i; j < messages_.size(); ++j) {
            const std::string& line = messages_[j];
            static constexpr std::string_view sentBy = "The fingerprint for the ";
            if (line.rfind(sentBy, 0) == 0 && j + 1 < messages_.size()) {
                std::istringstream words(line.substr(sentBy.size()));
                words >> keyType;
                fingerprint = messages_[j + 1];
                if (!fingerprint.empty() && fingerprint.back() == '.') fingerprint.pop_back();
            }
            static constexpr std::string_view offending = "Offending ";
            if (line.rfind(offending, 0) == 0) {
                auto in = line.find(" key in ");
                if (in != std::string::npos) {
                    std::string place = line.substr(in + 8);
                    auto colon = place.rfind(':');
                    where = colon == std::string::npos
                                ? " in " + place
                                : " on line " + place.substr(colon + 1) + " of " + place.substr(0, colon);
                }
            }
        }
        throw RemoteError(Kind::HostKeyChanged,
                          "The host key of " + HostText() + " has changed: the server now sends the " + keyType +
                              " key " + fingerprint + ", but another key for it is known" + where +
                              ". Someone may be intercepting the connection. If the server's key was really "
                              "replaced, remove the old key from that file and connect again.");
    }
    for (const auto& line : messages_)
        if (line.find("Permission denied (") != std::string::npos) throw RemoteError(Kind::LoginRefused, line);
    std::string text = Join(messages_, 0);
    throw RemoteError(Kind::Failed, text.empty() ? "sftp could not connect to " + HostText() + "." : text);
}

void Session::ThrowCommandError(std::size_t firstLine) {
    std::string text = Join(messages_, firstLine);
    if (text.empty()) text = "The connection to " + HostText() + " was lost.";
    bool notFound = false;
    for (std::size_t i = firstLine; i < messages_.size(); ++i)
        notFound = notFound || messages_[i].find("not found") != std::string::npos ||
                   messages_[i].find("No such file") != std::string::npos;
    throw RemoteError(notFound ? Kind::NotFound : Kind::Failed, text);
}

}  // namespace stampwright::remote::sftp
