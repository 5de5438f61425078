#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "remote/clients.h"

// One connection: OpenSSH's sftp in batch mode, fed one command at a time,
// with ssh's questions passed to the user through stampwright-askpass.
namespace stampwright::remote::sftp {

class Process;
class AskpassChannel;

class Session {
public:
    enum class Mode {
        Normal,
        // Removing what a failed Put left: asks nothing, ignores work.stop
        // (which may be what ended the Put) and gives up after a few seconds.
        Cleanup,
    };
    // Connects; throws RemoteError (Stopped, HostKeyChanged, LoginRefused, Failed).
    Session(const SftpSetup& setup, const Address& address, Work& work, Mode mode = Mode::Normal);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs a batch command and returns what it printed; throws RemoteError
    // (NotFound, Failed...) when it fails, which ends sftp.
    std::vector<std::string> Run(const std::string& command);
    // Runs a command whose failure is no error: what it printed, nothing if it failed.
    std::vector<std::string> TryRun(const std::string& command);
    // Whether the server offers an SFTP extension ("posix-rename@openssh.com").
    bool Supports(const std::string& extension) const { return extensions_.count(extension) > 0; }
    // Whether commands can still be run (sftp runs and no command broke off).
    bool usable() const { return usable_; }
    // Ends sftp after the last command.
    void Finish();
    // A private folder (0700) for this connection's local files.
    const std::filesystem::path& folder() const { return folder_; }
    pid_t pid() const;
    // Called about every 50 ms while a command runs, e.g. to report progress.
    std::function<void()> onTick;

private:
    std::vector<std::string> SshCommandLineOptions() const;
    void ReadSshConfig();
    std::vector<std::string> SftpArguments() const;
    std::vector<std::string> Environment() const;
    std::optional<std::string> Answer(const std::string& prompt);
    void Tick();
    std::vector<std::string> Exchange(const std::string& command, bool& ended);
    void RememberHostKey();
    [[noreturn]] void ThrowConnectError();
    [[noreturn]] void ThrowCommandError(std::size_t firstLine);
    std::string HostText() const;

    SftpSetup setup_;
    Address address_;
    Work& work_;
    Mode mode_;
    std::filesystem::path folder_;
    std::vector<std::string> knownHostsFiles_;
    std::string strictHostKeyChecking_ = "ask";
    bool connectTimeoutSet_ = false, serverAliveSet_ = false;
    std::unique_ptr<AskpassChannel> askpass_;
    std::unique_ptr<Process> process_;
    std::vector<std::string> messages_;  // ssh's and sftp's stderr, less the debug output
    std::set<std::string> extensions_;
    std::set<std::string> promptsAsked_;
    bool remember_ = false;
    bool cancelled_ = false;
    bool usable_ = false;
    unsigned syncs_ = 0;
    std::string syncToken_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace stampwright::remote::sftp
