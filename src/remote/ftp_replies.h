#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What an FTP server's replies say.
namespace stampwright::remote::ftp {

struct Reply {
    int code = 0;      // 0: no reply came
    std::string text;  // every line of it, joined by '\n'
    bool Ok() const { return code >= 200 && code < 300; }
};

// The last whole reply among the lines a server sent (lines without CR LF).
Reply LastReply(const std::vector<std::string>& lines);
// The lines of a listing or of a STAT reply, ended by CR LF or LF (the last
// one maybe by neither), without their breaks; empty lines left out.
std::vector<std::string> ListingLines(std::string_view text);

// "213 <size>"
std::optional<std::uint64_t> SizeOf(const Reply& reply);
// "213 YYYYMMDDHHMMSS[.fraction]", in UTC: seconds since 1970.
std::optional<std::int64_t> TimeOf(const Reply& reply);
// text with ASCII letters lowered, whatever the locale.
std::string AsciiLower(std::string_view text);
// The value of an MLST reply's fact, by its name in lower case (servers
// write "UNIX.mode" or "unix.mode").
std::optional<std::string> FactOf(const Reply& reply, std::string_view name);
// "uid:gid" of an MLST reply's unix.uid and unix.gid facts.
std::optional<std::string> OwnerOfFacts(const Reply& reply);
// The unix.mode fact of an MLST reply ("0640"; some servers write "0o640").
std::optional<unsigned> ModeOfFacts(const Reply& reply);
// The permission bits of a Unix-style LIST line ("-rw-r----- 1 ...").
std::optional<unsigned> ModeOfListLine(std::string_view line);
// "owner:group" of a Unix-style LIST line.
std::optional<std::string> OwnerOfListLine(std::string_view line);

// Whether an MLST reply or a Unix-style LIST line tells of a symbolic link,
// and where it leads when it says.
struct LinkFacts {
    bool link = false;
    std::optional<std::string> target;
};
// type=OS.unix=slink:<target> (ProFTPD) or type=OS.unix=symlink.
LinkFacts LinkOfFacts(const Reply& reply);
// "lrwxrwxrwx 1 owner group 13 Jan 01 00:00 news.txt -> real/news.txt"
LinkFacts LinkOfListLine(std::string_view line);

}  // namespace stampwright::remote::ftp
