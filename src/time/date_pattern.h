#pragma once
#include <cstddef>
#include <string_view>

namespace stampwright {

// Walks a short date pattern in order, as both the writer and the reader of
// date texts see it: its fields, runs of "d", "m" or "y" in any case, given as
// the lower-case letter and the run's length; and its literal text, given as
// the quoted text without its quotes ('...' or "..."), the regional separator
// for "/", and every other character as it stands.
template <typename Field, typename Literal>
void ForEachPatternPart(std::string_view pattern, std::string_view dateSeparator, Field field, Literal literal) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const char lc = lower(c);
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            literal(pattern.substr(i + 1, end - i - 1));
            i = end == pattern.size() ? end : end + 1;
        } else if (lc == 'd' || lc == 'm' || lc == 'y') {
            std::size_t run = 1;
            while (i + run < pattern.size() && lower(pattern[i + run]) == lc) ++run;
            field(lc, run);
            i += run;
        } else {
            literal(c == '/' ? dateSeparator : pattern.substr(i, 1));
            ++i;
        }
    }
}

}  // namespace stampwright
