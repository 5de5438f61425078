/*
 * Reads typed server addresses into Address values, writes them back as text, and cuts passwords
 * out of text. ParseAddress splits off the scheme, divides the rest at its first slash into
 * authority and path, then takes user, host and port from the authority. User and path are
 * percent-decoded, and each part is checked before an Address is returned. AddressText goes the
 * other way and leans on PercentEncode to keep separators inside a name from being read as
 * separators. Nothing is shared between calls.
 */
#include "remote/address.h"

#include <algorithm>
#include <cctype>

namespace stampwright::remote {

namespace {
struct Scheme {
    std::string_view prefix;
    Protocol protocol;
};
// Each prefix runs through "://", so none is the start of another and the order of the table does
// not affect which one matches.
constexpr Scheme kSchemes[] = {{"sftp://", Protocol::Sftp}, {"ftps://", Protocol::Ftps}, {"ftp://", Protocol::Ftp}};

// The size test must come first: std::equal reads as many characters of text as prefix has.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts keep bytes from 0x80 up from reaching tolower as negative values, which
               // is undefined.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Gives 0 to 15 for a hex digit of either case, and -1 for anything else.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes percent-encoding in one pass: "%41" gives 4 * 16 + 1 = 65, an "A", while "%2541" gives
// "%41" and is not decoded again. A broken escape makes the whole text invalid.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: in "%4", i is 0 and i + 2 equals the size of 2, so it is
        // refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return out;
}

// A control character in a name or path could end a command sent to the server.
bool HasControl(std::string_view text) {
    // Compared as unsigned, so the bytes of UTF-8 letters are not mistaken for control characters.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// The result is only there for the comma expressions in ParseAddress, which drop it and return
// nullopt. A null why means the caller wants no reason.
bool Fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}
}  // namespace

bool LooksLikeAddress(std::string_view text) {
    return std::any_of(std::begin(kSchemes), std::end(kSchemes),
                       [&](const Scheme& s) { return StartsWithNoCase(text, s.prefix); });
}

std::optional<Address> ParseAddress(std::string_view text, std::string* why) {
    const auto scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                     [&](const Scheme& s) { return StartsWithNoCase(text, s.prefix); });
    if (scheme == std::end(kSchemes)) return Fail(why, "it does not start with sftp://, ftps:// or ftp://"), std::nullopt;
    Address address;
    address.protocol = scheme->protocol;
    std::string_view rest = text.substr(scheme->prefix.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return Fail(why, "it names no file on the server"), std::nullopt;
    std::string_view authority = rest.substr(0, slash);
    // The path keeps its leading slash: "me@host:2222/a/b" splits into "me@host:2222" and "/a/b".
    const std::string_view path = rest.substr(slash);

    // The last '@' ends the user name, so a name that itself holds an '@' still parses.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        const std::string_view user = authority.substr(0, at);
        // Tested before decoding: a bare ':' means a password follows, while "%3A" is a colon
        // belonging to the name.
        if (user.find(':') != std::string_view::npos)
            return Fail(why, "it holds a password; leave it out, it is asked for when needed"), std::nullopt;
        const auto decoded = Decode(user);
        if (!decoded || decoded->empty() || HasControl(*decoded))
            return Fail(why, "its user name is not valid"), std::nullopt;
        address.user = *decoded;
        authority = authority.substr(at + 1);
    }
    std::string_view port;
    // Brackets keep the colons of an IPv6 address apart from the one before the port: "[::1]:22"
    // gives host "::1" and port "22". Empty brackets give an empty host, refused below.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return Fail(why, "its host is not valid"), std::nullopt;
        address.host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Fail(why, "its host is not valid"), std::nullopt;
            port = after.substr(1);
            if (port.empty()) return Fail(why, "its port is not a number from 1 to 65535"), std::nullopt;
        }
    } else {
        const std::size_t colon = authority.rfind(':');
        // Without a colon the count is npos, which takes the whole authority as the host.
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (port.empty()) return Fail(why, "its port is not a number from 1 to 65535"), std::nullopt;
        }
    }
    // The host is not percent-decoded, so a '%' in it is refused here. The colon is allowed for
    // IPv6 addresses.
    const bool hostOk = !address.host.empty() && std::all_of(address.host.begin(), address.host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '_';
    });
    // A host starting with '-' would be taken for an option by the programs it is passed to.
    if (!hostOk || address.host.front() == '-') return Fail(why, "its host is not valid"), std::nullopt;
    if (!port.empty()) {
        int value = 0;
        for (char c : port) {
            // Testing value before each further digit bounds it at 65535 * 10 + 9, so a long run
            // of digits cannot overflow. A last digit that goes too far, as in "99999", is caught
            // after the loop, as is 0.
            if (c < '0' || c > '9' || value > 65535) return Fail(why, "its port is not a number from 1 to 65535"), std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return Fail(why, "its port is not a number from 1 to 65535"), std::nullopt;
        address.port = value;
    }
    // Looks at the decoded name, so "%2Dx" is refused like "-x".
    if (!address.user.empty() && address.user.front() == '-') return Fail(why, "its user name is not valid"), std::nullopt;

    auto decodedPath = Decode(path);
    if (!decodedPath || HasControl(*decodedPath)) return Fail(why, "its path is not valid"), std::nullopt;
    std::string& p = *decodedPath;
    // Drops all three characters, so "/~/x" becomes the relative "x" and not "/x".
    if (p.rfind("/~/", 0) == 0) p.erase(0, 3);
    address.path = std::move(p);
    // FileName reads path, so path has to be set by now. A trailing slash or a bare "/~/" gives an
    // empty name, and "/~/~" leaves just "~".
    const std::string name = address.FileName();
    if (name.empty() || name == "." || name == ".." || address.path == "~")
        return Fail(why, "it names no file on the server"), std::nullopt;
    return address;
}

std::optional<std::string> WithoutPassword(std::string_view text) {
    const auto scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                     [&](const Scheme& s) { return StartsWithNoCase(text, s.prefix); });
    // Typed without its scheme, the address is refused, and comes back as typed: without the password too.
    const std::size_t start = scheme == std::end(kSchemes) ? 0 : scheme->prefix.size();
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::size_t at = text.substr(0, end).rfind('@');
    if (at == std::string_view::npos || at < start) return std::nullopt;
    // A colon behind the '@' belongs to the port, as in "me@host:22/x", and no colon at all gives
    // npos; both mean there is no password.
    const std::size_t colon = text.find(':', start);
    if (colon >= at) return std::nullopt;
    // No user name before the password: no '@' either.
    const std::size_t resume = colon == start ? at + 1 : at;
    return std::string(text.substr(0, colon)) + std::string(text.substr(resume));
}

std::string AddressText(const Address& address) {
    std::string text;
    for (const Scheme& s : kSchemes)
        if (s.protocol == address.protocol) text = std::string(s.prefix);
    // ':', '@' and '/' are not kept here, since ParseAddress would take them for separators. In
    // the path below they are harmless and stay readable. '%' is in neither list, so a literal one
    // becomes "%25".
    if (!address.user.empty()) text += PercentEncode(address.user, "!$&'()*+,;=") + "@";
    text += address.host.find(':') != std::string::npos ? "[" + address.host + "]" : address.host;
    // Port 0 is left out, so that it reads back as 0 and not as the protocol's number.
    if (address.port) text += ":" + std::to_string(address.port);
    // A relative path such as "a/x" is written "/~/a/x", which ParseAddress turns back into "a/x".
    const bool absolute = !address.path.empty() && address.path.front() == '/';
    text += absolute ? "" : "/~/";
    text += PercentEncode(address.path, "/!$&'()*+,;=:@");
    return text;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            // The high four bits come first: a space, 0x20, becomes "%20". u is unsigned, so both
            // indexes stay within 0 to 15.
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

// Empty when path ends in a slash, which ParseAddress uses to refuse folders.
std::string Address::FileName() const {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps everything through the last slash: "c" beside "/a/b" is "/a/c", and beside "b" just "c".
// name is added as it is, so it must already be decoded.
std::string Address::Sibling(std::string_view name) const {
    const std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + std::string(name);
}

}  // namespace stampwright::remote
