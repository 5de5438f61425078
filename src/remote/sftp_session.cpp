/*
 * Runs ssh as a child process, speaks SFTP over its pipes and answers its questions through an
 * askpass socket. The constructor checks the address, reads ssh's effective configuration, opens
 * the socket, starts ssh and waits for the channel to come up; Tick and Answer run inside that
 * wait. A host key the user accepts goes into the Connect Once file first and is copied to their
 * own known hosts if they ask for it. When ssh ends early, its log is turned into a RemoteError.
 */
#include "remote/sftp_session.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "remote/private_folder.h"
#include "remote/sftp_askpass.h"
#include "remote/sftp_commands.h"
#include "remote/sftp_process.h"
#include "remote/sftp_prompts.h"
#include "remote/sftp_ssh.h"

extern char** environ;

namespace stampwright::remote::sftp {

namespace fs = std::filesystem;
using Kind = RemoteError::Kind;

namespace {

// The link names the running binary itself, whatever the current folder or PATH.
fs::path ExecutableFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// Looks in the setup, then beside the binary, then in libexec: a binary in /usr/bin falls back to
// /usr/libexec/stampwright/stampwright-askpass. That last path is returned without a check that it
// exists.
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
        // Inside the quotes a quote or backslash needs a backslash before it: a"b becomes "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

bool IsNoise(const std::string& line) {
    static const char* const prefixes[] = {"debug", "OpenSSH_", "Authenticated to", "Transferred:",
                                           "Bytes per second", "Warning: Permanently added",
                                           "Pseudo-terminal", "Connected to", "Transferred"};
    // rfind from position 0 can match at the line's start alone, so these words further inside a
    // line do not hide it.
    for (const char* prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) return true;
    return line.empty();
}

std::string Join(const std::vector<std::string>& lines, std::size_t first) {
    std::string text;
    // Keeps the last six lines at most: of ten lines with first 0, those from index 4 on.
    std::size_t start = lines.size() > first + 6 ? lines.size() - 6 : first;
    for (std::size_t i = start; i < lines.size(); ++i) {
        // A closing "Connection closed" adds nothing after other lines, but is kept when it is the
        // sole line, so that the text is not empty.
        if (lines[i] == "Connection closed" && i + 1 == lines.size() && i > start) continue;
        if (!text.empty()) text += '\n';
        text += lines[i];
    }
    return text;
}

fs::path HomeFolder() {
    // OpenSSH takes ~ from the password database, not from $HOME.
    if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_dir;
    // For a user id without an entry in the password database.
    const char* home = std::getenv("HOME");
    return home ? home : "/";
}

// The folder of Connect Once's known hosts: made on first use, removed at exit.
struct OnceFolder {
    fs::path path = MakePrivateFolder("stampwright-hosts");
    ~OnceFolder() { RemovePrivateFolder(path); }
};

// A file that does not exist yet counts as 0 bytes, so RememberHostKey later reads it from its
// start.
std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

}  // namespace

fs::path OnceKnownHosts() {
    // A function-local static, so all sessions of the process share one folder and an accepted key
    // holds for later connections too.
    static OnceFolder folder;
    return folder.path / "known_hosts";
}

Session::Session(const SftpSetup& setup, const Address& address, Work& work, Mode mode)
    : setup_(setup), address_(address), work_(&work), mode_(mode), folder_(MakePrivateFolder("stampwright-sftp")) {
    // Tick looks at this deadline in Quiet mode only.
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    try {
        // ReadSshConfig passes the host without a "--" before it, so a leading dash would be read
        // as an option. Line breaks are refused in both names, blanks only in the host.
        if (address_.host.empty() || address_.host.front() == '-' ||
            address_.host.find_first_of(" \t\r\n") != std::string::npos ||
            address_.user.find_first_of("\r\n") != std::string::npos || address_.user.rfind('-', 0) == 0)
            throw RemoteError(Kind::Failed, "The address's host or user name cannot be given to ssh.");
        TellStage(*work_, Stage::Connecting);
        // Must come before SshArguments, which builds on the known hosts files and flags read
        // here.
        ReadSshConfig();
        askpass_ = std::make_unique<AskpassChannel>((folder_ / "askpass").string());
        // Taken before ssh starts: whatever lies beyond this size afterwards was added since.
        onceSizeBefore_ = SizeOf(OnceFile());
        ssh_ = std::make_unique<SshChild>(SshArguments(), Environment(), folder_ / "ssh.log");
        Channel::Options options;
        options.tick = [this] { Tick(); };
        // ssh stays silent on its pipes until its question is answered, so the channel has to
        // serve the askpass socket while it waits for ssh; otherwise each would wait for the
        // other.
        options.watch = Channel::Watch{askpass_->fd(), [this] {
                                           askpass_->Serve([this](AskpassChannel::Kind kind, const std::string& p) {
                                               return Answer(kind, p);
                                           });
                                       }};
        // Logging in waits for the user's answers, which take what they take;
        // ssh's own ConnectTimeout bounds the network part.
        options.replyTimeout = std::chrono::hours(1);
        channel_ = std::make_unique<Channel>(ssh_->toServer(), ssh_->fromServer(), options);
        try {
            channel_->Init();
        } catch (const RemoteError& e) {
            // A stop, or an error on a channel that is still whole, is passed on as it is; only a
            // lost channel sends us to ssh's log for the reason.
            if (e.kind() == Kind::Stopped || !channel_->Lost()) throw;
            // ssh ended: it says why on its stderr. Give it a moment to finish saying so.
            ssh_->End(std::chrono::seconds(2), nullptr);
            // Here too, since the user may have accepted the host key for good before the login
            // failed.
            RememberHostKey();
            ThrowConnectError();
        }
        RememberHostKey();
        channel_->SetReplyTimeout(setup_.replyTimeout);
        TellStage(*work_, Stage::Transferring);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the same teardown is done here.
        EndNotice();
        channel_.reset();
        ssh_.reset();
        askpass_.reset();
        RemovePrivateFolder(folder_);
        throw;
    }
}

Session::~Session() {
    // Order matters: EndNotice still needs askpass_, and the channel uses ssh's pipes and the
    // askpass socket, so it goes before both. The folder holds the log and the socket path and
    // goes last.
    EndNotice();
    channel_.reset();
    ssh_.reset();
    askpass_.reset();
    RemovePrivateFolder(folder_);
}

fs::path Session::OnceFile() const {
    return setup_.onceKnownHosts.empty() ? OnceKnownHosts() : setup_.onceKnownHosts;
}

bool Session::Supports(const std::string& extension) const {
    // An extension named in withoutExtensions counts as missing even if the server offers it.
    return !setup_.withoutExtensions.count(extension) && channel_->Supports(extension);
}

bool Session::usable() { return channel_ && !channel_->Lost() && ssh_ && ssh_->Running(); }

void Session::Finish(std::chrono::milliseconds limit) {
    if (!ssh_) return;
    if (!ssh_->End(limit, nullptr)) ssh_->Kill();
}

std::vector<std::string> Session::SshCommandLineOptions() const {
    // extraOptions are sftp's: keep those ssh shares, for ssh -G.
    std::vector<std::string> out;
    const auto& options = setup_.extraOptions;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        if (option.size() < 2 || option[0] != '-') continue;
        char letter = option[1];
        // An option's value must be skipped along with it, or a value could be taken for an
        // option. From "-P 22 -i key -v" this keeps "-i key": -P is dropped with its value, and -v
        // is not shared. A joined form such as "-ikey" is one element and needs no skip.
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
    // ssh -G prints the settings that would apply, without connecting. Port and user are given so
    // that Host and Match blocks resolve as they will for the real connection.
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
    // Waits for a line ssh -G is not expected to print, so the call serves to collect its output.
    // Tick can end the wait by throwing.
    ssh.WaitForLine("\x01never", output, [this] { Tick(); }, {});
    std::string text;
    for (auto& line : output) text += line + "\n";
    SshConfig config = ParseSshG(text);
    // ssh -G normally prints this setting, so its absence means there was no usable output; ssh's
    // own errors then explain why.
    if (config.strictHostKeyChecking.empty())
        throw RemoteError(Kind::Failed, "ssh cannot read its configuration:\n" + Join(errors, 0));
    knownHostsFiles_ = config.userKnownHostsFiles;
    // RememberHostKey takes the front of this list, so it must not stay empty.
    if (knownHostsFiles_.empty()) knownHostsFiles_.push_back((HomeFolder() / ".ssh" / "known_hosts").string());
    // Only the user's own "yes" is kept: "no" and "accept-new" would take a
    // key unasked, and our question needs "ask".
    strictHostKeyChecking_ = config.strictHostKeyChecking == "true" ? "yes" : "ask";
    // These two flags keep SshArguments from overriding timeouts the user has set.
    connectTimeoutSet_ = config.connectTimeoutSet;
    serverAliveSet_ = config.serverAliveSet;
}

std::vector<std::string> Session::SshArguments() const {
    std::vector<std::string> argv{setup_.sshProgram};
    for (auto& option : SshCommandLineOptions()) argv.push_back(option);
    // What sftp itself passes: a file connection forwards nothing. ssh takes
    // the first value it is given for an option, so ours come first.
    for (const char* option : {"ForwardX11=no", "ForwardAgent=no", "PermitLocalCommand=no", "ClearAllForwardings=yes"}) {
        argv.push_back("-o");
        argv.push_back(option);
    }
    // The Connect Once file has to be first: ssh adds a newly accepted key to the first file
    // listed, and RememberHostKey looks for it there. Each path is quoted on its own, so a blank
    // inside one does not split it.
    std::string knownHosts = ConfigQuote(OnceFile().string());
    for (auto& file : knownHostsFiles_) knownHosts += " " + ConfigQuote(file);
    // In batch mode ssh would ask nothing, and Answer would never see a password or host key
    // question.
    for (std::string option : {std::string("BatchMode=no"), "StrictHostKeyChecking=" + strictHostKeyChecking_,
                               "UserKnownHostsFile=" + knownHosts, std::string("NumberOfPasswordPrompts=3")}) {
        argv.push_back("-o");
        argv.push_back(option);
    }
    if (!connectTimeoutSet_) argv.insert(argv.end(), {"-o", "ConnectTimeout=30"});
    if (!serverAliveSet_) argv.insert(argv.end(), {"-o", "ServerAliveInterval=15"});
    // -l takes any name as it is; -o User= parses it as configuration.
    if (!address_.user.empty()) argv.insert(argv.end(), {"-l", address_.user});
    // With -s the final word is the name of a subsystem, not a command, and "--" ends the options
    // before the host.
    argv.insert(argv.end(), {"-p", std::to_string(address_.PortOrDefault()), "-s", "--", address_.host, "sftp"});
    return argv;
}

std::vector<std::string> Session::Environment() const {
    std::vector<std::string> env;
    // The "=" belongs to each prefix: without it "SSH_ASKPASS" would also match
    // SSH_ASKPASS_REQUIRE. Inherited entries are dropped because a variable listed twice leaves
    // open which value the child sees.
    const std::string ours[] = {"SSH_ASKPASS=", "SSH_ASKPASS_REQUIRE=", std::string(kAskpassSocketVariable) + "="};
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (auto& prefix : ours) replaced = replaced || entry.rfind(prefix, 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    env.push_back("SSH_ASKPASS=" + AskpassProgram(setup_));
    // "force" makes ssh use askpass even when it has a terminal or no display is set.
    env.push_back("SSH_ASKPASS_REQUIRE=force");
    env.push_back(std::string(kAskpassSocketVariable) + "=" + (folder_ / "askpass").string());
    return env;
}

// Gives askpass its reply: a Secret, possibly empty, goes back as the answer, nullopt refuses a
// confirmation, and a RemoteError breaks off the connection. The order of the checks matters,
// since whatever reaches the end is treated as a request for a password or passphrase.
std::optional<Secret> Session::Answer(AskpassChannel::Kind kind, const std::string& prompt) {
    Questions* questions = work_->questions;
    if (kind == AskpassChannel::Kind::Notice) {
        if (questions && mode_ == Mode::Normal) questions->Notice(address_, prompt);
        return Secret();
    }
    if (kind == AskpassChannel::Kind::Confirm) {
        // Without anyone to ask, or in Quiet mode, the answer is no.
        const bool yes = questions && mode_ == Mode::Normal && questions->Confirm(address_, prompt);
        return yes ? std::optional<Secret>(Secret()) : std::nullopt;
    }
    if (mode_ == Mode::Quiet) {
        // Only what was answered before: a key accepted once is in
        // OnceKnownHosts already, so ssh asks no host question.
        std::optional<Secret> known;
        // insert() reports false for a prompt seen before on this connection. The known secret has
        // then been tried already, so Quiet gives up instead of sending it again.
        if (questions && !ParseHostKeyPrompt(prompt) && promptsAsked_.insert(prompt).second)
            known = questions->KnownSecret(address_, prompt);
        if (!known) {
            cancelled_ = true;
            throw RemoteError(Kind::Stopped, "Cancelled.");
        }
        return known;
    }
    if (auto hostKey = ParseHostKeyPrompt(prompt)) {
        HostKeyAnswer answer = questions ? questions->UnknownHostKey(address_, hostKey->keyType, hostKey->fingerprint)
                                         : HostKeyAnswer::Cancel;
        if (answer == HostKeyAnswer::Cancel) {
            // The "no" lets ssh end by itself; the flag makes ThrowConnectError report a
            // cancellation instead of ssh's complaint about the host key.
            cancelled_ = true;
            return Secret("no");
        }
        // Just noted here: ssh writes the key after it gets the "yes", so the copying waits for
        // RememberHostKey.
        remember_ = answer == HostKeyAnswer::ConnectAndRemember;
        return Secret("yes");
    }
    // A yes or no that comes as a question to type: the host key differs
    // from the one known for the server's IP address.
    if (ParseSshPrompt(prompt).kind == SshPrompt::Kind::HostKeyMismatch) {
        if (questions && questions->Confirm(address_, prompt)) return Secret("yes");
        cancelled_ = true;
        return Secret("no");
    }
    // ssh asks for a password or passphrase only once it reached the server.
    TellStage(*work_, Stage::LoggingIn);
    // The same prompt a second time means the earlier answer was not accepted. The whole text is
    // compared, so the passphrases of two different keys do not count as repeats.
    bool again = !promptsAsked_.insert(prompt).second;
    std::optional<Secret> secret;
    if (questions) secret = questions->Secret(address_, prompt, again);
    if (!secret) {
        // ssh would send an empty password and ask again: end it here.
        cancelled_ = true;
        throw RemoteError(Kind::Stopped, "Cancelled.");
    }
    return secret;
}

void Session::EndNotice() {
    // Its askpass goes with ssh's process group, or sees the socket close.
    if (!askpass_ || !askpass_->ShowsNotice()) return;
    if (work_->questions && mode_ == Mode::Normal) work_->questions->NoticeEnded(address_);
}

// Called during waits, and ends them by throwing. Quiet mode goes by its deadline and ignores the
// stop flag; Normal mode does the reverse. onTick comes last, so it is not called once the work is
// stopped.
void Session::Tick() {
    if (askpass_ && askpass_->NoticeEnded() && work_->questions && mode_ == Mode::Normal)
        work_->questions->NoticeEnded(address_);
    if (mode_ == Mode::Quiet) {
        if (std::chrono::steady_clock::now() > deadline_)
            throw RemoteError(Kind::Failed, "The server took too long to answer.");
    } else if (work_->stop && work_->stop->load()) {
        throw RemoteError(Kind::Stopped, "Stopped.");
    }
    if (onTick) onTick();
}

std::string Session::HostText() const {
    // A host containing a colon, as IPv6 addresses do, is put in brackets so that a port after it
    // stays distinct. Port 0 is left out.
    std::string host = address_.host.find(':') != std::string::npos ? "[" + address_.host + "]" : address_.host;
    return address_.port ? host + ":" + std::to_string(address_.port) : host;
}

void Session::RememberHostKey() {
    // What ssh added to the Connect Once file during this connection.
    std::ifstream in(OnceFile(), std::ios::binary);
    // With 400 bytes before and 520 now, the last 120 are the new lines. If the file is missing or
    // has not grown, lines stays empty and nothing is copied.
    in.seekg(static_cast<std::streamoff>(onceSizeBefore_));
    std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!remember_ || lines.empty()) return;
    if (lines.back() != '\n') lines += '\n';
    fs::path target = knownHostsFiles_.front();
    std::error_code error;
    // Only a folder created here is set to 0700; an existing one keeps its mode.
    if (!fs::exists(target.parent_path(), error)) {
        fs::create_directories(target.parent_path(), error);
        ::chmod(target.parent_path().c_str(), 0700);
    }
    // O_APPEND puts the lines at the file's current end even if another program has added some
    // meanwhile; the mode 0600 applies just when the file is created.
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

std::vector<std::string> Session::Messages() const {
    std::vector<std::string> lines;
    std::ifstream in(folder_ / "ssh.log", std::ios::binary);
    // The limit counts the lines kept, not those read, so noise does not use it up.
    for (std::string line; std::getline(in, line) && lines.size() < 200;) {
        // getline removes only the '\n'. The '\r' goes before the noise check, so that a line
        // holding nothing else counts as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsNoise(line)) lines.push_back(line);
    }
    return lines;
}

// Checks the causes from the surest down: the user's own cancelling, a changed host key, a refused
// login, then whatever ssh said.
void Session::ThrowConnectError() {
    if (cancelled_) throw RemoteError(Kind::Stopped, "Cancelled.");
    const std::vector<std::string> messages = Messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].find("REMOTE HOST IDENTIFICATION HAS CHANGED") == std::string::npos) continue;
        // If no fingerprint line follows, the default makes the message read "the host key".
        std::string keyType = "host", fingerprint, where;
        for (std::size_t j = i; j < messages.size(); ++j) {
            const std::string& line = messages[j];
            static constexpr std::string_view sentBy = "The fingerprint for the ";
            // The fingerprint stands on the line after this one: "The fingerprint for the ED25519
            // key..." gives ED25519, and the next line loses its final dot.
            if (line.rfind(sentBy, 0) == 0 && j + 1 < messages.size()) {
                std::istringstream words(line.substr(sentBy.size()));
                words >> keyType;
                fingerprint = messages[j + 1];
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
    // All of ssh's lines: a key it could not read tells why the login was refused.
    std::string text = Join(messages, 0);
    // The parenthesis opens the server's list of login methods; a "Permission denied" without it,
    // as for a local file, is no refused login. All messages are searched, although text holds six
    // at most.
    for (const auto& line : messages)
        if (line.find("Permission denied (") != std::string::npos) throw RemoteError(Kind::LoginRefused, text);
    throw RemoteError(Kind::Failed, text.empty() ? "ssh could not connect to " + HostText() + "." : text);
}

}  // namespace stampwright::remote::sftp
