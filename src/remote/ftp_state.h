#pragma once
#include <optional>
#include <string>

#include "remote/ftp_session.h"

namespace stampwright::remote::ftp {

// The size and modification time of path on the server (SIZE, MDTM), and
// with withMode its permission bits where the server gives them (MLST's
// unix.mode, else a LIST line); nullopt: no such file.
std::optional<FileState> StateOf(Session& session, const std::string& path, bool withMode);

}  // namespace stampwright::remote::ftp
