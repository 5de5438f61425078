#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "remote/ftp_session.h"

namespace stampwright::remote::ftp {

// The size and modification time of path on the server (SIZE, MDTM), and
// with withMode its permission bits where the server gives them (MLST's
// unix.mode, else a LIST line); nullopt: no such file (or a folder).
// recent: its time is within two seconds of now.
std::optional<FileState> StateOf(Session& session, const std::string& path, bool withMode);

// What a path is, as MLST and LIST tell it; owner "uid:gid" or
// "name:group", the same way for every path on one server.
struct Entry {
    enum class Type { None, File, Folder, Link, Other } type = Type::None;
    std::optional<unsigned> mode;
    std::optional<std::string> owner;
};
// withList: also LIST it, the one way to see a link where MLST follows it.
Entry Inspect(Session& session, const std::string& path, bool withList);

}  // namespace stampwright::remote::ftp
