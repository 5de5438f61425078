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
#include "remote/sftp_askpass.h"
#include "remote/sftp_channel.h"

// One connection: SFTP spoken over `ssh -s sftp`, with ssh's questions
// passed to the user through stampwright-askpass. The user's ssh
// configuration, agent, keys and known hosts apply as in their terminal.
namespace stampwright::remote::sftp {

class SshChild;

class Session {
public:
    enum class Mode {
        Normal,
        // Removing what a failed Put left, or looking whether its last request
        // took effect: asks nothing new (answers already given in this program
        // still hold), ignores work.stop (which may be what ended the Put) and
        // gives up after a few seconds.
        Quiet,
    };
    // Connects; throws RemoteError (Stopped, HostKeyChanged, LoginRefused, Failed).
    Session(const SftpSetup& setup, const Address& address, Work& work, Mode mode = Mode::Normal);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Channel& channel() { return *channel_; }
    // Serves another piece of work: a connection kept for the next one.
    void Rebind(Work& work, Mode mode) {
        work_ = &work;
        mode_ = mode;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        onTick = nullptr;
        channel_->SetTick([this] { Tick(); });
        channel_->SetReplyTimeout(setup_.replyTimeout);
    }
    bool Supports(const std::string& extension) const;
    // Whether requests can still be sent: ssh runs and the channel is whole.
    bool usable();
    // Ends the connection: closes ssh's input and waits for ssh itself to
    // end, limit at most, never for whatever else holds its pipes.
    void Finish(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // A private folder (0700) for this connection's local files.
    const std::filesystem::path& folder() const { return folder_; }
    // Called about every 50 ms while a request waits, e.g. to report progress.
    std::function<void()> onTick;
    // True the first time a folder is named on this connection.
    bool FirstLookAt(const std::string& folder) { return looked_.insert(folder).second; }

private:
    std::filesystem::path OnceFile() const;
    std::vector<std::string> SshCommandLineOptions() const;
    void ReadSshConfig();
    std::vector<std::string> SshArguments() const;
    std::vector<std::string> Environment() const;
    std::optional<Secret> Answer(AskpassChannel::Kind kind, const std::string& prompt);
    void Tick();
    // The notice being shown goes, since ssh or this connection ended.
    void EndNotice();
    void RememberHostKey();
    std::vector<std::string> Messages() const;
    [[noreturn]] void ThrowConnectError();
    std::string HostText() const;

    SftpSetup setup_;
    Address address_;
    Work* work_;
    Mode mode_;
    std::filesystem::path folder_;
    std::vector<std::string> knownHostsFiles_;
    std::string strictHostKeyChecking_ = "ask";
    bool connectTimeoutSet_ = false, serverAliveSet_ = false;
    std::uintmax_t onceSizeBefore_ = 0;
    std::unique_ptr<AskpassChannel> askpass_;
    std::unique_ptr<SshChild> ssh_;
    std::unique_ptr<Channel> channel_;
    std::set<std::string> promptsAsked_;
    std::set<std::string> looked_;
    bool remember_ = false;
    bool cancelled_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

// The file in which ssh keeps host keys accepted for this program's run only
// ("Connect Once"): listed first among the known hosts of every connection,
// in a private folder removed when the program ends.
std::filesystem::path OnceKnownHosts();

}  // namespace stampwright::remote::sftp
