/*
 * Sorts ssh's prompts and its closing error lines into kinds by regular expression and copies the
 * captured parts into plain structs. ParseSshPrompt trims the text and tries its patterns in turn;
 * the first that matches decides, and a prompt that matches none comes back as Other.
 * ReadSshFailure goes through its rule table by rank, not through the lines by arrival. Between
 * calls nothing is kept but the compiled patterns, which are static and built on first use.
 */
#include "remote/sftp_prompts.h"

#include <regex>

namespace stampwright::remote::sftp {

namespace {

using Match = std::match_results<std::string_view::const_iterator>;

// The match holds iterators into the viewed characters, so its groups must be copied out while
// those are alive.
bool Whole(std::string_view text, const std::regex& pattern, Match& m) {
    return std::regex_match(text.begin(), text.end(), m, pattern);
}

bool Search(std::string_view text, const std::regex& pattern, Match& m) {
    return std::regex_search(text.begin(), text.end(), m, pattern);
}

bool Blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    return text;
}

// ssh's "%s@%s": the host has no '@', the user may.
const char* const kUserAtHost = R"(([\s\S]*)@([^@\s]+))";

}  // namespace

SshPrompt ParseSshPrompt(std::string_view prompt) {
    using Kind = SshPrompt::Kind;
    const std::string_view text = Trimmed(prompt);
    const std::string at = kUserAtHost;
    // [\s\S] stands where a dot would stop at a line break, since file and user names may hold
    // one. The user group is greedy, so "a@b@host's password:" gives user "a@b" and host "host".
    static const std::regex passphrase(R"(Enter passphrase for key '([\s\S]*)':)"),
        typedPassphrase(R"(Enter passphrase for (\S+) key '([\s\S]*)':)"),
        quotedPassphrase(R"~(Enter passphrase for "([\s\S]*)":)~"),
        barePassphrase(R"(Enter passphrase for ([\s\S]*?)(?: \(will confirm each use\))?:)"),
        pin(R"(Enter PIN for (\S+) key ([\s\S]*):)"), tokenPin(R"(Enter PIN for '([\s\S]*)':)"),
        password(at + "'s password:"), oldPassword("Enter " + at + "'s old password:"),
        newPassword("Enter " + at + "'s new password:"), retype("Retype " + at + "'s new password:"),
        interactive(R"(\(([\s\S]*)@([^@\s)]+)\) ([\s\S]*))"),
        unknownHost(R"(The authenticity of host '([^' ]*)(?: \([^)]*\))?' can't be established)"),
        fingerprint(R"((?:^|\n)(\S+) key fingerprint is (SHA256:[A-Za-z0-9+/=]+)\.?\s*(?:\n|$))"),
        mismatch(R"(Warning: the (\S+) host key for '([^']*)' differs from the key for the IP address '([^']*)')"),
        keyUse(R"(Allow use of key ([\s\S]*)\?\s*\nKey fingerprint (\S+?)\.?)"),
        keyUseAlone(R"(Allow use of key ([\s\S]*)\?)"),
        presence(R"(Confirm user presence for key (\S+) (\S+))"),
        serverPassword(R"((?:[Pp]assword|[Pp]assword for \S+):)");
    SshPrompt out;
    Match m;
    // Each attempt refills m, and || stops at the first success, so the groups read below belong
    // to the pattern that matched.
    if (Whole(text, passphrase, m) || Whole(text, quotedPassphrase, m)) {
        out.kind = Kind::KeyPassphrase;
        out.key = m[1].str();
    } else if (Whole(text, typedPassphrase, m)) {
        out.kind = Kind::KeyPassphrase;
        out.keyType = m[1].str();
        out.key = m[2].str();
    } else if (Whole(text, pin, m)) {
        out.kind = Kind::KeyPin;
        out.keyType = m[1].str();
        out.key = m[2].str();
    } else if (Whole(text, tokenPin, m)) {
        out.kind = Kind::KeyPin;
        out.key = m[1].str();
    } else if (Whole(text, oldPassword, m) || Whole(text, newPassword, m) || Whole(text, retype, m)) {
        // All three patterns capture user and host in the same groups; what is left to tell apart
        // is the kind, taken from the prompt's own words.
        out.kind = text.find("old password") != std::string_view::npos ? Kind::OldPassword
                   : text.rfind("Retype", 0) == 0                    ? Kind::RetypeNewPassword
                                                                     : Kind::NewPassword;
        out.user = m[1].str();
        out.host = m[2].str();
    } else if (Whole(text, password, m)) {
        out.kind = Kind::Password;
        out.user = m[1].str();
        out.host = m[2].str();
    } else if (Whole(text, interactive, m)) {
        out.user = m[1].str();
        out.host = m[2].str();
        out.text = m[3].str();
        const std::string words = out.text;
        // A server that merely asks for the password is treated like ssh's own password prompt:
        // "(ann@host) Password:" becomes Password, while "(ann@host) Verification code:" stays
        // ServerPrompt. The blank after the colon was trimmed earlier, so it cannot spoil the
        // match.
        out.kind = std::regex_match(words, serverPassword) ? Kind::Password : Kind::ServerPrompt;
    } else if (Search(text, unknownHost, m)) {
        // This prompt runs over several lines, so it is searched rather than matched whole. The
        // host group ends at the first blank or quote: 'name (address)' gives just the name.
        out.kind = Kind::HostKey;
        out.host = m[1].str();
        // Without a readable fingerprint line the kind is still HostKey, with keyType and
        // fingerprint left empty.
        if (Search(text, fingerprint, m)) {
            out.keyType = m[1].str();
            out.fingerprint = m[2].str();
        }
    } else if (Search(text, mismatch, m)) {
        out.kind = Kind::HostKeyMismatch;
        out.keyType = m[1].str();
        out.host = m[2].str();
        // The third group is the IP address whose known key differs.
        out.text = m[3].str();
    } else if (Whole(text, keyUse, m)) {
        out.kind = Kind::KeyUse;
        out.key = m[1].str();
        out.fingerprint = m[2].str();
    } else if (Whole(text, keyUseAlone, m)) {
        out.kind = Kind::KeyUse;
        out.key = m[1].str();
    } else if (Whole(text, presence, m)) {
        out.kind = Kind::UserPresence;
        out.keyType = m[1].str();
        out.fingerprint = m[2].str();
    } else if (Whole(text, barePassphrase, m)) {
        // Must stay last among the passphrase patterns: it would also match "Enter passphrase for
        // key 'x':" and give the key as "key 'x'", quotes included.
        out.kind = Kind::KeyPassphrase;
        out.key = m[1].str();
    }
    if (out.kind == Kind::Other) out.text = std::string(text);
    return out;
}

SshFailure ReadSshFailure(const std::vector<std::string>& lines) {
    using Kind = SshFailure::Kind;
    // The most telling first: a key that could not be read explains the
    // "Permission denied" after it, and the server's reason its disconnect.
    static const struct {
        Kind kind;
        std::regex pattern;
    } rules[] = {
        {Kind::HostKeyFailed, std::regex(R"(Host key verification failed)")},
        {Kind::KeyBadPermissions, std::regex(R"~(Load key "(.*)": bad permissions)~")},
        {Kind::KeyInvalidFormat, std::regex(R"~(Load key "(.*)": invalid format)~")},
        {Kind::TooManyFailures, std::regex(R"(Too many authentication failures)")},
        {Kind::LoginRefused, std::regex(R"(Permission denied \(([^)]*)\))")},
        {Kind::UnknownHost, std::regex(R"(Could not resolve hostname (\S+?):)")},
        {Kind::ConnectionRefused, std::regex(R"(: Connection refused)")},
        {Kind::TimedOut, std::regex(R"((?:Connection|Operation) timed out|timed out during banner exchange)")},
        {Kind::NoRoute, std::regex(R"(No route to host)")},
        {Kind::Disconnected, std::regex(R"(Received disconnect from .* port \d+:\d+: (.*?)(?: \[preauth\])?$)")},
        {Kind::ClosedByServer, std::regex(R"(Connection (?:closed|reset) by .*port \d+)")},
    };
    // Rules are the outer loop, so rank beats position: a "Load key" line about bad permissions
    // wins over "Permission denied (publickey)" whether it stands before or after it.
    for (const auto& rule : rules) {
        for (const std::string& line : lines) {
            std::smatch m;
            if (!std::regex_search(line, m, rule.pattern)) continue;
            SshFailure out;
            out.kind = rule.kind;
            // size() counts the whole match too, so it exceeds 1 just for rules with a capture
            // group; the others leave key and text empty.
            if (m.size() > 1) {
                (rule.kind == Kind::KeyBadPermissions || rule.kind == Kind::KeyInvalidFormat ? out.key : out.text) =
                    m[1].str();
            }
            return out;
        }
    }
    // No lines, or none that a rule knows, gives Unknown.
    return {};
}

SshFailure ReadSshFailure(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With <=, a text ending in a newline yields one more, empty line, which no rule matches:
    // "a\n" gives "a" and "".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return ReadSshFailure(lines);
}

}  // namespace stampwright::remote::sftp
