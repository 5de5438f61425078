#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace stampwright::remote {

enum class Protocol { Sftp, Ftps, Ftp };

// A file on a server, as the user names it: scheme://[user@]host[:port]/path.
// It never holds a password: one is asked for when the server wants it.
struct Address {
    Protocol protocol = Protocol::Sftp;
    std::string user;  // empty: the user's SSH configuration's (SFTP), or anonymous (FTP)
    std::string host;  // a name, an IPv4 address or an IPv6 address without brackets
    int port = 0;      // 0: the protocol's own
    // Percent-decoded. An absolute path starts with '/'; "/~/x" in the
    // address names x in the login folder, and is kept here as "x".
    std::string path;

    int PortOrDefault() const { return port ? port : (protocol == Protocol::Sftp ? 22 : 21); }
    // The file's name: the last piece of path.
    std::string FileName() const;
    // The path of a file beside this one in the same folder.
    std::string Sibling(std::string_view name) const;
    bool operator==(const Address&) const = default;
};

// Whether text starts like an address of ours (sftp://, ftps://, ftp://, any case).
bool LooksLikeAddress(std::string_view text);

// The address text names, or why it is not one we take (a password in it, no
// host, no file, a bad port, control characters...). why is in English and
// short, for a message that quotes the text.
std::optional<Address> ParseAddress(std::string_view text, std::string* why = nullptr);

// text with the password it holds taken out, the user name and the rest
// kept as typed ("sftp://me:pw@host/x" is "sftp://me@host/x", and without
// its scheme "me:pw@host/x" is "me@host/x"); nullopt when it holds none. The password is what follows the first ':' of the part
// before the last '@' ahead of the first '/', as ParseAddress reads it.
std::optional<std::string> WithoutPassword(std::string_view text);

// text with every byte but ASCII letters, digits, "-._~" and those in keep
// written as %XX, whatever the C locale.
std::string PercentEncode(std::string_view text, std::string_view keep);

// The address written back, percent-encoding what must be: what the title,
// the recent files and the command line show. ParseAddress(AddressText(a)) == a.
std::string AddressText(const Address& address);

}  // namespace stampwright::remote
