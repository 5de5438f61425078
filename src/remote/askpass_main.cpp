// stampwright-askpass: ssh runs it (SSH_ASKPASS) with a question as its
// argument. It passes the question to Stampwright over the unix socket named
// in STAMPWRIGHT_ASKPASS_SOCKET, after one letter for its kind as ssh's
// SSH_ASKPASS_PROMPT gives it (P: an answer to type, C: a yes or no, N: a
// notice such as "touch your security key"), and prints the answer for ssh:
// exit status 1 when the user cancelled or said no. A notice gets no answer:
// it is shown until ssh ends this program, which closes the socket. ssh leaves
// it no other channel than its environment and stdout.
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = std::getenv("STAMPWRIGHT_ASKPASS_SOCKET");
    if (!path || argc < 2) return 1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof address.sun_path) return 1;
    strcpy(address.sun_path, path);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return 1;
    const char* kind = std::getenv("SSH_ASKPASS_PROMPT");
    const char letter = !kind ? 'P' : strcmp(kind, "confirm") == 0 ? 'C' : strcmp(kind, "none") == 0 ? 'N' : 'P';
    if (!WriteAll(fd, &letter, 1) || !WriteAll(fd, argv[1], strlen(argv[1]))) return 1;
    shutdown(fd, SHUT_WR);
    std::string reply;
    char chunk[1024];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        reply.append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    int status = 1;
    if (!reply.empty() && reply[0] == '1') {
        reply += '\n';
        status = WriteAll(1, reply.data() + 1, reply.size() - 1) ? 0 : 1;
    }
    explicit_bzero(reply.data(), reply.size());
    explicit_bzero(chunk, sizeof chunk);
    return status;
}
