#pragma once
#include <string>

#include "remote/ftp_session.h"

// A news.txt that is a symbolic link on the server is saved as a local one
// is: into the file the link leads to, the link staying a link.
namespace stampwright::remote::ftp {

// The path a save writes for path: path itself when it is no link, else the
// regular file its links lead to. Throws Failed, with nothing changed, when
// a link leads nowhere this login can see, or to no regular file.
std::string WrittenPath(Session& session, const std::string& path);

}  // namespace stampwright::remote::ftp
