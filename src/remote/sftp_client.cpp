#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "remote/local_files.h"
#include "remote/clients.h"
#include "remote/server_paths.h"
#include "remote/sftp_pool.h"
#include "remote/temporary_names.h"
#include "remote/sftp_session.h"

namespace stampwright::remote {

namespace fs = std::filesystem;
using Kind = RemoteError::Kind;
using sftp::Attrs;
using sftp::Channel;
using sftp::ConnectionLost;
using sftp::Session;
using sftp::StatusError;
namespace OpenFlag = sftp::OpenFlag;

namespace {

constexpr std::uint32_t kTypeMask = 0170000, kRegular = 0100000, kLink = 0120000;

bool IsRegular(const Attrs& a) { return a.permissions && (*a.permissions & kTypeMask) == kRegular; }
bool IsLink(const Attrs& a) { return a.permissions && (*a.permissions & kTypeMask) == kLink; }
bool SameAttrs(const Attrs& a, const Attrs& b) { return a.size == b.size && a.mtime == b.mtime; }
// Where a save writing into the file itself keeps the old text meanwhile.
std::string LeftCopyOf(const std::string& path) { return path + ".before-save"; }

// The attributes of path, or none where there is no such file.
std::optional<Attrs> Look(Channel& channel, const std::string& path, bool follow = true) {
    try {
        return follow ? channel.Stat(path) : channel.LStat(path);
    } catch (const StatusError& e) {
        if (e.code() == sftp::Status::NoSuchFile) return std::nullopt;
        throw;
    }
}

// The attributes as a later save compares them; seen: when they were taken,
// by our clock, which may be a little off the server's.
FileState StateOf(const Attrs& a, std::int64_t seen) {
    FileState state{a.size.value_or(0), a.mtime.value_or(0), std::nullopt, false};
    if (a.permissions) state.mode = *a.permissions & 07777;
    state.recent = WrittenAsSeen(state.mtime, seen);
    return state;
}

void Report(Work& work, std::uint64_t done, std::uint64_t total) {
    if (work.progress) work.progress(done, total);
}

class LocalFile {
public:
    LocalFile(const fs::path& path, int flags, mode_t mode = 0600) : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (fd_ < 0) throw RemoteError(Kind::Failed, "Cannot open " + path.string() + ": " + std::strerror(errno));
    }
    ~LocalFile() { ::close(fd_); }
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;
    int fd() const { return fd_; }
    std::uint64_t Size() const {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    }
    void Write(const char* data, std::size_t size, const fs::path& path) {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw RemoteError(Kind::Failed, "Cannot write " + path.string() + ": " + std::strerror(errno));
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
};

// The server's file, read whole into local (0600), at most bound bytes, and
// into work.memory's room where it gives one.
std::uint64_t DownloadTo(Channel& channel, const std::string& path, const fs::path& local, std::uint64_t bound,
                         Work& work) {
    LocalFile out(local, O_WRONLY | O_CREAT | O_TRUNC);
    const std::string handle = channel.Open(path, OpenFlag::Read);
    char* room = work.memory && work.memory->room ? work.memory->room(bound) : nullptr;
    std::uint64_t kept = 0;
    const std::uint64_t size = channel.Download(
        handle,
        [&](const char* data, std::size_t n) {
            out.Write(data, n, local);
            if (!room) return;
            // Download keeps to the bound; this keeps to the room whatever it does.
            if (n > bound - kept) throw RemoteError(Kind::Failed, "The file is bigger than the server said.");
            std::memcpy(room + kept, data, n);
            kept += n;
        },
        [&](std::uint64_t done) { Report(work, done, bound); }, bound);
    channel.Close(handle);
    if (room) {
        work.memory->count = kept;
        work.memory->filled = true;
    }
    return size;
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

// What a Put did on the server so far, for the clean-up and the outcome.
struct PutState {
    std::vector<std::string> leftovers;  // our temporary files there
    bool pastNoReturn = false;
    bool backupIsLink = false;  // news.txt.bak is the old file itself, so shows what was written into it
};

// The new text, complete on the server under a temporary name.
struct Uploaded {
    std::string temporary;
    Attrs sent;          // its attributes as it takes the file's place
    bool inPlace = false;  // to be copied into the file, which keeps its owner
    std::vector<std::string> warnings;
};

// An upload that found the file changed at the last look, kept for the
// Overwrite the user may answer with, so that the text goes up only once.
struct Parked {
    std::string target;
    Uploaded uploaded;
    Attrs forFile;  // the file it was made for: its owner and mode
    struct stat from{};  // the local text it holds
};

bool SameLocalFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

class SftpClient : public Client {
public:
    explicit SftpClient(SftpSetup setup) : setup_(std::move(setup)) {}

    FileState Fetch(const Address& address, const fs::path& local, Work& work) override {
        std::unique_ptr<Session> session;
        const std::int64_t seen = Now();
        // The file, and in the same wait the copy a cut-off save in place left.
        const auto copyFits = [](const std::string& path) { return NameOf(LeftCopyOf(path)).size() <= kNameMax; };
        std::vector<std::string> paths{address.path};
        if (copyFits(address.path)) paths.push_back(LeftCopyOf(address.path));
        const std::vector<std::optional<Attrs>> looked = FirstLook(session, address, work, paths, false);
        std::optional<Attrs> before = looked.front(), left;
        if (looked.size() > 1) left = looked.back();
        if (before && IsLink(*before)) {
            const std::string target = session->channel().RealPath(address.path);
            before = Look(session->channel(), target);
            left.reset();
            if (copyFits(target)) left = Look(session->channel(), LeftCopyOf(target), false);
        }
        if (!before) throw RemoteError(Kind::NotFound, address.path + " is not on the server.");
        if (!IsRegular(*before)) throw RemoteError(Kind::Failed, address.path + " is not a file.");
        const fs::path target = session->folder() / "fetched";
        // A file that grows while it is read is not the one whose attributes
        // were taken: the bound keeps a runaway server out too.
        DownloadTo(session->channel(), address.path, target, before->size.value_or(0), work);
        Deliver(target, local);
        sftp::SessionPool::Shared().Keep(setup_, address, std::move(session));
        FileState state = StateOf(*before, seen);
        state.leftCopy = left && IsRegular(*left);
        Report(work, state.size, state.size);
        return state;
    }

    void SettleLeftCopy(const Address& address, bool putBack, Work& work) override {
        std::unique_ptr<Session> session;
        std::optional<Attrs> file = FirstLook(session, address, work, {address.path}, true).front();
        Channel& channel = session->channel();
        const std::string target = file ? channel.RealPath(address.path) : address.path;
        const std::string copy = LeftCopyOf(target);
        if (putBack) {
            const Attrs kept = channel.Stat(copy);
            if (!file) throw RemoteError(Kind::NotFound, address.path + " is not on the server.");
            if (!session->Supports("copy-data"))
                throw RemoteError(Kind::Failed, "The server cannot copy within itself, so the old text cannot be "
                                                "written back into " + address.FileName() + ".");
            session->onTick = nullptr;
            channel.SetTick(nullptr);
            CopyInto(*session, copy, target, kept.size.value_or(0), file->size.value_or(0));
        }
        channel.Remove(copy);
        sftp::SessionPool::Shared().Keep(setup_, address, std::move(session));
    }

    void Abandon(const Address& address, Work& work) override {
        if (!parked_) return;
        const std::string temporary = std::exchange(parked_, std::nullopt)->uploaded.temporary;
        std::unique_ptr<Session> session;
        try {
            session = sftp::SessionPool::Shared().Kept(setup_, address, work);
            if (session) {
                RemoveQuietly(session->channel(), temporary);
                sftp::SessionPool::Shared().Keep(setup_, address, std::move(session));
                return;
            }
        } catch (const RemoteError&) {
        }
        // Else on a new connection that asks nothing; failing that, a later
        // save's sweep removes it.
        RemoveLeftovers(session, address, work, {temporary}, false);
    }

    PutResult Put(const Address& address, const PutRequest& request, Work& work) override {
        PutState put;
        std::unique_ptr<Session> session;
        try {
            PutResult result = PutOn(session, address, request, work, put);
            sftp::SessionPool::Shared().Keep(setup_, address, std::move(session));
            return result;
        } catch (const RemoteError& e) {
            // A refusal leaves the connection as good as it was; after a stop,
            // a timeout or a lost connection a new one does the clean-up.
            const bool healthy = dynamic_cast<const StatusError*>(&e) || e.kind() == Kind::ChangedOnServer;
            if (!put.pastNoReturn) RemoveLeftovers(session, address, work, put.leftovers, healthy);
            if (healthy) sftp::SessionPool::Shared().Keep(setup_, address, std::move(session));
            else if (parked_) RemoveLeftovers(session, address, work, {std::exchange(parked_, std::nullopt)->uploaded.temporary}, false);
            throw;
        } catch (...) {
            if (!put.pastNoReturn) RemoveLeftovers(session, address, work, put.leftovers, false);
            throw;
        }
    }

private:
    // A kept connection, or a new one, and the first look at paths on it
    // (LSTAT, or STAT for one path when follow): a kept connection the
    // server has dropped meanwhile is replaced, since nothing was asked of it yet.
    std::vector<std::optional<Attrs>> FirstLook(std::unique_ptr<Session>& session, const Address& address, Work& work,
                                                const std::vector<std::string>& paths, bool follow) {
        const auto look = [&] {
            if (follow) return std::vector<std::optional<Attrs>>{Look(session->channel(), paths.front())};
            return session->channel().LStatAll(paths);
        };
        bool reused = false;
        session = sftp::SessionPool::Shared().Open(setup_, address, work, reused);
        try {
            return look();
        } catch (const ConnectionLost&) {
            if (!reused) throw;
        } catch (const RemoteError& e) {
            if (!reused || e.kind() == Kind::Stopped || dynamic_cast<const StatusError*>(&e)) throw;
        }
        session.reset();
        session = std::make_unique<Session>(setup_, address, work);
        return look();
    }

    PutResult PutOn(std::unique_ptr<Session>& connection, const Address& address, const PutRequest& request,
                    Work& work, PutState& put) {
        std::string target = address.path;
        // The file and, where one is asked for and its name fits, its backup, in one wait.
        const auto backupFits = [&] { return NameOf(target).size() + 4 <= kNameMax; };
        const auto copyFits = [&] { return NameOf(LeftCopyOf(target)).size() <= kNameMax; };
        std::vector<std::string> paths{target};
        if (request.keepBackup && backupFits()) paths.push_back(target + ".bak");
        if (copyFits()) paths.push_back(LeftCopyOf(target));
        std::vector<std::optional<Attrs>> looked = FirstLook(connection, address, work, paths, false);
        std::optional<Attrs> old = looked[0], existing, left;
        if (request.keepBackup && backupFits()) existing = looked[1];
        if (copyFits()) left = looked.back();
        Session& session = *connection;
        Channel& channel = session.channel();
        PutResult result;
        // A link is written through, as a local save does: the file it names
        // is replaced, and the link stays, and the backup goes beside that file.
        if (old && IsLink(*old)) {
            target = channel.RealPath(target);
            old = Look(channel, target);
            existing.reset();
            left.reset();
            if (request.keepBackup && backupFits()) existing = Look(channel, target + ".bak", false);
            if (copyFits()) left = Look(channel, LeftCopyOf(target), false);
        }
        if (old && !IsRegular(*old)) throw RemoteError(Kind::Failed, address.path + " is not a file.");
        // Whatever way this save writes, the old text a cut-off one kept must
        // not go stale beside a newer file.
        if (left)
            throw RemoteError(Kind::Failed, NameOf(LeftCopyOf(target)) + ", the old text kept by a save that was "
                                            "cut off, is still on the server: open the file again to put it back or "
                                            "discard it. Nothing was changed.");
        if (request.expected) CheckUnchanged(session, address, target, old, request);
        const std::string folder = FolderOf(target), name = NameOf(target);
        // Once a connection: leftovers come from connections that were cut off.
        if (session.FirstLookAt(folder)) RemoveOldLeftovers(channel, folder, name);

        const std::string backup = Join(folder, name + ".bak");
        bool makeBackup = false;
        if (request.keepBackup && old) {
            if (existing && !IsRegular(*existing))
                throw RemoteError(Kind::Failed, "A folder or link has the backup's name, " + name +
                                                    ".bak: nothing was changed. Rename or remove it and save again.");
            if (name.size() + 4 > kNameMax)
                throw RemoteError(Kind::Failed, "The backup's name, " + name + ".bak, would be too long for the "
                                                "server: nothing was changed.");
            if (existing) result.backup = PutResult::Backup::Existed;
            else makeBackup = true;
        }
        const unsigned mode = old && old->permissions ? *old->permissions & 07777
                              : request.expected && request.expected->mode ? *request.expected->mode
                                                                            : 0644;

        LocalFile text(request.newText, O_RDONLY);
        const std::uint64_t size = text.Size();
        struct stat from {};
        ::fstat(text.fd(), &from);
        // An Overwrite of the same text after a change found at the last
        // look: what was uploaded then takes the file's place.
        std::optional<Uploaded> up;
        if (std::optional<Parked> parked = std::exchange(parked_, std::nullopt)) {
            if (!request.expected && Reusable(channel, *parked, target, old, from)) {
                up = parked->uploaded;
                put.leftovers.push_back(up->temporary);
            } else {
                RemoveQuietly(channel, parked->uploaded.temporary);
            }
        }
        if (!up) up = UploadNew(session, folder, name, old, mode, text, size, work, put);
        const std::string temporary = up->temporary;
        const Attrs sent = up->sent;
        const bool inPlace = up->inPlace;
        result.warnings = up->warnings;

        // The last look before the rename: a change made during the upload is
        // someone else's, and asked about.
        if (request.expected && old) {
            const std::optional<Attrs> now = Look(channel, target);
            if (!now) throw RemoteError(Kind::ChangedOnServer, address.path + " was removed from the server.", true);
            if (!SameAttrs(*now, *old)) {
                parked_ = Parked{target, *up, *old, from};
                put.leftovers.erase(std::find(put.leftovers.begin(), put.leftovers.end(), temporary));
                throw RemoteError(Kind::ChangedOnServer, address.path + " was changed on the server during the save.");
            }
        }
        if (inPlace) {
            WriteInPlace(session, address, temporary, target, *old, size, makeBackup ? &backup : nullptr, put, result);
            try {
                const Attrs now = channel.Stat(target);
                result.state = StateOf(now, now.mtime.value_or(0) + 3);
            } catch (const RemoteError& e) {
                result.warnings.push_back("Could not read " + name + "'s attributes after the save: " + e.what());
            }
            result.state.mode = mode;
            Report(work, size, size);
            return result;
        }
        if (makeBackup) result.backup = MakeBackup(session, target, backup, request.asRead, mode, put);

        if (session.Supports("posix-rename@openssh.com")) {
            Replace(session, address, temporary, target, sent, work, put, result);
        } else {
            if (!work.questions || !work.questions->ReplaceWithoutAtomicRename(address))
                throw RemoteError(Kind::Stopped, "Cancelled.");
            result.atomic = false;
            ReplaceInTwoSteps(session, address, temporary, target, old.has_value(), work, put);
        }

        // A news script that still had the old file open and wrote into it
        // during the save wrote into what is now the backup.
        if (put.backupIsLink && old && !channel.Lost()) {
            try {
                const std::optional<Attrs> kept = Look(channel, backup);
                if (kept && !SameAttrs(*kept, *old))
                    result.warnings.push_back("Another program wrote into " + name +
                                              " during the save; its change is in " + name + ".bak.");
            } catch (const std::exception& e) {
                result.warnings.push_back("Could not compare " + name + ".bak with the file read: " + e.what());
            }
        }
        Report(work, size, size);
        result.state = StateOf(sent, sent.mtime.value_or(0) + 3);
        result.state.mode = mode;
        return result;
    }

    // The new text, complete and on the server's disk under a name of our
    // own, open to the login alone until it takes the file's place.
    static Uploaded UploadNew(Session& session, const std::string& folder, const std::string& name,
                              const std::optional<Attrs>& old, unsigned mode, LocalFile& text, std::uint64_t size,
                              Work& work, PutState& put) {
        Channel& channel = session.channel();
        Uploaded up;
        up.temporary = Join(folder, TemporaryName(name, ""));
        Attrs privateMode;
        privateMode.permissions = 0600;
        // Named for the clean-up before it is asked for: the open may be
        // carried out and its answer lost.
        put.leftovers.push_back(up.temporary);
        const std::string handle =
            channel.Open(up.temporary, OpenFlag::Write | OpenFlag::Creat | OpenFlag::Excl, privateMode);
        try {
            channel.Upload(handle, text.fd(), [&](std::uint64_t done) { Report(work, done, size); });
        } catch (const StatusError&) {
            ThrowIfNoRoom(session, folder, name, size);
            throw;
        }
        if (session.Supports("fsync@openssh.com")) channel.FSync(handle);
        const Attrs written = channel.FStat(handle);
        const bool ownerKept = !old || KeepOwner(channel, handle, written, *old);
        up.inPlace = !ownerKept && session.Supports("copy-data");
        if (!ownerKept && !up.inPlace)
            up.warnings.push_back("The server cannot copy within itself, so " + name +
                                  " was replaced by a file of the login's own: it now belongs to the login, "
                                  "no longer to " + std::to_string(old->uid.value_or(0)) + ":" +
                                  std::to_string(old->gid.value_or(0)) + ".");
        Attrs widened;
        widened.permissions = mode;
        // A second before its last write: whoever writes the file after us,
        // even in that same second, then leaves another time, which the next
        // save sees without reading the file again.
        up.sent = written;
        if (written.mtime && *written.mtime > 0) {
            widened.atime = written.atime.value_or(*written.mtime);
            widened.mtime = up.sent.mtime = *written.mtime - 1;
        }
        channel.FSetStat(handle, widened);
        channel.Close(handle);
        if (up.sent.size != size) throw RemoteError(Kind::Failed, "The file did not arrive whole on the server.");
        return up;
    }

    // A kept upload serves only the same local text, for the same file with
    // the same owner and mode, and only while nobody touched it.
    static bool Reusable(Channel& channel, const Parked& parked, const std::string& target,
                         const std::optional<Attrs>& old, const struct stat& from) {
        if (parked.target != target || !SameLocalFile(parked.from, from) || !old) return false;
        if (old->uid != parked.forFile.uid || old->gid != parked.forFile.gid ||
            old->permissions != parked.forFile.permissions)
            return false;
        const std::optional<Attrs> kept = Look(channel, parked.uploaded.temporary, false);
        return kept && IsRegular(*kept) && SameAttrs(*kept, parked.uploaded.sent);
    }

    static void RemoveQuietly(Channel& channel, const std::string& path) {
        try {
            channel.Remove(path);
        } catch (const StatusError&) {
        }
    }

    // A write refused for want of room (a full disk, a hosting quota the file
    // system shows) is said so, with the room the save needs.
    static void ThrowIfNoRoom(Session& session, const std::string& folder, const std::string& name,
                              std::uint64_t needed) {
        if (!session.Supports("statvfs@openssh.com")) return;
        std::uint64_t room = 0;
        try {
            room = session.channel().Room(folder.empty() ? "." : folder);
        } catch (const RemoteError&) {
            return;
        }
        if (room >= needed) return;
        throw RemoteError(Kind::Failed, "The server has no room for the new text: the save needs " + Bytes(needed) +
                                            " beside " + name + ", and " + Bytes(room) +
                                            " are free there. Nothing was changed.");
    }

    static std::string Bytes(std::uint64_t n) {
        if (n < 10000) return std::to_string(n) + " bytes";
        const char* units[] = {"KB", "MB", "GB", "TB"};
        double value = static_cast<double>(n) / 1000;
        int unit = 0;
        while (value >= 1000 && unit < 3) value /= 1000, ++unit;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
        return text;
    }

    // Throws ChangedOnServer unless the server's file is still the one read.
    void CheckUnchanged(Session& session, const Address& address, const std::string& target,
                        const std::optional<Attrs>& now, const PutRequest& request) {
        const FileState& expected = *request.expected;
        if (!now) throw RemoteError(Kind::ChangedOnServer, address.path + " was removed from the server.", true);
        const FileState state = StateOf(*now, 0);
        if (state.size != expected.size || state.mtime != expected.mtime)
            throw RemoteError(Kind::ChangedOnServer, address.path + " was changed on the server since it was read.");
        if (!expected.recent) return;
        // Written in the second it was read: only the bytes tell.
        const fs::path current = session.folder() / "current";
        Work quiet;
        DownloadTo(session.channel(), target, current, expected.size, quiet);
        const bool same = SameBytes(current, request.asRead);
        std::error_code ignored;
        fs::remove(current, ignored);
        if (!same)
            throw RemoteError(Kind::ChangedOnServer, address.path + " was changed on the server since it was read.");
    }

    // The new file gets the old one's owner and group where the login may
    // give them (root may; an owner may give a group of theirs). False where
    // it may not: the file would change hands by the rename.
    static bool KeepOwner(Channel& channel, const std::string& handle, const Attrs& mine, const Attrs& old) {
        if (!old.uid || !old.gid || (mine.uid == old.uid && mine.gid == old.gid)) return true;
        Attrs owner;
        owner.uid = old.uid;
        owner.gid = old.gid;
        try {
            channel.FSetStat(handle, owner);
            return true;
        } catch (const StatusError&) {
            return false;
        }
    }

    // For a file the login may write but not give away: a complete, synced
    // copy of the old text first (news.txt.before-save, which is also the
    // backup when one is asked for), then the new text, already complete on
    // the server, copied into the file itself, which so stays the same file
    // with its owner, group and mode.
    void WriteInPlace(Session& session, const Address& address, const std::string& temporary,
                      const std::string& target, const Attrs& old, std::uint64_t size, const std::string* backup,
                      PutState& put, PutResult& result) {
        Channel& channel = session.channel();
        const std::string name = NameOf(target);
        const std::string copy = LeftCopyOf(target);
        if (name.size() + 12 > kNameMax)
            throw RemoteError(Kind::Failed, "The login may not give a new " + name + " its owner, and the name is too "
                                            "long for a copy of the old text beside it: nothing was changed.");
        Attrs privateMode;
        privateMode.permissions = 0600;
        {
            const std::string from = channel.Open(target, OpenFlag::Read);
            put.leftovers.push_back(copy);
            const std::string to = channel.Open(copy, OpenFlag::Write | OpenFlag::Creat | OpenFlag::Excl, privateMode);
            try {
                channel.CopyData(from, 0, 0, to, 0);
            } catch (const StatusError&) {
                ThrowIfNoRoom(session, FolderOf(target), name, old.size.value_or(0));
                throw;
            }
            if (session.Supports("fsync@openssh.com")) channel.FSync(to);
            channel.Close(to);
            channel.Close(from);
        }
        const Attrs kept = channel.Stat(copy);
        if (kept.size != old.size) throw RemoteError(Kind::Failed, "The copy of the old text did not come out whole.");
        const std::optional<Attrs> now = Look(channel, target);
        if (!now || !SameAttrs(*now, old))
            throw RemoteError(Kind::ChangedOnServer, address.path + " was changed on the server during the save.");
        if (backup) {
            try {
                channel.Hardlink(copy, *backup);
                result.backup = PutResult::Backup::Made;
            } catch (const StatusError& e) {
                if (!Look(channel, *backup, false))
                    throw RemoteError(Kind::Failed, "The backup " + NameOf(*backup) + " could not be made: " +
                                                        e.serverMessage());
                result.backup = PutResult::Backup::Existed;
            }
        }

        // The point of no return: the first write into the file.
        session.onTick = nullptr;
        channel.SetTick(nullptr);
        put.pastNoReturn = true;
        try {
            CopyInto(session, temporary, target, size, old.size.value_or(0));
        } catch (const RemoteError& e) {
            throw RemoteError::Unknown("Writing the new text into " + name + " on the server failed (" + e.what() +
                                       "), so it may be incomplete: its old text is in " + name +
                                       ".before-save beside it.");
        }
        result.inPlace = true;
        put.leftovers.clear();
        for (const std::string& file : {temporary, copy}) {
            try {
                channel.Remove(file);
            } catch (const RemoteError& e) {
                result.warnings.push_back("Could not remove " + NameOf(file) + " from the server: " + e.what());
            }
        }
    }

    // Copies from's bytes into the file to itself, which so keeps its inode,
    // owner and mode, cut to size and on the disk before this returns.
    static void CopyInto(Session& session, const std::string& from, const std::string& to, std::uint64_t size,
                         std::uint64_t oldSize) {
        Channel& channel = session.channel();
        const std::string in = channel.Open(from, OpenFlag::Read);
        const std::string out = channel.Open(to, OpenFlag::Write);
        channel.CopyData(in, 0, 0, out, 0);
        if (size < oldSize) {
            Attrs shorter;
            shorter.size = size;
            channel.FSetStat(out, shorter);
        }
        if (session.Supports("fsync@openssh.com")) channel.FSync(out);
        try {
            // As for a replaced file: a second before our write, so that
            // any later write shows.
            const Attrs written = channel.FStat(out);
            if (written.mtime && *written.mtime > 0) {
                Attrs earlier;
                earlier.atime = written.atime.value_or(*written.mtime);
                earlier.mtime = *written.mtime - 1;
                channel.FSetStat(out, earlier);
            }
        } catch (const StatusError&) {
        }
        channel.Close(out);
        channel.Close(in);
    }

    // The old file under the backup's name: a second name for the checked
    // file itself where the server can link, since the new text then takes
    // the file's place by rename and the link keeps the old text. Never
    // replaces an existing backup.
    PutResult::Backup MakeBackup(Session& session, const std::string& target, const std::string& backup,
                                 const fs::path& asRead, unsigned mode, PutState& put) {
        Channel& channel = session.channel();
        if (session.Supports("hardlink@openssh.com")) {
            try {
                channel.Hardlink(target, backup);
                put.backupIsLink = true;
                return PutResult::Backup::Made;
            } catch (const StatusError& e) {
                if (Look(channel, backup, false)) return PutResult::Backup::Existed;
                throw RemoteError(Kind::Failed, "The backup " + NameOf(backup) + " could not be made: " +
                                                    e.serverMessage());
            }
        }
        // No links: the bytes read go up once more, under a name of their own
        // until complete.
        const std::string temporary = Join(FolderOf(target), TemporaryName(NameOf(target), "bak-"));
        Attrs privateMode;
        privateMode.permissions = 0600;
        put.leftovers.push_back(temporary);
        const std::string handle = channel.Open(temporary, OpenFlag::Write | OpenFlag::Creat | OpenFlag::Excl, privateMode);
        LocalFile bytes(asRead, O_RDONLY);
        channel.Upload(handle, bytes.fd());
        if (session.Supports("fsync@openssh.com")) channel.FSync(handle);
        Attrs widened;
        widened.permissions = mode;
        channel.FSetStat(handle, widened);
        channel.Close(handle);
        // A plain rename refuses an existing name on the servers that lack links.
        try {
            channel.Rename(temporary, backup);
        } catch (const StatusError& e) {
            if (Look(channel, backup, false)) return PutResult::Backup::Existed;
            throw RemoteError(Kind::Failed, "The backup " + NameOf(backup) + " could not be made: " +
                                                e.serverMessage());
        }
        put.leftovers.pop_back();
        return PutResult::Backup::Made;
    }

    // The point of no return: the rename that puts the new text in place.
    void Replace(Session& session, const Address& address, const std::string& temporary, const std::string& target,
                 const Attrs& sent, Work& work, PutState& put, PutResult& result) {
        // From here on the save is not stopped: a stop would only leave the
        // outcome unknown.
        session.onTick = nullptr;
        Channel& channel = session.channel();
        channel.SetTick(nullptr);
        try {
            channel.PosixRename(temporary, target);
        } catch (const ConnectionLost& lost) {
            if (!lost.sent()) throw RemoteError(Kind::Failed, "The connection was lost before the file was replaced.");
            put.pastNoReturn = true;
            LookAfterLostRename(address, temporary, target, sent, work, result);
            return;
        } catch (const StatusError& e) {
            throw RemoteError(Kind::Failed, "The server refused to put the new file in place: " + e.serverMessage());
        } catch (const RemoteError&) {
            // No answer in time: the request went out, so it may have happened.
            put.pastNoReturn = true;
            LookAfterLostRename(address, temporary, target, sent, work, result);
            return;
        }
        put.pastNoReturn = true;
        put.leftovers.clear();
    }

    // The rename went out and its answer never came: a new connection looks.
    // Removing the temporary settles it: once that succeeds a rename still
    // on its way can no longer happen; if it is gone, the rename did.
    void LookAfterLostRename(const Address& address, const std::string& temporary, const std::string& target,
                             const Attrs& sent, Work& work, PutResult& result) {
        enum class Found { Replaced, NotReplaced, Unknown } found = Found::Unknown;
        try {
            Session again(setup_, address, work, Session::Mode::Quiet);
            Channel& channel = again.channel();
            try {
                channel.Remove(temporary);
                found = Found::NotReplaced;
            } catch (const StatusError& e) {
                if (e.code() == sftp::Status::NoSuchFile) {
                    const std::optional<Attrs> now = Look(channel, target);
                    if (now && SameAttrs(*now, sent)) found = Found::Replaced;
                }
            }
            again.Finish();
        } catch (const RemoteError&) {
        }
        if (found == Found::NotReplaced)
            throw RemoteError(Kind::Failed, "The connection was lost before the file was replaced.");
        if (found == Found::Replaced) {
            result.warnings.push_back("The connection was lost as the file was replaced; a new connection found it "
                                      "saved.");
            return;
        }
        throw RemoteError::Unknown("The connection was lost as the file was being replaced, and it could not be "
                                   "told whether it was: check " + address.FileName() + " on the server.");
    }

    // For servers without posix-rename: the old file aside, the new one in
    // its name, the old one removed; the old one put back if the second step fails.
    void ReplaceInTwoSteps(Session& session, const Address& address, const std::string& temporary,
                           const std::string& target, bool exists, Work& work, PutState& put) {
        Channel& channel = session.channel();
        const std::string aside = Join(FolderOf(target), TemporaryName(NameOf(target), "old-"));
        session.onTick = nullptr;
        channel.SetTick(nullptr);
        if (exists) {
            put.pastNoReturn = true;
            channel.Rename(target, aside);
        }
        try {
            channel.Rename(temporary, target);
        } catch (const RemoteError& e) {
            if (exists && !PutBack(session, address, aside, target, work))
                throw RemoteError(Kind::Failed, "The new file could not take " + address.FileName() +
                                                    "'s place, and the old one could not be put back: " +
                                                    address.FileName() + " is missing on the server; its old text is " +
                                                    aside + ". (" + e.what() + ")");
            put.pastNoReturn = false;
            throw;
        }
        put.pastNoReturn = true;
        put.leftovers.clear();
        if (exists) {
            try {
                channel.Remove(aside);
            } catch (const RemoteError&) {
            }
        }
    }

    bool PutBack(Session& session, const Address& address, const std::string& aside, const std::string& target,
                 Work& work) {
        try {
            if (session.usable()) {
                session.channel().Rename(aside, target);
                return true;
            }
        } catch (const RemoteError&) {
        }
        try {
            Session again(setup_, address, work, Session::Mode::Quiet);
            again.channel().Rename(aside, target);
            again.Finish();
            return true;
        } catch (const RemoteError&) {
            return false;
        }
    }

    // Earlier saves' temporary files that a cut-off connection left: only
    // our own names, and only those untouched for minutes, so that an upload
    // under way elsewhere is never disturbed.
    static void RemoveOldLeftovers(Channel& channel, const std::string& folder, const std::string& name) {
        try {
            const std::string prefix = TemporaryPrefix(name);
            const std::int64_t now = Now();
            for (const sftp::DirEntry& entry : channel.ReadDir(folder.empty() ? "." : folder)) {
                if (entry.name.rfind(prefix, 0) != 0 || !IsRegular(entry.attrs)) continue;
                if (!entry.attrs.mtime || *entry.attrs.mtime + kLeftoverAge > now) continue;
                channel.Remove(Join(folder, entry.name));
            }
        } catch (const StatusError&) {
            // A folder we may not list: the save itself still goes on.
        }
    }

    // Best effort: on the same connection while it works, else on a new one
    // that uses only the answers already given.
    void RemoveLeftovers(std::unique_ptr<Session>& session, const Address& address, Work& work,
                         const std::vector<std::string>& leftovers, bool reuse) {
        if (leftovers.empty()) return;
        const auto removeAll = [&](Session& on) {
            for (const auto& name : leftovers) {
                try {
                    on.channel().Remove(name);
                } catch (const StatusError&) {
                }
            }
        };
        try {
            if (reuse && session && session->usable()) {
                removeAll(*session);
                return;
            }
            session.reset();
            Session quiet(setup_, address, work, Session::Mode::Quiet);
            quiet.channel().SetReplyTimeout(std::chrono::seconds(10));
            removeAll(quiet);
            quiet.Finish();
        } catch (const RemoteError&) {
            session.reset();
        }
    }

    SftpSetup setup_;
    std::optional<Parked> parked_;
};

}  // namespace

std::unique_ptr<Client> MakeSftpClient(const SftpSetup& setup) { return std::make_unique<SftpClient>(setup); }

}  // namespace stampwright::remote
