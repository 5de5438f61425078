#pragma once
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The ssh child that carries one SFTP connection: its stdin and stdout are
// the channel, its stderr goes to a file, since a ControlMaster that ssh
// forks may hold any pipe we gave it for minutes.
namespace stampwright::remote::sftp {

class SshChild {
public:
    // Starts argv (found on PATH) with env, in a process group of its own.
    // Throws RemoteError Failed when it cannot be started.
    SshChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             const std::filesystem::path& stderrFile);
    ~SshChild();
    SshChild(const SshChild&) = delete;
    SshChild& operator=(const SshChild&) = delete;

    // Our ends, non-blocking: what we write to the server, what we read from it.
    int toServer() const { return in_; }
    int fromServer() const { return out_; }
    pid_t pid() const { return pid_; }

    // Whether ssh itself still runs (whatever else holds its pipes).
    bool Running();
    // Closes stdin and waits, calling tick, until ssh has ended or limit has
    // passed; false: it still runs.
    bool End(std::chrono::milliseconds limit, const std::function<void()>& tick);
    // Ends ssh's whole process group at once.
    void Kill();

private:
    void CloseInput();

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    bool reaped_ = false;
};

}  // namespace stampwright::remote::sftp
