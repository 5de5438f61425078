// The SFTP save's point of no return and what comes after a cut-off one:
// the rename, the look after a lost answer, the two-step replace, and the
// removal of what saves left behind.
#include "remote/server_paths.h"
#include "remote/sftp_client.h"
#include "remote/sftp_pool.h"
#include "remote/temporary_names.h"

namespace stampwright::remote::sftp_save {

// The point of no return: the rename that puts the new text in place.
void SftpClient::Replace(Session& session, const Address& address, const std::string& temporary,
                         const std::string& target, const Attrs& sent, Work& work, PutState& put, PutResult& result) {
    // From here on the save is not stopped: a stop would only leave the
    // outcome unknown.
    session.onTick = nullptr;
    Channel& channel = session.channel();
    channel.SetTick(nullptr);
    try {
        // The posix-rename extension puts the new file over an existing target in one step, so
        // readers find either the old text or the new, never a missing file.
        channel.PosixRename(temporary, target);
    } catch (const ConnectionLost& lost) {
        // sent() tells the certain case from the open one: a request that never left cannot have
        // renamed anything, so this is a plain failure. Once it was sent, the server may have
        // acted on it, and only a look can settle that.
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
    // The temporary now bears the target's name, so there is nothing left under the old one to
    // remove.
    put.leftovers.clear();
}

void SftpClient::LookAfterLostRename(const Address& address, const std::string& temporary, const std::string& target,
                                     const Attrs& sent, Work& work, PutResult& result) {
    // Starts as Unknown, so that a failed connection or an unexpected answer on the way leaves the
    // outcome open instead of claiming either result.
    enum class Found { Replaced, NotReplaced, Unknown } found = Found::Unknown;
    try {
        Session again(setup_, address, work, Session::Mode::Quiet);
        Channel& channel = again.channel();
        try {
            channel.Remove(temporary);
            found = Found::NotReplaced;
        } catch (const StatusError& e) {
            // A missing temporary alone is not proof, since something else may have removed it.
            // The target must also show the size and mtime of the text sent: with 1200 bytes and
            // mtime 500 sent, a target of 1200 and 500 counts as replaced, while 1200 and 501
            // stays Unknown.
            if (e.code() == sftp::Status::NoSuchFile) {
                const std::optional<Attrs> now = Look(channel, target);
                if (now && SameAttrs(*now, sent)) found = Found::Replaced;
            }
        }
        // An error while finishing is swallowed below and does not undo what found already holds.
        again.Finish();
    } catch (const RemoteError&) {
    }
    if (found == Found::NotReplaced)
        throw RemoteError(Kind::Failed, "The connection was lost before the file was replaced.");
    // A confirmed rename is a success for the caller: the method returns normally and leaves only
    // a warning.
    if (found == Found::Replaced) {
        result.warnings.push_back("The connection was lost as the file was replaced; a new connection found it "
                                  "saved.");
        return;
    }
    throw RemoteError::Unknown("The connection was lost as the file was being replaced, and it could not be "
                               "told whether it was: check " + address.FileName() + " on the server.");
}

void SftpClient::ReplaceInTwoSteps(Session& session, const Address& address, const std::string& temporary,
                                   const std::string& target, bool exists, Work& work, PutState& put) {
    Channel& channel = session.channel();
    // The old file stays in its own folder under a temporary name, so moving it aside and back are
    // both plain renames.
    const std::string aside = Join(FolderOf(target), TemporaryName(NameOf(target), "old-"));
    session.onTick = nullptr;
    channel.SetTick(nullptr);
    if (exists) {
        // Set before the request: from the first rename until the second the target's name is
        // empty, and an error in between may come after the server has moved the file.
        put.pastNoReturn = true;
        channel.Rename(target, aside);
    }
    try {
        channel.Rename(temporary, target);
    } catch (const RemoteError& e) {
        // PutBack is only tried where an old file was moved aside. If it fails too, the message
        // names the aside file, which is then where the old text can be found.
        if (exists && !PutBack(session, address, aside, target, work))
            throw RemoteError(Kind::Failed, "The new file could not take " + address.FileName() +
                                                "'s place, and the old one could not be put back: " +
                                                address.FileName() + " is missing on the server; its old text is " +
                                                aside + ". (" + e.what() + ")");
        // Reached when there was no old file or when it is back under its name, so the target is
        // as before and the first error can go on to the caller.
        put.pastNoReturn = false;
        throw;
    }
    put.pastNoReturn = true;
    put.leftovers.clear();
    if (exists) {
        // The new text is already in place, so a refused removal costs only an extra file and must
        // not make the save fail.
        try {
            channel.Remove(aside);
        } catch (const RemoteError&) {
        }
    }
}

bool SftpClient::PutBack(Session& session, const Address& address, const std::string& aside, const std::string& target,
                         Work& work) {
    try {
        // Tries the open connection first. If it is unusable or the rename throws, the same rename
        // is tried once more on a new connection, and false means that neither try succeeded.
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

void SftpClient::RemoveOldLeftovers(Channel& channel, const std::string& folder, const std::string& name) {
    try {
        const std::string prefix = TemporaryPrefix(name);
        const std::int64_t now = Now();
        // An empty folder stands for the directory the login starts in, which has to be listed as
        // ".".
        for (const sftp::DirEntry& entry : channel.ReadDir(folder.empty() ? "." : folder)) {
            // rfind with position 0 matches at the start of the name only. Links, directories and
            // entries sent without permissions are passed over as well.
            if (entry.name.rfind(prefix, 0) != 0 || !IsRegular(entry.attrs)) continue;
            // A file without an mtime is kept, since its age cannot be told. If kLeftoverAge were
            // 600, a file of mtime 1000 would be removed from 1600 on, not at 1599.
            if (!entry.attrs.mtime || *entry.attrs.mtime + kLeftoverAge > now) continue;
            channel.Remove(Join(folder, entry.name));
        }
    } catch (const StatusError&) {
        // A folder we may not list: the save itself still goes on.
    }
}

void SftpClient::RemoveLeftovers(std::unique_ptr<Session>& session, const Address& address, Work& work,
                                 const std::vector<std::string>& leftovers, bool reuse) {
    if (leftovers.empty()) return;
    // Each name has its own catch, so one the server refuses, perhaps because it is already gone,
    // does not keep the others from being removed. Other errors end the loop and reach the outer
    // catch.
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
        // The old session is closed before the new one opens, and the caller's pointer is null
        // from here on.
        session.reset();
        Session quiet(setup_, address, work, Session::Mode::Quiet);
        // Limits each wait for an answer to ten seconds, so that a silent server does not hold up
        // the end of a save for long.
        quiet.channel().SetReplyTimeout(std::chrono::seconds(10));
        removeAll(quiet);
        quiet.Finish();
    } catch (const RemoteError&) {
        // An error is dropped here, so the clean-up cannot change the save's outcome. The session
        // goes too, and is not used again after failing.
        session.reset();
    }
}

}  // namespace stampwright::remote::sftp_save
