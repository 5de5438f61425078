#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "remote/clients.h"
#include "remote/sftp_commands.h"
#include "remote/sftp_progress.h"
#include "remote/sftp_session.h"

namespace stampwright::remote {

namespace fs = std::filesystem;
using Kind = RemoteError::Kind;
using sftp::Quote;
using sftp::Session;

namespace {

std::string Octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

std::string TemporaryName(const Address& address, const char* what) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = "." + address.FileName() + ".stampwright-" + what;
    for (int i = 0; i < 6; ++i) name += letters[random() % (sizeof letters - 1)];
    return address.Sibling(name);
}

// The one regular file `ls -ln` listed, if that is what it printed.
std::optional<sftp::LsEntry> SingleFile(const std::vector<std::string>& lines) {
    if (lines.size() != 1) return std::nullopt;
    auto entry = sftp::ParseLsLine(lines.front());
    if (!entry || !entry->regular) return std::nullopt;
    return entry;
}

struct stat StatOrThrow(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        throw RemoteError(Kind::Failed, "Cannot read " + file.string() + ": " + std::strerror(errno));
    return st;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    char bx[65536], by[65536];
    for (;;) {
        x.read(bx, sizeof bx);
        y.read(by, sizeof by);
        if (x.gcount() != y.gcount() || std::memcmp(bx, by, static_cast<std::size_t>(x.gcount())) != 0) return false;
        if (!x || !y) return !x && !y;
    }
}

void Report(Work& work, std::uint64_t done, std::uint64_t total) {
    if (work.progress) work.progress(done, total);
}

// Moves a downloaded file to where the caller wants it, as 0600.
void Deliver(const fs::path& from, const fs::path& to) {
    ::chmod(from.c_str(), 0600);
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (!error) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, error);
    if (error) throw RemoteError(Kind::Failed, "Cannot write " + to.string() + ": " + error.message());
}

class SftpClient : public Client {
public:
    explicit SftpClient(SftpSetup setup) : setup_(std::move(setup)) {}

    FileState Fetch(const Address& address, const fs::path& local, Work& work) override {
        Session session(setup_, address, work);
        std::string path = Quote(address.path);
        auto entry = SingleFile(session.Run("ls -ln " + path));
        if (!entry) throw RemoteError(Kind::Failed, address.path + " is not a file.");
        fs::path target = session.folder() / "fetched";
        session.onTick = [&] {
            struct stat st {};
            if (::stat(target.c_str(), &st) == 0) Report(work, static_cast<std::uint64_t>(st.st_size), entry->size);
        };
        // -p: the local file gets the server's modification time to the second.
        session.Run("get -p " + path + " " + Quote(target.string()));
        session.onTick = nullptr;
        session.Finish();
        struct stat st = StatOrThrow(target);
        FileState state{static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, entry->mode};
        Deliver(target, local);
        Report(work, state.size, state.size);
        return state;
    }

    PutResult Put(const Address& address, const PutRequest& request, Work& work) override {
        std::vector<std::string> leftovers;  // temporary files on the server to remove if we fail
        std::optional<Session> session;
        try {
            session.emplace(setup_, address, work);
            return PutOn(*session, address, request, work, leftovers);
        } catch (...) {
            RemoveLeftovers(session, address, leftovers);
            throw;
        }
    }

private:
    PutResult PutOn(Session& session, const Address& address, const PutRequest& request, Work& work,
                    std::vector<std::string>& leftovers) {
        PutResult result;
        std::string path = Quote(address.path);
        auto entry = SingleFile(session.TryRun("ls -ln " + path));
        if (request.expected) CheckUnchanged(session, address, request, entry.has_value());
        unsigned mode = entry ? entry->mode : request.expected && request.expected->mode ? *request.expected->mode : 0644;

        if (request.keepBackup) result.backup = KeepBackup(session, address, request.asRead, mode, leftovers);

        struct stat local = StatOrThrow(request.newText);
        std::uint64_t size = static_cast<std::uint64_t>(local.st_size);
        std::string temporary = TemporaryName(address, "");
        leftovers.push_back(temporary);
        sftp::ReadPosition position(session.pid(), request.newText);
        session.onTick = [&] {
            if (auto done = position.Get()) Report(work, std::min(*done, size), size);
        };
        // -p: the server's file gets newText's modification time, which is
        // then known here to the second without asking.
        session.Run("put -p " + Quote(request.newText.string()) + " " + Quote(temporary));
        session.onTick = nullptr;
        auto arrived = SingleFile(session.Run("ls -ln " + Quote(temporary)));
        if (!arrived || arrived->size != size)
            throw RemoteError(Kind::Failed, "The file did not arrive whole on the server.");
        session.Run("chmod " + Octal(mode) + " " + Quote(temporary));

        if (session.Supports("posix-rename@openssh.com")) {
            // sftp's rename uses posix-rename: the file is replaced in one step.
            session.Run("rename " + Quote(temporary) + " " + path);
            leftovers.clear();
        } else {
            if (!work.questions || !work.questions->ReplaceWithoutAtomicRename(address))
                throw RemoteError(Kind::Stopped, "Cancelled.");
            result.atomic = false;
            std::string aside = TemporaryName(address, "old-");
            if (entry) session.Run("rename " + path + " " + Quote(aside));
            try {
                session.Run("rename " + Quote(temporary) + " " + path);
            } catch (...) {
                if (entry) RestoreAside(session, address, aside);
                throw;
            }
            leftovers.clear();
            if (entry) session.TryRun("rm " + Quote(aside));
        }
        session.Finish();
        Report(work, size, size);
        result.state = FileState{size, local.st_mtim.tv_sec, mode};
        return result;
    }

    // Throws ChangedOnServer unless the server's file is still the one read.
    void CheckUnchanged(Session& session, const Address& address, const PutRequest& request, bool listed) {
        const FileState& expected = *request.expected;
        if (!listed) throw RemoteError(Kind::ChangedOnServer, address.path + " was removed from the server.", true);
        fs::path current = session.folder() / "current";
        try {
            session.Run("get -p " + Quote(address.path) + " " + Quote(current.string()));
        } catch (const RemoteError& error) {
            if (error.kind() == Kind::NotFound)
                throw RemoteError(Kind::ChangedOnServer, address.path + " was removed from the server.", true);
            throw;
        }
        struct stat st = StatOrThrow(current);
        FileState now{static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, std::nullopt};
        if (!SameFile(now, expected) || !SameBytes(current, request.asRead))
            throw RemoteError(Kind::ChangedOnServer, address.path + " was changed on the server since it was read.");
        std::error_code ignored;
        fs::remove(current, ignored);
    }

    PutResult::Backup KeepBackup(Session& session, const Address& address, const fs::path& asRead, unsigned mode,
                                 std::vector<std::string>& leftovers) {
        std::string backup = Quote(address.Sibling(address.FileName() + ".bak"));
        if (!session.TryRun("ls -ln " + backup).empty()) return PutResult::Backup::Existed;
        std::string temporary = TemporaryName(address, "bak-");
        leftovers.push_back(temporary);
        session.Run("put " + Quote(asRead.string()) + " " + Quote(temporary));
        session.Run("chmod " + Octal(mode) + " " + Quote(temporary));
        // A hard link fails where the name is taken: an existing backup is
        // never replaced. Without it, a plain (non-POSIX) rename is as safe.
        if (session.Supports("hardlink@openssh.com")) {
            session.TryRun("ln " + Quote(temporary) + " " + backup);
            session.TryRun("rm " + Quote(temporary));
        } else {
            session.TryRun("rename " + Quote(temporary) + " " + backup);
        }
        if (session.TryRun("ls -ln " + backup).empty())
            throw RemoteError(Kind::Failed, "The backup " + address.FileName() + ".bak could not be made.");
        if (session.TryRun("ls -ln " + Quote(temporary)).empty()) leftovers.pop_back();
        return PutResult::Backup::Made;
    }

    void RestoreAside(Session& session, const Address& address, const std::string& aside) {
        try {
            if (session.usable()) {
                session.TryRun("rename " + Quote(aside) + " " + Quote(address.path));
                return;
            }
            Work quiet;
            Session again(setup_, address, quiet, Session::Mode::Cleanup);
            again.TryRun("rename " + Quote(aside) + " " + Quote(address.path));
            again.Finish();
        } catch (const RemoteError&) {
        }
    }

    // Best effort: on the same connection while it works, else on a new one
    // that asks nothing.
    void RemoveLeftovers(std::optional<Session>& session, const Address& address,
                         const std::vector<std::string>& leftovers) {
        if (leftovers.empty()) return;
        try {
            if (!session || !session->usable()) {
                session.reset();
                Work quiet;
                session.emplace(setup_, address, quiet, Session::Mode::Cleanup);
            }
            session->onTick = nullptr;
            for (const auto& name : leftovers) session->TryRun("rm " + Quote(name));
            session->Finish();
        } catch (const RemoteError&) {
        }
    }

    SftpSetup setup_;
};

}  // namespace

std::unique_ptr<Client> MakeSftpClient(const SftpSetup& setup) { return std::make_unique<SftpClient>(setup); }

}  // namespace stampwright::remote
