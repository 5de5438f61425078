/*
 * Finds out what a server path is and in which state, by sending commands through a connected
 * Session and reading the answers with the reply parsers. Inspect gives type, mode and owner, from
 * MLST first and from LIST where that is needed; StateOf gives size and time, and takes the mode
 * from Inspect on request.
 */
#include "remote/ftp_state.h"

#include <sstream>
#include <vector>

namespace stampwright::remote::ftp {
namespace {

// Drops the "total 12" heading of a folder listing, which would upset Inspect's count of lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.rfind("total ", 0) != 0) lines.push_back(line);
    }
    return lines;
}

Entry::Type TypeOfLine(const std::string& line) {
    switch (line.empty() ? '\0' : line[0]) {
    case '-': return Entry::Type::File;
    case 'd': return Entry::Type::Folder;
    case 'l': return Entry::Type::Link;
    default: return Entry::Type::Other;
    }
}

}  // namespace


Entry Inspect(Session& session, const std::string& path, bool withList) {
    Entry entry;
    // The reply is ignored: a server that refuses OPTS can still answer MLST.
    session.Command("OPTS MLST type;size;modify;UNIX.mode;UNIX.uid;UNIX.gid;UNIX.owner;UNIX.group;");
    const Reply facts = session.Command("MLST " + path);
    // Asks whether the command is known, not whether it succeeded: 550 for a path still means that
    // MLST works.
    const bool mlst = facts.code != 500 && facts.code != 502;
    if (facts.Ok()) {
        const std::string type = AsciiLower(FactOf(facts, "type").value_or(""));
        entry.type = type == "file"                        ? Entry::Type::File
                     : type == "dir" || type == "cdir"     ? Entry::Type::Folder
                     : type.find("link") != std::string::npos ? Entry::Type::Link
                                                             : Entry::Type::Other;
        entry.mode = ModeOfFacts(facts);
        entry.owner = OwnerOfFacts(facts);
    }
    if (!withList && mlst) return entry;
    // A server without MLST (vsftpd) writes Unix LIST lines; a LIST of a
    // plain file or link is that one line, of a folder its contents.
    const auto listing = session.Listing(path);
    const std::vector<std::string> lines = listing ? Lines(*listing) : std::vector<std::string>{};
    // One line that is not a folder's is taken as the entry itself.
    const bool self = lines.size() == 1 && TypeOfLine(lines[0]) != Entry::Type::Folder;
    // A link seen in LIST overrides the type that MLST gave.
    if (self && TypeOfLine(lines[0]) == Entry::Type::Link) entry.type = Entry::Type::Link;
    if (!mlst && self) {
        entry.type = TypeOfLine(lines[0]);
        entry.mode = ModeOfListLine(lines[0]);
        entry.owner = OwnerOfListLine(lines[0]);
    } else if (!mlst && !self && !lines.empty() && session.Command("SIZE " + path).code == 550) {
        entry.type = Entry::Type::Folder;
    }
    return entry;
}

std::optional<FileState> StateOf(Session& session, const std::string& path, bool withMode) {
    // Read before the queries, so the time is no later than the answers it is compared with.
    const std::int64_t seen = Now();
    const Reply size = session.Command("SIZE " + path);
    if (size.code == 550) return std::nullopt;
    const Reply time = session.Command("MDTM " + path);
    FileState state;
    const auto bytes = SizeOf(size);
    const auto mtime = TimeOf(time);
    // The message quotes the size reply if that one was unusable, else the time reply.
    if (!bytes || !mtime)
        throw RemoteError(RemoteError::Kind::Failed,
                          "The server did not tell the size and time of " + path + ": " + (bytes ? time : size).text);
    state.size = *bytes;
    state.mtime = *mtime;
    state.recent = WrittenAsSeen(state.mtime, seen);
    if (withMode) state.mode = Inspect(session, path, false).mode;
    return state;
}

}  // namespace stampwright::remote::ftp
