#include "remote/ftp_state.h"

#include <sstream>

namespace stampwright::remote::ftp {
namespace {

std::optional<unsigned> ModeOf(Session& session, const std::string& path) {
    session.Command("OPTS MLST type;size;modify;UNIX.mode;");
    const Reply facts = session.Command("MLST " + path);
    if (facts.Ok()) return ModeOfFacts(facts);
    if (facts.code != 500 && facts.code != 502) return std::nullopt;
    // A server without MLST (vsftpd): its LIST lines are Unix ones.
    std::istringstream lines(session.Listing(path));
    for (std::string line; std::getline(lines, line);)
        if (const auto mode = ModeOfListLine(line)) return mode;
    return std::nullopt;
}

}  // namespace

std::optional<FileState> StateOf(Session& session, const std::string& path, bool withMode) {
    const Reply size = session.Command("SIZE " + path);
    if (size.code == 550) return std::nullopt;
    const Reply time = session.Command("MDTM " + path);
    FileState state;
    const auto bytes = SizeOf(size);
    const auto mtime = TimeOf(time);
    if (!bytes || !mtime)
        throw RemoteError(RemoteError::Kind::Failed,
                          "The server did not tell the size and time of " + path + ": " + (bytes ? time : size).text);
    state.size = *bytes;
    state.mtime = *mtime;
    if (withMode) state.mode = ModeOf(session, path);
    return state;
}

}  // namespace stampwright::remote::ftp
