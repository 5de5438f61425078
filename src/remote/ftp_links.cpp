#include "remote/ftp_links.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "remote/ftp_paths.h"
#include "remote/server_paths.h"

namespace stampwright::remote::ftp {
namespace {

using Kind = RemoteError::Kind;
constexpr int kMaxLinks = 8;

// A listing's lines without their indent or the "total" line.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string& line : ListingLines(text)) {
        line.erase(0, line.find_first_not_of(' '));
        if (!line.empty() && line.rfind("total ", 0) != 0) lines.push_back(std::move(line));
    }
    return lines;
}

bool ListLike(std::string_view line) { return line.size() > 10 && std::string_view("-dlbcps").find(line[0]) != std::string_view::npos; }

// Whether a listing line is of path itself, not of something in a folder
// of that name: servers list a name, or the path as asked.
bool IsOf(std::string_view line, const std::string& path) {
    const std::string_view head = line.substr(0, line[0] == 'l' ? line.find(" -> ") : std::string_view::npos);
    return head.ends_with(" " + NameOf(path)) || head.ends_with(" " + path);
}

// path's own listing line: by STAT on the control connection, which takes
// no data connection, else by LIST; none for no such path or a folder.
std::optional<std::string> LineOf(Session& session, const std::string& path) {
    const Reply status = session.Command("STAT " + path);
    if (status.code == 450 || status.code == 550) return std::nullopt;
    std::vector<std::string> lines;
    bool listed = false;
    if (status.code >= 211 && status.code <= 213) {
        // Between the reply's first line and its last.
        lines = Split(status.text);
        if (!lines.empty()) lines.erase(lines.begin());
        if (!lines.empty()) lines.pop_back();
        listed = true;
        for (const std::string& line : lines) listed = listed && ListLike(line);
    }
    if (!listed) {
        // A server that answers STAT with its own state, or not at all.
        const auto listing = session.Listing(path);
        if (!listing) return std::nullopt;
        lines = Split(*listing);
    }
    if (lines.size() != 1 || !IsOf(lines[0], path)) return std::nullopt;
    return lines[0];
}

std::string Resolved(const std::string& link, const std::string& target) {
    const std::string joined = target.front() == '/' ? target : Join(FolderOf(link), target);
    std::string normal = std::filesystem::path(joined).lexically_normal().generic_string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

[[noreturn]] void Refuse(const std::string& what) {
    throw RemoteError(Kind::Failed, what + ": nothing was changed. Open the file the link leads to instead.");
}

}  // namespace

std::string WrittenPath(Session& session, const std::string& path) {
    const std::string name = NameOf(path);
    std::string at = path, first;
    for (int hops = 0;; ++hops) {
        const auto line = LineOf(session, at);
        // A server that lists no links may still tell of one by MLST.
        const Reply facts = line ? Reply{} : session.Command("MLST " + at);
        const LinkFacts link = line ? LinkOfListLine(*line) : LinkOfFacts(facts);
        if (!link.link) {
            if (hops == 0) return path;
            if (line && (*line)[0] == '-') return at;
            const std::string type = AsciiLower(FactOf(facts, "type").value_or(""));
            Refuse(name + " on the server is a link to " + first +
                   (line || type == "dir" ? ", which is no file" : ", which this login cannot find on the server"));
        }
        if (!link.target) Refuse(name + " on the server is a link, and the server does not tell where it leads");
        if (hops == kMaxLinks) Refuse(name + " on the server is a link that leads through more than " +
                                      std::to_string(kMaxLinks) + " links");
        if (hops == 0) first = *link.target;
        at = Resolved(at, *link.target);
        if (WhyUnusablePath(at)) Refuse(name + " on the server is a link to a path FTP cannot send");
    }
}

}  // namespace stampwright::remote::ftp
