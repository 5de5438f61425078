#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "remote/local_files.h"
#include "remote/ftp_client.h"
#include "remote/ftp_links.h"
#include "remote/ftp_put.h"
#include "remote/ftp_state.h"
#include "remote/server_paths.h"
#include "remote/temporary_names.h"

namespace stampwright::remote::ftp {
namespace {

namespace fs = std::filesystem;
using Kind = RemoteError::Kind;

std::string Octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

// MDTM's and MFMT's form, in UTC.
std::string TimeText(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

[[noreturn]] void Changed(const Saving& saving) {
    throw RemoteError(Kind::ChangedOnServer, saving.address.path + " has changed on the server since it was read");
}

// The first look: the file is still the one read, by its size and time, or
// by its bytes where it was written in the second it was read.
void CheckExpected(Session& session, const Saving& saving) {
    const FileState& expected = *saving.request.expected;
    if (!saving.old) throw RemoteError(Kind::ChangedOnServer, saving.address.path + " has been removed from the server", true);
    if (!SameFile(*saving.old, expected)) Changed(saving);
    if (!expected.recent) return;
    const fs::path& asRead = saving.request.asRead;
    const fs::path current = asRead.parent_path() / ("." + asRead.filename().string() + ".current");
    DownloadTo(session, saving.address.path, current, expected.size);
    const bool same = SameBytes(current, asRead);
    std::error_code ignored;
    fs::remove(current, ignored);
    if (!same) Changed(saving);
}

// Earlier saves' temporary files that a cut-off connection left: only our
// own names for this file, and only those untouched for minutes, so that a
// save under way elsewhere is never disturbed.
void RemoveOldLeftovers(Session& session, const Saving& saving) {
    try {
        const std::string prefix = TemporaryPrefix(saving.FileName());
        const auto names = session.Names(FolderOf(saving.address.path));
        if (!names) return;
        for (const std::string& name : *names) {
            if (name.rfind(prefix, 0) != 0) continue;
            const std::string path = saving.address.Sibling(name);
            const auto state = StateOf(session, path, false);
            if (state && state->mtime + kLeftoverAge <= Now()) session.Command("DELE " + path);
        }
    } catch (const RemoteError&) {
        // A folder we may not list: the save itself still goes on.
        if (session.broken()) throw;
    }
}

// Whether a backup is to be made: refuses, before anything changes, a
// backup's name that a folder or link has.
bool PlanBackup(Session& session, Saving& saving) {
    if (!saving.request.keepBackup || !saving.old) return false;
    const std::string name = saving.FileName() + ".bak";
    const Entry existing = Inspect(session, saving.address.Sibling(name), true);
    if (existing.type != Entry::Type::None && existing.type != Entry::Type::File)
        throw RemoteError(Kind::Failed, "A folder or link has the backup's name, " + name +
                                            ": nothing was changed. Rename or remove it and save again.");
    if (name.size() > kNameMax)
        throw RemoteError(Kind::Failed, "The backup's name, " + name + ", would be too long for the server: "
                                        "nothing was changed.");
    if (existing.type == Entry::Type::File) saving.result.backup = PutResult::Backup::Existed;
    return existing.type == Entry::Type::None;
}

// local under a new temporary name beside news.txt, open to the login alone
// while it goes up where the server takes SITE CHMOD; checks that it arrived whole.
std::string UploadPrivately(Session& session, Saving& saving, const fs::path& local, const std::string& what) {
    const std::string temporary = saving.address.Sibling(TemporaryName(saving.FileName(), what));
    saving.temporaries.push_back(temporary);
    session.Create(temporary);
    session.Command("SITE CHMOD 600 " + temporary);
    session.Upload(local, temporary);
    const auto arrived = StateOf(session, temporary, false);
    const std::uint64_t sent = fs::file_size(local);
    if (!arrived || arrived->size != sent)
        throw RemoteError(Kind::Failed, "The server received " + std::to_string(arrived ? arrived->size : 0) +
                                            " of " + std::to_string(sent) + " bytes");
    return temporary;
}

// FTP cannot give a file away: a new file is the login's.
void CompareOwner(Session& session, Saving& saving, const std::string& temporary) {
    const Entry theirs = Inspect(session, saving.address.path, false), mine = Inspect(session, temporary, false);
    if (theirs.owner && mine.owner && *theirs.owner == *mine.owner) return;
    saving.result.warnings.push_back(
        "The new " + saving.FileName() + " belongs to the login (" + mine.owner.value_or("an owner the server did not tell") +
        "), no longer to its old owner (" + theirs.owner.value_or("whom the server did not tell") +
        "): FTP cannot give a file away.");
}

// A second before its last write, where the server takes MFMT: whoever
// writes the file after us, even in that same second, then leaves another
// time, which the next save sees without reading the file again.
FileState Backdate(Session& session, const std::string& temporary) {
    auto state = StateOf(session, temporary, false);
    if (!state) throw RemoteError(Kind::Failed, "The new file vanished from the server before it took its place");
    state->recent = true;
    if (state->mtime <= 0) return *state;
    const std::int64_t earlier = state->mtime - 1;
    if (!session.Command("MFMT " + TimeText(earlier) + " " + temporary).Ok()) return *state;
    auto after = StateOf(session, temporary, false);
    if (!after) throw RemoteError(Kind::Failed, "The new file vanished from the server before it took its place");
    after->recent = after->mtime != earlier;
    return *after;
}

// The backup from the bytes read, now that the last look found them still
// there; never over a backup someone made meanwhile.
void KeepBackup(Session& session, Saving& saving, const std::string& temporary) {
    const std::string backup = saving.address.Sibling(saving.FileName() + ".bak");
    const auto erase = [&] { std::erase(saving.temporaries, temporary); };
    if (StateOf(session, backup, false)) {
        saving.result.backup = PutResult::Backup::Existed;
        if (session.Command("DELE " + temporary).Ok()) erase();
        return;
    }
    const Reply renamed = Rename(session, temporary, backup);
    if (!renamed.Ok()) Refused("The backup " + saving.FileName() + ".bak could not be made", renamed);
    erase();
    saving.result.backup = PutResult::Backup::Made;
}

void PutOn(Session& session, Saving& saving) {
    const PutRequest& request = saving.request;
    const std::string& path = saving.address.path;
    saving.old = StateOf(session, path, true);
    if (request.expected) CheckExpected(session, saving);
    RemoveOldLeftovers(session, saving);
    const bool makeBackup = PlanBackup(session, saving);
    const unsigned mode = saving.old && saving.old->mode               ? *saving.old->mode
                          : request.expected && request.expected->mode ? *request.expected->mode
                                                                       : 0644;
    const std::string temporary = UploadPrivately(session, saving, request.newText, "");
    const std::string bakTemporary = makeBackup ? UploadPrivately(session, saving, request.asRead, "bak-") : "";
    if (saving.old) CompareOwner(session, saving, temporary);
    // A server that refuses SITE CHMOD keeps its own permissions for new files.
    const bool widened = session.Command("SITE CHMOD " + Octal(mode) + " " + temporary).Ok();
    if (makeBackup) session.Command("SITE CHMOD " + Octal(mode) + " " + bakTemporary);
    FileState sent = Backdate(session, temporary);
    if (widened) sent.mode = mode;
    else sent.mode = Inspect(session, temporary, false).mode;

    session.StopPoint();
    // The last look before the rename: a change during the upload is someone else's.
    if (request.expected) CheckStill(session, saving);
    if (makeBackup) KeepBackup(session, saving, bakTemporary);
    session.StopPoint();
    Replace(session, saving, temporary, sent);

    // Saved: from here on a failure is only worth a word. A connection lost
    // on the way was replaced by one that has looked already; curl would log
    // in again on this one by itself, in a mode that takes no SIZE.
    if (session.broken()) {
        saving.result.state = sent;
        return;
    }
    try {
        const auto now = StateOf(session, path, false);
        if (!now || !SameFile(*now, sent))
            saving.result.warnings.push_back("The server shows " + saving.FileName() +
                                             " other than it was saved; look at it there.");
    } catch (const RemoteError& e) {
        saving.result.warnings.push_back("Saved, but " + saving.FileName() + " could not be looked at after: " +
                                         std::string(e.what()));
    }
    saving.result.state = sent;
}

// Best effort: on the same connection while it works, else on a new quiet one.
void RemoveTemporaries(Session& session, const Saving& saving) {
    if (saving.temporaries.empty()) return;
    session.IgnoreStop();
    session.Hurry();
    if (!session.broken()) {
        try {
            for (const std::string& temporary : saving.temporaries) session.Command("DELE " + temporary);
            return;
        } catch (const RemoteError&) {
        }
    }
    try {
        const std::unique_ptr<Session> quiet = saving.Quiet();
        for (const std::string& temporary : saving.temporaries) quiet->Command("DELE " + temporary);
    } catch (const RemoteError&) {
    }
}

}  // namespace

std::unique_ptr<Session> Saving::Quiet() const {
    auto session = std::make_unique<Session>(protocol, setup, address, work, Session::Mode::Quiet, pinned);
    session->Connect();
    return session;
}

void CheckStill(Session& session, const Saving& saving) {
    const auto now = StateOf(session, saving.address.path, false);
    if (!now) throw RemoteError(Kind::ChangedOnServer, saving.address.path + " has been removed from the server", true);
    if (!saving.old || !SameFile(*now, *saving.old)) Changed(saving);
}

PutResult FtpClient::Put(const Address& address, const PutRequest& request, Work& work) {
    CheckPath(address);
    Session session(protocol_, setup_, address, work);
    session.Connect();
    // A link is written through, as locally: its file is saved, the backup
    // goes beside that file, and the link stays.
    Address written = address;
    written.path = WrittenPath(session, address.path);
    Saving saving(protocol_, setup_, written, request, work);
    saving.pinned = session.Pinned();
    try {
        PutOn(session, saving);
    } catch (...) {
        if (!saving.pastNoReturn) RemoveTemporaries(session, saving);
        throw;
    }
    return std::move(saving.result);
}

}  // namespace stampwright::remote::ftp
