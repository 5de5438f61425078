#include "remote/sftp_askpass.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "remote/remote_file.h"

namespace stampwright::remote::sftp {

AskpassChannel::AskpassChannel(const std::string& socketPath) : path_(socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path)
        throw RemoteError(RemoteError::Kind::Failed, "The temporary folder's path is too long for a socket.");
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listen_, 4) != 0) {
        std::string why = std::strerror(errno);
        if (listen_ >= 0) ::close(listen_);
        listen_ = -1;
        throw RemoteError(RemoteError::Kind::Failed, "Cannot make the socket for ssh's questions: " + why);
    }
}

AskpassChannel::~AskpassChannel() {
    if (notice_ >= 0) ::close(notice_);
    if (listen_ >= 0) ::close(listen_);
    ::unlink(path_.c_str());
}

namespace {

// Reads to end of file, giving up after a few seconds of silence: askpass
// writes its prompt at once.
bool ReadAll(int fd, std::string& text) {
    char chunk[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > 65536) return false;
    }
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void AskpassChannel::Serve(const Answer& answer) {
    int peer = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) return;
    // Only a process of our own user may ask.
    ucred cred{};
    socklen_t len = sizeof cred;
    std::string prompt;
    if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != ::getuid() ||
        !ReadAll(peer, prompt)) {
        ::close(peer);
        return;
    }
    Kind kind = Kind::Secret;
    if (!prompt.empty() && (prompt[0] == 'C' || prompt[0] == 'N')) kind = prompt[0] == 'C' ? Kind::Confirm : Kind::Notice;
    if (!prompt.empty()) prompt.erase(0, 1);
    std::optional<Secret> reply;
    try {
        reply = answer(kind, prompt);
    } catch (...) {
        ::close(peer);
        throw;
    }
    if (kind == Kind::Notice) {
        // ssh ends this askpass when it goes on, and so ends the notice.
        if (notice_ >= 0) ::close(notice_);
        notice_ = peer;
        return;
    }
    // The answer may be a password: it goes from its own pages, never joined
    // to the "1" in a copy.
    if (SendAll(peer, reply ? "1" : "0") && reply) SendAll(peer, reply->view());
    ::close(peer);
}

bool AskpassChannel::NoticeEnded() {
    if (notice_ < 0) return false;
    // askpass shut its side for writing when it sent the prompt: only a
    // hang-up, both sides gone, tells that it ended.
    pollfd p{notice_, 0, 0};
    if (::poll(&p, 1, 0) <= 0 || !(p.revents & (POLLHUP | POLLERR))) return false;
    ::close(notice_);
    notice_ = -1;
    return true;
}

}  // namespace stampwright::remote::sftp
