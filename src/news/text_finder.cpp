#include "news/text_finder.h"

#include <QChar>
#include <QList>

#include <utility>

namespace stampwright {

namespace {

constexpr std::uint8_t kUtf8Start = 1, kLatin1Start = 2;

char32_t Folded(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

unsigned char LeadByteOf(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    if (c < 0x800) return static_cast<unsigned char>(0xC0 | (c >> 6));
    if (c < 0x10000) return static_cast<unsigned char>(0xE0 | (c >> 12));
    return static_cast<unsigned char>(0xF0 | (c >> 18));
}

// The code point at `at` of bytes known to be valid UTF-8; moves `at` past it.
char32_t DecodeUtf8(std::string_view bytes, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char c = byte(at);
    if (c < 0x80) return ++at, c;
    const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    char32_t code = c & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = code << 6 | (byte(at + static_cast<std::size_t>(k)) & 0x3F);
    at += static_cast<std::size_t>(length);
    return code;
}

// Every character that case folding changes, with what it folds to: about
// fourteen hundred, found once by asking Qt of each code point.
const std::vector<std::pair<char32_t, char32_t>>& FoldedAway() {
    static const std::vector<std::pair<char32_t, char32_t>> all = [] {
        std::vector<std::pair<char32_t, char32_t>> found;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            if (const char32_t f = Folded(c); f != c) found.emplace_back(c, f);
        }
        return found;
    }();
    return all;
}

}  // namespace

TextFinder::TextFinder(const QString& text) {
    for (const char32_t c : text.toUcs4()) folded_.push_back(Folded(c));
    if (folded_.empty()) return;
    // Every character that folds to the first one: "ü" begins a match with "ü" or "Ü",
    // and "k" also with the Kelvin sign.
    const auto start = [this](char32_t c) {
        starts_[LeadByteOf(c)] |= kUtf8Start;
        if (c < 0x100) starts_[c] |= kLatin1Start;
    };
    const char32_t first = folded_.front();
    if (Folded(first) == first) start(first);
    for (const auto& [c, f] : FoldedAway())
        if (f == first) start(c);
}

bool TextFinder::MatchesAt(std::string_view bytes, std::size_t at, bool utf8) const {
    for (const char32_t wanted : folded_) {
        if (at >= bytes.size()) return false;
        const char32_t c = utf8 ? DecodeUtf8(bytes, at) : static_cast<unsigned char>(bytes[at++]);
        if (Folded(c) != wanted) return false;
    }
    return true;
}

bool TextFinder::FoundIn(std::string_view bytes, bool utf8) const {
    if (folded_.empty()) return false;
    const std::uint8_t kind = utf8 ? kUtf8Start : kLatin1Start;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if ((starts_[static_cast<unsigned char>(bytes[i])] & kind) && MatchesAt(bytes, i, utf8)) return true;
    return false;
}

}  // namespace stampwright
