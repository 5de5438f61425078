/*
 * Turns the text an FTP server sends into codes, numbers, strings and small structs, with no I/O
 * and no state kept between calls. LastReply cuts the final reply out of the collected lines, and
 * the Reply readers take it from there: SizeOf and TimeOf go through Argument and Number, while
 * the mode, owner and link readers of MLST go through FactOf. The ListLine readers work on one
 * line of a listing instead. Text that does not fit the expected form gives an empty optional or a
 * default struct, not an exception.
 */
#include "remote/ftp_replies.h"

#include <algorithm>
#include <charconv>

namespace stampwright::remote::ftp {
namespace {

// The length is tested first, so a short line is not read past its end. What follows the three
// digits is left to the caller.
bool IsCode(std::string_view line) {
    return line.size() >= 3 && std::all_of(line.begin(), line.begin() + 3, [](char c) {
               return c >= '0' && c <= '9';
           });
}

// The view returned points into reply.text, so the reply must outlive it. "213 1024 " gives
// "1024"; another code, or nothing after the code, gives an empty view, which Number then refuses.
std::string_view Argument(const Reply& reply) {
    if (reply.code != 213 || reply.text.size() < 4) return {};
    std::string_view rest(reply.text);
    rest.remove_prefix(4);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r' || rest.back() == '\n')) rest.remove_suffix(1);
    return rest;
}

// The whole text must be the number: "12a" fails because parsing stops before the end, and a value
// too large for T fails through the error code.
template <typename T>
std::optional<T> Number(std::string_view text, int base = 10) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's
// algorithm): no time zone or C library calendar comes into it.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end of the year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // falls in era -1 with yoe 399, not in era 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: March counts as month 0 and January as month 10, so 1 January gives (153
    // * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4, yoe 369 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

// The length stays the same, which LinkOfFacts relies on when it uses offsets of the lowered text
// in the original.
std::string AsciiLower(std::string_view text) {
    // Never the C library's tolower: under a Turkish locale 'I' is not 'i'.
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Searches backwards for a line that ends a reply, then further back for the line that opened it.
// From "220 Hi", "250-Facts", " type=file; a", "250 End" it gives code 250 and the last three
// lines.
Reply LastReply(const std::vector<std::string>& lines) {
    // A reply ends at "NNN text"; a longer one starts at "NNN-text".
    for (std::size_t end = lines.size(); end-- > 0;) {
        const std::string& last = lines[end];
        if (!IsCode(last) || (last.size() > 3 && last[3] != ' ')) continue;
        std::size_t start = end;
        for (std::size_t i = end; i-- > 0;) {
            if (lines[i].size() > 3 && lines[i][3] == '-' && lines[i].compare(0, 3, last, 0, 3) == 0) {
                start = i;
                break;
            }
            // A finished reply on the way back means that the last line stands alone; without this
            // stop it could be joined to an older reply with the same code.
            if (IsCode(lines[i]) && (lines[i].size() == 3 || lines[i][3] == ' ')) break;
        }
        Reply reply;
        // IsCode has passed these three digits, so Number has a value here.
        reply.code = *Number<int>(std::string_view(last).substr(0, 3));
        for (std::size_t i = start; i <= end; ++i) reply.text += (i > start ? "\n" : "") + lines[i];
        return reply;
    }
    return {};
}

std::vector<std::string> ListingLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // A last line without a break makes find return npos; the two min calls turn that into the
        // end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

std::optional<std::uint64_t> SizeOf(const Reply& reply) { return Number<std::uint64_t>(Argument(reply)); }

std::optional<std::int64_t> TimeOf(const Reply& reply) {
    std::string_view text = Argument(reply);
    if (const auto dot = text.find('.'); dot != std::string_view::npos) text = text.substr(0, dot);
    // Exactly 14 characters are needed for the fixed offsets below; the fraction is already cut
    // off.
    if (text.size() != 14) return std::nullopt;
    const auto part = [&](std::size_t at, std::size_t n) { return Number<int>(text.substr(at, n)); };
    const auto y = part(0, 4), mo = part(4, 2), d = part(6, 2), h = part(8, 2), mi = part(10, 2), s = part(12, 2);
    // Second 60 is let through for leap seconds and counts as the first second of the next minute.
    if (!y || !mo || !d || !h || !mi || !s || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 || *mi > 59 ||
        *s > 60)
        return std::nullopt;
    // "19700102000001" gives 1 * 86400 + 1 = 86401.
    return DaysFromCivil(*y, static_cast<unsigned>(*mo), static_cast<unsigned>(*d)) * 86400 + *h * 3600 +
           *mi * 60 + *s;
}

// name must already be in lower case, since only the server's side is lowered. The first fact that
// matches wins.
std::optional<std::string> FactOf(const Reply& reply, std::string_view name) {
    if (!reply.Ok()) return std::nullopt;
    // The facts are the first word of the line that starts with a space;
    // the path after them may hold anything.
    std::string_view text(reply.text);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty() || line.front() != ' ') continue;
        line.remove_prefix(1);
        line = line.substr(0, line.find(' '));
        while (!line.empty()) {
            const std::string_view fact = line.substr(0, line.find(';'));
            // The min covers a last fact that has no ';' after it.
            line.remove_prefix(std::min(line.size(), fact.size() + 1));
            // The first '=' splits name from value, so "type=OS.unix=slink:/a" has the value
            // "OS.unix=slink:/a".
            const std::size_t equals = fact.find('=');
            if (equals != std::string_view::npos && AsciiLower(fact.substr(0, equals)) == name)
                return std::string(fact.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::optional<unsigned> ModeOfFacts(const Reply& reply) {
    const auto fact = FactOf(reply, "unix.mode");
    if (!fact) return std::nullopt;
    std::string_view value(*fact);
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'o' || value[1] == 'O')) value.remove_prefix(2);
    // Read in base 8, so "640" becomes 0640; a digit 8 or 9 ends the parse early and gives
    // nullopt.
    if (const auto mode = Number<unsigned>(value, 8); mode && *mode <= 07777) return mode;
    return std::nullopt;
}

std::optional<std::string> OwnerOfFacts(const Reply& reply) {
    // pyftpdlib's names, else ProFTPD's.
    auto uid = FactOf(reply, "unix.uid"), gid = FactOf(reply, "unix.gid");
    // Both values are fetched again even if one was found, so the pair does not mix the two naming
    // schemes.
    if (!uid || !gid) uid = FactOf(reply, "unix.owner"), gid = FactOf(reply, "unix.group");
    if (!uid || !gid || uid->empty() || gid->empty()) return std::nullopt;
    return *uid + ":" + *gid;
}

std::optional<unsigned> ModeOfListLine(std::string_view line) {
    if (line.size() < 11 || line[0] != '-') return std::nullopt;
    unsigned mode = 0;
    static const char kLetters[] = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i) {
        const char c = line[1 + i];
        const bool exec = i % 3 == 2;
        if (c == kLetters[i] || (exec && (c == 's' || c == 't'))) {
            // Shifts from the owner's read bit (0400) down to the others' execute bit (0001):
            // "rw-r-----" gives 0400 + 0200 + 0040 = 0640.
            mode |= 0400u >> i;
        } else if (exec && (c == 'S' || c == 'T')) {
        } else if (c != '-') {
            return std::nullopt;
        }
        // The position picks the special bit. A small letter also set the execute bit above, a
        // capital did not: "rwsr-xr-x" is 04755, "rwSr--r--" 04644.
        if (exec && (c == 's' || c == 'S' || c == 't' || c == 'T')) mode |= i == 2 ? 04000u : i == 5 ? 02000u : 01000u;
    }
    return mode;
}

}  // namespace stampwright::remote::ftp

namespace stampwright::remote::ftp {

std::optional<std::string> OwnerOfListLine(std::string_view line) {
    // "-rw-r----- 1 owner group size ...": the third and fourth words.
    std::string_view words[4];
    for (auto& word : words) {
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        const std::size_t end = std::min(line.size(), line.find(' '));
        // Leading spaces are gone by now, so an empty word means the line ran out before its
        // fourth word.
        if (end == 0) return std::nullopt;
        word = line.substr(0, end);
        line.remove_prefix(end);
    }
    // Something must follow the group, so a line cut off there is refused.
    if (line.empty()) return std::nullopt;
    return std::string(words[2]) + ":" + std::string(words[3]);
}

}  // namespace stampwright::remote::ftp

namespace stampwright::remote::ftp {

LinkFacts LinkOfFacts(const Reply& reply) {
    const auto type = FactOf(reply, "type");
    if (!type) return {};
    const std::string lower = AsciiLower(*type);
    for (const std::string_view kind : {"os.unix=slink", "os.unix=symlink"}) {
        if (lower.rfind(kind, 0) != 0) continue;
        // "OS.unix=slink:/a" gives the target "/a"; with nothing after the colon it is still a
        // link, with no target.
        LinkFacts facts{true, std::nullopt};
        // The target keeps its own case.
        if (type->size() > kind.size() + 1 && (*type)[kind.size()] == ':') facts.target = type->substr(kind.size() + 1);
        return facts;
    }
    return {};
}

LinkFacts LinkOfListLine(std::string_view line) {
    if (line.empty() || line[0] != 'l') return {};
    LinkFacts facts{true, std::nullopt};
    // The bound asks for at least one character after the arrow, so a target is not set to an
    // empty string.
    if (const std::size_t arrow = line.find(" -> "); arrow != std::string_view::npos && arrow + 4 < line.size())
        facts.target = std::string(line.substr(arrow + 4));
    return facts;
}

}  // namespace stampwright::remote::ftp
