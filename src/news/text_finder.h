#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace stampwright {

// Looks for a text in file bytes without regard to case, by Unicode's simple
// case folding (Qt's own). The bytes are read as they are shown: as UTF-8 when
// they are valid UTF-8, else as Latin-1. The first one made in a run of the
// program takes some milliseconds to learn Qt's folding: not on the window's thread.
class TextFinder {
public:
    explicit TextFinder(const QString& text);
    bool IsEmpty() const { return folded_.empty(); }
    bool FoundIn(std::string_view bytes, bool utf8) const;

private:
    bool MatchesAt(std::string_view bytes, std::size_t at, bool utf8) const;

    std::vector<char32_t> folded_;
    // For each byte value, whether it can begin a match in UTF-8 (bit 0) and
    // in Latin-1 (bit 1): the scan looks closer only there.
    std::array<std::uint8_t, 256> starts_{};
};

}  // namespace stampwright
