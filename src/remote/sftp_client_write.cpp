// The SFTP save's steps that write: the backup, the new text into the file
// itself for a login that cannot give it away, and the room it needs.
#include <fcntl.h>

#include <cstdio>

#include "remote/server_paths.h"
#include "remote/sftp_client.h"
#include "remote/temporary_names.h"

namespace stampwright::remote::sftp_save {

// A write refused for want of room (a full disk, a hosting quota the file
void SftpClient::ThrowIfNoRoom(Session& session, const std::string& folder, const std::string& name,
                                      std::uint64_t needed) {
    // Without this extension the free room cannot be asked for. Returning leaves the caller to
    // rethrow the server's own error, as it also does when the question below fails.
    if (!session.Supports("statvfs@openssh.com")) return;
    std::uint64_t room = 0;
    try {
        room = session.channel().Room(folder.empty() ? "." : folder);
    } catch (const RemoteError&) {
        return;
    }
    // Enough room means the write was refused for another reason: with 5000 bytes needed and 6000
    // free this returns, and the caller's first error stands.
    if (room >= needed) return;
    throw RemoteError(Kind::Failed, "The server has no room for the new text: the save needs " + Bytes(needed) +
                                        " beside " + name + ", and " + Bytes(room) +
                                        " are free there. Nothing was changed.");
}

std::string SftpClient::Bytes(std::uint64_t n) {
    // Units are powers of 1000: 9999 gives "9999 bytes", 10000 gives "10.0 KB", and 1500000
    // becomes 1500, then 1.5, so "1.5 MB". TB is the last unit, and larger values just grow in
    // digits.
    if (n < 10000) return std::to_string(n) + " bytes";
    const char* units[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(n) / 1000;
    int unit = 0;
    while (value >= 1000 && unit < 3) value /= 1000, ++unit;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

bool SftpClient::KeepOwner(Channel& channel, const std::string& handle, const Attrs& mine, const Attrs& old) {
    // An owner the server did not tell cannot be compared or given, so it counts as kept, as does
    // one that already matches.
    if (!old.uid || !old.gid || (mine.uid == old.uid && mine.gid == old.gid)) return true;
    Attrs owner;
    // Both ids are set even if only one differs, because SFTP sends uid and gid as a pair.
    owner.uid = old.uid;
    owner.gid = old.gid;
    try {
        channel.FSetStat(handle, owner);
        return true;
    } catch (const StatusError&) {
        // Only a refusal by the server gives false; a lost connection passes on to the caller.
        return false;
    }
}

void SftpClient::WriteInPlace(Session& session, const Address& address, const std::string& temporary,
                              const std::string& target, const Attrs& old, std::uint64_t size,
                              const std::string* backup, PutState& put, PutResult& result) {
    Channel& channel = session.channel();
    const std::string name = NameOf(target);
    const std::string copy = LeftCopyOf(target);
    // 12 is the length of ".before-save". With a limit of 255, a name of 243 characters would
    // still fit and one of 244 would be refused, before anything is written.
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
            // Offset 0 and length 0 ask for everything up to the end of the file.
            channel.CopyData(from, 0, 0, to, 0);
        } catch (const StatusError&) {
            // Throws the clearer message only if room is really short; otherwise the rethrow below
            // passes on the first error.
            ThrowIfNoRoom(session, FolderOf(target), name, old.size.value_or(0));
            throw;
        }
        // The old text must be on the disk before the target is first written to, or a server
        // crash could lose both.
        if (session.Supports("fsync@openssh.com")) channel.FSync(to);
        channel.Close(to);
        channel.Close(from);
    }
    const Attrs kept = channel.Stat(copy);
    if (kept.size != old.size) throw RemoteError(Kind::Failed, "The copy of the old text did not come out whole.");
    // The file may have changed while it was being copied, and the copy would then not hold its
    // latest text. An equal size with another mtime is enough to stop here, while the target is
    // still untouched.
    const std::optional<Attrs> now = Look(channel, target);
    if (!now || !SameAttrs(*now, old))
        throw RemoteError(Kind::ChangedOnServer, address.path + " was changed on the server during the save.");
    if (backup) {
        try {
            // The link goes to the copy, not to the target: the target's own inode is about to be
            // overwritten, and a link to it would show the new text. Removing the copy's name
            // later leaves the backup intact.
            channel.Hardlink(copy, *backup);
            result.backup = PutResult::Backup::Made;
        } catch (const StatusError& e) {
            // The refusal does not say reliably why it came, so the name is looked up, without
            // following links: even a link pointing nowhere counts as an existing backup.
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
    // The save is done, so both files are removed right here, and a failure becomes a warning
    // instead of an error.
    put.leftovers.clear();
    for (const std::string& file : {temporary, copy}) {
        try {
            channel.Remove(file);
        } catch (const RemoteError& e) {
            result.warnings.push_back("Could not remove " + NameOf(file) + " from the server: " + e.what());
        }
    }
}

void SftpClient::CopyInto(Session& session, const std::string& from, const std::string& to, std::uint64_t size,
                                 std::uint64_t oldSize) {
    Channel& channel = session.channel();
    const std::string in = channel.Open(from, OpenFlag::Read);
    // Opened without Creat or Trunc: the existing file is written over from its start.
    const std::string out = channel.Open(to, OpenFlag::Write);
    channel.CopyData(in, 0, 0, out, 0);
    // Writing over a longer text leaves its tail: with 1000 bytes before and 700 now, bytes 700 to
    // 999 would still be old text until the file is cut to 700.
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
            // SFTP sets both times together, so atime has to be sent along, with mtime in its
            // place if the server gave none. An mtime of 1000 becomes 999, and another write
            // within second 1000 then shows as a change.
            earlier.atime = written.atime.value_or(*written.mtime);
            earlier.mtime = *written.mtime - 1;
            channel.FSetStat(out, earlier);
        }
    } catch (const StatusError&) {
    }
    channel.Close(out);
    channel.Close(in);
}

PutResult::Backup SftpClient::MakeBackup(Session& session, const std::string& target, const std::string& backup,
                                         const fs::path& asRead, unsigned mode, PutState& put) {
    Channel& channel = session.channel();
    if (session.Supports("hardlink@openssh.com")) {
        try {
            channel.Hardlink(target, backup);
            // Tells the rest of the save that the backup shares the target's inode, so that
            // writing into the target would change the backup too.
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
    // Listed before the file is created, so that a connection lost during the open or the upload
    // still leaves its name for the clean-up.
    put.leftovers.push_back(temporary);
    const std::string handle = channel.Open(temporary, OpenFlag::Write | OpenFlag::Creat | OpenFlag::Excl, privateMode);
    // These are the bytes fetched earlier and kept locally, sent up again from there.
    LocalFile bytes(asRead, O_RDONLY);
    channel.Upload(handle, bytes.fd());
    if (session.Supports("fsync@openssh.com")) channel.FSync(handle);
    Attrs widened;
    widened.permissions = mode;
    // The file is private while it fills and gets the wanted mode only once its text is complete.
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
    // Takes off the name pushed above, still the last in the list; the file now goes by the
    // backup's name and must stay.
    put.leftovers.pop_back();
    return PutResult::Backup::Made;
}

}  // namespace stampwright::remote::sftp_save
