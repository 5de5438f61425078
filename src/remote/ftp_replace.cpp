/*
 * Puts an uploaded temporary file in the old file's place and, when a step fails, looks at which
 * names exist on the server before reporting saved, not saved or unknown. Replace tries a single
 * rename; if that is refused while both files are there and the user agrees, ReplaceInSteps moves
 * the old file aside first. After a lost connection a new quiet session looks, through
 * LookAfterLostRename or SettleAnew. They share saving.pastNoReturn: while it is true, Put deletes
 * no temporary files on an exception, so it is set before a rename whose answer may be lost.
 */
#include "remote/ftp_put.h"
#include "remote/ftp_state.h"
#include "remote/temporary_names.h"

namespace stampwright::remote::ftp {
namespace {

using Kind = RemoteError::Kind;

std::string Describe(const std::exception& e) { return e.what(); }

// The old text under aside, news.txt gone, and no way to put it back.
[[noreturn]] void Missing(const Saving& saving, const std::string& aside, const std::string& why) {
    throw RemoteError(Kind::Failed, saving.FileName() + " is missing on the server: the new file could not take its "
                                                        "place and the old one could not be put back. Its old text "
                                                        "is in " + aside + ". (" + why + ")");
}

// After a two-step replace failed somewhere once news.txt may have been
// moved aside: finds out on session where things are and makes news.txt
// whole again. Returns when the new file is in place; throws otherwise.
void Settle(Session& session, Saving& saving, const std::string& temporary, const std::string& aside,
            const FileState& sent, const std::string& why) {
    const std::string& path = saving.address.path;
    const auto fresh = StateOf(session, temporary, false);
    const auto file = StateOf(session, path, false);
    const auto old = StateOf(session, aside, false);
    // Both tests are needed: a temporary still under its own name means the rename never happened,
    // and a file unlike sent is not the one this save uploaded.
    if (!fresh && file && SameFile(*file, sent)) {
        saving.result.warnings.push_back("The connection was lost as " + saving.FileName() +
                                         " was replaced; a new connection found it saved.");
        if (old && !session.Command("DELE " + aside).Ok())
            saving.result.warnings.push_back("The old text could not be removed from " + aside + ".");
        return;
    }
    if (file && !old) {
        // Nothing lies under aside, so Put may clean up: with the flag false it deletes the
        // uploaded temporary when this exception reaches it.
        saving.pastNoReturn = false;
        throw RemoteError(Kind::Failed, "Not saved, " + saving.FileName() + " is as it was: " + why);
    }
    if (!file && old) {
        const Reply back = Rename(session, aside, path);
        // Missing leaves pastNoReturn true, so the new text stays on the server under its
        // temporary name, beside the old text in aside.
        if (!back.Ok()) Missing(saving, aside, why + "; " + back.text);
        saving.pastNoReturn = false;
        throw RemoteError(Kind::Failed, "Not saved, " + saving.FileName() + " is as it was: " + why);
    }
    // Left are the cases that prove nothing, such as both path and aside existing because someone
    // wrote a new file after the old one was moved. The flag stays true and nothing is deleted.
    throw RemoteError::Unknown("The save was cut off as " + saving.FileName() + " was being replaced (" + why +
                               "): check " + saving.FileName() + " on the server; if it is missing, its old text "
                               "is in " + aside + ".");
}

// Settle on a fresh connection; when none can be had, the outcome is unknown.
void SettleAnew(Saving& saving, const std::string& temporary, const std::string& aside, const FileState& sent,
                const std::string& why) {
    std::unique_ptr<Session> again;
    // Only the connecting is inside the try: Settle reports its findings as RemoteError too, and
    // they must not be turned into this "unknown".
    try {
        again = saving.Quiet();
    } catch (const RemoteError&) {
        throw RemoteError::Unknown("The connection was lost as " + saving.FileName() + " was being replaced (" +
                                   why + "), and no new one could be made: check " + saving.FileName() +
                                   " on the server; if it is missing, its old text is in " + aside + ".");
    }
    Settle(*again, saving, temporary, aside, sent, why);
}

// The old file aside, the new one in its name, the old one removed; the
// old one put back where the second step fails.
void ReplaceInSteps(Session& session, Saving& saving, const std::string& temporary, const FileState& sent) {
    const std::string& path = saving.address.path;
    // This name is not added to saving.temporaries: the cleanup after a failed save would
    // otherwise delete what may be the only copy of the old text.
    const std::string aside = saving.address.Sibling(TemporaryName(saving.FileName(), "old-"));
    // Sent one by one instead of through Rename, so that the flag can change between them: RNFR
    // moves nothing, RNTO may have moved the file even if its reply is lost.
    const Reply ready = session.Command("RNFR " + path);
    if (ready.code != 350) Refused("Could not move " + saving.FileName() + " aside", ready);
    saving.pastNoReturn = true;
    try {
        const Reply moved = session.Command("RNTO " + aside);
        if (!moved.Ok()) {
            saving.pastNoReturn = false;
            Refused("Could not move " + saving.FileName() + " aside", moved);
        }
    } catch (const RemoteError& e) {
        // The refusal thrown just above lands here too. The cleared flag tells it from a lost
        // connection, where the file may or may not have moved.
        if (!saving.pastNoReturn) throw;
        SettleAnew(saving, temporary, aside, sent, Describe(e));
        return;
    }
    Reply placed;
    try {
        placed = Rename(session, temporary, path);
    } catch (const RemoteError& e) {
        SettleAnew(saving, temporary, aside, sent, Describe(e));
        return;
    }
    if (!placed.Ok()) {
        // The server answered, so the same session is tried first. Typically path is gone and
        // aside exists: Settle renames aside back and throws "Not saved", which passes through
        // while the session works. Only a broken session makes it start again on a new one.
        try {
            Settle(session, saving, temporary, aside, sent, "the server said: " + placed.text);
        } catch (const RemoteError&) {
            if (!session.broken()) throw;
            SettleAnew(saving, temporary, aside, sent, "the server said: " + placed.text);
        }
        return;
    }
    saving.temporaries.clear();
    try {
        // The new file is already in place, so failing to remove the old text is a warning and not
        // a failed save.
        if (!session.Command("DELE " + aside).Ok())
            saving.result.warnings.push_back("The old text could not be removed from " + aside + ".");
    } catch (const RemoteError& e) {
        saving.result.warnings.push_back("The old text could not be removed from " + aside + ": " + Describe(e));
    }
}

// RNTO went out and its answer never came: a new connection looks.
void LookAfterLostRename(Saving& saving, const std::string& temporary, const FileState& sent,
                         const std::string& why) {
    try {
        const std::unique_ptr<Session> again = saving.Quiet();
        // A completed rename would have taken this name away, so finding it shows that the old
        // file was not replaced.
        if (StateOf(*again, temporary, false)) {
            again->Command("DELE " + temporary);
            // Put cleans up once the flag is false; with the list empty it returns at once instead
            // of opening another connection for a file already dealt with here.
            saving.temporaries.clear();
            saving.pastNoReturn = false;
            throw RemoteError(Kind::Failed, "The connection was lost before " + saving.FileName() +
                                                " was replaced; it is as it was. (" + why + ")");
        }
        const auto now = StateOf(*again, saving.address.path, false);
        if (now && SameFile(*now, sent)) {
            saving.temporaries.clear();
            saving.result.warnings.push_back("The connection was lost as " + saving.FileName() +
                                             " was replaced; a new connection found it saved.");
            return;
        }
    } catch (const RemoteError&) {
        // With the flag cleared this is the "it is as it was" error from above. Any other error
        // leaves the question open and falls through to the unknown outcome.
        if (!saving.pastNoReturn) throw;
    }
    throw RemoteError::Unknown("The connection was lost as " + saving.FileName() + " was being replaced, and it "
                               "could not be told whether it was: check " + saving.FileName() + " on the server.");
}

}  // namespace

Reply Rename(Session& session, const std::string& from, const std::string& to) {
    const Reply ready = session.Command("RNFR " + from);
    // 350 means the server is waiting for the new name. RNTO must follow directly, with no other
    // command between the two.
    if (ready.code != 350) return ready;
    return session.Command("RNTO " + to);
}

void Refused(const std::string& doing, const Reply& reply) {
    throw RemoteError(Kind::Failed, doing + ": " + (reply.text.empty() ? "no reply" : reply.text));
}

void Replace(Session& session, Saving& saving, const std::string& temporary, const FileState& sent) {
    const std::string& path = saving.address.path;
    // A stop now would only leave the outcome unknown.
    session.IgnoreStop();
    const Reply ready = session.Command("RNFR " + temporary);
    if (ready.code != 350) Refused("Could not put the new file in place", ready);
    saving.pastNoReturn = true;
    Reply renamed;
    try {
        renamed = session.Command("RNTO " + path);
    } catch (const RemoteError& e) {
        LookAfterLostRename(saving, temporary, sent, Describe(e));
        return;
    }
    if (renamed.Ok()) {
        saving.temporaries.clear();
        return;
    }
    // The server answered that it did not rename, so Put may again remove the temporary if one of
    // the checks below throws.
    saving.pastNoReturn = false;
    // Refused: a server that will not rename onto an existing file, or a real refusal.
    const bool bothThere = StateOf(session, path, false) && StateOf(session, temporary, false);
    if (!bothThere) Refused("Could not put the new file in place", renamed);
    // Without anyone to ask, the answer counts as no: the two steps leave a moment with no file
    // under its name.
    if (!saving.work.questions || !saving.work.questions->ReplaceWithoutAtomicRename(saving.address))
        throw RemoteError(Kind::Stopped, "Not saved: the server cannot replace the file in one step");
    saving.result.atomic = false;
    // The user took a while: the last look comes right before the first step.
    session.HeedStop();
    session.StopPoint();
    if (saving.request.expected) CheckStill(session, saving);
    session.StopPoint();
    // From here a stop could fall between the two renames and leave the file missing, so stops are
    // heeded only up to this line.
    session.IgnoreStop();
    ReplaceInSteps(session, saving, temporary, sent);
}

}  // namespace stampwright::remote::ftp
