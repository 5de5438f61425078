/*
 * Runs a child program with pipes on its stdin, stdout and stderr. WaitForLine and WaitForEnd
 * drive Pump, which polls both outputs, hands the bytes to TakeLines and calls tick. Lines from
 * stdout queue in outLines_ for WaitForLine, while those from stderr go straight to onStderrLine,
 * which has to be set before the first wait or lines are lost. An exception from a callback passes
 * through, and the destructor then kills and reaps the child.
 */
#include "remote/sftp_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "remote/child_process.h"
#include "remote/remote_file.h"

extern char** environ;

namespace stampwright::remote::sftp {

namespace {

// The -1 marks a closed end for the other methods and makes a second call harmless; closing the
// old number again could hit a descriptor opened since.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

[[noreturn]] void Fail(const std::string& what) {
    throw RemoteError(RemoteError::Kind::Failed, what + ": " + std::strerror(errno));
}

}  // namespace

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the child from inheriting our ends. Holding the write end of its own
    // stdin, it would never see the end of input. The dup2 copies below do not carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0) Fail("Cannot make a pipe");
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]);
        Fail("Cannot make a pipe");
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        Fail("Cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    int rc = SpawnInOwnGroup(pid_, argv, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]), ::close(out[1]), ::close(err[1]);
    in_ = in[1], out_ = out[0], err_ = err[0];
    // The destructor does not run when a constructor throws, so the pipes are closed here. Fail
    // reads errno, which is set after the closes because they may change it.
    if (rc != 0) {
        pid_ = -1;
        CloseFd(in_), CloseFd(out_), CloseFd(err_);
        errno = rc;
        Fail("Cannot start " + argv[0]);
    }
}

Process::~Process() {
    if (pid_ > 0 && !reaped_) {
        Kill();
    }
    CloseFd(in_), CloseFd(out_), CloseFd(err_);
}

bool Process::Send(const std::string& line) {
    if (in_ < 0) return false;
    std::string text = line + "\n";
    // A child that has gone must not end us with SIGPIPE: block it on this
    // thread and take back any that became pending.
    sigset_t pipeSignal, old;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    bool ok = true;
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!ok) {
        // Has to come before the old mask returns, which would deliver a pending SIGPIPE. With a
        // zero timeout it returns at once if there is none.
        timespec zero{};
        sigtimedwait(&pipeSignal, nullptr, &zero);
        CloseFd(in_);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

void Process::CloseInput() { CloseFd(in_); }

// Cuts whole lines off buffer and leaves an unfinished one for the next read: "a\nb" gives "a" and
// keeps "b", unless flush says that no more will come.
void Process::TakeLines(std::string& buffer, bool isStdout, bool flush) {
    std::size_t start = 0, nl;
    while ((nl = buffer.find('\n', start)) != std::string::npos) {
        std::string line = buffer.substr(start, nl - start);
        start = nl + 1;
        // ssh ends its messages with "\r\n".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (isStdout) outLines_.push_back(std::move(line));
        else if (onStderrLine) onStderrLine(line);
    }
    buffer.erase(0, start);
    if (flush && !buffer.empty()) {
        if (isStdout) outLines_.push_back(buffer);
        else if (onStderrLine) onStderrLine(buffer);
        buffer.clear();
    }
}

bool Process::Pump(const Tick& tick, const Watch& watch) {
    if (out_ < 0 && err_ < 0) return false;
    pollfd fds[3];
    int count = 0, outAt = -1, errAt = -1, watchAt = -1;
    if (out_ >= 0) outAt = count, fds[count++] = {out_, POLLIN, 0};
    if (err_ >= 0) errAt = count, fds[count++] = {err_, POLLIN, 0};
    if (watch.fd >= 0) watchAt = count, fds[count++] = {watch.fd, POLLIN, 0};
    int n = ::poll(fds, static_cast<nfds_t>(count), 50);
    if (n < 0 && errno != EINTR) Fail("Cannot wait for sftp");
    char chunk[16384];
    auto drain = [&](int at, int& fd, std::string& buffer, bool isStdout) {
        // At the end of a pipe poll may report POLLHUP alone. The read must still happen, since
        // its 0 is what closes fd and lets the waiting loops end.
        if (at < 0 || !(fds[at].revents & (POLLIN | POLLHUP | POLLERR))) return;
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            buffer.append(chunk, static_cast<std::size_t>(got));
            TakeLines(buffer, isStdout, false);
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            CloseFd(fd);
            TakeLines(buffer, isStdout, true);
        }
    };
    if (n > 0) {
        drain(outAt, out_, outBuffer_, true);
        drain(errAt, err_, errBuffer_, false);
        if (watchAt >= 0 && (fds[watchAt].revents & POLLIN) && watch.ready) watch.ready();
    }
    if (tick) tick();
    return true;
}

bool Process::WaitForLine(const std::string& want, std::vector<std::string>& before, const Tick& tick,
                          const Watch& watch) {
    for (;;) {
        // Lines queued by an earlier round come first, and those after want stay for the next
        // call.
        while (!outLines_.empty()) {
            std::string line = std::move(outLines_.front());
            outLines_.erase(outLines_.begin());
            if (line == want) return true;
            before.push_back(std::move(line));
        }
        if (out_ < 0) {
            WaitForEnd(tick, watch);
            return false;
        }
        Pump(tick, watch);
    }
}

int Process::WaitForEnd(const Tick& tick, const Watch& watch) {
    while (Pump(tick, watch)) {
    }
    Reap();
    return status_;
}

void Process::Reap() {
    // Once waited for, the pid may belong to another process, so neither this nor Kill uses it
    // again.
    if (reaped_ || pid_ <= 0) return;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Kill() {
    // The negative pid below signals the whole group. That comes before Reap, because until then
    // the pid cannot be reused.
    if (pid_ <= 0 || reaped_) return;
    ::kill(-pid_, SIGKILL);
    CloseFd(in_);
    Reap();
}

}  // namespace stampwright::remote::sftp
