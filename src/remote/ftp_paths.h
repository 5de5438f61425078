#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "remote/address.h"

// Server paths as FTP commands and curl's URLs take them.
namespace stampwright::remote::ftp {

// Why path cannot be put in an FTP command (a line break in it would end the
// command and start another), or nullopt.
std::optional<std::string> WhyUnusablePath(std::string_view path);

// The URL of the login folder, where commands run.
std::string ServerUrl(const Address& address);
// The URL of path on address's server, as curl reads it with FTPFILE_NOCWD:
// its path is the command's argument, relative to the login folder or absolute.
std::string FileUrl(const Address& address, std::string_view path);

}  // namespace stampwright::remote::ftp
