#include "remote/ftp_client.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "remote/ftp_paths.h"
#include "remote/ftp_state.h"

namespace stampwright::remote::ftp {
namespace {

// local, emptied, readable by its owner alone from its first byte on.
std::FILE* OpenPrivately(const std::filesystem::path& local) {
    const int fd = ::open(local.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    if (::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

}  // namespace

void CheckPath(const Address& address) {
    if (const auto why = WhyUnusablePath(address.path))
        throw RemoteError(RemoteError::Kind::Failed, "Cannot use " + AddressText(address) + ": " + *why);
}

FileState FtpClient::Fetch(const Address& address, const std::filesystem::path& local, Work& work) {
    CheckPath(address);
    Session session(protocol_, setup_, address, work);
    session.Connect();
    const auto state = StateOf(session, address.path, true);
    if (!state) throw RemoteError(RemoteError::Kind::NotFound, "There is no file " + address.path + " on the server");
    session.StopPoint();
    std::FILE* file = OpenPrivately(local);
    if (!file) throw RemoteError(RemoteError::Kind::Failed, "Could not write " + local.string());
    try {
        session.Download(address.path, file, state->size);
    } catch (...) {
        std::fclose(file);
        std::error_code ignored;
        std::filesystem::remove(local, ignored);
        throw;
    }
    const bool written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const long long got = std::ftell(file);
    if (std::fclose(file) != 0 || !written)
        throw RemoteError(RemoteError::Kind::Failed, "Could not write " + local.string());
    if (got < 0 || static_cast<std::uint64_t>(got) != state->size)
        throw RemoteError(RemoteError::Kind::Failed,
                          "The file changed on the server while it was read: read again");
    return *state;
}

}  // namespace stampwright::remote::ftp

namespace stampwright::remote {

std::unique_ptr<Client> MakeFtpClient(Protocol protocol, const FtpSetup& setup) {
    return std::make_unique<ftp::FtpClient>(protocol, setup);
}

}  // namespace stampwright::remote
