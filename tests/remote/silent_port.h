// A port on 127.0.0.1 that takes connections and never says a word: a server
// that does not answer.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace stampwright::testing {

class SilentPort {
public:
    SilentPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0)
            ADD_FAILURE() << "no listening socket";
        port_ = ntohs(at.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return port_; }
    // Whether a connection waits to be taken within milliseconds.
    bool Connected(int milliseconds) const {
        pollfd wait{fd_, POLLIN, 0};
        return ::poll(&wait, 1, milliseconds) == 1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace stampwright::testing
