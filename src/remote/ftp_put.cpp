#include <cstdio>
#include <vector>

#include "remote/ftp_client.h"
#include "remote/ftp_paths.h"
#include "remote/ftp_state.h"

namespace stampwright::remote::ftp {
namespace {

using Kind = RemoteError::Kind;

void CheckStillExpected(Session& session, const Address& address, const std::optional<FileState>& expected) {
    if (!expected) return;
    const auto now = StateOf(session, address.path, false);
    if (!now)
        throw RemoteError(Kind::ChangedOnServer, address.path + " has been removed from the server", true);
    if (!SameFile(*now, *expected))
        throw RemoteError(Kind::ChangedOnServer, address.path + " has changed on the server since it was read");
}

std::string Octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

// Renames from to to; the reply, for the caller to judge.
Reply Rename(Session& session, const std::string& from, const std::string& to) {
    const Reply ready = session.Command("RNFR " + from);
    if (ready.code != 350) return ready;
    return session.Command("RNTO " + to);
}

[[noreturn]] void Refused(const std::string& doing, const Reply& reply) {
    throw RemoteError(Kind::Failed, doing + ": " + (reply.text.empty() ? "no reply" : reply.text));
}

// Uploads local to a new temporary name beside address's file, noted in
// temporaries before its first byte goes, and checks that all of it arrived.
std::string UploadBeside(Session& session, const Address& address, const std::filesystem::path& local,
                         std::optional<unsigned> mode, std::vector<std::string>& temporaries) {
    const std::string temporary = TemporarySibling(address, "new");
    temporaries.push_back(temporary);
    session.Upload(local, temporary);
    const auto arrived = StateOf(session, temporary, false);
    const std::uint64_t sent = std::filesystem::file_size(local);
    if (!arrived || arrived->size != sent)
        throw RemoteError(Kind::Failed, "The server received " + std::to_string(arrived ? arrived->size : 0) +
                                            " of " + std::to_string(sent) + " bytes");
    // A server that refuses SITE CHMOD keeps its own permissions for new files.
    if (mode) session.Command("SITE CHMOD " + Octal(*mode) + " " + temporary);
    return temporary;
}

PutResult::Backup KeepBackup(Session& session, const Address& address, const PutRequest& request,
                             std::optional<unsigned> mode, std::vector<std::string>& temporaries) {
    const std::string backup = address.Sibling(address.FileName() + ".bak");
    if (StateOf(session, backup, false)) return PutResult::Backup::Existed;
    const std::string temporary = UploadBeside(session, address, request.asRead, mode, temporaries);
    session.StopPoint();
    // Made meanwhile by someone else: theirs stays.
    if (StateOf(session, backup, false)) return PutResult::Backup::Existed;
    const Reply renamed = Rename(session, temporary, backup);
    if (!renamed.Ok()) Refused("Could not keep the backup " + backup, renamed);
    temporaries.pop_back();
    return PutResult::Backup::Made;
}

// For a server that will not rename onto an existing file: the old file
// steps aside, the new one takes its name, and the old one goes.
void ReplaceInSteps(Session& session, const Address& address, const std::string& temporary) {
    const std::string aside = TemporarySibling(address, "old");
    const Reply moved = Rename(session, address.path, aside);
    if (!moved.Ok()) Refused("Could not move " + address.path + " aside", moved);
    const Reply placed = Rename(session, temporary, address.path);
    if (!placed.Ok()) {
        if (!Rename(session, aside, address.path).Ok())
            throw RemoteError(Kind::Failed, "Could not put the new file in place (" + placed.text +
                                                "), nor the old one back: it is now " + aside);
        Refused("Could not put the new file in place", placed);
    }
    session.Command("DELE " + aside);
}

}  // namespace

PutResult FtpClient::Put(const Address& address, const PutRequest& request, Work& work) {
    CheckPath(address);
    Session session(protocol_, setup_, address, work);
    session.Connect();
    const auto old = StateOf(session, address.path, true);
    if (request.expected && !old)
        throw RemoteError(Kind::ChangedOnServer, address.path + " has been removed from the server", true);
    if (request.expected && !SameFile(*old, *request.expected))
        throw RemoteError(Kind::ChangedOnServer, address.path + " has changed on the server since it was read");
    const std::optional<unsigned> mode = old.value_or(FileState{}).mode;

    PutResult result;
    std::vector<std::string> temporaries;
    try {
        if (request.keepBackup) result.backup = KeepBackup(session, address, request, mode, temporaries);
        const std::string temporary = UploadBeside(session, address, request.newText, mode, temporaries);
        session.StopPoint();
        CheckStillExpected(session, address, request.expected);
        session.StopPoint();
        // From here the new file is put in place whatever happens.
        session.IgnoreStop();
        const Reply renamed = Rename(session, temporary, address.path);
        if (!renamed.Ok()) {
            const bool bothThere = StateOf(session, address.path, false) && StateOf(session, temporary, false);
            if (!bothThere) Refused("Could not put the new file in place", renamed);
            if (!work.questions || !work.questions->ReplaceWithoutAtomicRename(address))
                throw RemoteError(Kind::Stopped, "Not saved: the server cannot replace the file in one step");
            ReplaceInSteps(session, address, temporary);
            result.atomic = false;
        }
        temporaries.clear();
    } catch (...) {
        // Best effort, on a fresh connection if this one is gone.
        session.IgnoreStop();
        session.Hurry();
        for (const std::string& temporary : temporaries) {
            try {
                session.Command("DELE " + temporary);
            } catch (const RemoteError&) {
            }
        }
        throw;
    }
    const auto now = StateOf(session, address.path, true);
    if (!now) throw RemoteError(Kind::Failed, "The new file is not on the server after saving it");
    result.state = *now;
    return result;
}

}  // namespace stampwright::remote::ftp
