#include "remote/sftp_ssh.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "remote/child_process.h"
#include "remote/remote_file.h"

namespace stampwright::remote::sftp {

namespace {

[[noreturn]] void Fail(const std::string& what, int error) {
    throw RemoteError(RemoteError::Kind::Failed, what + ": " + std::strerror(error));
}

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// A pipe holds 64 KiB unless asked: ssh then stops at every 64 KiB of a
// transfer and waits for us, which takes the download about twice as long
// as OpenSSH's sftp takes over its socket pair. Asked for each way, as much
// as an unprivileged process may have; a system that refuses keeps the default.
constexpr int kPipeBytes = 1 << 20;

void Widen(int fd) { ::fcntl(fd, F_SETPIPE_SZ, kPipeBytes); }

}  // namespace

SshChild::SshChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::filesystem::path& stderrFile) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) Fail("Cannot make a pipe", errno);
    if (::pipe2(out, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(in[0]), ::close(in[1]);
        Fail("Cannot make a pipe", error);
    }
    Widen(in[1]), Widen(out[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int rc = SpawnInOwnGroup(pid_, argv, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]), ::close(out[1]);
    in_ = in[1], out_ = out[0];
    if (rc != 0) {
        pid_ = -1;
        CloseFd(in_), CloseFd(out_);
        Fail("Cannot start " + argv[0], rc);
    }
    ::fcntl(in_, F_SETFL, ::fcntl(in_, F_GETFL) | O_NONBLOCK);
    ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
}

SshChild::~SshChild() {
    Kill();
    CloseFd(in_), CloseFd(out_);
}

bool SshChild::Running() {
    if (pid_ <= 0 || reaped_) return false;
    int status = 0;
    const pid_t got = ::waitpid(pid_, &status, WNOHANG);
    if (got == pid_ || (got < 0 && errno == ECHILD)) reaped_ = true;
    return !reaped_;
}

void SshChild::CloseInput() { CloseFd(in_); }

bool SshChild::End(std::chrono::milliseconds limit, const std::function<void()>& tick) {
    CloseInput();
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        if (tick) tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void SshChild::Kill() {
    if (pid_ <= 0 || reaped_) return;
    ::kill(-pid_, SIGKILL);
    CloseInput();
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
}

}  // namespace stampwright::remote::sftp
