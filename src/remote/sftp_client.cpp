// The SFTP client: the open, and the save up to its last look before the
// file is replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "remote/local_files.h"
#include "remote/server_paths.h"
#include "remote/sftp_client.h"
#include "remote/sftp_pool.h"
#include "remote/temporary_names.h"

namespace stampwright::remote {

namespace sftp_save {

// The attributes of path, or none where there is no such file.
std::optional<Attrs> Look(Channel& channel, const std::string& path, bool follow) {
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

bool SameLocalFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

FileState SftpClient::Fetch(const Address& address, const fs::path& local, Work& work) {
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

std::optional<FileState> SftpClient::LookWithoutAsking(const Address& address, Work& work) {
    std::unique_ptr<Session> session = sftp::SessionPool::Shared().Kept(setup_, address, work);
    if (!session) return std::nullopt;
    const std::int64_t seen = Now();
    std::optional<Attrs> now;
    try {
        now = Look(session->channel(), address.path);  // through a link, as Fetch reads it
    } catch (const RemoteError&) {
        return std::nullopt;  // the server dropped it meanwhile: the next save looks anyway
    }
    sftp::SessionPool::Shared().Keep(setup_, address, std::move(session));
    // A file gone is a change too: its size and time can match nothing read.
    if (!now) return FileState{0, -1, std::nullopt, false};
    return StateOf(*now, seen);
}

void SftpClient::SettleLeftCopy(const Address& address, bool putBack, Work& work) {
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

void SftpClient::Abandon(const Address& address, Work& work) {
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

PutResult SftpClient::Put(const Address& address, const PutRequest& request, Work& work) {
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
        else if (parked_)
            RemoveLeftovers(session, address, work, {std::exchange(parked_, std::nullopt)->uploaded.temporary}, false);
        throw;
    } catch (...) {
        if (!put.pastNoReturn) RemoveLeftovers(session, address, work, put.leftovers, false);
        throw;
    }
}

std::vector<std::optional<Attrs>> SftpClient::FirstLook(std::unique_ptr<Session>& session, const Address& address,
                                                        Work& work, const std::vector<std::string>& paths,
                                                        bool follow) {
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

PutResult SftpClient::PutOn(std::unique_ptr<Session>& connection, const Address& address, const PutRequest& request,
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

Uploaded SftpClient::UploadNew(Session& session, const std::string& folder, const std::string& name,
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

bool SftpClient::Reusable(Channel& channel, const Parked& parked, const std::string& target,
                                 const std::optional<Attrs>& old, const struct stat& from) {
    if (parked.target != target || !SameLocalFile(parked.from, from) || !old) return false;
    if (old->uid != parked.forFile.uid || old->gid != parked.forFile.gid ||
        old->permissions != parked.forFile.permissions)
        return false;
    const std::optional<Attrs> kept = Look(channel, parked.uploaded.temporary, false);
    return kept && IsRegular(*kept) && SameAttrs(*kept, parked.uploaded.sent);
}

void SftpClient::RemoveQuietly(Channel& channel, const std::string& path) {
    try {
        channel.Remove(path);
    } catch (const StatusError&) {
    }
}

void SftpClient::CheckUnchanged(Session& session, const Address& address, const std::string& target,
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

}  // namespace sftp_save

std::unique_ptr<Client> MakeSftpClient(const SftpSetup& setup) {
    return std::make_unique<sftp_save::SftpClient>(setup);
}

}  // namespace stampwright::remote
