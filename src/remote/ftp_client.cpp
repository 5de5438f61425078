/*
 * Fetches a file over FTP or FTPS, or quietly looks at its present state. Both paths check the
 * address, open a Session for that one call, connect, and ask StateOf about the file before
 * anything else. Fetch reports trouble by throwing, while LookWithoutAsking turns standard
 * exceptions into nullopt.
 */
#include "remote/ftp_client.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "remote/ftp_paths.h"
#include "remote/ftp_state.h"

namespace stampwright::remote::ftp {

void CheckPath(const Address& address) {
    if (const auto why = WhyUnusablePath(address.path))
        throw RemoteError(RemoteError::Kind::Failed, "Cannot use " + AddressText(address) + ": " + *why);
}

void DownloadTo(Session& session, const std::string& path, const std::filesystem::path& local, std::uint64_t size) {
    using Kind = RemoteError::Kind;
    // Beside local, private (mkstemp's 0600), and in local's place only when whole.
    std::string pattern = (local.parent_path() / ("." + local.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!file) {
        if (fd >= 0) ::close(fd);
        throw RemoteError(Kind::Failed, "Could not write " + local.string());
    }
    // Taken only now because mkstemp has replaced the X's in pattern with the real name.
    const std::filesystem::path part = pattern;
    std::error_code ignored;
    std::uint64_t got = 0;
    try {
        got = session.Download(path, file, size);
    } catch (...) {
        // Closes and removes the partial file, then passes the original error on.
        std::fclose(file);
        std::filesystem::remove(part, ignored);
        throw;
    }
    // The flush must precede fsync, which sees only what has left the stdio buffer.
    const bool written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // fclose stands first so that it runs even when the flush failed.
    if (std::fclose(file) != 0 || !written) {
        std::filesystem::remove(part, ignored);
        throw RemoteError(Kind::Failed, "Could not write " + local.string());
    }
    // size was asked for before the download, so a different count means the content cannot be
    // matched to that state.
    if (got != size) {
        std::filesystem::remove(part, ignored);
        throw RemoteError(Kind::Failed, "The file changed on the server while it was read: read again");
    }
    std::error_code error;
    // Both names are in one folder, so the rename replaces local in a single step and readers
    // never see half a file.
    std::filesystem::rename(part, local, error);
    if (error) {
        std::filesystem::remove(part, ignored);
        throw RemoteError(Kind::Failed, "Could not write " + local.string() + ": " + error.message());
    }
}

FileState FtpClient::Fetch(const Address& address, const std::filesystem::path& local, Work& work) {
    // Comes before the session, so an unusable path fails without connecting.
    CheckPath(address);
    Session session(protocol_, setup_, address, work);
    session.Connect();
    const auto state = StateOf(session, address.path, true);
    if (!state) throw RemoteError(RemoteError::Kind::NotFound, "There is no file " + address.path + " on the server");
    session.StopPoint();
    DownloadTo(session, address.path, local, state->size);
    // This is the state from before the download, whose size DownloadTo has compared with the
    // bytes received.
    return *state;
}

// nullopt means the state could not be learned, not that the file is unchanged or gone.
std::optional<FileState> FtpClient::LookWithoutAsking(const Address& address, Work& work) {
    try {
        CheckPath(address);
        Session session(protocol_, setup_, address, work, Session::Mode::Look);
        session.Connect();
        const auto state = StateOf(session, address.path, false);
        // A file gone is a change too: its size and time can match nothing read.
        if (!state) return FileState{0, -1, std::nullopt, false};
        return state;
    } catch (const std::exception&) {
        return std::nullopt;  // the next save compares anyway
    }
}

}  // namespace stampwright::remote::ftp

namespace stampwright::remote {

std::unique_ptr<Client> MakeFtpClient(Protocol protocol, const FtpSetup& setup) {
    return std::make_unique<ftp::FtpClient>(protocol, setup);
}

}  // namespace stampwright::remote
