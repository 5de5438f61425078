// Stands in sshd's configuration for sftp-server and relays between the two,
// so that a test can interrupt a connection at any one request.
//
//   sftp_hold_proxy <folder>
//
// <folder>/proxy.ctl is taken (renamed away) by the one connection whose
// client sends a request next, kept or new, and says what it does from that
// request on at the k-th request named <name> ("INIT", "WRITE",
// "fsync@openssh.com"…):
//   count              write every request's name to <folder>/proxy.steps
//                      while <folder>/proxy.counting exists
//   hold <name> <k>    keep it back and pass it on once <folder>/proxy.release
//                      exists; a client that hangs up first never has it
//                      reach the server
//   cut <name> <k>     end the connection instead of passing it on
//   lose <name> <k>    pass it on, and end the connection once the server
//                      answered it, the answer never reaching the client
//   late <name> <k>    hold it until the next connection sends a REMOVE, and
//                      let it reach the server just before that REMOVE: a
//                      request that was slow on its way
// Reaching it is told in <folder>/proxy.at.
// <folder>/proxy.user ("uid gid") runs sftp-server as that user: a login
// that is not root, for every connection while it exists.
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::string folder;

std::uint32_t U32(const std::string& data, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 3]));
}

// A whole packet at the front of buffer, or none yet.
std::optional<std::string> TakePacket(std::string& buffer) {
    if (buffer.size() < 5) return std::nullopt;
    const std::size_t length = 4 + U32(buffer, 0);
    if (buffer.size() < length) return std::nullopt;
    std::string packet = buffer.substr(0, length);
    buffer.erase(0, length);
    return packet;
}

std::string NameOf(const std::string& packet) {
    static const char* const names[] = {"", "INIT", "", "OPEN", "CLOSE", "READ", "WRITE", "LSTAT", "FSTAT",
                                        "SETSTAT", "FSETSTAT", "OPENDIR", "READDIR", "REMOVE", "MKDIR", "RMDIR",
                                        "REALPATH", "STAT", "RENAME", "READLINK", "SYMLINK"};
    const auto type = static_cast<unsigned char>(packet[4]);
    if (type < sizeof names / sizeof *names && *names[type]) return names[type];
    if (type == 200 && packet.size() >= 13) {
        const std::uint32_t length = U32(packet, 9);
        if (packet.size() >= 13 + length) return packet.substr(13, length);
    }
    return "type " + std::to_string(type);
}

std::uint32_t IdOf(const std::string& packet) { return packet.size() >= 9 ? U32(packet, 5) : 0; }

bool WriteAll(int fd, const std::string& data) {
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void Note(const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name + ".part") << text;
    std::rename((folder + "/" + name + ".part").c_str(), (folder + "/" + name).c_str());
}

bool Exists(const std::string& name) { return ::access((folder + "/" + name).c_str(), F_OK) == 0; }

pid_t StartServer(int& toServer, int& fromServer) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) std::exit(1);
    const pid_t pid = ::fork();
    if (pid < 0) std::exit(1);
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        std::ifstream user(folder + "/proxy.user");
        unsigned uid = 0, gid = 0;
        if (user >> uid >> gid) {
            const gid_t none[1] = {static_cast<gid_t>(gid)};
            if (::setgroups(1, none) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(1);
        }
        ::execl("/usr/lib/openssh/sftp-server", "sftp-server", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]), ::close(out[1]);
    toServer = in[1];
    fromServer = out[0];
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    folder = argv[1];
    ::signal(SIGPIPE, SIG_IGN);
    std::string action, target, releaseOn, steps;
    unsigned at = 0, seen = 0;
    // An action reached and under way: no other is taken meanwhile. One not
    // reached yet gives way to a newer control.
    bool busy = false;
    // Taken at the request it applies from, by a kept connection too.
    auto take = [&] {
        if (busy && !(action == "count" && !Exists("proxy.counting"))) return;
        const std::string control = folder + "/proxy.ctl", mine = control + "." + std::to_string(::getpid());
        if (std::rename(control.c_str(), mine.c_str()) != 0) return;
        action.clear(), target.clear(), releaseOn.clear(), steps.clear();
        at = seen = 0;
        std::ifstream(mine) >> action >> target >> at;
        std::remove(mine.c_str());
        if (action == "release-on") releaseOn = target, target.clear();
        busy = action == "count";
    };
    int toServer = -1, fromServer = -1;
    const pid_t server = StartServer(toServer, fromServer);

    std::string fromClient, toClient;
    std::optional<std::string> held;
    std::optional<std::uint32_t> lostId;  // the request whose answer is to be lost
    std::optional<std::uint32_t> lateId;  // the late request, once passed on
    bool clientOpen = true;
    auto end = [&](int status) {
        // What reached the server is done, as sftp-server does at its input's end.
        ::close(toServer);
        char rest[65536];
        while (::read(fromServer, rest, sizeof rest) > 0) {
        }
        ::waitpid(server, nullptr, 0);
        std::exit(status);
    };
    for (;;) {
        // Requests in order: none passes one held back.
        while (!held) {
            std::optional<std::string> packet = TakePacket(fromClient);
            if (!packet) break;
            take();
            const std::string name = NameOf(*packet);
            if (action == "count" && Exists("proxy.counting")) Note("proxy.steps", steps += name + "\n");
            const bool here = !target.empty() && name == target && ++seen == at && action != "count";
            if (here) Note("proxy.at", name + " " + std::to_string(at) + "\n"), busy = true;
            if (here && action == "cut") end(0);
            if (here && (action == "hold" || action == "late")) {
                held = packet;
                if (action == "late") Note("proxy.ctl", "release-on REMOVE\n");
                break;
            }
            if (!releaseOn.empty() && name == releaseOn) {
                releaseOn.clear();
                Note("proxy.release", "");
                for (int i = 0; i < 1000 && !Exists("proxy.passed"); ++i) ::usleep(10000);
                busy = false;
            }
            if (here && action == "lose") lostId = IdOf(*packet);
            if (!WriteAll(toServer, *packet)) end(1);
        }
        if (held && Exists("proxy.release")) {
            if (action == "late") lateId = IdOf(*held);
            else busy = false;
            if (!WriteAll(toServer, *held)) end(1);
            held.reset();
            continue;
        }
        if (!clientOpen) end(0);
        pollfd fds[2] = {{0, POLLIN, 0}, {fromServer, POLLIN, 0}};
        if (::poll(fds, 2, held ? 10 : -1) < 0 && errno != EINTR) end(1);
        char chunk[65536];
        if (fds[0].revents) {
            const ssize_t n = ::read(0, chunk, sizeof chunk);
            if (n > 0) fromClient.append(chunk, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR) clientOpen = false;
        }
        if (fds[1].revents) {
            const ssize_t n = ::read(fromServer, chunk, sizeof chunk);
            if (n <= 0 && errno != EINTR) end(0);
            if (n > 0) toClient.append(chunk, static_cast<std::size_t>(n));
            while (std::optional<std::string> reply = TakePacket(toClient)) {
                if (lostId && reply->size() >= 9 && static_cast<unsigned char>((*reply)[4]) != 2 &&
                    IdOf(*reply) == *lostId)
                    end(0);
                const bool late = lateId && static_cast<unsigned char>((*reply)[4]) != 2 && IdOf(*reply) == *lateId;
                // The client may have hung up: the server did it all the same.
                if (!WriteAll(1, *reply) && !late) end(1);
                if (late) Note("proxy.passed", ""), busy = false, lateId.reset();
            }
        }
    }
}
